/*
 * Checks the motion laws numerically: CALCLEMO solves a seven-phase diagram and EVALLEMO samples
 * it, SETTELIN and EVSETTELIN do the same for the linear family, and TRAPEZIO and EVTRAPEZIO for
 * the three-phase blend. The solver must run first, since the evaluator reads the durations, peak
 * accelerations and phase-end values it returns. The CaCv tests instead fill the global law tables
 * through set_segment and LEGINP, then ask CA_CV for dimensionless coefficients, so they reset
 * those tables before use.
 */
#include <cmath>

#include "laws/cacv.h"
#include "laws/sevenpart.h"
#include "lawtest.h"

namespace {

constexpr float PI = 3.14159265f;

// Fills from index 1 upward, so a shorter list sets just the leading entries; more than seven
// would run past the last phase.
Phase7 fr(std::initializer_list<float> f) {
  Phase7 p;
  int k = 1;
  for (float x : f) p(k++) = x;
  return p;
}

// The status starts at -1, so a solver that never wrote it could not pass for one of the expected
// values 0, 1 or 2.
struct Diagram {
  Phase7 D, C, K, V, P;
  float A1 = 0, A2 = 0, sfin = 0, vfin = 0;
  int16_t st = -1;
};

// CALCLEMO takes the velocity change before the start velocity, the reverse of this helper's
// parameter order; swapping them would still compile.
Diagram sine(const Phase7& f, float T, float H, float vi = 0, float dv = 0, int16_t one = 0) {
  Diagram d;
  CALCLEMO(T, H, 0.0f, dv, vi, one, f, d.sfin, d.vfin, d.st, d.D, d.C, d.K, d.A1, d.A2, d.V, d.P);
  return d;
}

// Largest |a| over a dense evaluation, and the end values.
void dense(const Diagram& d, float T, float& amax, float& send, float& vend) {
  amax = 0;
  float s = 0, v = 0, a = 0;
  // The last pass, k = 4000, evaluates at T, so s and v still hold the end values after the loop.
  for (int k = 0; k <= 4000; ++k) {
    int16_t st = 0;
    // The tolerance of T/1000 absorbs any rounding of T * k / 4000 that lands just past the end.
    EVALLEMO(T * k / 4000.0f, 0.0f, 0.0f, T / 1000.0f, d.D, d.C, d.K, d.A1, d.A2, d.V, d.P, 0, s,
             v, a, st);
    amax = std::max(amax, std::fabs(a));
  }
  send = s;
  vend = v;
}

}  // namespace

// Rest-to-rest peak accelerations against the closed forms, H = 1 over T = 1 scaled.
TEST(SevenPart, RestToRestPeaksMatchClosedForms) {
  struct Case {
    const char* name;
    Phase7 f;
    float ca, cv;
  } cases[] = {
      {"trapezoidale modificata", fr({1 / 8.f, 1 / 4.f, 1 / 8.f, 0, 1 / 8.f, 1 / 4.f, 1 / 8.f}), 4.888f, 2.0f},
      {"sinusoidale (cicloidale)", fr({.25f, 0, .25f, 0, .25f, 0, .25f}), 2 * PI, 2.0f},
      {"cosinusoidale (armonica)", fr({0, 0, .5f, 0, .5f, 0, 0}), PI * PI / 2, PI / 2},
  };
  const float H = 20.0f, T = 0.5f;
  for (const auto& c : cases) {
    Diagram d = sine(c.f, T, H);
    ASSERT_EQ(d.st, 0) << c.name;
    // Peaks scale with H/T², here 20/0.25 = 80, so the cycloidal case expects 2π * 80, about
    // 502.7, within 0.2 percent.
    EXPECT_NEAR(d.A1, c.ca * H / (T * T), 2e-3 * c.ca * H / (T * T)) << c.name;
    EXPECT_NEAR(d.A2, d.A1, 1e-4 * d.A1) << c.name;
    float amax, send, vend;
    dense(d, T, amax, send, vend);
    EXPECT_NEAR(amax, c.ca * H / (T * T), 2e-3 * c.ca * H / (T * T)) << c.name;
    EXPECT_NEAR(send, H, 1e-5f * H) << c.name;
    EXPECT_NEAR(vend, 0.0f, 1e-4f * H / T) << c.name;
  }
}

// Fractions that do not sum to 1 give the motion of the normalised ones.
TEST(SevenPart, SineFractionsAreNormalised) {
  // Seven twos sum to 14, so each phase becomes 2/14 = 1/7, the fractions of the second diagram.
  Diagram a = sine(fr({2, 2, 2, 2, 2, 2, 2}), 1.0f, 5.0f);
  Diagram b = sine(fr({1 / 7.f, 1 / 7.f, 1 / 7.f, 1 / 7.f, 1 / 7.f, 1 / 7.f, 1 / 7.f}), 1.0f, 5.0f);
  EXPECT_NEAR(a.A1, b.A1, 1e-4f * std::fabs(b.A1));
  EXPECT_NEAR(a.A2, b.A2, 1e-4f * std::fabs(b.A2));
}

// Statuses and the one-sided diagram.
TEST(SevenPart, StatusesAndOneSidedDiagram) {
  // Zero duration is reported as 2 and all-zero fractions as 1; a zero lift from rest is valid and
  // gives zero peaks.
  EXPECT_EQ(sine(fr({1, 0, 1, 0, 1, 0, 1}), 0.0f, 1.0f).st, 2);
  EXPECT_EQ(sine(fr({0, 0, 0, 0, 0, 0, 0}), 1.0f, 1.0f).st, 1);
  Diagram z = sine(fr({1, 0, 1, 0, 1, 0, 1}), 1.0f, 0.0f);
  EXPECT_EQ(z.A1, 0.0f);
  EXPECT_EQ(z.A2, 0.0f);
  // No decelerating half: the lift is met, the end velocity follows.
  Diagram h = sine(fr({.25f, .25f, .25f, .25f, 0, 0, 0}), 1.0f, 3.0f, 1.0f, 0.0f);
  EXPECT_EQ(h.A2, 0.0f);
  EXPECT_NEAR(h.sfin, 3.0f, 1e-6f);
  EXPECT_NEAR(h.P(7), 3.0f, 1e-5f);
  // The velocity gained per unit of A1 over the first three phases; phase 4 runs at constant
  // velocity and adds none.
  const float c1 = h.K(1) + h.D(2) + h.K(3);
  EXPECT_NEAR(h.vfin, 1.0f + h.A1 * c1, 1e-5f);
}

// A time just beyond the end but within the tolerance gives the end values.
TEST(SevenPart, EndWithinToleranceAndOutside) {
  Diagram d = sine(fr({1, 0, 1, 0, 1, 0, 1}), 1.0f, 2.0f);
  float s = -1, v = -1, a = -1;
  int16_t st = 0;
  // The overshoot of 0.0004 is below the tolerance 0.001, so the result is the stored end position
  // exactly, with zero acceleration.
  EVALLEMO(1.0004f, 0, 0, 0.001f, d.D, d.C, d.K, d.A1, d.A2, d.V, d.P, 0, s, v, a, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(s, d.P(7));
  EXPECT_EQ(a, 0.0f);
  s = -1;
  // An overshoot of 0.01 is refused with status 1, and s keeps the -1 set just before.
  EVALLEMO(1.01f, 0, 0, 0.001f, d.D, d.C, d.K, d.A1, d.A2, d.V, d.P, 0, s, v, a, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(s, -1.0f);
}

// Linear family: end conditions met with given start and end accelerations.
TEST(SevenPart, LinearFamilyMeetsItsEnds) {
  Phase7 f = fr({.1f, .2f, .1f, .2f, .1f, .2f, .1f}), D, P, V;
  float A1, A2;
  const float s0 = 1, H = 4, vi = 2, vf = 3, a0 = 5, af = -7, T = 2;
  SETTELIN(s0, H, vi, vf, a0, af, T, f, D, A1, A2, P, V);
  float s, v, a;
  // The evaluator is given the start values and end accelerations again; they must be the ones
  // SETTELIN solved for, or the two calls describe different motions.
  EVSETTELIN(s0, vi, a0, af, D, 0.0f, A1, A2, P, V, s, v, a);
  EXPECT_NEAR(a, a0, 1e-4f);
  EXPECT_NEAR(v, vi, 1e-5f);
  EVSETTELIN(s0, vi, a0, af, D, T, A1, A2, P, V, s, v, a);
  EXPECT_NEAR(s, s0 + H, 1e-4f);
  EXPECT_NEAR(v, vf, 1e-4f);
  EXPECT_NEAR(a, af, 1e-3f);
}

// Blend family: the lift in mode 0, the velocity change in mode 1, clamping.
TEST(SevenPart, BlendFamily) {
  Phase3 D, P, V;
  float A = 0;
  int16_t st = 0;
  // The fourth fraction is the mode: 0 here makes the blend meet the lift 6, and 1 in the next
  // call makes it go from velocity 1 to 5.
  TRAPEZIO(0, 6, 1, 0, 2, fr({.25f, .5f, .25f, 0}), D, A, P, V, st);
  ASSERT_EQ(st, 0);
  EXPECT_NEAR(P(3), 6.0f, 1e-5f);
  TRAPEZIO(0, 0, 1, 5, 2, fr({.25f, .5f, .25f, 1}), D, A, P, V, st);
  EXPECT_NEAR(V(3), 5.0f, 1e-5f);
  TRAPEZIO(0, 6, 1, 1, 2, fr({0, 0, 0, 0}), D, A, P, V, st);
  EXPECT_EQ(st, 1);
  // Fractions below 1: time is clamped to the blend's end.
  TRAPEZIO(0, 6, 0, 0, 2, fr({.2f, .2f, .2f, 0}), D, A, P, V, st);
  float t = 1.9f, s, v, a;
  EVTRAPEZIO(0, 0, D, t, A, P, V, s, v, a);
  // The time is passed by reference and rewritten: the fractions sum to 0.6, so the blend ends at
  // 0.6 * 2 = 1.2. Unlike the sine family, they are not normalised.
  EXPECT_FLOAT_EQ(t, 1.2f);
  EXPECT_NEAR(s, P(3), 1e-5f);
}

TEST(CaCv, CoefficientsOfTheShapes) {
  reset_law_tables();
  struct Case {
    int shape;
    Phase7 f;
    float cap, cam, cv;
  } cases[] = {
      {5, fr({1 / 8.f, 1 / 4.f, 1 / 8.f, 0, 1 / 8.f, 1 / 4.f, 1 / 8.f}), 4.888f, 4.888f, 2.0f},
      {2, fr({.25f, 0, .25f, 0, .25f, 0, .25f}), 2 * PI, 2 * PI, 2.0f},
      {3, fr({0, 0, .5f, 0, .5f, 0, 0}), PI * PI / 2, PI * PI / 2, PI / 2},
      // Fractions summing to 2: the same motion, so the same coefficients.
      {1, fr({.25f, .5f, .25f, 0, .25f, .5f, .25f}), 4.888f, 4.888f, 2.0f},
      {7, fr({3, 4, 5}), 5.7735023f, 5.7735023f, 1.875f},
      {7, fr({2, 9, 1}), 5.7735023f, 5.7735023f, 1.875f},
      {11, fr({}), 11.266575f, 11.266575f, 2.70703125f},
      {15, fr({}), 0.0f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    // The coefficients are dimensionless, so the duration 0.8 and lift 3 must drop out. For shape
    // 7 the DAL entries do not matter either: {3, 4, 5} and {2, 9, 1} expect the same values.
    set_segment(1, 1, c.shape, 0.8f, 3.0f);
    for (int k = 1; k <= 7; ++k) LEGINP.DAL(k, 1, 1, 1) = c.f(k);
    float cap = -1, cam = -1, cv = -1;
    CA_CV(c.shape, 1, 1, cap, cam, cv);
    // The added 1e-6 keeps the tolerance above zero for shape 15, whose expected acceleration
    // coefficient is 0.
    EXPECT_NEAR(cap, c.cap, 2e-3f * c.cap + 1e-6f) << c.shape;
    EXPECT_NEAR(cam, c.cam, 2e-3f * c.cam + 1e-6f) << c.shape;
    EXPECT_NEAR(cv, c.cv, 1e-3f * c.cv) << c.shape;
  }
}

TEST(CaCv, NoCoefficientForATinyLift) {
  reset_law_tables();
  set_segment(1, 1, 1, 1.0f, 0.0001f, {1, 0, 1, 0, 1, 0, 1});
  LEGINP.VI_VF(1, 1, 1, 1) = 100;
  LEGINP.VI_VF(2, 1, 1, 1) = 100;
  float cap, cam, cv;
  CA_CV(1, 1, 1, cap, cam, cv);
  EXPECT_EQ(cap, 999.9f);
  EXPECT_EQ(cam, 999.9f);
  EXPECT_EQ(cv, 999.9f);
  // Shapes 12..14 follow the stored peaks; a zero lift gives 999.9.
  set_segment(1, 2, 13, 2.0f, 0.0002f);
  LEGINP.ACCMAX1(1, 2, 1, 1) = 3;
  CA_CV(13, 2, 1, cap, cam, cv);
  EXPECT_EQ(cap, 999.9f);
  set_segment(1, 2, 13, 2.0f, 4.0001f);
  LEGINP.ACCMAX1(1, 2, 1, 1) = 8;
  // The stored peak is negative, but the coefficient expected from it is +1, its magnitude over
  // H/T².
  LEGINP.ACCMAX1(2, 2, 1, 1) = -4;
  LEGINP.VELMAX1(2, 1, 1) = 3;
  CA_CV(13, 2, 1, cap, cam, cv);
  // T = 1, H = 4: 8/4, 4/4, 3/4.
  EXPECT_NEAR(cap, 2.0f, 1e-3f);
  EXPECT_NEAR(cam, 1.0f, 1e-3f);
  EXPECT_NEAR(cv, 0.75f, 1e-3f);
}
