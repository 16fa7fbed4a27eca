// Dialog 183 as the scripted user works it, and the re-assembly command's ends:
// a failed change given up, or reset and then abandoned, leaves the level as before.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/valuedlg.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "modify/reassembly.h"
#include "modify/submenu.h"
#include "platform/script/script_ui.h"
#include "platform/ui.h"

namespace {

using platform::script_ui;

const platform::Control* controllo(int id) {
  const auto& d = script_ui().dialogs.back();
  for (const auto& c : d.at_end)
    if (c.id == id) return &c;
  return nullptr;
}

class Dialogo183 : public mfx::ModTest {
 protected:
  void SetUp() override {
    mfx::ModTest::SetUp();
    RESET_MNW();
    script_ui().reset();
    STR_A(1) = "  1     (  1 -   2)      40.000";
    STR_A(2) = "  2     (  2 -   3)     120.000";
    LUNG_A(1) = 40;
    LUNG_A(2) = 120;
    STR_R(1) = "  3     (  1 -   2)      60.000";
    ANG_R(1) = 60;
  }
  void TearDown() override {
    RESET_MNW();
    mfx::ModTest::TearDown();
  }
  void apri() { SUB_MENU(STR_A, LUNG_A, 2, STR_L, LUNG_L, 0, STR_R, ANG_R, 1, toll, iter, 0, 0, 1); }
  FArray<std::string, Dim<1, 204>> STR_A;
  FArray<double, Dim<1, 204>> LUNG_A;
  FArray<std::string, Dim<1, 40>> STR_L, STR_R;
  FArray<double, Dim<1, 40>> LUNG_L, ANG_R;
  float toll = 5.0e-5f;
  int iter = 20;
};

TEST_F(Dialogo183, LengthNotPositiveIsRefusedAndMarked) {
  for (const char* t : {"0", "-5"}) {
    script_ui().reset();
    script_ui().dialog_select(1000, 2);
    script_ui().dialog_set_text(1006, t);
    script_ui().dialog_press(2);
    apri();
    SCOPED_TRACE(t);
    EXPECT_EQ(controllo(1007)->text, "IMMETTERE UN NUMERO>0");
    EXPECT_FALSE(controllo(1)->enabled);
    EXPECT_FALSE(controllo(1000)->enabled);
    EXPECT_EQ(controllo(1000)->items[1], "*    " + STR_A(2));
    EXPECT_EQ(controllo(1021)->text, "ASTA N° : 2");
    EXPECT_EQ(LUNG_A(2), 120);
  }
}

TEST_F(Dialogo183, ResetBringsBackValueAndText) {
  for (int reset : {1001, 1008}) {
    script_ui().reset();
    script_ui().dialog_select(1000, 2);
    script_ui().dialog_set_text(1006, "-1");
    script_ui().dialog_press(reset);
    script_ui().dialog_press(1);
    apri();
    SCOPED_TRACE(reset);
    float v = 0;
    EXPECT_TRUE(LEGGI_REALE(controllo(1006)->text, v));
    EXPECT_EQ(v, 120.0f);
    EXPECT_TRUE(controllo(1)->enabled);
    EXPECT_TRUE(controllo(1000)->enabled);
    EXPECT_EQ(controllo(1007)->text, "");
    EXPECT_EQ(controllo(1000)->items[1], STR_A(2));
    EXPECT_EQ(LUNG_A(2), 120);
  }
}

TEST_F(Dialogo183, OkWritesBackLengthAngleAndParameters) {
  script_ui().dialog_select(1000, 2);
  script_ui().dialog_set_text(1006, "130");
  script_ui().dialog_select(1016, 1);
  script_ui().dialog_set_text(1017, "-30");
  script_ui().dialog_set_text(1024, "0");
  script_ui().dialog_set_text(1025, "7");
  script_ui().dialog_press(1);
  apri();
  EXPECT_EQ(controllo(1023)->text, "Mov.Ang. N°:3");
  EXPECT_EQ(LUNG_A(2), 130);
  EXPECT_EQ(LUNG_A(1), 40);
  EXPECT_EQ(ANG_R(1), -30);
  EXPECT_EQ(toll, 0.0f);  // no range check in the dialog
  EXPECT_EQ(iter, 7);
}

TEST_F(Dialogo183, ParametersNotNumbersAreRefused) {
  struct Caso {
    int id;
    const char* testo;
    const char* errore;
    int spento;
  } casi[] = {{1024, "abc", "IMMETTERE UN NUMERO", 1025}, {1025, "12.5", "IMMETTERE UN NUMERO INTERO", 1024}};
  for (const Caso& c : casi) {
    script_ui().reset();
    script_ui().dialog_set_text(c.id, c.testo);
    script_ui().dialog_press(2);
    apri();
    SCOPED_TRACE(c.testo);
    EXPECT_EQ(controllo(1026)->text, c.errore);
    EXPECT_FALSE(controllo(1)->enabled);
    EXPECT_FALSE(controllo(c.spento)->enabled);
  }
}

TEST_F(Dialogo183, CancelAfterEditsChangesNothing) {
  script_ui().dialog_select(1000, 1);
  script_ui().dialog_set_text(1006, "55");
  script_ui().dialog_select(1016, 1);
  script_ui().dialog_set_text(1017, "10");
  script_ui().dialog_set_text(1024, "0.1");
  script_ui().dialog_press(2);
  apri();
  EXPECT_EQ(LUNG_A(1), 40);
  EXPECT_EQ(ANG_R(1), 60);
  EXPECT_EQ(toll, 5.0e-5f);
  EXPECT_EQ(iter, 20);
}

// The four-bar of the closed-form checks, its vector model built.
void quadrilatero() {
  fx::nodes({{0, 0, 1}, {20, 34.641016f, 4, 1}, {0, 0, 4, 1}, {100, 0, 1, 1}});
  // C on the upper branch: coupler 120 from B, rocker 80 from D.
  const double bx = 20, by = 34.641016, ex = 100 - bx, ey = -by, d = std::hypot(ex, ey);
  const double a = (120.0 * 120 - 80.0 * 80 + d * d) / (2 * d), h = std::sqrt(120.0 * 120 - a * a);
  DATAB.XM(3, 1) = float(bx + a * ex / d - h * ey / d);
  DATAB.YM(3, 1) = float(by + a * ey / d + h * ex / d);
  fx::driver(1, 1, 2);
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
}

TEST_F(Dialogo183, FailedChangeGivenUpRestoresTheLevel) {
  quadrilatero();
  const auto xm = mfx::copia(DATAB.XM);
  const auto ym = mfx::copia(DATAB.YM);
  script_ui().dialog_select(1000, 1);
  script_ui().dialog_set_text(1006, "300");
  script_ui().dialog_press(1);
  script_ui().box_answers.push_back(platform::IDNO);
  bool ok = false;
  int n1 = 0, n2 = 0;
  MODMNW(ok, n1, n2, 0, 0, false);
  EXPECT_FALSE(ok);
  int domande = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "box" && s.text.find(" IL METODO NON CONVERGE ! NUOVO TENTATIVO ?") == 0) ++domande;
  EXPECT_EQ(domande, 1);
  EXPECT_TRUE(mfx::uguale(*xm, DATAB.XM));
  EXPECT_TRUE(mfx::uguale(*ym, DATAB.YM));
}

TEST_F(Dialogo183, OkWithoutChangesKeepsTheGeometry) {
  quadrilatero();
  const auto xm = mfx::copia(DATAB.XM);
  script_ui().dialog_press(1);
  bool ok = false;
  int n1 = 0, n2 = 0;
  MODMNW(ok, n1, n2, 0, 0, false);
  EXPECT_TRUE(ok);
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(DATAB.XM(n, 1), (*xm)(n, 1), 1e-3);
}

TEST_F(Dialogo183, FrameNodeMovedDragsTheMechanism) {
  quadrilatero();
  bool ok = false;
  int n1 = 0, n2 = 4;
  MODMNW(ok, n1, n2, 10, 0, false);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(script_ui().dialogs.empty());
  auto d = [](int a, int b) {
    return std::hypot(DATAB.XM(b, 1) - DATAB.XM(a, 1), DATAB.YM(b, 1) - DATAB.YM(a, 1));
  };
  EXPECT_NEAR(DATAB.XM(4, 1), 110, 1e-3);
  EXPECT_NEAR(d(1, 2), 40, 1e-3);
  EXPECT_NEAR(d(2, 3), 120, 1e-3);
  EXPECT_NEAR(d(3, 4), 80, 1e-3);
  EXPECT_NEAR(DATAB.XM(2, 1), 20, 1e-3);  // the crank keeps its angle
}

TEST_F(Dialogo183, SingleOpenEndIsReportedOnTheConsole) {
  DATAB.LIVELLO = 1;
  DATAB.NNODI(1) = 2;
  DATAC.NUMLOOP = 1;
  DATAC.NUMVET = 1;
  DATAC.MATEST(1, 1) = 1;
  DATAC.MATEST(2, 1) = 1;
  DATAC.MATLOP(1, 1) = 1;
  DATAC.MATEST(2, 1) = 2;
  DATAC.MATLOP(1, 1) = 1;
  // A vector counted twice in one direction: node 2 gets +1 only once, node 1 -1.
  // A single open end: one vector from node 1 to itself plus half a loop.
  DATAC.MATEST(2, 1) = 1;
  DATAC.NUMVET = 2;
  DATAC.MATEST(1, 2) = 2;
  DATAC.MATEST(2, 2) = 2;
  DATAC.MATLOP(1, 2) = 0;
  FArray<int, Dim<1, 2>, Dim<1, 100>> T;
  // Net incidence: node 1 gets -1 + 1 = 0; make node 2 open alone.
  DATAC.MATEST(1, 1) = 1;
  DATAC.MATEST(2, 1) = 2;
  DATAC.MATEST(1, 2) = 2;
  DATAC.MATEST(2, 2) = 1;
  DATAC.MATLOP(1, 2) = 1;
  DATAB.NNODI(1) = 3;
  DATAC.MATEST(2, 2) = 3;
  DATAC.MATLOP(1, 2) = 0;
  // Vector 1 (1 -> 2) alone in the loop but node 1 left out of the scan: NNODI 3 and
  // vector 1 starting at a node the scan sees, ending at one it sees: two ends. Use a
  // start at node 3 and an end at node 4 beyond NNODI instead.
  DATAB.NNODI(1) = 3;
  DATAC.MATEST(1, 1) = 3;
  DATAC.MATEST(2, 1) = 4;
  EST_TEL(T);
  int righe = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text.find("errore (5) in est_tel  loop") != std::string::npos) ++righe;
  EXPECT_EQ(righe, 1);
  EXPECT_EQ(T(1, 1), 3);
}

}  // namespace
