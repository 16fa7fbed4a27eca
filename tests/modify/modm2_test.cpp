// Node move propagation: a plain hinge moves by the displacement with its chain, a
// carriage stays on its line, a carriage on a link follows the link, and every chain
// ends on its head.
#include <gtest/gtest.h>

#include "digitize/digstate.h"
#include "graphics/primitives.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/modm2.h"
#include "modify/undo.h"

namespace {

class Modm2 : public mfx::ModTest {
 protected:
  void SetUp() override {
    ModTest::SetUp();
    SWINDO(0, 1, 0, 1);
    VWINDO(-100, 400, -150, 300);
  }
};

float X(int n) { return DATAB.XM(n, 1); }
float Y(int n) { return DATAB.YM(n, 1); }

TEST_F(Modm2, PlainHingeMovesExactlyWithItsChain) {
  fx::coincident_joint();  // 3 and 4 one joint
  SPOSTX = 5.5f;
  SPOSTY = -2.25f;
  bool ok = false;
  MODM2(3, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(SPOSTX, 5.5f);
  EXPECT_EQ(SPOSTY, -2.25f);
  for (int n : {3, 4}) {
    EXPECT_EQ(X(n), 85.5f) << n;
    EXPECT_EQ(Y(n), 57.75f) << n;
  }
  EXPECT_EQ(X(2), 20.0f);
  EXPECT_EQ(X(5), 100.0f);
}

// A frame carriage on the direction pair 1-2 along the x axis.
TEST_F(Modm2, FrameCarriageStaysOnItsLineAlsoBeyondItsSegment) {
  struct Caso {
    float x0, dx, dy, x1;
  } casi[] = {{50, 10, 5, 60}, {95, 20, 5, 115}, {10, -30, -7, -20}};
  for (const Caso& c : casi) {
    mfx::reset_all();
    fx::nodes({{0, 0, 8}, {100, 0, 8, 1}, {c.x0, 0, 2, 0, 1}});
    SPOSTX = c.dx;
    SPOSTY = c.dy;
    bool ok = false;
    MODM2(3, ok);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(X(3), c.x1);
    EXPECT_FLOAT_EQ(Y(3), 0);
    EXPECT_FLOAT_EQ(SPOSTX, c.dx);
    EXPECT_FLOAT_EQ(SPOSTY, 0);
  }
}

// Link 1-2 with the carriage 3 on it, the rod 3-4 to a frame hinge: the link's end 2
// lifted, the carriage goes to the foot of the perpendicular on the turned link.
TEST_F(Modm2, CarriageOnALinkFollowsTheLink) {
  fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {50, 0, 5, 0, 1}, {50, -40, 1, 1}});
  SPOSTX = 0;
  SPOSTY = 50;
  bool ok = false;
  MODM2(2, ok);
  ASSERT_TRUE(ok);
  // Foot of (50, 0) on the line through (0, 0) and (100, 50).
  const float t = (50.0f * 100.0f) / (100.0f * 100.0f + 50.0f * 50.0f);
  EXPECT_NEAR(X(3), 100 * t, 1e-4);
  EXPECT_NEAR(Y(3), 50 * t, 1e-4);
  EXPECT_EQ(X(4), 50.0f);
  EXPECT_EQ(Y(4), -40.0f);
}

TEST_F(Modm2, GuideNodeWithoutItsGuideIsRefusedAndTakenBack) {
  fx::nodes({{0, 0, 1}, {40, 0, 11, 1}, {100, 0, 1, 1}});
  SPOSTX = 10;
  SPOSTY = 0;
  bool ok = true;
  MODM2(2, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(X(2), 40.0f);
}

TEST_F(Modm2, SweepOnALevelWithoutNodesIsAPlainReturn) {
  bool ok = true;
  MODM3(0, ok);
  EXPECT_FALSE(ok);
}

TEST_F(Modm2, UndoAfterAMoveGivesThePositionBack) {
  fx::four_bar();
  SALVUNDO(true);
  SPOSTX = 3;
  SPOSTY = 4;
  bool ok = false;
  MODM2(3, ok);
  ASSERT_TRUE(ok);
  RIPUNDO();
  EXPECT_EQ(X(3), 80.0f);
  EXPECT_EQ(Y(3), 60.0f);
}

}  // namespace
