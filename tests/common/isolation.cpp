// Linked into every test binary: each test runs in a fresh folder of its own under the
// system temporary directory, with settings of its own there, the process variables
// the binary started with, and the program's start-up state; after the test the
// folder is removed. So a test leaves no file where the binary was started, and passes
// alone as well as after any other test of its binary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"
#include "start_state.h"

namespace {

namespace fs = std::filesystem;

// The process variables the program reads, as the binary inherited them.
class Variables {
 public:
  Variables() {
    for (const char* n : kNames) {
      const char* v = std::getenv(n);
      start_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void restore() const {
    for (const auto& [n, v] : start_) {
      if (v)
        ::setenv(n, v->c_str(), 1);
      else
        ::unsetenv(n);
    }
  }

 private:
  static constexpr const char* kNames[] = {"V_ARCH", "V_BIN"};
  std::vector<std::pair<const char*, std::optional<std::string>>> start_;
};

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
    variables_.restore();
  }

  Variables variables_;
  fs::path old_, dir_;
};

// Registered before gtest_main runs the tests; the listener list owns it.
const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
  return true;
}();

}  // namespace
