// Whole analyses of carriages and sliders on guides, against closed-form mechanics:
// the positions, the abscissae, the velocities and accelerations in the result files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "../common/records.h"
#include "../common/tempdir.h"
#include "../model/mech_fixtures.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "guide_fixtures.h"
#include "kinematics/speed.h"
#include "model/equaut.h"
#include "platform/units.h"

using gfx::PI;
namespace fs = std::filesystem;

namespace {

using test_common::records;

// A point moving with the driver's position q, with its first and second
// derivatives by central differences.
struct Moto {
  double x, y, vx, vy, ax, ay;
};
Moto derivate(const std::function<void(double, double&, double&)>& f, double q, double w) {
  Moto m{};
  const double h1 = 1e-5, h2 = 1e-3;
  double xp, yp, xm, ym, xpp, ypp, xmm, ymm;
  f(q, m.x, m.y);
  f(q + h1, xp, yp);
  f(q - h1, xm, ym);
  f(q + h2, xpp, ypp);
  f(q - h2, xmm, ymm);
  m.vx = (xp - xm) / (2 * h1) * w;
  m.vy = (yp - ym) / (2 * h1) * w;
  m.ax = (xpp - 2 * m.x + xmm) / (h2 * h2) * w * w;
  m.ay = (ypp - 2 * m.y + ymm) / (h2 * h2) * w * w;
  return m;
}

// The intersection of the circles about A (radius ra) and B (radius rb) on the left
// of A->B.
void cerchi(double ax, double ay, double ra, double bx, double by, double rb, double& x, double& y) {
  const double dx = bx - ax, dy = by - ay, d = std::hypot(dx, dy);
  const double a = (ra * ra - rb * rb + d * d) / (2 * d), h = std::sqrt(ra * ra - a * a);
  x = ax + a * dx / d - h * dy / d;
  y = ay + a * dy / d + h * dx / d;
}

class Pattini : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    fx::clear_all();
    gfx::clear_all();
    fio::close_all();
    RESET_KEYS();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_guideslide_");
    INIT_SCRATCH_NAMES();
  }
  void TearDown() override {
    fio::close_all();
    gfx::clear_all();
    test_common::leave_temp_dir(old, dir);
  }
  // Every driver at the constant speed w from its start over tmax, in steps of passo.
  int analisi(double w, float tmax, float passo) {
    const int L = DATAB.LIVELLO;
    LEGINP.TMAX(L) = tmax;
    LEGINP.PASSO(L) = passo;
    for (int d = 1; d <= LEGINP.NINP(L); ++d) {
      LEGINP.ISOTTP(d, L) = 3;
      LEGINP.TINIZ(d, L) = 0.0f;
      LEGINP.TSIN(d, L) = 0.0f;
      LEGINP.TCICLO(d, L) = tmax;
      LEGINP.TFINE(d, L) = tmax + passo;
      LEGINP.NCICLI(d, L) = -1;
      const double corsa = w * tmax;
      LEGINP.DAL(1, 4, d, L) = float(LEGINP.ITIPO(d, L) == 2 ? corsa : corsa * 180.0 / PI);
      LEGINP.DAL(3, 4, d, L) = float(w);
      LEGINP.DAL(5, 4, d, L) = 0.0f;
    }
    bool ok = false;
    EQUAUT(ok);
    EXPECT_TRUE(ok);
    int result = -7, maxit = 30;
    float toll = 1e-5f;
    bool interrupted = true, esc = true;
    SPEED(result, toll, maxit, interrupted, esc);
    return result;
  }
};

}  // namespace

// Crank 30 about (0, 0) at 1 rad/s, rod 80, carriage on the arc of centre (100, 0),
// R 60, between (100, 60) and (40, 0); laid counter-clockwise from (100, 60), or
// clockwise from (40, 0).
TEST_F(Pattini, CarriageOnAnArcFollowsTheCircleIntersection) {
  for (int verso : {1, -1}) {
    fx::clear_all();
    gfx::clear_all();
    const double f0 = 0.0;
    auto carrello = [](double q, double& x, double& y) {
      cerchi(30 * std::cos(q), 30 * std::sin(q), 80, 100, 0, 60, x, y);
    };
    double cx, cy;
    carrello(f0, cx, cy);
    fx::nodes({{0, 0, 1}, {30, 0, 4, 1}, {float(cx), float(cy), 5, 1, 4}, {100, 60, 11}});
    fx::driver(1, 1, 2);
    // The guide, its reference node 4.
    PAR_TRATTO.ANGOLO_RADIALE = true;
    PAR_TRATTO.XI_ARCO = verso == 1 ? 100 : 40;
    PAR_TRATTO.YI_ARCO = verso == 1 ? 60 : 0;
    PAR_TRATTO.FI_ARCO = float(verso == 1 ? PI / 2 : PI);
    PAR_TRATTO.R_ARCO = 60;
    PAR_TRATTO.AMP_ARCO = float(PI / 2);
    PAR_TRATTO.VERSO_ARCO = verso;
    ARCO_CIRC(1);
    NODO_LETTO = 4;
    ++NUM_GUIDA(1);
    ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, true));
    PAR_TRATTO.ANGOLO_RADIALE = false;
    const float passo = float(5 * PI / 180);
    ASSERT_EQ(analisi(1.0, float(2 * PI), passo), SPEED_OK) << verso;
    const auto xy = records(NOMEXY.str());
    const auto svn = records(NOMESVN.str());
    const auto svg = records(NOMESVG.str());
    ASSERT_GE(xy.size(), 72u);
    for (std::size_t k = 0; k < xy.size(); ++k) {
      const double q = xy[k][1];
      const Moto m = derivate(carrello, q, 1.0);
      EXPECT_NEAR(xy[k][2 + 2 * 2], m.x, 1e-4) << verso << " " << k;
      EXPECT_NEAR(xy[k][3 + 2 * 2], m.y, 1e-4) << verso << " " << k;
      const double psi = std::atan2(m.y, m.x - 100);
      EXPECT_NEAR(svg[k][1 + 3 * 2], verso == 1 ? 60 * (psi - PI / 2) : 60 * (PI - psi), 1e-3) << k;
      const double v = std::hypot(m.vx, m.vy);
      EXPECT_NEAR(svn[k][1 + 4 * 2], m.vx, 1e-4 * v + 1e-6) << verso << " " << k;
      EXPECT_NEAR(svn[k][2 + 4 * 2], m.vy, 1e-4 * v + 1e-6) << verso << " " << k;
      // The acceleration: its normal part v^2 / R towards the centre either way.
      const double a = std::hypot(m.ax, m.ay);
      EXPECT_NEAR(svn[k][3 + 4 * 2], m.ax, 2e-3 * a + 1e-4) << verso << " " << k;
      EXPECT_NEAR(svn[k][4 + 4 * 2], m.ay, 2e-3 * a + 1e-4) << verso << " " << k;
    }
  }
}

// The four-bar of 100/40/120/80 whose rocker is replaced by a link from the
// coupler-rocker joint C to a slider fixed to it (kind 6) on the arc of radius 60
// about the rocker pivot D(100, 0), the link radial: the link turns with the rocker.
TEST_F(Pattini, ASliderFixedToItsLinkTurnsWithTheRocker) {
  auto giunto = [](double th, double& x, double& y) {
    cerchi(40 * std::cos(th), 40 * std::sin(th), 120, 100, 0, 80, x, y);
  };
  auto rocker = [&](double th, double& a, double& unused) {
    double x, y;
    giunto(th, x, y);
    a = std::atan2(y, x - 100);
    unused = 0;
  };
  double cx, cy;
  giunto(0.0, cx, cy);
  const double px = 100 + 0.75 * (cx - 100), py = 0.75 * cy;
  const double a0 = 40 * PI / 180;
  fx::nodes({{0, 0, 1},
             {40, 0, 4, 1},
             {float(cx), float(cy), 4, 1},
             {float(px), float(py), 6, 1, 5},
             {float(100 + 60 * std::cos(a0)), float(60 * std::sin(a0)), 11}});
  fx::driver(1, 1, 2);
  PAR_TRATTO.ANGOLO_RADIALE = true;
  PAR_TRATTO.XI_ARCO = float(100 + 60 * std::cos(a0));
  PAR_TRATTO.YI_ARCO = float(60 * std::sin(a0));
  PAR_TRATTO.FI_ARCO = float(a0);
  PAR_TRATTO.R_ARCO = 60;
  PAR_TRATTO.AMP_ARCO = float(110 * PI / 180);
  PAR_TRATTO.VERSO_ARCO = 1;
  ARCO_CIRC(1);
  NODO_LETTO = 5;
  ++NUM_GUIDA(1);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, true));
  PAR_TRATTO.ANGOLO_RADIALE = false;
  ASSERT_EQ(analisi(1.0, float(2 * PI), float(5 * PI / 180)), SPEED_OK);
  EXPECT_EQ(KINSYS.NUMPG, 1);
  const auto xy = records(NOMEXY.str());
  const auto svn = records(NOMESVN.str());
  const auto svg = records(NOMESVG.str());
  ASSERT_GE(xy.size(), 72u);
  for (std::size_t k = 0; k < xy.size(); ++k) {
    const double th = xy[k][1];
    const Moto r = derivate(rocker, th, 1.0);  // x: the rocker angle, vx its rate, ax ...
    const double rx = xy[k][2 + 2 * 3] - xy[k][2 + 2 * 2], ry = xy[k][3 + 2 * 3] - xy[k][3 + 2 * 2];
    EXPECT_NEAR(std::hypot(rx, ry), 20, 1e-3) << k;
    // The link C->P points from the joint back to the pivot.
    EXPECT_LT(gfx::ang_diff(std::atan2(ry, rx), r.x + PI), 1e-5) << k;
    EXPECT_NEAR(svg[k][1 + 3 * 3], 60 * (r.x - a0), 1e-3) << k;
    const double vx = svn[k][1 + 4 * 3] - svn[k][1 + 4 * 2], vy = svn[k][2 + 4 * 3] - svn[k][2 + 4 * 2];
    const double ax = svn[k][3 + 4 * 3] - svn[k][3 + 4 * 2], ay = svn[k][4 + 4 * 3] - svn[k][4 + 4 * 2];
    const double w = (rx * vy - ry * vx) / 400, al = (rx * ay - ry * ax) / 400;
    EXPECT_NEAR(w, r.vx, 1e-4 * (std::fabs(r.vx) + 0.1)) << k;
    EXPECT_NEAR(al, r.ax, 2e-3 * (std::fabs(r.ax) + 0.1)) << k;
  }
}

namespace {

// The line-arc-line guide in closed form, continued straight beyond its upper end.
void percorso(double s, double& x, double& y, double& tx, double& ty) {
  if (s <= 100) {
    x = s, y = 0, tx = 1, ty = 0;
  } else if (s <= 100 + 25 * PI) {
    const double a = (s - 100) / 50;
    x = 100 + 50 * std::sin(a), y = 50 - 50 * std::cos(a), tx = std::cos(a), ty = std::sin(a);
  } else {
    x = 150, y = 50 + (s - 100 - 25 * PI), tx = 0, ty = 1;
  }
}

}  // namespace

// A carriage pushed along the line-arc-line guide at 10 mm/s by a linear driver, past
// both joints and 20 mm beyond the upper end, a rod of 200 to a slider on y = -40.
TEST_F(Pattini, ACarriagePushedAcrossTheJointsAndPastTheEnd) {
  const double s0 = 10;
  gfx::carrello_spinto(s0);
  const double smax = VETTINI_GUIDA(1)->S_MAX;
  const float tmax = float((smax + 20 - s0) / 10);
  ASSERT_EQ(analisi(10.0, tmax, 0.25f), SPEED_OK);
  const auto xy = records(NOMEXY.str());
  const auto svn = records(NOMESVN.str());
  ASSERT_GE(xy.size(), std::size_t(tmax / 0.25f));
  int sull_arco = 0, oltre = 0;
  for (std::size_t k = 0; k < xy.size(); ++k) {
    const double t = xy[k][1], s = s0 + 10 * t;
    double x, y, tx, ty;
    percorso(s, x, y, tx, ty);
    EXPECT_NEAR(xy[k][2 + 2 * 1], x, 2e-3) << t;
    EXPECT_NEAR(xy[k][3 + 2 * 1], y, 2e-3) << t;
    EXPECT_NEAR(svn[k][1 + 4 * 1], 10 * tx, 1e-3) << t;
    EXPECT_NEAR(svn[k][2 + 4 * 1], 10 * ty, 1e-3) << t;
    const bool arco = s > 100 && s < 100 + 25 * PI;
    sull_arco += arco;
    oltre += s > smax;
    // On the arc the acceleration is v^2 / R = 2 towards the centre (100, 50).
    const double ax = arco ? 2 * (100 - x) / 50 : 0, ay = arco ? 2 * (50 - y) / 50 : 0;
    if (std::fabs(s - 100) > 1e-3 && std::fabs(s - 100 - 25 * PI) > 1e-3) {
      EXPECT_NEAR(svn[k][3 + 4 * 1], ax, 1e-3) << t;
      EXPECT_NEAR(svn[k][4 + 4 * 1], ay, 1e-3) << t;
    }
    EXPECT_NEAR(xy[k][2 + 2 * 2], x + std::sqrt(200 * 200 - (y + 40) * (y + 40)), 2e-3) << t;
    EXPECT_NEAR(xy[k][3 + 2 * 2], -40, 1e-4) << t;
  }
  EXPECT_GT(sull_arco, 10);
  EXPECT_GE(oltre, 7);
}

namespace {

// The abscissa on the line-arc-line guide of the carriage held by the rod of 80 from
// the tip of the crank of 40 about (130, 110) at angle q, found from s near S0.
double ascissa(double q, double s0) {
  const double bx = 130 + 40 * std::cos(q), by = 110 + 40 * std::sin(q);
  auto f = [&](double s) {
    double x, y, tx, ty;
    percorso(s, x, y, tx, ty);
    return std::hypot(x - bx, y - by) - 80;
  };
  double s = s0;
  for (int it = 0; it < 100; ++it) {
    const double h = 1e-6, d = (f(s + h) - f(s - h)) / (2 * h);
    double n = s - f(s) / d;
    if (std::fabs(n - s) > 10) n = s + std::copysign(10.0, n - s);
    s = n;
    if (std::fabs(f(s)) < 1e-12) break;
  }
  return s;
}

}  // namespace

// The same guide, the carriage moved by a crank and rod (its abscissa an unknown) back
// and forth across both joints.
TEST_F(Pattini, ACarriageMovedByACrankAcrossBothJoints) {
  double s0 = ascissa(0.0, 50.0), x0, y0, tx, ty;
  percorso(s0, x0, y0, tx, ty);
  fx::nodes({{0, 0, 11}, {130, 110, 1}, {170, 110, 4, 1}, {float(x0), float(y0), 5, 1, 1}});
  fx::driver(1, 1, 3);
  gfx::guida_lal_dal_nodo();
  ASSERT_EQ(analisi(1.0, float(2 * PI), float(2.5 * PI / 180)), SPEED_OK);
  const auto xy = records(NOMEXY.str());
  const auto svn = records(NOMESVN.str());
  const auto svg = records(NOMESVG.str());
  ASSERT_GE(xy.size(), 144u);
  double s = s0, smin = 1e9, smax = -1e9;
  for (std::size_t k = 0; k < xy.size(); ++k) {
    const double q = xy[k][1];
    s = ascissa(q, s);
    const double h = 1e-5, sp = ascissa(q + h, s), sm = ascissa(q - h, s);
    double x, y, xp, yp, xm, ym;
    percorso(s, x, y, tx, ty);
    percorso(sp, xp, yp, tx, ty);
    percorso(sm, xm, ym, tx, ty);
    smin = std::min(smin, s);
    smax = std::max(smax, s);
    EXPECT_NEAR(svg[k][1 + 3 * 3], s, 2e-3) << q;
    EXPECT_NEAR(xy[k][2 + 2 * 3], x, 2e-3) << q;
    EXPECT_NEAR(xy[k][3 + 2 * 3], y, 2e-3) << q;
    const double vx = (xp - xm) / (2 * h), vy = (yp - ym) / (2 * h);
    EXPECT_NEAR(svn[k][1 + 4 * 3], vx, 1e-3 * (1 + std::hypot(vx, vy))) << q;
    EXPECT_NEAR(svn[k][2 + 4 * 3], vy, 1e-3 * (1 + std::hypot(vx, vy))) << q;
  }
  EXPECT_LT(smin, 90);
  EXPECT_GT(smax, 190);
}
