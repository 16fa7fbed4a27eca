// The segment tools on the whole road through the scripted user: the program
// started, a four-bar whose crank has a two-segment law, L, a click on the crank's
// icon, M, segment 1 made a seven-part segment whose part durations are typed in the
// fraction dialog, then O: the law's description written to a new file, shown, and
// read back as comma-separated rows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <fstream>
#include <sstream>
#include <vector>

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


class ToolsRoad : public program_fx::ProgramTest {
 protected:
  ToolsRoad() : ProgramTest("varlo_toolsroad_") {}
};

TEST_F(ToolsRoad, SevenPartDurationsAndDescriptionFile) {
  PRIMO_PICK = true;
  lfx::four_bar_with_two_segments();
  SWINDO(0, 1, 0, 1);
  VWINDO(-50, 200, -35, 150);
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  program_fx::reset_tables();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'L'}) script_keys().key(k);
  const std::string out = (dir_ / "descrizione.txt").string();

  bool picked = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!picked && shown("LEGGE DI MOTO DA modificare (H=Help)>")) {
      picked = true;
      float x = 0, y = 0;
      COOINP(1, x, y, DIM_SIMBOLO);
      int px = 0, py = 0;
      test_common::world_pixel(x, y, px, py);
      script_keys().click(px, py);
      for (char k : {'M', 'M', 'O', 'F', 'G'}) script_keys().key(k);
      auto& ui = script_ui();
      ui.dialog_press(2);  // the click itself: the base cycle, left as it is
      ui.dialog_set_text(1353, "1");  // the segment to modify
      ui.dialog_press(1);
      ui.dialog_set_checked(1000, true);  // "sette tratti generica"
      ui.dialog_press(1);
      int id = 1075;
      for (const char* v : {"1", "1", "1", "2", "1", "1", "1"}) ui.dialog_set_text(id++, v);
      ui.dialog_press(1);
      ui.file_answers.push_back(out);
    }
    script_keys().on_wait(int(w));
  });
  bool ended = program_fx::run_program();
  platform::set_input_hook(nullptr);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(picked);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(script_ui().dialog_actions.empty());
  EXPECT_TRUE(script_ui().file_answers.empty());

  ASSERT_EQ(LEGINP.NTRAT(1, 1), 2);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  const float want[7] = {0.125f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.125f};
  for (int m = 1; m <= 7; ++m) EXPECT_FLOAT_EQ(LEGINP.DAL(m, 1, 1, 1), want[m - 1]) << m;

  // The file was written and shown.
  int texts = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "text") ++texts;
  EXPECT_EQ(texts, 1);
  std::ifstream in(out);
  ASSERT_TRUE(in.good());
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string c; std::getline(s, c, ',');) f.push_back(c);
    // A segment row: its number, then the numbers of the table.
    if (f.size() == 16 && f[0].find_first_not_of(" 0123456789") == std::string::npos) rows.push_back(f);
  }
  ASSERT_EQ(rows.size(), 2u);
  float t0 = 0, h0 = 0;
  for (int k = 1; k <= 2; ++k) {
    const auto& f = rows[std::size_t(k - 1)];
    const float tk = LEGINP.TEFG(k, 1, 1), hk = LEGINP.HF(k, 1, 1);
    EXPECT_EQ(std::stoi(f[0]), k);
    EXPECT_NEAR(std::stod(f[1]), tk, 5e-4);
    EXPECT_NEAR(std::stod(f[2]), tk - t0, 5e-4);
    EXPECT_NEAR(std::stod(f[3]), hk * 180 / PI, 5e-3);
    EXPECT_NEAR(std::stod(f[4]), (hk - h0) * 180 / PI, 5e-3);
    for (int m = 1; m <= 7; ++m) EXPECT_NEAR(std::stod(f[5 + m]), LEGINP.DAL(m, k, 1, 1), 1e-5) << k << " " << m;
    t0 = tk, h0 = hk;
  }
}

}  // namespace
