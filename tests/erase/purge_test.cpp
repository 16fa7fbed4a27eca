// The purge of isolated nodes: what goes, what stays, and the forces and drivers
// that pass to the next node at a removed node's point.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "erase/purge.h"
#include "erase_fx.h"
#include "laws/leginp.h"

namespace {

using efx::forza;

class Purge : public efx::EraseTest {};

using Punti = std::vector<std::pair<float, float>>;

// Survivors are compared by point, not number, so the list also checks their order: a node moved
// down wrongly puts a point out of place.
Punti nodi_rimasti() {
  Punti v;
  for (int i = 1; i <= DATAB.NNODI(1); ++i) v.push_back({DATAB.XM(i, 1), DATAB.YM(i, 1)});
  return v;
}

// The point of the node each force of level 1 acts on.
Punti punti_forze() {
  // Only the first reference is followed. The two range checks let the loop go on, so one bad
  // entry does not hide the others.
  Punti v;
  for (int i = 1; i <= DATIFORZE.TOTFORZE(1); ++i) {
    const int n = DATIFORZE.MFORZE(i, 2, 1);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, DATAB.NNODI(1));
    v.push_back({DATAB.XM(n, 1), DATAB.YM(n, 1)});
  }
  return v;
}

TEST_F(Purge, WhatGoesAndWhatStays) {
  struct Case {
    const char* what;
    std::vector<fx::N> nodes;
    // Numbers as they stand before the purge; left and forced are points after it, forced in entry
    // order with dropped forces simply absent.
    std::vector<int> forces;  // nodes with a force
    Punti left, forced;
  };
  // Added nodes are numbered from 5, since these four come first.
  const std::vector<fx::N> fb = {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}};
  auto plus = [&](std::vector<fx::N> more) {
    std::vector<fx::N> v = fb;
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const Punti fbp = {{0, 0}, {20, 40}, {80, 60}, {100, 0}};
  auto fbplus = [&](Punti more) {
    Punti v = fbp;
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  // First case traced: node 5 goes, so 6 and 7 become 5 and 6. The force on 5 is dropped, the one
  // on 7 now names 6, still at (150, 50), and the one on 4 keeps its number.
  const Case cases[] = {
      {"an unjoined node goes with its force; the nodes after it move down",
       plus({{50, 100, 4}, {150, 0, 1}, {150, 50, 4, 1}}), {5, 7, 4},
       fbplus({{150, 0}, {150, 50}}), {{150, 50}, {100, 0}}},
      {"a frame hinge alone at its point stays", plus({{150, 0, 1}}), {5}, fbplus({{150, 0}}), {{150, 0}}},
      {"two isolated nodes in a row", plus({{50, 100, 4}, {60, 100, 7}}), {6, 2}, fbp, {{20, 40}}},
      {"a carriage without a reference node goes, one with it stays",
       plus({{50, 100, 5}, {60, 100, 5, 0, 3}}), {}, fbplus({{60, 100}}), {}},
      {"a level of isolated nodes only", {{0, 0, 4}, {10, 0, 4}, {20, 0, 7}}, {2}, {}, {}},
      {"a guide's node that is the last of its chain stays", plus({{150, 0, 11}}), {}, fbplus({{150, 0}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // forza only ever raises the count of forces, so without this reset a case with three would
    // leave entries to the next with one.
    efx::reset_all();
    fx::nodes(c.nodes);
    fx::link_list();
    int i = 0;
    for (int n : c.forces) forza(1, ++i, 1, n);
    PURGENODI();
    EXPECT_EQ(nodi_rimasti(), c.left);
    EXPECT_EQ(punti_forze(), c.forced);
  }
}

// Old node 1 passes its references to old node 2, which then becomes 1; old 3, 4 and 5 become 2, 3
// and 4. A reference that still reads 1 has therefore changed nodes.
TEST_F(Purge, OfTwoFrameHingesAtOnePointTheFirstGoesAndHandsOnItsDriverAndForce) {
  // Hinges 1 and 2 at the origin (chain 1 -> 2), the crank drawn from 2.
  fx::nodes({{0, 0, 1, 0, 0, 2}, {0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
  fx::link_list();
  fx::driver(1, 2, 1, 4, 0.5f);  // linear, from hinge 1 to node 4
  fx::driver(2, 1, 3);           // the crank
  forza(1, 1, 1, 1);
  forza(1, 2, 2, 1, 5);
  PURGENODI();
  EXPECT_EQ(DATAB.NNODI(1), 4);
  // The survivor was the end of the chain and now stands alone at its point.
  EXPECT_EQ(DATAB.PUUG(1, 1), 0);
  EXPECT_EQ(DATAB.KOD(1, 1), 1);
  ASSERT_EQ(LEGINP.NINP(1), 2);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 1);
  EXPECT_EQ(LEGINP.NODINP2(1, 1), 3);
  // The start time shows that driver 1 kept its law while its nodes changed.
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
  EXPECT_EQ(LEGINP.NODINP1(2, 1), 2);
  ASSERT_EQ(DATIFORZE.TOTFORZE(1), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 1), 1);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 1), 1);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 3, 1), 4);
}

TEST_F(Purge, AMechanismWithoutIsolatedNodesComesOutUnchanged) {
  fx::six_bar();
  fx::link_list();
  // A different mass and abscissa for each link, so that values reset or moved to another link
  // would show.
  for (int k = 1; k <= MASSE.NELEM(1); ++k) {
    MASSE.M(k, 1) = float(k);
    MASSE.XG(k, 1) = 0.1f * k;
  }
  efx::tabella(1, 1, 5.0f);
  forza(1, 1, 1, 6);
  // Type 13 refers to a link, here the last of five, and reads table 1. That use keeps the table
  // from being dropped as unused.
  forza(1, 2, 13, 5, 0, 1);
  // Copies by value, taken before the purge changes the globals.
  const Datab nodes = DATAB;
  const Leginp laws = LEGINP;
  const int nforze = DATIFORZE.TOTFORZE(1);
  PURGENODI();
  // Runs one past the seven nodes, so the slot after the last must be unchanged too.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(DATAB.XM(i, 1), nodes.XM(i, 1));
    EXPECT_EQ(DATAB.KOD(i, 1), nodes.KOD(i, 1));
    EXPECT_EQ(DATAB.IPEN(i, 1), nodes.IPEN(i, 1));
    EXPECT_EQ(DATAB.PUUG(i, 1), nodes.PUUG(i, 1));
  }
  EXPECT_EQ(DATAB.NNODI(1), 7);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), laws.NODINP1(1, 1));
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), nforze);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 1), 5);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 1);
  EXPECT_EQ(MASSE.NELEM(1), 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(MASSE.M(k, 1), float(k));
    EXPECT_FLOAT_EQ(MASSE.XG(k, 1), 0.1f * k);
  }
}

}  // namespace
