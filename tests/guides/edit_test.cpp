// Deleting segments, opening closed guides, erasing with the reference node, moving
// and duplicating guides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "../app/pick_fixture.h"
#include "../model/mech_fixtures.h"
#include "guide_fixtures.h"
#include "guides/copy.h"
#include "guides/erase.h"
#include "guides/fillet.h"
#include "guides/move.h"
#include "guides/segcmd.h"
#include "kinematics/kinstate.h"

using namespace gfx;

namespace {

// A 1:1 world window (world = pixel, y up) with the guide tables cleared.
class Modifica : public PickWindow {
 protected:
  // The tables are cleared once the base window is up, and the world window is set last, so click
  // positions can be given directly in world units.
  void SetUp() override {
    PickWindow::SetUp();
    clear_all();
    keys().reset();
    keys().install();
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
  }
  void TearDown() override {
    clear_all();
    PickWindow::TearDown();
    PRIMO_PICK = true;  // the next run registers its pointer events again
  }
  // Point of GUIDA G at s.
  static void punto(REC_GUIDA* G, float s, float& x, float& y) {
    GUIDA_CORR = G;
    TRATTO_CORR = nullptr;
    int flag = 0;
    // The segment holding abscissa s is found first, because GEO_GUIDA then evaluates the point on
    // it and leaves the result in GEOGUIDA.
    TROVA_ASCISSA(s, 1.0f, flag);
    GEO_GUIDA(s, 1, flag);
    x = GEOGUIDA.XP(1);
    y = GEOGUIDA.YP(1);
  }
  // A slider: vector V from node FOOT to node TIP, the tip running on the guide of
  // reference node REF at abscissa S.
  static void pattino(int v, int foot, int tip, int ref, float s) {
    // The vector count only grows, so sliders can be added in any order.
    DATAC.NUMVET = std::max(DATAC.NUMVET, v);
    DATAC.MATEST(1, v) = foot;
    DATAC.MATEST(2, v) = tip;
    DATAC.KODE(v) = 10;
    // The positive reference node number ties the tip to its guide, and the abscissa kept by
    // vector says where on that guide it runs.
    DATAB.PUMEC(tip, 1) = ref;
    KINVET.SVETT(v) = s;
  }
  static int conta(REC_GUIDA* G) { return int(in_ordine(G).size()); }
};

}  // namespace

TEST_F(Modifica, DeletingThePlusOneSegmentRebuildsTheNextFromTheReferencePoint) {
  // -1: line 50 below (200, 100); +1: line 100 at 0; +2: arc R 50 ccw 90.
  prima_retta(200, 100, 0, 100);
  aggiungi_arco(50, float(PI / 2), 1);
  aggiungi_retta(50, -1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  ASSERT_EQ(NUM_CURVE(1, 1), 3);
  ASSERT_EQ(controlla(G), "");
  // The record is kept by pointer, to show that the same arc survives and becomes the new origin
  // segment.
  REC_TRATTO* piu2 = G->TRATTO_SUP;
  ASSERT_EQ(piu2->INDICE, 2);
  // The pick on the middle of the +1 line.
  ui().box_answers.push_back(platform::IDOK);
  // The line runs from x = 200 to 300 at y = 100, so this click falls on its middle.
  click_at(250, 100);
  GUIDA_CORR = G;
  CANCELLA_GUIDA(false);
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_EQ(G->TRATTO_ORIG, piu2);
  EXPECT_EQ(piu2->INDICE, 1);
  // The arc used to start at (300, 100), the end of the deleted line. It now starts at the
  // reference point (200, 100) with the guide's reference tangent.
  EXPECT_NEAR(piu2->X1, 200, 1e-3);
  EXPECT_NEAR(piu2->Y1, 100, 1e-3);
  EXPECT_LT(ang_diff(piu2->TAN1, G->TAN_RIF), 1e-4);
  EXPECT_EQ(controlla(G), "");
  EXPECT_EQ(ui().shown.front().text, "Selezionare il tratto della guida da eliminare ");
  EXPECT_EQ(ui().shown.front().caption, "ELIMINA TRATTO");
}

TEST_F(Modifica, EscapeOrAMissChangesNothing) {
  prima_retta(200, 100, 0, 100);
  aggiungi_retta(50);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  // Case 0 leaves the pick with Esc, and case 1 clicks 200 units above the line, where there is no
  // segment.
  for (int caso = 0; caso < 2; ++caso) {
    ui().box_answers.push_back(platform::IDOK);
    if (caso == 0)
      keys().ext("Esc");
    else
      click_at(300, 300);
    GUIDA_CORR = G;
    CANCELLA_GUIDA(false);
    EXPECT_EQ(NUM_CURVE(1, 1), 2) << caso;
    EXPECT_EQ(conta(G), 2) << caso;
  }
}

TEST_F(Modifica, TheOnlySegmentGoesWithItsGuideAndNodeUnlessOneIsKept) {
  fx::nodes({{0, 0, 1}, {10, 0, 1}});
  DATAB.NNODI(1) = 3;  // nodes 1, 2 placed; 3 the slot of the node being entered
  prima_retta(200, 100, 0, 100);  // reference node 3; the slot moves to 4
  ASSERT_EQ(DATAB.NNODI(1), 4);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  GUIDA_CORR = G;
  // With the flag set, the last segment is kept, so the guide and its node stay too.
  CANCELLA_GUIDA(true);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  EXPECT_EQ(conta(G), 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  GUIDA_CORR = G;
  CANCELLA_GUIDA(false);
  // Without the flag the guide goes with its only segment. Its reference node 3 is given up as
  // well, so the slot being entered falls back from 4 to 3 and its code is cleared.
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  EXPECT_TRUE(LISTA_VUOTA);
  EXPECT_EQ(DATAB.NNODI(1), 3);
  EXPECT_EQ(DATAB.KOD(3, 1), 0);
  EXPECT_TRUE(ui().shown.empty());  // nothing asked for a guide of one segment
}

TEST_F(Modifica, ErasingTheFirstGuideWithItsNodeRenumbersNodesAndGuides) {
  DATAB.NNODI(1) = 1;
  prima_retta(100, 100, 0, 50);   // node 1
  prima_retta(100, 200, 0, 50);   // node 2
  aggiungi_retta(10);
  prima_retta(100, 300, 0, 50);   // node 3
  ASSERT_EQ(DATAB.NNODI(1), 4);
  // The pointers are taken before the erase, since the numbers change but the records of the two
  // remaining guides do not.
  REC_GUIDA* seconda = VETTINI_GUIDA(1)->SUCC;
  REC_GUIDA* terza = VETTFIN_GUIDA(1);
  GUIDA_CORR = VETTINI_GUIDA(1);
  SUB_ERASE_GUIDA(0, true);
  EXPECT_EQ(NUM_GUIDA(1), 2);
  EXPECT_EQ(VETTINI_GUIDA(1), seconda);
  EXPECT_EQ(VETTFIN_GUIDA(1), terza);
  // Guides 2 and 3 become 1 and 2, and the segment counts 1, 2, 1 shift down to 2, 1, 0, with the
  // freed last entry cleared.
  EXPECT_EQ(seconda->NUMERO, 1);
  EXPECT_EQ(terza->NUMERO, 2);
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_EQ(NUM_CURVE(2, 1), 1);
  EXPECT_EQ(NUM_CURVE(3, 1), 0);
  EXPECT_EQ(DATAB.NNODI(1), 3);
  // Removing node 1 shifts the later nodes down by one. The guides' reference numbers must follow,
  // and so must the coordinates: node 2 now holds the y of 300 that was node 3's.
  EXPECT_EQ(seconda->NODO_RIF, 1);
  EXPECT_EQ(terza->NODO_RIF, 2);
  EXPECT_EQ(DATAB.KOD(1, 1), KOD_GUIDA);
  EXPECT_FLOAT_EQ(DATAB.YM(2, 1), 300);
  // Without the node flag the nodes stay.
  GUIDA_CORR = VETTINI_GUIDA(1);
  SUB_ERASE_GUIDA(0, false);
  EXPECT_EQ(DATAB.NNODI(1), 3);
}

TEST_F(Modifica, OpeningAClosedGuideKeepsItsSlidersWhereTheyWere) {
  // Guide 1: arcs R 50 ccw about (300, 200) from 0 to 270 degrees, closed with a
  // third arc (-1, +1, +2). Guide 2: a line with its own slider.
  DATAB.NNODI(1) = 1;
  // Two arcs of 135 degrees make up the 270. Each is 37.5 pi long, about 117.8, so abscissa 150
  // falls on the second one.
  primo_arco(350, 200, float(PI / 2), 50, float(PI) * 0.75f, 1);
  aggiungi_arco(50, float(PI) * 0.75f, 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  GUIDA_CORR = G;
  RACCORDA_GUIDA();
  ASSERT_EQ(G->CHIUSA, 1);
  prima_retta(100, 100, 0, 100);
  REC_GUIDA* H = VETTFIN_GUIDA(1);
  ASSERT_EQ(G->NODO_RIF, 1);
  ASSERT_EQ(H->NODO_RIF, 2);
  const int ref1 = G->NODO_RIF, ref2 = H->NODO_RIF;
  DATAB.KOD(ref1, 1) = KOD_GUIDA;
  DATAB.KOD(ref2, 1) = KOD_GUIDA;
  DATAB.NNODI(1) = 6;
  // Slider on the +2 arc (s 150), one on the -1 arc seen beyond the upper end
  // (s = -30 + L), and one on guide 2 at a negative abscissa.
  const float Lc = G->S_MAX - G->S_MIN;
  pattino(1, 5, 3, ref1, 150.0f);
  pattino(2, 5, 4, ref1, -30.0f + Lc);
  pattino(3, 5, 6, ref2, -7.5f);
  float x1, y1, x2, y2;
  // The world positions are noted before the edit, because opening the guide may change the
  // abscissas while the sliders must stay where they are.
  punto(G, 150.0f, x1, y1);
  punto(G, -30.0f, x2, y2);
  // Deleting the +1 arc through the command.
  REC_TRATTO* piu1 = G->TRATTO_ORIG;
  ASSERT_EQ(piu1->INDICE, 1);
  ui().box_answers.push_back(platform::IDOK);
  // An angle of 0.7 radians, about 40 degrees, lies inside the first arc, so the click at about
  // (338, 232) picks the +1 segment.
  click_at(300 + 50 * std::cos(0.7f), 200 + 50 * std::sin(0.7f));
  // The calls to punto and the setup of the second guide both touch the current guide, so it is
  // chosen again here.
  GUIDA_CORR = G;
  CANCELLA_GUIDA(false);
  EXPECT_EQ(G->CHIUSA, 0);
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_EQ(controlla(G), "");
  float a, b;
  punto(G, KINVET.SVETT(1), a, b);
  EXPECT_NEAR(a, x1, 1e-2);
  EXPECT_NEAR(b, y1, 1e-2);
  punto(G, KINVET.SVETT(2), a, b);
  EXPECT_NEAR(a, x2, 1e-2);
  EXPECT_NEAR(b, y2, 1e-2);
  // This slider refers to the other guide's node, so its abscissa must not be touched, negative
  // though it is.
  EXPECT_FLOAT_EQ(KINVET.SVETT(3), -7.5f);
}

TEST_F(Modifica, RandomEditsKeepTheChainWhole) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  DATAB.NNODI(1) = 1;
  prima_retta(300, 200, 0.3f, 20);
  for (int passo = 0; passo < 200; ++passo) {
    REC_GUIDA* G = VETTINI_GUIDA(1);
    ASSERT_NE(G, nullptr);
    std::vector<REC_TRATTO*> v = in_ordine(G);
    const float r = u(rng);
    // A guide with a single segment can only grow, so no step deletes the last segment and the
    // guide is still there on the next pass. A closed guide takes no insertions and goes on to the
    // opening branch below.
    if (G->CHIUSA == 0 && (r < 0.55f || v.size() < 2)) {
      const int end = u(rng) < 0.5f ? 1 : -1;
      // The product can round up to the size itself, and the remainder keeps the index inside the
      // list.
      REC_TRATTO* T = v[std::size_t(u(rng) * float(v.size())) % v.size()];
      if (u(rng) < 0.5f)
        aggiungi_retta(5 + 20 * u(rng), end, T);
      else
        aggiungi_arco(10 + 30 * u(rng), 0.2f + 1.5f * u(rng), u(rng) < 0.5f ? 1 : -1, end, T);
    } else if (G->CHIUSA == 0 && r < 0.62f) {
      GUIDA_CORR = G;
      // Closing may not be possible for the current shape, so the result is not checked here, only
      // that the chain is still whole afterwards.
      RACCORDA_GUIDA();
      platform::script_ui().shown.clear();
    } else if (v.size() > 1) {
      GUIDA_CORR = G;
      TRATTO_CORR = v[std::size_t(u(rng) * float(v.size())) % v.size()];
      // A closed guide loses a segment by being opened, an open one by plain deletion. Both work
      // on the segment set in TRATTO_CORR.
      if (G->CHIUSA) {
        APRI_GUIDA(false);
      } else {
        bool ultimo = false;
        ELIMINA_TRATTO(ultimo, false);
      }
    }
    const std::string e = controlla(G);
    ASSERT_EQ(e, "") << "step " << passo;
    ASSERT_EQ(NUM_CURVE(1, 1), int(in_ordine(G).size())) << "step " << passo;
  }
}

TEST_F(Modifica, MovingAGuideShiftsPointsCentresAndTheReferencePoint) {
  // Case 0 has segments on both sides of the reference point. Case 1 has them only below it, so a
  // move that walked upward from the origin alone would be caught.
  for (int caso = 0; caso < 2; ++caso) {
    clear_all();
    DATAB.NNODI(1) = 1;
    if (caso == 0) {
      guida_lal();
      aggiungi_arco(20, 1.0f, -1, -1);
    } else {
      prima_retta(0, 0, 0, 100, -1);  // nothing above the reference point
      aggiungi_arco(20, 1.0f, 1, -1);
    }
    REC_GUIDA* G = VETTINI_GUIDA(1);
    std::vector<REC_TRATTO> prima;
    // The segments are copied by value, because in_ordine returns pointers to the records that the
    // move changes in place.
    for (REC_TRATTO* T : in_ordine(G)) prima.push_back(*T);
    const REC_GUIDA g0 = *G;
    // The move is given as the new position of the reference point, here 10 to the right. Only x
    // coordinates may change, while abscissas, tangents, angles and indices stay the same.
    SPOSTA_GUIDA(g0.X_RIF + 10, g0.Y_RIF, G->NODO_RIF);
    EXPECT_EQ(GUIDA_CORR, nullptr);
    EXPECT_EQ(TRATTO_CORR, nullptr);
    EXPECT_FLOAT_EQ(G->X_RIF, g0.X_RIF + 10);
    EXPECT_FLOAT_EQ(G->Y_RIF, g0.Y_RIF);
    EXPECT_FLOAT_EQ(DATAB.XM(G->NODO_RIF, 1), g0.X_RIF + 10);
    EXPECT_EQ(G->TAN_RIF, g0.TAN_RIF);
    EXPECT_EQ(G->S_MAX, g0.S_MAX);
    EXPECT_EQ(G->S_MIN, g0.S_MIN);
    std::vector<REC_TRATTO*> dopo = in_ordine(G);
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
      const REC_TRATTO& a = prima[i];
      const REC_TRATTO& b = *dopo[i];
      EXPECT_NEAR(b.X1, a.X1 + 10, 1e-4);
      EXPECT_NEAR(b.X2, a.X2 + 10, 1e-4);
      EXPECT_EQ(b.Y1, a.Y1);
      EXPECT_EQ(b.Y2, a.Y2);
      // The x of the centre is compared only for arcs, since a line need not carry a meaningful
      // one.
      if (a.TIPO == TIPO_ARCO) {
        EXPECT_NEAR(b.XC, a.XC + 10, 1e-4);
      }
      EXPECT_EQ(b.YC, a.YC);
      EXPECT_EQ(b.S1, a.S1);
      EXPECT_EQ(b.S2, a.S2);
      EXPECT_EQ(b.TAN1, a.TAN1);
      EXPECT_EQ(b.FI1, a.FI1);
      EXPECT_EQ(b.INDICE, a.INDICE);
      EXPECT_EQ(b.RAGGIO, a.RAGGIO);
    }
    EXPECT_EQ(controlla(G), "") << caso;
  }
}

TEST_F(Modifica, DuplicatingGivesTheNodeBeingEnteredToTheCopy) {
  DATAB.NNODI(1) = 1;
  prima_retta(100, 100, 0, 100);  // node 1
  aggiungi_arco(50, 1.0f, 1);
  DATAB.NNODI(1) = 7;
  // Both clicks are queued before the command: the first picks the guide on its line, the second
  // places the copy's reference point.
  click_at(150, 100);
  click_at(300, 50);
  // Starting from -1 shows that the command itself writes the result, 0 when done and 1 when given
  // up.
  int annullato = -1;
  DUPLICA_GUIDA(annullato);
  EXPECT_EQ(annullato, 0);
  ASSERT_EQ(NUM_GUIDA(1), 2);
  REC_GUIDA* S = VETTINI_GUIDA(1);
  REC_GUIDA* C = VETTFIN_GUIDA(1);
  ASSERT_NE(C, S);
  EXPECT_EQ(S->SUCC, C);
  EXPECT_EQ(C->PREC, S);
  EXPECT_EQ(C->SUCC, nullptr);
  EXPECT_EQ(C->NUMERO, 2);
  // The copy takes slot 7, the node being entered, and the slot moves on to 8 with a cleared code.
  EXPECT_EQ(C->NODO_RIF, 7);
  EXPECT_EQ(DATAB.KOD(7, 1), KOD_GUIDA);
  EXPECT_FLOAT_EQ(DATAB.XM(7, 1), 300);
  EXPECT_FLOAT_EQ(DATAB.YM(7, 1), 50);
  EXPECT_FLOAT_EQ(C->X_RIF, 300);
  EXPECT_FLOAT_EQ(C->Y_RIF, 50);
  EXPECT_EQ(NUM_CURVE(2, 1), 2);
  EXPECT_EQ(DATAB.NNODI(1), 8);
  EXPECT_EQ(DATAB.KOD(8, 1), 0);
  EXPECT_EQ(controlla(C), "");
  // The reference point goes from x = 100 to 300, so the upper end of the copy is shifted by the
  // same 200, while the source guide stays put.
  EXPECT_NEAR(C->TRATTO_SUP->X2 - S->TRATTO_SUP->X2, 200, 1e-3);
  EXPECT_FLOAT_EQ(S->X_RIF, 100);
  // A miss gives up.
  click_at(600, 400);
  click_at(300, 50);
  // The first click hits no guide, so nothing is copied and neither the guide count nor the node
  // slot moves.
  DUPLICA_GUIDA(annullato);
  EXPECT_EQ(annullato, 1);
  EXPECT_EQ(NUM_GUIDA(1), 2);
  EXPECT_EQ(DATAB.NNODI(1), 8);
}
