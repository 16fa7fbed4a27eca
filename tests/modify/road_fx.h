#pragma once
// The program run whole through the scripted user for the modify command, on the
// four-bar read from the archive: steps that run at the program's waits for a key
// once the keys queued before them are used up, so that a step can place the pointer
// by the world window in force.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "../app/program_fixture.h"
#include "../digitize/dig_fixture.h"
#include "app/program.h"
#include "app/scratch.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "modify/undo.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace roadfx {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

// Crank 1-2 of 40 from (0, 0), coupler 2-3 of 120, rocker 3-4 of 80 to (100, 0).
inline const float A4 = (120.0f * 120.0f - 80.0f * 80.0f + 60.0f * 60.0f) / 120.0f;
inline const float H4 = std::sqrt(120.0f * 120.0f - A4 * A4);

// The crank driven over 1 s in steps of 0.05 s, and the names, of a four-bar whose
// nodes are in place.
inline void movente_e_nomi() {
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
}

inline void quadrilatero() {
  fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40 + A4, H4, 4, 1}, {100, 0, 1, 1}});
  movente_e_nomi();
}

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ModRoad : public program_fx::ProgramTest {
 protected:
  ModRoad() : ProgramTest("varlo_modroad_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    RESET_UNDO();
    PRIMO_PICK = true;
    quadrilatero();
    SWINDO(0, 1, 0, 1);
    VWINDO(-50, 200, -75, 150);  // the working area stored with the mechanism
    file_ = (dir_ / "arch" / "quadrilatero.vrl").string();
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    program_fx::reset_tables();
    script_ui().file_answers.push_back(file_);
    keys("ARG");
  }
  void TearDown() override {
    platform::set_input_hook(nullptr);
    RESET_UNDO();
    ProgramTest::TearDown();
  }
  static void keys(std::string_view k) {
    for (char c : k) script_keys().key(c);
  }
  // F runs once the keys before it are used up and the last console line holds AT.
  void step(std::string at, std::function<void()> f) { steps_.push_back({std::move(at), std::move(f)}); }
  static std::string ultima_console() {
    const auto& v = script_ui().shown;
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      if (it->kind == "console") return it->text;
    return "";
  }
  // The pointer moved onto a world point.
  static void punta(float x, float y) {
    int px = 0, py = 0;
    digfx::pixel_of(x, y, px, py);
    script_keys().move(px, py);
  }
  static void clicca(float x, float y, bool destro = false) {
    int px = 0, py = 0;
    digfx::pixel_of(x, y, px, py);
    script_keys().click(px, py, destro);
  }
  // Runs until the script is used up; false when the program ended by itself.
  bool run() {
    platform::set_input_hook([this](platform::InputWait w) {
      if (script_keys().pending() == 0 && !steps_.empty() &&
          ultima_console().find(steps_.front().first) != std::string::npos) {
        auto f = std::move(steps_.front().second);
        steps_.pop_front();
        f();
      }
      script_keys().on_wait(int(w));
    });
    bool ended = program_fx::run_program();
    platform::set_input_hook(nullptr);
    return !ended;
  }
  static int shown(std::string_view kind, std::string_view text) {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.kind == kind && s.text.find(text) != std::string::npos;
    return n;
  }
  static void dump() {
    for (const auto& s : script_ui().shown) std::printf("%s: %s\n", s.kind.c_str(), s.text.c_str());
  }
  std::string file_;
  std::deque<std::pair<std::string, std::function<void()>>> steps_;
};

}  // namespace roadfx
