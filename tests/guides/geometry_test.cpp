// Geometry along a guide: the segment search, the point, tangent, normal and
// curvature at an abscissa, against the analytic path.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "guide_fixtures.h"

using namespace gfx;

namespace {

class Geometria : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
  // Geometry at s for node 1 after the search, as the solvers call it.
  int at(float s, float dir = 1.0f) {
    int flag = 0;
    TROVA_ASCISSA(s, dir, flag);
    GEO_GUIDA(s, 1, flag);
    return flag;
  }
  const Geoguida& R = GEOGUIDA;
};

// The line-arc-line path in closed form.
void lal(double s, double& x, double& y, double& tx, double& ty, double& k) {
  // The joints lie at s = 100 and 100 + 25 pi = 178.54. For s = 150 the arc branch gives a = 1, so
  // the point is (142.07, 22.98) and the curvature 1/50 = 0.02.
  if (s <= 100) {
    x = s, y = 0, tx = 1, ty = 0, k = 0;
  } else if (s <= 100 + 25 * PI) {
    const double a = (s - 100) / 50;
    x = 100 + 50 * std::sin(a), y = 50 - 50 * std::cos(a), tx = std::cos(a), ty = std::sin(a), k = 0.02;
  } else {
    x = 150, y = 50 + (s - 100 - 25 * PI), tx = 0, ty = 1, k = 0;
  }
}

}  // namespace

TEST_F(Geometria, KpigReducesIntoTheTurn) {
  struct Case {
    float in, out;
  } cases[] = {{-0.5f, 5.7831855f}, {7.0f, 0.7168145f}, {0.0f, 0.0f}, {6.2831855f, 6.2831855f}};
  for (auto c : cases) {
    // KPIG also writes the reduced angle back into its argument, hence the local copy and the two
    // checks. 7.0 loses one turn and gives 0.7168, -0.5 gains one, and a full turn stays as it is
    // instead of becoming 0.
    float a = c.in;
    EXPECT_NEAR(KPIG(a), c.out, 1e-6) << c.in;
    EXPECT_NEAR(a, c.out, 1e-6);
  }
  float d = 3.1415927f;
  GRADI_GUIDA(d);
  EXPECT_NEAR(d, 180.0f, 1e-4);
}

TEST_F(Geometria, LineArcLineFollowsTheAnalyticPath) {
  guida_lal();
  REC_GUIDA* G = VETTINI_GUIDA(1);
  ASSERT_NE(G, nullptr);
  EXPECT_NEAR(G->TRATTO_SUP->X2, 150.0, 1e-3);
  EXPECT_NEAR(G->TRATTO_SUP->Y2, 100.0, 1e-3);
  EXPECT_NEAR(G->S_MAX, 150 + 25 * PI, 1e-3);
  EXPECT_EQ(G->S_MIN, 0.0f);
  EXPECT_EQ(NUM_CURVE(1, 1), 3);
  GUIDA_CORR = G;
  TRATTO_CORR = nullptr;
  // The fixed seed repeats the same samples on each run, so a failure can be reproduced.
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(0.0, G->S_MAX);
  for (int i = 0; i < 200; ++i) {
    const double s = u(rng);
    double x, y, tx, ty, k;
    lal(s, x, y, tx, ty, k);
    // The direction is the sign of a random difference, and the segment cursor stays where the
    // previous sample left it. The result must depend on neither.
    ASSERT_EQ(at(float(s), float(u(rng) - s)), 0);
    EXPECT_NEAR(R.XP(1), x, 1e-3) << s;
    EXPECT_NEAR(R.YP(1), y, 1e-3) << s;
    // The tangent as the finite difference of the guide's own points.
    const double h = 5e-2;
    at(float(s + h));
    const double xa = R.XP(1), ya = R.YP(1);
    at(float(s - h));
    const double xb = R.XP(1), yb = R.YP(1);
    // The two shifted queries overwrote GEOGUIDA, so s is asked again before its tangent and
    // normal are read.
    at(float(s));
    // Near a joint the difference would straddle a line and an arc, where curvature jumps between
    // 0 and 0.02, so samples within 0.1 of one are skipped.
    if (std::fabs(s - 100) > 2 * h && std::fabs(s - 100 - 25 * PI) > 2 * h) {
      EXPECT_NEAR(R.TANG(1, 1), (xa - xb) / (2 * h), 1e-3) << s;
      EXPECT_NEAR(R.TANG(2, 1), (ya - yb) / (2 * h), 1e-3) << s;
      EXPECT_NEAR(R.CURVATURA(1), k, 1e-6) << s;
    }
    EXPECT_NEAR(R.TANG(1, 1), tx, 1e-4);
    EXPECT_NEAR(R.TANG(2, 1), ty, 1e-4);
    // The normal is the tangent turned 90 degrees counterclockwise, (tx, ty) to (-ty, tx),
    // whichever way the path bends.
    EXPECT_NEAR(R.NORM(1, 1), -R.TANG(2, 1), 1e-5);
    EXPECT_NEAR(R.NORM(2, 1), R.TANG(1, 1), 1e-5);
    EXPECT_EQ(DATAB.TANGUI(1, 1, 1), double(R.TANG(1, 1)));
  }
}

TEST_F(Geometria, BeyondAnOpenEndTheGuideGoesStraightOn) {
  prima_retta(0, 0, 0, 100);
  GUIDA_CORR = VETTINI_GUIDA(1);
  TRATTO_CORR = nullptr;
  // The flag reports that s is off the guide, yet the point is still computed, along the end
  // tangent and with zero curvature.
  EXPECT_EQ(at(110.0f), -1);
  EXPECT_FLOAT_EQ(R.XP(1), 110.0f);
  EXPECT_FLOAT_EQ(R.YP(1), 0.0f);
  EXPECT_EQ(R.TANG(1, 1), 1.0f);
  EXPECT_EQ(R.CURVATURA(1), 0.0f);
  EXPECT_EQ(at(-20.0f), -1);
  EXPECT_FLOAT_EQ(R.XP(1), -20.0f);
  // The line-arc-line guide past its upper end, upwards from (150, 100).
  RESET_GUIDE();
  guida_lal();
  GUIDA_CORR = VETTINI_GUIDA(1);
  TRATTO_CORR = nullptr;
  EXPECT_EQ(at(GUIDA_CORR->S_MAX + 20), -1);
  EXPECT_NEAR(R.XP(1), 150.0, 1e-3);
  EXPECT_NEAR(R.YP(1), 120.0, 1e-3);
}

TEST_F(Geometria, AtAJointAndAtTheOrigin) {
  prima_retta(0, 0, 0, 100);
  GUIDA_CORR = VETTINI_GUIDA(1);
  TRATTO_CORR = nullptr;
  EXPECT_EQ(at(0.0f), 0);
  EXPECT_EQ(TRATTO_CORR, GUIDA_CORR->TRATTO_ORIG);
  RESET_GUIDE();
  guida_lal();
  GUIDA_CORR = VETTINI_GUIDA(1);
  TRATTO_CORR = nullptr;
  // This abscissa ends the line and starts the arc. Both give the same point, so only the point is
  // checked, not the curvature, which differs between them.
  at(100.0f);
  EXPECT_NEAR(R.XP(1), 100.0, 1e-4);
  EXPECT_NEAR(R.YP(1), 0.0, 1e-4);
}

TEST_F(Geometria, AClosedStadiumRepeatsEveryTurn) {
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, float(PI), 1);
  aggiungi_retta(100);
  aggiungi_arco(50, float(PI), 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  // Close the ring as the file reader does.
  G->CHIUSA = 1;
  G->TRATTO_SUP->SUP = G->TRATTO_INF;
  G->TRATTO_INF->INF = G->TRATTO_SUP;
  const double L = 200 + 100 * PI;
  EXPECT_NEAR(G->S_MAX - G->S_MIN, L, 1e-3);
  EXPECT_NEAR(G->TRATTO_SUP->X2, 0.0, 1e-3);
  EXPECT_NEAR(G->TRATTO_SUP->Y2, 0.0, 1e-3);
  GUIDA_CORR = G;
  for (double s : {10.0, 130.0, 250.0, 400.0, 500.0}) {
    // The cursor is cleared for each s but kept for the two shifted queries, so those start from a
    // known segment and must go round the ring.
    TRATTO_CORR = nullptr;
    EXPECT_EQ(at(float(s)), 0);
    const float x = R.XP(1), y = R.YP(1);
    for (double t : {s + L, s - L}) {
      // The sign of t - s tells the search which way the abscissa moved.
      at(float(t), float(t - s));
      EXPECT_NEAR(R.XP(1), x, 2e-3) << s << " " << t;
      EXPECT_NEAR(R.YP(1), y, 2e-3) << s << " " << t;
    }
  }
}

TEST_F(Geometria, ArcBelowTheOriginCurvesTowardsItsCentre) {
  // A first line, then an arc below the origin travelled ccw away from it: from
  // (0, 0) heading -x, centre (0, -50).
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, float(PI / 2), 1, -1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  REC_TRATTO* A = G->TRATTO_INF;
  ASSERT_EQ(A->INDICE, -1);
  EXPECT_NEAR(A->XC, 0.0, 1e-3);
  EXPECT_NEAR(A->YC, -50.0, 1e-3);
  GUIDA_CORR = G;
  TRATTO_CORR = nullptr;
  // The arc is 25 pi = 78.54 long and lies on negative abscissas, so its middle is at -39.27, the
  // point (-35.36, -14.64).
  const float s = -float(25 * PI / 2);  // half way: polar angle 135 deg
  EXPECT_EQ(at(s, -1.0f), 0);
  EXPECT_EQ(TRATTO_CORR, A);
  EXPECT_NEAR(R.XP(1), -50 * std::sqrt(0.5), 1e-3);
  EXPECT_NEAR(R.YP(1), -50 + 50 * std::sqrt(0.5), 1e-3);
  // Abscissa grows towards the origin here, against the arc's own counterclockwise travel, so the
  // curvature is negative although VERSO is 1.
  EXPECT_NEAR(R.CURVATURA(1), -0.02, 1e-7);
  // CURVATURA NORM points from the point to the centre.
  const double cx = R.CURVATURA(1) * R.NORM(1, 1), cy = R.CURVATURA(1) * R.NORM(2, 1);
  // A positive dot product with the vector to the centre proves the direction: (0.01414, -0.01414)
  // by (35.36, -35.36) gives 1.
  EXPECT_GT(cx * (0 - R.XP(1)) + cy * (-50 - R.YP(1)), 0.0);
}

TEST_F(Geometria, ALineAtNinetyDegreesHasAnExactTangent) {
  prima_retta(0, 0, float(PI / 2), 10);
  GUIDA_CORR = VETTINI_GUIDA(1);
  TRATTO_CORR = nullptr;
  at(5.0f);
  // The cosine of a float pi/2 is a tiny non-zero number, yet the tangent must be exactly (0, 1).
  EXPECT_EQ(R.TANG(1, 1), 0.0f);
  EXPECT_EQ(R.TANG(2, 1), 1.0f);
  // The normal keeps a small residue below 1e-6 where the tangent has none, so the two may be
  // compared only within a tolerance.
  EXPECT_NE(R.NORM(2, 1), 0.0f);
  EXPECT_LT(std::fabs(R.NORM(2, 1)), 1e-6f);
}
