// Removal of a node or a link: the node table that is left, the map of the new
// numbers, and what follows the renumbering (drivers, forces, guides).
#include <gtest/gtest.h>

#include <vector>

#include "erase/remove.h"
#include "erase_fx.h"
#include "laws/leginp.h"

namespace {

using efx::forza;

class Remove : public efx::EraseTest {};

std::vector<int> campo(const FArray<int, Dim<1, 300>, Dim<1, 4>>& f, int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(f(i, 1));
  return v;
}

TEST_F(Remove, CasesOfNodeTables) {
  struct Case {
    const char* what;
    std::vector<fx::N> nodes;
    int node;
    bool node_flag;
    std::vector<int> nodonew;  // for the old nodes
    std::vector<int> ipen;     // of the nodes left
    std::vector<int> kod;
  };
  const Case cases[] = {
      {"link between two nodes that stay: only its pen flag",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}}, 3, false,
       {1, 2, 3, 4}, {0, 1, 0, 1}, {1, 4, 4, 1}},
      {"the only link of a two-node member: both go, the rest moves down two",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}, {0, 90, 4}, {30, 90, 4, 1},
        {60, 90, 1}, {90, 90, 4, 1}},
       6, false, {1, 2, 3, 4, 0, 0, 5, 6}, {0, 1, 1, 1, 0, 1}, {1, 4, 4, 1, 1, 4}},
      {"a node with its chain: the links at both go, their other ends stay",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4, 0}, {100, 0, 1, 1}}, 3, true,
       {1, 2, 0, 0, 3}, {0, 1, 0}, {1, 4, 1}},
      {"a chain picked by its second node",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4, 0}, {100, 0, 1, 1}}, 4, true,
       {1, 2, 0, 0, 3}, {0, 1, 0}, {1, 4, 1}},
      {"first point of a fixed direction: both points, the carriage keeps its kind",
       {{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {200, 10, 8}, {250, 10, 8, 1}}, 4, true,
       {1, 2, 3, 0, 0}, {0, 1, 1}, {1, 4, 5}},
      {"second point of a fixed direction",
       {{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {200, 10, 8}, {250, 10, 8, 1}}, 5, true,
       {1, 2, 3, 0, 0}, {0, 1, 1}, {1, 4, 5}},
      {"a kind-7 node joined after a removed node goes with it",
       {{0, 0, 1}, {20, 0, 4, 1}, {40, 0, 7, 1}, {60, 0, 1}, {80, 0, 4, 1}}, 2, true,
       {1, 0, 0, 2, 3}, {0, 0, 1}, {1, 1, 4}},
      {"a kind-7 node joined before a removed node goes with it",
       {{0, 0, 1}, {20, 0, 7, 1}, {40, 0, 4, 1}, {60, 0, 1, 1}}, 3, true,
       {1, 0, 0, 2}, {0, 0}, {1, 1}},
      {"a slider losing its reference node keeps its kind",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 5, 1, 5}, {100, 0, 1}, {120, 40, 4, 1}}, 5, true,
       {1, 2, 3, 4, 0}, {0, 1, 1, 0}, {1, 4, 5, 1}},
      {"a carriage on a vanished link without links of its own goes",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}, {50, 50, 5, 0, 0, 0, 3}}, 3, false,
       {1, 2, 3, 4, 0}, {0, 1, 0, 1}, {1, 4, 4, 1}},
      {"a direction carried by a vanished link loses both points",
       {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}, {40, 60, 9, 0, 0, 0, 3},
        {60, 70, 9, 1}},
       3, false, {1, 2, 3, 4, 0, 0}, {0, 1, 0, 1}, {1, 4, 4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    efx::reset_all();
    fx::nodes(c.nodes);
    REMOVE_NODO(c.node, c.node_flag);
    const int n = int(c.nodonew.size());
    std::vector<int> map;
    for (int i = 1; i <= n; ++i) map.push_back(NODONEW(i));
    EXPECT_EQ(map, c.nodonew);
    ASSERT_EQ(DATAB.NNODI(1), int(c.ipen.size()));
    EXPECT_EQ(campo(DATAB.IPEN, DATAB.NNODI(1)), c.ipen);
    EXPECT_EQ(campo(DATAB.KOD, DATAB.NNODI(1)), c.kod);
    // Survivors keep their order and their points; the vacated slots have kind 0.
    for (int i = 1; i <= n; ++i)
      if (NODONEW(i) > 0) {
        EXPECT_EQ(DATAB.XM(NODONEW(i), 1), c.nodes[std::size_t(i - 1)].x);
        EXPECT_EQ(DATAB.YM(NODONEW(i), 1), c.nodes[std::size_t(i - 1)].y);
      }
    for (int i = DATAB.NNODI(1) + 1; i <= n; ++i) EXPECT_EQ(DATAB.KOD(i, 1), 0) << i;
    // No reference of the table left names a node beyond it.
    for (int i = 1; i <= DATAB.NNODI(1); ++i)
      for (int v : {DATAB.ELEM(i, 1), DATAB.PUUG(i, 1), DATAB.PUMEC(i, 1)}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, DATAB.NNODI(1));
      }
  }
}

TEST_F(Remove, AKindSevenNodeInTheSlotAfterTheLastIsNeverRemoved) {
  fx::nodes({{0, 0, 1}, {20, 0, 4, 1}, {40, 0, 7, 1}});
  DATAB.NNODI(1) = 2;  // node 3 is the slot of the node being placed
  REMOVE_NODO(2, true);
  EXPECT_EQ(DATAB.NNODI(1), 1);
  EXPECT_EQ(DATAB.KOD(3, 1), 7);
  EXPECT_EQ(DATAB.IPEN(3, 1), 1);
}

TEST_F(Remove, ReferencesInsideTheTableFollowTheirNodes) {
  // Six-bar, 3 and 5 coincident: the link 5-6 goes and leaves 5 on nothing, while 6
  // stays on the link 6-7. The chain of 3 closes over 5; references move down.
  fx::six_bar();
  DATAB.ELEM(7, 1) = 7;
  DATAB.PUMEC(4, 1) = 6;
  REMOVE_NODO(6, false);
  EXPECT_EQ(DATAB.NNODI(1), 6);
  EXPECT_EQ(DATAB.PUUG(3, 1), 0);
  EXPECT_EQ(DATAB.IPEN(5, 1), 0);  // the old 6: its link came from the removed 5
  EXPECT_EQ(DATAB.KOD(5, 1), 4);
  EXPECT_EQ(DATAB.IPEN(6, 1), 1);
  EXPECT_EQ(DATAB.ELEM(6, 1), 6);
  EXPECT_EQ(DATAB.PUMEC(4, 1), 5);
}

TEST_F(Remove, DriversOnVanishedLinksGoTheOthersMoveUpWithTheirLaws) {
  fx::six_bar();
  // Each law tells itself by its start time and its first segment's end velocity.
  struct D {
    int itipo, n1, n2;
  };
  const D d[] = {{1, 7, 0}, {3, 6, 3}, {3, 3, 7}, {2, 6, 7}, {1, 2, 0}, {1, 0, 0}, {2, 0, 5}};
  for (int j = 1; j <= 7; ++j) {
    fx::driver(j, d[j - 1].itipo, d[j - 1].n1, d[j - 1].n2, 0.1f * j);
    LEGINP.VI_VF(2, 1, j, 1) = float(j);
    LEGINP.AI_AF(1, 3, j, 1) = -float(j);
    LEGINP.TYPELEG(1, j, 1) = j;
  }
  REMOVE_NODO(7, false);  // link 6-7 and the frame hinge 7
  ASSERT_EQ(LEGINP.NINP(1), 3);
  // Survivors: the relative driver on links 6 and 3, the linear one that lost its
  // second node, the crank.
  const int from[3] = {2, 4, 5};
  const D after[3] = {{3, 6, 3}, {2, 6, 0}, {1, 2, 0}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const int j = from[k - 1];
    EXPECT_EQ(LEGINP.ITIPO(k, 1), after[k - 1].itipo);
    EXPECT_EQ(LEGINP.NODINP1(k, 1), after[k - 1].n1);
    EXPECT_EQ(LEGINP.NODINP2(k, 1), after[k - 1].n2);
    EXPECT_FLOAT_EQ(LEGINP.TINIZ(k, 1), 0.1f * j);
    EXPECT_FLOAT_EQ(LEGINP.VI_VF(2, 1, k, 1), float(j));
    EXPECT_FLOAT_EQ(LEGINP.AI_AF(1, 3, k, 1), -float(j));
    EXPECT_EQ(LEGINP.TYPELEG(1, k, 1), j);
  }
}

TEST_F(Remove, ForcesOfARemovedNodeInMidChainPassToTheNextThatStays) {
  // Nodes 2, 4 and 5 at one point (chain 2 -> 4 -> 5); removing the link 3-4 leaves
  // the frame hinge 3 and node 4 on nothing, so both go.
  fx::nodes({{0, 0, 1}, {50, 0, 4, 1, 0, 4}, {100, 0, 1}, {50, 0, 4, 1, 0, 5}, {50, 0, 4}, {80, 40, 4, 1}});
  forza(0, 1, 1, 4);  // on the removed node in mid-chain
  forza(0, 2, 1, 3);  // on the removed hinge, alone at its point
  forza(0, 3, 2, 2, 6);
  REMOVE_NODO(4, false);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(DATAB.PUUG(2, 1), 3);  // the old 5
  ASSERT_EQ(DATIFORZE.TOTFORZE(0), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 0), 3);
  EXPECT_FLOAT_EQ(DATAB.XM(3, 1), 50.0f);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 0), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 3, 0), 4);
}

TEST_F(Remove, GuidesTakeTheNewNumbersOfTheirNodes) {
  fx::nodes({{0, 0, 11}, {20, 0, 5, 1, 1}, {40, 0, 1}, {60, 0, 4, 1}, {90, 0, 11}});
  NUM_GUIDA(1) = 2;
  const auto g = efx::guide_list({1, 5});
  REC_GUIDA* g1 = g[0];
  REC_GUIDA* g2 = g[1];
  REMOVE_NODO(4, false);  // link 3-4: both ends left on nothing
  EXPECT_EQ(DATAB.NNODI(1), 3);
  EXPECT_EQ(g1->NODO_RIF, 1);  // below every removed node
  EXPECT_EQ(g2->NODO_RIF, 3);
  EXPECT_EQ(GUIDA_CORR, g2);
}

}  // namespace
