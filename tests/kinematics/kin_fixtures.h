#pragma once
// Small mechanisms with their vector models written straight into the tables, and
// the per-step sequence of the analysis driven from given driver values.
#include <cmath>

#include "app/state.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/correction.h"
#include "kinematics/driverstep.h"
#include "kinematics/kinstate.h"
#include "kinematics/newton.h"
#include "kinematics/nodemotion.h"
#include "kinematics/predict.h"
#include "kinematics/velacc.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/script/script_ui.h"

namespace kfx {

inline constexpr double PI = 3.14159265358979323846;

inline void clear_all() {
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  RESET_GEARS();
  RESET_GUIDE();
  RESET_KIN();
  reset_leginp();
  platform::script_ui().reset();
}

struct Node {
  double x, y;
  int kod, ipen = 0, pumec = 0, puug = 0;
};
inline void nodes(std::initializer_list<Node> list) {
  const int l = DATAB.LIVELLO;
  int i = 0;
  for (const Node& n : list) {
    ++i;
    DATAB.XM(i, l) = float(n.x);
    DATAB.YM(i, l) = float(n.y);
    DATAB.KOD(i, l) = n.kod;
    DATAB.IPEN(i, l) = n.ipen;
    DATAB.PUMEC(i, l) = n.pumec;
    DATAB.PUUG(i, l) = n.puug;
  }
  DATAB.NNODI(l) = i;
  DATAB.VERCO(l) = 1;
}
struct Vec {
  int from, to, code, rot = 0, lin = 0, dip = 0;
};
inline void vectors(std::initializer_list<Vec> list) {
  int v = 0;
  for (const Vec& x : list) {
    ++v;
    DATAC.MATEST(1, v) = x.from;
    DATAC.MATEST(2, v) = x.to;
    DATAC.KODE(v) = x.code;
    DATAC.NVINP(1, v) = x.rot;
    DATAC.NVINP(2, v) = x.lin;
    DATAC.INDDIP(v) = x.dip;
  }
  DATAC.NUMVET = v;
}
inline void loop(int i, std::initializer_list<int> signs) {
  int v = 0;
  for (int s : signs) DATAC.MATLOP(i, ++v) = s;
  if (DATAC.NUMLOOP < i) DATAC.NUMLOOP = i;
}
inline void succession(std::initializer_list<std::pair<int, int>> rows) {
  int k = 0;
  for (auto [n, l] : rows) {
    ++k;
    DATAC.SN(1, k) = n;
    DATAC.SN(2, k) = l;
  }
  DATAC.NUMSN = k;
}
inline void rotary_driver(int d, int n1, int n2, int vec) {
  const int l = DATAB.LIVELLO;
  if (LEGINP.NINP(l) < d) LEGINP.NINP(l) = d;
  LEGINP.ITIPO(d, l) = 1;
  LEGINP.NODINP1(d, l) = n1;
  LEGINP.NODINP2(d, l) = n2;
  LEGINP.NVET(d, l) = vec;
}

// Four-bar: ground A(0,0)-D(100,0) 100, crank A-B 40, coupler B-C 120, rocker C-D 80.
// Nodes: 1 D, 2 A (frame segment 1-2), 3 B, 4 C, 5 D' coincident with D.
// Vectors: 1 crank 2->3 (driven), 2 coupler 3->4, 3 rocker 4->1, 4 ground 2->1.
inline constexpr double FB_G = 100, FB_R = 40, FB_C = 120, FB_K = 80;

// Closed-form coupler-rocker joint C for crank angle th, on the upper branch.
inline void four_bar_c(double th, double& cx, double& cy) {
  const double bx = FB_R * std::cos(th), by = FB_R * std::sin(th);
  const double dx = FB_G - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (FB_C * FB_C - FB_K * FB_K + d * d) / (2 * d);
  const double h = std::sqrt(FB_C * FB_C - a * a);
  cx = bx + a * dx / d - h * dy / d;
  cy = by + a * dy / d + h * dx / d;
}
// Joint C at crank angle th and its first and second derivatives with respect to the
// angle, by central differences of the closed form.
inline void four_bar_c_rates(double th, double c[2], double d1[2], double d2[2]) {
  const double h1 = 1e-5, h2 = 1e-3;
  double p[2], m[2], pp[2], mm[2];
  four_bar_c(th, c[0], c[1]);
  four_bar_c(th + h1, p[0], p[1]);
  four_bar_c(th - h1, m[0], m[1]);
  four_bar_c(th + h2, pp[0], pp[1]);
  four_bar_c(th - h2, mm[0], mm[1]);
  for (int i = 0; i < 2; ++i) {
    d1[i] = (p[i] - m[i]) / (2 * h1);
    d2[i] = (pp[i] - 2 * c[i] + mm[i]) / (h2 * h2);
  }
}
inline double rocker_angle(double th) {
  double cx, cy;
  four_bar_c(th, cx, cy);
  return std::atan2(cy, cx - FB_G);
}

inline void four_bar(double th0 = 0.0) {
  double cx, cy;
  four_bar_c(th0, cx, cy);
  nodes({{FB_G, 0, 1, 0, 0, 5},
         {0, 0, 1, 3},
         {FB_R * std::cos(th0), FB_R * std::sin(th0), 4, 1},
         {cx, cy, 4, 1},
         {FB_G, 0, 1, 1}});
  vectors({{2, 3, 6, 1}, {3, 4, 2}, {4, 1, 2}, {2, 1, 1}});
  loop(1, {1, 1, 1, -1});
  succession({{2, 1}, {3, 1}, {4, 1}, {1, 1}});
  rotary_driver(1, 3, 2, 1);
  MODELLO_OK = true;
}

// Offset slider-crank: crank A(0,0)-B r, rod B-C l, C sliding on the line y = e.
// Nodes: 1 F(50,0) (reference line), 2 A, 3 B, 4 C, 5 P(-100, e) direction point,
// 6 carriage C' coincident with C. Vectors: 1 crank, 2 rod, 3 slide P->C, 4 A->P.
inline constexpr double SC_R = 40, SC_L = 120, SC_E = 10;
inline double slider_x(double th) {
  const double s = SC_R * std::sin(th) - SC_E;
  return SC_R * std::cos(th) + std::sqrt(SC_L * SC_L - s * s);
}
inline double slider_dx(double th) {
  const double s = SC_R * std::sin(th) - SC_E, q = std::sqrt(SC_L * SC_L - s * s);
  return -SC_R * std::sin(th) - s * SC_R * std::cos(th) / q;
}
inline double slider_ddx(double th) {
  const double c = SC_R * std::cos(th);
  const double s = SC_R * std::sin(th) - SC_E, q = std::sqrt(SC_L * SC_L - s * s);
  return -c - (c * c - s * SC_R * std::sin(th)) / q - s * s * c * c / (q * q * q);
}
inline void slider_crank(double th0 = 0.0) {
  const double x0 = slider_x(th0);
  nodes({{50, 0, 1},
         {0, 0, 1, 3},
         {SC_R * std::cos(th0), SC_R * std::sin(th0), 4, 1},
         {x0, SC_E, 4, 1, 0, 6},
         {-100, SC_E, 8},
         {x0, SC_E, 2, 0, 5}});
  vectors({{2, 3, 6, 1}, {3, 4, 2}, {5, 4, 3}, {2, 5, 1}});
  loop(1, {1, 1, -1, -1});
  succession({{2, 1}, {3, 1}, {4, 1}, {5, 1}});
  rotary_driver(1, 3, 2, 1);
  MODELLO_OK = true;
}

// One analysis step from given driver values, as the analysis driver runs it:
// drivers, Newton-Raphson, nodes, velocities and accelerations, prediction.
struct Stepper {
  bool first = true;
  bool armed = true;
  int iter = 0;
  void start() {
    KIN_PREPARA();
    first = true;
    armed = true;
  }
  int step(double pos, double vel, double acc, float toll = 1e-4f, int maxit = 30) {
    KINAZ.POSIZ(1) = float(pos);
    KINAZ.VELOC(1) = float(vel);
    KINAZ.ACC(1) = float(acc);
    KINAZ.DELTAQ(1) = float(KINAZ.POSIZ(1) - KINAZ.POSOLD(1));
    KINVET.SPOSTINGR.fill(0.0);
    STEEP1_VETTORI(first);
    first = false;
    const int st = KIN_NEWTON(toll, maxit, armed, iter);
    if (st != NR_CONVERGE) return st;
    if (!RICALC()) return -1;
    int ier = 0;
    VELOX(ier);
    if (!TAUGAM()) return -1;
    NEWPOS();
    return st;
  }
};

}  // namespace kfx

namespace kfx {

// Watt six-bar: the four-bar above, and a second four-bar driven by a link D-E
// fixed to the rocker: D-E 40, E-F 110, F-G 60, ground D-G 100.
// Extra nodes: 6 E (fixed to the rocker), 7 F, 8 G (frame).
// Extra vectors: 5 D->E (rocker's class), 6 E->F, 7 F->G, 8 D->G (ground).
inline void six_bar() {
  four_bar();
  const double ex = FB_G, ey = -40, gx = 200, gy = 0;
  const double dx = gx - ex, dy = gy - ey, d = std::hypot(dx, dy);
  const double a = (110.0 * 110.0 - 60.0 * 60.0 + d * d) / (2 * d), h = std::sqrt(110.0 * 110.0 - a * a);
  const double fx = ex + a * dx / d - h * dy / d, fy = ey + a * dy / d + h * dx / d;
  const int l = DATAB.LIVELLO;
  auto put = [l](int i, double x, double y, int kod, int ipen) {
    DATAB.XM(i, l) = float(x);
    DATAB.YM(i, l) = float(y);
    DATAB.KOD(i, l) = kod;
    DATAB.IPEN(i, l) = ipen;
  };
  put(6, ex, ey, 4, 0);
  DATAB.ELEM(6, l) = 5;
  put(7, fx, fy, 4, 1);
  put(8, gx, gy, 1, 1);
  DATAB.NNODI(l) = 8;
  vectors({{2, 3, 6, 1}, {3, 4, 2}, {4, 1, 2}, {2, 1, 1}, {1, 6, 4, 0, 0, 3}, {6, 7, 2}, {7, 8, 2}, {1, 8, 1}});
  loop(2, {0, 0, 0, 0, 1, 1, 1, -1});
  succession({{2, 1}, {3, 1}, {4, 1}, {1, 1}, {1, 2}, {6, 2}, {7, 2}, {8, 2}});
}

}  // namespace kfx
