// The spare copy of the force, table and mass data, and the saved links found again
// after the links were rebuilt.
#include <gtest/gtest.h>

#include <vector>

#include "erase/copia.h"
#include "erase_fx.h"
#include "platform/script/script_ui.h"

namespace {

using efx::forza;

class Copia : public efx::EraseTest {};

// Rebuilt link list of level 1: (end node, first node) per link.
void aste(std::initializer_list<std::pair<int, int>> list) {
  int j = 0;
  for (auto [a, b] : list) {
    ++j;
    MASSE.NP(j) = a;
    MASSE.NP2(j) = b;
  }
  MASSE.NELEM(1) = j;
}

TEST_F(Copia, ForceDataAreCopiedWholeBeyondTheCounts) {
  forza(2, 1, 1, 3);
  DATIFORZE.MFORZE(20, 6, 2) = 7;
  DATIFORZE.MFORZE1(20, 6, 2) = 2.5f;
  efx::tabella(2, 1, 10.0f);
  DATIFORZE.TABELLA(21, 2).NULTIMO = 5;
  DATIFORZE.TABELLA(21, 2).NOME = "ULTIMA";
  DATIFORZE.NUM_TAB(2) = 1;
  forza(0, 3, 2, 1, 2);  // overwritten
  COPY_DATI_FORZE(2, 0);
  EXPECT_EQ(DATIFORZE.TOTFORZE(0), 1);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 0), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 1, 0), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(20, 6, 0), 7);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(20, 6, 0), 2.5f);
  EXPECT_EQ(DATIFORZE.NUM_TAB(0), 1);
  EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(1, 0).X(2), 12.0f);
  EXPECT_EQ(DATIFORZE.TABELLA(21, 0).NULTIMO, 5);
  EXPECT_EQ(DATIFORZE.TABELLA(21, 0).NOME.trimmed(), "ULTIMA");
}

TEST_F(Copia, MassDataByLinkNumberAndTheCount) {
  MASSE.NELEM(3) = 2;
  for (int k = 1; k <= 3; ++k) {
    MASSE.M(k, 3) = float(k);
    MASSE.MJ(k, 3) = 0.1f * k;
    MASSE.XG(k, 3) = 0.2f * k;
    MASSE.YG(k, 3) = -0.2f * k;
  }
  MASSE.M(3, 0) = 99.0f;
  COPYMASS(3, 0);
  EXPECT_EQ(MASSE.NELEM(0), 2);
  EXPECT_FLOAT_EQ(MASSE.M(2, 0), 2.0f);
  EXPECT_FLOAT_EQ(MASSE.MJ(2, 0), 0.2f);
  EXPECT_FLOAT_EQ(MASSE.XG(2, 0), 0.4f);
  EXPECT_FLOAT_EQ(MASSE.YG(2, 0), -0.4f);
  EXPECT_FLOAT_EQ(MASSE.M(3, 0), 99.0f);  // beyond the count: untouched
  // From a level with no links: only the count.
  COPYMASS(4, 0);
  EXPECT_EQ(MASSE.NELEM(0), 0);
  EXPECT_FLOAT_EQ(MASSE.M(2, 0), 2.0f);
}

TEST_F(Copia, SavedMassesFindTheirRebuiltLinksByTheirEnds) {
  // Saved: links (2,1) (3,2) (4,3) (3,2) with masses 1..4; then node 4 dropped.
  aste({{2, 1}, {3, 2}, {4, 3}, {3, 2}});
  for (int k = 1; k <= 4; ++k) MASSE.M(k, 1) = float(k);
  SAVEMASS();
  EXPECT_EQ(MASSE.NELEM(0), 4);
  EXPECT_EQ(ESTR1(3), 4);
  EXPECT_EQ(ESTR2(3), 3);
  DELETEESTREMI(4);
  // Rebuilt: (3,2) now first, (2,1), a new link (5,3).
  aste({{3, 2}, {2, 1}, {5, 3}});
  for (int k = 1; k <= 3; ++k) MASSE.M(k, 1) = 0.0f;
  MASSE.M(3, 1) = -1.0f;  // the default of a new link
  RECOVERMASS();
  EXPECT_FLOAT_EQ(MASSE.M(1, 1), 4.0f);  // both (3,2) give theirs, the higher last
  EXPECT_FLOAT_EQ(MASSE.M(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(MASSE.M(3, 1), -1.0f);
  EXPECT_EQ(MASSE.NELEM(1), 3);
}

TEST_F(Copia, CouplesTakeTheRebuiltLinkNumbersOrGo) {
  // Saved links 1 (2,1), 2 (3,2), 3 (4,3); rebuilt: (3,2), (2,1); (4,3) is gone.
  aste({{2, 1}, {3, 2}, {4, 3}});
  SAVEMASS();
  aste({{3, 2}, {2, 1}});
  efx::tabella(0, 1, 1.0f);
  efx::tabella(0, 2, 2.0f);
  forza(0, 1, 1, 4);               // a force on a node: untouched
  forza(0, 2, 13, 3, 0, 1);        // couple on the lost link, with table 1: goes
  forza(0, 3, 4, 1);               // couple on link 1: now 2
  forza(0, 4, 10, 2, 3, 2);        // between links 2 and the lost 3: goes
  forza(0, 5, 5, 2, 0);            // between link 2 and the frame: now 1
  forza(0, 6, 26, 2, 0, 2);        // couple on link 2 with table 2: now 1, table 1
  forza(0, 7, 2, 0, 3);            // a force without its first node: the box, then on
  AGGIORNACOPPIE(0);
  ASSERT_EQ(DATIFORZE.TOTFORZE(0), 5);
  const int tipo[5] = {1, 4, 5, 26, 2}, a[5] = {4, 2, 1, 1, 0}, t[5] = {0, 0, 0, 1, 0};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(DATIFORZE.MFORZE(i, 1, 0), tipo[i - 1]) << i;
    EXPECT_EQ(DATIFORZE.MFORZE(i, 2, 0), a[i - 1]) << i;
    EXPECT_EQ(DATIFORZE.MFORZE(i, 4, 0), t[i - 1]) << i;
  }
  EXPECT_EQ(DATIFORZE.NUM_TAB(0), 1);
  EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(1, 0).X(0), 2.0f);
  int boxes = 0;
  for (const auto& s : platform::script_ui().shown)
    if (s.text == "debug: Err asta1=0 in AggiornaCoppiie()") ++boxes;
  EXPECT_EQ(boxes, 1);
}

}  // namespace
