/*
 * Checks the plane geometry helpers against hand-worked values or a second calculation: guarded
 * arctangents, line intersection and perpendicular foot, point-on-segment flags, and distances and
 * angles read from the node and link tables. Most tests pass plain numbers and share nothing. The
 * last one works on the global tables, so it clears them, writes the nodes and then derives the
 * links, in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/geometry.h"
#include "tests/model/mech_fixtures.h"

TEST(Geometry, GuardedArcTangentsAgreeWithAtan2OutsideTheGuard) {
  const float ys[] = {0.f, 1.f, -1.f, 3.5f, -1e-3f, 250.f};
  // The smallest magnitudes, 1.1e-6, sit just outside the single-precision guard, which still
  // catches 1.0e-6 in the next test.
  const float xs[] = {1.1e-6f, -1.1e-6f, 1e-3f, -2.f, 7.f, -300.f};
  for (float y : ys)
    for (float x : xs) {
      EXPECT_EQ(ATAN2G(y, x), float(std::atan2(double(y), double(x)))) << y << " " << x;
      EXPECT_EQ(DATAN2G(y, x), std::atan2(double(y), double(x)));
    }
}

TEST(Geometry, GuardedArcTangentsInsideTheGuard) {
  const float hp = float(M_PI / 2);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Within the guard the sign of y alone picks the result: x = -1.0e-6 with y = -2 still gives
  // -hp, y = 0 gives 0, and a NaN x counts as inside.
  struct Case { float y, x, want; } cases[] = {
      {1, 0, hp}, {-1, 1.0e-7f, -hp}, {0, 0, 0}, {2, 1.0e-6f, hp}, {-2, -1.0e-6f, -hp}, {3, nan, hp}};
  for (const Case& c : cases) EXPECT_EQ(ATAN2G(c.y, c.x), c.want) << c.y << " " << c.x;
  EXPECT_EQ(ATAN2G(0, -1), float(M_PI));
  // Double precision: the guard is the single-precision 1.0e-7 compared in double.
  EXPECT_EQ(DATAN2G(1, double(1.0e-7f)), M_PI / 2);
  EXPECT_EQ(DATAN2G(-1, 1.0e-7), -M_PI / 2);  // 1e-7 lies below the float value of 1e-7
  // Just above the float value of 1e-7 (about 1.00000001e-7), so the true arctangent is expected,
  // about 1e-7 away from -M_PI / 2.
  EXPECT_EQ(DATAN2G(-1, 1.0000001e-7), std::atan2(-1.0, 1.0000001e-7));
  EXPECT_EQ(DATAN2G(-1, 0), -M_PI / 2);
  EXPECT_EQ(DATAN2G(0, 5e-8), 0.0);
  EXPECT_EQ(DATAN2G(1, std::nan("")), M_PI / 2);
}

TEST(Geometry, Atan3KeepsThePreviousAngleOnlyForExactZeros) {
  EXPECT_EQ(ATAN3(0, 0, 1.2f), 1.2f);
  EXPECT_EQ(ATAN3(0, 1.0e-8f, 1.2f), 0.f);
  EXPECT_EQ(ATAN3(1, 0, 1.2f), float(M_PI / 2));
  // Unlike ATAN3, the double version ignores the held angle 1.2 and returns 0.
  EXPECT_EQ(DATAN3(0, 0, 1.2), 0.0);
  EXPECT_EQ(DATAN3(1, -1, 0), std::atan2(1.0, -1.0));
}

// Independent solve of two lines by Cramer's rule on the parametric form.
static void cramer(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double& x, double& y) {
  double a11 = x2 - x1, a12 = -(x4 - x3), a21 = y2 - y1, a22 = -(y4 - y3);
  double b1 = x3 - x1, b2 = y3 - y1;
  double d = a11 * a22 - a12 * a21;
  // Only the first line's parameter is needed. First case: d = 200, t = 100 / 200 = 0.5, giving
  // (5, 5). Parallel lines make d zero, so the cases must avoid them.
  double t = (b1 * a22 - a12 * b2) / d;
  x = x1 + t * a11;
  y = y1 + t * a21;
}

TEST(Geometry, InterAgainstAnIndependentSolve) {
  struct Case { float x1, y1, x2, y2, x3, y3, x4, y4; } cases[] = {
      {0, 0, 10, 10, 0, 10, 10, 0},     {-5, 2, 40, 7, 3, -20, 8, 30},
      {100, 100, 101, 103, 0, 50, 300, 49}, {0, 0, 0, 10, -4, 3, 9, 3}};
  for (const Case& c : cases) {
    float xi = 0, yi = 0;
    INTER(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, xi, yi);
    double x, y;
    cramer(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y);
    EXPECT_NEAR(xi, x, 1e-4 * (1 + std::fabs(x)));
    EXPECT_NEAR(yi, y, 1e-4 * (1 + std::fabs(y)));
  }
}

TEST(Geometry, InterOfParallelLinesProjectsTheHeldPoint) {
  float xi = 3, yi = 7;
  // xi and yi are also inputs here: the held point (3, 7) drops onto the first line, y = 0.
  INTER(0, 0, 10, 0, 0, 5, 10, 5, xi, yi);
  EXPECT_FLOAT_EQ(xi, 3);
  EXPECT_FLOAT_EQ(yi, 0);
  float xf, yf;
  PERP(0, 0, 10, 10, 10, 0, xf, yf);
  EXPECT_FLOAT_EQ(xf, 5);
  EXPECT_FLOAT_EQ(yf, 5);
}

TEST(Geometry, PointsOnSegments) {
  const Mondo w{0, 300, 0, 200};  // along tolerance 1, across (RISE2) 2
  struct Case { float x, y; int rise, rise2; } cases[] = {
      {50, 0, 0, 0},  {0, 0, 1, 0},     {100, 0, 1, 0},  {0.5f, 0, 1, 0}, {1.5f, 0, 0, 0},
      {50, 0.9f, 0, 0}, {50, 1.5f, 1, 0}, {50, 2.5f, 1, 1}, {101, 0, 1, 1},  {-1, 0, 1, 1}};
  for (const Case& c : cases) {
    // Starting at -1 exposes a call that never sets its flag.
    int f = -1, f2 = -1;
    RISE(c.x, c.y, 0, 0, 100, 0, f, w);
    // A flag of 0 means on the segment. RISE2 accepts the end points, which RISE rejects within 1
    // of either end.
    RISE2(c.x, c.y, 0, 0, 100, 0, f2, w);
    EXPECT_EQ(f, c.rise) << c.x << " " << c.y;
    EXPECT_EQ(f2, c.rise2) << c.x << " " << c.y;
  }
  // Reversed segment, and a segment of zero length.
  int f = -1;
  RISE(50, 0, 100, 0, 0, 0, f, w);
  EXPECT_EQ(f, 0);
  RISE(5, 5, 5, 5, 5, 5, f, w);
  EXPECT_EQ(f, 1);
  RISE2(5, 5, 5, 5, 5, 5, f, w);
  EXPECT_EQ(f, 1);
}

TEST(Geometry, NodeAndLinkMeasures) {
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {30, 40, 4, 1}, {-10, 40, 4, 1}});
  // Gives links 1-2, 2-3 and 3-4, so link 4 and node 5 below are out of range and measure 0.
  fx::link_list();
  EXPECT_FLOAT_EQ(GETDISTANCE(1, 2, false), 50);
  EXPECT_EQ(GETDISTANCE(1, 5, false), 0);
  EXPECT_FLOAT_EQ(GETANG_NODI(1, 2, false), std::atan2(40.f, 30.f));
  EXPECT_FLOAT_EQ(GETANG_NODI(9, 4, false), std::atan2(40.f, -10.f));  // invalid node = origin
  EXPECT_FLOAT_EQ(GETANG(3, false), float(M_PI));
  EXPECT_EQ(GETANG(4, false), 0);
  EXPECT_FLOAT_EQ(GETLEN(1, false), 50);
  EXPECT_EQ(GETLEN(2, false), 0.0f);  // nodes 2 and 3 coincide
  EXPECT_EQ(GETLEN(0, false), 0.0f);
  EXPECT_EQ(GETANG(2, false), 0.0f);
}
