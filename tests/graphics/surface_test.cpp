/*
 * Drives the plotting calls against a real raster surface and reads pixels back to check the
 * result. The fixture starts graphics on a frame of known size, so the expected extents, text rows
 * and corner pixels are fixed numbers. Drawing goes through the global graphics state, and the
 * checks read the active surface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "platform/runtime.h"
#include "platform/surface.h"

namespace {

struct SuSuperficie : ::testing::Test {
  void SetUp() override {
    platform::reset_runtime();
    gfx::set_device(nullptr);
    // The window set-up asks for the frame's client area less 30 pixels and stores
    // the extent (one less): a 400 x 320 extent.
    platform::set_frame_client_area(431, 351);
    reset_gfxstato();
    RESETFLAGS();
    INITT(0);
  }
  platform::Surface& s() { return platform::active_surface(); }
  std::vector<uint8_t> immagine() {
    // The corners are inclusive, hence width and height less one.
    std::vector<uint8_t> b(std::size_t(s().image_size(0, 0, s().width() - 1, s().height() - 1)));
    s().get_image(0, 0, s().width() - 1, s().height() - 1, b);
    return b;
  }
};

}  // namespace

TEST_F(SuSuperficie, GraphicsStartSizesTheLayerFromTheWindow) {
  int16_t w, h, hg, r, c;
  READWINDOWSIZE(w, h, hg);
  READWINDOWTEXTROWCOL(r, c);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 320);
  EXPECT_EQ(r, 20);  // cells of 16 pixels
  EXPECT_EQ(hg, int16_t(int(320 * (1 - 1.5f / 20)) - 6));
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  EXPECT_EQ(x2, 100);
  EXPECT_EQ(y2, 100);
}

TEST_F(SuSuperficie, WorldCornersLandOnTheViewportCornerPixels) {
  SWINDO(0.25f, 0.5f, 0.25f, 0.5f);
  VWINDO(0, 100, 0, 100);
  const GfxStato& g = GFXSTATO;
  INK(12);
  POINTA(0, 0);
  POINTA(100, 100);
  // The viewport is opened to the whole surface first, because the corner pixels are read in
  // whole-surface coordinates.
  s().set_viewport(0, 0, s().width() - 1, s().height() - 1);
  EXPECT_EQ(s().get_pixel(g.VLEFT, g.VBOTTOM), 12);
  EXPECT_EQ(s().get_pixel(g.VRIGHT, g.VTOP), 12);
  EXPECT_NE(s().get_pixel(g.VLEFT + 2, g.VBOTTOM - 2), 12);
}

TEST_F(SuSuperficie, LineDrawnTwiceInExclusiveOrRestoresTheImage) {
  INK(4);
  AREA_ICONA(0.1f, 0.3f, 0.1f, 0.3f, 2, 4);
  const auto prima = immagine();
  XORMODE();
  INK(9);
  // Two passes cancel out, since p ^ 9 ^ 9 = p over the icon as well as the background.
  for (int k = 0; k < 2; ++k) {
    MOVEA(5, 5);
    DRAWA(95, 60);
    DASHA(20, 90);
  }
  SETMODE();
  EXPECT_EQ(immagine(), prima);
}
