/*
 * Checks how the automatic zoom and the zoom keys change the world window. Each test sets a window
 * or some nodes, queues any key and dialog answers the command will read, runs it, and reads the
 * window back. The viewport is square, so a window that is not square is widened about its centre
 * by the automatic zoom, and the expected limits allow for that.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/valuedlg.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "guides/guide.h"
#include "model/datab.h"
#include "platform/script/script_ui.h"
#include "recorder.h"

namespace {

struct Zoom : ::testing::Test, ConRegistratore {
  void SetUp() override {
    RESET_DATAB();
    RESET_GUIDE();
    RESET_KEYS();
    platform::script_ui().reset();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(738, 768);  // graphic area 738 x 738: a square viewport
    SWINDO(0, 1, 0, 1);
  }
  void finestra(float& x1, float& x2, float& y1, float& y2) { SEEDW(x1, x2, y1, y2); }
};

}  // namespace

TEST_F(Zoom, AutomaticWindowHasQuarterMargins) {
  // Fixture: a four-bar 0..100 by 0..60; the square viewport then widens y.
  const float xy[4][2] = {{0, 0}, {30, 60}, {100, 40}, {100, 0}};
  for (int i = 1; i <= 4; ++i) {
    DATAB.XM(i, 1) = xy[i - 1][0];
    DATAB.YM(i, 1) = xy[i - 1][1];
  }
  DATAB.NNODI(1) = 4;
  AUTOZOM(4);
  float x1, x2, y1, y2;
  finestra(x1, x2, y1, y2);
  // The nodes span 100 in x, so a quarter on either side gives -25 to 125.
  EXPECT_FLOAT_EQ(x1, -25);
  EXPECT_FLOAT_EQ(x2, 125);
  // y: 0..60 with margins 15 gives -15..75 (90 high), widened to 150 about 30.
  EXPECT_FLOAT_EQ(y1, 30 - 75);
  EXPECT_FLOAT_EQ(y2, 30 + 75);
}

TEST_F(Zoom, AutomaticWindowOfNoNodeOrOneVerticalLine) {
  AUTOZOM(0);
  float x1, x2, y1, y2;
  finestra(x1, x2, y1, y2);
  // With no nodes the result matches an extent of 0 to 0.001 with quarter margins, so the window
  // never has zero width.
  EXPECT_FLOAT_EQ(x1, -0.00025f);
  EXPECT_FLOAT_EQ(x2, 0.00125f);
  // Nodes on x = 5: x margin 0.001, y margin a quarter of 40; x then widened.
  DATAB.XM(1, 1) = 5;
  DATAB.XM(2, 1) = 5;
  DATAB.YM(2, 1) = 40;
  AUTOZOM(2);
  finestra(x1, x2, y1, y2);
  EXPECT_FLOAT_EQ(y1, -10);
  EXPECT_FLOAT_EQ(y2, 50);
  // The y range -10 to 50 is 60 high, so x is widened to 60 as well, 30 on either side of 5.
  EXPECT_NEAR(x1, 5 - 30, 1e-4);
  EXPECT_NEAR(x2, 5 + 30, 1e-4);
}

TEST_F(Zoom, KeyTwoAndKeyPDoubleTheWindowAboutItsCentre) {
  for (char k : {'2', 'P', '2'}) {
    // VWINDO takes a start and a length per axis: x runs 10 to 30 and y 30 to 50. Doubling about
    // (20, 40) gives 0 to 40 and 20 to 60.
    VWINDO(10, 20, 30, 20);
    CHPRES(k);
    ZOOM();
    float x1, x2, y1, y2;
    finestra(x1, x2, y1, y2);
    EXPECT_FLOAT_EQ(x1, 0) << k;
    EXPECT_FLOAT_EQ(x2, 40) << k;
    EXPECT_FLOAT_EQ(y1, 20) << k;
    EXPECT_FLOAT_EQ(y2, 60) << k;
  }
  // Key 2 again doubles again about the same centre.
  CHPRES('2');
  ZOOM();
  float x1, x2, y1, y2;
  finestra(x1, x2, y1, y2);
  EXPECT_FLOAT_EQ(x1, -20);
  EXPECT_FLOAT_EQ(x2, 60);
}

TEST_F(Zoom, KeyZOnATinyWindowDoesNothing) {
  VWINDO(0, 0.002f, 0, 10);
  CHPRES('Z');
  // The window is only 0.002 wide, and the command must leave both axes as they were.
  ZOOM();
  float x1, x2, y1, y2;
  finestra(x1, x2, y1, y2);
  EXPECT_FLOAT_EQ(x2, 0.002f);
  EXPECT_FLOAT_EQ(y2, 10);
}

TEST_F(Zoom, TypedLimitsInEitherOrderGiveTheSameWindow) {
  float risultati[2][4];
  // Answers are in the order two x limits, then two y limits. Both ranges are 40 long, which
  // already fits the square viewport, so the limits come back as typed.
  const float risposte[2][4] = {{10, 50, -20, 20}, {50, 10, 20, -20}};
  for (int c = 0; c < 2; ++c) {
    VWINDO(0, 100, 0, 100);
    // Each limit typed in the value dialog and confirmed.
    for (float v : risposte[c]) {
      // The answers are queued before the command runs, because ZOOM asks for the limits itself.
      platform::script_ui().dialog_set_text(ID_VALORE, std::to_string(v));
      platform::script_ui().dialog_press(platform::IDOK);
    }
    CHPRES('T');
    ZOOM();
    finestra(risultati[c][0], risultati[c][1], risultati[c][2], risultati[c][3]);
  }
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(risultati[0][k], risultati[1][k]);
  EXPECT_FLOAT_EQ(risultati[0][0], 10);
  EXPECT_FLOAT_EQ(risultati[0][1], 50);
  EXPECT_FLOAT_EQ(risultati[0][2], -20);
  EXPECT_FLOAT_EQ(risultati[0][3], 20);
}
