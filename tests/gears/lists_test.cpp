// Gear list upkeep: numbering on entry, deletion with renumbering, the search by a
// node, node renumbering after a removal, deep copies.
#include <gtest/gtest.h>

#include <memory>

#include "files/snapshot.h"
#include "gear_fx.h"

using namespace gfx8;

namespace {

class Liste : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
  // Three belts on the links ending at 3 and 6, 4 and 7, 5 and 8.
  static void tre() {
    gear(2, {{'R', 3, 2, 40}, {'R', 6, 5, -20}});
    gear(2, {{'R', 4, 3, 41}, {'R', 7, 6, -21}});
    gear(2, {{'R', 5, 4, 42}, {'R', 8, 7, -22}});
  }
  static void erase(std::initializer_list<int> nums, int L = 1) {
    FArray<int, Dim<1, 30>> l;
    l.fill(0);
    int i = 0;
    for (int n : nums) l(++i) = n;
    ERASE_INGR(l, L);
  }
};

TEST_F(Liste, NumbersFollowTheLevelWhateverLevelWasWorkedOnBefore) {
  EXPECT_EQ(dump(1), "");
  DATAB.LIVELLO = 2;
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  DATAB.LIVELLO = 1;
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  gear(3, {{'R', 3, 2, 20, 20}, {'C', 7, 8, -1}}, 1);
  EXPECT_EQ(dump(1), "1:1[R3/2 30;R6/5 15]2:3[R3/2 20;C7/8 -1]");
  EXPECT_EQ(dump(2), "1:1[R3/2 30;R6/5 15]");
  const REC_INGR* g = VETT_LAST(1);
  EXPECT_EQ(g->SCELTA, 1);
  EXPECT_EQ(g->KK(1), 20.0);
  EXPECT_EQ(g->KK(2), 0.0);
  EXPECT_EQ(g->NN(1), 3);
  EXPECT_EQ(g->NN(2), 7);
  EXPECT_EQ(g->NN(4), 8);
}

TEST_F(Liste, KeptValuesOfEachKind) {
  gear(5, {{'R', 3, 2, 30, 30}, {'R', 6, 5, -45, 15}, {'R', 9, 8, 15, 0}});
  gear(3, {{'R', 3, 2, 20, 20}, {'C', 7, 8, -1, 6.2}}, 2);
  gear(6, {{'R', 3, 2, 2, 2}, {'C', 7, 8, 3, 3}, {'R', 9, 8, 4, 4}});
  const REC_INGR* a = GEAR_NUMERO(1);
  const REC_INGR* b = GEAR_NUMERO(2);
  const REC_INGR* c = GEAR_NUMERO(3);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->KK(1), 30.0);
  EXPECT_EQ(a->KK(2), 15.0);
  EXPECT_EQ(a->KK(3), 0.0);
  EXPECT_EQ(a->NN(3), 9);
  EXPECT_EQ(a->NN(4), 8);
  EXPECT_EQ(b->KK(1), 20.0);
  EXPECT_EQ(b->KK(2), 6.2);
  EXPECT_EQ(b->SCELTA, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(c->KK(k), 0.0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(c->NN(k), 0);
  EXPECT_EQ(c->ULTIMO_RDP->NUMRDP, 3);
}

TEST_F(Liste, ErasingTheMiddleGearRenumbersAndKeepsTheTail) {
  tre();
  const REC_INGR* coda = VETT_LAST(1);
  erase({2});
  EXPECT_EQ(dump(1), "1:2[R3/2 40;R6/5 -20]2:2[R5/4 42;R8/7 -22]");
  EXPECT_EQ(VETT_LAST(1), coda);
}

TEST_F(Liste, ErasingEveryGearInOneListEmptiesTheLevel) {
  tre();
  erase({1, 2, 3});
  EXPECT_EQ(dump(1), "");
  EXPECT_EQ(VETT_INGR(1), nullptr);
  EXPECT_EQ(INGR_TESTA, nullptr);
}

TEST_F(Liste, ErasingTheHeadOfTwoLeavesOneHeadAndTail) {
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  gear(2, {{'R', 4, 3, 41}, {'R', 7, 6, -21}});
  erase({1});
  EXPECT_EQ(dump(1), "1:2[R4/3 41;R7/6 -21]");
  EXPECT_EQ(VETT_INGR(1), VETT_LAST(1));
  // An empty level and a number naming no gear are passed over.
  erase({5});
  erase({1}, 3);
  EXPECT_EQ(NINGR(1), 1);
}

TEST_F(Liste, SearchByElementNodeSecondNodeAndLinkStart) {
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  gear(3, {{'R', 3, 2, 20}, {'C', 9, 7, -1}});
  gear(2, {{'R', 12, 11, 40}, {'R', 14, 13, -20}});
  FArray<int, Dim<1, 30>> l;
  bool found = false;
  struct Caso {
    int nodo;
    int attesi[3];
    int tipo1;
    char lettera1;
  };
  const Caso casi[] = {
      {3, {1, 2, 0}, 1, 'R'},   // element node of both
      {9, {2, 0, 0}, 3, 'C'},   // the carriage
      {7, {2, 0, 0}, 0, ' '},   // the rack's reference node: second node only
      {13, {3, 0, 0}, 0, ' '},  // first node of the link ending at 14
      {2, {1, 2, 0}, 0, ' '},   // first node of the link ending at 3
  };
  for (const Caso& c : casi) {
    TROVA_INGR(c.nodo, l, found);
    EXPECT_TRUE(found) << c.nodo;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l(i + 1), c.attesi[i]) << c.nodo;
    EXPECT_EQ(DATIINGR.TYPO(1), c.tipo1) << c.nodo;
    EXPECT_EQ(DATIINGR.TIPOINGR(1), c.lettera1) << c.nodo;
  }
  TROVA_INGR(9, l, found);
  EXPECT_EQ(DATIINGR.NODO_RIF_INGR, 7);
  TROVA_INGR(20, l, found);
  EXPECT_FALSE(found);
  // Through the chain saved by the last node removal.
  PUUG2(4, 1) = 6;
  TROVA_INGR(4, l, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(l(1), 1);
  EXPECT_EQ(DATIINGR.TYPO(1), 1);
}

TEST_F(Liste, NodeRemovalsShiftTheNumbersAbove) {
  DATAB.NNODI(1) = 12;
  for (int i = 1; i <= 12; ++i) NODONEW(i) = i;
  gear(1, {{'R', 7, 6, 30}, {'R', 10, 8, 15}});
  NODONEW(5) = 0;
  NODONEW(9) = 0;
  AGGIORNA_ESTREMI_INGR();
  EXPECT_EQ(dump(1), "1:1[R6/5 30;R8/7 15]");
  EXPECT_EQ(VETT_INGR(1)->NN(1), 6);
  EXPECT_EQ(VETT_INGR(1)->NN(2), 8);
  EXPECT_EQ(VETT_INGR(1)->NN(4), 7);
}

TEST_F(Liste, LevelCopySharesNoRecord) {
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  COPIA_STRUTTURA(1, 2);
  NINGR(2) = NINGR(1);
  EXPECT_EQ(dump(2), dump(1));
  EXPECT_EQ(VETT_INGR(2), VETT_LAST(2));
  EXPECT_NE(VETT_INGR(2), VETT_INGR(1));
  EXPECT_NE(VETT_INGR(2)->PRIMO_RDP, VETT_INGR(1)->PRIMO_RDP);
  EXPECT_EQ(INGR_TESTA, VETT_INGR(2));
  VETT_INGR(2)->PRIMO_RDP->K = 99;
  EXPECT_EQ(VETT_INGR(1)->PRIMO_RDP->K, 30.0);
}

TEST_F(Liste, MechanismCopyRestoresTheListsAndSharesNoRecord) {
  tre();
  DATAB.LIVELLO = 3;
  gear(4, {{'R', 3, 2, 30}, {'R', 6, 5, -15}});
  DATAB.LIVELLO = 1;
  const std::string uno = dump(1), tre_ = dump(3);
  auto copia = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*copia);
  erase({1, 2, 3});
  gear(6, {{'R', 3, 2, 1}, {'R', 4, 3, 2}});
  RIPRISTINA_COPIA(*copia);
  EXPECT_EQ(dump(1), uno);
  EXPECT_EQ(dump(3), tre_);
  // The records restored are the mechanism's own: a change to them leaves the copy as
  // it was, so the second restore below gives the first lists again. (Their addresses
  // prove nothing: the allocator may hand back those of the records erased.)
  VETT_INGR(1)->PRIMO_RDP->K = 99;
  // The copy serves twice and can go first.
  auto seconda = std::make_unique<CopiaMeccanismo>(*copia);
  copia.reset();
  RESET_GEARS();
  RIPRISTINA_COPIA(*seconda);
  seconda.reset();
  EXPECT_EQ(dump(1), uno);
  EXPECT_EQ(dump(3), tre_);
}

}  // namespace
