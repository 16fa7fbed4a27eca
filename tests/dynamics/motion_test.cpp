// Whole runs of the step loop against closed-form mechanics: the period of a
// pendulum released at 90 degrees, the order of the rule, the energy of a four-bar
// falling under gravity, the work of a constant force on a slider-crank, and the
// point mass at the tip of a massless link.
#include <cmath>
#include <cstdio>

#include "dyn_fixtures.h"

namespace {

using namespace dyfx;

class Motion : public DynTest {};

// Times at which x (item ix of the positions records) crosses 0 going down, by a
// cubic through the four records around each crossing.
std::vector<double> crossings(const std::vector<std::vector<float>>& p, int ix) {
  std::vector<double> out;
  for (std::size_t k = 1; k + 2 < p.size(); ++k) {
    const double x0 = p[k][ix], x1 = p[k + 1][ix];
    if (!(x0 > 0.0 && x1 <= 0.0)) continue;
    double t[4], x[4];
    for (int i = 0; i < 4; ++i) {
      t[i] = p[k - 1 + i][1];
      x[i] = p[k - 1 + i][ix];
    }
    auto f = [&](double s) {
      double v = 0.0;
      for (int i = 0; i < 4; ++i) {
        double w = x[i];
        for (int j = 0; j < 4; ++j)
          if (j != i) w *= (s - t[j]) / (t[i] - t[j]);
        v += w;
      }
      return v;
    };
    double a = t[1], b = t[2];
    for (int it = 0; it < 60; ++it) {
      const double m = 0.5 * (a + b);
      (f(m) > 0.0 ? a : b) = m;
    }
    out.push_back(0.5 * (a + b));
  }
  return out;
}

double period(const std::vector<double>& c) { return (c.back() - c.front()) / double(c.size() - 1); }

// A link of m = 2 kg, centre at d = 0.15 m on a 0.25 m link, J = 0.004 kg m^2.
constexpr double PM = 2.0, PD = 0.15, PLEN = 0.25, PJ = 0.004;

void pendulum_link() {
  pendulum(PLEN * 1000.0, 0.0);
  ASSERT_TRUE(DynTest::build());
  link_mass(1, float(PM), float(PJ), float(PD / PLEN));
  MASSE.GRAVY(1) = -float(G);
}

TEST_F(Motion, PendulumReleasedAtNinetyDegreesHasTheEllipticPeriod) {
  pendulum_link();
  ASSERT_EQ(run(0.001f, 5.0f), DIN_FINE);
  const auto p = positions();
  ASSERT_EQ(p.size(), 5001u);
  const auto c = crossings(p, 4);
  ASSERT_GE(c.size(), 5u);
  const double exact =
      4.0 * std::sqrt((PM * PD * PD + PJ) / (PM * G * PD)) * std::comp_ellint_1(std::sin(PI / 4.0));
  EXPECT_NEAR(period(c) / exact, 1.0, 1e-5) << period(c) << " against " << exact;
}

// The tip angle at t = 1 s for a step h.
double tip_angle_at_one_second(float h) {
  RESET_DINAM();
  const int ok = DynTest::run(h, 1.0f);
  EXPECT_EQ(ok, DIN_FINE);
  const auto p = DynTest::positions();
  for (const auto& r : p)
    if (std::fabs(r[1] - 1.0f) < 1e-6f) return std::atan2(double(r[5]), double(r[4]));
  ADD_FAILURE() << "no record at t = 1 for h = " << h;
  return 0.0;
}

TEST_F(Motion, HalvingTheStepShowsTheOrderOfTheRule) {
  pendulum_link();
  const double ref = tip_angle_at_one_second(0.005f);
  // Steps large enough for the error to stand above the rounding of the positions
  // kept in single precision.
  const float hs[] = {0.1f, 0.05f, 0.025f};
  double e[3];
  for (int i = 0; i < 3; ++i) e[i] = std::fabs(tip_angle_at_one_second(hs[i]) - ref);
  const double o1 = std::log2(e[0] / e[1]), o2 = std::log2(e[1] / e[2]);
  std::printf("pendulum angle error at 1 s: h 100 ms %.3e, 50 ms %.3e, 25 ms %.3e; orders %.2f %.2f\n", e[0], e[1],
              e[2], o1, o2);
  EXPECT_GT(o1, 3.5);
  EXPECT_GT(o2, 3.5);
}

// Energy of the level from the records: links through their two nodes and mass data,
// concentrated masses through their node; SI units.
double energy(const std::vector<float>& xy, const std::vector<float>& sv, double* kinetic = nullptr) {
  const int L = DATAB.LIVELLO;
  double ek = 0.0, ep = 0.0;
  auto X = [&](int n) { return xy[2 * n] / 1000.0; };
  auto Y = [&](int n) { return xy[2 * n + 1] / 1000.0; };
  auto VX = [&](int n) { return sv[4 * n - 3] / 1000.0; };
  auto VY = [&](int n) { return sv[4 * n - 2] / 1000.0; };
  for (int k = 1; k <= MASSE.NELEM(L); ++k) {
    const int a = MASSE.NP2(k), b = MASSE.NP(k);
    const double rx = X(b) - X(a), ry = Y(b) - Y(a);
    const double om = (rx * (VY(b) - VY(a)) - ry * (VX(b) - VX(a))) / (rx * rx + ry * ry);
    const double gx = MASSE.XG(k, L) * rx - MASSE.YG(k, L) * ry, gy = MASSE.XG(k, L) * ry + MASSE.YG(k, L) * rx;
    const double vx = VX(a) - om * gy, vy = VY(a) + om * gx;
    ek += 0.5 * MASSE.M(k, L) * (vx * vx + vy * vy) + 0.5 * MASSE.MJ(k, L) * om * om;
    ep -= MASSE.M(k, L) * (MASSE.GRAVX(L) * (X(a) + gx) + MASSE.GRAVY(L) * (Y(a) + gy));
  }
  for (int i = 1; i <= DATIFORZE.TOTFORZE(L); ++i) {
    if (DATIFORZE.MFORZE(i, 1, L) != 16 || DATIFORZE.MFORZE(i, 6, L) != 1) continue;
    const int n = DATIFORZE.MFORZE(i, 2, L);
    const double m = DATIFORZE.MFORZE1(i, 1, L);
    ek += 0.5 * m * (VX(n) * VX(n) + VY(n) * VY(n));
    ep -= m * (MASSE.GRAVX(L) * X(n) + MASSE.GRAVY(L) * Y(n));
  }
  if (kinetic) *kinetic = ek;
  return ek + ep;
}

// Largest drift of the energy from its start over a run, and the largest kinetic
// energy.
void drift(double& largest, double& kmax) {
  const auto p = DynTest::positions();
  const auto s = DynTest::node_rates();
  EXPECT_EQ(p.size(), s.size());
  largest = kmax = 0.0;
  const double e0 = energy(p[0], s[0]);
  for (std::size_t k = 0; k < p.size() && k < s.size(); ++k) {
    double ek = 0.0;
    const double e = energy(p[k], s[k], &ek);
    largest = std::fmax(largest, std::fabs(e - e0));
    kmax = std::fmax(kmax, ek);
  }
}

void heavy_four_bar() {
  four_bar(1.2);
  ASSERT_TRUE(DynTest::build());
  link_mass(1, 0.5f, 1.0e-4f);
  link_mass(2, 1.5f, 2.0e-3f, 0.4f, 0.1f);
  link_mass(3, 1.0f, 6.0e-4f);
  MASSE.GRAVY(1) = -float(G);
}

TEST_F(Motion, FourBarFallingUnderGravityKeepsItsEnergy) {
  heavy_four_bar();
  ASSERT_EQ(run(0.001f, 10.0f, 30, 1.0e-7f), DIN_FINE);
  double d = 0.0, kmax = 0.0;
  drift(d, kmax);
  ASSERT_GT(kmax, 0.01);
  std::printf("four-bar over 10 s at h = 1 ms: largest drift %.3e J, largest kinetic energy %.4f J (%.2e)\n", d,
              kmax, d / kmax);
  EXPECT_LT(d, 1.0e-4 * kmax);
}

TEST_F(Motion, FourBarDriftShrinksWithTheStep) {
  heavy_four_bar();
  double d4 = 0.0, d2 = 0.0, k = 0.0;
  ASSERT_EQ(run(0.004f, 10.0f, 30, 1.0e-7f), DIN_FINE);
  drift(d4, k);
  RESET_DINAM();
  ASSERT_EQ(run(0.002f, 10.0f, 30, 1.0e-7f), DIN_FINE);
  drift(d2, k);
  std::printf("four-bar largest drift over 10 s: h 4 ms %.3e J, h 2 ms %.3e J, ratio %.1f\n", d4, d2, d4 / d2);
  EXPECT_GT(d4 / d2, 8.0);
}

// Slider-crank without gravity: crank of inertia J and no mass, massless rod, point
// mass m on the piston pushed by a constant force F towards the crank.
TEST_F(Motion, SliderCrankUnderAConstantForceTurnsItsWorkIntoKineticEnergy) {
  const double th0 = PI / 6.0, J = 2.0e-3, m = 0.8, F = 5.0;
  slider_crank(th0);
  ASSERT_TRUE(build());
  link_mass(1, 0.0f, float(J));
  link_mass(2, 0.0f, 0.0f);
  action(1, 16, 3, float(m));
  action(2, 1, 3, 0.0f, -float(F), 0.0f);
  ASSERT_EQ(run(0.001f, 0.3f), DIN_FINE);
  const auto p = positions();
  const auto s = node_rates();
  ASSERT_EQ(p.size(), 301u);
  const double x0 = slider_x(th0) / 1000.0;
  double worst = 0.0;
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double bx = p[k][4], by = p[k][5];
    const double th = std::atan2(by, bx);
    const double bvx = s[k][5] / 1000.0, bvy = s[k][6] / 1000.0;
    const double om = (bx * bvy - by * bvx) / (bx * bx + by * by) * 1000.0;
    const double dx = slider_dx(th) / 1000.0;
    const double ke = 0.5 * (J + m * dx * dx) * om * om;
    const double work = F * (x0 - slider_x(th) / 1000.0);
    ASSERT_GT(work, 0.0);
    // The first milliseconds' work is below what positions in mm in single precision
    // resolve.
    if (work < 1.0e-4) continue;
    worst = std::fmax(worst, std::fabs(ke - work) / work);
  }
  EXPECT_LT(worst, 1e-4);
}

// A massless link with an active point mass at its tip swings as a point pendulum; an
// inactive point mass on a link with mass changes nothing.
TEST_F(Motion, PointMassAtTheTipOfAMasslessLinkIsAPointPendulum) {
  pendulum(PLEN * 1000.0, 0.0);
  ASSERT_TRUE(build());
  link_mass(1, 0.0f, 0.0f);
  action(1, 16, 2, 1.5f);
  MASSE.GRAVY(1) = -float(G);
  ASSERT_EQ(run(0.001f, 3.0f), DIN_FINE);
  const auto c = crossings(positions(), 4);
  ASSERT_GE(c.size(), 2u);
  const double exact = 4.0 * std::sqrt(PLEN / G) * std::comp_ellint_1(std::sin(PI / 4.0));
  EXPECT_NEAR(period(c) / exact, 1.0, 1e-5);
}

TEST_F(Motion, AnInactivePointMassChangesNothing) {
  pendulum_link();
  ASSERT_EQ(run(0.002f, 1.0f), DIN_FINE);
  const auto without = positions();
  RESET_DINAM();
  action(1, 16, 2, 1.5f, 0.0f, 0.0f, false);
  ASSERT_EQ(run(0.002f, 1.0f), DIN_FINE);
  const auto with = positions();
  ASSERT_EQ(with.size(), without.size());
  for (std::size_t k = 0; k < with.size(); ++k) EXPECT_EQ(with[k], without[k]) << "record " << k;
}

}  // namespace
