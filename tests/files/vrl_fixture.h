/*
 * Gives the mechanism-file tests an isolated, repeatable start and known data to compare with.
 * VrlTest moves each test into its own folder and clears the shared tables before the body runs,
 * then undoes the move afterwards. The tables are globals, so build_fourbar must follow
 * reset_tables, and a test that loops over cases has to reset them itself. The small text helpers
 * work on whole files in memory, which lets tests compare saved files byte for byte with the
 * golden one.
 */
#pragma once
// Common set-up of the mechanism-file tests: a temporary working directory, clean
// tables, the scripted user, and the hand-built four-bar of the fixtures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/state.h"
#include "files/mechname.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "guides/guide.h"
#include "kinetostatics/scannodi.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/units.h"

namespace vrltest {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns, so comparisons see the exact bytes. A file that cannot be
// opened gives an empty string, not an error.
inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << text;
}

// Drops the newline but keeps any carriage return. A final newline adds no extra entry: "a\n\nb\n"
// gives three lines, the middle one empty.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::stringstream s(text);
  std::string l;
  while (std::getline(s, l)) v.push_back(l);
  return v;
}

// Ends every line with a newline, so it restores the input of lines_of exactly only when that text
// ended with one.
inline std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

inline fs::path golden() { return fs::path(VARLO_FIXTURES) / "quadrilatero.vrl"; }

inline void reset_tables() {
  fio::close_all();
  RESET_DATAB();
  reset_leginp();
  RESET_MASSE();
  RESET_DATIFORZE();
  RESET_STATE();
  RESET_GEARS();
  RESET_GUIDE();
  reset_gfxstato();
  NOME_MECCANISMO = "";
  TITOLO_LAVORO = "";
}

// The four-bar of the fixture file: nodes 1..4 on level 1, one driver with a
// two-segment law, masses of its three links, one table-driven spring.
inline void build_fourbar() {
  NOME_MECCANISMO = "quadrilatero";
  TITOLO_LAVORO = "prova di scrittura";
  DATAB.VERCO(1) = 1;
  DATAB.NNODI(1) = 4;
  DATAB.LIVELLO = 1;
  const float xy[4][2] = {{0, 0}, {12.5f, 30}, {80, 45}, {100, -0.05f}};
  const int kod[4] = {1, 4, 4, 1};
  for (int i = 1; i <= 4; ++i) {
    DATAB.XM(i, 1) = xy[i - 1][0];
    DATAB.YM(i, 1) = xy[i - 1][1];
    DATAB.KOD(i, 1) = kod[i - 1];
    DATAB.IPEN(i, 1) = i > 1 ? 1 : 0;
  }
  LEGINP.NINP(1) = 1;
  LEGINP.PASSO(1) = 0.01f;
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 1;
  LEGINP.NODINP2(1, 1) = 2;
  LEGINP.TFINE(1, 1) = 1.0f;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 2;
  // The segment is the first index of TEFG but the second of DAL and VI_VF. Segment 1 ends at 0.5
  // and segment 2 at 1.0, equal to TFINE; the final velocity of the first, VI_VF(2, 1, 1, 1),
  // matches the initial velocity of the second, VI_VF(1, 2, 1, 1), both 2.5.
  LEGINP.TEFG(1, 1, 1) = 0.5f;
  LEGINP.HF(1, 1, 1) = 3.14159f;
  LEGINP.ISOTTPT(1, 1, 1) = 3;
  LEGINP.TYPELEG(1, 1, 1) = 1;
  LEGINP.DAL(1, 1, 1, 1) = 0.25f;
  LEGINP.DAL(2, 1, 1, 1) = 0.5f;
  LEGINP.VI_VF(2, 1, 1, 1) = 2.5f;
  LEGINP.TEFG(2, 1, 1) = 1.0f;
  LEGINP.ISOTTPT(2, 1, 1) = 12;
  LEGINP.DAL(1, 2, 1, 1) = 1.0f;
  LEGINP.VI_VF(1, 2, 1, 1) = 2.5f;
  LEGINP.AI_AF(1, 2, 1, 1) = -10.0f;
  MASSE.INERZIA(1) = true;
  MASSE.GRAVY(1) = -9.81f;
  // Runs once the nodes are in place; the loop below then sets M and MJ of links 1 to 3, whatever
  // this call left there.
  CIN_SCANNODI(1);
  const float m[3] = {0.5f, 1.2f, 0.8f}, j[3] = {0.001f, 0.0125f, 0.004f};
  for (int k = 1; k <= 3; ++k) {
    MASSE.M(k, 1) = m[k - 1];
    MASSE.MJ(k, 1) = j[k - 1];
  }
  DATIFORZE.TOTFORZE(1) = 1;
  DATIFORZE.NUM_TAB(1) = 1;
  const int mf[6] = {8, 2, 4, 1, 0, 1};
  for (int k = 1; k <= 6; ++k) DATIFORZE.MFORZE(1, k, 1) = mf[k - 1];
  DATIFORZE.MFORZE1(1, 2, 1) = 0.05f;
  RecTabella& t = DATIFORZE.TABELLA(1, 1);
  t.NOME = "molla.tab";
  t.MODO_INTERP = 2;
  t.MODO_FUORI = 3;
  t.NULTIMO = 2;
  t.X(1) = 0.01f;
  t.Y(1) = 5.0f;
  t.X(2) = 0.02f;
  t.Y(2) = 20.0f;
  t.IN_USO = true;
  SETWGLOB(-10, 130, -20, 80);
}

// Each test in its own working directory, with its own settings folder.
class VrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep tests that run at the same time apart; remove_all
    // clears what an interrupted run may have left.
    dir_ = fs::temp_directory_path() /
           (std::string("varlo-vrl-") + info->test_suite_name() + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
    platform::set_settings_folder(dir_ / "config");
    ::unsetenv("V_ARCH");
    ::unsetenv("V_BIN");
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    reset_tables();
  }
  void TearDown() override {
    fio::close_all();
    platform::script_ui().reset();
    platform::set_settings_folder({});
    // Go back before deleting, so that the process is not left in a folder that no longer exists.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Texts of the message boxes shown so far.
  std::vector<std::string> boxes() const {
    std::vector<std::string> v;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == "box") v.push_back(s.text);
    return v;
  }
  fs::path dir_, old_;
};

}  // namespace vrltest
