// The whole road through the scripted user: a mechanism with an isolated node that
// carries a force, E, Yes, the file chosen. The file saved, read back at the next
// start, has lost the node and its force, the rest renumbered, and its vector model
// builds.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "../common/file_text.h"
#include "../app/program_fixture.h"
#include "app/program.h"
#include "app/scratch.h"
#include "files/asksalva.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "kinetostatics/ricerca.h"
#include "laws/defleg.h"
#include "model/datac.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

using test_common::slurp;

class EndPurge : public program_fx::ProgramTest {
 protected:
  EndPurge() : ProgramTest("varlo_endpurge_") {}
  // Runs the program with the keys; true when it ended by itself.
  bool run(std::initializer_list<char> keys) {
    for (char k : keys) script_keys().key(k);
    platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
    bool ended = program_fx::run_program();
    return ended;
  }
};

TEST_F(EndPurge, TheSavedFileHasLostTheIsolatedNodeAndItsForce) {
  // Node 1 placed and never joined; the four-bar 2-3-4-5 after it.
  const float a = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
  const float h = std::sqrt(120.0f * 120.0f - a * a);
  fx::nodes({{50, 100, 4}, {0, 0, 1}, {40, 0, 4, 1}, {40 + a, h, 4, 1}, {100, 0, 1, 1}});
  fx::driver(1, 1, 3);
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
  CIN_RICERCA();
  MASSE.INERZIA(1) = true;
  for (int k = 1; k <= 3; ++k) MASSE.M(k, 1) = float(k);
  DATIFORZE.TOTFORZE(1) = 2;
  DATIFORZE.MFORZE(1, 1, 1) = 1;  // on the isolated node
  DATIFORZE.MFORZE(1, 2, 1) = 1;
  DATIFORZE.MFORZE1(1, 1, 1) = 11.0f;
  DATIFORZE.MFORZE(2, 1, 1) = 1;  // on the coupler-rocker joint
  DATIFORZE.MFORZE(2, 2, 1) = 4;
  DATIFORZE.MFORZE1(2, 1, 1) = 22.0f;
  DATIFORZE.TOTFORZE(1) = 3;
  DATIFORZE.MFORZE(3, 1, 1) = 4;  // a couple on the rocker, link 3
  DATIFORZE.MFORZE(3, 2, 1) = 3;
  DATIFORZE.MFORZE1(3, 1, 1) = 33.0f;
  for (int i = 1; i <= 3; ++i) DATIFORZE.MFORZE(i, 6, 1) = 1;
  ASSERT_TRUE(SALVA_FILE_VRL(NOME_ULTIMO));
  program_fx::reset_tables();

  const fs::path file = dir_ / "arch" / "purgato.vrl";
  script_ui().box_answers.push_back(platform::IDYES);
  script_ui().file_answers.push_back(file.string());
  EXPECT_TRUE(run({'E'}));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(slurp(file), slurp(fs::path(NOME_ULTIMO)));

  // The next start reads it back.
  fresh();
  INIT_SCRATCH_NAMES();
  EXPECT_FALSE(run({}));
  ASSERT_EQ(DATAB.NNODI(1), 4);
  const float x[4] = {0, 40, 40 + a, 100}, y[4] = {0, 0, h, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(DATAB.XM(i, 1), x[i - 1], 1e-3) << i;  // as the file's fields hold them
    EXPECT_NEAR(DATAB.YM(i, 1), y[i - 1], 1e-3) << i;
  }
  ASSERT_EQ(DATIFORZE.TOTFORZE(1), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 1), 3);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(1, 1, 1), 22.0f);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 2, 1), 3);  // the rocker is still link 3
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(2, 1, 1), 33.0f);
  EXPECT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  EXPECT_EQ(MASSE.NELEM(1), 3);
  EXPECT_FLOAT_EQ(MASSE.M(3, 1), 3.0f);
  EXPECT_TRUE(MODELLO_OK);
  EXPECT_EQ(DATAC.NUMLOOP, 1);
}

}  // namespace
