/*
 * Carries each drawing call of the graphics layer to the run-time's active surface, or to a
 * substitute device while one is set. Callers go through device(), which picks the target anew at
 * each call. World coordinates are mostly passed on as they are; single pixels and rectangles are
 * first turned into viewport pixels here. The base class also gets its fallbacks: a world-to-pixel
 * map computed from GFXSTATO, and a picture display that reports failure.
 */
#include "graphics/device.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/primitives.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace gfx {

namespace {

// The run-time's drawing surface of the active window.
class SurfaceDevice : public Device {
  // Looked up at every call and never kept, so drawing follows a change of the active window.
  static platform::Surface& s() { return platform::active_surface(); }

 public:
  void set_viewport(int l, int t, int r, int b) override { s().set_viewport(l, t, r, b); }
  void set_window(double x1, double y1, double x2, double y2) override { s().set_window(x1, y1, x2, y2); }
  void view_to_world(int vx, int vy, double& x, double& y) override { s().view_to_world(vx, vy, x, y); }
  void move_to_w(double x, double y) override { s().move_to_w(x, y); }
  void line_to_w(double x, double y) override { s().line_to_w(x, y); }
  void pixel_w(double x, double y) override {
    int vx, vy;
    s().world_to_view(x, y, vx, vy);
    s().set_pixel(vx, vy);
  }
  void pen_w(double& x, double& y) override { s().pen_w(x, y); }
  void move_to_v(int x, int y) override { s().move_to(x, y); }
  void line_to_v(int x, int y) override { s().line_to(x, y); }
  void pixel_v(int x, int y) override { s().set_pixel(x, y); }
  void pen_v(int& x, int& y) override { s().pen(x, y); }
  void set_color(int c) override { s().set_color(c); }
  int color() override { return s().color(); }
  void set_text_color(int c) override { s().set_text_color(c); }
  void set_bk_color(int c) override { s().set_bk_color(c); }
  int bk_color() override { return s().bk_color(); }
  void clear_screen() override { s().clear(); }
  void rectangle_v(bool fill, int x1, int y1, int x2, int y2) override { s().rectangle(fill, x1, y1, x2, y2); }
  // Each corner is mapped by itself. World y points up and pixel y down, so the corner with the
  // lower world y gets the larger pixel y.
  void rectangle_w(bool fill, double x1, double y1, double x2, double y2) override {
    int a, b, c, d;
    s().world_to_view(x1, y1, a, b);
    s().world_to_view(x2, y2, c, d);
    s().rectangle(fill, a, b, c, d);
  }
  void set_line_style(uint16_t m) override { s().set_line_style(m); }
  void set_xor(bool on) override { s().set_write_mode(on ? platform::WriteMode::Xor : platform::WriteMode::Copy); }
  void set_text_position(int r, int c) override { s().set_text_position(r, c); }
  void out_text(std::string_view t) override { s().out_text(t); }
  void text(std::string_view t) override { s().out_gtext(t); }
  void set_text_direction(int dx, int dy) override { s().set_text_direction(dx, dy); }
  void window_config(int& w, int& h, int& rows, int& cols) override {
    platform::WindowConfig c;
    platform::get_window_config(c);
    w = c.numxpixels;
    h = c.numypixels;
    rows = c.numtextrows;
    cols = c.numtextcols;
  }
  void set_exit_quiet() override {}  // the frame closes without asking on an exit request
  void default_mode() override { s().set_text_direction(1, 0); }
  // Goes to the main unit's window, whichever surface is active.
  void set_caption(std::string_view t) override { platform::set_window_title(platform::UNIT_MAIN, t); }
  void world_to_view(double x, double y, int& vx, int& vy) override { s().world_to_view(x, y, vx, vy); }
  bool show_bitmap_file(std::string_view path, int vx, int vy) override {
    platform::Pixmap p;
    // An 8-byte header plus 4 bytes per pixel: a 3 by 2 picture takes 8 + 4 * 6 = 32 bytes.
    if (!platform::read_bmp_file(fio::host_path(path), p)) return false;
    // The surface's image layout: width, height, then B, G, R, 0 per pixel.
    std::vector<uint8_t> b(8 + 4 * p.pixels.size());
    // Lowest byte first whatever the machine's byte order, so the pixel value 0x00112233 is stored
    // as 33, 22, 11, 00, which is the B, G, R, 0 order of the layout.
    auto le32 = [&](std::size_t at, uint32_t v) {
      for (int k = 0; k < 4; ++k) b[at + std::size_t(k)] = uint8_t(v >> (8 * k));
    };
    le32(0, uint32_t(p.width));
    le32(4, uint32_t(p.height));
    for (std::size_t i = 0; i < p.pixels.size(); ++i) le32(8 + 4 * i, p.pixels[i]);
    return s().put_image(vx, vy, b);
  }
};

SurfaceDevice superficie;

// Nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). NaN, the one value unequal
// to itself, gives 0; the limits, which also catch infinities, keep the result within a 32-bit
// int.
int arrotonda(double v) {
  if (!(v == v)) return 0;
  if (v > 1.0e8) v = 1.0e8;
  if (v < -1.0e8) v = -1.0e8;
  return int(std::lround(v));
}
// Not owned: whoever sets a device keeps it alive until another, or nullptr, replaces it.
Device* attuale = nullptr;

}  // namespace

// With XMIN 0, XRANGE 10 and a viewport from 100 to 300, x = 2.5 gives 2.5 * 200 / 10 = 50,
// counted from the viewport's left edge. The top of the window, YMIN + YRANGE, maps to row 0. A
// zero range is divided as 1, which avoids a division by zero.
void Device::world_to_view(double x, double y, int& vx, int& vy) {
  const GfxStato& g = GFXSTATO;
  double rx = g.XRANGE == 0 ? 1 : g.XRANGE, ry = g.YRANGE == 0 ? 1 : g.YRANGE;
  vx = arrotonda((x - g.XMIN) * (g.VRIGHT - g.VLEFT) / rx);
  vy = arrotonda((g.YMIN + g.YRANGE - y) * (g.VBOTTOM - g.VTOP) / ry);
}

bool Device::show_bitmap_file(std::string_view, int, int) { return false; }

Device& device() { return attuale ? *attuale : superficie; }
void set_device(Device* d) { attuale = d; }

}  // namespace gfx
