#pragma once
// Fixtures of the table tests: a working directory per test with an archive folder,
// the force and scheme tables reset, the scripted user installed, and tables written
// straight into the slots or into ".tab" files typed as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/scratch.h"
#include "files/directories.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace tfx {

namespace fs = std::filesystem;

struct Punto {
  float x, y;
};

// Slot ITAB of level LEV holds the points, with the two modes; Z is left to the caller.
inline void metti(int ITAB, const std::vector<Punto>& p, int interp = 1, int fuori = 1, int LEV = 1) {
  RecTabella& t = DATIFORZE.TABELLA(ITAB, LEV);
  t.NULTIMO = int16_t(p.size() - 1);
  for (std::size_t i = 0; i < p.size(); ++i) {
    t.X(int(i)) = p[i].x;
    t.Y(int(i)) = p[i].y;
  }
  t.MODO_INTERP = int16_t(interp);
  t.MODO_FUORI = int16_t(fuori);
}

inline void scrivi(const fs::path& f, const std::string& testo) {
  std::ofstream o(f, std::ios::binary);
  o << testo;
}

inline std::vector<std::string> righe(const fs::path& f) {
  std::ifstream i(f);
  std::vector<std::string> v;
  for (std::string s; std::getline(i, s);) v.push_back(s);
  return v;
}

class Tab : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    fio::close_all();
    RESET_DATIFORZE();
    RESET_DATAB();
    RESET_MASSE();
    RESET_KEYS();
    RESETFLAGS();
    reset_gfxstato();
    reset_menus();
    platform::reset_runtime();
    gfx::set_device(nullptr);
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_tab_");
    fs::create_directories(dir / "arch");
    set_arch((dir / "arch").string());
    INIT_SCRATCH_NAMES();
    DATAB.LIVELLO = 1;
  }
  void TearDown() override {
    // The scripted user's answers were all taken, each where it was meant.
    EXPECT_EQ(platform::script_keys().pending(), 0u);
    EXPECT_TRUE(platform::script_ui().box_answers.empty());
    EXPECT_TRUE(platform::script_ui().file_answers.empty());
    EXPECT_TRUE(platform::script_ui().dialog_actions.empty());
    platform::script_keys().reset();
    set_arch("");
    fio::close_all();
    fs::current_path(old);
    fs::remove_all(dir);
  }
  static void set_arch(const std::string& d) {
    std::lock_guard<std::mutex> lock(DIR_MUTEX);
    DIR_ARCH = d + std::string(1, '\0');
  }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  static void keys(std::string_view s) { platform::script_keys().text(s); }
  // Texts shown of one kind ("box", "console", "file", "dialog"), in order.
  static std::vector<std::string> shown(std::string_view kind) {
    std::vector<std::string> v;
    for (const auto& s : ui().shown)
      if (s.kind == kind) v.push_back(s.text);
    return v;
  }
  static int count(std::string_view kind, std::string_view text) {
    int n = 0;
    for (const auto& s : ui().shown) n += s.kind == kind && s.text == text;
    return n;
  }
};

}  // namespace tfx
