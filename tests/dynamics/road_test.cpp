// The whole road through the scripted user: the program started, a four-bar with
// masses read from the archive, the hidden keys N and O, the start dialog with its
// repeated and cancelled questions, a key during the run (P goes on, S stops), a jam
// at the first step, an abandoned dialog, and command V on the dynamic motion.

#include "../app/program_fixture.h"
#include "../diagrams/dfx.h"
#include "dyn_fixtures.h"
#include "app/keys.h"
#include "app/program.h"
#include "dynamics/keypoll.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/defleg.h"
#include "diagrams/output1.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace {

using namespace dyfx;
using platform::script_keys;
using platform::script_ui;
namespace fs = std::filesystem;

class Road : public DynTest {
 protected:
  // The four-bar with masses saved in the archive, the tables then cleared.
  std::string save_four_bar() {
    four_bar(1.0);
    fx::link_list();
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    MASSE.INERZIA(1) = true;
    for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f);
    MASSE.GRAVY(1) = -float(G);
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "DINAMICA";
    dfx::window_at(50, 40);
    const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
    EXPECT_TRUE(SALVA_FILE_VRL(file));
    program_fx::reset_tables();
    RESET_DINAM();
    return file;
  }
  // Runs the program: the file read, then the keys; the dialog lines are queued; at
  // the first key poll of the run, when interrupt is set, a key is pressed.
  bool run_program(const std::string& file, std::initializer_list<const char*> keys,
                   std::initializer_list<const char*> dialog, bool interrupt = false,
                   std::function<void()> at_pick = {}) {
    script_ui().file_answers.push_back(file);
    for (const char* k : keys) script_keys().key(k[0]);
    std::string err;
    for (const char* d : dialog) EXPECT_TRUE(platform::queue_script_line(d, err)) << d << ": " << err;
    bool pressed = false, picked = false;
    platform::set_input_hook([&](platform::InputWait w) {
      if (w == platform::InputWait::KeyPoll && interrupt && !pressed && dialogs() >= 7) {
        pressed = true;
        CHPRES('X');
        return;
      }
      if (at_pick && !picked && shown("V > INDICA NODO/ASTA/LEGGE")) {
        picked = true;
        at_pick();
      }
      script_keys().on_wait(int(w));
    });
    const bool ended = program_fx::run_program();
    platform::set_input_hook({});
    return ended;
  }
  bool shown(std::string_view x) const {
    for (const auto& s : script_ui().shown)
      if (s.text.find(x) != std::string::npos) return true;
    return false;
  }
  int dialogs() const {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.kind == "dialog";
    return n;
  }
};

// Driver velocity, step, a time equal to the step and then 0.5 s, a limit of 1 and
// then 30, the tolerance cancelled and kept (N to the abandon question).
const std::initializer_list<const char*> DIALOG = {
    "dlgtext 1353 0",   "dlgpress 1", "dlgtext 1353 0.01", "dlgpress 1", "dlgtext 1353 0.01", "dlgpress 1",
    "dlgtext 1353 0.5", "dlgpress 1", "dlgtext 1353 1",    "dlgpress 1", "dlgtext 1353 30",   "dlgpress 1",
    "dlgpress 2",       "box N"};

TEST_F(Road, AFullRunThenTheNodeDiagramOfTheDynamicMotion) {
  const std::string file = save_four_bar();
  // V picks the coupler-rocker joint where the run left it, at the first record.
  float jx = 0.0f, jy = 0.0f;
  auto pick = [&] {
    SWINDO(0, 1, 0, 1);
    VWINDO(VSTATO.WX0, VSTATO.WDX, VSTATO.WY0, VSTATO.WDY);
    int px = 0, py = 0;
    dfx::band_pixel(jx, jy, px, py);
    SWINDO(0, 1, 0.6f, 0.4f);
    float x0 = VSTATO.WX0, dx = VSTATO.WDX, y0 = VSTATO.WY0, dy = VSTATO.WDY;
    RWINDO(x0, dx, y0, dy);
    script_keys().move(px, py);
    script_keys().key('K');
    script_keys().key('M');
    script_keys().key('G');
  };
  double cx = 0, cy = 0;
  four_bar_c(1.0, cx, cy);
  jx = float(cx);
  jy = float(cy);
  EXPECT_FALSE(run_program(file, {"A", "R", "G", "N", "O", "V"}, DIALOG, false, pick));
  EXPECT_EQ(dialogs(), 7);
  EXPECT_TRUE(shown("Vuoi Abbandonare l'Analisi dinamica ?"));
  EXPECT_FALSE(shown("non ancora disponibile"));
  EXPECT_FALSE(shown("Attenzione"));
  EXPECT_TRUE(DINAMICA_OK);
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_FALSE(IMPUNTATO);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 0.5f);
  const auto p = positions();
  ASSERT_EQ(p.size(), 51u);
  // The node diagram of V: the joint's motion from its first position, record by
  // record as the dynamics wrote it.
  const auto va = dfx::records(NOMEVA.str());
  ASSERT_EQ(va.size(), p.size());
  for (std::size_t k = 0; k < va.size(); ++k) {
    ASSERT_EQ(va[k].size(), 7u);
    EXPECT_EQ(va[k][0], p[k][1]);
    EXPECT_NEAR(va[k][1], p[k][6] - p[0][6], 1e-3) << k;
    EXPECT_NEAR(va[k][2], p[k][7] - p[0][7], 1e-3) << k;
  }
}

TEST_F(Road, AKeyDuringTheRunThenPGoesOnOrSStops) {
  for (char answer : {'P', 'S'}) {
    fresh();
    INIT_SCRATCH_NAMES();
    RESET_DINAM();
    const std::string file = save_four_bar();
    script_keys().key('A');
    script_keys().key('R');
    script_keys().key('G');
    script_keys().key('N');
    script_keys().key('O');
    script_keys().key(answer);
    EXPECT_FALSE(run_program(file, {}, DIALOG, true));
    if (answer == 'P') {
      EXPECT_TRUE(DINAMICA_OK);
      EXPECT_TRUE(CINEMATICA_OK);
      EXPECT_EQ(positions().size(), 51u);
    } else {
      EXPECT_FALSE(DINAMICA_OK);
      EXPECT_FALSE(CINEMATICA_OK);
    }
    EXPECT_EQ(script_keys().pending(), 0u) << answer;
  }
}

TEST_F(Road, AJamAtTheFirstStepAndAnAbandonedDialog) {
  const std::string file = save_four_bar();
  // A limit of 2 and a tolerance no run can meet.
  EXPECT_FALSE(run_program(file, {"A", "R", "G", "N", "O"},
                           {"dlgtext 1353 0", "dlgpress 1", "dlgtext 1353 0.01", "dlgpress 1", "dlgtext 1353 0.5",
                            "dlgpress 1", "dlgtext 1353 2", "dlgpress 1", "dlgtext 1353 1e-12", "dlgpress 1",
                            "box OK"}));
  EXPECT_TRUE(IMPUNTATO);
  EXPECT_TRUE(DINAMICA_OK);
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_EQ(TFINE_RIS, 0.0f);
  EXPECT_EQ(positions().size(), 1u);
  EXPECT_TRUE(shown("premere un tasto"));
}

TEST_F(Road, AnAbandonedDialogWritesNothing) {
  const std::string file = save_four_bar();
  EXPECT_FALSE(run_program(file, {"A", "R", "G", "N", "O"}, {"dlgpress 2", "box Y"}));
  EXPECT_TRUE(shown("Vuoi Abbandonare l'Analisi dinamica ?"));
  EXPECT_EQ(dialogs(), 1);
  EXPECT_FALSE(DINAMICA_OK);
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
  EXPECT_FALSE(fs::exists("forze.dat"));
}

TEST_F(Road, TheDriverVelocityEnteredSetsEveryVariable) {
  const std::string file = save_four_bar();
  EXPECT_FALSE(run_program(file, {"A", "R", "G", "N", "O"},
                           {"dlgtext 1353 2", "dlgpress 1", "dlgtext 1353 0.01", "dlgpress 1", "dlgtext 1353 0.1",
                            "dlgpress 1", "dlgpress 1", "dlgpress 1"}));
  ASSERT_TRUE(DINAMICA_OK);
  // The first record: the crank at 2 rad/s, the joint C at 2 rad/s times the
  // derivative of its closed-form position (mm/s).
  const auto s = node_rates();
  const auto d = records(UNITINP.NOMEFILE(1).trimmed());
  ASSERT_FALSE(s.empty());
  ASSERT_FALSE(d.empty());
  const double th = 1.0, e = 1e-6;
  double p[2], m[2];
  four_bar_c(th + e, p[0], p[1]);
  four_bar_c(th - e, m[0], m[1]);
  EXPECT_NEAR(s[0][5], -40.0 * 2.0 * std::sin(th), 1e-3);
  EXPECT_NEAR(s[0][6], 40.0 * 2.0 * std::cos(th), 1e-3);
  EXPECT_NEAR(s[0][9], 2.0 * (p[0] - m[0]) / (2 * e), 1e-3);
  EXPECT_NEAR(s[0][10], 2.0 * (p[1] - m[1]) / (2 * e), 1e-3);
  EXPECT_FLOAT_EQ(d[0][2], 2.0f);
}

// The run's look at the keyboard: a key the window thread has put in the mailbox is
// read at the look that finds it, without a visit to the input wait; the input wait,
// where the scripted user delivers its actions, is visited at the first look of a
// run and again now and then over a long one.
TEST_F(Road, ALookReadsAWaitingKeyAtOnceAndVisitsTheInputWaitNowAndThen) {
  RESET_KEYS();
  int visite = 0;
  platform::set_input_hook([&](platform::InputWait w) { visite += w == platform::InputWait::KeyPoll; });
  DIN_TASTO_AZZERA();
  EXPECT_EQ(DIN_TASTO(), 0);
  EXPECT_EQ(visite, 1);
  EXPECT_EQ(DIN_TASTO(), 0);
  EXPECT_EQ(visite, 1);
  CHPRES('p');
  EXPECT_EQ(DIN_TASTO(), 'P');
  EXPECT_EQ(visite, 1);
  EXPECT_FALSE(PEEK.TASTO_PENDENTE);
  for (int k = 0; k < 1000; ++k) EXPECT_EQ(DIN_TASTO(), 0);
  EXPECT_GE(visite, 3);
  EXPECT_LE(visite, 10);
  // A new run looks at once.
  const int prima = visite;
  DIN_TASTO_AZZERA();
  DIN_TASTO();
  EXPECT_EQ(visite, prima + 1);
  platform::set_input_hook({});
}

}  // namespace
