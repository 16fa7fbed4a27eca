#pragma once
// The one door through which the graphics layer reaches the run-time's drawing
// surface. Every routine of graphics/ draws through device(); a test puts its own
// device in place (a recorder of segments) with set_device().
//
// Coordinates: "pixel" is a pixel of the client area (origin top-left, y down);
// "viewport" is a pixel measured from the viewport's top-left corner; "world" is a
// point of the current world window (y up), mapped by the run-time onto the viewport.
#include <cstdint>
#include <string_view>

namespace gfx {

class Device {
 public:
  virtual ~Device() = default;

  // Viewport as a pixel rectangle of the client area; drawing is clipped to it.
  virtual void set_viewport(int left, int top, int right, int bottom) = 0;
  // World window by its lower-left and upper-right corners, y upward.
  virtual void set_window(double x1, double y1, double x2, double y2) = 0;

  // A viewport pixel as a point of the world window (the inverse of the drawing map).
  virtual void view_to_world(int vx, int vy, double& x, double& y) = 0;

  virtual void move_to_w(double x, double y) = 0;
  virtual void line_to_w(double x, double y) = 0;
  virtual void pixel_w(double x, double y) = 0;
  virtual void pen_w(double& x, double& y) = 0;

  virtual void move_to_v(int x, int y) = 0;
  virtual void line_to_v(int x, int y) = 0;
  virtual void pixel_v(int x, int y) = 0;
  virtual void pen_v(int& x, int& y) = 0;

  virtual void set_color(int c) = 0;
  virtual int color() = 0;
  virtual void set_text_color(int c) = 0;
  virtual void set_bk_color(int c) = 0;
  virtual int bk_color() = 0;
  virtual void clear_screen() = 0;  // whole client area in the background colour

  // Rectangles by two corners, filled in the drawing colour or outlined.
  virtual void rectangle_v(bool fill, int x1, int y1, int x2, int y2) = 0;
  virtual void rectangle_w(bool fill, double x1, double y1, double x2, double y2) = 0;

  virtual void set_line_style(uint16_t mask) = 0;
  virtual void set_xor(bool on) = 0;  // exclusive-or write mode, or copy

  // Text cursor of the text window (1-based row and column).
  virtual void set_text_position(int row, int col) = 0;
  // Text at the text cursor in the text colour, on the background colour, outside
  // the viewport's clipping; the cursor moves past it.
  virtual void out_text(std::string_view s) = 0;
  // Graphic text at the pen in the current font; the pen advances past it.
  virtual void text(std::string_view s) = 0;
  virtual void set_text_direction(int dx, int dy) = 0;

  // Window configuration: pixel size of the client area, text rows and columns.
  virtual void window_config(int& width, int& height, int& rows, int& cols) = 0;
  // The window closes without a prompt when the program ends.
  virtual void set_exit_quiet() = 0;
  // Returns the window to its default mode (graphics end).
  virtual void default_mode() = 0;
  // Caption of the main child window.
  virtual void set_caption(std::string_view s) = 0;

  // World point to viewport pixel, as the pen maps it (the inverse of view_to_world).
  // The default maps the layer's own copy of the windows (GFXSTATO) the same way.
  virtual void world_to_view(double x, double y, int& vx, int& vy);
  // Shows a ".bmp" file with its top-left corner at viewport pixel (vx, vy), clipped
  // to the client area; false when the file cannot be read (the default shows nothing).
  virtual bool show_bitmap_file(std::string_view path, int vx, int vy);
};

// The device in use: the drawing surface of the run-time unless a test set another.
Device& device();
void set_device(Device* d);  // nullptr puts the drawing surface back

}  // namespace gfx
