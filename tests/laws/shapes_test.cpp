#include <cmath>

#include "laws/leginp.h"
#include "laws/shapes.h"
#include "lawtest.h"

namespace {

constexpr int U = 40;

class Shapes : public LawFiles {
 protected:
  std::vector<LawRecord> tabulate(int J = 1) {
    fio::open(U, "leg.test", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    float smax, vmax, amax;
    EXPECT_EQ(LEG_GEN(J, U, smax, vmax, amax), 0);
    smax_ = smax;
    auto r = read_all(U);
    fio::close(U);
    return r;
  }
  float smax_ = 0;
};

// Samples of one segment: the records with times inside [t0, t1], in order, without
// the repeated boundary record.
std::vector<LawRecord> samples(const std::vector<LawRecord>& r, float t0, float t1) {
  std::vector<LawRecord> out;
  for (const auto& x : r)
    if (x.t >= t0 - 1e-6f && x.t <= t1 + 1e-6f && (out.empty() || x.t > out.back().t + 1e-7f))
      out.push_back(x);
  return out;
}

}  // namespace

TEST_F(Shapes, Law345Samples) {
  LEGINP.PASSO(1) = 0.1f;
  set_segment(1, 1, 7, 1.0f, 10.0f, {3, 4, 5});
  auto r = tabulate();
  // 11 samples and the closing record.
  ASSERT_EQ(r.size(), 12u);
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(r[k].t, 0.1f * k, 1e-6f);
  EXPECT_NEAR(r[5].s, 5.0f, 1e-5f);
  EXPECT_NEAR(r[5].v, 18.75f, 1e-4f);
  for (int k : {0, 10}) {
    EXPECT_NEAR(r[k].v, 0.0f, 1e-4f);
    EXPECT_NEAR(r[k].a, 0.0f, 1e-3f);
  }
  EXPECT_NEAR(r[10].s, 10.0f, 1e-4f);
  // The closing record repeats the end time and position.
  EXPECT_FLOAT_EQ(r[11].t, 1.0f);
  EXPECT_FLOAT_EQ(r[11].s, 10.0f);
  EXPECT_NEAR(smax_, 10.0f, 1e-4f);
}

// For every shape, Simpson's rule over the tabulated acceleration and velocity
// reproduces the tabulated velocity and displacement.
TEST_F(Shapes, SimpsonIntegrationOfEveryShape) {
  struct Case {
    int shape;
    std::vector<float> dal;
  } cases[] = {
      {1, {.1f, .2f, .1f, .2f, .1f, .2f, .1f}}, {2, {.25f, 0, .25f, 0, .25f, 0, .25f}},
      {3, {0, 0, .5f, 0, .5f, 0, 0}},           {4, {.125f, 0, .375f, 0, .375f, 0, .125f}},
      {5, {.125f, .25f, .125f, 0, .125f, .25f, .125f}},
      {6, {2, 3}}, {7, {3, 4, 5}}, {8, {3, 5, 7}}, {9, {4, 5, 6, 7}}, {10, {5, 6, 7, 8, 9}},
      {11, {6, 7, 8, 9, 10, 11}}, {12, {}}, {13, {.1f, .2f, .1f, .2f, .1f, .2f, .1f}},
      {14, {.25f, .5f, .25f, 0}}, {15, {}},
  };
  const float T = 2.0f, H = 30.0f, P = T / 400.0f;
  for (const auto& c : cases) {
    reset_law_tables();
    LEGINP.PASSO(1) = P;
    set_segment(1, 1, c.shape, T, H);
    for (std::size_t k = 0; k < c.dal.size(); ++k) LEGINP.DAL(int(k) + 1, 1, 1, 1) = c.dal[k];
    if (c.shape == 12 || c.shape == 13) {
      LEGINP.VI_VF(1, 1, 1, 1) = 5;
      LEGINP.VI_VF(2, 1, 1, 1) = 12;
      LEGINP.AI_AF(1, 1, 1, 1) = 20;
      LEGINP.AI_AF(2, 1, 1, 1) = -10;
    }
    if (c.shape == 15) LEGINP.VI_VF(1, 1, 1, 1) = H / T;
    auto r = samples(tabulate(), 0.0f, T);
    ASSERT_GE(r.size(), 401u) << c.shape;
    // Simpson over pairs of intervals; error O(h^4 f''''), far below the tolerance.
    float vmax = 0, smax = 0;
    for (const auto& x : r) {
      vmax = std::max(vmax, std::fabs(x.v));
      smax = std::max(smax, std::fabs(x.s));
    }
    // The power sums of the high polynomials cancel large terms in single precision.
    double noise = 0;
    if (c.shape >= 6 && c.shape <= 11)
      for (std::size_t m = 0; m < c.dal.size(); ++m)
        noise += std::fabs(MOTCOEF.COEFF(int(m) + 1)) * std::pow(T, c.dal[m]) * 2e-7;
    for (std::size_t k = 2; k < r.size(); k += 2) {
      const double h = (r[k].t - r[k - 2].t) / 2.0;
      const double dv = h / 3 * (r[k - 2].a + 4.0 * r[k - 1].a + r[k].a);
      const double ds = h / 3 * (r[k - 2].v + 4.0 * r[k - 1].v + r[k].v);
      ASSERT_NEAR(r[k].v - r[k - 2].v, dv, 2e-3 * vmax + 1e-4 + 10 * noise / T) << "shape " << c.shape << " t " << r[k].t;
      ASSERT_NEAR(r[k].s - r[k - 2].s, ds, 2e-4 * smax + 1e-4 + noise) << "shape " << c.shape << " t " << r[k].t;
    }
  }
}

// A rest at the law start begins at 0; a later rest at the first grid point after
// its start, also when it starts within the first step.
TEST_F(Shapes, RestsLieOnTheGrid) {
  struct Case {
    float t0;
    std::vector<float> times;
  } cases[] = {
      {0.0f, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
      {1.0f, {1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
      {0.05f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
  };
  for (const auto& c : cases) {
    reset_law_tables();
    LEGINP.PASSO(1) = 0.1f;
    int seg = 1;
    if (c.t0 > 0) set_segment(1, seg++, 7, c.t0, 2.0f, {3, 4, 5});
    const float s0 = c.t0 > 0 ? 2.0f : 0.0f;
    set_segment(1, seg, 1, c.t0 + 0.5f, s0, {1, 0, 1, 1, 1, 0, 1});
    auto all = tabulate();
    all.pop_back();  // the closing record
    std::vector<LawRecord> rest;
    int before = 0;  // rest records before the rest's start
    for (const auto& x : all) {
      if (x.v != 0 || x.s != s0) continue;
      if (c.t0 > 0 && x.t < c.t0 - 1e-6f) ++before;
      const bool in = c.t0 > 0 ? x.t > c.t0 + 1e-6f : x.t >= 0.0f;
      if (in && x.t < c.t0 + 0.5f + 1e-4f) rest.push_back(x);
    }
    EXPECT_EQ(before, 0) << c.t0;
    ASSERT_EQ(rest.size(), c.times.size()) << c.t0;
    for (std::size_t k = 0; k < rest.size(); ++k) {
      EXPECT_NEAR(rest[k].t, c.times[k], 1e-5f) << c.t0;
      EXPECT_EQ(rest[k].a, 0.0f);
    }
    EXPECT_GE(rest.front().t, c.t0);
  }
}

TEST_F(Shapes, ConstantVelocityReachesItsEndEarly) {
  LEGINP.PASSO(1) = 0.3f;
  set_segment(1, 1, 15, 1.0f, 4.0f);
  LEGINP.VI_VF(1, 1, 1, 1) = 4.0f;
  auto r = tabulate();
  ASSERT_EQ(r.size(), 5u);
  const float t[] = {0, 0.3f, 0.6f, 0.9f};
  const float s[] = {0, 1.2f, 2.4f, 4.0f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r[k].t, t[k], 1e-6f);
    EXPECT_NEAR(r[k].s, s[k], 1e-5f);
  }
  EXPECT_EQ(LEGINP.HF(1, 1, 1), 4.0f);
}

// A blend that ends above its nominal end moves every later segment by as much.
TEST_F(Shapes, BlendShiftsLaterSegments) {
  LEGINP.PASSO(1) = 0.01f;
  // Mode 1: from the velocity change 0 -> 4 over 1 s; it reaches some lift of its own.
  set_segment(1, 1, 14, 1.0f, 1.0f, {.25f, .5f, .25f, 1});
  LEGINP.VI_VF(2, 1, 1, 1) = 4.0f;
  set_segment(1, 2, 7, 2.0f, 3.0f, {3, 4, 5});
  set_segment(1, 3, 7, 3.0f, 6.0f, {3, 4, 5});
  tabulate();
  const float reached = LEGINP.HF(1, 1, 1);
  EXPECT_NEAR(reached, 2.0f, 1e-4f);  // 0.5 * 4 * 1: the symmetric ramp
  EXPECT_NEAR(LEGINP.HF(2, 1, 1), reached + 2.0f, 1e-4f);
  EXPECT_NEAR(LEGINP.HF(3, 1, 1), reached + 5.0f, 1e-4f);
}

TEST_F(Shapes, QuinticStoresItsCoefficients) {
  LEGINP.PASSO(1) = 0.1f;
  set_segment(1, 1, 12, 1.0f, 1.0f);
  LEGINP.VI_VF(1, 1, 1, 1) = 2.0f;
  LEGINP.AI_AF(1, 1, 1, 1) = 4.0f;
  tabulate();
  EXPECT_EQ(LEGINP.DAL(1, 1, 1, 1), 0.0f);
  EXPECT_EQ(LEGINP.DAL(2, 1, 1, 1), 2.0f);
  EXPECT_EQ(LEGINP.DAL(3, 1, 1, 1), 2.0f);
  // a3 = (20 - 12*2 - 3*4)/2 = -8
  EXPECT_NEAR(LEGINP.DAL(4, 1, 1, 1), -8.0f, 1e-5f);
}

// A segment shorter than the step still gets its start and end samples.
TEST_F(Shapes, SegmentShorterThanTheStep) {
  LEGINP.PASSO(1) = 0.1f;
  set_segment(1, 1, 2, 0.05f, 1.0f, {.25f, 0, .25f, 0, .25f, 0, .25f});
  auto r = tabulate();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].t, 0.0f);
  EXPECT_NEAR(r[1].t, 0.05f, 1e-7f);
  EXPECT_NEAR(r[1].s, 1.0f, 1e-5f);
  for (const auto& x : r) EXPECT_TRUE(std::isfinite(x.s) && std::isfinite(x.v) && std::isfinite(x.a));
}
