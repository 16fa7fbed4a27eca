/*
 * Draws the gears of the current level on the scheme and finds the gear whose label was picked.
 * DISEGNA_INGR walks the gear list and joins each element to its successor, while storing label
 * positions in POS_INGR. PINGR searches those stored positions, so it depends on an earlier
 * drawing of the same level.
 */
#include "gears/draw.h"

#include <cmath>
#include <string>

#include "app/textutil.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"
#include "platform/ftext.h"

namespace {

// Follows the window: one 400 units wide gives a label radius of 2.
float raggio_etichetta() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  return std::fabs(x2 - x1) / 200.0f;
}

// The point of element P of gear number NUM on the scheme.
void punto(const REC_RDP* P, int NUM, float& x, float& y) {
  x = y = 0.0f;
  if (P->TIPO == 'C') {
    COORD(x, y, P->NODO1);
    return;
  }
  // Gears on the same shaft are spread along it: gear 2 gets u = 0.25, a quarter of the way from
  // NODO1 towards the node numbered one lower. NODO1 must therefore be at least 2 for these
  // elements.
  const float u = float(NUM) * 0.125f;
  float xe = 0, ye = 0, xp = 0, yp = 0;
  COORD(xe, ye, P->NODO1);
  COORD(xp, yp, P->NODO1 - 1);
  x = xe - (xe - xp) * u;
  y = ye - (ye - yp) * u;
}

// The rack symbol at its carriage S: an offset shaft along the slide and an arrow
// pointing away from the reference node.
void cremagliera(const REC_RDP* P, int colore) {
  float xs = 0, ys = 0, xr = 0, yr = 0;
  COORD(xs, ys, P->NODO1);
  COORD(xr, yr, P->NODO2);
  const float t = ATAN2G(ys - yr, xs - xr);
  const float F = DIM_SIMBOLO;
  const float nx = -std::sin(t), ny = std::cos(t), dx = std::cos(t), dy = std::sin(t);
  const float ax = xs + F * nx, ay = ys + F * ny;
  const float bx = ax + 3 * F * dx, by = ay + 3 * F * dy;
  INK(int16_t(colore));
  MOVEA(xs, ys);
  DRAWA(ax, ay);
  DRAWA(bx, by);
  ARROW(bx, by, t);
}

}  // namespace

// The base is two DIM_SIMBOLO wide and the tip lies 1.2 of them ahead; the last stroke draws the
// axis.
void ARROW(float X, float Y, float ANG) {
  const float F = DIM_SIMBOLO;
  const float nx = -std::sin(ANG), ny = std::cos(ANG), dx = std::cos(ANG), dy = std::sin(ANG);
  const float cx = X + 1.2f * F * dx, cy = Y + 1.2f * F * dy;
  MOVEA(X, Y);
  DRAWA(X + F * nx, Y + F * ny);
  DRAWA(cx, cy);
  DRAWA(X - F * nx, Y - F * ny);
  DRAWA(X, Y);
  DRAWA(cx, cy);
}

void DISEGNA_INGR() {
  const int L = DATAB.LIVELLO;
  if (NINGR(L) == 0 || VETT_INGR(L) == nullptr) return;
  INGR_TESTA = VETT_INGR(L);
  const float r = raggio_etichetta();
  INK(2);
  for (const REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
    const int i = G->NUMERO;
    const int c = G->TIPO;
    // Stops at the last element, which has no successor: three elements give two lines.
    for (const REC_RDP* A = G->PRIMO_RDP; A != nullptr && A->SUCC != nullptr; A = A->SUCC) {
      const REC_RDP* B = A->SUCC;
      float x1, y1, x2, y2;
      punto(A, i, x1, y1);
      punto(B, i, x2, y2);
      if (A->TIPO == 'C') cremagliera(A, c);
      if (B->TIPO == 'C') cremagliera(B, c);
      // Only the first line of a gear carries its number, so each gear has one label to pick.
      if (A->NUMRDP == 1 && i >= 1 && i <= MAX_INGR) {
        INK(int16_t(c));
        const float xm = 0.5f * (x1 + x2), ym = 0.5f * (y1 + y2);
        DATIINGR.POS_INGR(i, 1) = xm;
        DATIINGR.POS_INGR(i, 2) = ym;
        CERCHI(xm, ym, r, 0.0f, float(DUE_PI_INGR), 20);
        MOVEA(xm - r, ym - r);
        std::string s(1, ' ');
        s += fio::fmt_i(i, 3);
        s += '\0';
        FText<5> t(s);
        COMPAT2(t.span());
        SYMBOL(12, 7, t.view());
      }
      INK(int16_t(c));
      MOVEA(x1, y1);
      DASHA(x2, y2);
    }
  }
}

void PINGR(float X, float Y, int& NGEAR, bool& TROVATO) {
  TROVATO = false;
  const float t = raggio_etichetta();
  const int n = NINGR(DATAB.LIVELLO);
  for (int i = 1; i <= n && i <= MAX_INGR; ++i) {
    const float px = DATIINGR.POS_INGR(i, 1), py = DATIINGR.POS_INGR(i, 2);
    // The test uses the square around the circle, not the circle itself. NGEAR is unchanged when
    // nothing matches.
    if (px - t <= X && X <= px + t && py - t <= Y && Y <= py + t) {
      NGEAR = i;
      TROVATO = true;
      return;
    }
  }
}
