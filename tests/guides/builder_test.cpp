// The record builder and the re-chaining: lists, reference nodes, and the chain
// invariants after many insertions and rewrites.
#include <gtest/gtest.h>

#include <random>

#include "guide_fixtures.h"

using namespace gfx;

namespace {

// The guide tables are global, so they are cleared on both sides of a test to keep guides from
// leaking into the next one.
class Costruttore : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
};

// The guide must have at least one segment: with an empty list, v.size() - 1 would wrap round to a
// huge index.
REC_TRATTO* a_caso(REC_GUIDA* G, std::mt19937& rng) {
  std::vector<REC_TRATTO*> v = in_ordine(G);
  return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
}

}  // namespace

// A new guide takes the node slot that NNODI points at, here 7, as its reference node and moves
// the slot on to 8. Its single segment is origin, upper end and lower end at once.
TEST_F(Costruttore, FirstGuidesHeadTheListAndTakeTheNodeSlot) {
  DATAB.NNODI(1) = 7;
  prima_retta(0, 0, 0, 100);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  EXPECT_EQ(G, VETTFIN_GUIDA(1));
  EXPECT_EQ(G->NODO_RIF, 7);
  EXPECT_EQ(DATAB.KOD(7, 1), KOD_GUIDA);
  EXPECT_EQ(DATAB.NNODI(1), 8);
  REC_TRATTO* T = G->TRATTO_ORIG;
  EXPECT_EQ(T, G->TRATTO_SUP);
  EXPECT_EQ(T, G->TRATTO_INF);
  EXPECT_EQ(T->INDICE, 1);
  EXPECT_EQ(T->S1, 0.0f);
  EXPECT_EQ(T->S2, 100.0f);
  EXPECT_EQ(G->S_MAX, 100.0f);
  EXPECT_EQ(G->TAN_RIF, 0.0f);
  // A second guide from the file, its node given: appended, NNODI unchanged.
  DATAB.NNODI(1) = 12;
  // The last argument of the builder call below marks a guide whose node number is already given.
  // It uses node 12 as it stands and does not advance the slot.
  NODO_LETTO = 12;
  PAR_TRATTO.XI_RETTA = 5;
  PAR_TRATTO.YI_RETTA = 6;
  PAR_TRATTO.LUN_RETTA = 10;
  RETTA();
  // The caller raises the guide count before calling the builder, which lowers it again if it
  // refuses the guide.
  ++NUM_GUIDA(1);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, true));
  REC_GUIDA* H = VETTFIN_GUIDA(1);
  EXPECT_EQ(H->PREC, G);
  EXPECT_EQ(G->SUCC, H);
  EXPECT_EQ(H->NUMERO, 2);
  EXPECT_EQ(H->NODO_RIF, 12);
  EXPECT_EQ(DATAB.KOD(12, 1), KOD_GUIDA);
  EXPECT_EQ(DATAB.NNODI(1), 12);
  EXPECT_EQ(DATAB.XM(12, 1), 5.0f);
  EXPECT_EQ(DATAB.YM(12, 1), 6.0f);
}

TEST_F(Costruttore, FirstArcAboveAndBelowTheOrigin) {
  // Start (0, 0), polar angle pi (centre (50, 0)), counter-clockwise.
  struct Case {
    int end;
    double tan_rif, x2, y2, s1, s2;
  } cases[] = {{1, 3 * PI / 2, 50, -50, 0, 25 * PI}, {-1, PI / 2, 0, 0, -25 * PI, 0}};
  for (auto c : cases) {
    clear_all();
    PAR_TRATTO.ANGOLO_RADIALE = true;
    PAR_TRATTO.XI_ARCO = 0;
    PAR_TRATTO.YI_ARCO = 0;
    PAR_TRATTO.FI_ARCO = float(PI);
    PAR_TRATTO.R_ARCO = 50;
    PAR_TRATTO.AMP_ARCO = float(PI / 2);
    PAR_TRATTO.VERSO_ARCO = 1;
    ARCO_CIRC(c.end);
    ++NUM_GUIDA(1);
    DATAB.NNODI(1) = 1;
    ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, c.end, 1, false));
    REC_GUIDA* G = VETTINI_GUIDA(1);
    EXPECT_NEAR(G->TAN_RIF, c.tan_rif, 1e-5) << c.end;
    EXPECT_NEAR(G->TRATTO_ORIG->X2, c.x2, 1e-3) << c.end;
    EXPECT_NEAR(G->TRATTO_ORIG->Y2, c.y2, 1e-3) << c.end;
    EXPECT_NEAR(G->TRATTO_ORIG->S1, c.s1, 1e-3) << c.end;
    EXPECT_NEAR(G->TRATTO_ORIG->S2, c.s2, 1e-3) << c.end;
    EXPECT_EQ(controlla(G), "") << c.end;
  }
}

// With no segment above the reference point the origin segment has index -1, and S_MAX stays 0.
// The line covers x = -30 to 10 and s = -40 to 0, and 20 more below takes S_MIN to -60.
TEST_F(Costruttore, AFirstLineBelowTheOriginEndsThere) {
  // The reference point at (10, 0), the line lying below it along +x.
  prima_retta(10, 0, 0, 40, -1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  REC_TRATTO* T = G->TRATTO_ORIG;
  EXPECT_EQ(T->INDICE, -1);
  EXPECT_FLOAT_EQ(T->X2, 10.0f);
  EXPECT_FLOAT_EQ(T->X1, -30.0f);
  EXPECT_EQ(T->S2, 0.0f);
  EXPECT_EQ(T->S1, -40.0f);
  EXPECT_EQ(G->S_MIN, -40.0f);
  EXPECT_EQ(G->S_MAX, 0.0f);
  aggiungi_retta(20, -1);
  EXPECT_EQ(controlla(G), "");
  EXPECT_EQ(G->S_MIN, -60.0f);
}

TEST_F(Costruttore, SegmentsAddedBelowAndBetweenAreRechained) {
  prima_retta(0, 0, 0, 100);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  aggiungi_retta(30, -1);
  REC_TRATTO* B = G->TRATTO_INF;
  EXPECT_EQ(B->INDICE, -1);
  EXPECT_EQ(B->S2, 0.0f);
  EXPECT_EQ(B->S1, -30.0f);
  EXPECT_FLOAT_EQ(B->X1, -30.0f);
  // The arc goes on the upper end, after the line of 100, so its centre starts at x = 100.
  aggiungi_arco(50, float(PI / 2), 1);
  // A line inserted between the origin and the arc shifts the arc.
  aggiungi_retta(10, 1, G->TRATTO_ORIG);
  EXPECT_EQ(controlla(G), "");
  // The insertion renumbers the arc from 2 to 3 and moves its centre from x = 100 to 110. The
  // upper end becomes 110 + 25 pi, about 188.5, and the indices run -1, 1, 2, 3.
  EXPECT_EQ(G->TRATTO_SUP->INDICE, 3);
  EXPECT_NEAR(G->TRATTO_SUP->XC, 110.0, 1e-3);
  EXPECT_NEAR(G->S_MAX, 110 + 25 * PI, 1e-3);
  EXPECT_EQ(NUM_CURVE(1, 1), 4);
}

TEST_F(Costruttore, InvariantsHoldAfterRandomInsertionsAndRewrites) {
  // The fixed seed makes a failure repeatable: the step number in the message leads to the same
  // state.
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> len(1.0f, 100.0f), rad(5.0f, 80.0f), span(0.1f, 2.0f), ang(0.0f, 6.2f);
  std::uniform_int_distribution<int> coin(0, 1), op(0, 9);
  prima_retta(3, 4, 0.5f, 20);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  int segs = 1;
  for (int i = 0; i < 200; ++i) {
    const int end = coin(rng) ? 1 : -1;
    const bool arco = coin(rng);
    // About seven steps in ten insert a segment, and only those raise the expected count. A
    // rewrite must leave it alone.
    if (op(rng) < 7) {
      // An insertion on either side of a random segment.
      REC_TRATTO* T = a_caso(G, rng);
      if (arco)
        aggiungi_arco(rad(rng), span(rng), coin(rng) ? 1 : -1, end, T);
      else
        aggiungi_retta(len(rng), end, T);
      ++segs;
    } else {
      // A rewrite, the origin segment (and the reference point) included.
      REC_TRATTO* T = coin(rng) ? G->TRATTO_ORIG : a_caso(G, rng);
      GUIDA_CORR = G;
      TRATTO_CORR = T;
      auto& P = PAR_TRATTO;
      // Indices skip zero, so the sign alone tells which side of the reference point the segment
      // lies on, and the rewrite has to keep that side.
      const int sgn = T->INDICE > 0 ? 1 : -1;
      if (arco) {
        P.XI_ARCO = ang(rng);
        P.YI_ARCO = ang(rng);
        P.FI_ARCO = ang(rng);
        P.R_ARCO = rad(rng);
        P.AMP_ARCO = span(rng);
        P.VERSO_ARCO = coin(rng) ? 1 : -1;
        P.ANGOLO_RADIALE = true;
        ARCO_CIRC(sgn);
        // The flag lives in the shared parameters, so it is put back to keep it from carrying over
        // into later steps.
        P.ANGOLO_RADIALE = false;
      } else {
        P.XI_RETTA = ang(rng);
        P.YI_RETTA = ang(rng);
        P.ANG_RETTA = ang(rng);
        P.LUN_RETTA = len(rng);
        RETTA();
      }
      // Mode 2 rewrites the segment in TRATTO_CORR, where mode 1 in the other tests builds a new
      // guide.
      GUIDA_INPUT_DLG(0, arco ? TIPO_ARCO : TIPO_RETTA, sgn, 2, false);
      // Rewriting the origin segment may move the reference point, and the reference node has to
      // move with it.
      if (T == G->TRATTO_ORIG) {
        EXPECT_EQ(DATAB.XM(G->NODO_RIF, 1), G->X_RIF);
        EXPECT_EQ(DATAB.YM(G->NODO_RIF, 1), G->Y_RIF);
      }
    }
    // A fatal check, so the run stops at the first step that breaks the chain instead of reporting
    // its consequences.
    ASSERT_EQ(controlla(G), "") << "after step " << i;
  }
  // The kept counter and a walk along the chain must both agree with the expected number of
  // segments.
  EXPECT_EQ(NUM_CURVE(1, 1), segs);
  EXPECT_EQ(int(in_ordine(G).size()), segs);
}

TEST_F(Costruttore, TheHundredAndFirstGuideAndNodeThreeHundredOneAreRefused) {
  for (int g = 1; g <= 100; ++g) prima_retta(float(g), 0, 0, 5);
  EXPECT_EQ(NUM_GUIDA(1), 100);
  ++NUM_GUIDA(1);
  EXPECT_FALSE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, false));
  // The refusal takes back the caller's increment, from 101 to 100, and the last guide in the list
  // is still number 100.
  EXPECT_EQ(NUM_GUIDA(1), 100);
  EXPECT_EQ(VETTFIN_GUIDA(1)->NUMERO, 100);
  ASSERT_FALSE(platform::script_ui().shown.empty());
  clear_all();
  // The tables are empty again, so this refusal can only come from the node slot and not from the
  // number of guides.
  DATAB.NNODI(1) = 301;
  ++NUM_GUIDA(1);
  EXPECT_FALSE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, false));
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  EXPECT_EQ(DATAB.NNODI(1), 301);
}
