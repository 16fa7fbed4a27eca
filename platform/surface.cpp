/*
 * Draws lines, shapes, text and saved rectangles into a 32-bit image in memory, from which another
 * thread can show or save the picture. Public calls take a recursive lock, then work on the state
 * in Impl, whose helpers take no lock themselves. Shapes are worked out in viewport coordinates
 * and reach the image through plot, which applies the clip rectangle and the write mode; clearing,
 * flood fill, cell text and put_image write to the image directly. Calls that alter the picture
 * then raise a counter that can be read without the lock. Font work needs a QGuiApplication, so
 * graphic text does nothing until one exists.
 */
#include "platform/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/bitmap.h"
#include "platform/fonts.h"

namespace platform {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// The default 16 colours, 0x00BBGGRR, until the palette module loads its own.
constexpr uint32_t kDefaultPalette[16] = {
    0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x0055AA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// Size in pixels of one text cell. The image size divided by it gives the starting text grid: 640
// x 480 pixels make 80 columns and 30 rows.
constexpr int kCellW = 8;
constexpr int kCellH = 16;

// 0x00BBGGRR to Qt's 0xFFRRGGBB and back.
uint32_t to_argb(uint32_t bgr) {
  // Example: the palette value 0x0055AA has red 0xAA, green 0x55 and blue 0, and becomes
  // 0xFFAA5500. The top byte is set because the image format expects opaque pixels.
  uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}
uint32_t to_bgr(uint32_t argb) {
  uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return (b << 16) | (g << 8) | r;
}

// Rounds to the nearest integer. The clamp keeps the result well inside the range of int, so that
// adding a viewport offset or the pen position to it still has room.
int to_int(double v) {
  if (!(v == v)) return 0;  // NaN
  v = std::clamp(v, -1.0e8, 1.0e8);
  return int(std::lround(v));
}

// A plain QCoreApplication does not count: Qt's fonts need the GUI application object. With no
// application at all the cast gets null and the answer is false.
bool gui_present() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Writing byte by byte fixes the order in a saved image header whatever the machine's own byte
// order is.
void put_le32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = uint8_t(v >> 24);
}
uint32_t get_le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

QFont make_font(const FontSpec& s) {
  const ShownFace face = shown_face(s.face);
  QFont f(QString::fromLatin1(face.family));
  f.setStyleHint(face.fixed_pitch ? QFont::Monospace : QFont::SansSerif);
  f.setPixelSize(std::max(1, s.height));
  f.setBold(s.bold);
  // The width asked for is the average of the 52 letters, as the window system
  // measures a font's average width; the face's own figure may count far wider glyphs.
  if (s.width > 0) {
    // Measured before any stretch is set, so the ratio is against the natural width. Example:
    // width 8 asked for and a natural average of 10 give a stretch of 80 percent. The clamp holds
    // the range setStretch accepts.
    QFontMetricsF m(f);
    double avg = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    if (avg > 0) f.setStretch(std::clamp(int(std::lround(100 * s.width / avg)), 1, 4000));
  }
  return f;
}

}  // namespace

// The surface's state and the drawing steps shared by the public calls. Nothing here locks, so a
// caller must hold the surface's mutex; only changes may be read without it.
struct Surface::Impl {
  QImage img;
  std::atomic<uint64_t> changes{0};
  int vl = 0, vt = 0, vr = 0, vb = 0;   // viewport, pixels, corners included
  // These stay within the image, which lets plot write without a further bounds check. A rectangle
  // with no pixel in the image leaves cl > cr or ct > cb, and then nothing is inside.
  int cl = 0, ct = 0, cr = 0, cb = 0;   // clip, pixels, inside the image
  // World corners: wy2 belongs to the top row of the viewport and wy1 to the bottom row.
  double wx1 = 0, wy1 = 0, wx2 = 1, wy2 = 1;
  int penx = 0, peny = 0;               // viewport coordinates
  uint16_t style = 0xFFFF;
  // Runs on from one line to the next, so a dashed path made of several line_to calls keeps its
  // rhythm across the joints.
  int style_pos = 0;
  WriteMode mode = WriteMode::Copy;
  int color = 15, text_color = 15, bk_color = 0;
  uint32_t pal[16];
  FontSpec font;
  int dirx = 1, diry = 0;
  int rows = 1, cols = 1, trow = 1, tcol = 1;
  std::vector<std::string> lines;

  // To be called after the pixels are written. The release order pairs with the acquire load in
  // Surface::changes().
  void changed() { changes.fetch_add(1, std::memory_order_release); }
  uint32_t argb(int index) const { return to_argb(pal[index & 15]); }

  void reset_view() {
    // Must run after img has its new size. The world window gets a span of at least 1, so an image
    // one pixel wide or high still has a usable scale.
    vl = 0; vt = 0; vr = img.width() - 1; vb = img.height() - 1;
    clip_to(vl, vt, vr, vb);
    wx1 = 0; wy1 = 0; wx2 = std::max(1, vr); wy2 = std::max(1, vb);
  }
  void clip_to(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Only the clip is limited to the image. Example: in an image 100 pixels wide, 150 to 200
    // gives cl = 150 and cr = 99, which is an empty clip.
    cl = std::max(l, 0); ct = std::max(t, 0);
    cr = std::min(r, img.width() - 1); cb = std::min(b, img.height() - 1);
  }
  bool inside(int px, int py) const { return px >= cl && px <= cr && py >= ct && py <= cb; }

  // Writes one pixel (pixel coordinates) in the given colour and write mode.
  void plot(int px, int py, uint32_t c) {
    if (!inside(px, py)) return;
    auto* row = reinterpret_cast<uint32_t*>(img.scanLine(py));
    // Exclusive-or touches only the colour bits and sets the top byte again; otherwise two opaque
    // values would cancel it to 0. Drawing the same colour a second time brings the old pixel
    // back.
    if (mode == WriteMode::Xor)
      row[px] = 0xFF000000u | ((row[px] ^ c) & 0x00FFFFFFu);
    else
      row[px] = c;
  }
  void plot_v(int vx, int vy, uint32_t c) { plot(vx + vl, vy + vt, c); }

  // Plots a set of viewport pixels once each, so that exclusive-or drawing of a
  // shape twice leaves the image as it was.
  void plot_set(std::vector<std::pair<int, int>>& yx, uint32_t c) {
    // The pairs are (y, x), so sorting goes row by row and puts equal pixels side by side, which
    // std::unique needs.
    std::sort(yx.begin(), yx.end());
    yx.erase(std::unique(yx.begin(), yx.end()), yx.end());
    for (auto& p : yx) plot_v(p.second, p.first, c);
  }

  bool style_bit() {
    // The mask is read from bit 15 down and repeats after 16 pixels: 0xF0F0 gives four pixels on,
    // four off, and so on.
    bool on = (style >> (15 - (style_pos & 15))) & 1;
    ++style_pos;
    return on;
  }

  // Bresenham line in viewport coordinates; last = false leaves out the end pixel.
  void line(int x0, int y0, int x1, int y1, bool last) {
    uint32_t c = argb(color);
    // Far-away ends: cut the line to the clip rectangle first.
    const long far = 20000;
    // The loop below takes a step for each pixel, visible or not, so a very distant end would make
    // it run long and could overflow its integer sums.
    if (std::labs(long(x0)) > far || std::labs(long(y0)) > far || std::labs(long(x1)) > far ||
        std::labs(long(y1)) > far) {
      double ax = x0, ay = y0, bx = x1, by = y1;
      if (!cut(ax, ay, bx, by)) return;
      x0 = to_int(ax); y0 = to_int(ay); x1 = to_int(bx); y1 = to_int(by);
      last = true;
    }
    // dy is kept negative, so err can weigh both axes at once. Example: (0, 0) to (4, 2) starts
    // with err = 2 and plots (0,0), (1,1), (2,1), (3,2), (4,2).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      bool end = x0 == x1 && y0 == y1;
      if (end && !last) break;
      // The style bit is taken before clipping, so pixels outside the clip use up the pattern too
      // and the visible dashes do not shift.
      if (style_bit()) plot_v(x0, y0, c);
      if (end) break;
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }

  // Liang-Barsky cut of a segment (viewport coordinates) to the clip rectangle
  // widened by a few pixels.
  bool cut(double& ax, double& ay, double& bx, double& by) const {
    // The margin of two pixels keeps the rounded new ends outside the visible part, so the cut
    // does not show as a false line end.
    double xmin = cl - vl - 2, xmax = cr - vl + 2, ymin = ct - vt - 2, ymax = cb - vt + 2;
    double t0 = 0, t1 = 1, dx = bx - ax, dy = by - ay;
    // One p, q pair for each edge: left, right, top, bottom. A negative p means the segment enters
    // across that edge and raises t0; a positive p means it leaves and lowers t1. Example: with x
    // from -30000 to 30000 and a clip of 0 to 99, the cut ends are at -2 and 101.
    double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - xmin, xmax - ax, ay - ymin, ymax - ay};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0) {
        // The segment runs parallel to this edge and lies beyond it, so no part can show.
        if (q[i] < 0) return false;
      } else {
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
      }
    }
    if (t0 > t1) return false;
    // Both new ends are computed from the old start point, so ax and ay may be replaced only after
    // bx and by are done.
    double nax = ax + t0 * dx, nay = ay + t0 * dy;
    bx = ax + t1 * dx; by = ay + t1 * dy; ax = nax; ay = nay;
    return true;
  }

  // Rows of the filled ellipse in a bounding box: pixel centres inside.
  void ellipse_spans(int x1, int y1, int x2, int y2, std::vector<int>& l, std::vector<int>& r) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // The half axes count whole pixels, hence the + 1. Example: a box from 0 to 4 both ways has
    // centre 2 and half axes 2.5; its first row has t = -0.8 and hx = 1.5, which covers x from 1
    // to 3.
    double a = (x2 - x1 + 1) / 2.0, b = (y2 - y1 + 1) / 2.0;
    l.assign(y2 - y1 + 1, 0);
    r.assign(y2 - y1 + 1, -1);
    for (int y = y1; y <= y2; ++y) {
      double t = (y - cy) / b;
      double hx = a * std::sqrt(std::max(0.0, 1 - t * t));
      // The small tolerance keeps a pixel centre lying exactly on the curve from being lost to
      // rounding in the square root.
      int lo = int(std::ceil(cx - hx - 1e-9)), hi = int(std::floor(cx + hx + 1e-9));
      lo = std::max(lo, x1); hi = std::min(hi, x2);
      l[y - y1] = lo; r[y - y1] = hi;
    }
  }

  // Outline pixels of the filled ellipse: inside pixels with a 4-neighbour outside.
  void ellipse_outline(int x1, int y1, int x2, int y2, std::vector<std::pair<int, int>>& out) {
    std::vector<int> l, r;
    ellipse_spans(x1, y1, x2, y2, l, r);
    int top = std::min(y1, y2), n = int(l.size());
    // Rows above the first and below the last count as outside, so the whole top and bottom rows
    // become outline. Each pixel is listed once, which exclusive-or drawing relies on.
    auto in_row = [&](int i, int x) { return i >= 0 && i < n && x >= l[i] && x <= r[i]; };
    for (int i = 0; i < n; ++i)
      for (int x = l[i]; x <= r[i]; ++x)
        if (x == l[i] || x == r[i] || !in_row(i - 1, x) || !in_row(i + 1, x))
          out.push_back({top + i, x});
  }

  void text_pixels(const std::string& s, const QFont& f, std::vector<std::pair<int, int>>& out,
                   int ox, int oy, double ux, double uy, int& advance) {
    // Draws the text upright into a mask, then turns each inked mask pixel to the wanted
    // direction. The point (ox, oy) is the top-left corner of the text, not its baseline; ux and
    // uy must form a vector of length 1.
    QFontMetrics m(f);
    advance = m.horizontalAdvance(QString::fromLatin1(s.data(), int(s.size())));
    int h = m.height();
    if (advance <= 0 || h <= 0) return;
    QImage mask(advance, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
      // The painter lives in its own block so that it has finished with the mask before the mask
      // is read.
      QPainter p(&mask);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(0, m.ascent(), QString::fromLatin1(s.data(), int(s.size())));
    }
    // Down the glyphs is the along direction turned a right angle clockwise on screen.
    double vx = -uy, vy = ux;
    // Example: for text running up the screen ux = 0 and uy = -1, so mask pixel (i, j) lands at
    // (ox + j, oy - i). Alpha of 128 and more counts as ink, so glyph edges are not smoothed. At
    // slanted directions two mask pixels may round to the same place, so the list may hold
    // duplicates.
    for (int j = 0; j < h; ++j) {
      auto* row = reinterpret_cast<const uint32_t*>(mask.constScanLine(j));
      for (int i = 0; i < advance; ++i)
        if ((row[i] >> 24) >= 128)
          out.push_back({oy + to_int(i * uy + j * vy), ox + to_int(i * ux + j * vx)});
    }
  }
};

Surface::Surface(int width, int height) : d_(std::make_unique<Impl>()) {
  // The palette has to be filled first, because the background fill below looks its colour up
  // there.
  std::memcpy(d_->pal, kDefaultPalette, sizeof d_->pal);
  d_->img = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  d_->img.fill(d_->argb(d_->bk_color));
  d_->reset_view();
  d_->rows = std::max(1, d_->img.height() / kCellH);
  d_->cols = std::max(1, d_->img.width() / kCellW);
}

Surface::~Surface() = default;

// Takes no lock, so polling for a repaint does not wait for a drawing call in progress.
uint64_t Surface::changes() const { return d_->changes.load(std::memory_order_acquire); }

void Surface::resize(int width, int height) {
  Guard g(mutex_);
  width = std::max(1, width);
  height = std::max(1, height);
  // With an unchanged size the viewport and world window stay as set and no change is counted.
  if (width == d_->img.width() && height == d_->img.height()) return;
  QImage n(width, height, QImage::Format_RGB32);
  n.fill(d_->argb(d_->bk_color));
  {
    // The block ends the painter before n is moved into place.
    QPainter p(&n);
    p.drawImage(0, 0, d_->img);
  }
  d_->img = std::move(n);
  d_->reset_view();
  d_->changed();
}

void Surface::reset() {
  Guard g(mutex_);
  // The palette and the background index must be restored before the fill further down, which uses
  // both. The change counter is raised rather than reset, so a reader comparing values still sees
  // a difference.
  std::memcpy(d_->pal, kDefaultPalette, sizeof d_->pal);
  d_->mode = WriteMode::Copy;
  d_->style = 0xFFFF;
  d_->style_pos = 0;
  d_->color = 15; d_->text_color = 15; d_->bk_color = 0;
  d_->font = FontSpec{};
  d_->dirx = 1; d_->diry = 0;
  d_->reset_view();
  d_->rows = std::max(1, d_->img.height() / kCellH);
  d_->cols = std::max(1, d_->img.width() / kCellW);
  d_->trow = 1; d_->tcol = 1;
  d_->lines.clear();
  d_->img.fill(d_->argb(d_->bk_color));
  d_->penx = 0; d_->peny = 0;
  d_->changed();
}

int Surface::width() const { Guard g(mutex_); return d_->img.width(); }
int Surface::height() const { Guard g(mutex_); return d_->img.height(); }

void Surface::set_viewport(int left, int top, int right, int bottom) {
  Guard g(mutex_);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // The viewport keeps the corners it was given even beyond the image, so the world scale stays as
  // asked; only the clip is cut to the image.
  d_->vl = left; d_->vt = top; d_->vr = right; d_->vb = bottom;
  d_->clip_to(left, top, right, bottom);
}

void Surface::viewport(int& left, int& top, int& right, int& bottom) const {
  Guard g(mutex_);
  left = d_->vl; top = d_->vt; right = d_->vr; bottom = d_->vb;
}

void Surface::set_clip(int left, int top, int right, int bottom) {
  Guard g(mutex_);
  // The new rectangle replaces the earlier clip rather than narrowing it, so a later call can
  // widen it again.
  d_->clip_to(left + d_->vl, top + d_->vt, right + d_->vl, bottom + d_->vt);
}

void Surface::set_window(double x1, double y1, double x2, double y2) {
  Guard g(mutex_);
  d_->wx1 = x1; d_->wy1 = y1; d_->wx2 = x2; d_->wy2 = y2;
}

void Surface::window(double& x1, double& y1, double& x2, double& y2) const {
  Guard g(mutex_);
  x1 = d_->wx1; y1 = d_->wy1; x2 = d_->wx2; y2 = d_->wy2;
}

void Surface::world_to_view(double x, double y, int& vx, int& vy) const {
  Guard g(mutex_);
  // The y term is measured down from wy2 because screen rows grow downward. Example: with a world
  // x range of 0 to 100 over a viewport whose edges are 200 apart, x = 25 gives vx = 50. A range
  // of 0 is replaced by 1 to avoid dividing by zero.
  double rx = d_->wx2 - d_->wx1, ry = d_->wy2 - d_->wy1;
  if (rx == 0) rx = 1;
  if (ry == 0) ry = 1;
  vx = to_int((x - d_->wx1) * (d_->vr - d_->vl) / rx);
  vy = to_int((d_->wy2 - y) * (d_->vb - d_->vt) / ry);
}

void Surface::view_to_world(int vx, int vy, double& x, double& y) const {
  Guard g(mutex_);
  double pw = d_->vr - d_->vl, ph = d_->vb - d_->vt;
  if (pw == 0) pw = 1;
  if (ph == 0) ph = 1;
  // The inverse of world_to_view up to rounding; a viewport one pixel wide or high uses 1 as its
  // divisor.
  x = d_->wx1 + vx * (d_->wx2 - d_->wx1) / pw;
  y = d_->wy2 - vy * (d_->wy2 - d_->wy1) / ph;
}

void Surface::view_to_pixel(int vx, int vy, int& px, int& py) const {
  Guard g(mutex_);
  px = vx + d_->vl;
  py = vy + d_->vt;
}

void Surface::pixel_to_view(int px, int py, int& vx, int& vy) const {
  Guard g(mutex_);
  vx = px - d_->vl;
  vy = py - d_->vt;
}

void Surface::move_to(int vx, int vy) {
  Guard g(mutex_);
  d_->penx = vx; d_->peny = vy;
}

void Surface::line_to(int vx, int vy) {
  Guard g(mutex_);
  d_->line(d_->penx, d_->peny, vx, vy, true);
  // The pen takes the end as asked, even when clipping hid it, so the next line starts in the
  // right direction.
  d_->penx = vx; d_->peny = vy;
  d_->changed();
}

void Surface::move_to_w(double x, double y) {
  Guard g(mutex_);
  int vx, vy;
  // The mutex is recursive, so these nested calls may lock again while the outer guard keeps the
  // viewport and window from changing between them.
  world_to_view(x, y, vx, vy);
  move_to(vx, vy);
}

void Surface::line_to_w(double x, double y) {
  Guard g(mutex_);
  int vx, vy;
  world_to_view(x, y, vx, vy);
  line_to(vx, vy);
}

void Surface::pen(int& vx, int& vy) const {
  Guard g(mutex_);
  vx = d_->penx; vy = d_->peny;
}

void Surface::pen_w(double& x, double& y) const {
  Guard g(mutex_);
  // The pen is stored in whole viewport pixels, so the result may differ slightly from the point
  // given to move_to_w, and it follows a later change of the world window.
  view_to_world(d_->penx, d_->peny, x, y);
}

void Surface::set_line_style(uint16_t mask) {
  Guard g(mutex_);
  d_->style = mask;
  d_->style_pos = 0;
}
uint16_t Surface::line_style() const { Guard g(mutex_); return d_->style; }
void Surface::set_write_mode(WriteMode m) { Guard g(mutex_); d_->mode = m; }
WriteMode Surface::write_mode() const { Guard g(mutex_); return d_->mode; }

void Surface::set_color(int index) { Guard g(mutex_); d_->color = index & 15; }
int Surface::color() const { Guard g(mutex_); return d_->color; }
void Surface::set_text_color(int index) { Guard g(mutex_); d_->text_color = index & 15; }
int Surface::text_color() const { Guard g(mutex_); return d_->text_color; }
void Surface::set_bk_color(int index) { Guard g(mutex_); d_->bk_color = index & 15; }
int Surface::bk_color() const { Guard g(mutex_); return d_->bk_color; }

void Surface::set_palette(int index, uint32_t bgr) {
  Guard g(mutex_);
  if (index < 0 || index > 15) return;
  // Pixels hold colours, not indices, so what is already drawn keeps its old colour and no change
  // is counted.
  d_->pal[index] = bgr & 0x00FFFFFFu;
}

uint32_t Surface::palette(int index) const {
  Guard g(mutex_);
  return index < 0 || index > 15 ? 0 : d_->pal[index];
}

void Surface::clear() {
  Guard g(mutex_);
  // Covers the whole image, whatever the viewport, clip and write mode.
  d_->img.fill(d_->argb(d_->bk_color));
  d_->penx = 0; d_->peny = 0;
  d_->changed();
}

void Surface::set_pixel(int vx, int vy) {
  Guard g(mutex_);
  d_->plot_v(vx, vy, d_->argb(d_->color));
  d_->changed();
}

uint32_t Surface::get_pixel_bgr(int vx, int vy) const {
  Guard g(mutex_);
  int px = vx + d_->vl, py = vy + d_->vt;
  // Reading is bounded by the image, not by the clip. The 0 returned outside looks the same as a
  // black pixel.
  if (px < 0 || py < 0 || px >= d_->img.width() || py >= d_->img.height()) return 0;
  return to_bgr(reinterpret_cast<const uint32_t*>(d_->img.constScanLine(py))[px]);
}

int Surface::get_pixel(int vx, int vy) const {
  Guard g(mutex_);
  int px = vx + d_->vl, py = vy + d_->vt;
  if (px < 0 || py < 0 || px >= d_->img.width() || py >= d_->img.height()) return -1;
  uint32_t bgr = get_pixel_bgr(vx, vy);
  // The lowest matching index wins when several palette entries share a colour. A pixel drawn
  // before its palette entry was changed may match none and gives -1.
  for (int i = 0; i < 16; ++i)
    if (d_->pal[i] == bgr) return i;
  return -1;
}

void Surface::rectangle(bool filled, int x1, int y1, int x2, int y2) {
  Guard g(mutex_);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  uint32_t c = d_->argb(d_->color);
  // Far corners are cut to the clip rectangle so the loops stay short.
  int xa = std::max(x1, d_->cl - d_->vl - 1), xb = std::min(x2, d_->cr - d_->vl + 1);
  // The limits lie one pixel beyond the clip, so a border that falls outside is skipped instead of
  // being drawn at the cut. Example: with viewport and clip at 0 to 99, a right side at 500 gives
  // xb = 100, and the test x2 <= xb leaves that side out.
  int ya = std::max(y1, d_->ct - d_->vt - 1), yb = std::min(y2, d_->cb - d_->vt + 1);
  if (filled) {
    for (int y = ya; y <= yb; ++y)
      for (int x = xa; x <= xb; ++x) d_->plot_v(x, y, c);
  } else {
    // Each border pixel once: the corners belong to the top and bottom rows.
    for (int x = xa; x <= xb; ++x) {
      if (y1 >= ya) d_->plot_v(x, y1, c);
      // A rectangle one row high has the same top and bottom row; plotting it twice would erase it
      // in exclusive-or mode. The test on x2 below does the same for one column.
      if (y2 != y1 && y2 <= yb) d_->plot_v(x, y2, c);
    }
    for (int y = std::max(y1 + 1, ya); y <= std::min(y2 - 1, yb); ++y) {
      if (x1 >= xa) d_->plot_v(x1, y, c);
      if (x2 != x1 && x2 <= xb) d_->plot_v(x2, y, c);
    }
  }
  d_->changed();
}

void Surface::ellipse(bool filled, int x1, int y1, int x2, int y2) {
  Guard g(mutex_);
  // Bounds the memory and time of the row tables; a larger box draws nothing and counts no change.
  if (std::abs(long(x2) - x1) > 40000 || std::abs(long(y2) - y1) > 40000) return;
  uint32_t c = d_->argb(d_->color);
  if (filled) {
    std::vector<int> l, r;
    d_->ellipse_spans(x1, y1, x2, y2, l, r);
    int top = std::min(y1, y2);
    for (std::size_t i = 0; i < l.size(); ++i)
      for (int x = l[i]; x <= r[i]; ++x) d_->plot_v(x, top + int(i), c);
  } else {
    std::vector<std::pair<int, int>> px;
    d_->ellipse_outline(x1, y1, x2, y2, px);
    for (auto& p : px) d_->plot_v(p.second, p.first, c);
  }
  d_->changed();
}

void Surface::arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
  Guard g(mutex_);
  if (std::abs(long(x2) - x1) > 40000 || std::abs(long(y2) - y1) > 40000) return;
  const double two_pi = 6.283185307179586;
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  // The y differences are centre minus point because rows grow downward; this makes angles grow
  // counter-clockwise on the screen.
  double as = std::atan2(cy - ys, xs - cx), ae = std::atan2(cy - ye, xe - cx);
  // Adding two full turns makes the value positive before fmod, which would otherwise keep a minus
  // sign. Example: a start to the right and an end straight up give a quarter turn, the upper
  // right part. Equal directions give 0, which is taken as the whole ellipse.
  double span = std::fmod(ae - as + 2 * two_pi, two_pi);
  if (span == 0) span = two_pi;
  std::vector<std::pair<int, int>> px, on;
  d_->ellipse_outline(x1, y1, x2, y2, px);
  for (auto& p : px) {
    double a = std::atan2(cy - p.first, p.second - cx);
    if (std::fmod(a - as + 2 * two_pi, two_pi) <= span + 1e-12) on.push_back(p);
  }
  for (auto& p : on) d_->plot_v(p.second, p.first, d_->argb(d_->color));
  d_->changed();
}

void Surface::polygon(bool filled, std::span<const int> xy) {
  Guard g(mutex_);
  // A leftover odd value at the end of the span is ignored.
  int n = int(xy.size() / 2);
  if (n < 1) return;
  std::vector<std::pair<int, int>> px;
  if (filled && n >= 3) {
    int ymin = xy[1], ymax = xy[1];
    for (int i = 0; i < n; ++i) { ymin = std::min(ymin, xy[2 * i + 1]); ymax = std::max(ymax, xy[2 * i + 1]); }
    ymin = std::max(ymin, d_->ct - d_->vt - 1);
    ymax = std::min(ymax, d_->cb - d_->vt + 1);
    std::vector<double> xs;
    for (int y = ymin; y <= ymax; ++y) {
      xs.clear();
      for (int i = 0; i < n; ++i) {
        double ax = xy[2 * i], ay = xy[2 * i + 1];
        double bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
        // A level side has no single crossing with a row and would divide by zero; its pixels come
        // from the outline below.
        if (ay == by) continue;
        // The lower end counts and the upper end does not, so a vertex where the outline passes on
        // downward gives one crossing, not two, and the crossings stay paired. Example: sides from
        // y = 0 to 10 cross rows 0 to 9, and row 10 comes from the outline.
        if ((y >= std::min(ay, by)) && (y < std::max(ay, by)))
          xs.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
      }
      std::sort(xs.begin(), xs.end());
      // Fills between the first and second crossing, the third and fourth, and so on, so
      // overlapping parts may stay open. Crossings at 2.5 and 7.2 fill x from 3 to 7.
      for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
        int lo = std::max(int(std::ceil(xs[k])), d_->cl - d_->vl - 1);
        int hi = std::min(int(std::floor(xs[k + 1])), d_->cr - d_->vl + 1);
        for (int x = lo; x <= hi; ++x) px.push_back({y, x});
      }
    }
  }
  // The outline, each vertex once: every side leaves out its end pixel.
  for (int i = 0; i < n; ++i) {
    int x0 = xy[2 * i], y0 = xy[2 * i + 1];
    int x1 = xy[2 * ((i + 1) % n)], y1 = xy[2 * ((i + 1) % n) + 1];
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    if (std::max(dx, -dy) > 40000) continue;
    for (;;) {
      if (x0 == x1 && y0 == y1) break;
      px.push_back({y0, x0});
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
    // A single point has a side of no length, for which the loop above adds nothing, so its pixel
    // is added here.
    if (n == 1) px.push_back({y0, x0});
  }
  // Fill and outline overlap, so both go through one set; otherwise shared pixels would be plotted
  // twice and vanish in exclusive-or mode.
  d_->plot_set(px, d_->argb(d_->color));
  d_->changed();
}

void Surface::flood_fill(int vx, int vy, int border_index) {
  Guard g(mutex_);
  int sx = vx + d_->vl, sy = vy + d_->vt;
  if (!d_->inside(sx, sy)) return;
  uint32_t border = d_->argb(border_index) & 0x00FFFFFFu;
  uint32_t fill = d_->argb(d_->color);
  int w = d_->img.width();
  auto px = [&](int x, int y) -> uint32_t& {
    return reinterpret_cast<uint32_t*>(d_->img.scanLine(y))[x];
  };
  if ((px(sx, sy) & 0x00FFFFFFu) == border) return;
  // Marks filled pixels. The fill colour may differ from the border colour, so without the marks a
  // filled pixel would still look open and the loop would not end.
  std::vector<uint8_t> seen(std::size_t(w) * d_->img.height(), 0);
  auto open = [&](int x, int y) {
    // The test for being inside must come first: it keeps the two lookups after it within the
    // image.
    return d_->inside(x, y) && !seen[std::size_t(y) * w + x] && (px(x, y) & 0x00FFFFFFu) != border;
  };
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    // A pixel can be filled through another run after it was pushed, so it is tested again here.
    if (!open(x, y)) continue;
    int l = x, r = x;
    while (open(l - 1, y)) --l;
    while (open(r + 1, y)) ++r;
    for (int i = l; i <= r; ++i) {
      seen[std::size_t(y) * w + i] = 1;
      px(i, y) = fill;
    }
    // Pushes one start pixel for each open run in the rows above and below. Example: open pixels
    // at 3 to 5 and 8 to 9 under a longer run push only 3 and 8. Diagonal neighbours are not
    // followed.
    for (int ny : {y - 1, y + 1})
      for (int i = l; i <= r; ++i)
        if (open(i, ny) && (i == l || !open(i - 1, ny))) stack.push_back({i, ny});
  }
  d_->changed();
}

void Surface::set_font(const FontSpec& f) { Guard g(mutex_); d_->font = f; }
FontSpec Surface::font() const { Guard g(mutex_); return d_->font; }

void Surface::set_text_direction(int dx, int dy) {
  Guard g(mutex_);
  // A zero direction is ignored, which keeps the length that out_gtext divides by above 0.
  if (dx == 0 && dy == 0) return;
  d_->dirx = dx; d_->diry = dy;
}

void Surface::out_gtext(std::string_view text) {
  Guard g(mutex_);
  if (text.empty() || !gui_present()) return;
  double len = std::hypot(double(d_->dirx), double(d_->diry));
  double ux = d_->dirx / len, uy = -d_->diry / len;  // pixel coordinates, y down
  std::vector<std::pair<int, int>> px;
  int advance = 0;
  d_->text_pixels(std::string(text), make_font(d_->font), px, d_->penx, d_->peny, ux, uy, advance);
  // Uses the drawing colour and write mode, not the text colour. plot_set removes the duplicates
  // that turning the glyphs may cause.
  d_->plot_set(px, d_->argb(d_->color));
  d_->penx += to_int(advance * ux);
  d_->peny += to_int(advance * uy);
  d_->changed();
}

int Surface::gtext_width(std::string_view text) const {
  Guard g(mutex_);
  if (text.empty() || !gui_present()) return 0;
  QFontMetrics m(make_font(d_->font));
  return m.horizontalAdvance(QString::fromLatin1(text.data(), int(text.size())));
}

int Surface::gtext_height() const {
  Guard g(mutex_);
  if (!gui_present()) return 0;
  return QFontMetrics(make_font(d_->font)).height();
}

void Surface::set_text_window(int rows, int columns) {
  Guard g(mutex_);
  d_->rows = std::max(1, rows);
  d_->cols = std::max(1, columns);
  // A smaller grid could leave the cursor outside it, so the cursor is pulled back to the nearest
  // cell.
  d_->trow = std::clamp(d_->trow, 1, d_->rows);
  d_->tcol = std::clamp(d_->tcol, 1, d_->cols);
}

void Surface::text_window(int& rows, int& columns) const {
  Guard g(mutex_);
  rows = d_->rows;
  columns = d_->cols;
}

void Surface::set_text_position(int row, int column) {
  Guard g(mutex_);
  d_->trow = std::clamp(row, 1, d_->rows);
  d_->tcol = std::clamp(column, 1, d_->cols);
}

void Surface::text_position(int& row, int& column) const {
  Guard g(mutex_);
  row = d_->trow;
  column = d_->tcol;
}

void Surface::out_text(std::string_view text) {
  Guard g(mutex_);
  if (text.empty()) return;
  // The cursor counts from 1: row 3, column 5 starts at pixel (32, 32).
  int x = (d_->tcol - 1) * kCellW, y = (d_->trow - 1) * kCellH;
  // Text past the last column is cut off, not carried to the next row.
  int n = int(std::min<std::size_t>(text.size(), std::size_t(std::max(0, d_->cols - d_->tcol + 1))));
  // Text cells are written over whatever is there, on the background colour,
  // outside the viewport's clipping.
  QRect cells(x, y, n * kCellW, kCellH);
  QPainter p(&d_->img);
  p.fillRect(cells, QColor::fromRgb(d_->argb(d_->bk_color)));
  // Without a GUI application the cells are only cleared to the background, yet the cursor still
  // moves and the change is counted.
  if (gui_present()) {
    QFont f;
    f.setStyleHint(QFont::Monospace);
    f.setFamily("Monospace");
    f.setPixelSize(kCellH - 2);
    p.setFont(f);
    p.setPen(QColor::fromRgb(d_->argb(d_->text_color)));
    QFontMetrics m(f);
    // Each byte is placed in its own cell, so columns line up even if the font's own advance is
    // not 8 pixels.
    for (int i = 0; i < n; ++i)
      p.drawText(QRect(x + i * kCellW, y, kCellW, kCellH), Qt::AlignCenter,
                 QString(QChar(uchar(text[i]))));
  }
  p.end();
  // After a full row the cursor stays on the last column, so further text there overwrites that
  // cell.
  d_->tcol = std::min(d_->tcol + n, d_->cols);
  d_->changed();
}

void Surface::write_line(std::string_view text) {
  Guard g(mutex_);
  d_->tcol = 1;
  out_text(text);
  d_->lines.emplace_back(text);
  // Limits the kept lines: the 2001st line drops the oldest 1000 and leaves 1001.
  if (d_->lines.size() > 2000) d_->lines.erase(d_->lines.begin(), d_->lines.begin() + 1000);
  // Past the last row writing goes on at row 1 over the old text; the picture does not scroll.
  d_->trow = d_->trow >= d_->rows ? 1 : d_->trow + 1;
  d_->tcol = 1;
}

std::vector<std::string> Surface::console_lines() const {
  Guard g(mutex_);
  return d_->lines;
}

long Surface::image_size(int x1, int y1, int x2, int y2) const {
  // Corners are included, hence the + 1: a rectangle of 10 by 5 pixels needs 8 + 4 * 50 = 208
  // bytes. No state is read, so no lock is taken.
  long w = std::labs(long(x2) - x1) + 1, h = std::labs(long(y2) - y1) + 1;
  if (w > 20000 || h > 20000) return 0;
  return 8 + 4 * w * h;
}

bool Surface::get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> out) const {
  Guard g(mutex_);
  long size = image_size(x1, y1, x2, y2);
  // The buffer is checked before the first write, so a failed call leaves it untouched.
  if (size <= 0 || long(out.size()) < size) return false;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int w = x2 - x1 + 1, h = y2 - y1 + 1;
  put_le32(out.data(), uint32_t(w));
  put_le32(out.data() + 4, uint32_t(h));
  uint8_t* p = out.data() + 8;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i, p += 4) {
      // Pixels outside the image are saved as 0, which keeps the size and row layout as asked.
      int px = x1 + i + d_->vl, py = y1 + j + d_->vt;
      uint32_t v = 0;
      if (px >= 0 && py >= 0 && px < d_->img.width() && py < d_->img.height())
        v = reinterpret_cast<const uint32_t*>(d_->img.constScanLine(py))[px];
      p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = 0;
    }
  return true;
}

bool Surface::put_image(int vx, int vy, std::span<const uint8_t> in) {
  Guard g(mutex_);
  if (in.size() < 8) return false;
  long w = get_le32(in.data()), h = get_le32(in.data() + 4);
  // The sides are limited before they are multiplied, so the product stays bounded when it is
  // compared with the bytes given.
  if (w <= 0 || h <= 0 || w > 20000 || h > 20000 || long(in.size()) < 8 + 4 * w * h) return false;
  const uint8_t* p = in.data() + 8;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i, p += 4) {
      int px = vx + i + d_->vl, py = vy + j + d_->vt;
      // The skipped pixel's bytes are still stepped over by the loop's p += 4, so the rest of the
      // row stays aligned. Only the image's edges limit the copy, not the clip.
      if (px < 0 || py < 0 || px >= d_->img.width() || py >= d_->img.height()) continue;
      reinterpret_cast<uint32_t*>(d_->img.scanLine(py))[px] =
          0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
  d_->changed();
  return true;
}

void Surface::read(const std::function<void(const uint32_t*, int, int, int)>& f) const {
  Guard g(mutex_);
  // The callback runs with the lock held, and the pointer is meant for use during that call only,
  // since a later resize replaces the image. The stride is counted in 32-bit words.
  f(reinterpret_cast<const uint32_t*>(d_->img.constBits()), d_->img.width(), d_->img.height(),
    int(d_->img.bytesPerLine() / 4));
}

bool Surface::save_png(const std::string& path) const {
  Guard g(mutex_);
  return d_->img.save(QString::fromStdString(path), "PNG");
}

bool Surface::save_bmp(const std::string& path) const {
  Pixmap p;
  read([&](const uint32_t* px, int w, int h, int stride) {
    // Copies the pixels during read and writes the file afterwards, so this call does not hold the
    // lock during the slow disk work.
    p.resize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.at(x, y) = px[std::size_t(y) * std::size_t(stride) + std::size_t(x)] & 0x00FFFFFFu;
  });
  return write_bmp_file(path, p);
}

void init_text_rendering() {
  // An application that already exists is kept, so calling this again has no effect.
  if (QCoreApplication::instance()) return;
  // A platform chosen in the environment is respected; otherwise the one that needs no display is
  // used. It must be set before the application object is made.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static.
  static int argc = 1;
  static char name[] = "varlo";
  static char* argv[] = {name, nullptr};
  // Kept for the whole run: surfaces of the run-time may be drawn to until exit.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace platform
