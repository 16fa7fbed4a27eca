#pragma once
// Pictures in memory and the Windows ".bmp" files that hold them. A picture is a
// plain block of pixels; reading and writing the file format is the only service
// here, so that no image library shows outside this file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pixels row by row from the top, each 0x00RRGGBB.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  uint32_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  void resize(int w, int h, uint32_t fill = 0);
};

// Colour depth of a picture in memory and of the pictures written (24 bits, no
// colour table): the depth of the drawing surface.
inline constexpr int PIXMAP_BITS = 24;

// The largest picture read: a side of at most BMP_LATO_MAX pixels and at most
// BMP_PIXEL_MAX pixels in all (2048 x 2048), checked on the file's header before any
// pixel is decoded, since every level that shows a picture keeps its own copy.
inline constexpr int BMP_LATO_MAX = 8192;
inline constexpr long long BMP_PIXEL_MAX = 2048LL * 2048LL;
// The width, height and bits per pixel a ".bmp" file's header gives (the height
// without its sign). False when the bytes do not start with a header of either form.
bool bmp_header(std::string_view bytes, int& width, int& height, int& bits);
// True when the picture of the file (or of the bytes) is within the limits above;
// false for a header claiming a larger one, or for a file that is not a picture.
bool bmp_file_within_limits(std::string_view path);
bool bmp_within_limits(std::string_view bytes);

// Reads a ".bmp" file of any depth (the name is used as given; see fio::host_path
// for the folder and case rules, applied by the caller). False, with an empty
// picture, when the file is missing, is not a regular file (fio::read_file), is not a
// picture or is beyond the limits.
bool read_bmp_file(std::string_view path, Pixmap& out);
// The same from the bytes of a ".bmp" file held in memory.
bool read_bmp_bytes(std::string_view bytes, Pixmap& out);
// Writes the picture as a 24-bit Windows ".bmp" file with a 40-byte information
// header, bottom row first, rows padded to 4 bytes, 3780 pixels per metre; an
// existing file is replaced, whole or not at all (fio::write_file). False when the
// file could not be written, fio::last_error telling why.
bool write_bmp_file(std::string_view path, const Pixmap& p);

// Drawing into a picture, in device pixels, colours 0x00RRGGBB. A pen of style 0
// solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 none; a cosmetic pen is
// one pixel wide whatever its width. A brush of style 0 solid, 1 none, 2 hatched
// (hatch 0 horizontal, 1 vertical, 2 and 3 diagonal, 4 cross, 5 diagonal cross).
// Raster operations of lines and fills: 13 copy, 7 exclusive or, 6 invert, 9 and,
// 15 or. Everything outside the clip rectangle (when set) stays as it was.
struct DrawPen {
  uint32_t rgb = 0;
  int style = 0, width = 1;
  bool cosmetic = true;
};
struct DrawBrush {
  uint32_t rgb = 0;
  int style = 0, hatch = 0;
};
struct DrawFont {
  std::string face;
  int height = 0, width = 0, escapement = 0, weight = 400;  // height in pixels, 0 the default
  bool italic = false, underline = false, strike = false;
};
struct DrawState {
  int rop = 13;
  bool clip = false;
  int clip_l = 0, clip_t = 0, clip_r = 0, clip_b = 0;  // right and bottom excluded
};
// Rectangles and ellipses from (l, t) to (r, b), both included.
void draw_line(Pixmap& p, const DrawState& s, int x1, int y1, int x2, int y2, const DrawPen& pen);
void draw_rect(Pixmap& p, const DrawState& s, int l, int t, int r, int b, const DrawPen* pen, const DrawBrush* brush);
void draw_ellipse(Pixmap& p, const DrawState& s, int l, int t, int r, int b, const DrawPen& pen, const DrawBrush& brush);
void draw_polygon(Pixmap& p, const DrawState& s, const std::vector<int>& xy, const DrawPen& pen, const DrawBrush* brush);
// Flood fill from (x, y): with surface the area of colour rgb, else the area bounded
// by rgb. False when the start point is outside or already the boundary.
bool flood_fill(Pixmap& p, const DrawState& s, int x, int y, uint32_t rgb, bool surface, const DrawBrush& brush);
// Text with its top-left corner at (x, y); align as the window system's text
// alignment (2 right, 6 centre, 8 bottom, 24 baseline); opaque paints bk behind it.
void draw_text(Pixmap& p, const DrawState& s, int x, int y, std::string_view text, const DrawFont& f, uint32_t rgb,
               bool opaque, uint32_t bk, int align);
void text_size(std::string_view text, const DrawFont& f, int& w, int& h);
// Word-wrapped text in the box of width w: its height; drawn when draw is true.
int draw_text_box(Pixmap& p, const DrawState& s, int x, int y, int w, std::string_view text, const DrawFont& f,
                  uint32_t rgb, bool opaque, uint32_t bk, bool draw);
// True when the platform has a font face of that name (any case); an empty name is the
// platform's choice and always there.
bool font_exists(std::string_view face);

}  // namespace platform
