#pragma once
// The printed report's tests: a scratch directory, the tables reset, the spool named,
// and a hand-made four-bar with its vector model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/mech_fixtures.h"
#include "app/scratch.h"
#include "files/mechname.h"
#include "kinematics/kinstate.h"
#include "ofx.h"
#include "platform/format.h"

namespace fs = std::filesystem;

namespace rfx {

inline std::string bl(int n) { return std::string(std::size_t(n), ' '); }

class Report : public ofx::Dir {
 protected:
  void SetUp() override {
    ofx::Dir::SetUp();
    fx::clear_all();
    RESET_KIN();
    INCID = Incid{};
    NOMESTAM = "stam.42";
    NOME_MECCANISMO = "QUADRI";
    TITOLO_LAVORO = "PROVA";
  }
  void TearDown() override {
    fx::clear_all();
    INCID = Incid{};
    ofx::Dir::TearDown();
  }
  // Four-bar 1-2-3-4 (frame hinges 1 and 4), vectors 1-2, 2-3, 4-3, 1-4 in one loop.
  void quadrilatero() {
    fx::four_bar();
    auto& C = DATAC;
    C.NUMVET = 4;
    const int m[4][2] = {{1, 2}, {2, 3}, {4, 3}, {1, 4}};
    const int kode[4] = {1, 2, 2, 0};
    for (int j = 1; j <= 4; ++j) {
      C.MATEST(1, j) = m[j - 1][0];
      C.MATEST(2, j) = m[j - 1][1];
      C.KODE(j) = kode[j - 1];
    }
    C.NUMLOOP = 1;
    const int lp[4] = {1, 1, -1, -1};
    for (int j = 1; j <= 4; ++j) C.MATLOP(1, j) = lp[j - 1];
    C.NUMSN = 3;
    for (int k = 1; k <= 3; ++k) {
      C.SN(1, k) = k;
      C.SN(2, k) = k + 1;
    }
    C.NVINP(1, 1) = 1;
    const int molt[4] = {2, 2, 2, 2};
    const int inc[4][4] = {{1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}};
    for (int i = 1; i <= 4; ++i) {
      INCID.MOLT2(i) = molt[i - 1];
      for (int j = 1; j <= 4; ++j) INCID.INC2(i, j) = inc[i - 1][j - 1];
    }
  }
  std::vector<std::string> spool() { return testo(NOMESTAM.str()); }
  // The lines of a text file written through the file units.
  static std::vector<std::string> testo(const fs::path& p) {
    const std::string b = ofx::bytes(p);
    std::vector<std::string> out;
    std::size_t a = 0;
    while (a < b.size()) {
      std::size_t e = b.find('\n', a);
      if (e == std::string::npos) e = b.size();
      std::string r = b.substr(a, e - a);
      if (!r.empty() && r.back() == '\r') r.pop_back();
      out.push_back(r);
      a = e + 1;
    }
    return out;
  }
};

}  // namespace rfx
