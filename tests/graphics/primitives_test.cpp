/*
 * Calls the drawing primitives against a recording device and checks the resulting viewport edges,
 * world window, line pieces, text cells and colours. The fixture's base class installs the
 * recorder before SetUp runs and removes it after the test. SetUp leaves the viewport alone, so a
 * test whose numbers depend on it calls SWINDO first, then the world window call, and only then
 * draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/primitives.h"
#include "recorder.h"

namespace {

struct Primitive : ::testing::Test, ConRegistratore {
  void SetUp() override {
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
  }
};

}  // namespace

TEST_F(Primitive, GraphicHeightLeavesOneAndAHalfRowsAndSixPixels) {
  int16_t w, h, hg;
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(hg, 738);  // trunc(768 * (1 - 1.5/48)) - 6 = 744 - 6
  // The size written before the rows uses the rows already stored.
  WRITEWINDOWSIZE(1024, 768);
  WRITEWINDOWTEXTROWCOL(24, 80);
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(hg, 738);
  WRITEWINDOWSIZE(1024, 768);
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(hg, 714);  // trunc(768 * 0.9375) - 6
}

TEST_F(Primitive, ScreenWindowGivesItsViewport) {
  struct Caso {
    float x0, w, y0, h;
    int l, t, r, b;
  } casi[] = {
      {0, 1, 0, 1, 0, 0, 1024, 738},
      {0.5f, 0.5f, 0.5f, 0.5f, 512, 0, 1024, 369},
      {0, 1, 0.6f, 0.4f, 0, 0, 1024, 295},  // top band of the instant view: trunc(0.4 * 738)
  };
  for (const Caso& c : casi) {
    // Fractions count from the bottom while pixel rows count from the top: y0 0.5 with h 0.5 is
    // the upper half, so t is 0 and b is 0.5 * 738 = 369.
    SWINDO(c.x0, c.w, c.y0, c.h);
    EXPECT_EQ(reg.l, c.l);
    EXPECT_EQ(reg.t, c.t);
    EXPECT_EQ(reg.r, c.r);
    EXPECT_EQ(reg.b, c.b);
    float l, r, t, b;
    SEEDP1_P2(l, r, t, b);
    EXPECT_EQ(int(l), c.l);
    EXPECT_EQ(int(b), c.b);
  }
}

TEST_F(Primitive, AspectWideningKeepsTheWindowCentred) {
  // A square viewport: 738 x 738.
  WRITEWINDOWSIZE(738, 768);
  SWINDO(0, 1, 0, 1);
  struct Caso {
    float in[4], out[4];
  } casi[] = {
      {{0, 200, 0, 100}, {0, 200, -50, 200}},
      {{0, 100, 0, 200}, {-50, 200, 0, 200}},
      {{10, 50, 20, 50}, {10, 50, 20, 50}},
  };
  for (const Caso& c : casi) {
    float a = c.in[0], b = c.in[1], d = c.in[2], e = c.in[3];
    // The arguments are minimum and extent and are corrected in place, hence the fresh copies. In
    // the first case the y extent grows from 100 to 200 and the minimum drops by half the gain, to
    // -50.
    RWINDO(a, b, d, e);
    EXPECT_FLOAT_EQ(a, c.out[0]);
    EXPECT_FLOAT_EQ(b, c.out[1]);
    EXPECT_FLOAT_EQ(d, c.out[2]);
    EXPECT_FLOAT_EQ(e, c.out[3]);
    EXPECT_DOUBLE_EQ(reg.wy1, c.out[2]);
    EXPECT_DOUBLE_EQ(reg.wy2, c.out[2] + c.out[3]);
  }
  // RWINDO2 sets the same window and leaves the arguments alone.
  float a = 0, b = 200, d = 0, e = 100;
  RWINDO2(a, b, d, e);
  EXPECT_EQ(d, 0);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  EXPECT_FLOAT_EQ(y1, -50);
  EXPECT_FLOAT_EQ(y2, 150);
}

TEST_F(Primitive, PolylineMovesOnlyOnAPenOfExactlyZero) {
  float clist[] = {0, 0, 0, 10, 0, 1, 10, 10, 1, 20, 20, 0, 30, 20, -0.5f, 40, 20, 0.25f};
  POLYLINE(clist, 6);
  // Points 1 and 4 have pen 0 and only move, so six points give four lines. Pens -0.5 and 0.25
  // must draw, though both would truncate to 0 as integers.
  ASSERT_EQ(reg.segmenti.size(), 4u);
  EXPECT_EQ(reg.segmenti[2].x1, 20);  // second piece starts at the move
  EXPECT_EQ(reg.segmenti[3].x2, 40);
  reg.pulisci();
  POLYLINE(clist, 0);
  POLYLINE(clist, -3);
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Primitive, DashedLineReturnsToSolid) {
  MOVEA(0, 0);
  DASHA(10, 10);
  DRAWA(20, 0);
  ASSERT_EQ(reg.segmenti.size(), 2u);
  EXPECT_EQ(reg.segmenti[0].stile, 0x9999);
  EXPECT_EQ(reg.segmenti[1].stile, 0xFFFF);
}

TEST_F(Primitive, ArcWithNoSegmentsOnlyMovesThePen) {
  CERCHI(10, 20, 5, 0, 6.2831855f, 0);
  EXPECT_TRUE(reg.segmenti.empty());
  // The pen rests at the arc's start: centre 10 plus radius 5 at angle 0.
  EXPECT_NEAR(reg.px, 15, 1e-6);
  EXPECT_NEAR(reg.py, 20, 1e-6);
  CERCHI(10, 20, 5, 0, 3.14159265f, 6);
  ASSERT_EQ(reg.segmenti.size(), 6u);
  EXPECT_NEAR(reg.segmenti[5].x2, 5, 1e-5);
}

TEST_F(Primitive, TextCellOfThePenIsLimitedToTheTextWindow) {
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 100, 0, 100);
  struct Caso {
    float y;
    int riga;
  } casi[] = {{200, 1}, {-200, 48}, {50, 23}};  // pixel row 369 - 12 = 357: 357/16 + 1
  for (const Caso& c : casi) {
    MOVEA(50, c.y);
    // The explicit length keeps the zero byte and the blanks in the view; only the "7" before them
    // may reach the device.
    SYMBOL(12, 3, std::string_view("7\0  ", 4));
    ASSERT_FALSE(reg.scritte.empty());
    EXPECT_EQ(reg.scritte.back().riga, c.riga) << c.y;
    EXPECT_EQ(reg.scritte.back().testo, "7");
    EXPECT_EQ(reg.scritte.back().colore, 3);
  }
}

TEST_F(Primitive, EraseKeepsTheColourAndIconLeavesTheBorderColour) {
  SWINDO(0, 1, 0, 1);
  INK(6);
  ERASE();
  EXPECT_EQ(reg.col, 6);
  AREA_ICONA(0.1f, 0.1f, 0.1f, 0.1f, 9, 12);
  EXPECT_EQ(reg.col, 9);
  EXPECT_EQ(reg.col_testo, 9);
}

TEST_F(Primitive, RelativeDrawAndMoveUseDifferentVerticalScales) {
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 100, 0, 100);
  MOVABS(0.5f, 0.5f);
  int x0, y0;
  reg.pen_v(x0, y0);
  DRWREL(0, 0.1f);   // trunc(0.1 * 768) = 76 up
  MOVREL(0, -0.1f);  // trunc(0.1 * 739) = 73 down
  int x1, y1;
  reg.pen_v(x1, y1);
  EXPECT_EQ(x1, x0);
  // Pixel rows grow downwards, so 76 up and 73 down leave y smaller by 3.
  EXPECT_EQ(y1, y0 - 3);
}
