// Drawing the guides: chords of the arcs, the reference symbol, the segments a
// selection draws and the extent the automatic zoom takes in.
#include <gtest/gtest.h>

#include <cmath>

#include "../graphics/recorder.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "laws/leginp.h"
#include "graphics/zoom.h"
#include "guide_fixtures.h"
#include "guides/draw.h"

using namespace gfx;

namespace {

struct Disegno : ::testing::Test, ConRegistratore {
  void SetUp() override {
    clear_all();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(738, 768);
    SWINDO(0, 1, 0, 1);
    for (int g = 1; g <= 100; ++g) EVIDENZIA_GUIDA(g) = 7;
  }
  void TearDown() override { clear_all(); }
  int di_colore(int c) const {
    int n = 0;
    for (const auto& s : reg.segmenti) n += s.colore == c;
    return n;
  }
};

}  // namespace

TEST_F(Disegno, AnArcIsDrawnInChordsOfATenthOfTheSymbol) {
  EVIDENZIA_GUIDA(1) = 5;
  primo_arco(0, 0, 0, 50, float(PI / 2), 1);
  reg.pulisci();
  DISEGNA_GUIDE(-1, 0);
  EXPECT_EQ(di_colore(5), 392);
  // Every chord joins two points of the circle about (0, 50).
  for (const auto& s : reg.segmenti)
    if (s.colore == 5) {
      EXPECT_NEAR(std::hypot(s.x2, s.y2 - 50), 50, 1e-3);
    }
}

TEST_F(Disegno, TheReferenceSymbol) {
  // Origin (10, 20), tangent 0, symbol size 2: needle to (10, 16), line to (15, 16),
  // arrowhead back from (15, 16) to (12, 16) +- 1 across.
  prima_retta(10, 20, 0, 30);
  reg.pulisci();
  DISEGNA_GUIDE(-1, 0);
  std::vector<Segmento> uno;
  for (const auto& s : reg.segmenti)
    if (s.colore == 1 && std::hypot(s.x2 - s.x1, s.y2 - s.y1) > 1e-6) uno.push_back(s);
  ASSERT_EQ(uno.size(), 2u + 3u);
  const double pts[5][4] = {{10, 20, 10, 16}, {10, 16, 15, 16}, {15, 16, 12, 15}, {12, 15, 12, 17}, {12, 17, 15, 16}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(uno[i].x1, pts[i][0], 1e-4) << i;
    EXPECT_NEAR(uno[i].y1, pts[i][1], 1e-4) << i;
    EXPECT_NEAR(uno[i].x2, pts[i][2], 1e-4) << i;
    EXPECT_NEAR(uno[i].y2, pts[i][3], 1e-4) << i;
  }
  EXPECT_EQ(di_colore(7), 10 + 1);  // the circle of 10 chords and the guide's line
}

TEST_F(Disegno, ASelectionDrawsOnlyItsSegmentAndItsEndMakesTheExtent) {
  prima_retta(110, 10, 0, 100);
  aggiungi_retta(20);
  aggiungi_retta(30);
  reg.pulisci();
  DISEGNA_GUIDE(-1, 3);
  std::vector<Segmento> linee;
  for (const auto& s : reg.segmenti)
    if (s.colore == 7 && std::fabs(s.y1 - s.y2) < 1e-6 && std::fabs(s.x2 - s.x1) > 10) linee.push_back(s);
  ASSERT_EQ(linee.size(), 1u);
  EXPECT_NEAR(linee[0].x1, 230, 1e-4);
  EXPECT_NEAR(linee[0].x2, 260, 1e-4);
  EXPECT_EQ(ESTENSIONE_GUIDE.XMIN, 0.0f);
  EXPECT_EQ(ESTENSIONE_GUIDE.XMAX, 260.0f);
  EXPECT_EQ(ESTENSIONE_GUIDE.YMIN, 0.0f);
  EXPECT_EQ(ESTENSIONE_GUIDE.YMAX, 10.0f);
  DISEGNA_GUIDE(-1, 0);
  EXPECT_EQ(ESTENSIONE_GUIDE.XMIN, 0.0f);  // the extent starts from the origin
  EXPECT_EQ(ESTENSIONE_GUIDE.XMAX, 260.0f);
}

TEST_F(Disegno, AGuideWhollyBelowItsOriginAndTheAutomaticZoom) {
  prima_retta(50, 0, 0, 40, -1);
  aggiungi_retta(10, -1);
  reg.pulisci();
  DISEGNA_GUIDE(-1, 0);
  int lunghe = 0;
  for (const auto& s : reg.segmenti)
    if (s.colore == 7 && std::fabs(s.x2 - s.x1) > 5) ++lunghe;
  EXPECT_EQ(lunghe, 2);
  RESET_GUIDE();
  DATAB.NNODI(1) = 1;
  guida_lal();
  ESTENSIONE_GUIDE = EstensioneGuide{};  // not drawn yet: the zoom takes it in all the same
  AUTOZOM(1);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  EXPECT_LE(x1, 0.0f);
  EXPECT_GE(x2, 150.0f);
  EXPECT_GE(y2, 100.0f);
}

TEST_F(Disegno, TheEndsOfTheCurrentGuideAreMarked) {
  guida_lal();
  GUIDA_CORR = VETTINI_GUIDA(1);
  reg.pulisci();
  EVIDENZIA();
  EXPECT_EQ(di_colore(1), 10);
  EXPECT_EQ(di_colore(4), 30);
  EXPECT_EQ(TRATTO_CORR, GUIDA_CORR->TRATTO_SUP);
}

TEST_F(Disegno, SliderAndLinearDriverSymbolsOnAnArcLieAlongItsTangent) {
  // Arc about (0, 0) of radius 50 from (50, 0) ccw; a node at polar 60 degrees on it:
  // tangent (-sin 60, cos 60).
  DATAB.NNODI(1) = 1;
  PAR_TRATTO.ANGOLO_RADIALE = true;
  PAR_TRATTO.XI_ARCO = 50;
  PAR_TRATTO.YI_ARCO = 0;
  PAR_TRATTO.FI_ARCO = 0;
  PAR_TRATTO.R_ARCO = 50;
  PAR_TRATTO.AMP_ARCO = float(PI / 2);
  PAR_TRATTO.VERSO_ARCO = 1;
  ARCO_CIRC(1);
  ++NUM_GUIDA(1);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, false));
  const int rif = VETTINI_GUIDA(1)->NODO_RIF;
  const int n = 2;
  DATAB.NNODI(1) = 2;
  const double a = PI / 3, tx = -std::sin(a), ty = std::cos(a);
  DATAB.XM(n, 1) = float(50 * std::cos(a));
  DATAB.YM(n, 1) = float(50 * std::sin(a));
  DATAB.KOD(n, 1) = KOD_CARRELLO;
  DATAB.PUMEC(n, 1) = rif;
  GUIDA_CORR = nullptr;
  reg.pulisci();
  PATTIN(DATAB.XM(n, 1), DATAB.YM(n, 1), n);
  // The slider's two long strokes run along the tangent.
  int lungo = 0;
  for (const auto& s : reg.segmenti) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::hypot(dx, dy);
    if (l > 2 * DIM_SIMBOLO / 1.5 * 1.5) {
      ++lungo;
      EXPECT_NEAR(std::fabs(dx * tx + dy * ty) / l, 1.0, 1e-4);
    }
  }
  EXPECT_GE(lungo, 2);
  EXPECT_NEAR(DATAB.TANGUI(n, 1, 1), tx, 1e-5);
  EXPECT_NEAR(DATAB.TANGUI(n, 1, 2), ty, 1e-5);
  // The linear driver's arrow: its shaft 5 units along the tangent, 2 to its right.
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.NODINP1(1, 1) = n;
  LEGINP.NODINP2(1, 1) = 1;
  reg.pulisci();
  DISCAR(1);
  ASSERT_GE(reg.segmenti.size(), 2u);
  const auto& shaft = reg.segmenti[1];
  const double S = DIM_SIMBOLO;
  EXPECT_NEAR(shaft.x2 - shaft.x1, 5 * S * tx, 1e-4);
  EXPECT_NEAR(shaft.y2 - shaft.y1, 5 * S * ty, 1e-4);
}
