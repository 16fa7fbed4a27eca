/*
 * Draws node circles, link lines and arrows by setting the colour with INK, then moving and
 * drawing in world coordinates. The arrows share one head routine, which sets no colour itself and
 * relies on its caller's.
 */
#include "forces/marks.h"

#include <cmath>

#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace {

constexpr float DUE_PI = 6.2831855f;

// The closed head at P of an arrow along A.
void punta(float px, float py, float a, float h) {
  // The back corners lie h behind the tip, 0.3 rad to either side of the shaft: with a = 0 and h =
  // 10 they fall at about (px - 9.55, py + 2.96) and (px - 9.55, py - 2.96).
  MOVEA(px, py);
  DRAWA(px - h * std::cos(a - 0.3f), py - h * std::sin(a - 0.3f));
  DRAWA(px - h * std::cos(a + 0.3f), py - h * std::sin(a + 0.3f));
  DRAWA(px, py);
}

}  // namespace

void CERCHIANODO(int N, int C) {
  if (N < 1 || N > DATAB.NNODI(DATAB.LIVELLO)) return;
  float x = 0, y = 0;
  GETCOORNODO(N, x, y, false);
  INK(int16_t(C));
  CERCHI(x, y, 2.0f * DIM_SIMBOLO, 0.0f, DUE_PI, 10);
}

void DISEGNA_ASTA(int L, int C) {
  if (!ASTA_VALIDA(L)) return;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GETEXTR(L, x0, y0, x1, y1, false);
  INK(int16_t(C));
  MOVEA(x0, y0);
  DRAWA(x1, y1);
}

void DISEGNA_ASTA_FRECCIA(int L, int C) {
  if (!ASTA_VALIDA(L)) return;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GETEXTR(L, x0, y0, x1, y1, false);
  const float dx = x1 - x0, dy = y1 - y0;
  const float a = ATAN3(dy, dx, 0.0f);
  // Ends that coincide within 1e-6 give length 0, so the shaft and head shrink to a point.
  const float l = (std::fabs(dx) > 1e-6f || std::fabs(dy) > 1e-6f) ? std::sqrt(dx * dx + dy * dy) : 0.0f;
  const float px = x0 + l * std::cos(a), py = y0 + l * std::sin(a);
  INK(int16_t(C));
  MOVEA(x0, y0);
  DRAWA(px, py);
  punta(px, py, a, l / 14.0f);
}

void FRECCIAB(float X, float Y, float A, float LENGTH, float HEAD, int C) {
  const float px = X + LENGTH * std::cos(A), py = Y + LENGTH * std::sin(A);
  INK(int16_t(C));
  MOVEA(X, Y);
  DRAWA(px, py);
  punta(px, py, A, HEAD);
}

void FRECCIAB_(float X, float Y, float A, float LENGTH, float HEAD, int C) {
  INK(int16_t(C));
  MOVEA(X - LENGTH * std::cos(A), Y - LENGTH * std::sin(A));
  DRAWA(X, Y);
  punta(X, Y, A, HEAD);
}
