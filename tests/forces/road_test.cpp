// The whole road of new actions and masses: the program started on the four-bar of
// the previous run, Q with I (a spring, a motor) and T (a couple from a table file),
// P (the coupler's masses); the mechanism file written, read back and written again
// is the same, and the loads at one step are the same before and after.
#include <cmath>
#include <fstream>
#include <iterator>

#include "../app/program_fixture.h"
#include "app/cursor.h"
#include "app/program.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/calfor.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/masse.h"
#include "graphics/device.h"
#include "kinematics/kinstate.h"
#include "laws/defleg.h"

namespace {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

class Strada : public program_fx::ProgramTest {
 protected:
  Strada() : ProgramTest("varlo_fstrada_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    PRIMO_PICK = true;
  }
  float cx = 0, cy = 0;  // the coupler-rocker joint
  void previous_run() {
    const float a = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
    cx = 40 + a;
    cy = std::sqrt(120.0f * 120.0f - a * a);
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {cx, cy, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "PROVA";
    VWINDO(-20.0f, 160.0f, -40.0f, 140.0f);
    ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
    program_fx::reset_tables();
    std::ofstream(dir_ / "arch" / "coppia.tab") << "0 1\r\n1 2\r\n2 5\r\n";
  }
  static void click_world(float x, float y) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    script_keys().click(vx + GFXSTATO.VLEFT, vy + GFXSTATO.VTOP);
  }
  static void answer(const std::string& v) {
    script_ui().dialog_set_text(ID_VALORE, v);
    script_ui().dialog_press(platform::IDOK);
  }
  static std::string testo(const fs::path& f) {
    std::ifstream i(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(i), {}};
  }
  struct Carichi {
    float f[8][2];
    float c[4];
  };
  static Carichi carichi() {
    for (int n = 1; n <= DATAB.NNODI(1); ++n) {
      DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
      DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f + 0.002f * float(n == 2);
      KINRIS.TAUX(n) = 0.1f * float(n);
      KINRIS.TAUY(n) = -0.05f * float(n);
    }
    for (int k = 1; k <= 4; ++k) KINRIS.SOLVEL(k) = 0.5f * float(k);
    TEMPO = 0.5f;
    INIT_ALL_DELTA_ANG();
    EXPECT_EQ(fio::open(37, "forze.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), 0);
    CALFOR(37);
    fio::close(37);
    Carichi r{};
    for (int n = 1; n <= 8; ++n) {
      r.f[n - 1][0] = DATIFORZE.VETF(n, 1);
      r.f[n - 1][1] = DATIFORZE.VETF(n, 2);
    }
    for (int k = 1; k <= 4; ++k) r.c[k - 1] = DATIFORZE.VETC(k);
    return r;
  }
};

TEST_F(Strada, ActionsAndMassesEnteredThenTheFileRoundTrip) {
  previous_run();
  bool queued = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!queued) {
      queued = true;
      // Q, I: a spring from node 2 to node 4, a motor on the crank; G.
      script_keys().text("QIN");
      click_world(40, 0);
      click_world(100, 0);
      answer("500");
      script_ui().dialog_press(platform::IDCANCEL);
      script_keys().key('A');
      click_world(20, 0);
      answer("4");
      answer("10");
      answer("1440");
      script_ui().dialog_press(platform::IDCANCEL);
      script_keys().key('G');
      // T: a couple of time on the coupler from "coppia.tab"; G out of T and of Q.
      script_keys().text("TS");
      click_world((40 + cx) / 2, cy / 2);
      script_ui().file_answers.push_back((dir_ / "arch" / "coppia.tab").string());
      script_keys().text("11GG");
      // P: the coupler's mass and inertia, and its centre 10 mm across; G.
      script_keys().key('P');
      click_world((40 + cx) / 2, cy / 2);
      script_keys().key('M');
      answer("2");
      script_keys().key('J');
      answer("0.0024");
      script_keys().text("BRA");
      answer("60");
      answer("10");
      script_keys().text("G");
    }
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_TRUE(queued);
  EXPECT_EQ(script_keys().pending(), 0u);
  ASSERT_EQ(DATIFORZE.TOTFORZE(1), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 1, 1), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 1, 1), 7);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 1, 1), 15);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 2, 1), 2);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 1);
  EXPECT_EQ(MASSE.M(2, 1), 2.0f);
  EXPECT_NEAR(MASSE.XG(2, 1), 0.5f, 1e-5f);
  EXPECT_NEAR(MASSE.YG(2, 1), 10.0f / 120.0f, 1e-5f);
  EXPECT_TRUE(MASSE.INERZIA(1));
  ASSERT_TRUE(fs::exists(dir_ / "-Backup-.vrl"));

  // Written, read back, written again: the same file, the same data, the same loads.
  const fs::path uno = dir_ / "uno.vrl", due = dir_ / "due.vrl";
  ASSERT_TRUE(SALVA_FILE_VRL(uno.string()));
  const Carichi prima = carichi();
  const float xg = MASSE.XG(2, 1), yg = MASSE.YG(2, 1);
  program_fx::reset_tables();
  RESET_MASSE();
  ASSERT_TRUE(READC21(uno.string(), true));
  ASSERT_TRUE(SALVA_FILE_VRL(due.string()));
  EXPECT_EQ(testo(uno), testo(due));
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 3);
  EXPECT_EQ(MASSE.MJ(2, 1), 0.0024f);
  EXPECT_NEAR(MASSE.XG(2, 1), xg, 1e-5f);
  EXPECT_NEAR(MASSE.YG(2, 1), yg, 1e-5f);
  const Carichi dopo = carichi();
  for (int n = 0; n < 8; ++n)
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(dopo.f[n][k], prima.f[n][k], 1e-4f * (1 + std::fabs(prima.f[n][k])));
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(dopo.c[k], prima.c[k], 1e-4f * (1 + std::fabs(prima.c[k])));
  EXPECT_NE(prima.c[1], 0.0f);  // the couple of time on the coupler
}

}  // namespace
