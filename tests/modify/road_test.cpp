// Whole roads of command M through the scripted user on the four-bar read from the
// archive.
#include <cmath>
#include <filesystem>
#include <string>

#include "app/state.h"
#include "files/snapshot.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/modme.h"
#include "road_fx.h"
#include "platform/script/script_file.h"

using platform::script_keys;
using platform::script_ui;

namespace {

using roadfx::ModRoad;
namespace fs = std::filesystem;

TEST_F(ModRoad, GRightAwayChangesNothingAndRewritesTheWorkCopy) {
  keys("UG");  // the analysis runs: valid results
  keys("M");
  step(" M >", [] {
    fs::remove(NOMETRAS.str());
    keys("G");
  });
  ASSERT_TRUE(run());
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_TRUE(fs::exists(NOMETRAS.str()));
  EXPECT_EQ(shown("console", " C: CONTINUA"), 0);
}

// A second rotary driver on the coupler: the verification at G fails. C goes back to
// the loop; G and G again put back every table and the work copy as they were when M
// was pressed.
TEST_F(ModRoad, AbandonAfterASecondDriverPutsEverythingBack) {
  keys("UG");  // the analysis runs: valid results, which the abandon keeps
  keys("M");
  std::unique_ptr<Datab> datab;
  std::unique_ptr<Leginp> leginp;
  std::string tras;
  step(" M >", [&] {
    datab = mfx::copia(DATAB);
    leginp = mfx::copia(LEGINP);
    tras = roadfx::slurp(NOMETRAS.str());
    punta(40 + roadfx::A4 / 2, roadfx::H4 / 2);
    keys("1");
  });
  step(" M >", [] { keys("G"); });
  step(" C: CONTINUA", [] { keys("C"); });
  step(" M >", [] { keys("GG"); });
  ASSERT_TRUE(run());

  EXPECT_EQ(shown("console", DOMANDA_ABBANDONO), 2);
  ASSERT_TRUE(datab && leginp);
  EXPECT_TRUE(mfx::uguale(DATAB, *datab));
  EXPECT_TRUE(mfx::uguale(LEGINP, *leginp));
  EXPECT_EQ(roadfx::slurp(NOMETRAS.str()), tras);
  EXPECT_TRUE(CINEMATICA_OK);
}

// The right button acts as blank (on a node: no link), the left as C, and the
// pop-up's purge item arrives as P.
TEST_F(ModRoad, ButtonsAndThePopUpActAsTheirKeys) {
  keys("M");
  step(" M >", [] { clicca(40, 0, true); });
  step(" M >", [] { clicca(40, 0); });
  step(" DOVE SPOSTO IL NODO ?", [] { script_keys().ext("Esc"); });
  step(" M >", [] {
    // A node joined to nothing, for the purge to remove.
    DATAB.NNODI(1) = 5;
    DATAB.XM(5, 1) = 60;
    DATAB.YM(5, 1) = 100;
    DATAB.KOD(5, 1) = 4;
    std::string err;
    ASSERT_TRUE(platform::queue_script_line("menu 4 4", err)) << err;
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", "ASTA NON IDENTIFICATA"), 1);
  EXPECT_EQ(shown("console", " DOVE SPOSTO IL NODO ?"), 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(steps_.size(), 0u);
}

// After U the vector model no longer matches the nodes: G verifies, and a four-bar
// with two drivers fails it.
TEST_F(ModRoad, UndoLeavesTheVerificationPending) {
  keys("M");
  step(" M >", [] {
    fx::driver(2, 1, 4);  // a second crank, not verified yet
    punta(0, 0);
    keys("N");
    script_ui().dialog_set_text(1353, "1");
    script_ui().dialog_press(1);
    keys("NN");
  });
  step(" M >", [] { keys("UG"); });
  step(" C: CONTINUA", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("console", DOMANDA_ABBANDONO), 1);
  EXPECT_EQ(LEGINP.NINP(1), 1);  // as when M was pressed
}

// A step set with B (100 steps over the analysis time) outlives M, U and G: the
// verification after the undo keeps the step the undo gave back instead of taking
// the 200th part of the cycle, and the saved file holds it.
TEST_F(ModRoad, UndoKeepsTheAnalysisStepSetWithB) {
  script_ui().dialog_set_text(1001, "100");
  script_ui().dialog_press(1);
  keys("B");
  keys("M");
  float tmax = 0, passo = 0;
  step(" M >", [&] {
    tmax = LEGINP.TMAX(1);
    passo = LEGINP.PASSO(1);
    keys("U");
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  ASSERT_EQ(script_ui().dialogs.size(), 1u);
  EXPECT_EQ(script_ui().dialogs[0].id, 184);
  ASSERT_EQ(tmax, 1.0f);  // as stored in the file read
  ASSERT_EQ(passo, 0.01f);
  EXPECT_EQ(LEGINP.PASSO(1), passo);
  EXPECT_NE(LEGINP.PASSO(1), LEGINP.TCICLO(1, 1) / 200.0f);
  const fs::path saved = dir_ / "passo.vrl";
  ASSERT_TRUE(SALVA_FILE_VRL(saved.string()));
  const std::string text = roadfx::slurp(saved);
  const std::size_t at = text.find("Passo Analisi");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(text.find("\n         1              0.100000E-01   ", at), std::string::npos)
      << text.substr(at, 200);
}

// P verifies the purged mechanism: with a driver too many the abandon question comes
// although the purge removed nothing.
TEST_F(ModRoad, PurgeOfAMechanismThatFailsItsVerificationAsks) {
  keys("M");
  step(" M >", [] {
    fx::driver(2, 1, 4);
    keys("P");
  });
  step(" C: CONTINUA", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("console", DOMANDA_ABBANDONO), 1);
  EXPECT_EQ(LEGINP.NINP(1), 1);
}

}  // namespace
