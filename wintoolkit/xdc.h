#pragma once
// Drawing-context records of the helper toolkit and their coordinate mapping: a
// context pairs a device (here an off-screen picture, see xbmp.h) with a pixel
// rectangle, the view, and a real-valued world window mapped onto it.
#include <cstdint>

struct XDC {
  int32_t HDC = 0;  // device-context handle; 0 none
  int32_t VIEW_LEFT = 0, VIEW_TOP = 0, VIEW_WIDTH = 0, VIEW_HEIGHT = 0;
  float WINDOW_X = 0, WINDOW_Y = 0, WINDOW_WIDTH = 0, WINDOW_HEIGHT = 0;  // may be negative
  int32_t PEN_STYLE = 0, PEN_WIDTH = 0, PEN_COLOR = 0;
  int32_t BRUSH_STYLE = 0, BRUSH_COLOR = 0, BRUSH_HATCH = 0;
  int32_t FONT = 0;
  int32_t TEXT_COLOR = 0;
};

// World window from origin (X1, Y1) with extents (X2 - X1, Y2 - Y1); nothing else.
void XDC_SETWINDOW(XDC& D, float X1, float Y1, float X2, float Y2);
// The view as corners: left, top, left + width, top + height.
void XDC_GETVIEW(const XDC& D, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
// The world window as origin and origin plus extents.
void XDC_GETWINDOW(const XDC& D, float& X1, float& Y1, float& X2, float& Y2);
// View from (X1, Y1) to (X2, Y2). The clip flag is taken for the general interface;
// off-screen contexts clip to their picture anyway.
void XDC_SETVIEW(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool CLIP = false);

// World point to view pixel, in single precision with halves rounded away from
// zero; no implicit flip of y (a world with y up has a negative window height).
// A window of zero extent maps everything to pixel 0 on that axis.
void XDC_TOPIXEL(const XDC& D, float X, float Y, int32_t& PX, int32_t& PY);
// View pixel to world point.
void XDC_TOWORLD(const XDC& D, int32_t PX, int32_t PY, float& X, float& Y);
// View pixel to device pixel: the view corner added, each result kept within
// +-2^27 (with the sign of the view pixel).
void XDC_TODEVICE(const XDC& D, int32_t PX, int32_t PY, int32_t& DX, int32_t& DY);
