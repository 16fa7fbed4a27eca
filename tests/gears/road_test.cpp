// The gear entry on the road of command D through the scripted user: a five-bar
// drawn on the strip and the drawing field, its first crank driven, a gear between
// the cranks entered from icon 32, FINE, then V: the second crank turns twice as fast
// the other way.
#include <cmath>
#include <numbers>

#include "../digitize/dig_fixture.h"
#include "app/scratch.h"
#include "gear_fx.h"

using digfx::DigRun;
using platform::script_keys;
using platform::script_ui;

namespace {

class GearRoad : public DigRun {};

TEST_F(GearRoad, FiveBarWithAGearDrawnAndAnalysed) {
  start_d();
  bool queued = false;
  double ax, ay;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    const float W = wx2 - wx1, H = wy2 - wy1;
    auto at = [&](float fx, float fy) {
      click_world(wx1 + fx * W, wy1 + fy * H, ax, ay);
    };
    click_icon(1);
    at(0.30f, 0.35f);
    click_icon(4);
    at(0.30f, 0.40f);
    at(0.40f, 0.55f);
    at(0.50f, 0.40f);
    click_icon(1);
    at(0.50f, 0.35f);
    click_icon(14);
    at(0.30f, 0.375f);
    click_icon(32);
    script_ui().dialog_press(1);  // refused: no kind yet
    script_ui().dialog_select(1031, 1);
    script_ui().dialog_press(1);
    at(0.30f, 0.375f);
    at(0.50f, 0.375f);
    script_ui().dialog_press(1);
    script_ui().dialog_set_text(1037, "30");
    script_ui().dialog_set_text(1038, "15");
    script_ui().dialog_press(1);
    click_icon(25);
    script_keys().key('V');
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(script_keys().pending(), 0u);
  ASSERT_EQ(NINGR(1), 1);
  EXPECT_EQ(gfx8::dump(1), "1:1[R2/1 30;R5/4 15]");
  EXPECT_EQ(gfx8::dump(2), gfx8::dump(1));
  EXPECT_NE(VETT_INGR(2), VETT_INGR(1));
  EXPECT_TRUE(shown("V > INDICA NODO/ASTA/LEGGE"));
  const auto xy = digfx::records(NOMEXY.str());
  ASSERT_GT(xy.size(), 10u);
  auto ang = [](const std::vector<float>& r, int p, int q) {
    return std::atan2(double(r[3 + 2 * (q - 1)]) - r[3 + 2 * (p - 1)], double(r[2 + 2 * (q - 1)]) - r[2 + 2 * (p - 1)]);
  };
  const double t1 = ang(xy[0], 1, 2), t2 = ang(xy[0], 5, 4);
  double p1 = t1, p2 = t2;
  for (const auto& r : xy) {
    double a1 = ang(r, 1, 2), a2 = ang(r, 5, 4);
    while (a1 - p1 > std::numbers::pi) a1 -= 2 * std::numbers::pi;
    while (a1 - p1 < -std::numbers::pi) a1 += 2 * std::numbers::pi;
    while (a2 - p2 > std::numbers::pi) a2 -= 2 * std::numbers::pi;
    while (a2 - p2 < -std::numbers::pi) a2 += 2 * std::numbers::pi;
    p1 = a1;
    p2 = a2;
    EXPECT_NEAR(a2 - t2, -2 * (a1 - t1), 1e-3) << "t " << r[1];
  }
  EXPECT_GT(std::fabs(p1 - t1), 0.5);  // the crank really turned
}

}  // namespace
