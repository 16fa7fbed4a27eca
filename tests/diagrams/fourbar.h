#pragma once
// The four-bar of the diagram tests: frame hinges A = node 1 at (0, 0) and D = node 4
// at (100, 0), crank AB = 40 (node 2), coupler BC = 120 (node 3), rocker DC = 80; the
// crank turns at OMEGA from angle 0. Node 5 is a point of the coupler, 30 mm to the
// left of the coupler's midpoint. Positions in closed form; rates by central
// differences of the closed form in double precision.
#include <cmath>
#include <vector>

#include "dfx.h"

namespace fb {

inline constexpr double A = 40, B = 120, C = 80, D = 100, PI = 3.14159265358979323846;

struct Pos {
  double x[5], y[5];
  double th2, th3, th4;  // crank A->B, coupler B->C, rocker D->C
};

inline Pos pos(double th) {
  Pos p{};
  p.x[0] = 0;
  p.y[0] = 0;
  p.x[1] = A * std::cos(th);
  p.y[1] = A * std::sin(th);
  p.x[3] = D;
  p.y[3] = 0;
  // C: the upper meeting point of the circles about B (radius B) and D (radius C).
  const double dx = D - p.x[1], dy = -p.y[1], e = std::hypot(dx, dy);
  const double f = (B * B - C * C + e * e) / (2 * e), g = std::sqrt(B * B - f * f);
  const double mx = p.x[1] + f * dx / e, my = p.y[1] + f * dy / e;
  p.x[2] = mx - g * dy / e;
  p.y[2] = my + g * dx / e;
  const double ux = (p.x[2] - p.x[1]) / B, uy = (p.y[2] - p.y[1]) / B;
  p.x[4] = p.x[1] + 0.5 * B * ux - 30 * uy;
  p.y[4] = p.y[1] + 0.5 * B * uy + 30 * ux;
  p.th2 = th;
  p.th3 = std::atan2(p.y[2] - p.y[1], p.x[2] - p.x[1]);
  p.th4 = std::atan2(p.y[2], p.x[2] - D);
  return p;
}

// Value, first and second time derivative of f(t) by central differences.
template <class F>
inline void rates(F f, double t, double& v, double& a) {
  const double h = 1e-4;
  v = (f(t + h) - f(t - h)) / (2 * h);
  a = (f(t + h) - 2 * f(t) + f(t - h)) / (h * h);
}

// Unwrapped angle difference: continuous in t.
inline double unwrap(double a) {
  while (a > PI) a -= 2 * PI;
  while (a < -PI) a += 2 * PI;
  return a;
}

// The vectors of the four-bar A-B-C-D: crank 1-2 (driven), coupler 2-3 and rocker 4-3
// (angle unknowns), ground 1-4, one loop.
inline void links() {
  using namespace dfx;
  vec(1, 1, 2, 6, 1);
  vec(2, 2, 3, 2);
  vec(3, 4, 3, 2);
  vec(4, 1, 4, 1);
  DATAC.NUMLOOP = 1;
  rotary(1, 2, 1, 1);
}

// The model: links 1-2, 2-3, 3-4 (each node creates the link from the node before),
// vectors crank (driven), coupler and rocker (angle unknowns), ground; node 5 fixed
// to the coupler. KOD4: the kind of node D (1 frame hinge, 8 frame reference).
inline void model(int kod4 = 1) {
  using namespace dfx;
  const Pos p = pos(0);
  node(1, 0, 0, 1);
  node(2, float(p.x[1]), float(p.y[1]), 4, 1);
  node(3, float(p.x[2]), float(p.y[2]), 4, 1);
  node(4, float(D), 0, kod4, 1);
  node(5, float(p.x[4]), float(p.y[4]), 4);
  links();
}

inline std::vector<dfx::Step> steps(double w, double tmax, double h) {
  std::vector<dfx::Step> v;
  for (int k = 0; k * h <= tmax + h / 2; ++k) {
    const double t = k * h;
    dfx::Step s;
    s.t = float(t);
    const Pos p = pos(w * t);
    for (int i = 0; i < 5; ++i) {
      double vx, ax, vy, ay;
      rates([&](double u) { return pos(w * u).x[i]; }, t, vx, ax);
      rates([&](double u) { return pos(w * u).y[i]; }, t, vy, ay);
      s.x.push_back(float(p.x[i]));
      s.y.push_back(float(p.y[i]));
      s.vx.push_back(float(vx));
      s.vy.push_back(float(vy));
      s.ax.push_back(float(ax));
      s.ay.push_back(float(ay));
    }
    double w3, a3, w4, a4;
    rates([&](double u) { return unwrap(pos(w * u).th3 - p.th3) + p.th3; }, t, w3, a3);
    rates([&](double u) { return unwrap(pos(w * u).th4 - p.th4) + p.th4; }, t, w4, a4);
    s.drv = {float(w * t), float(w), 0.0f};
    s.unk = {float(w3), float(a3), float(w4), float(a4)};
    v.push_back(s);
  }
  return v;
}

// Model and result files of a run at W rad/s over TMAX s in steps of H.
inline std::vector<dfx::Step> run(double w, double tmax, double h, int kod4 = 1) {
  model(kod4);
  LEGINP.PASSO(1) = float(h);
  LEGINP.TMAX(1) = float(tmax);
  auto s = steps(w, tmax, h);
  dfx::write_results(s, 1);
  TFINE_RIS = float(tmax);
  CINEMATICA_OK = true;
  return s;
}

}  // namespace fb
