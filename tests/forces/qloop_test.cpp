// Key Q of the command loop: the forces command runs, and after it the level's
// actions are the user's and the backup mechanism is written.
#include <gtest/gtest.h>

#include <cmath>

#include "../app/program_fixture.h"
#include "../model/mech_fixtures.h"
#include "app/program.h"
#include "app/state.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "forces/masse.h"
#include "laws/defleg.h"

namespace {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

class QLoop : public program_fx::ProgramTest {
 protected:
  QLoop() : ProgramTest("varlo_qloop_") {}
  // A crank-rocker four-bar saved as the previous run's mechanism.
  void previous_run() {
    const float a = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
    const float h = std::sqrt(120.0f * 120.0f - a * a);
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40 + a, h, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    DEFLEG(1);
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.05f;
    NOME_MECCANISMO = "QUADRILATERO";
    TITOLO_LAVORO = "PROVA";
    ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
    program_fx::reset_tables();
  }
  // Runs the program on the keys until it waits for one more.
  void run(const char* keys) {
    script_keys().text(keys);
    platform::set_input_hook([&](platform::InputWait w) { script_keys().on_wait(int(w)); });
    program_fx::run_program();
  }
  static int count(std::string_view kind, std::string_view text) {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.kind == kind && s.text == text;
    return n;
  }
};

TEST_F(QLoop, ForcesCommandThenInertiaAndBackup) {
  previous_run();
  script_ui().box_answers = {platform::IDNO};
  run("QHXG");
  EXPECT_EQ(count("console", " Q > "), 2);
  EXPECT_EQ(count("box", "Cancello tutte le Forze e le Coppie ?"), 1);
  int avvisi = 0;
  for (const auto& s : script_ui().shown) avvisi += s.text.find("non ancora disponibile") != std::string::npos;
  EXPECT_EQ(avvisi, 0);
  EXPECT_TRUE(MASSE.INERZIA(DATAB.LIVELLO));
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_TRUE(fs::exists(dir_ / "-Backup-.vrl"));
}

TEST_F(QLoop, WithoutQNoBackupAndTheDefaultMasses) {
  previous_run();
  run("");
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_FALSE(fs::exists(dir_ / "-Backup-.vrl"));
}

}  // namespace
