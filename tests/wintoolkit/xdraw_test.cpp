// Drawing primitives and the bitmap files of the toolkit, each file read back by a
// reader of the layout written here.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/tempdir.h"
#include "tests/qt_driver.h"
#include "wintoolkit/xbmp.h"
#include "wintoolkit/xdraw.h"

namespace fs = std::filesystem;

namespace {

struct Xdraw : ::testing::Test {
  fs::path old = fs::current_path(), dir;
  void SetUp() override {
    qt_test::app();  // the fonts
    dir = test_common::enter_temp_dir("xdraw");
  }
  void TearDown() override { test_common::leave_temp_dir(old, dir); }
};

int count(const XDC& d, int32_t colour) {
  int n = 0;
  for (int y = 0; y < d.VIEW_HEIGHT; ++y)
    for (int x = 0; x < d.VIEW_WIDTH; ++x) n += XDC_GETPIXEL(d, x, y) == colour;
  return n;
}

// The ".bmp" layout: the fields at their offsets, little-endian.
struct BmpFile {
  std::string b;
  uint32_t u32(std::size_t at) const {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
  }
  uint32_t u16(std::size_t at) const { return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8; }
  explicit BmpFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    b.assign(std::istreambuf_iterator<char>(in), {});
  }
};

}  // namespace

TEST_F(Xdraw, ColoursAndMapping) {
  EXPECT_EQ(XRGB(300, -5, 128), 255 + 128 * 65536);
  XDC d;
  d.VIEW_WIDTH = 800;
  d.VIEW_HEIGHT = 400;
  XDC_SETWINDOW(d, 0, 100, 400, 0);  // y upward
  int32_t px, py;
  XDC_TOPIXEL(d, 10.25f, 75.0f, px, py);
  EXPECT_EQ(px, 21);
  EXPECT_EQ(py, 100);
  XDC_TOPIXEL(d, -10.25f, 75.0f, px, py);
  EXPECT_EQ(px, -21);
  d.VIEW_LEFT = 5;
  int32_t dx, dy;
  XDC_WORLDTODEVICE(d, 10.25f, 75.0f, dx, dy);
  EXPECT_EQ(dx, 26);
  XDC_FROMDEVICE(d, dx, dy, px, py);
  EXPECT_EQ(px, 21);
  XDC_TODEVICE(d, 200000000, 0, dx, dy);
  EXPECT_EQ(dx, 134217728);
  EXPECT_EQ(XDC_SETSCALE(d, 0, 0, -3), 96);
  EXPECT_FLOAT_EQ(d.WINDOW_WIDTH, 800.0f / 96.0f);
  XDC_SETSCALE(d, 1, 2, 2.0f, -0.5f);
  EXPECT_FLOAT_EQ(d.WINDOW_WIDTH, 1600.0f);
  EXPECT_FLOAT_EQ(d.WINDOW_HEIGHT, 200.0f);
}

TEST_F(Xdraw, RectanglesPixelsAndFills) {
  XDC d;
  XDC_CREATE(d, 40, 30);
  ASSERT_NE(d.HDC, 0);
  const int32_t white = XRGB(255, 255, 255), red = XRGB(255, 0, 0);
  XDC_SETPEN(d, white);
  XDC_SETBRUSH(d, white);
  // Corners in either order, both included.
  EXPECT_EQ(XDC_RECTANGLE(d, 10, 20, 5, 8), 1);
  EXPECT_EQ(count(d, white), 6 * 13);
  EXPECT_EQ(XDC_GETPIXEL(d, 5, 8), white);
  EXPECT_EQ(XDC_GETPIXEL(d, 11, 8), 0);
  XBRUSH r{0, red, 0};
  EXPECT_EQ(XDC_FLOODFILL(d, 0, 0, white, false, &r), 1);  // the area bounded by white
  EXPECT_EQ(count(d, red), 40 * 30 - 6 * 13);
  EXPECT_EQ(XDC_SETPIXEL_W(d, 39.0f, 29.0f, XRGB(0, 0, 9)), 1);
  EXPECT_EQ(XDC_GETPIXEL(d, 39, 29), XRGB(0, 0, 9));
  EXPECT_EQ(XDC_SETPIXEL(d, 40, 0, red), 0);
  EXPECT_EQ(XDC_GETPIXEL(d, -1, 0), -1);
  // Clipping keeps what lies outside.
  XDC_CLIP(d, 0, 0, 10, 10);
  XBRUSH b{0, 0, 0};
  XDC_CLEAR(d, &b);
  EXPECT_EQ(XDC_GETPIXEL(d, 0, 0), 0);
  EXPECT_EQ(XDC_GETPIXEL(d, 20, 0), red);
  XDC_CLIP(d);
  // A line in the world form.
  XDC_SETWINDOW(d, 0, 30, 40, 0);
  XPEN p{0, 1, XRGB(0, 255, 0)};
  XDC_CLEAR(d, &b);
  EXPECT_EQ(XDC_LINE_W(d, 0, 29, 39, 29, &p), 1);
  EXPECT_EQ(count(d, XRGB(0, 255, 0)), 39);  // the end point is not drawn
  int32_t x, y;
  XDC_GETPOS(d, x, y);
  EXPECT_EQ(x, 39);
  EXPECT_EQ(y, 1);
  XDC_RELEASE(d);
}

TEST_F(Xdraw, PensFontsAndText) {
  int32_t thick = XPEN_CREATE({1, 3, 0}), thin = XPEN_CREATE({1, 1, 0}), wide = XPEN_CREATE({0, 3, 0});
  EXPECT_TRUE(XPEN_GEOMETRIC(thick));
  EXPECT_FALSE(XPEN_GEOMETRIC(thin));
  EXPECT_FALSE(XPEN_GEOMETRIC(wide));
  EXPECT_EQ(XPEN_CREATE({-1, 0, thick}), thick);  // a ready pen
  for (int32_t p : {thick, thin, wide}) XPEN_DELETE(p);
  // Six fonts in the cache; the first used again; a seventh takes the oldest's slot.
  std::vector<int32_t> h;
  for (int k = 0; k < 6; ++k) {
    XLOGFONT f;
    f.HEIGHT = -(20 + k);
    h.push_back(XFONT_CREATE(f));
    ASSERT_NE(h.back(), 0);
  }
  XLOGFONT first;
  first.HEIGHT = -20;
  EXPECT_EQ(XFONT_CREATE(first), h[0]);
  XLOGFONT seventh;
  seventh.HEIGHT = -40;
  int32_t h7 = XFONT_CREATE(seventh);
  EXPECT_TRUE(XFONT_LIVE(h[0]));
  EXPECT_FALSE(XFONT_LIVE(h[1]));
  EXPECT_TRUE(XFONT_LIVE(h7));
  XLOGFONT none;
  none.FACE = "No Such Face Anywhere";
  EXPECT_EQ(XFONT_CREATE(none), 0);
  // Text: drawn in the text colour; its size grows with the font.
  XDC d;
  XDC_CREATE(d, 200, 60);
  EXPECT_EQ(XDC_SETFONT(d, "No Such Face Anywhere", 12), 0);
  EXPECT_EQ(XDC_SETFONT(d, "", 12), 1);
  int32_t w12, h12, w24, h24;
  XDC_TEXTSIZE(d, "Varlo", w12, h12);
  XDC_SETFONT(d, "", 24);
  XDC_TEXTSIZE(d, "Varlo", w24, h24);
  EXPECT_GT(w24, w12);
  EXPECT_GT(h24, h12);
  int32_t wb, hb;
  XDC_TEXTSIZE(d, "Varlo   ", wb, hb);
  EXPECT_EQ(wb, w24);  // trailing blanks are not measured
  XDC_TEXTSIZE(d, "Varlo   ", wb, hb, true);
  EXPECT_GT(wb, w24);
  XDC_SETTEXTCOLOR(d, XRGB(255, 255, 0));
  EXPECT_EQ(XDC_TEXT(d, 2, 2, "Varlo"), 1);
  EXPECT_GT(count(d, XRGB(255, 255, 0)), 10);
  // A text box fits below the position once, not a second time.
  XDC_MOVETO(d, 0, 0);
  EXPECT_TRUE(XDC_TEXTBOX(d, "uno due tre"));
  int32_t x, y;
  XDC_GETPOS(d, x, y);
  EXPECT_EQ(y, h24);
  XDC_MOVETO(d, 0, 50);
  EXPECT_FALSE(XDC_TEXTBOX(d, "uno due tre"));
  XDC_RELEASE(d);
}

TEST_F(Xdraw, BitmapFilesAtEveryDepth) {
  XDC d;
  XDC_CREATE(d, 10, 10);
  XBRUSH b{0, XRGB(255, 0, 0), 0};
  XDC_FILLRECT(d, 0, 0, 2, 1, &b);
  XBMP small, big;
  ASSERT_EQ(XBMP_CAPTURE(d, small, 0, 0, 3, 2), 1);
  ASSERT_EQ(XBMP_CAPTURE(d, big, 0, 0, 10, 10), 1);
  struct Case {
    XBMP* bmp;
    int bits, stored;
    uint32_t colours, offset, image, size;
  } cases[] = {
      {&small, 24, 24, 0, 54, 24, 78},
      {&big, 8, 8, 256, 1078, 120, 1198},
      {&big, 2, 4, 16, 118, 80, 198},
      {&big, 17, 24, 0, 54, 320, 374},
      {&big, 32, 32, 0, 54, 400, 454},
      {&big, 1, 1, 2, 62, 40, 102},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(XBMP_SAVE(*c.bmp, "p.bmp  ", c.bits)) << c.bits;
    BmpFile f(dir / "p.bmp");
    ASSERT_EQ(f.b.size(), c.size) << c.bits;
    EXPECT_EQ(f.b.substr(0, 2), "BM");
    EXPECT_EQ(f.u32(2), c.size);
    EXPECT_EQ(f.u32(10), c.offset);
    EXPECT_EQ(f.u32(14), 40u);
    EXPECT_EQ(f.u32(18), uint32_t(c.bmp->WIDTH));
    EXPECT_EQ(f.u32(22), uint32_t(c.bmp->HEIGHT));
    EXPECT_EQ(f.u16(26), 1u);
    EXPECT_EQ(f.u16(28), uint32_t(c.stored));
    EXPECT_EQ(f.u32(34), c.image);
    EXPECT_EQ(f.u32(38), 3780u);
    EXPECT_EQ(f.u32(46), c.colours);
  }
  // The 24-bit file: the top row (red, red, red) is stored last, blue first, padded.
  XBMP_SAVE(small, "p.bmp", 24);
  BmpFile f(dir / "p.bmp");
  const std::string top = f.b.substr(54 + 12, 12);
  EXPECT_EQ(top, std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12));
  // The 8-bit file: a red pixel names the table's red entry.
  XBMP_SAVE(big, "p.bmp", 8);
  BmpFile g(dir / "p.bmp");
  const uint8_t index = uint8_t(g.b[1078 + 9 * 12]);  // top row, first pixel
  EXPECT_EQ(g.u32(54 + 4 * index), 0xFF0000u);
  // Read back as a picture.
  XBMP back;
  ASSERT_EQ(XBMP_LOAD(back, "p.bmp"), 1);
  EXPECT_EQ(back.WIDTH, 10);
  XDC e;
  XDC_CREATE(e, 10, 10);
  XBMP_DRAW_W(e, back, 0.0f, 0.0f);
  EXPECT_EQ(XDC_GETPIXEL(e, 0, 0), XRGB(255, 0, 0));
  EXPECT_EQ(XDC_GETPIXEL(e, 5, 5), 0);
  for (XBMP* x : {&small, &big, &back}) XBMP_DELETE(*x);
  XDC_RELEASE(d);
  XDC_RELEASE(e);
}
