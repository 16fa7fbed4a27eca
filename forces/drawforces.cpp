/*
 * Draws the actions of the current level over its scheme. DISEGNA_FORZE_COPPIE redraws the scheme,
 * writes the gravity and walks the entries, choosing symbol and colour by kind: marks at a node,
 * DISFOR between two nodes, DISCOP on one link and DISREL between two. Strokes continue from the
 * last pen position in the current ink, so the order of the INK, MOVEA and DRAWA calls matters.
 */
#include "forces/drawforces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/marks.h"
#include "forces/masse.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"

namespace {

constexpr float PI = 3.1415927f, DUE_PI = 6.2831855f;

void cerchio(float x, float y, float r) { CERCHI(x, y, r, 0.0f, DUE_PI, 10); }

void croce(float x, float y, float s) {
  MOVEA(x - s, y);
  DRAWA(x + s, y);
  MOVEA(x, y - s);
  DRAWA(x, y + s);
}

// The couple symbol of link K about its NP node.
void coppia_asta(int K, int colore, int numero) {
  if (!ASTA_VALIDA(K)) return;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETEXTR(K, x1, y1, x2, y2, false);
  // The ends go in swapped compared with DISCOPB, which puts the centre of the arc on the other
  // end of the link.
  DISCOP(x2, y2, x1, y1, colore, numero);
}

void gravita(int colore) {
  const int L = std::clamp(DATAB.LIVELLO, 1, 4);
  MOVABS(0.85f, 0.95f);
  SYMBOL(0, int16_t(colore), "Gx.[m/s^2]: ");
  MOVABS(0.94f, 0.95f);
  SYMBOL(0, int16_t(colore), fio::fmt_f(MASSE.GRAVX(L), 6, 2));
  MOVABS(0.85f, 0.91f);
  SYMBOL(0, int16_t(colore), "Gy.[m/s^2]: ");
  MOVABS(0.94f, 0.91f);
  SYMBOL(0, int16_t(colore), fio::fmt_f(MASSE.GRAVY(L), 6, 2));
}

}  // namespace

void SHOWGRAVON() { gravita(6); }
// Call it before GRAVX, GRAVY or the level change: it writes the present values again, and digits
// of an older value would not be covered.
void SHOWGRAVOFF() { gravita(0); }

void NUMERA_FORZA_COPPIA(float X, float Y, int NUMBER) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  // The test is written as a negation so that a coordinate that is not a number is also refused.
  if (!(X > x1 && X < x2 && Y > y1 && Y < y2)) return;
  MOVEA(X, Y);
  SYMBOL(0, 4, fio::fmt_i(NUMBER, 3) + " ");
}

void DISCOP(float XE, float YE, float XF, float YF, int COLOUR, int NUMBER) {
  const float S = DIM_SIMBOLO;
  // 1. The link.
  INK(7);
  MOVEA(XE, YE);
  DRAWA(XF, YF);
  // 2-3. The arc across the link's midpoint.
  const float th = std::atan2(YF - YE, XF - XE);
  const float R = 0.5f * std::hypot(XF - XE, YF - YE);
  // A link of zero length has no direction and would divide by zero below; it gets neither arc nor
  // number.
  if (!(R > 0.0f)) return;
  // Half the opening of the arc. On a long link the half arc is about 4 S long (S = 1, R = 40:
  // 0.0997 rad, length 3.99); on a short one atan keeps it under a quarter turn, so the arc stays
  // below half a circle.
  const float d = std::atan(4.0f * S / R);
  INK(int16_t(COLOUR));
  CERCHI(XE, YE, R, th - d, th + d, 6);
  // 4. The head at its counter-clockwise end.
  const float e = th + d;
  const float tx = XE + R * std::cos(e), ty = YE + R * std::sin(e), l = 1.5f * S;
  MOVEA(tx, ty);
  // The two barbs run back from the tip along the tangent of the arc, turned by 0.35 rad to either
  // side.
  DRAWA(tx + l * std::sin(e - 0.35f), ty - l * std::cos(e - 0.35f));
  DRAWA(tx + l * std::sin(e + 0.35f), ty - l * std::cos(e + 0.35f));
  DRAWA(tx, ty);
  // 5.
  NUMERA_FORZA_COPPIA(tx, ty, NUMBER);
}

void DISCOPB(int LINK, int COLOUR, int NUMBER) {
  if (!ASTA_VALIDA(LINK)) return;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETEXTR(LINK, x1, y1, x2, y2, false);
  DISCOP(x1, y1, x2, y2, COLOUR, NUMBER);
}

void DISREL(int LINK1, int LINK2, int COLOUR, int NUMBER) {
  const float S = DIM_SIMBOLO;
  // 1. Radius and arrow by the shorter link.
  const float m = std::min(GETLEN(LINK1, false), GETLEN(LINK2, false));
  // The radius is 7 S while the shorter link is at least that long; below it, radius and arrow
  // follow the link. With S = 1, a link of 6 gives R = 4 and a = 0.9.
  float R = 7.0f * S, a = 1.5f * S;
  if (7.0f * S > m) {
    R = m / 1.5f;
    a = 0.15f * m;
  }
  // 2. From LINK2's NP2 node along LINK1's direction.
  const float t1 = GETANG(LINK1, false), t2 = GETANG(LINK2, false);
  float qx = 0, qy = 0, x2 = 0, y2 = 0;
  GETEXTR(LINK2, qx, qy, x2, y2, false);
  const float tx = qx + R * std::cos(t1), ty = qy + R * std::sin(t1);
  // 3. The arc from LINK2's direction to LINK1's.
  const float D = GET_DELTA_ANG(t2, t1);
  INK(int16_t(COLOUR));
  CERCHI(qx, qy, R, t2, t2 + D, 10);
  // 4. The head along the sweep.
  const float dir = t2 + D > t2 ? t2 + D + PI / 2.0f : t2 + D - PI / 2.0f;
  FRECCIAB_(tx, ty, dir, a, a, COLOUR);
  // 5. To the centre, and dashed to the middle of LINK1.
  MOVEA(tx, ty);
  DRAWA(qx, qy);
  float ax = 0, ay = 0, bx = 0, by = 0;
  GETEXTR(LINK1, ax, ay, bx, by, false);
  MOVEA(0.5f * (qx + tx), 0.5f * (qy + ty));
  // The arc sits on LINK2, so the dashed line shows which other link takes part, even when the two
  // do not touch.
  DASHA(0.5f * (ax + bx), 0.5f * (ay + by));
  // 6.
  NUMERA_FORZA_COPPIA(tx, ty, NUMBER);
}

void DISFOR(int NODE1, int NODE2, int COLOUR, int NUMBER) {
  const float S = DIM_SIMBOLO;
  const int L = DATAB.LIVELLO;
  INK(int16_t(COLOUR));
  // 1.
  float ax = 0, ay = 0;
  COORD(ax, ay, NODE1);
  // 2. Towards the frame: a stem up, then an arrow to the right.
  if (NODE2 <= 0) {
    MOVEA(ax, ay);
    DRAWA(ax, ay + 2.0f * S);
    const float tx = ax + 6.0f * S, ty = ay + 2.0f * S;
    DRAWA(tx, ty);
    DRAWA(tx - 2.0f * S, ty + 0.36397f * 2.0f * S);
    DRAWA(tx - 2.0f * S, ty - 0.36397f * 2.0f * S);
    DRAWA(tx, ty);
    return;
  }
  // 3. Two nodes at one point: a circle.
  float bx = 0, by = 0;
  COORD(bx, by, NODE2);
  // This also catches NODE1 equal to NODE2. Such points have no direction between them, and the
  // line of step 6, which lam divides by, would have no length.
  if (ax == bx && ay == by) {
    cerchio(bx, by, 2.0f * S);
    return;
  }
  // 4. The side of the symbol, away from the link that goes on from NODE1.
  const float th = std::atan2(ay - by, ax - bx);
  float phi = 0.0f;
  if (NODE1 + 1 > MAXNODI || DATAB.IPEN(NODE1 + 1, L) == 0) {
    phi = th + 0.1f;
  } else {
    float cx = 0, cy = 0;
    COORD(cx, cy, NODE1 + 1);
    if (cy - by > 0.0f && cx - ax > 0.0f) phi = std::atan2(cy - by, cx - bx);
  }
  // Both angles are brought into (0, 2 pi] so that they can be compared. With th = 30 and phi = 60
  // degrees the legs go to psi = -60, with phi = 10 to psi = 120. A phi left at 0 becomes 2 pi,
  // which th1 does not exceed, so psi is then th1 less a quarter turn.
  const float th1 = th <= 0.0f ? th + DUE_PI : th, phi1 = phi <= 0.0f ? phi + DUE_PI : phi;
  const float psi = th1 > phi1 ? th1 + PI / 2.0f : th1 - PI / 2.0f;
  // 5. The two legs.
  const float dx = 3.5f * S * std::cos(psi), dy = 3.5f * S * std::sin(psi);
  const float b1x = bx + dx, b1y = by + dy, a1x = ax + dx, a1y = ay + dy;
  MOVEA(bx, by);
  DRAWA(b1x, b1y);
  MOVEA(ax, ay);
  DRAWA(a1x, a1y);
  // 6. The line with its cup, open towards NODE1.
  const float lam = std::hypot(a1x - b1x, a1y - b1y);
  // The cup is 4 S deep, or a quarter of the line when that is shorter, so that it fits between
  // close nodes.
  const float h = std::min(4.0f * S, lam / 4.0f);
  const float ux = (a1x - b1x) / lam, uy = (a1y - b1y) / lam, nx = -uy, ny = ux;
  // The cup is centred on the line: with lam = 20 and h = 4 it runs from 8 to 12, and the second
  // stroke starts at 10, inside it.
  const float c1x = b1x + 0.5f * (lam - h) * ux, c1y = b1y + 0.5f * (lam - h) * uy;
  const float mx = b1x + 0.5f * lam * ux, my = b1y + 0.5f * lam * uy;
  MOVEA(b1x, b1y);
  DRAWA(c1x, c1y);
  MOVEA(mx, my);
  DRAWA(a1x, a1y);
  MOVEA(c1x + h * ux + S * nx, c1y + h * uy + S * ny);
  DRAWA(c1x + S * nx, c1y + S * ny);
  DRAWA(c1x - S * nx, c1y - S * ny);
  DRAWA(c1x + h * ux - S * nx, c1y + h * uy - S * ny);
  // 7.
  NUMERA_FORZA_COPPIA(mx, my, NUMBER);
}

void DISEGNA_FORZE_COPPIE(bool SHOW) {
  // 1-2.
  NUMNOD(false);
  MARCA();
  if (!SHOW) return;
  // 3.
  SHOWGRAVON();
  // 4. One symbol an action.
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const float S = DIM_SIMBOLO;
  const int tot = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  for (int i = 1; i <= tot; ++i) {
    const int kind = DATIFORZE.MFORZE(i, 1, L), a = DATIFORZE.MFORZE(i, 2, L), b = DATIFORZE.MFORZE(i, 3, L);
    float px = 0, py = 0;
    // Field 2 is a link number for the couple kinds; px and py are then left unused, and the
    // symbol takes its position from the link.
    GETCOORNODO(a, px, py, false);
    switch (kind) {
      case 1: {
        // Reals 3 and 4 are the x and y components. They give the direction alone; the arrow has
        // the same length for any force.
        const float ang = std::atan2(DATIFORZE.MFORZE1(i, 4, L), DATIFORZE.MFORZE1(i, 3, L));
        FRECCIAB(px, py, ang, 6.0f * S, S, 3);
        NUMERA_FORZA_COPPIA(px + S, py + S, i);
        break;
      }
      case 2: case 8: DISFOR(a, b, 6, i); break;
      case 3: case 9: DISFOR(a, b, 9, i); break;
      case 17: case 18: case 19: DISFOR(a, b, 8, i); break;
      case 4: coppia_asta(a, 3, i); break;
      case 7: case 13: coppia_asta(a, 10, i); break;
      case 15: case 26: case 27: case 28: coppia_asta(a, 4, i); break;
      case 5: case 10: case 6: case 11: case 23: case 24: case 25: {
        const int col = (kind == 5 || kind == 10) ? 6 : (kind == 6 || kind == 11) ? 9 : 8;
        // With 0 as second link the couple acts against the frame, and DISREL would have no link
        // to draw its arc on.
        if (b == 0)
          coppia_asta(a, col, i);
        else
          DISREL(a, b, col, i);
        break;
      }
      case 12:
        INK(8);
        cerchio(px, py, 2.0f * S);
        NUMERA_FORZA_COPPIA(px + S, py + S, i);
        break;
      case 14:
        INK(4);
        cerchio(px, py, S);
        cerchio(px, py, 2.0f * S);
        NUMERA_FORZA_COPPIA(px + S, py + S, i);
        break;
      case 16: case 20: case 21: case 22:
        INK(kind == 16 ? 8 : 4);
        cerchio(px, py, S);
        croce(px, py, S);
        NUMERA_FORZA_COPPIA(px + S, py + S, i);
        break;
      default:
        break;
    }
  }
}
