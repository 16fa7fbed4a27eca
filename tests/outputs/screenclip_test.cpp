// The screen-side clipping wrappers, on a recording drawing device.
#include <gtest/gtest.h>

#include "../graphics/recorder.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "outputs/plotter/screenclip.h"

namespace {
struct ScreenClip : ::testing::Test, ConRegistratore {
  void SetUp() override {
    // The graphics state is global, so each test starts from a fresh one with the screen fractions
    // 0 to 1 in use.
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
  }
};
}  // namespace

TEST_F(ScreenClip, LinesAreCutToTheirOwnLimits) {
  EXPECT_EQ(SETWINDOW_(true, 0, 0, 100, 50), 1);
  double prev[2];
  MOVETO__W(-50, 25, prev);
  EXPECT_EQ(LINETO__W(50, 25), 1);  // enters from the left
  EXPECT_EQ(LINETO__W(200, 200), 1);  // leaves at the top
  EXPECT_EQ(LINETO__W(300, 300), 0);  // wholly outside
  ASSERT_EQ(reg.segmenti.size(), 2u);
  EXPECT_NEAR(reg.segmenti[0].x1, 0, 1e-3);
  EXPECT_NEAR(reg.segmenti[0].y1, 25, 1e-3);
  EXPECT_NEAR(reg.segmenti[0].x2, 50, 1e-3);
  // From (50, 25) to (200, 200) y rises 175 while x rises 150. The top limit, 50, is met after 25
  // of y, so x is 50 + 21.43 = 71.43.
  EXPECT_NEAR(reg.segmenti[1].x2, 50 + 25 * 150.0 / 175, 1e-3);
  EXPECT_NEAR(reg.segmenti[1].y2, 50, 1e-3);
  double pos[2];
  GETCURRENTPOSITION__W(pos);
  // The position is the end asked for, not the cut one, even though the last line drew nothing.
  EXPECT_EQ(pos[0], 300);
  EXPECT_EQ(pos[1], 300);
  MOVETO__W(10, 10, prev);
  EXPECT_EQ(prev[0], 300);
  EXPECT_EQ(SETPIXEL__W(100, 50), 1);
  // The limits belong to the window: 100 is accepted, 101 gives -1 yet still moves the position.
  EXPECT_EQ(SETPIXEL__W(101, 50), -1);
  GETCURRENTPOSITION__W(pos);
  EXPECT_EQ(pos[0], 101);
}
