/*
 * Draws the node and driver symbols with plain pen moves, sized by the shared DIM_SIMBOLO so that
 * they keep their proportions when it is reset. The triangle, square and slider are drawn in the
 * ink already set, while the driver symbols switch to ink 5 and leave it on, so a caller sets its
 * own colour again afterwards. Slider and linear driver take their direction from the node's PUMEC
 * reference, through the guide code when that reference is of kind 11. The linear driver ends in
 * the cylinder routine when its two nodes are far enough apart.
 */
#include "graphics/symbols.h"

#include <cmath>

#include "graphics/primitives.h"
#include "guides/draw.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/solid.h"
#include "model/accessors.h"
#include "model/geometry.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {

constexpr float PI = 3.14159265f;

void moveto(float x, float y) { MOVEA(x, y); }
void lineto(float x, float y) { DRAWA(x, y); }

// Makes the guide whose reference node is a current and leaves the guide's unit
// tangent at (x, y) in TANGUI(n); false when the level has no such guide.
bool tangente_guida(int a, float x, float y, int n, float& tx, float& ty) {
  // Must come first: the search and geometry calls below take no guide argument and rely on the
  // one made current here, which stays current afterwards.
  if (!SET_GUIDA_ORIGINE(a)) return false;
  int trovato = 0, mode = 2, ext = 0;
  TROVA(x, y, trovato, mode, ext, true);
  // When the point is not found, GEO_GUIDA is skipped and the result is still true, with whatever
  // TANGUI(n) holds.
  if (trovato != 0) {
    int flag = 0;
    TROVA_ASCISSA(S_GUIDA, 1.0e-8f, flag);
    GEO_GUIDA(S_GUIDA, n, flag);
  }
  tx = float(DATAB.TANGUI(n, DATAB.LIVELLO, 1));
  ty = float(DATAB.TANGUI(n, DATAB.LIVELLO, 2));
  return true;
}

bool nodo_su_guida(int n, int& a) {
  a = DATAB.PUMEC(n, DATAB.LIVELLO);
  // The range test comes before KOD is indexed, since PUMEC may be zero or negative.
  return a > 0 && a <= 300 && DATAB.KOD(a, DATAB.LIVELLO) == 11;
}

}  // namespace

// The apex lies on the node and the base below it: with DIM_SIMBOLO 1.5, a is 4, the base 3.4 wide
// and 3.4 down.
void TRIANG(float X, float Y) {
  float a = 4.0f * DIM_SIMBOLO / 1.5f;
  moveto(X, Y);
  lineto(X - 0.425f * a, Y - 0.85f * a);
  lineto(X + 0.425f * a, Y - 0.85f * a);
  lineto(X, Y);
}

void SQUARE(float X, float Y) {
  float h = DIM_SIMBOLO / 1.5f;
  moveto(X + h, Y + h);
  lineto(X - h, Y + h);
  lineto(X - h, Y - h);
  lineto(X + h, Y - h);
  lineto(X + h, Y + h);
  moveto(X, Y);
}

void PATTIN(float X, float Y, int N) {
  const int liv = DATAB.LIVELLO;
  float f = DIM_SIMBOLO / 1.5f;
  // Sliding direction u; a missing or zero direction is drawn at 45 degrees.
  float ux = 0.70710678f, uy = 0.70710678f;
  // A positive PUMEC names a node, whose partner is searched for after it; a negative one gives
  // the partner through IFIRST; zero keeps the 45 degrees.
  int a = DATAB.PUMEC(N, liv);
  if (a > 0 && a <= 300 && NUM_GUIDA(liv) > 0 && DATAB.KOD(a, liv) == 11) {
    if (!tangente_guida(a, X, Y, N, ux, uy)) return;
  } else if (a != 0) {
    int pa = std::abs(a), pb = 0;
    if (a > 0) {
      // Nodes with IPEN 2 are passed over: from a = 4, with IPEN 2 at node 5 and 1 at node 6, pb
      // is 6. Running past the last node gives 0, which also keeps the 45 degrees.
      pb = a + 1;
      while (pb <= DATAB.NNODI(liv) && DATAB.IPEN(pb, liv) == 2) ++pb;
      if (pb > DATAB.NNODI(liv)) pb = 0;
    } else {
      pb = IFIRST(pa);
    }
    if (pa <= 300 && pb >= 1 && pb <= 300) {
      float xa, ya, xb, yb;
      COORD(xa, ya, pa);
      COORD(xb, yb, pb);
      float dx = xa - xb, dy = ya - yb;
      float l = std::sqrt(dx * dx + dy * dy);
      if (l > 0) {
        ux = dx / l;
        uy = dy / l;
      }
    }
  }
  float vx = -uy, vy = ux;
  // Two parallel strokes, each 4f long and f away from the node, so the sign of u does not matter.
  moveto(X + f * vx - 2 * f * ux, Y + f * vy - 2 * f * uy);
  lineto(X + f * vx + 2 * f * ux, Y + f * vy + 2 * f * uy);
  moveto(X - f * vx - 2 * f * ux, Y - f * vy - 2 * f * uy);
  lineto(X - f * vx + 2 * f * ux, Y - f * vy + 2 * f * uy);
  moveto(X, Y);
}

void DISMAN(float X1, float Y1, float X2, float Y2) {
  const float S = DIM_SIMBOLO;
  INK(5);
  moveto(X1, Y1);
  lineto(X2, Y2);
  float th = std::atan2(Y2 - Y1, X2 - X1);
  float l = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
  // Also keeps r, the divisor below, from being zero.
  if (l <= 0) return;  // a link of no length has no arc to show
  float r = 0.75f * l;
  // The arc reaches about 4S to each side of the link: with S = 1 and l = 16, r is 12 and phi
  // about 0.32 rad.
  float phi = std::atan(4.0f * S / r);
  CERCHI(X1, Y1, r, th - phi, th + phi, 6);
  float b = th + phi;
  float tx = X1 + r * std::cos(b), ty = Y1 + r * std::sin(b);
  float h = 1.5f * S;
  moveto(tx, ty);
  // The head's two sides run back along the arc's tangent, opened 0.35 rad each way, so the arrow
  // points counterclockwise.
  lineto(tx + h * std::sin(b - 0.35f), ty - h * std::cos(b - 0.35f));
  lineto(tx + h * std::sin(b + 0.35f), ty - h * std::cos(b + 0.35f));
  lineto(tx, ty);
}

void DISCAR(int J) {
  const int liv = DATAB.LIVELLO;
  const float S = DIM_SIMBOLO;
  int n = LEGINP.NODINP1(J, liv), m = LEGINP.NODINP2(J, liv);
  if (n < 1 || n > 300) return;
  INK(5);
  float xn, yn;
  COORD(xn, yn, n);

  // 1. Node on a guide: an arrow along the guide's tangent, in the sense m.
  int a;
  if (nodo_su_guida(n, a)) {
    float ux, uy;
    if (!tangente_guida(a, DATAB.XM(n, liv), DATAB.YM(n, liv), n, ux, uy)) return;
    // Here m is a factor, not a node: its sign turns the arrow round and its size would scale it.
    // With S = 1, m = 1 and u = (1, 0), the shaft runs from (0, -2) to (5, -2) relative to the
    // node.
    float tx = S * float(m) * ux, ty = S * float(m) * uy;
    xn = DATAB.XM(n, liv);
    yn = DATAB.YM(n, liv);
    moveto(xn, yn);
    float px = xn + 2 * ty, py = yn - 2 * tx;
    lineto(px, py);
    float p1x = px + 5 * tx, p1y = py + 5 * ty;
    lineto(p1x, p1y);
    float hx = p1x - 2 * tx, hy = p1y - 2 * ty;
    moveto(hx, hy);
    lineto(hx - ty, hy + tx);
    lineto(p1x, p1y);
    moveto(hx, hy);
    lineto(hx + ty, hy - tx);
    lineto(p1x, p1y);
    return;
  }

  float xm = 0, ym = 0, dist = 0;
  if (m > 0 && m <= 300) {
    COORD(xm, ym, m);
    dist = std::sqrt((xm - xn) * (xm - xn) + (ym - yn) * (ym - yn));
  }

  // 2. No second node, or one too close for a cylinder: a 20-degree arrow.
  if (m <= 0 || m > 300 || dist < 4 * S) {
    double g = 0;
    if (m > 0 && m <= 300) {
      // The arrow takes the direction from m to its neighbour k; without a usable m or k, g stays
      // 0 and the arrow is horizontal.
      int k = (m == DATAB.PUMEC(n, liv)) ? m + 1 : m - 1;
      if (k >= 1 && k <= 300)
        g = DATAN2G(double(DATAB.YM(k, liv)) - DATAB.YM(m, liv), double(DATAB.XM(k, liv)) - DATAB.XM(m, liv));
    }
    float ux = float(std::cos(g)), uy = float(std::sin(g));
    float wx = -uy, wy = ux;
    // Half width of the head, 1.5S times the tangent of 20 degrees.
    float b = 1.5f * S * 0.36397025f;
    moveto(xn, yn);
    float p0x = xn + 2 * S * wx, p0y = yn + 2 * S * wy;
    lineto(p0x, p0y);
    float p1x = p0x + 5 * S * ux, p1y = p0y + 5 * S * uy;
    lineto(p1x, p1y);
    lineto(p1x - 1.5f * S * ux - b * wx, p1y - 1.5f * S * uy - b * wy);
    lineto(p1x - 1.5f * S * ux + b * wx, p1y - 1.5f * S * uy + b * wy);
    lineto(p1x, p1y);
    return;
  }

  // 3. Actuator between node m and node n, offset to the side away from node n + 1.
  float th = ATAN2G(yn - ym, xn - xm);
  float phi;
  if (n + 1 > 300 || DATAB.IPEN(n + 1, liv) == 0) {
    phi = th + 0.1f;
  } else {
    float x1, y1;
    COORD(x1, y1, n + 1);
    phi = ATAN2G(y1 - ym, x1 - xm);
  }
  if (th <= 0) th += 2 * PI;
  if (phi <= 0) phi += 2 * PI;
  float psi = th > phi ? th + PI / 2 : th - PI / 2;
  // Both ends get the same offset of 2S, square to the line m-n, so the cylinder lies parallel to
  // it and is joined to the nodes by two short strokes.
  float ox = 2 * S * std::cos(psi), oy = 2 * S * std::sin(psi);
  moveto(xm, ym);
  DRAWR(ox, oy);
  moveto(xn, yn);
  DRAWR(ox, oy);
  DISCIL(xm + ox, ym + oy, xn + ox, yn + oy);
}

void DISCIL(float X1, float Y1, float X2, float Y2) {
  const float S = DIM_SIMBOLO;
  float l = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
  // With S = 1 and l = 20 the barrel is 4 long, from 8 to 12 along the axis; below l = 16S it
  // shrinks to a quarter of the length.
  float w = std::fmin(4 * S, l / 4);
  moveto(X1, Y1);
  INK(5);
  float g = std::atan2(Y2 - Y1, X2 - X1);
  float ux = std::cos(g), uy = std::sin(g), vx = -uy, vy = ux;
  float ax = X1 + (l - w) / 2 * ux, ay = Y1 + (l - w) / 2 * uy;
  lineto(ax, ay);
  // Relative to the pen left at the barrel's closed end: the second rod starts at mid-barrel,
  // leaving a gap of w / 2.
  MOVER(w / 2 * ux, w / 2 * uy);
  lineto(X2, Y2);
  // Three sides only; the end towards the second point stays open for the rod.
  moveto(ax + w * ux + S * vx, ay + w * uy + S * vy);
  DRAWR(-w * ux, -w * uy);
  DRAWR(-2 * S * vx, -2 * S * vy);
  DRAWR(w * ux, w * uy);
}
