// Sliders on guides: the slider-crank with its piston on a straight guide along the
// slide gives the torque and frame reaction of the frame slide; the direction row of
// a slider on an arc guide.
#include "../guides/guide_mechanisms.h"
#include "cfx.h"
#include "kinetostatics/sistema.h"

using namespace cfx;

namespace {

using Guide = Cin;

TEST_F(Guide, SliderCrankOnAStraightGuideAsOnTheFrameSlide) {
  // Guide from reference node 1 at (0, 10) along x; crank 2-3, rod 3-4, carriage 4.
  nodes({{0, 10, 11}, {0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 1}});
  driver(1, 1, 3);
  auto& T = PAR_TRATTO;
  T.XI_RETTA = 0;
  T.YI_RETTA = 10;
  T.ANG_RETTA = 0;
  T.LUN_RETTA = 300;
  T.XF_RETTA = 300;
  T.YF_RETTA = 10;
  RETTA();
  NODO_LETTO = 1;
  ++NUM_GUIDA(1);
  GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, true);
  modello();
  const float P = 100.0f;
  azione(1, 1, 4, 0, P, 0.0f);
  cinematica(1.0, 2.0f, 0.1f, 1e-5f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const auto var = variabili();
  const int C = var.at({"Cm", 1, 0}), X1 = var.at({"Xt", 2, 0}), Y1 = var.at({"Yt", 2, 0});
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_EQ(passi.size(), 21u) << ::testing::PrintToString(mostrati());
  const double r = 50, ecc = 10, l = std::hypot(90.0, 30.0), th0 = std::atan2(40.0, 30.0);
  for (const auto& s : passi) {
    const double th = th0 + s.t;
    const double h = r * std::sin(th) - ecc, q = std::sqrt(l * l - h * h);
    const double dxdth = -r * std::sin(th) - h * r * std::cos(th) / q;
    EXPECT_NEAR(s.x[std::size_t(C - 1)], -P * dxdth / 1000.0, 1e-5 * P * r / 1000.0) << s.t;
    EXPECT_NEAR(s.x[std::size_t(X1 - 1)], P, 1e-5 * P) << s.t;
    EXPECT_NEAR(s.x[std::size_t(Y1 - 1)], -P * h / q, 1e-5 * P) << s.t;
  }
}

// The direction row of a slider on an arc guide of radius 60: a kind-6 slider adds
// 1000 |curvature| on its frame moment, a kind-3 one does not.
TEST_F(Guide, ArcGuideCurvatureOnlyForASliderOnALink) {
  gmx::carrello_su_arco();
  ASSERT_TRUE(MODELLO_OK);
  for (int kind : {6, 3}) {
    SCOPED_TRACE(kind);
    DATAB.KOD(3, 1) = kind;
    CIN_RICERCA();
    CIN_INCOGNITE();
    CIN_AZIONAMENTI();
    CIN_MSIS();
    CIN_INGR();
    for (int n = 1; n <= 4; ++n) {
      DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
      DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f;
    }
    bool debug = false;
    CIN_SISTEMA(debug);
    CIN2_SISTEMA(debug);
    const int tx = INCOGNITE.SIS_TR(3, 1), tm = INCOGNITE.SIS_TR(3, 3);
    ASSERT_GT(tx, 0);
    ASSERT_GT(tm, 0);
    // The direction row: the only row with the frame x reaction and no joint term.
    int riga = 0;
    for (int i = 1; i <= INCOGNITE.NEQ; ++i)
      if (KINSYS.JAC(i, tx) != 0 && KINSYS.JAC(i, INCOGNITE.SIS_I(2, 3, 1)) == 0) riga = i;
    ASSERT_GT(riga, 0);
    EXPECT_NEAR(KINSYS.JAC(riga, tm), kind == 6 ? 1000.0 / 60.0 : 0.0, 1e-3);
  }
}

}  // namespace
