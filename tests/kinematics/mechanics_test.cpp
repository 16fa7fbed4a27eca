// The kinematic kernels against closed-form mechanics: four-bar, offset slider-crank,
// crank tip, and the Jacobian against central differences of the closure sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kin_fixtures.h"
#include "kinematics/jacobian.h"
#include "kinematics/system.h"
#include "kinematics/unknowns.h"

using namespace kfx;

namespace {

class Mechanics : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
};

TEST_F(Mechanics, FourBarUnknownsAreCouplerThenRocker) {
  four_bar();
  SKVETT();
  EXPECT_EQ(DATAC.KVETT(1, 1), 0);  // driven crank
  EXPECT_EQ(DATAC.KVETT(1, 2), 1);
  EXPECT_EQ(DATAC.KVETT(1, 3), 2);
  EXPECT_EQ(DATAC.KVETT(1, 4), 0);
  EXPECT_EQ(KIN_NEQ(), 2);
}

TEST_F(Mechanics, FourBarOverAFullTurnMatchesClosedForm) {
  four_bar();
  const double w = 2 * PI;  // one turn per second
  Stepper s;
  s.start();
  // Peak rocker rates over the turn, for the scale of the relative tolerance.
  double wpeak = 0, apeak = 0;
  for (int k = 0; k < 72; ++k) {
    const double th = k * 5.0 * PI / 180.0, h = 1e-4;
    const double d1 = (rocker_angle(th + h) - rocker_angle(th - h)) / (2 * h);
    const double d2 = (rocker_angle(th + h) - 2 * rocker_angle(th) + rocker_angle(th - h)) / (h * h);
    wpeak = std::max(wpeak, std::fabs(d1 * w));
    apeak = std::max(apeak, std::fabs(d2 * w * w));
  }
  for (int k = 0; k <= 72; ++k) {
    const double th = k * 5.0 * PI / 180.0;
    // A residual tolerance of 1e-6 mm (the analysis defaults allow it) for 1e-4 mm.
    ASSERT_EQ(s.step(th, w, 0.0, 1e-6f), NR_CONVERGE) << "step " << k;
    double cx, cy;
    four_bar_c(th, cx, cy);
    EXPECT_NEAR(DATAB.XSOL(3), FB_R * std::cos(th), 1e-4) << k;
    EXPECT_NEAR(DATAB.YSOL(3), FB_R * std::sin(th), 1e-4) << k;
    EXPECT_NEAR(DATAB.XSOL(4), cx, 1e-4) << k;
    EXPECT_NEAR(DATAB.YSOL(4), cy, 1e-4) << k;
    // Rocker rates from central differences of the closed form (h = 1e-3 rad).
    const double h = 1e-3;
    const double p0 = rocker_angle(th), pp = rocker_angle(th + h), pm = rocker_angle(th - h);
    const double om = (pp - pm) / (2 * h) * w;
    const double al = (pp - 2 * p0 + pm) / (h * h) * w * w;
    EXPECT_NEAR(KINRIS.SOLVEL(2), om, 1e-4 * std::fabs(om) + 1e-5 * wpeak) << k;
    EXPECT_NEAR(KINRIS.SOLACC(2), al, 1e-4 * std::fabs(al) + 1e-5 * apeak) << k;
    // Coincident node D' and frame nodes stay at rest.
    EXPECT_EQ(KINRIS.TAUX(1), 0.0f);
    EXPECT_EQ(KINRIS.TAUX(5), 0.0f);
  }
}

TEST_F(Mechanics, CrankTipSpeedAndAcceleration) {
  four_bar();
  const double w = 3.0;
  Stepper s;
  s.start();
  for (double deg : {0.0, 30.0, 100.0, 200.0, 315.0}) {
    const double th = deg * PI / 180.0;
    ASSERT_EQ(s.step(th, w, 0.0), NR_CONVERGE);
    const double r = FB_R;
    EXPECT_NEAR(KINRIS.TAUX(3), -w * r * std::sin(th), 1e-4 * w * r) << deg;
    EXPECT_NEAR(KINRIS.TAUY(3), w * r * std::cos(th), 1e-4 * w * r) << deg;
    EXPECT_NEAR(KINRIS.GAMMAX(3), -w * w * r * std::cos(th), 1e-4 * w * w * r) << deg;
    EXPECT_NEAR(KINRIS.GAMMAY(3), -w * w * r * std::sin(th), 1e-4 * w * w * r) << deg;
  }
}

TEST_F(Mechanics, OffsetSliderCrankPositionVelocityAcceleration) {
  slider_crank();
  SKVETT();
  EXPECT_EQ(DATAC.KVETT(1, 2), 1);  // rod angle
  EXPECT_EQ(DATAC.KVETT(2, 3), 2);  // slide length
  const double w = 2 * PI, al = 5.0;
  Stepper s;
  s.start();
  for (int k = 0; k <= 72; ++k) {
    const double th = k * 5.0 * PI / 180.0;
    ASSERT_EQ(s.step(th, w, al, 1e-6f), NR_CONVERGE) << k;
    const double x = slider_x(th);
    EXPECT_NEAR(DATAB.XSOL(4), x, 1e-4) << k;
    EXPECT_NEAR(DATAB.YSOL(4), SC_E, 1e-4) << k;
    EXPECT_EQ(DATAB.XSOL(6), DATAB.XSOL(4));  // the carriage follows its node
    const double v = slider_dx(th) * w;
    const double a = slider_ddx(th) * w * w + slider_dx(th) * al;
    EXPECT_NEAR(KINRIS.SOLVEL(2), v, 1e-4 * std::fabs(v) + 1e-3) << k;
    EXPECT_NEAR(KINRIS.SOLACC(2), a, 1e-4 * std::fabs(a) + 1e-2) << k;
    EXPECT_NEAR(KINRIS.TAUX(4), v, 1e-4 * std::fabs(v) + 1e-3) << k;
    EXPECT_NEAR(KINRIS.TAUY(4), 0.0, 1e-3) << k;
    EXPECT_NEAR(KINRIS.GAMMAX(6), a, 1e-4 * std::fabs(a) + 1e-2) << k;
  }
}

// Closure sums of the state moved by increments du (unknown k by du[k-1]).
std::vector<double> sums_at(const std::vector<double>& du) {
  const Kinvet keep = KINVET;
  INCOGN(du.data());
  D1D2D3(KINVET.ANGLE);
  std::vector<double> f(230, 0.0);
  TELAIO(f.data());
  KINVET = keep;
  return f;
}

TEST_F(Mechanics, JacobianMatchesCentralDifferences) {
  struct Case {
    const char* name;
    void (*build)(double);
    double th;
  };
  const Case cases[] = {{"four-bar", four_bar, 0.7}, {"four-bar", four_bar, 3.9}, {"slider-crank", slider_crank, 2.2}};
  for (const Case& c : cases) {
    clear_all();
    c.build(c.th);
    KIN_PREPARA();
    JACOBI();
    const int N = KIN_NEQ();
    const double h = 1e-6;
    for (int k = 1; k <= N; ++k) {
      std::vector<double> up(N, 0.0), dn(N, 0.0);
      up[k - 1] = h;
      dn[k - 1] = -h;
      const auto fp = sums_at(up), fm = sums_at(dn);
      for (int i = 1; i <= N; ++i)
        EXPECT_NEAR(KINSYS.JAC(i, k), (fp[i - 1] - fm[i - 1]) / (2 * h), 1e-5) << c.name << " " << i << "," << k;
    }
  }
}

TEST_F(Mechanics, ZeroLengthSlideFailsTheStepInsteadOfSpreadingNan) {
  slider_crank();
  KIN_PREPARA();
  KINVET.MODULO(3) = 0.0;
  KINVET.DELTAX(3) = KINVET.DELTAY(3) = 0.0;
  KINSYS.MODULO_NULLO = false;
  JACOBI();
  EXPECT_TRUE(KINSYS.MODULO_NULLO);
  for (int i = 1; i <= 2; ++i)
    for (int k = 1; k <= 2; ++k) EXPECT_FALSE(std::isnan(KINSYS.JAC(i, k)));
  bool armed = false;
  int iter = 0;
  EXPECT_EQ(KIN_NEWTON(1e-4f, 30, armed, iter), NR_FALLITO);
}

TEST_F(Mechanics, NodesNotJoinedAbandonWithTheMessage) {
  four_bar();
  KIN_PREPARA();
  DATAC.MATEST(1, 1) = 5;  // the crank no longer joins A and B
  EXPECT_FALSE(RICALC());
  EXPECT_FALSE(TAUGAM());
  const auto& shown = platform::script_ui().shown;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2].text, " ERRORE IN RICALC");
  EXPECT_EQ(shown.back().text, " ERRORE \"1\" NELLA SUB. \"TAUGAM\"");
}

}  // namespace

namespace {

double dist(int a, int b) { return std::hypot(DATAB.XSOL(a) - DATAB.XSOL(b), DATAB.YSOL(a) - DATAB.YSOL(b)); }

TEST_F(Mechanics, SixBarKeepsEveryLinkLengthAndTurnsTheFixedPointWithTheRocker) {
  six_bar();
  Stepper s;
  s.start();
  const double w = 2 * PI;
  for (int k = 0; k <= 72; ++k) {
    const double th = k * 5.0 * PI / 180.0;
    ASSERT_EQ(s.step(th, w, 0.0, 1e-6f), NR_CONVERGE) << k;
    double cx, cy;
    four_bar_c(th, cx, cy);
    EXPECT_NEAR(DATAB.XSOL(4), cx, 1e-4) << k;
    EXPECT_NEAR(dist(1, 6), 40.0, 1e-4) << k;
    EXPECT_NEAR(dist(6, 7), 110.0, 1e-4) << k;
    EXPECT_NEAR(dist(7, 8), 60.0, 1e-4) << k;
    // E keeps its angle to the rocker: D->E is the rocker direction D->C turned by a
    // constant, and it turns at the rocker's rate.
    const double rock = std::atan2(cy, cx - FB_G);
    const double de = std::atan2(DATAB.YSOL(6), DATAB.XSOL(6) - FB_G);
    const double off0 = std::atan2(-40.0, 0.0) - rocker_angle(0.0);
    EXPECT_NEAR(std::remainder(de - rock - off0, 2 * PI), 0.0, 1e-5) << k;
    EXPECT_NEAR(KINRIS.TAUX(6), -KINRIS.SOLVEL(2) * DATAB.YSOL(6), 1e-3 * (1 + std::fabs(KINRIS.TAUX(6)))) << k;
  }
}

}  // namespace
