// Key # of the modify command through the whole program: the four-bar read from the
// archive drawn again, its rocker taken back with "Ultimo" and drawn anew to another
// frame hinge, then FINE; and STOP at once, which gives the mechanism back whole.
#include <filesystem>
#include <memory>

#include "mod_fx.h"
#include "road_fx.h"
#include "app/scratch.h"
#include "digitize/amplia.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

namespace fs = std::filesystem;
using platform::script_ui;
using roadfx::ModRoad;

constexpr const char* PROMPT_DIG = " DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO";

class AmpliaRoad : public ModRoad {
 protected:
  static void icona(int code) {
    float x1, x2, y1, y2, x, y;
    SEEDW(x1, x2, y1, y2);
    ASSERT_TRUE(digfx::cell_centre(code, x1, x2, y1, y2, x, y));
    clicca(x, y);
  }
};

TEST_F(AmpliaRoad, StopAtOnceGivesTheMechanismBack) {
  keys("M");
  std::unique_ptr<Datab> datab;
  std::unique_ptr<Leginp> leginp;
  bool copia = false;
  step(" M >", [&] {
    datab = mfx::copia(DATAB);
    leginp = mfx::copia(LEGINP);
    keys("#");
  });
  step(PROMPT_DIG, [&] {
    copia = fs::exists(NOME_AMPLIA());
    icona(26);
    script_ui().box_answers.push_back(platform::IDYES);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  ASSERT_TRUE(datab && leginp);
  EXPECT_TRUE(copia);
  EXPECT_FALSE(fs::exists(NOME_AMPLIA()));
  EXPECT_TRUE(mfx::uguale(DATAB, *datab));
  EXPECT_TRUE(mfx::uguale(LEGINP, *leginp));
}

TEST_F(AmpliaRoad, TheRockerDrawnAnewToAnotherHinge) {
  keys("M");
  step(" M >", [] { keys("#"); });
  step(PROMPT_DIG, [] {
    icona(18);
    icona(13);
    icona(1);
    clicca(110, 10);
    icona(25);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_FALSE(fs::exists(NOME_AMPLIA()));
  ASSERT_EQ(DATAB.NNODI(1), 4);
  EXPECT_NEAR(DATAB.XM(4, 1), 110, 2);
  EXPECT_NEAR(DATAB.YM(4, 1), 10, 2);
  EXPECT_EQ(DATAB.KOD(4, 1), 1);
  EXPECT_EQ(DATAB.IPEN(4, 1), 1);
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  EXPECT_TRUE(MODELLO_OK);
}

}  // namespace
