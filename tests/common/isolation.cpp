// Linked into every test binary: each test runs in a fresh folder of its own under the
// system temporary directory, from the program's start-up state, with settings of its
// own there and neither "V_ARCH" nor "V_BIN", so that the user's folders are neither
// read nor written; after the test the folder is removed. So a test leaves no file where the binary was
// started, and passes alone as well as after any other test of its binary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings.h"
#include "start_state.h"

namespace {

namespace fs = std::filesystem;

class Isolation : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& t) override {
    old_ = fs::current_path();
    // Parameterised tests have "/" in their names.
    std::string name = std::string(t.test_suite_name()) + "." + t.name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("varlo_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    start();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    start();
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::remove_all(dir_, ec);
  }

 private:
  // The start-up state, with the settings kept in this test's folder.
  void start() {
    test_common::reset_start_state();
    platform::set_settings_folder(dir_ / "settings");
    ::unsetenv("V_ARCH");
    ::unsetenv("V_BIN");
  }

  fs::path old_, dir_;
};

// Registered before gtest_main runs the tests; the listener list owns it. The font
// set-up is named before any test starts Qt: tests/fonts.conf holds only the fonts
// the project installs, so that texts measure alike on every machine, however the
// binary is started. A test that runs its binary again under another set-up of that
// folder names its file in VARLO_FONTS_CONF.
const bool registered = [] {
  const char* other = std::getenv("VARLO_FONTS_CONF");
  const fs::path conf = other && *other ? fs::path(VARLO_FONTS_CONF).parent_path() / other : fs::path(VARLO_FONTS_CONF);
  ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
  return true;
}();

}  // namespace
