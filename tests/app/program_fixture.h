#pragma once
// The program run whole through the scripted user: each test in its own working
// directory with its own archive ("arch") and program ("bin") folders and settings,
// and every shared table back to a program that has not started.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "../common/tempdir.h"
#include "../model/mech_fixtures.h"
#include "app/cursor.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/scratch.h"
#include "app/ui_standins.h"
#include "forces/datiforze.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/units.h"

namespace program_fx {

namespace fs = std::filesystem;

inline void reset_tables() {
  fx::clear_all();
  RESET_DATIFORZE();
  RESET_KIN();
  reset_gfxstato();
  RESETFLAGS();
  NOMECORRENTE = "";
}

// Runs the program on its own thread on the scripted keys: true when it ended by
// itself, false when the script ran out while it waited for one more key.
inline bool run_program() {
  bool ended = true;
  std::thread t([&] {
    try {
      VARLO_MAIN();
    } catch (const platform::ScriptEnd&) {
      ended = false;
    }
  });
  t.join();
  return ended;
}

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir(prefix_);
    fs::create_directories(dir_ / "arch");
    fs::create_directories(dir_ / "bin");
    platform::set_settings_folder(dir_ / "cfg");
    platform::setting_set("VARLO_ARCH", (dir_ / "arch").string());
    platform::setting_set("VARLO_BIN", (dir_ / "bin").string());
    fresh();
    INIT_SCRATCH_NAMES();
  }
  void TearDown() override {
    fresh();
    platform::set_settings_folder({});
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Whether any text the program has shown holds X.
  static bool shown(std::string_view x) {
    for (const auto& s : platform::script_ui().shown)
      if (s.text.find(x) != std::string::npos) return true;
    return false;
  }
  // Everything back to a program that has not started.
  void fresh() {
    fio::close_all();
    LOG_ATTIVO = false;
    reset_tables();
    platform::reset_runtime();
    PRIMO_PICK = true;  // the run-time was reset: the pointer events are registered anew
    platform::script_ui().reset();
    platform::script_keys().reset();
    RESET_KEYS();
  }

  std::string prefix_;
  fs::path old_, dir_;
};

}  // namespace program_fx
