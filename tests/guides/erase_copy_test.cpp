// Erasing whole guides from the lists, and deep copies of guides.
#include <gtest/gtest.h>

#include <set>

#include "guide_fixtures.h"
#include "guides/copy.h"
#include "guides/erase.h"

using namespace gfx;

namespace {

// Guides live in global tables and lists, so clear_all runs before and after each test; a guide
// left over would shift the numbers and counts that the next test expects.
class CancellaCopia : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
  // Three guides of 1, 2 and 3 segments.
  void tre_guide() {
    DATAB.NNODI(1) = 1;
    prima_retta(0, 0, 0, 10);
    prima_retta(0, 10, 0, 10);
    // aggiungi_retta grows GUIDA_CORR, so each call must come after the prima_retta whose guide it
    // extends and before the next one.
    aggiungi_retta(5);
    prima_retta(0, 20, 0, 10);
    aggiungi_retta(5);
    // End -1 hangs the arc below the origin, so the third guide holds segments -1, +1 and +2 and
    // its S_MIN is negative.
    aggiungi_arco(5, 1.0f, 1, -1);
  }
  // Both end links and the flag go together: controlla reports linked ends unless CHIUSA is 1, and
  // in_ordine stops when SUP leads back to TRATTO_INF.
  static void chiudi(REC_GUIDA* G) {
    G->CHIUSA = 1;
    G->TRATTO_SUP->SUP = G->TRATTO_INF;
    G->TRATTO_INF->INF = G->TRATTO_SUP;
  }
};

}  // namespace

TEST_F(CancellaCopia, ErasingTheFirstOfThreeRenumbersTheRest) {
  tre_guide();
  REC_GUIDA* seconda = VETTINI_GUIDA(1)->SUCC;
  REC_GUIDA* terza = VETTFIN_GUIDA(1);
  const int nodi = DATAB.NNODI(1);
  GUIDA_CORR = VETTINI_GUIDA(1);
  SUB_ERASE_GUIDA(0, false);
  EXPECT_FALSE(LISTA_VUOTA);
  EXPECT_EQ(VETTINI_GUIDA(1), seconda);
  EXPECT_EQ(seconda->PREC, nullptr);
  EXPECT_EQ(seconda->NUMERO, 1);
  EXPECT_EQ(terza->NUMERO, 2);
  // The counts move down with the numbers: 1, 2, 3 becomes 2, 3, 0, the freed last slot being
  // zeroed.
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_EQ(NUM_CURVE(2, 1), 3);
  EXPECT_EQ(NUM_CURVE(3, 1), 0);
  EXPECT_EQ(NUM_GUIDA(1), 2);
  EXPECT_EQ(VETTFIN_GUIDA(1), terza);
  // The cursor lands on the tail, not on the successor of the erased guide.
  EXPECT_EQ(GUIDA_CORR, terza);
  EXPECT_EQ(DATAB.NNODI(1), nodi);
  // A guide added afterwards follows the tail.
  prima_retta(0, 30, 0, 10);
  EXPECT_EQ(terza->SUCC, VETTFIN_GUIDA(1));
  EXPECT_EQ(VETTFIN_GUIDA(1)->NUMERO, 3);
}

TEST_F(CancellaCopia, ErasingTheOnlyGuideEmptiesTheListAndTheCursor) {
  DATAB.NNODI(1) = 1;
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, float(PI), 1);
  aggiungi_retta(100);
  aggiungi_arco(50, float(PI), 1);
  chiudi(VETTINI_GUIDA(1));
  // Slot 7 belongs to no guide. Its stray count shows that erasing the last guide clears the
  // level's whole row, not just slot 1.
  NUM_CURVE(7, 1) = 3;
  GUIDA_CORR = VETTINI_GUIDA(1);
  SUB_ERASE_GUIDA(0, false);
  EXPECT_TRUE(LISTA_VUOTA);
  EXPECT_EQ(GUIDA_CORR, nullptr);
  EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  EXPECT_EQ(VETTFIN_GUIDA(1), nullptr);
  EXPECT_EQ(GUIDA_ULTIMA, nullptr);
  EXPECT_EQ(NUM_GUIDA(1), 0);
  for (int g = 1; g <= 100; ++g) EXPECT_EQ(NUM_CURVE(g, 1), 0);
}

TEST_F(CancellaCopia, ALevelEmptiedHeadAfterHeadWithSelectorOne) {
  tre_guide();
  // The guard ends the loop after ten rounds, so a head that never advances fails the checks below
  // instead of hanging the test.
  for (int guard = 0; VETTINI_GUIDA(1) && guard < 10; ++guard) {
    GUIDA_CORR = VETTINI_GUIDA(1);
    SUB_ERASE_GUIDA(1, false);
  }
  EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  EXPECT_EQ(VETTFIN_GUIDA(1), nullptr);
  EXPECT_EQ(GUIDA_CORR, nullptr);
  EXPECT_EQ(NUM_GUIDA(1), 3);  // selector 1 keeps the counts for the caller
}

TEST_F(CancellaCopia, ACopySharesNoRecordWithItsSource) {
  tre_guide();
  // The third guide made a ring, the second given segments -1 and -2.
  REC_GUIDA* seconda = VETTINI_GUIDA(1)->SUCC;
  // The helper takes the lower end from the cursor's guide, so the cursor must be moved off the
  // third guide first.
  GUIDA_CORR = seconda;
  aggiungi_retta(3, -1);
  aggiungi_retta(2, -1);
  chiudi(VETTFIN_GUIDA(1));
  const std::string prima = controlla(seconda);
  GUIDA_SORGENTE = VETTINI_GUIDA(1);
  COPIA_GUIDA(true);
  REC_GUIDA* c1 = GUIDA_COPIA;
  ASSERT_NE(c1, nullptr);
  REC_GUIDA* c2 = c1->SUCC;
  REC_GUIDA* c3 = c2->SUCC;
  EXPECT_EQ(GUIDA_CORR, c3);
  EXPECT_EQ(GUIDA_ULTIMA, c2);
  EXPECT_EQ(c2->PREC, c1);
  EXPECT_EQ(c3->PREC, c2);
  EXPECT_EQ(c3->SUCC, nullptr);
  // Guide and segment addresses share one set of untyped pointers, so a copy that reuses either
  // kind of record is caught.
  std::set<const void*> sorgente;
  for (REC_GUIDA* G = VETTINI_GUIDA(1); G; G = G->SUCC) {
    sorgente.insert(G);
    for (auto* T : in_ordine(G)) sorgente.insert(T);
  }
  for (REC_GUIDA* G = c1; G; G = G->SUCC) {
    EXPECT_EQ(sorgente.count(G), 0u);
    for (auto* T : in_ordine(G)) EXPECT_EQ(sorgente.count(T), 0u);
  }
  // The copy of -2, -1, +1, +2: its ends and order.
  EXPECT_EQ(c2->TRATTO_INF->INDICE, -2);
  EXPECT_EQ(c2->TRATTO_SUP->INDICE, 2);
  EXPECT_EQ(c2->TRATTO_ORIG->INDICE, 1);
  EXPECT_EQ(controlla(c2), prima);
  EXPECT_EQ(in_ordine(c2).size(), 4u);
  // The ring stays a ring.
  EXPECT_EQ(c3->CHIUSA, 1);
  EXPECT_EQ(c3->TRATTO_SUP->SUP, c3->TRATTO_INF);
  EXPECT_EQ(c3->TRATTO_INF->INF, c3->TRATTO_SUP);
  // Freed through a saved list.
  GUIDE_UNDO = c1;
  // With selector 2 the erased head comes from GUIDE_UNDO, which must step on to the next guide
  // each time.
  for (int guard = 0; GUIDE_UNDO && guard < 10; ++guard) {
    GUIDA_CORR = GUIDE_UNDO;
    SUB_ERASE_GUIDA(2, false);
  }
  EXPECT_EQ(GUIDE_UNDO, nullptr);
  // Checked after the copies are freed, when a link shared with the source would show up as
  // damage.
  EXPECT_EQ(controlla(seconda), prima);
}
