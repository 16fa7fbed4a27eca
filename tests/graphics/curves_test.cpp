/*
 * Checks curve plotting, arcs, the axes' scale label and the search for a link or node under a
 * point, through a recorder that collects segments and texts instead of a screen. The plotting
 * routines keep points between calls: a raised first flag starts a curve, later calls add points,
 * and a call with the last argument true draws what is still waiting.
 */
#include <gtest/gtest.h>

#include "graphics/curves.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "recorder.h"

namespace {
// The recorder base supplies reg, where the drawn segments and texts arrive; the setup fixes a
// world of 300 x 200 and an empty mechanism.
struct Curve : ::testing::Test, ConRegistratore {
  void SetUp() override {
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 300, 0, 200);
    RESET_DATAB();
  }
};
}  // namespace

TEST_F(Curve, TwoPointCurveDrawsItsSegmentAtTheClosingCall) {
  bool first = true;
  PTRAC(0, 0, first, false);
  EXPECT_FALSE(first);
  PTRAC(10, 5, first, false);
  EXPECT_TRUE(reg.segmenti.empty());
  // The closing call adds no point: its 99, 99 is ignored and the segment ends at 10, 5.
  PTRAC(99, 99, first, true);
  ASSERT_EQ(reg.segmenti.size(), 1u);
  EXPECT_EQ(reg.segmenti[0].x2, 10);
}

TEST_F(Curve, LongCurveIsDrawnInPiecesWithoutGaps) {
  bool first = true;
  for (int i = 0; i < 500; ++i) PTRAC(float(i), 0, first, false);
  EXPECT_EQ(reg.segmenti.size(), 499u);  // drawn at the 500th point
  PTRAC(0, 0, first, true);               // one point left: nothing more
  EXPECT_EQ(reg.segmenti.size(), 499u);
  // Continues the same curve, as first is still false: the kept point 499 and these three make 3
  // more segments, 499 + 3 = 502.
  for (int i = 500; i < 503; ++i) PTRAC(float(i), 0, first, false);
  PTRAC(0, 0, first, true);
  ASSERT_EQ(reg.segmenti.size(), 502u);
  EXPECT_EQ(reg.segmenti[499].x1, 499);  // the next piece starts at the joining point
}

TEST_F(Curve, ThreeCurvesWithLettersEveryKPoints) {
  bool first = true;
  int k = 5;
  float y[3] = {0, 1, 2};
  PTRAC0(0, y, 3, first, k, "ABC", false);
  // Letters are written as the points come in, each curve starting at a different point, so the
  // last curve is marked first.
  for (int i = 1; i <= 4; ++i) PTRAC0(float(i), y, 3, first, k, "ABC", false);
  // First letters at the 4th, 3rd and 2nd point after the first.
  ASSERT_EQ(reg.scritte.size(), 3u);
  EXPECT_EQ(reg.scritte[0].testo, " C");
  EXPECT_EQ(reg.scritte[1].testo, " B");
  EXPECT_EQ(reg.scritte[2].testo, " A");
  EXPECT_EQ(reg.scritte[2].colore, 1);
  PTRAC0(0, y, 3, first, k, "ABC", true);
  // Five points make 4 segments a curve, 12 in all, drawn curve after curve: the first has colour
  // 1 and the last colour 3.
  ASSERT_EQ(reg.segmenti.size(), 12u);
  EXPECT_EQ(reg.segmenti[0].colore, 1);
  EXPECT_EQ(reg.segmenti[11].colore, 3);
  // k = 0 is taken as 1 and handed back.
  first = true;
  k = 0;
  PTRAC0(0, y, 1, first, k, "ABC", false);
  EXPECT_EQ(k, 1);
}

TEST_F(Curve, DashedCurvesDrawTheirLastTwoPoints) {
  bool first = true;
  int k = 1;
  float y[2] = {0, 1};
  PTRACD(0, y, 2, first, k, "", false);
  PTRACD(1, y, 2, first, k, "", false);
  PTRACD(0, y, 2, first, k, "", true);
  ASSERT_EQ(reg.segmenti.size(), 2u);
  // Dashed curves 1 and 2 take colours 8 and 9, where PTRAC0 uses 1 and up.
  EXPECT_EQ(reg.segmenti[0].colore, 8);
  EXPECT_EQ(reg.segmenti[1].colore, 9);
  EXPECT_TRUE(reg.scritte.empty());
}

TEST_F(Curve, ArcSegmentsGrowWithSizeAndTheSweepIsClamped) {
  CIRTK(0, 0, 0, 5, 0, 6.2831855f);
  ASSERT_EQ(reg.segmenti.size(), 14u);  // trunc(sqrt(5) * 2 pi)
  // A full turn has to end where it started, at the point 5, 0.
  EXPECT_NEAR(reg.segmenti.back().x2, 5, 1e-4);
  EXPECT_NEAR(reg.segmenti.back().y2, 0, 1e-4);
  reg.pulisci();
  CIRTK(0, 0, 0, 1, 0, 40);  // beyond 13 radians: drawn as 13
  // sqrt(1) x 13 = 13 segments; the sweep of 40 taken as it is would give 40.
  EXPECT_EQ(reg.segmenti.size(), 13u);
}

TEST_F(Curve, AxesScaleLabel) {
  ASSI();
  std::vector<std::string> t;
  for (const Scritta& s : reg.scritte) t.push_back(s.testo);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], "15._mm");
}

TEST_F(Curve, LinkUnderAPointPrefersTheLowerNodes) {
  // Node 3 lies on node 1, so links 1-2 and 2-3 cover each other and a point near them fits both;
  // the answer must be 2 and 1.
  const float xy[3][2] = {{0, 0}, {100, 0}, {0, 0}};
  for (int i = 1; i <= 3; ++i) {
    DATAB.XM(i, 1) = xy[i - 1][0];
    DATAB.YM(i, 1) = xy[i - 1][1];
    DATAB.IPEN(i, 1) = i > 1;
  }
  DATAB.NNODI(1) = 3;
  int i = -1, j = -1;
  float l = -1;
  ASTA(50, 0.1f, i, j, l);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 1);
  EXPECT_FLOAT_EQ(l, 100);
  ASTA(50, 50, i, j, l);
  // Too far from both links: a node number of 0 means that nothing was found.
  EXPECT_EQ(i, 0);
  float x = 99, y = 1;
  int n = 0;
  // A hit moves the point onto the node, from 99 to 100; the miss below gives 0 and leaves the
  // coordinates alone.
  NODO(x, y, n, false, 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(x, 100);
  x = 50;
  y = 50;
  NODO(x, y, n, false, 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(x, 50);
}
