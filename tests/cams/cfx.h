#pragma once
// Fixtures of the cam tests: a working directory per test, the follower store reset,
// follower motion tables written as framed records of four 4-byte reals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/scratch.h"
#include "cams/defced.h"
#include "files/directories.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace cfx {

namespace fs = std::filesystem;
inline constexpr double PI = 3.14159265358979323846;

inline void put(std::ofstream& f, const std::vector<float>& v) {
  const int32_t n = int32_t(v.size() * 4);
  f.write(reinterpret_cast<const char*>(&n), 4);
  f.write(reinterpret_cast<const char*>(v.data()), n);
  f.write(reinterpret_cast<const char*>(&n), 4);
}

// A follower motion: s, ds/dθ, d²s/dθ² over the cam angle θ (rad).
struct Moto {
  double s, s1, s2;
};
// Harmonic rise of H over BETA (rad), then a rest at H.
inline Moto armonica(double th, double H, double BETA) {
  if (th >= BETA) return {H, 0, 0};
  const double k = PI / BETA;
  return {H / 2 * (1 - std::cos(k * th)), H / 2 * k * std::sin(k * th), H / 2 * k * k * std::cos(k * th)};
}

// Cam angle (rad) of sample I of N over 0..TH_END degrees.
inline double angolo(int i, int N, double TH_END) { return N > 1 ? (TH_END * i / (N - 1)) * PI / 180 : 0; }

// Writes the table (t, s, v, a) of N samples over the cam angles 0..TH_END (deg) at
// the cam speed WD (deg/s): v = s' ω, a = s'' ω².
template <class F>
void scrivi_tabella(const std::string& name, int N, double TH_END, double WD, F law) {
  std::ofstream f(name, std::ios::binary);
  const double w = WD * PI / 180;
  for (int i = 0; i < N; ++i) {
    const double thd = N > 1 ? TH_END * i / (N - 1) : 0;
    const Moto m = law(angolo(i, N, TH_END));
    put(f, {float(thd / WD), float(m.s), float(m.s1 * w), float(m.s2 * w * w)});
  }
}

class Dir : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    fio::close_all();
    DEFCED = Defced{};
    platform::script_ui().reset();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_cams_");
    INIT_SCRATCH_NAMES();
    DIR_BIN = dir.string() + std::string(1, '\0');
  }
  void TearDown() override {
    EXPECT_TRUE(platform::script_ui().box_answers.empty());
    fio::close_all();
    DIR_BIN = std::string(1, '\0');
    fs::current_path(old);
    fs::remove_all(dir);
  }
  // Texts of the message boxes shown so far.
  std::vector<std::string> boxes() const {
    std::vector<std::string> out;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == "box") out.push_back(s.text);
    return out;
  }
};

}  // namespace cfx
