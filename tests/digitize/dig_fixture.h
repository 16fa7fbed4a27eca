#pragma once
// The program run whole through the scripted user for the digitizing command, with
// the strip's cells located from the world window as the strip is laid out (a cell a
// sixteenth of the window's smaller side, two cells wide at the right edge).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../app/program_fixture.h"
#include "../common/records.h"
#include "app/cursor.h"
#include "app/program.h"
#include "digitize/digstate.h"
#include "digitize/tablet.h"
#include "graphics/bitmaps.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace digfx {

// Centre of the strip cell of CODE, in world units of the window (x1, x2, y1, y2).
inline bool cell_centre(int code, float x1, float x2, float y1, float y2, float& x, float& y) {
  const float g = std::fmin(std::fabs(x2 - x1), std::fabs(y2 - y1)) * 0.0625f;
  const float XL = x2 - 2 * g, YT = y2;
  const int left[9] = {1, 2, 3, 7, 8, 11, 12, 14, 15};
  const int right[9] = {4, 5, 6, 10, 9, 32, 13, 16, 28};
  for (int r = 0; r < 9; ++r) {
    if (left[r] == code || right[r] == code) {
      x = XL + (left[r] == code ? 0.5f : 1.5f) * g;
      y = YT - (r + 0.5f) * g;
      return true;
    }
  }
  const int buttons[14] = {18, 17, 20, 21, 34, 19, 33, 27, 22, 23, 24, 25, 35, 26};
  for (int r = 0; r < 14; ++r) {
    if (buttons[r] == code) {
      x = XL + g;
      y = YT - 9 * g - (r + 0.5f) * g / 2;
      return true;
    }
  }
  return false;
}

// Pixel of the window for a world point, and the world point of a pixel, as the
// cursor maps them in the screen window in force.
inline void pixel_of(float x, float y, int& px, int& py) {
  int vx = 0, vy = 0;
  gfx::device().world_to_view(x, y, vx, vy);
  px = vx + GFXSTATO.VLEFT;
  py = vy + GFXSTATO.VTOP;
}
inline void world_of(int px, int py, double& x, double& y) {
  gfx::device().view_to_world(px - GFXSTATO.VLEFT, py - GFXSTATO.VTOP, x, y);
}
// The size of one pixel in world units along x.
inline double pixel_size() {
  double ax, ay, bx, by;
  world_of(100, 100, ax, ay);
  world_of(101, 100, bx, by);
  return std::fabs(bx - ax);
}

class DigRun : public program_fx::ProgramTest {
 protected:
  DigRun() : ProgramTest("varlo_dig_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    RESET_DIGSTATE();
    RESET_MENU_POS();
    PRIMO_PICK = true;  // the run-time was reset: the pointer events are registered anew
  }
  int count_shown(std::string_view x) const {
    int n = 0;
    for (const auto& s : platform::script_ui().shown)
      if (s.text.find(x) != std::string::npos) ++n;
    return n;
  }
  // The world window of the pick in progress.
  static void window(float& x1, float& x2, float& y1, float& y2) { SEEDW(x1, x2, y1, y2); }
  // A click on the strip cell of CODE.
  static void click_icon(int code) {
    float x1, x2, y1, y2, x, y;
    window(x1, x2, y1, y2);
    ASSERT_TRUE(cell_centre(code, x1, x2, y1, y2, x, y));
    int px, py;
    pixel_of(x, y, px, py);
    platform::script_keys().click(px, py);
  }
  // A click on the pixel nearest the world point; the world point of that pixel back.
  static void click_world(float x, float y, double& wx, double& wy) {
    int px, py;
    pixel_of(x, y, px, py);
    world_of(px, py, wx, wy);
    platform::script_keys().click(px, py);
  }
  // Start, D, no picture, scale M:N = 1:2; at the first drawing prompt DRAW queues
  // the user's actions (in the program thread, with the drawing window in force);
  // KEYS after it at later prompts of the loop are the test's business.
  void start_d() {
    platform::script_keys().key('D');
    platform::script_ui().box_answers.push_back(platform::IDNO);
    platform::script_keys().key('2');
    platform::script_ui().dialog_set_text(1353, "1");
    platform::script_ui().dialog_press(1);
    platform::script_ui().dialog_set_text(1353, "2");
    platform::script_ui().dialog_press(1);
  }
  // Runs the program until the script is used up; HOOK runs at every input wait
  // before the script takes its next action.
  bool run(std::function<void()> hook) {
    platform::set_input_hook([&](platform::InputWait w) {
      hook();
      platform::script_keys().on_wait(int(w));
    });
    bool ended = program_fx::run_program();
    platform::set_input_hook(nullptr);
    return !ended;
  }
};

using test_common::records;

}  // namespace digfx
