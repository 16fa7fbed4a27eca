#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/surface.h"

using platform::Surface;
using platform::WriteMode;

namespace {

std::vector<uint8_t> grab(const Surface& s, int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> b(std::size_t(s.image_size(x1, y1, x2, y2)));
  EXPECT_TRUE(s.get_image(x1, y1, x2, y2, b));
  return b;
}

std::vector<uint8_t> whole(const Surface& s) { return grab(s, 0, 0, s.width() - 1, s.height() - 1); }

// Some content of several colours so that exclusive-or has something to work on.
void scenery(Surface& s) {
  s.set_color(4);
  s.rectangle(true, 10, 10, 60, 40);
  s.set_color(2);
  s.ellipse(false, 30, 20, 90, 70);
  s.set_color(9);
  s.move_to(0, 99);
  s.line_to(99, 0);
}

}  // namespace

TEST(Surface, ExclusiveOrShapesDrawnTwiceLeaveTheImageAsBefore) {
  Surface s(100, 100);
  scenery(s);
  const auto before = whole(s);
  s.set_write_mode(WriteMode::Xor);
  s.set_color(7);
  struct Case { uint16_t style; int x0, y0, x1, y1; };
  const Case lines[] = {{0xFFFF, 5, 5, 95, 60}, {0x9999, 0, 50, 99, 50}, {0xFFFF, 50, 50, 50, 50},
                        {0xF0F0, 90, 2, 3, 97}, {0xFFFF, -500, -300, 4000, 2000}};
  for (const Case& c : lines) {
    for (int k = 0; k < 2; ++k) {
      s.set_line_style(c.style);
      s.move_to(c.x0, c.y0);
      s.line_to(c.x1, c.y1);
      if (k == 0) {
        EXPECT_NE(whole(s), before) << c.x0 << "," << c.y0;
      }
    }
    EXPECT_EQ(whole(s), before) << c.x0 << "," << c.y0;
  }
  // The other shapes of the rubber figures and markers, each pixel touched once.
  for (bool filled : {false, true})
    for (int k = 0; k < 2; ++k) {
      s.rectangle(filled, 20, 30, 70, 80);
      s.ellipse(filled, 15, 15, 64, 47);
      const int tri[] = {10, 90, 50, 10, 90, 90};
      s.polygon(filled, tri);
      s.arc(20, 20, 80, 80, 80, 50, 50, 20);
    }
  EXPECT_EQ(whole(s), before);
}

TEST(Surface, LineStyleMaskStartsAtItsTopBit) {
  Surface s(40, 4);
  s.set_color(15);
  s.set_line_style(0x9999);  // 1001 1001 1001 1001
  s.move_to(0, 1);
  s.line_to(19, 1);
  const char* expect = "10011001100110011001";
  for (int x = 0; x < 20; ++x) EXPECT_EQ(s.get_pixel(x, 1), expect[x] == '1' ? 15 : 0) << x;
}

TEST(Surface, FloodFillStopsAtAClosedBorder) {
  Surface s(80, 60);
  s.set_color(4);
  s.rectangle(false, 10, 10, 50, 40);
  s.ellipse(false, 55, 5, 75, 55);
  s.set_color(2);
  s.flood_fill(30, 25, 4);
  s.flood_fill(65, 30, 4);
  EXPECT_EQ(s.get_pixel(11, 11), 2);
  EXPECT_EQ(s.get_pixel(49, 39), 2);
  EXPECT_EQ(s.get_pixel(65, 7), 2);
  EXPECT_EQ(s.get_pixel(10, 25), 4);  // the border keeps its colour
  EXPECT_EQ(s.get_pixel(9, 25), 0);   // nothing outside
  EXPECT_EQ(s.get_pixel(52, 30), 0);
  EXPECT_EQ(s.get_pixel(0, 0), 0);
  EXPECT_EQ(s.get_pixel(79, 59), 0);

  // A gap in the border lets the fill out: the border is what stops it.
  Surface t(40, 40);
  t.set_color(4);
  t.rectangle(false, 5, 5, 30, 30);
  t.set_color(0);
  t.set_pixel(30, 15);
  t.set_color(2);
  t.flood_fill(15, 15, 4);
  EXPECT_EQ(t.get_pixel(35, 35), 2);
  // Starting on the border colour fills nothing.
  t.set_color(6);
  t.flood_fill(5, 5, 4);
  EXPECT_EQ(t.get_pixel(5, 5), 4);
}

TEST(Surface, SavedRectangleRestoresByteForByte) {
  Surface s(120, 90);
  scenery(s);
  s.set_viewport(10, 5, 110, 85);  // corners in viewport coordinates
  const auto saved = grab(s, 50, 40, 3, 20);
  ASSERT_EQ(saved.size(), 8u + 4u * 48u * 21u);
  EXPECT_EQ(saved[0], 48);  // width, then height, little-endian
  EXPECT_EQ(saved[4], 21);
  s.set_color(14);
  s.rectangle(true, 0, 0, 100, 80);
  EXPECT_NE(grab(s, 3, 20, 50, 40), saved);
  ASSERT_TRUE(s.put_image(3, 20, saved));
  EXPECT_EQ(grab(s, 3, 20, 50, 40), saved);
  EXPECT_EQ(s.get_pixel(2, 20), 14);  // nothing outside the rectangle changed
  EXPECT_EQ(s.get_pixel(51, 40), 14);
}

TEST(Surface, WorldWindowHasYUpOnTheViewport) {
  Surface s(200, 100);
  s.set_viewport(20, 10, 120, 60);
  s.set_window(0, 0, 100, 50);
  int vx, vy;
  s.world_to_view(0, 0, vx, vy);
  EXPECT_EQ(vx, 0);
  EXPECT_EQ(vy, 50);
  s.world_to_view(100, 50, vx, vy);
  EXPECT_EQ(vx, 100);
  EXPECT_EQ(vy, 0);
  double x, y;
  s.view_to_world(25, 10, x, y);
  EXPECT_DOUBLE_EQ(x, 25);
  EXPECT_DOUBLE_EQ(y, 40);
  // Drawing is clipped to the viewport.
  s.set_color(15);
  s.move_to_w(-50, 25);
  s.line_to_w(150, 25);
  int px, py;
  s.view_to_pixel(0, 25, px, py);
  EXPECT_EQ(px, 20);
  EXPECT_EQ(py, 35);
  s.set_viewport(0, 0, 199, 99);
  EXPECT_EQ(s.get_pixel(20, 35), 15);
  EXPECT_EQ(s.get_pixel(120, 35), 15);
  EXPECT_EQ(s.get_pixel(19, 35), 0);
  EXPECT_EQ(s.get_pixel(121, 35), 0);
}

TEST(Surface, PaletteHoldsBlueGreenRedValues) {
  Surface s(10, 10);
  s.set_palette(3, 0x00FF8040);  // blue FF, green 80, red 40
  s.set_color(3);
  s.set_pixel(1, 1);
  EXPECT_EQ(s.get_pixel_bgr(1, 1), 0x00FF8040u);
  EXPECT_EQ(s.get_pixel(1, 1), 3);
  uint32_t word = 0;
  s.read([&](const uint32_t* p, int, int, int stride) { word = p[stride + 1]; });
  EXPECT_EQ(word & 0xFFFFFFu, 0x4080FFu);  // shown as red, green, blue
}

TEST(Surface, SavesThePictureAsPng) {
  auto path = std::filesystem::temp_directory_path() / ("surface_" + std::to_string(getpid()) + ".png");
  Surface s(64, 32);
  scenery(s);
  ASSERT_TRUE(s.save_png(path.string()));
  std::ifstream f(path, std::ios::binary);
  char sig[8] = {};
  f.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove(path);
}

TEST(Surface, GraphicTextFollowsItsDirection) {
  platform::init_text_rendering();
  Surface s(200, 200);
  s.set_color(15);
  s.move_to(100, 100);
  s.out_gtext("HHHH");
  int px, py;
  s.pen(px, py);
  EXPECT_GT(px, 110);
  EXPECT_EQ(py, 100);
  int right = 0, up = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (s.get_pixel(x, y) == 15) (x > 100 && y >= 100 && y < 120 ? right : up)++;
  EXPECT_GT(right, 20);
  EXPECT_EQ(up, 0);
  // Upward text lies above the pen.
  s.clear();
  s.set_text_direction(0, 1);
  s.move_to(100, 100);
  s.out_gtext("HHHH");
  s.pen(px, py);
  EXPECT_EQ(px, 100);
  EXPECT_LT(py, 90);
  int above = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 95; x < 125; ++x) above += s.get_pixel(x, y) == 15;
  EXPECT_GT(above, 20);
}

TEST(Surface, TextLinesGoDownTheRowsAndAreKept) {
  Surface s(160, 64);  // 4 rows of 20 columns
  int rows, cols;
  s.text_window(rows, cols);
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(cols, 20);
  s.write_line("uno");
  s.write_line("due");
  int r, c;
  s.text_position(r, c);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(s.console_lines(), (std::vector<std::string>{"uno", "due"}));
}

TEST(Surface, GraphicTextOfAGivenWidthAveragesItOverTheLetters) {
  platform::init_text_rendering();
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The program's two graphics fonts: 14 x 8 and 11 x 6, bold.
  for (auto [height, width] : {std::pair{14, 8}, std::pair{11, 6}}) {
    Surface s(1000, 40);
    s.set_font({"helv", height, width, true});
    s.move_to(0, 20);
    s.out_gtext(letters);
    int px, py;
    s.pen(px, py);
    EXPECT_NEAR(px, 52 * width, 26) << height << " x " << width;
    EXPECT_EQ(s.gtext_width(letters), px);
  }
}

TEST(Surface, TheProgramsFixedTextColumnsHoldTheirTextsAtTheOpeningSize) {
  platform::init_text_rendering();
  // The frame maximised on a 1280 x 1024 screen: a drawing area of about 1280 x 960,
  // the 14 x 8 font; the cam window 4/6 as wide as tall, under 800 pixels: 11 x 6.
  const double W = 1280, H = 960, g = 0.0625 * std::min(W, H), t = g / 4.5, d = g / 6;
  const double cam_w = (H - 40) * 4 / 6;
  struct Caso {
    const char* testo;
    double room;  // pixels from the text's start to what stops it
    int height, width;
  } casi[] = {
      // The icon strip: the erase column from XL + (g + t)/2 to the strip's right edge,
      // the wide buttons from XL + 0.1t, "Zoom" from g/2 - 2.2d into its cell.
      {"Movente", 2 * g - (g + t) / 2, 14, 8},
      {"Nodo/Asta", 2 * g - (g + t) / 2, 14, 8},
      {"Ingranaggio", 2 * g - (g + t) / 2, 14, 8},
      {"Mod. Ingranaggi", 2 * g - 0.1 * t, 14, 8},
      {" Cambio Vincolo", 2 * g - 0.1 * t, 14, 8},
      {"Zoom", g / 2 + 2.2 * d, 14, 8},
      // Gravity: the label at 0.85 of the width, its value at 0.94.
      {"Gx.[m/s^2]: ", 0.09 * W, 14, 8},
      // The phase screen's status line, in the scheme area of 0.4 of the width.
      {"N^  8 leggi con PASS0=  0.010 e TMAX= 100.0 sec", (0.4 - 0.01) * W, 14, 8},
      // The segment editor's prompt, two cells in, on one line of the whole width.
      {"(I)nserisci, (M)odifica, (E)limina tratto, (D)ati ciclo, (R)accorda, (A)cc. imposte, (P)assaggio per un "
       "punto, (S)pecifiche leggi,(O)ut file (F=fine modifica),  t>",
       W - 2 * 8, 14, 8},
      // The cam window's radii, from 0.01 of its width.
      {"Raggio camma min, med, max [mm]:  100.00 150.00 200.00", 0.99 * cam_w, 11, 6},
  };
  for (const Caso& c : casi) {
    Surface s(10, 10);
    s.set_font({"helv", c.height, c.width, true});
    EXPECT_LE(s.gtext_width(c.testo), c.room) << c.testo;
  }
}
