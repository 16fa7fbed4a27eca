// The masses command: the editor of one link driven by the scripted user (mass and
// inertia, the values message, the centre sub-menu), and key P of the command loop on
// a four-bar with the backup mechanism file read back.
#include <cmath>

#include "../app/program_fixture.h"
#include "afx.h"
#include "app/cursor.h"
#include "app/program.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/centres.h"
#include "forces/inerz.h"
#include "forces/inerzia.h"
#include "graphics/device.h"
#include "laws/defleg.h"
#include "platform/surface.h"

namespace {

namespace fs = std::filesystem;

// Link 1, upright, 100 mm from node 1 (100, 100) to node 2 (100, 200).
class Editore : public afx::Azioni {
 protected:
  void SetUp() override {
    afx::Azioni::SetUp();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(640, 480);
    WRITEWINDOWSIZE(640, 480);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, 450);
    afx::asta(1, 100.0f, 100.0f, 100.0f, 200.0f);
    DATAB.KOD(1, 1) = 1;
    DATAB.KOD(2, 1) = 4;
    INITBAR();
    CINETOSTATICA_OK = true;
  }
  void TearDown() override {
    platform::active_surface().reset();
    CINETOSTATICA_OK = false;
    afx::Azioni::TearDown();
  }
  static void answer(const std::string& v) {
    ui().dialog_set_text(ID_VALORE, v);
    ui().dialog_press(platform::IDOK);
  }
  static void cancel() { ui().dialog_press(platform::IDCANCEL); }
  static int domande(std::string_view p) {
    int n = 0;
    for (const auto& d : ui().dialogs)
      for (const auto& c : d.at_start) n += c.id == ID_PROMPT && c.text.find(p) != std::string::npos;
    return n;
  }
};

TEST_F(Editore, MassAndInertiaStoredAsTypedNegativeAskedAgain) {
  keys("M");  // at the help box
  answer("-1");
  answer("2");
  keys("J");
  answer("0.0024");
  keys("G");
  char key = ' ';
  INERZ2(1, key);
  EXPECT_EQ(key, 'G');
  EXPECT_EQ(MASSE.M(1, 1), 2.0f);
  EXPECT_EQ(MASSE.MJ(1, 1), 0.0024f);
  EXPECT_EQ(domande("MASSA"), 2);
  EXPECT_FALSE(CINETOSTATICA_OK);
  // 0 is accepted; Cancel keeps the value and the flag.
  CINETOSTATICA_OK = true;
  keys("M");
  cancel();
  keys("J");
  cancel();
  keys("G");
  INERZ2(1, key);
  EXPECT_EQ(MASSE.M(1, 1), 2.0f);
  EXPECT_EQ(MASSE.MJ(1, 1), 0.0024f);
  EXPECT_TRUE(CINETOSTATICA_OK);
  keys("M");
  answer("0");
  keys("P");
  INERZ2(1, key);
  EXPECT_EQ(key, 'P');
  EXPECT_EQ(MASSE.M(1, 1), 0.0f);
  EXPECT_FALSE(CINETOSTATICA_OK);
}

TEST_F(Editore, ValuesMessageOfTheThreeForms) {
  MASSE.XG(1, 1) = 0.5f;
  MASSE.YG(1, 1) = 0.5f;
  MASSE.M(1, 1) = 2.0f;
  MASSE.MJ(1, 1) = 0.0024f;
  keys("VG");
  char key = ' ';
  INERZ2(1, key);
  const std::string atteso =
      "\n MASSA [Kg] :      2.000 | MOMENTO DI INERZIA BARICENTRICO [Kg x m^2] :      0.002\n\n"
      " COORDINATE ASSOLUTE DEL BARICENTRO  [mm] :\n"
      "       X =     50.000    Y =    150.000\n"
      " COORDINATE RELATIVE DEL BARICENTRO  [mm]:\n"
      "    Xrel =     50.000 Yrel =     50.000\n"
      " COORDINATE POLARI DEL BARICENTRO  [mm / gradi]:\n"
      "      Ro =     70.711 teta =     45.000";
  bool visto = false;
  for (const auto& s : ui().shown) visto = visto || s.text.rfind(atteso, 0) == 0;
  EXPECT_TRUE(visto);
  EXPECT_TRUE(CINETOSTATICA_OK);
}

// A moment of inertia too small for three decimals shows its digits.
TEST_F(Editore, ValuesMessageShowsASmallMomentOfInertia) {
  MASSE.XG(1, 1) = 0.5f;
  MASSE.YG(1, 1) = 0.5f;
  MASSE.M(1, 1) = 0.0125f;
  MASSE.MJ(1, 1) = 1.5e-5f;
  keys("VG");
  char key = ' ';
  INERZ2(1, key);
  const std::string atteso =
      "\n MASSA [Kg] :      0.013 | MOMENTO DI INERZIA BARICENTRICO [Kg x m^2] : 0.1500E-04\n\n";
  bool visto = false;
  for (const auto& s : ui().shown) visto = visto || s.text.rfind(atteso, 0) == 0;
  EXPECT_TRUE(visto);
}

TEST_F(Editore, CentreSubMenuEndsBackAtThePromptOrLeavesTheCommand) {
  // X: absolute entry; E back to " P > "; Escape there is ignored; P for the next link.
  keys("BXA");
  answer("90");
  answer("160");
  keys("E");
  platform::script_keys().ext("Esc");
  keys("P");
  char key = ' ';
  INERZ2(1, key);
  EXPECT_EQ(key, 'P');
  EXPECT_NEAR(MASSE.XG(1, 1), 0.6f, 1e-5f);
  EXPECT_NEAR(MASSE.YG(1, 1), 0.1f, 1e-5f);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_EQ(count("console", " P > "), 2);
  // A cancelled entry keeps centre and flag; G inside B ends the whole command.
  CINETOSTATICA_OK = true;
  keys("BRA");
  cancel();
  keys("G");
  INERZ2(1, key);
  EXPECT_EQ(key, 'G');
  EXPECT_NEAR(MASSE.XG(1, 1), 0.6f, 1e-5f);
  EXPECT_TRUE(CINETOSTATICA_OK);
}

// Key P of the command loop on the crank-rocker four-bar of the previous run.
class PLoop : public program_fx::ProgramTest {
 protected:
  PLoop() : ProgramTest("varlo_ploop_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    PRIMO_PICK = true;  // the run-time was reset: the pointer events are registered anew
  }
  void previous_run() {
    const float a = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
    const float h = std::sqrt(120.0f * 120.0f - a * a);
    c = {40 + a, h};
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40 + a, h, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "PROVA";
    VWINDO(-20.0f, 160.0f, -40.0f, 140.0f);  // the working area kept in the file
    ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
    program_fx::reset_tables();
  }
  struct P {
    float x, y;
  } c{};
  static void click_world(float x, float y) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    platform::script_keys().click(vx + GFXSTATO.VLEFT, vy + GFXSTATO.VTOP);
  }
  static void answer(const std::string& v) {
    platform::script_ui().dialog_set_text(ID_VALORE, v);
    platform::script_ui().dialog_press(platform::IDOK);
  }
};

TEST_F(PLoop, MassesOfTheCouplerGoToTheBackupFile) {
  previous_run();
  bool queued = false;
  platform::script_keys().text("P");
  platform::set_input_hook([&](platform::InputWait w) {
    if (!queued && shown("P> puntare l'asta")) {
      queued = true;
      // The coupler, from node 2 (40, 0) to node 3.
      click_world((40.0f + c.x) / 2, c.y / 2);
      platform::script_keys().key('M');
      answer("2");
      platform::script_keys().key('J');
      answer("0.0024");
      platform::script_keys().text("BXA");
      answer("100");
      answer("50");
      platform::script_keys().text("EP");
      platform::script_keys().ext("Esc");
    }
    platform::script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  ASSERT_TRUE(queued);
  EXPECT_EQ(MASSE.M(2, 1), 2.0f);
  EXPECT_EQ(MASSE.MJ(2, 1), 0.0024f);
  EXPECT_TRUE(MASSE.INERZIA(1));
  EXPECT_FALSE(CINETOSTATICA_OK);
  const float xg = MASSE.XG(2, 1), yg = MASSE.YG(2, 1);
  float x = 0, y = 0;
  GETBARABSXY(2, x, y, false);
  EXPECT_NEAR(x, 100.0f, 1e-3f);
  EXPECT_NEAR(y, 50.0f, 1e-3f);
  ASSERT_TRUE(fs::exists(dir_ / "-Backup-.vrl"));
  // Read back, the file gives the same masses and fractions.
  program_fx::reset_tables();
  RESET_MASSE();
  ASSERT_TRUE(READC21((dir_ / "-Backup-.vrl").string(), true));
  EXPECT_EQ(MASSE.M(2, 1), 2.0f);
  EXPECT_EQ(MASSE.MJ(2, 1), 0.0024f);
  EXPECT_NEAR(MASSE.XG(2, 1), xg, 1e-5f);
  EXPECT_NEAR(MASSE.YG(2, 1), yg, 1e-5f);
}

}  // namespace
