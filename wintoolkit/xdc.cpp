/*
 * Converts points between a context's world window, view pixels and device pixels, using only the
 * numbers in the record. Window and view are each kept as an origin with signed extents, so
 * corners given in reverse order survive as negative sizes. A world point goes through XDC_TOPIXEL
 * first and then XDC_TODEVICE, since only the second step adds the view corner.
 */
#include "wintoolkit/xdc.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t LIMITE_DEVICE = 134217728;  // 2^27

int32_t nint(float v) {
  // Infinities and NaN become 0 and large values are cut before lround, so the result always fits
  // in 32 bits.
  if (!std::isfinite(v)) return 0;
  if (v > 2.0e9f) return 2000000000;
  if (v < -2.0e9f) return -2000000000;
  return int32_t(std::lround(v));
}

int32_t in_limite(int64_t d, int32_t segno) {
  if (d > LIMITE_DEVICE || d < -LIMITE_DEVICE) return segno < 0 ? -LIMITE_DEVICE : LIMITE_DEVICE;
  return int32_t(d);
}

}  // namespace

void XDC_SETWINDOW(XDC& D, float X1, float Y1, float X2, float Y2) {
  D.WINDOW_X = X1;
  D.WINDOW_Y = Y1;
  D.WINDOW_WIDTH = X2 - X1;
  D.WINDOW_HEIGHT = Y2 - Y1;
}

void XDC_GETVIEW(const XDC& D, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
  X1 = D.VIEW_LEFT;
  Y1 = D.VIEW_TOP;
  X2 = D.VIEW_LEFT + D.VIEW_WIDTH;
  Y2 = D.VIEW_TOP + D.VIEW_HEIGHT;
}

void XDC_GETWINDOW(const XDC& D, float& X1, float& Y1, float& X2, float& Y2) {
  X1 = D.WINDOW_X;
  Y1 = D.WINDOW_Y;
  X2 = D.WINDOW_X + D.WINDOW_WIDTH;
  Y2 = D.WINDOW_Y + D.WINDOW_HEIGHT;
}

void XDC_SETVIEW(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool) {
  D.VIEW_LEFT = X1;
  D.VIEW_TOP = Y1;
  D.VIEW_WIDTH = X2 - X1;
  D.VIEW_HEIGHT = Y2 - Y1;
}

void XDC_TOPIXEL(const XDC& D, float X, float Y, int32_t& PX, int32_t& PY) {
  // With a window of 0 to 10 over a view 200 wide, X = 2.5 gives 2.5 * 20 = pixel 50.
  PX = D.WINDOW_WIDTH == 0 ? 0 : nint((X - D.WINDOW_X) * (float(D.VIEW_WIDTH) / D.WINDOW_WIDTH));
  PY = D.WINDOW_HEIGHT == 0 ? 0 : nint((Y - D.WINDOW_Y) * (float(D.VIEW_HEIGHT) / D.WINDOW_HEIGHT));
}

void XDC_TOWORLD(const XDC& D, int32_t PX, int32_t PY, float& X, float& Y) {
  X = D.VIEW_WIDTH == 0 ? D.WINDOW_X : float(PX) * (D.WINDOW_WIDTH / float(D.VIEW_WIDTH)) + D.WINDOW_X;
  Y = D.VIEW_HEIGHT == 0 ? D.WINDOW_Y : float(PY) * (D.WINDOW_HEIGHT / float(D.VIEW_HEIGHT)) + D.WINDOW_Y;
}

void XDC_TODEVICE(const XDC& D, int32_t PX, int32_t PY, int32_t& DX, int32_t& DY) {
  DX = in_limite(int64_t(PX) + D.VIEW_LEFT, PX);
  DY = in_limite(int64_t(PY) + D.VIEW_TOP, PY);
}
