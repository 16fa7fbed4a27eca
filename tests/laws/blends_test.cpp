#include <cmath>

#include "laws/blends.h"
#include "laws/jtopoint.h"
#include "lawtest.h"

namespace {

Phase7 fr(std::initializer_list<float> f) {
  Phase7 p;
  int k = 1;
  for (float x : f) p(k++) = x;
  return p;
}

struct Ends {
  float a0, aT, sT, vT;
};

// Dense evaluation of a sine-family segment with the given fractions.
Ends evaluate(const Phase7& f, float T, float H, float vi, float vf) {
  Phase7 D, C, K, V, P;
  float A1, A2, sf, vfin;
  int16_t st;
  CALCLEMO(T, H, 0.0f, vf - vi, vi, 0, f, sf, vfin, st, D, C, K, A1, A2, V, P);
  Ends e{};
  float s = 0, v = 0, a = 0;
  for (int k = 0; k <= 2000; ++k) {
    EVALLEMO(T * k / 2000.0f, 0.0f, vi, T / 1000.0f, D, C, K, A1, A2, V, P, 0, s, v, a, st);
    if (k == 0) e.a0 = a;
  }
  e.aT = a;
  e.sT = s;
  e.vT = v;
  return e;
}

}  // namespace

TEST(Blends, RootChoice) {
  struct Case {
    float x1, x2, want;
    int st;
  } cases[] = {{0.2f, 0.6f, 0.2f, 0}, {0.6f, 0.2f, 0.2f, 0}, {-0.3f, 0.4f, 0.4f, 0},
               {1.2f, 0.999f, 0.0f, 1}, {0.999f, 1.2f, 0.0f, 1}, {0.001f, 2.0f, 0.0f, 1}};
  for (const auto& c : cases) {
    // a (x - x1)(x - x2) with a = 1: the larger root formula gives x1 for a > 0 when x1 > x2.
    const float b = -(c.x1 + c.x2), cc = c.x1 * c.x2;
    float x = -1;
    int st = -1;
    EQ2(1.0f, b, cc, x, 1e-9f, st);
    EXPECT_EQ(st, c.st) << c.x1 << " " << c.x2;
    EXPECT_NEAR(x, c.want, 1e-5f) << c.x1 << " " << c.x2;
  }
}

// After every blend the segment meets its imposed start and end accelerations, its
// lift and its end velocity.
TEST(Blends, EveryBlendMeetsItsEnds) {
  reset_law_tables();
  const float T = 1.0f, H = 10.0f;
  const Phase7 mt = fr({.1f, .2f, .1f, .2f, .1f, .2f, .1f});
  struct Case {
    const char* name;
    int kind;  // 0 left, 1 right, 2 two-sided
    float vi, vf, ai, af;
  } cases[] = {
      {"left", 0, 0, 0, 60, 0},         {"right", 1, 0, 0, 0, -60},
      {"left moving", 0, 5, 2, 80, 0},  {"two-sided", 2, 0, 0, 50, -50},
      {"two-sided start", 2, 0, 0, 40, 0}, {"two-sided end", 2, 0, 0, 0, -40},
  };
  for (const auto& c : cases) {
    Phase7 f = mt;
    int st = -1;
    if (c.kind == 0) RACCSNDX(f, 0, c.vi, c.vf, 0, H, c.ai, T, st);
    else if (c.kind == 1) RACCSNDX(f, 1, c.vi, c.vf, 0, H, c.af, T, st);
    else RACC2LATI(0, H, c.vi, c.vf, c.ai, c.af, f, T, st);
    ASSERT_EQ(st, 0) << c.name;
    Ends e = evaluate(f, T, H, c.vi, c.vf);
    const float scale = 100.0f;
    EXPECT_NEAR(e.a0, c.ai, 1e-4f * scale) << c.name;
    EXPECT_NEAR(e.aT, c.af, 1e-4f * scale) << c.name;
    EXPECT_NEAR(e.sT, H, 1e-4f * H) << c.name;
    EXPECT_NEAR(e.vT, c.vf, 1e-4f * scale) << c.name;
  }
  EXPECT_TRUE(platform::script_ui().shown.empty());
}

// A right blend keeps the proportions of phases 1..3 and empties phase 7.
TEST(Blends, RightBlendKeepsTheAcceleratingProportions) {
  reset_law_tables();
  Phase7 f = fr({.1f, .2f, .1f, .1f, .1f, .3f, .1f});
  int st = -1;
  RACCSNDX(f, 1, 0, 0, 0, 10, -60, 1, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(f(7), 0.0f);
  EXPECT_NEAR(f(2) / f(1), 2.0f, 1e-4f);
  EXPECT_NEAR(f(3) / f(1), 1.0f, 1e-4f);
}

// An acceleration below the limit: no share exists, the limit is shown.
TEST(Blends, TooSmallAccelerationShowsTheLimit) {
  reset_law_tables();
  Phase7 f = fr({1 / 8.f, 1 / 4.f, 1 / 8.f, 0, 1 / 8.f, 1 / 4.f, 1 / 8.f});
  float astar = 0;
  Phase7 d;
  for (int k = 1; k <= 7; ++k) d(k) = f(k);
  ACCMAX_MIN(d, 0, 0, 0, 10, astar);
  int st = -1;
  RACCSNDX(f, 0, 0, 0, 0, 10, 0.5f * astar, 1, st);
  EXPECT_EQ(st, 1);
  const auto& shown = platform::script_ui().shown;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().text.rfind("ACCELERAZIONE AMMESSA >:", 0), 0u);
  EXPECT_EQ(shown.back().text.size(), 24u + 12u);
  // Two-sided: both zero is no blend; an imposed side without duration fails.
  Phase7 g = fr({.25f, 0, .25f, 0.5f, 0, 0, 0});
  RACC2LATI(0, 10, 0, 0, 0, 0, g, 1, st);
  EXPECT_EQ(st, 1);
  RACC2LATI(0, 10, 0, 0, 0, -5, g, 1, st);
  EXPECT_EQ(st, 1);
}

TEST(Blends, CubicRootInRange) {
  float x = -1;
  int st = -1;
  // (x - 0.25)(x - 2)(x + 1)
  EQ3GRADO(1.0f, -1.25f, -1.75f, 0.5f, x, 1e-6f, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(x, 0.25f, 1e-5f);
  // (x - 0.5)(x^2 + 1): one real root.
  EQ3GRADO(1.0f, -0.5f, 1.0f, -0.5f, x, 1e-6f, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EQ3GRADO(0.0f, 0.0f, 0.0f, 1.0f, x, 1e-6f, st);
  EXPECT_EQ(st, 3);
}

TEST(JToPoint, FindsFractionsThroughAPoint) {
  reset_law_tables();
  const float T = 1.0f, H = 10.0f;
  Phase7 f = {}, w;
  const Phase7 start = [] {
    Phase7 p;
    const float v[7] = {.1f, .2f, .1f, .2f, .1f, .2f, .1f};
    for (int k = 1; k <= 7; ++k) p(k) = v[k - 1];
    return p;
  }();
  // Already met: status 0 at once, fractions unchanged.
  f = start;
  float y = 5.0f;  // the symmetric law passes through half the lift at half the time
  int16_t st = -1;
  JTOPOINT(72, 0.5f, y, 0.01f, T / 100, 0, 0, H, T, 0, f, st, w, 100, 500, 100, 0, 0, 0, 0);
  EXPECT_EQ(st, 0);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(f(k), start(k));
  // A target on either side of the current value.
  for (float target : {6.0f, 4.0f}) {
    f = start;
    y = target;
    JTOPOINT(72, 0.5f, y, 0.001f, T / 100, 0, 0, H, T, 0, f, st, w, 100, 500, 100, 0, 0, 0, 0);
    ASSERT_EQ(st, 0) << target;
    Phase7 D, C, K, V, P;
    float A1, A2, sf, vf, s, v, a;
    int16_t s2;
    CALCLEMO(T, H, 0, 0, 0, 0, f, sf, vf, s2, D, C, K, A1, A2, V, P);
    EVALLEMO(0.5f, 0, 0, T / 100, D, C, K, A1, A2, V, P, 0, s, v, a, s2);
    EXPECT_NEAR(s, target, 0.001f);
    EXPECT_NEAR(D(4), 0.2f, 1e-4f);  // the constant-velocity phase keeps its length
  }
  // One half without duration, and an unknown mode.
  f = fr({.25f, .25f, .25f, .25f, 0, 0, 0});
  y = 1.0f;
  JTOPOINT(72, 0.5f, y, 0.001f, T / 100, 0, 0, H, T, 0, f, st, w, 100, 500, 100, 0, 0, 0, 0);
  EXPECT_EQ(st, 5);
  JTOPOINT(70, 0.5f, y, 0.001f, T / 100, 0, 0, H, T, 0, f, st, w, 100, 500, 100, 0, 0, 0, 0);
  EXPECT_EQ(st, 9);
}
