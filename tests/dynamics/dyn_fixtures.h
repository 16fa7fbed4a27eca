#pragma once
// Mechanisms with masses for the dynamics, built into a vector model by the model's
// own build, the run of the step loop without its dialog, and a reader of the result
// files written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../app/program_fixture.h"
#include "../model/mech_fixtures.h"
#include "app/scratch.h"
#include "app/state.h"
#include "dynamics/dinamica.h"
#include "dynamics/dynstate.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"

namespace dyfx {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double G = 9.81;

// The records of a file of 4-byte items framed by their byte count.
inline std::vector<std::vector<float>> records(const std::string& name) {
  std::vector<std::vector<float>> out;
  std::ifstream f(name, std::ios::binary);
  for (;;) {
    int32_t n = 0, m = 0;
    if (!f.read(reinterpret_cast<char*>(&n), 4)) break;
    std::vector<float> r(std::size_t(n) / 4);
    f.read(reinterpret_cast<char*>(r.data()), n);
    f.read(reinterpret_cast<char*>(&m), 4);
    if (!f || m != n) break;
    out.push_back(std::move(r));
  }
  return out;
}

// Masses of link k (1-based, in the order of the link list) of the current level.
inline void link_mass(int k, float m, float J, float xg = 0.5f, float yg = 0.0f) {
  const int L = DATAB.LIVELLO;
  MASSE.M(k, L) = m;
  MASSE.MJ(k, L) = J;
  MASSE.XG(k, L) = xg;
  MASSE.YG(k, L) = yg;
}

// Action entry i of the current level: kind, node, real fields 1, 3, 4.
inline void action(int i, int kind, int node, float r1, float fx = 0.0f, float fy = 0.0f, bool active = true) {
  const int L = DATAB.LIVELLO;
  if (DATIFORZE.TOTFORZE(L) < i) DATIFORZE.TOTFORZE(L) = i;
  DATIFORZE.MFORZE(i, 1, L) = kind;
  DATIFORZE.MFORZE(i, 2, L) = node;
  DATIFORZE.MFORZE(i, 6, L) = active ? 1 : 0;
  DATIFORZE.MFORZE1(i, 1, L) = r1;
  DATIFORZE.MFORZE1(i, 3, L) = fx;
  DATIFORZE.MFORZE1(i, 4, L) = fy;
}

// Pendulum: a link of length len (mm) hinged to the frame at the origin, its tip
// (a plain node) at angle th0 from the x axis, driven by a free rotary driver.
inline void pendulum(double len, double th0) {
  fx::nodes({{0, 0, 1}, {float(len * std::cos(th0)), float(len * std::sin(th0)), 7, 1}});
  fx::driver(1, 1, 2);
}

// Four-bar of the closed form of the kinematics tests: A(0,0)-D(100,0), crank A-B 40,
// coupler B-C 120, rocker C-D 80; nodes 1 A, 2 B, 3 C, 4 D.
inline void four_bar_c(double th, double& cx, double& cy) {
  const double g = 100, r = 40, c = 120, k = 80;
  const double bx = r * std::cos(th), by = r * std::sin(th);
  const double dx = g - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (c * c - k * k + d * d) / (2 * d);
  const double h = std::sqrt(c * c - a * a);
  cx = bx + a * dx / d - h * dy / d;
  cy = by + a * dy / d + h * dx / d;
}
inline void four_bar(double th0) {
  double cx, cy;
  four_bar_c(th0, cx, cy);
  fx::nodes({{0, 0, 1},
             {float(40 * std::cos(th0)), float(40 * std::sin(th0)), 4, 1},
             {float(cx), float(cy), 4, 1},
             {100, 0, 1, 1}});
  fx::driver(1, 1, 2);
}

// Offset slider-crank: crank 1-2 of r, rod 2-3 of l, carriage 3 on the line y = e
// through the direction point 4.
inline constexpr double SC_R = 40, SC_L = 120, SC_E = 10;
inline double slider_x(double th) {
  const double s = SC_R * std::sin(th) - SC_E;
  return SC_R * std::cos(th) + std::sqrt(SC_L * SC_L - s * s);
}
inline double slider_dx(double th) {
  const double s = SC_R * std::sin(th) - SC_E, q = std::sqrt(SC_L * SC_L - s * s);
  return -SC_R * std::sin(th) - s * SC_R * std::cos(th) / q;
}
inline void slider_crank(double th0) {
  fx::nodes({{0, 0, 1},
             {float(SC_R * std::cos(th0)), float(SC_R * std::sin(th0)), 4, 1},
             {float(slider_x(th0)), float(SC_E), 5, 1, 4},
             {300, float(SC_E), 8}});
  fx::driver(1, 1, 2);
}

class DynTest : public program_fx::ProgramTest {
 protected:
  DynTest() : ProgramTest("varlo_dyn_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    RESET_DINAM();
    RESET_DATIFORZE();
  }
  void TearDown() override {
    RESET_DINAM();
    ProgramTest::TearDown();
  }

 public:
  // The vector model and the link list of the mechanism in the tables.
  static bool build() {
    bool ok = false;
    EQUAUT(ok);
    fx::link_list();
    return ok;
  }
  // The step loop from rest (or from the variables' velocities given), written to the
  // result files; the outcome of the loop.
  static int run(float h, float T, int N = 30, float eps = 1.0e-7f, std::vector<double> vel = {}) {
    const int L = DATAB.LIVELLO;
    LEGINP.PASSO(L) = h;
    LEGINP.TMAX(L) = T;
    if (!DIN_VERIFICA() || !DIN_PREPARA()) return -1;
    for (std::size_t k = 0; k < vel.size(); ++k) DINAM.VEL(int(k) + 1) = vel[k];
    if (!DIN_APRI()) return -2;
    const int r = DIN_INTEGRA(h, T, N, eps);
    DIN_CHIUDI();
    return r;
  }
  static std::vector<std::vector<float>> positions() { return records(NOMEXY.str()); }
  static std::vector<std::vector<float>> node_rates() { return records(NOMESVN.str()); }
};

}  // namespace dyfx
