// The whole road through the scripted user: the program started, a four-bar whose
// crank has a two-segment law read from the archive, L, a click on the crank's icon,
// M, the second segment deleted and the first made a 3-4-5 law of one turn in 1 s.
// Back in the command loop the step is the old one and the law tabulated afterwards
// is the closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../app/program_fixture.h"
#include "lawroad_fx.h"
#include "../common/world_pixel.h"
#include "../kinematics/kin_fixtures.h"
#include "app/cursor.h"
#include "app/program.h"
#include "app/state.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "laws/allpos.h"
#include "laws/cooinp.h"
#include "laws/defleg.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

constexpr double PI = 3.14159265358979;


class LawRoad : public program_fx::ProgramTest {
 protected:
  LawRoad() : ProgramTest("varlo_lawroad_") {}
};

TEST_F(LawRoad, SegmentedLawEditedThroughTheCommand) {
  PRIMO_PICK = true;  // the run's first pick registers the pointer events
  lfx::four_bar_with_two_segments();
  // The working area stored with the mechanism.
  SWINDO(0, 1, 0, 1);
  VWINDO(-50, 200, -35, 150);
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  program_fx::reset_tables();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'L'}) script_keys().key(k);

  bool picked = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!picked && shown("LEGGE DI MOTO DA modificare (H=Help)>")) {
      picked = true;
      // The pixel of the crank's icon centre in the scheme on screen.
      float x = 0, y = 0;
      COOINP(1, x, y, DIM_SIMBOLO);
      int px = 0, py = 0;
      test_common::world_pixel(x, y, px, py);
      script_keys().click(px, py);
      for (char k : {'M', 'E', 'M', 'F', 'G'}) script_keys().key(k);
      auto& ui = script_ui();
      ui.dialog_press(2);  // the click itself: the base cycle, left as it is
      ui.dialog_set_text(1353, "2");  // the segment to delete
      ui.dialog_press(1);
      ui.dialog_set_text(1353, "1");  // the segment to modify
      ui.dialog_press(1);
      ui.dialog_set_checked(1006, true);  // "legge 3 4 5"
      ui.dialog_set_text(1013, "1");
      ui.dialog_set_text(1012, "360");
      ui.dialog_press(1);
    }
    script_keys().on_wait(int(w));
  });
  bool ended = program_fx::run_program();
  platform::set_input_hook(nullptr);
  EXPECT_FALSE(ended);  // back at the command loop
  ASSERT_TRUE(picked);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(script_ui().dialog_actions.empty());
  EXPECT_TRUE(shown("TUTTO OK ?"));

  EXPECT_EQ(LEGINP.NTRAT(1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.TEFG(1, 1, 1), 1);
  EXPECT_NEAR(LEGINP.HF(1, 1, 1), 2 * PI, 1e-6);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 7);
  for (int m = 1; m <= 3; ++m) EXPECT_FLOAT_EQ(LEGINP.DAL(m, 1, 1, 1), float(m + 2));
  // The step set inside the command does not outlast it; the analysis time does.
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.05f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 1);
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_TRUE(fs::exists("-Backup-.vrl"));

  // The law tabulated now: one turn of the 3-4-5 law in 1 s.
  ALLPOS(false, 1);
  const int u = UNITINP.NUNIT(1);
  fio::rewind(u);
  LawRecord r;
  int n = 0;
  const double H = 2 * PI, vpk = H * 1.875, apk = H * 10 / std::sqrt(3.0);
  while (read_law_record(u, r) == 0) {
    const double s = r.t;
    if (s > 1.0) break;
    const double e = H * s * s * s * (10 - 15 * s + 6 * s * s);
    const double v = H * s * s * (30 - 60 * s + 30 * s * s);
    const double a = H * s * (60 - 180 * s + 120 * s * s);
    EXPECT_NEAR(r.s, e, 1e-5 * H) << r.t;
    EXPECT_NEAR(r.v, v, 1e-5 * vpk) << r.t;
    EXPECT_NEAR(r.a, a, 1e-5 * apk) << r.t;
    ++n;
  }
  EXPECT_EQ(n, 21);  // every 0.05 s from 0 to 1
}

}  // namespace
