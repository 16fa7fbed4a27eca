// Dialog 183 as the scripted user works it, and the re-assembly command's ends:
// a failed change given up, or reset and then abandoned, leaves the level as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/keys.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "kinematics/guideslide.h"
#include "kinematics/unknowns.h"
#include "modify/reassembly.h"
#include "modify/submenu.h"
#include "platform/script/script_keys.h"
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
    EXPECT_EQ(controllo(1000)->items[1], "*    2     (  2 -   3)     120.000");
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

TEST_F(Dialogo183, CancelAfterEditsReSolvesInPlace) {
  quadrilatero();
  const auto xm = mfx::copia(DATAB.XM);
  const auto ym = mfx::copia(DATAB.YM);
  script_ui().dialog_select(1000, 2);
  script_ui().dialog_set_text(1006, "300");
  script_ui().dialog_press(2);
  bool ok = false;
  int n1 = 0, n2 = 0;
  MODMNW(ok, n1, n2, 0, 0, false);
  EXPECT_TRUE(ok);
  // The angle passes through single precision: zero within its rounding.
  for (int v = 1; v <= DATAC.NUMVET; ++v) EXPECT_NEAR(MNW.DELTPOS(v), 0.0, 1e-6);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_NEAR(DATAB.XM(n, 1), (*xm)(n, 1), 1e-3);
    EXPECT_NEAR(DATAB.YM(n, 1), (*ym)(n, 1), 1e-3);
  }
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

// The recovery menu after a step that does not converge, its keys typed by the
// scripted user.
class Recupero : public Dialogo183 {
 protected:
  void SetUp() override {
    Dialogo183::SetUp();
    platform::script_keys().reset();
    platform::script_keys().install();
    RESET_KEYS();
    INIT_SCRATCH_NAMES();
    quadrilatero();
    xm_ = mfx::copia(DATAB.XM);
    ym_ = mfx::copia(DATAB.YM);
  }
  void TearDown() override {
    platform::script_keys().reset();
    RESET_KEYS();
    Dialogo183::TearDown();
  }
  // Dialog 183 answered: the coupler (entry 2) typed LUNG, the crank's driver ANG
  // (empty: untouched), then OK.
  static void dialogo(const char* lung, const char* ang = "", const char* iter = "") {
    auto& u = script_ui();
    u.dialog_select(1000, 2);
    u.dialog_set_text(1006, lung);
    if (*ang) {
      u.dialog_select(1016, 1);
      u.dialog_set_text(1017, ang);
    }
    if (*iter) u.dialog_set_text(1025, iter);
    u.dialog_press(1);
  }
  static void valore(const char* t) {
    script_ui().dialog_set_text(1353, t);
    script_ui().dialog_press(1);
  }
  static void si() { script_ui().box_answers.push_back(platform::IDYES); }
  static void tasti(const char* k) {
    for (; *k; ++k) platform::script_keys().key(*k);
  }
  static bool esegui() {
    bool ok = false;
    int n1 = 0, n2 = 0;
    MODMNW(ok, n1, n2, 0, 0, false);
    return ok;
  }
  static int quanti(const char* kind, const std::string& testo) {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.kind == kind && s.text == testo;
    return n;
  }
  static int menu_mostrati() {
    std::string t = MENU_RECUPERO();
    t.pop_back();  // the NUL ends the text
    return quanti("console", t);
  }
  static int dialoghi(int id) {
    int n = 0;
    for (const auto& d : script_ui().dialogs) n += d.id == id;
    return n;
  }
  bool come_prima() const { return mfx::uguale(*xm_, DATAB.XM) && mfx::uguale(*ym_, DATAB.YM); }
  static double dist(int a, int b) { return std::hypot(DATAB.XM(b, 1) - DATAB.XM(a, 1), DATAB.YM(b, 1) - DATAB.YM(a, 1)); }
  static double angolo(int a, int b) {
    return std::atan2(DATAB.YM(b, 1) - DATAB.YM(a, 1), DATAB.XM(b, 1) - DATAB.XM(a, 1)) * 180 / 3.14159265358979;
  }
  std::unique_ptr<FArray<float, Dim<1, 300>, Dim<1, 4>>> xm_, ym_;
};

// Coupler 150 with the crank driven back to 0: the loop stops closing near 33
// degrees, after several converged steps have moved the nodes.
TEST_F(Recupero, ResetThenEndOrNoGivesBackTheStateOnEntry) {
  for (const char* fine : {"E", "N"}) {
    SCOPED_TRACE(fine);
    script_ui().reset();
    platform::script_keys().reset();
    RESET_MNW();
    dialogo("150", "0");
    si();
    tasti("R");
    dialogo("150", "0");  // the lists and the dialog again, from the state on entry
    if (*fine == 'E') {
      si();
      tasti("E");
    } else {
      script_ui().box_answers.push_back(platform::IDNO);
    }
    EXPECT_FALSE(esegui());
    EXPECT_EQ(dialoghi(183), 2);
    EXPECT_EQ(menu_mostrati(), *fine == 'E' ? 2 : 1);
    EXPECT_TRUE(come_prima());
    EXPECT_EQ(platform::script_keys().pending(), 0u);
  }
}

TEST_F(Recupero, ChangeOpensTheListsOfThePresentGeometryAgain) {
  dialogo("300");
  si();
  tasti("C");
  dialogo("130");
  EXPECT_TRUE(esegui());
  ASSERT_EQ(dialoghi(183), 2);
  const auto& d = script_ui().dialogs.back();
  for (const auto& c : d.at_start)
    if (c.id == 1000) {
      ASSERT_GE(c.items.size(), 2u);
      EXPECT_EQ(c.items[1], "  2     (  2 -   3)     120.000");
    }
  EXPECT_NEAR(dist(2, 3), 130, 1e-3);
  EXPECT_NEAR(dist(1, 2), 40, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
  EXPECT_NEAR(angolo(1, 2), 60, 1e-3);
}

// C after a failure part-way (too few iterations for the crank turned 500 degrees):
// the new values count from the geometry the failed attempt left, and the crank ends
// at the angle typed the second time.
TEST_F(Recupero, ChangeAfterAPartWayFailureEndsAtTheTypedValues) {
  dialogo("120", "560", "1");
  si();
  tasti("C");
  dialogo("120", "10", "30");
  EXPECT_TRUE(esegui());
  EXPECT_EQ(menu_mostrati(), 1);
  EXPECT_NEAR(angolo(1, 2), 10, 1e-4);
  EXPECT_NEAR(dist(2, 3), 120, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
}

// C after the coupler 150 stopped the crank near 36 degrees on its way to 0: the
// retry starts by closing the geometry the failure left, with no driver position of
// the failed step still imposed, then turns the crank away from the limit.
TEST_F(Recupero, ChangeStartsFromTheGeometryLeftWithNothingImposed) {
  dialogo("150", "0");
  si();
  tasti("C");
  dialogo("150", "90");
  EXPECT_TRUE(esegui());
  EXPECT_EQ(menu_mostrati(), 1);
  EXPECT_NEAR(angolo(1, 2), 90, 1e-4);
  EXPECT_NEAR(dist(2, 3), 150, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
}

TEST_F(Recupero, ParametersAreAskedUntilTheyAreValid) {
  dialogo("300");
  si();
  tasti("D");
  valore("0");  // refused
  valore("1");
  valore("1.0e-5");  // refused
  valore("2.0e-5");
  si();  // the retry fails again
  tasti("E");
  EXPECT_FALSE(esegui());
  EXPECT_EQ(MNW.MAXIT_MNW, 1);
  EXPECT_EQ(MNW.TOLL_MNW, 2.0e-5f);
  EXPECT_EQ(dialoghi(183), 1);  // D keeps the values typed
  EXPECT_EQ(dialoghi(174), 4);
  EXPECT_TRUE(come_prima());
}

// Too few iterations typed in the dialog: the crank turned 500 degrees fails on the
// way; D with more iterations starts again from the state on entry and ends exactly
// at the typed angle.
TEST_F(Recupero, RetryWithNewParametersReachesTheTarget) {
  dialogo("120", "560", "1");
  si();
  tasti("D");
  valore("30");
  valore("5.0e-5");
  EXPECT_TRUE(esegui());
  EXPECT_EQ(menu_mostrati(), 1);
  EXPECT_NEAR(angolo(1, 2), 560 - 720, 1e-4);
  EXPECT_NEAR(dist(2, 3), 120, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
}

// P prints the table on the screen and on the print file; the menu comes back after
// each print and after a key it does not know.
TEST_F(Recupero, PrintShowsTheTableOnScreenAndOnFile) {
  dialogo("300", "100");
  si();
  tasti("P");
  valore("7");  // refused
  valore("6");
  script_ui().box_answers.push_back(platform::IDOK);
  tasti("P");
  valore("1");
  tasti("\x1b");  // the print question: neither printer nor file
  tasti("XE");
  // The table by hand: vector, nodes, length and angle; the crank at its typed angle,
  // the coupler at its typed length, the angles those of the start geometry.
  auto riga = [](int v, int a, int b, double l, double g) {
    char r[80];
    std::snprintf(r, sizeof r, "%6d   %3d%3d  %10.4f  %10.4f", v, a, b, l, g);
    return std::string(r);
  };
  const std::string t1 = "   ASTA  ESTREMI  LUNGHEZZA     ANGOLO ";
  const std::string t2 = "                   [ mm ]     [ gradi ]";
  const std::string righe[] = {riga(1, 1, 2, 40, 100), riga(2, 2, 3, 300, angolo(2, 3)),
                               riga(3, 3, 4, 80, angolo(3, 4))};
  EXPECT_FALSE(esegui());
  EXPECT_EQ(menu_mostrati(), 4);
  EXPECT_EQ(quanti("box", t1 + "\n" + t2 + "\n" + righe[0] + "\n" + righe[1] + "\n" + righe[2] + "\n"), 1);
  std::ifstream f(NOMESTAM.str());
  std::string l;
  std::vector<std::string> file;
  while (std::getline(f, l)) file.push_back(l);
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[0], t1 + " " + t2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(file[i + 1], righe[i]);
  EXPECT_TRUE(come_prima());
}

}  // namespace
