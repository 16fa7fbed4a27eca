/*
 * Finds the link or node of the current level under a picked world point, and draws reference
 * axes, arcs and bordered rectangles in world coordinates. Both searches read the DATAB tables at
 * DATAB.LIVELLO, look at no more than the first 300 nodes and report 0 when nothing is hit. The
 * node tolerance and the axis steps are derived from the world window read through SEEDW, so they
 * change with the zoom. The drawing routines leave the pen or the colour changed for whoever draws
 * next.
 */
#include "graphics/picking.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/ftext.h"

namespace {

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

// Nearest node of the current level whose x and y both lie within the world
// window's width divided by 100 of the point; 0 when none.
int nodo_vicino(float x, float y) {
  Mondo w = mondo();
  // The tolerance is a square, not a circle: with a window 200 wide it is 2 units, and a node off
  // by 2 in both x and y still counts.
  float tol = std::fabs(w.x2 - w.x1) / 100;
  const int l = DATAB.LIVELLO;
  int trovato = 0;
  float migliore = 0;
  for (int i = 1; i <= DATAB.NNODI(l) && i <= 300; ++i) {
    float dx = DATAB.XM(i, l) - x, dy = DATAB.YM(i, l) - y;
    if (std::fabs(dx) > tol || std::fabs(dy) > tol) continue;
    float d = dx * dx + dy * dy;
    // The first candidate is taken whatever its distance, since migliore holds no real value yet.
    // The strict comparison keeps the lowest node number when several nodes share a point.
    if (trovato == 0 || d < migliore) {
      trovato = i;
      migliore = d;
    }
  }
  return trovato;
}

}  // namespace

void ASTA(float X, float Y, int& I, int& J, float& LUNGHEZZA) {
  I = 0;
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l) > 300 ? 300 : DATAB.NNODI(l);
  if (nn < 2) return;
  Mondo w = mondo();
  for (int k = 2; k <= nn; ++k) {
    if (DATAB.IPEN(k, l) != 1) continue;
    float x1 = DATAB.XM(k - 1, l), y1 = DATAB.YM(k - 1, l), x2 = DATAB.XM(k, l), y2 = DATAB.YM(k, l);
    // Preset to a miss; only a 0 left by RISE counts as a hit.
    int fuori = 1;
    RISE(X, Y, x1, y1, x2, y2, fuori, w);
    if (fuori != 0) continue;
    I = k;
    J = k - 1;
    LUNGHEZZA = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return;
  }
}

// On a hit X and Y are snapped to the node's stored coordinates; on a miss N is 0 and they stay as
// picked.
void NODO(float& X, float& Y, int& N, bool MOSTRA, int) {
  N = nodo_vicino(X, Y);
  if (N == 0) return;
  if (MOSTRA) {
    char num[16];
    std::snprintf(num, sizeof num, "%2d", N);
    MESSAGGIO(std::string(" IL PUNTO E\" IL NODO:") + num);
  }
  X = DATAB.XM(N, DATAB.LIVELLO);
  Y = DATAB.YM(N, DATAB.LIVELLO);
}

void ASSI() {
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  // 1. Round tick step, offset e.
  float dx = (xmax - xmin) / 15, dy = (ymax - ymin) / 15;
  ARROTO(dx);
  ARROTO(dy);
  // Both axes share the smaller step, so a tick means the same length on each.
  float s = std::fmin(dx, dy);
  float e = (ymax - ymin) / 150;
  // 2. Axes.
  MOVEA(xmin + e, ymin);
  DRAWR(0, ymax - ymin);
  MOVEA(xmin, ymin + e);
  DRAWR(xmax - xmin, 0);
  // 3. Ticks.
  if (s > 0) {
    int nx = int(std::trunc((xmax - xmin) / s)), ny = int(std::trunc((ymax - ymin) / s));
    for (int k = 1; k <= nx; ++k) {
      MOVEA(xmin + e + float(k) * s, ymin + e);
      DRAWR(0, -e);
    }
    for (int k = 1; k <= ny; ++k) {
      MOVEA(xmin + e, ymin + e + float(k) * s);
      DRAWR(-e, 0);
    }
  }
  // 4. Scale label.
  float lx = xmin + 3 * e, ly = ymin + 4 * e;
  MOVEA(lx, ly);
  char buf[32];
  if (s < 1)
    std::snprintf(buf, sizeof buf, "%6.4f", double(s));
  else
    std::snprintf(buf, sizeof buf, "%5.0f.", double(s));
  FText<12> etichetta;
  // A step of 0.5 reads 0.5000_mm and one of 20 reads 20._mm once the blanks are gone; 100000
  // needs seven characters and turns into asterisks.
  etichetta = std::string_view(buf).size() > 6 ? std::string("******_mm") : std::string(buf) + "_mm";
  COMPAT(etichetta.span());
  SYMBOL(10, 3, std::string_view(etichetta.data(), std::size_t(BLEN(etichetta.view()))));
  // 5. Bar of one tick step.
  MOVER(0, -e);
  DRAWR(s, 0);
  // 6. Arc of one radian about the label point.
  float r = std::fabs(s);
  int n = int(std::trunc(std::sqrt(r)));
  if (n < 1) n = 1;
  DRAWA(lx + r, ly);
  for (int i = 1; i <= n; ++i) {
    float a = float(i) / float(n);
    DRAWA(lx + r * std::cos(a), ly + r * std::sin(a));
  }
  // 7. Arrow head.
  DRAWR(s / 6, 0);
  DRAWR(-s / 6, 0);
  DRAWR(0, -s / 6);
  // 8.
  MOVEA((xmax - xmin) / 2, (ymax - ymin) / 2);
}

// The segment count is the root of the radius times the sweep: radius 100 over 2 radians gives 20
// segments. MODO 0 jumps to the start of the arc, any other value draws a line to it from the pen.
void CIRTK(float XC, float YC, int MODO, float R, float A0, float A1) {
  // 1. The callers keep the sweep within 13 radians; a larger one is clamped.
  float sweep = std::fabs(A1 - A0);
  if (sweep > 13.0f) sweep = 13.0f;
  float r = std::fabs(R);
  // 2.
  int n = int(std::trunc(std::sqrt(r) * sweep));
  if (n < 1) n = 1;
  // 3.
  float x0 = XC + r * std::cos(A0), y0 = YC + r * std::sin(A0);
  if (MODO == 0)
    MOVEA(x0, y0);
  else
    DRAWA(x0, y0);
  // 4. Relative draws towards A1.
  float passo = (A1 >= A0 ? sweep : -sweep) / float(n);
  float xp = x0, yp = y0;
  for (int i = 1; i <= n; ++i) {
    float a = A0 + float(i) * passo;
    float x = XC + r * std::cos(a), y = YC + r * std::sin(a);
    DRAWR(x - xp, y - yp);
    xp = x;
    yp = y;
  }
}

// The fill goes first so that it cannot cover the border. BORDO stays behind as the drawing and
// text colour.
void RETTANG(float X1, float X2, float Y1, float Y2, int16_t RIEMPI, int16_t BORDO) {
  gfx::Device& d = gfx::device();
  d.set_color(RIEMPI);
  d.rectangle_w(true, X1, Y1, X2, Y2);
  INK(BORDO);
  d.rectangle_w(false, X1, Y1, X2, Y2);
}
