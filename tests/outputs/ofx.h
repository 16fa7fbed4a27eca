#pragma once
// Fixtures of the output tests: a working directory per test that is also the
// program directory, the driver and the tables reset, and the plot file read back
// line by line (CR LF kept apart).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "files/directories.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace ofx {

namespace fs = std::filesystem;

inline const char ETX = '\x03';
inline const std::string ESC = "\x1b";

// The whole file as bytes.
inline std::string bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of a plot file; every line must end with CR LF.
inline std::vector<std::string> lines(const fs::path& p) {
  const std::string b = bytes(p);
  std::vector<std::string> out;
  std::size_t a = 0;
  while (a < b.size()) {
    std::size_t e = b.find("\r\n", a);
    if (e == std::string::npos) {
      ADD_FAILURE() << "line without CR LF: " << b.substr(a);
      break;
    }
    out.push_back(b.substr(a, e - a));
    a = e + 2;
  }
  return out;
}

class Dir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_out_");
    fresh();
    DIR_BIN = dir_.string() + '\0';
  }
  void TearDown() override {
    fresh();
    DIR_BIN = "";
    test_common::leave_temp_dir(old_, dir_);
  }
  void fresh() {
    fio::close_all();
    RESET_HPGL();
    PLNAME.clear();
    ORA_PLOT_FISSA.reset();
    platform::script_ui().reset();
    platform::script_keys().reset();
    reset_menus();
  }
  // Unit 77 open on "page.plt" with a window of 0..1000 x 0..1000 and the page
  // origin at 0, 0, as a page would leave it; then the lines written by F.
  template <class F>
  std::vector<std::string> page(F f, int xmin = 0, int xmax = 1000, int ymin = 0, int ymax = 1000) {
    fio::open(UNIT_PLOT, "page.plt", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    HPGL.IWXMIN = xmin;
    HPGL.IWXMAX = xmax;
    HPGL.IWYMIN = ymin;
    HPGL.IWYMAX = ymax;
    HPGL.IMODO = 0;
    f();
    fio::close(UNIT_PLOT);
    auto l = lines("page.plt");
    fs::remove("page.plt");
    return l;
  }
  fs::path old_, dir_;
};

}  // namespace ofx
