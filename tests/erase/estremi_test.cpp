// The saved link ends: forgetting a node, following a removal, finding a saved link
// again in the rebuilt list.
#include <gtest/gtest.h>

#include "erase_fx.h"

namespace {

class Estremi : public efx::EraseTest {};

void salva(std::initializer_list<std::pair<int, int>> ends) {
  int k = 0;
  for (auto [a, b] : ends) {
    ++k;
    ESTR1(k) = a;
    ESTR2(k) = b;
  }
  MASSE.NELEM(0) = k;
}

TEST_F(Estremi, ForgettingANodeClearsItInSavedLinksOnly) {
  salva({{4, 3}, {3, 2}, {7, 3}});
  ESTR1(4) = 3;  // beyond the count: not a saved link
  DELETEESTREMI(3);
  EXPECT_EQ(ESTR1(1), 4);
  EXPECT_EQ(ESTR2(1), 0);
  EXPECT_EQ(ESTR1(2), 0);
  EXPECT_EQ(ESTR2(2), 2);
  EXPECT_EQ(ESTR1(3), 7);
  EXPECT_EQ(ESTR2(3), 0);
  EXPECT_EQ(ESTR1(4), 3);
  RESETESTREMI();
  EXPECT_EQ(MASSE.NELEM(0), 0);
  EXPECT_EQ(ESTR1(1), 0);
  EXPECT_EQ(ESTR1(4), 0);
}

TEST_F(Estremi, RemovingNodeFiveOfNineShiftsTheEndsAbove) {
  // A chain of links 1-2-...-9; node 5 removed alone, its neighbours stay.
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1}, {30, 0, 4, 1}, {40, 0, 4, 1},
             {50, 0, 4, 1}, {60, 0, 4, 1}, {70, 0, 4, 1}, {80, 0, 1, 1}});
  salva({{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {0, 9}});
  REMOVE_NODO(5, true);
  const int e1[9] = {2, 3, 4, 0, 5, 6, 7, 8, 0};
  const int e2[9] = {1, 2, 3, 4, 0, 5, 6, 7, 8};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(ESTR1(k), e1[k - 1]) << k;
    EXPECT_EQ(ESTR2(k), e2[k - 1]) << k;
  }
  EXPECT_EQ(DATAB.NNODI(1), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(NODONEW(i + (i >= 5)), i);
  EXPECT_EQ(NODONEW(5), 0);
  EXPECT_FLOAT_EQ(DATAB.XM(5, 1), 50.0f);  // old node 6
  EXPECT_EQ(DATAB.IPEN(5, 1), 0);          // its link came from the removed node
  EXPECT_EQ(DATAB.IPEN(4, 1), 1);
}

TEST_F(Estremi, ASavedLinkIsFoundByBothEndsInOrderTheLowerFirst) {
  salva({{7, 3}, {0, 3}, {2, 1}});
  MASSE.NELEM(1) = 4;
  const int np[4] = {3, 7, 7, 2}, np2[4] = {7, 3, 3, 5};
  for (int j = 1; j <= 4; ++j) {
    MASSE.NP(j) = np[j - 1];
    MASSE.NP2(j) = np2[j - 1];
  }
  EXPECT_EQ(ASTA_SALVATA(1), 2);  // not the swapped link 1, the lower of 2 and 3
  EXPECT_EQ(ASTA_SALVATA(2), 0);  // lost an end
  EXPECT_EQ(ASTA_SALVATA(3), 0);  // no such link
  EXPECT_EQ(ASTA_SALVATA(4), 0);  // beyond the saved list
  EXPECT_EQ(ASTA_SALVATA(0), 0);
  EXPECT_EQ(ASTA_SALVATA(99), 0);
}

}  // namespace
