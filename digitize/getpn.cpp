#include "digitize/getpn.h"

#include <cmath>

#include "app/cursor.h"
#include "graphics/primitives.h"

namespace {

// Icon code of each half-cell: four half-columns of 32 half-rows, the leftmost
// first, each from its top half-row down. The two halves of a cell column hold the
// same codes.
constexpr int16_t SINISTRA[32] = {1,  1,  2,  2,  3,  3,  7,  7,  8,  8,  11, 11, 12, 12, 14, 14,
                                  15, 15, 18, 17, 20, 21, 34, 19, 33, 27, 22, 23, 24, 25, 35, 26};
constexpr int16_t DESTRA[32] = {4,  4,  5,  5,  6,  6,  10, 10, 9,  9,  32, 32, 13, 13, 16, 16,
                                28, 28, 18, 17, 20, 21, 34, 19, 33, 27, 22, 23, 24, 25, 35, 26};

// KODM(i), i = 1..128.
int16_t KODM(int i) {
  const int c = (i - 1) / 32, k = (i - 1) % 32;
  return c < 2 ? SINISTRA[k] : DESTRA[k];
}

}  // namespace

void FINESTRA_STRIP(float& X1, float& X2, float& Y1, float& Y2) {
  SEEDW(X1, X2, Y1, Y2);
  const float pw = float(GFXSTATO.VRIGHT - GFXSTATO.VLEFT), ph = float(GFXSTATO.VBOTTOM - GFXSTATO.VTOP);
  if (!(pw > 0.0f) || !(ph > 0.0f) || !(X2 > X1)) return;
  const float larga = (Y2 - Y1) * pw / ph;
  // Within half a pixel across the window is not stretched.
  if (std::fabs(larga - (X2 - X1)) * pw <= 0.5f * (X2 - X1)) return;
  X1 = X2 - larga;
}

float CELLA_STRIP(float X1, float X2, float Y1, float Y2) {
  return std::fmin(std::fabs(X2 - X1), std::fabs(Y2 - Y1)) * 0.0625f;
}

int16_t CODICE_STRIP(float X, float Y, float X1, float X2, float Y1, float Y2) {
  const float g = CELLA_STRIP(X1, X2, Y1, Y2);
  if (!(g > 0.0f)) return 0;
  const float u = X - X2 + 2.0f * g;
  const float v = Y - Y2 + 16.0f * g;
  if (!(u >= 0.0f) || !(v >= 0.0f)) return 0;
  // Half-column from the left, half-row from the bottom.
  const float c = std::trunc(u / (0.5f * g));
  const float r = std::trunc(v / (0.5f * g));
  if (c >= 4.0f || r >= 32.0f) return 0;
  return KODM(32 * int(c) + 32 - int(r));
}

void GETPN(int MODE, std::string_view PROMPT, bool& ICONA, float& X, float& Y) {
  ICONA = false;
  int nodo = 0;
  char tasto = 0;
  VCURSR2(MODE, PROMPT, X, Y, nodo, tasto);
  TASTO_GETPN = tasto;
  // A point typed after a control key is never an icon.
  const int codice = static_cast<unsigned char>(tasto);
  if (codice >= 1 && codice <= 26) return;
  float x1, x2, y1, y2, s1, s2, t1, t2;
  SEEDW(x1, x2, y1, y2);
  FINESTRA_STRIP(s1, s2, t1, t2);
  // The point in the strip's window, by its distance from the right edge.
  const float xs = s1 == x1 ? X : s2 - (x2 - X) * (s2 - s1) / (x2 - x1);
  const int16_t k = CODICE_STRIP(xs, Y, s1, s2, t1, t2);
  if (k == 0) return;
  X = float(k);
  Y = float(k);
  ICONA = true;
}
