// The forces, couples and tables of a level following a node edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "erase/elimtab.h"
#include "erase/forze.h"
#include "erase_fx.h"

namespace {

using efx::forza;
using efx::tabella;

class Forze : public efx::EraseTest {};

// The survivors of level L, by the tag each entry carries in its first real.
std::vector<int> tags(int L) {
  std::vector<int> v;
  for (int i = 1; i <= DATIFORZE.TOTFORZE(L); ++i) v.push_back(int(DATIFORZE.MFORZE1(i, 1, L)));
  return v;
}

TEST_F(Forze, RenumberedThenEntriesAndTablesThatLostTheirElementDropped) {
  // Six nodes on level 1; nodes 3 and 4 vanish: 3 had node 5 at its point, 4 none.
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1, 0, 5}, {30, 0, 4, 1}, {20, 0, 4, 0}, {40, 0, 4, 1}});
  const int map[7] = {0, 1, 2, 0, 0, 3, 4};
  for (int i = 1; i <= 6; ++i) NODONEW(i) = map[i];
  // Saved links: 1 and 2 whole, 3 lost an end.
  ESTR1(1) = 2, ESTR2(1) = 1, ESTR1(2) = 3, ESTR2(2) = 2, ESTR1(3) = 0, ESTR2(3) = 3;
  MASSE.NELEM(0) = 3;
  for (int t = 1; t <= 4; ++t) tabella(0, t, 100.0f * t);
  struct Case {
    int type, a, b, t1, t2;
    bool stays;
    int a2 = 0, b2 = 0, t12 = 0, t22 = 0;  // references afterwards
  };
  const Case cases[] = {
      {1, 6, 0, 0, 0, true, 4, 0, 0, 0},      // renumbered
      {1, 3, 0, 0, 0, true, 3, 0, 0, 0},      // passes to node 5 at its point, now 3
      {12, 4, 0, 4, 0, false},                // nobody at its point: dropped, table 4 too
      {2, 1, 4, 0, 0, false},                 // between two nodes, one gone
      {17, 2, 6, 1, 3, true, 2, 4, 1, 2},     // its second table moves down to 2
      {4, 2, 0, 0, 0, true, 2, 0, 0, 0},      // couple on an intact link: untouched
      {10, 2, 3, 2, 0, false},                // couple whose second link lost an end
      {5, 2, 0, 0, 0, true, 2, 0, 0, 0},      // second link 0: the first one counts
      {1, 200, 0, 0, 0, false},               // beyond the node table
      {4, 80, 0, 0, 0, false},                // beyond the link list
  };
  int i = 0;
  for (const Case& c : cases) forza(0, ++i, c.type, c.a, c.b, c.t1, c.t2);
  AGGIORNA_NODI_FORZE(0);
  CONTROLLA_MAT_FORZE(0);
  std::vector<int> want;
  i = 0;
  for (const Case& c : cases) {
    ++i;
    if (c.stays) want.push_back(10 * i + c.type);
  }
  ASSERT_EQ(tags(0), want);
  int j = 0;
  for (const Case& c : cases) {
    if (!c.stays) continue;
    ++j;
    SCOPED_TRACE(j);
    EXPECT_EQ(DATIFORZE.MFORZE(j, 2, 0), c.a2);
    EXPECT_EQ(DATIFORZE.MFORZE(j, 3, 0), c.b2);
    EXPECT_EQ(DATIFORZE.MFORZE(j, 4, 0), c.t12);
    EXPECT_EQ(DATIFORZE.MFORZE(j, 5, 0), c.t22);
  }
  // Tables 2 and 4 went; table 3 is now table 2.
  EXPECT_EQ(DATIFORZE.NUM_TAB(0), 2);
  EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(1, 0).X(0), 100.0f);
  EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(2, 0).X(0), 300.0f);
  // The current level's own entries are not touched.
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
}

TEST_F(Forze, ConsecutiveMarkedEntriesAllGoInOrder) {
  for (int i = 1; i <= 6; ++i) forza(2, i, 1, i);
  for (int i : {2, 3, 4, 6}) DATIFORZE.MFORZE(i, 1, 2) = 0;
  ELIMINA_FORZE(2);
  EXPECT_EQ(tags(2), (std::vector<int>{11, 51}));
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 2), 5);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(2, 1, 2), 51.0f);
}

TEST_F(Forze, UnusedTablesGoAndTheReferencesAboveMoveDown) {
  struct Case {
    const char* what;
    int ntab;                   // tables of the level
    std::vector<std::array<int, 3>> entries;  // type, table 1, table 2
    std::vector<std::array<int, 2>> after;    // tables of each entry afterwards
    std::vector<float> left;                  // first abscissa of each table left
    bool first_empty = false;                 // table 1 has no points
  };
  const Case cases[] = {
      {"table 2 of 3 unused", 3, {{8, 1, 0}, {8, 3, 0}, {1, 3, 3}}, {{1, 0}, {2, 0}, {2, 2}}, {100, 300}},
      {"no entries", 3, {}, {}, {}},
      {"a table read but with no points", 2, {{8, 1, 0}, {8, 2, 0}}, {{0, 0}, {1, 0}}, {200}, true},
      {"a count from a file beyond the records", 30, {{8, 25, 0}, {14, 2, 1}}, {{0, 0}, {2, 1}}, {100, 200}},
      {"an older file without a table count keeps its references", 0, {{8, 1, 0}}, {{1, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    efx::reset_all();
    for (int t = 1; t <= std::min(c.ntab, 21); ++t) tabella(1, t, 100.0f * t);
    DATIFORZE.NUM_TAB(1) = c.ntab;
    if (c.first_empty) DATIFORZE.TABELLA(1, 1).NULTIMO = 0;
    int i = 0;
    for (auto e : c.entries) forza(1, ++i, e[0], 1, 2, e[1], e[2]);
    ELIMINA_TAB(1);
    ASSERT_EQ(DATIFORZE.NUM_TAB(1), int(c.left.size()));
    for (std::size_t t = 0; t < c.left.size(); ++t)
      EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(int(t) + 1, 1).X(0), c.left[t]);
    for (std::size_t k = 0; k < c.after.size(); ++k) {
      EXPECT_EQ(DATIFORZE.MFORZE(int(k) + 1, 4, 1), c.after[k][0]) << k;
      EXPECT_EQ(DATIFORZE.MFORZE(int(k) + 1, 5, 1), c.after[k][1]) << k;
    }
  }
}

TEST_F(Forze, ClearingANodeAndEmptyingTheList) {
  forza(0, 1, 1, 7);
  forza(0, 2, 2, 7, 3);
  forza(0, 3, 4, 7);  // a couple names link 7, not node 7
  DELETE_NODI_FORZE(0, 7);
  EXPECT_EQ(DATIFORZE.TOTFORZE(0), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 0), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 0), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 3, 0), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 2, 0), 7);
  // Emptied, the tables stay until the next table clean-up.
  tabella(0, 1, 1.0f);
  tabella(0, 2, 2.0f);
  DATIFORZE.MFORZE(20, 6, 0) = 1;
  RESET_NODI_FORZE(0);
  EXPECT_EQ(DATIFORZE.TOTFORZE(0), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 1, 0), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(20, 6, 0), 0);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(1, 1, 0), 0.0f);
  EXPECT_EQ(DATIFORZE.NUM_TAB(0), 2);
  ELIMINA_TAB(0);
  EXPECT_EQ(DATIFORZE.NUM_TAB(0), 0);
}

}  // namespace
