#pragma once
// The drawing surface: an off-screen image of a child window's client area.
// The program thread draws into it; the window thread shows it. Every call takes
// the surface's lock for itself; a caller that needs several calls to appear as
// one (the window thread copying the image) holds lock() around them.
//
// Coordinates:
//  - pixel: the client area, origin top-left, y down;
//  - viewport: the same pixels with the origin at the viewport's top-left corner;
//    drawing is clipped to the viewport;
//  - world: the world window mapped onto the viewport with y up.
// Colours are palette indices 0..15; the palette holds 0x00BBGGRR values.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class WriteMode { Copy, Xor };

struct FontSpec {
  std::string face = "helv";  // shown as platform/fonts.h says
  int height = 14;            // pixels
  int width = 8;              // average character width in pixels, 0 = the face's own
  bool bold = true;
};

class Surface {
 public:
  Surface(int width, int height);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  std::recursive_mutex& lock() { return mutex_; }
  // Grows on every change of the image; the window repaints when it moves.
  uint64_t changes() const;

  // Size of the client area. A resize keeps the image at the top-left corner,
  // fills new pixels with the background colour and resets viewport and window.
  void resize(int width, int height);
  int width() const;
  int height() const;
  // Back to the start state: default palette, copy mode, solid lines, colour 15 on
  // 0, whole viewport and window, text cursor at 1, 1, no console lines, cleared.
  void reset();

  // Viewport: a pixel rectangle, corners included. The world window follows it.
  void set_viewport(int left, int top, int right, int bottom);
  void viewport(int& left, int& top, int& right, int& bottom) const;
  // Clip rectangle in viewport coordinates, corners included; set_viewport resets it.
  void set_clip(int left, int top, int right, int bottom);

  // World window by two corners, y up: (x1, y1) lower-left, (x2, y2) upper-right.
  void set_window(double x1, double y1, double x2, double y2);
  void window(double& x1, double& y1, double& x2, double& y2) const;

  // Conversions.
  void world_to_view(double x, double y, int& vx, int& vy) const;
  void view_to_world(int vx, int vy, double& x, double& y) const;
  void view_to_pixel(int vx, int vy, int& px, int& py) const;
  void pixel_to_view(int px, int py, int& vx, int& vy) const;

  // Pen, in viewport or world coordinates.
  void move_to(int vx, int vy);
  void line_to(int vx, int vy);
  void move_to_w(double x, double y);
  void line_to_w(double x, double y);
  void pen(int& vx, int& vy) const;
  void pen_w(double& x, double& y) const;

  // Line-style mask: bit 15 is the first pixel of a line; the pattern restarts
  // when the mask is set. Solid is 0xFFFF.
  void set_line_style(uint16_t mask);
  uint16_t line_style() const;
  void set_write_mode(WriteMode m);
  WriteMode write_mode() const;

  // Colours and palette.
  void set_color(int index);
  int color() const;
  void set_text_color(int index);
  int text_color() const;
  void set_bk_color(int index);
  int bk_color() const;
  void set_palette(int index, uint32_t bgr);
  uint32_t palette(int index) const;
  void clear();  // whole image to the background colour; pen to (0, 0)

  // Pixels, viewport coordinates. get_pixel gives the palette index whose colour
  // the pixel has (-1 when none or outside), get_pixel_bgr its 0x00BBGGRR value.
  void set_pixel(int vx, int vy);
  int get_pixel(int vx, int vy) const;
  uint32_t get_pixel_bgr(int vx, int vy) const;

  // Shapes, viewport coordinates, current colour and write mode.
  void rectangle(bool filled, int x1, int y1, int x2, int y2);
  void ellipse(bool filled, int x1, int y1, int x2, int y2);  // bounding box
  // Arc of the ellipse in the bounding box, counter-clockwise on the screen from
  // the direction of (xs, ys) to that of (xe, ye), both seen from the centre.
  void arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
  void polygon(bool filled, std::span<const int> xy);  // x0, y0, x1, y1, ...
  // Fills from (vx, vy) every pixel reached without crossing the border colour.
  void flood_fill(int vx, int vy, int border_index);

  // Graphic text at the pen in the current colour, along the direction (dx, dy)
  // (screen orientation: (1, 0) to the right, (0, 1) upward). The pen moves past it.
  void set_font(const FontSpec& f);
  FontSpec font() const;
  void set_text_direction(int dx, int dy);
  void out_gtext(std::string_view text);
  int gtext_width(std::string_view text) const;
  // Height in pixels of the rows graphic text covers below the pen (0 where graphic
  // text draws nothing).
  int gtext_height() const;

  // Text rows and columns: cells of 8 x 16 pixels. The text cursor is 1-based.
  void set_text_window(int rows, int columns);
  void text_window(int& rows, int& columns) const;
  void set_text_position(int row, int column);
  void text_position(int& row, int& column) const;
  // Writes text at the text cursor in the text colour and moves the cursor past it.
  void out_text(std::string_view text);
  // Writes one line at the text cursor, moves the cursor to the start of the next
  // row (the first row after the last) and keeps the line in console_lines().
  void write_line(std::string_view text);
  std::vector<std::string> console_lines() const;

  // Saving and restoring screen rectangles (viewport coordinates, any corner order).
  // Layout of the bytes: width and height as 4-byte little-endian integers, then
  // the pixels row by row, 4 bytes each (B, G, R, 0).
  long image_size(int x1, int y1, int x2, int y2) const;  // 0 for an empty rectangle
  bool get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> out) const;
  // Puts the image with its upper-left corner at (vx, vy), overwriting.
  bool put_image(int vx, int vy, std::span<const uint8_t> in);

  // Reads the whole image under the lock: pixels as 0x00RRGGBB words, rows of
  // stride words.
  void read(const std::function<void(const uint32_t* pixels, int width, int height, int stride)>& f) const;
  bool save_png(const std::string& path) const;
  // The picture as a 24-bit ".bmp" file, written whole or not at all (write_bmp_file).
  bool save_bmp(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  mutable std::recursive_mutex mutex_;
};

// Graphic text needs the window system's fonts. The Qt frame provides them; a
// program without windows (the headless runner, tests) calls this once from its
// main thread first. Without it graphic text draws nothing.
void init_text_rendering();

}  // namespace platform
