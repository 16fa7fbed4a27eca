#pragma once
// Start state for the window, menu and palette tests: the run-time, the scripted user,
// the key mailbox, the graphics layer's sizes and the palette put back, each test in
// its own temporary directory (the palette file is written there).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/fileio.h"
#include "app/frame.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/palette.h"
#include "files/directories.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"
#include "tests/qt_driver.h"

struct UiTest : ::testing::Test {
  void SetUp() override {
    namespace fs = std::filesystem;
    qt_test::app();  // fonts for the graphic text
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("varlo-ui-" + std::to_string(rd()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
    platform::reset_runtime();
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    gfx::set_device(nullptr);
    RESET_KEYS();
    RESET_IMAGE_STORE();
    reset_gfxstato();
    RESETFLAGS();
    reset_windows();
    reset_menus();
    reset_palette();
    DIR_BIN = "";
  }
  void TearDown() override {
    fio::close_all();
    platform::set_input_hook(nullptr);
    platform::script_keys().reset();
    platform::reset_runtime();
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  // Graphics start on a frame whose client area is w x h pixels.
  void start(int w = 1024, int h = 740) {
    platform::set_frame_client_area(w, h);
    INITT(0);
  }
  platform::ScriptUi& user = platform::script_ui();
  platform::ScriptKeys& keys = platform::script_keys();
  std::filesystem::path dir_, old_;
};
