// Picking a guide and projecting a point onto it.
#include <gtest/gtest.h>

#include <cmath>

#include "guide_fixtures.h"
#include "guides/pick.h"

using namespace gfx;

namespace {

// The picking routines work through shared cursors and tables, so these are cleared around each
// test.
class Selezione : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
  // TROVA from the level's first guide.
  int trova(float x, float y, int& mode, int& ext, bool want = true) {
    // Null cursors make the search start from the level's first guide and not from an earlier hit.
    // mode and ext are references because TROVA may change both.
    GUIDA_CORR = nullptr;
    TRATTO_CORR = nullptr;
    int found = 0;
    TROVA(x, y, found, mode, ext, want);
    return found;
  }
};

}  // namespace

// The guide is a line from (0, 0) to (100, 0), a quarter arc of radius 50 about (100, 50) and a
// line up from (150, 50). The third point lies 0.5 rad into the arc, so s = 100 + 50 * 0.5 = 125;
// the fourth has its foot at (150, 90), 40 past the arc's end.
TEST_F(Selezione, FootAndAbscissaOnLinesAndArcs) {
  guida_lal();
  struct Case {
    float x, y;
    int indice;
    double s;
  } cases[] = {
      {30, 2, 1, 30},                                          // foot (30, 0)
      {60, -4.9f, 1, 60},                                      // within length / 20
      {float(100 + 51 * std::sin(0.5)), float(50 - 51 * std::cos(0.5)), 2, 100 + 25.0},  // polar -90+28.6 deg
      {151, 90, 3, 100 + 25 * PI + 40},
  };
  for (auto c : cases) {
    int mode = 2, ext = 0;
    // A hit is reported as -1 and a miss as 0; ext stays 0 when the foot lies on the segment
    // itself.
    EXPECT_EQ(trova(c.x, c.y, mode, ext), -1) << c.x << " " << c.y;
    EXPECT_EQ(ext, 0);
    ASSERT_NE(TRATTO_CORR, nullptr);
    EXPECT_EQ(TRATTO_CORR->INDICE, c.indice);
    EXPECT_NEAR(S_GUIDA, c.s, 1e-3) << c.x << " " << c.y;
  }
  // Beyond the line's tolerance: no hit.
  int mode = 2, ext = 0;
  // The tolerance is 100 / 20 = 5, so 5.1 misses where 4.9 above was a hit.
  EXPECT_EQ(trova(60, -5.1f, mode, ext), 0);
}

TEST_F(Selezione, AJointOfTwoLinesIsHitByNeither) {
  prima_retta(0, 0, 0, 100);
  aggiungi_retta(100);
  int mode = 2, ext = 0;
  // The point at x = 100 is the end of one line and the start of the other, and an end does not
  // count as inside; 0.01 further on, the second line takes it.
  EXPECT_EQ(trova(100, 0, mode, ext), 0);
  EXPECT_EQ(trova(100.01f, 0, mode, ext), -1);
  EXPECT_EQ(TRATTO_CORR->INDICE, 2);
}

TEST_F(Selezione, AnArcAcrossZeroDegrees) {
  // Centre (0, 0), R 50, ccw from 350 to 20 degrees.
  const double a0 = 350 * PI / 180;
  // With this flag FI_ARCO is the polar angle of the starting point seen from the centre, so the
  // centre falls at (0, 0).
  PAR_TRATTO.ANGOLO_RADIALE = true;
  PAR_TRATTO.XI_ARCO = float(50 * std::cos(a0));
  PAR_TRATTO.YI_ARCO = float(50 * std::sin(a0));
  PAR_TRATTO.FI_ARCO = float(a0);
  PAR_TRATTO.R_ARCO = 50;
  PAR_TRATTO.AMP_ARCO = float(30 * PI / 180);
  PAR_TRATTO.VERSO_ARCO = 1;
  ARCO_CIRC(1);
  ++NUM_GUIDA(1);
  DATAB.NNODI(1) = 1;
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, false));
  int mode = 2, ext = 0;
  const double a = 10 * PI / 180;
  // The point at 10 degrees is 20 degrees past the start at 350, although its angle is the smaller
  // number. A plain comparison of angles would lose it; s = 50 * 20 * PI / 180 = 17.453.
  EXPECT_EQ(trova(float(50 * std::cos(a)), float(50 * std::sin(a)), mode, ext), -1);
  EXPECT_EQ(ext, 0);
  EXPECT_NEAR(S_GUIDA, 50 * 20 * PI / 180, 1e-3);
  const double b = 30 * PI / 180;
  // 30 degrees is 10 past the arc's end. A miss or a hit on the continuation is accepted, only a
  // hit on the arc itself is not. ext is read after the call because && fixes the order.
  EXPECT_EQ(trova(float(50 * std::cos(b)), float(50 * std::sin(b)), mode, ext) == -1 && ext == 0, false);
}

TEST_F(Selezione, PastTheUpperEndOnItsStraightContinuation) {
  guida_lal();
  int mode = 0, ext = 0;
  EXPECT_EQ(trova(150, 120, mode, ext), -1);
  EXPECT_EQ(ext, -1);
  // The mode went in as 0, which would clear the cursors; a hit on the continuation raises it to 2
  // and the end segment stays selected.
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(TRATTO_CORR, VETTINI_GUIDA(1)->TRATTO_SUP);
  EXPECT_NEAR(S_GUIDA, VETTINI_GUIDA(1)->S_MAX + 20, 1e-3);
  // Below the lower end, along -x.
  mode = 2;
  EXPECT_EQ(trova(-15, 0.5f, mode, ext), -1);
  EXPECT_EQ(ext, -1);
  // Below the lower end the abscissa is minus the distance from the end point: 15.008 here, not
  // the projected 15. The tolerance of 1e-3 tells the two apart.
  EXPECT_NEAR(S_GUIDA, -std::hypot(15.0, 0.5), 1e-3);
}

TEST_F(Selezione, ModesClearTheCursorsAndWantSKeepsTheAbscissa) {
  guida_lal();
  struct Case {
    int mode;
    bool guida, tratto;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, true}};
  // Mode 0 clears both cursors, 1 keeps the guide only, 2 and 3 keep guide and segment. The -7 is
  // a marker that shows whether S_GUIDA was written.
  for (auto c : cases) {
    int mode = c.mode, ext = 0;
    S_GUIDA = -7;
    EXPECT_EQ(trova(30, 1, mode, ext, false), -1);
    EXPECT_EQ(S_GUIDA, -7.0f);
    EXPECT_EQ(GUIDA_CORR != nullptr, c.guida) << c.mode;
    EXPECT_EQ(TRATTO_CORR != nullptr, c.tratto) << c.mode;
  }
  // A miss keeps S_GUIDA too when not wanted.
  int mode = 2, ext = 0;
  S_GUIDA = 3;
  EXPECT_EQ(trova(500, 500, mode, ext, false), 0);
  EXPECT_EQ(S_GUIDA, 3.0f);
}

TEST_F(Selezione, TheProjectionWalksOneWayOrTestsTheCurrentSegment) {
  guida_lal();
  GUIDA_CORR = VETTINI_GUIDA(1);
  NODO_GUIDA = 9;
  struct Case {
    float dir;
    int found;
  } cases[] = {{0.0f, 0}, {1.0f, -1}, {-1.0f, 0}};
  for (auto c : cases) {
    // Put back on the origin segment for each case, so that one search does not start where the
    // last one ended.
    TRATTO_CORR = GUIDA_CORR->TRATTO_ORIG;
    float x = 152, y = 90;
    int found = 0;
    // Direction 0 tests the origin line alone, 1 walks up to the vertical line and -1 walks down.
    // On a hit x and y are overwritten with the foot, and the tangent goes into the column of
    // NODO_GUIDA.
    TROVA2(x, y, c.dir, found, 0);
    EXPECT_EQ(found, c.found) << c.dir;
    if (found) {
      EXPECT_NEAR(x, 150, 1e-4);
      EXPECT_NEAR(y, 90, 1e-3);
      EXPECT_NEAR(S_GUIDA, 100 + 25 * PI + 40, 1e-3);
      EXPECT_EQ(GEOGUIDA.TANG(2, 9), 1.0f);
    }
  }
}

TEST_F(Selezione, ANodePlacedBesideALineMovesOntoIt) {
  DATAB.NNODI(1) = 4;
  prima_retta(0, 0, 0, 100);
  const int rif = VETTINI_GUIDA(1)->NODO_RIF;
  float x = 40, y = 3;
  int node = 5, out = 1;
  TEST_POSIZIONE(x, y, node, out);
  // 3 is within 100 / 20 = 5: out drops to 0, and the node number is replaced by the guide's
  // reference node.
  EXPECT_EQ(out, 0);
  EXPECT_EQ(node, rif);
  EXPECT_FLOAT_EQ(x, 40);
  EXPECT_FLOAT_EQ(y, 0);
  // Far from it: nothing moves.
  x = 40, y = 30, node = 5, out = 1;
  TEST_POSIZIONE(x, y, node, out);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(node, 5);
  EXPECT_FLOAT_EQ(y, 30);
}
