// Re-assembly with guides: a guide's reference node moved with constant lengths
// carries its guide and the carriage on it; after a guide edit the carriage follows
// the new shape and a give-up puts the old one back; the predictor of a slider driven
// along its guide.
#include <gtest/gtest.h>

#include <cmath>

#include "../guides/guide_fixtures.h"
#include "../guides/guide_mechanisms.h"
#include "app/keys.h"
#include "guides/builder.h"
#include "guides/copy.h"
#include "guides/erase.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "modify/reassembly.h"
#include "modify/undo.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace {

using platform::script_ui;
constexpr double PI = 3.14159265358979323846;

// Crank 1-2 of 30 at 0 degrees, rod 2-3 of 80, carriage 3 on the arc of centre
// (100, 0), R 60, laid from the reference node 4 at (100, 60).
class GuideMnw : public mfx::MnwTest {
 protected:
  void SetUp() override {
    mfx::MnwTest::SetUp();
    DATAB.LIVELLO = 1;
    gmx::carrello_su_arco();
    ASSERT_EQ(NUM_GUIDA(1), 1);
    xm_ = mfx::copia(DATAB.XM);
    ym_ = mfx::copia(DATAB.YM);
  }
  static REC_TRATTO* arco() { return VETTINI_GUIDA(1)->TRATTO_ORIG; }
  static double dal_centro(int n) {
    return std::hypot(DATAB.XM(n, 1) - arco()->XC, DATAB.YM(n, 1) - arco()->YC);
  }
  bool come_prima() const { return mfx::uguale(*xm_, DATAB.XM) && mfx::uguale(*ym_, DATAB.YM); }
  // The arc rewritten with radius R from the same reference point, as the segment
  // edit of the guide sub-menu does, between the save and the put-back that the
  // sub-menu makes before its re-assembly.
  static void modifica_guida(float R) {
    SALVUNDO(true);
    GUIDA_CORR = VETTINI_GUIDA(1);
    TRATTO_CORR = GUIDA_CORR->TRATTO_ORIG;
    auto& P = PAR_TRATTO;
    P.ANGOLO_RADIALE = true;
    P.XI_ARCO = 100;
    P.YI_ARCO = 60;
    P.FI_ARCO = float(PI / 2);
    P.R_ARCO = R;
    P.AMP_ARCO = float(PI / 2);
    P.VERSO_ARCO = 1;
    ARCO_CIRC(1);
    ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 2, true));
    P.ANGOLO_RADIALE = false;
    for (int i = 1; i <= 204; ++i) std::swap(KINVET.SVETT(i), DATIUNDO.SVETTUNDO(i));
    SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
    GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(1));
    METTI_GUIDE_LIVELLO(GUIDE_UNDO);
  }
  std::unique_ptr<FArray<float, Dim<1, 300>, Dim<1, 4>>> xm_, ym_;
};

TEST_F(GuideMnw, ReferenceNodeMovedCarriesGuideAndCarriage) {
  bool ok = false;
  int n1 = 0, n2 = 4;
  MODMNW(ok, n1, n2, 0, -5, false);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(script_ui().dialogs.empty());
  EXPECT_EQ(DATAB.XM(4, 1), 100.0f);
  EXPECT_EQ(DATAB.YM(4, 1), 55.0f);
  EXPECT_EQ(VETTINI_GUIDA(1)->Y_RIF, 55.0f);
  EXPECT_NEAR(arco()->XC, 100, 1e-4);
  EXPECT_NEAR(arco()->YC, -5, 1e-4);
  EXPECT_NEAR(dal_centro(3), 60, 1e-3);
  EXPECT_NEAR(dist(2, 3), 80, 1e-3);
  EXPECT_EQ(DATAB.XM(2, 1), 30.0f);  // the crank keeps its angle
  EXPECT_NEAR(DATAB.YM(2, 1), 0, 1e-4);
  // The modify command's undo: nodes and guide as they were.
  RIPUNDO();
  EXPECT_TRUE(come_prima());
  EXPECT_EQ(VETTINI_GUIDA(1)->Y_RIF, 60.0f);
  EXPECT_NEAR(arco()->YC, 0, 1e-4);
}

TEST_F(GuideMnw, CarriageFollowsTheEditedGuide) {
  modifica_guida(62);
  ASSERT_NEAR(arco()->RAGGIO, 60, 1e-6);  // the re-assembly starts on the old shape
  bool ok = false;
  int n1 = 0, n2 = 4;
  MODMNW(ok, n1, n2, 0, 0, true);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(script_ui().dialogs.empty());
  EXPECT_NEAR(arco()->RAGGIO, 62, 1e-6);
  EXPECT_NEAR(arco()->YC, -2, 1e-4);
  EXPECT_NEAR(dal_centro(3), 62, 1e-3);
  EXPECT_NEAR(dist(2, 3), 80, 1e-3);
  EXPECT_EQ(DATAB.XM(2, 1), 30.0f);
  EXPECT_EQ(DATAB.XM(4, 1), 100.0f);
  EXPECT_EQ(DATAB.YM(4, 1), 60.0f);
  // Undo gives back the shape before the edit with the carriage on it.
  RIPUNDO();
  EXPECT_NEAR(arco()->RAGGIO, 60, 1e-6);
  EXPECT_TRUE(come_prima());
}

// A re-assembly that cannot converge (a tolerance no residual meets): R starts again
// from the state on entry, with the edited guide put back once more; E then leaves
// nodes and guide as before the edit.
TEST_F(GuideMnw, ResetThenEndAfterAGuideEditGivesBackTheOldShape) {
  platform::script_keys().reset();
  platform::script_keys().install();
  RESET_KEYS();
  modifica_guida(62);
  MNW.PARAMETRI = true;
  MNW.TOLL_MNW = -1.0f;
  MNW.MAXIT_MNW = 2;
  script_ui().box_answers.push_back(platform::IDYES);
  platform::script_keys().key('R');
  script_ui().box_answers.push_back(platform::IDYES);
  platform::script_keys().key('E');
  bool ok = false;
  int n1 = 0, n2 = 4;
  MODMNW(ok, n1, n2, 0, 0, true);
  EXPECT_FALSE(ok);
  EXPECT_EQ(platform::script_keys().pending(), 0u);
  EXPECT_NEAR(arco()->RAGGIO, 60, 1e-6);
  EXPECT_TRUE(come_prima());
  // The edited shape stays in the undo copy: the sub-menu's U brings it back.
  RIPUNDO();
  EXPECT_NEAR(arco()->RAGGIO, 62, 1e-6);
  platform::script_keys().reset();
  RESET_KEYS();
}

// A carriage driven along the line-arc-line guide (line 100 from the reference node
// at (0, 0), arc R 50 about (100, 50)), held by a rod of 200 to a slider on y = -40.
class PredittoreGuida : public mfx::MnwTest {
 protected:
  void SetUp() override {
    mfx::MnwTest::SetUp();
    DATAB.LIVELLO = 1;
    gfx::carrello_spinto(98);
    bool ok = false;
    EQUAUT(ok);
    ASSERT_TRUE(ok);
    EQ_PATTINGUIDA(false);
    SKVETT();
    PREPARA_MNW(0, 0, 0, 0);
    for (int n = 1; n <= 4; ++n) DATAB.XSOL(n) = DATAB.XM(n, 1), DATAB.YSOL(n) = DATAB.YM(n, 1);
    for (int v = 1; v <= DATAC.NUMVET; ++v)
      if (DATAC.KODE(v) == 11) g_ = v;
    ASSERT_GT(g_, 0);
  }
  int g_ = 0;
};

TEST_F(PredittoreGuida, SliderAdvancedAlongItsGuide) {
  auto& V = KINVET;
  // 5 past the start: onto the arc, 3 beyond the joint.
  KINAZ.DELTAQ(1) = KINAZ.POSIZ(1) = 5;
  STEEP2(2);
  const double a = 3.0 / 50;
  EXPECT_NEAR(V.SVETT(g_), 103, 1e-3);
  EXPECT_NEAR(V.DELTAX(g_), 100 + 50 * std::sin(a), 1e-3);
  EXPECT_NEAR(V.DELTAY(g_), 50 - 50 * std::cos(a), 1e-3);
  EXPECT_NEAR(V.MODULO(g_), std::hypot(V.DELTAX(g_), V.DELTAY(g_)), 1e-9);
  EXPECT_NEAR(V.DELTAM(g_), a, 1e-4);
  // The next sub-step from the node where the step left it: only the advance since.
  DATAB.XM(2, 1) = float(100 + 50 * std::sin(a));
  DATAB.YM(2, 1) = float(50 - 50 * std::cos(a));
  KINAZ.DELTAQ(1) = KINAZ.POSIZ(1) = 10;
  STEEP2(3);
  EXPECT_NEAR(V.SVETT(g_), 108, 1e-3);
  EXPECT_NEAR(V.DELTAM(g_), 5.0 / 50, 1e-4);
  // Back over the joint onto the line: the tangent turns back, within (-2 pi, 2 pi).
  KINAZ.DELTAQ(1) = KINAZ.POSIZ(1) = 0;
  STEEP2(4);
  EXPECT_NEAR(V.SVETT(g_), 93, 1e-3);  // 103 less the 10 taken back
  EXPECT_NEAR(V.DELTAX(g_), 93, 1e-3);
  EXPECT_NEAR(V.DELTAY(g_), 0, 1e-3);
  EXPECT_NEAR(V.DELTAM(g_), -a, 1e-4);
}

TEST_F(PredittoreGuida, SliderOffEveryGuideStopsThePrediction) {
  auto& V = KINVET;
  DATAB.XM(2, 1) = 50;
  DATAB.YM(2, 1) = 30;
  const float s = V.SVETT(g_);
  const double dx = V.DELTAX(g_), dy = V.DELTAY(g_);
  KINAZ.DELTAQ(1) = KINAZ.POSIZ(1) = 5;
  STEEP2(2);
  EXPECT_EQ(V.SVETT(g_), s);
  EXPECT_EQ(V.DELTAX(g_), dx);
  EXPECT_EQ(V.DELTAY(g_), dy);
}

// Two guides, the slider on the second one predicted first: the search for the next
// slider starts again from the first guide of the list.
TEST_F(GuideMnw, EverySliderIsFoundWhateverGuideWasCurrent) {
  mfx::reset_all();
  RESET_MNW();
  DATAB.LIVELLO = 1;
  fx::nodes({{0, 0, 11}, {10, 0, 5, 0, 1}, {0, 100, 11}, {10, 100, 5, 0, 3}});
  DATAB.NNODI(1) = 4;
  for (int g : {1, 3}) {
    NODO_LETTO = g;
    PAR_TRATTO.XI_RETTA = 0;
    PAR_TRATTO.YI_RETTA = DATAB.YM(g, 1);
    PAR_TRATTO.ANG_RETTA = 0;
    PAR_TRATTO.LUN_RETTA = 100;
    RETTA();
    ++NUM_GUIDA(1);
    ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, true));
  }
  LEGINP.NINP(1) = 2;
  auto& C = DATAC;
  auto& V = KINVET;
  C.NUMVET = 2;
  const int ends[2][2] = {{3, 4}, {1, 2}};
  for (int v = 1; v <= 2; ++v) {
    C.MATEST(1, v) = ends[v - 1][0];
    C.MATEST(2, v) = ends[v - 1][1];
    C.KODE(v) = 11;
    C.NVINP(2, v) = v;
    V.DELTAX(v) = V.MODULO(v) = V.MODULO_I(v) = 10;
    KINAZ.DELTAQ(v) = KINAZ.POSIZ(v) = 5;
  }
  for (int n = 1; n <= 4; ++n) DATAB.XSOL(n) = DATAB.XM(n, 1), DATAB.YSOL(n) = DATAB.YM(n, 1);
  STEEP2(2);
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE(v);
    EXPECT_NEAR(V.SVETT(v), 15, 1e-4);
    EXPECT_NEAR(V.DELTAX(v), 15, 1e-4);
    EXPECT_NEAR(V.DELTAY(v), 0, 1e-4);
  }
}

}  // namespace
