#pragma once
// A 640 x 480 main window whose world window maps one pixel to one world unit, y up
// (world = (px, 450 - py) over the graphic area of 450 rows), and the scripted user's
// keys, pointer and dialog answers, for the cursor and pick tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/cursor.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/surface.h"

struct PickWindow : ::testing::Test {
  static constexpr int GH = 450;
  void SetUp() override {
    platform::reset_runtime();
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    RESET_KEYS();
    keys().reset();
    keys().install();
    RESET_DATAB();
    RESETFLAGS();
    PRIMO_PICK = true;
    reset_gfxstato();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(640, 480);
    s.set_text_window(30, 80);
    WRITEWINDOWTEXTROWCOL(30, 80);
    WRITEWINDOWSIZE(640, 480);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
    start_pointer(320, 225);
  }
  void TearDown() override {
    keys().reset();
    platform::reset_runtime();
    RESET_KEYS();
    platform::script_ui().reset();
    RESET_DATAB();
    RESETFLAGS();
  }
  static platform::ScriptKeys& keys() { return platform::script_keys(); }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  // The system pointer where a pick finds it when it starts.
  static void start_pointer(int px, int py) { platform::set_system_pointer(platform::UNIT_MAIN, px, py); }
  // Pixel of a world point.
  static int px(float x) { return int(x); }
  static int py(float y) { return GH - int(y); }
  static void click_at(float x, float y) { keys().click(px(x), py(y)); }
  // A value typed in the next value dialog and confirmed.
  static void answer(const std::string& v) {
    ui().dialog_set_text(ID_VALORE, v);
    ui().dialog_press(platform::IDOK);
  }
  static std::vector<uint32_t> image() {
    std::vector<uint32_t> v;
    platform::active_surface().read([&](const uint32_t* p, int w, int h, int stride) {
      for (int y = 0; y < h; ++y) v.insert(v.end(), p + y * stride, p + y * stride + w);
    });
    return v;
  }
};
