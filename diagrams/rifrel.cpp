/*
 * Views a mechanism's motion from a frame carried by two of its nodes, through one shared record,
 * RIFREL. Picking a frame stores its nodes and its placement in the drawing; a separate switch
 * turns the relative view on. At each step the frame's position and rates are worked out from the
 * solved node values, so those must be current before points or links are converted. One
 * conversion works on single quantities in the frame's own axes, another rewrites the node
 * coordinates so that the frame stays still on screen.
 */
#include "diagrams/rifrel.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/valuedlg.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "model/accessors.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"

namespace {

const std::string TROPPO_VICINI = std::string("I punti che definiscono il sistema sono troppo vicini ") + '\0';

// Tests the lowest bit, which is set in the stored "on" value -1 and clear in 0.
bool acceso() { return (RIFREL.MOTO_RELATIVO & 1) != 0; }

bool nodo_ok(int n) { return n >= 1 && n <= 300; }

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

// A node picked with the cursor: false on Escape.
bool scegli_nodo(const char* prompt, float& x, float& y, int& nodo) {
  for (;;) {
    char ch = 0;
    nodo = 0;
    DAMMINODO(1, std::string(prompt) + '\0', x, y, nodo, ch, 0);
    if (ch == char(27)) return false;
    if (nodo >= 1) return true;
    int manca = 1;
    GUSE(x, y, nodo, manca, mondo());
    if (manca == 0 && nodo >= 1) return true;
  }
}

}  // namespace

void RESETVARRIFREL() {
  RIFREL = Rifrel{};
  // The axis must stay a unit vector: with cosine and sine both zero, every projected coordinate
  // would collapse to zero.
  RIFREL.COS_ASSEX = 1.0f;
}

// Nothing is stored until both picks succeed, so Escape at either one leaves the previous frame
// whole.
void CHOSE_RIFERIMENTO() {
  float x = RIFREL.X_ORIGINE, y = RIFREL.Y_ORIGINE;
  int o = 0, a = 0;
  if (!scegli_nodo("Scegli il Nodo Origine", x, y, o)) return;
  if (!scegli_nodo("Scegli il Nodo per definire l'asse X", x, y, a)) return;
  // Both picks are reduced to canonical nodes before they are compared, so two numbers of one node
  // count as the same choice.
  o = MINORE(o);
  a = MINORE(a);
  float xo = 0, yo = 0;
  COORD(xo, yo, o);
  // The old direction stays as a fallback: it is kept when two different nodes coincide, or when
  // the angle is cancelled below.
  float c = RIFREL.COS_ASSEX, s = RIFREL.SIN_ASSEX;
  if (o != a) {
    float xa = 0, ya = 0;
    COORD(xa, ya, a);
    const float dx = xa - xo, dy = ya - yo;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d != 0.0f) {
      c = dx / d;
      s = dy / d;
    } else {
      ERRORE(TROPPO_VICINI);
    }
  }
  RIFREL.NODO_ORIGINE = o;
  RIFREL.NODO_ASSEX = a;
  RIFREL.X_ORIGINE = xo;
  RIFREL.Y_ORIGINE = yo;
  RIFREL.COS_ASSEX = c;
  RIFREL.SIN_ASSEX = s;
  if (o != a) return;
  float ang = 0;
  bool annullato = false;
  ASKREAL(0, 0, std::string("Angolo di Rotazione riferimento ") + '\0', std::string("[gradi]") + '\0', ang, 0, 0,
          annullato);
  if (annullato) return;
  const float r = ang * 0.017453292f;
  RIFREL.COS_ASSEX = std::cos(r);
  RIFREL.SIN_ASSEX = std::sin(r);
}

void SWITCHDISFLAG() {
  RIFREL.MOTO_RELATIVO = acceso() ? 0 : -1;
  MESSAGGIO(std::string("Moto visto dal riferimento relativo = ") + (acceso() ? "ON" : "OFF") + '\0');
}

void RIFERIMENTO_RELATIVO(float& X0, float& Y0, float& VX0, float& VY0, float& AX0, float& AY0, float& C,
                          float& S, float& W, float& A) {
  X0 = RIFREL.X_ORIGINE;
  Y0 = RIFREL.Y_ORIGINE;
  C = RIFREL.COS_ASSEX;
  S = RIFREL.SIN_ASSEX;
  VX0 = VY0 = AX0 = AY0 = W = A = 0;
  // Without a usable origin node the stored placement is returned with zero rates, which describes
  // a fixed frame.
  const int o = RIFREL.NODO_ORIGINE;
  if (!nodo_ok(o)) return;
  X0 = DATAB.XSOL(o);
  Y0 = DATAB.YSOL(o);
  VX0 = KINRIS.TAUX(o);
  VY0 = KINRIS.TAUY(o);
  AX0 = KINRIS.GAMMAX(o);
  AY0 = KINRIS.GAMMAY(o);
  const int a = RIFREL.NODO_ASSEX;
  if (!nodo_ok(a) || MINORE(a) == MINORE(o)) return;
  const float dx = DATAB.XSOL(a) - X0, dy = DATAB.YSOL(a) - Y0;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r == 0.0f) {
    // Both nodes at one solved point: no direction and no rotation to take out.
    ERRORE(TROPPO_VICINI);
    return;
  }
  C = dx / r;
  S = dy / r;
  const float dvx = KINRIS.TAUX(a) - VX0, dvy = KINRIS.TAUY(a) - VY0;
  const float dax = KINRIS.GAMMAX(a) - AX0, day = KINRIS.GAMMAY(a) - AY0;
  // The relative velocity across the axis divided by the distance gives the angular velocity. With
  // C=1, S=0, r=2 and dv=(1, 4), W = 4/2 = 2.
  W = (-S * dvx + C * dvy) / r;
  // Differentiating r*W gives a term in the rate at which the nodes separate, which must come out
  // before dividing by r. Continuing the example with da=(0, 10): A = (10 - 2*2*1)/2 = 3.
  A = (-S * dax + C * day - 2 * W * (C * dvx + S * dvy)) / r;
}

void MOTI_RELATIVI(float& X, float& Y, float& ANG, float& VX, float& VY, float& OM, float& AX, float& AY,
                   float& AL) {
  if (!acceso() || RIFREL.NODO_ORIGINE == 0) return;
  float x0, y0, vx0, vy0, ax0, ay0, c, s, w, a;
  RIFERIMENTO_RELATIVO(x0, y0, vx0, vy0, ax0, ay0, c, s, w, a);
  // The offsets are saved in fixed axes because X and Y are overwritten next, while the velocity
  // and acceleration terms still need them.
  const float px = X - x0, py = Y - y0;
  X = c * px + s * py;
  Y = -s * px + c * py;
  ANG = ANG - ATAN3(s, c, 0.0f);
  const float ux = VX - vx0 + w * py, uy = VY - vy0 - w * px;
  VX = c * ux + s * uy;
  VY = -s * ux + c * uy;
  OM = OM - w;
  // Removes the origin's, angular, centripetal and Coriolis accelerations, still in fixed axes.
  // For a point riding on the frame at px=1, py=0 with w=2 and a=0, AX - ax0 is -4 and uy is 0, so
  // gx = -4 + 2*2 = 0.
  const float gx = AX - ax0 + a * py + w * (w * px + 2 * uy);
  const float gy = AY - ay0 - a * px + w * (w * py - 2 * ux);
  AX = c * gx + s * gy;
  AY = -s * gx + c * gy;
  AL = AL - a;
}

void RIFRELXYSOL() {
  if (!acceso() || RIFREL.NODO_ORIGINE <= 0) return;
  const int o = RIFREL.NODO_ORIGINE, a = RIFREL.NODO_ASSEX;
  const int L = DATAB.LIVELLO;
  const int n = DATAB.NNODI(L);
  float xo = RIFREL.X_ORIGINE, yo = RIFREL.Y_ORIGINE;
  // The origin and axis are read before the loop, since the loop overwrites those nodes too.
  if (o <= n && nodo_ok(o)) GETCOORNODO(o, xo, yo, true);
  float c = RIFREL.COS_ASSEX, s = RIFREL.SIN_ASSEX;
  if (nodo_ok(a) && MINORE(a) != MINORE(o)) {
    float xa = 0, ya = 0;
    GETCOORNODO(a, xa, ya, true);
    const float dx = xa - xo, dy = ya - yo;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d != 0.0f) {
      c = dx / d;
      s = dy / d;
    } else {
      ERRORE(TROPPO_VICINI);
    }
  }
  for (int i = 1; i <= n && i <= 300; ++i) {
    float xi, yi;
    GETCOORNODO(i, xi, yi, true);
    const float u = c * (xi - xo) + s * (yi - yo);
    const float w = -s * (xi - xo) + c * (yi - yo);
    // Rebuilds the point from its frame coordinates on the stored placement. With the origin
    // solved at (3, 0) and the axis node at (3, 2), that node has u=2, w=0; a placement at (0, 0)
    // with cosine 1 puts it at (2, 0).
    SETCOORNODO(i, RIFREL.X_ORIGINE + RIFREL.COS_ASSEX * u - RIFREL.SIN_ASSEX * w,
                RIFREL.Y_ORIGINE + RIFREL.SIN_ASSEX * u + RIFREL.COS_ASSEX * w, true);
  }
}

void SHOWRIFREL(int MODO) {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  const float W = x2 - x1, H = y2 - y1;
  float ox, oy, tx, ty;
  const int o = RIFREL.NODO_ORIGINE;
  if (o == 0) {
    // Uses the world origin if it is in view, otherwise a point a tenth in from the edge: a window
    // from 50 to 150 gives 60.
    ox = (x1 < 0 && x2 > 0) ? 0.0f : x1 + 0.1f * W;
    oy = (y1 < 0 && y2 > 0) ? 0.0f : y1 + 0.1f * H;
    tx = ox + 0.3f * H;
    ty = oy;
  } else {
    COORD(ox, oy, o);
    float l = 0.3f * H;
    if (nodo_ok(RIFREL.NODO_ASSEX) && MINORE(RIFREL.NODO_ASSEX) != MINORE(o)) {
      float ax, ay;
      COORD(ax, ay, RIFREL.NODO_ASSEX);
      // The extra fifth carries the arrow tip past the axis node.
      l = 1.2f * std::sqrt((ax - ox) * (ax - ox) + (ay - oy) * (ay - oy));
    }
    tx = ox + l * RIFREL.COS_ASSEX;
    ty = oy + l * RIFREL.SIN_ASSEX;
  }
  SHOWCOORDORIGINE(ox, oy, MODO != 0);
  gfx::Device& d = gfx::device();
  const int sfondo = d.bk_color();
  const bool on = acceso();
  const int cx = on ? 6 : 1, cy = on ? 11 : 2;
  const float F = ATAN3(ty - oy, tx - ox, 0.0f);
  const float L = std::sqrt((tx - ox) * (tx - ox) + (ty - oy) * (ty - oy));
  const float h = 0.1f * L;
  if (MODO == 2)
    SETMODE();
  else
    XORMODE();
  // Draws a shaft and a closed head; d1 and d2 are the directions of the two barbs, 0.3 radians
  // either side of the shaft.
  auto freccia = [&](int colore, float dir, float d1, float d2) {
    INK(int16_t(colore));
    const float px = ox + L * std::cos(dir), py = oy + L * std::sin(dir);
    MOVEA(ox, oy);
    DRAWA(px, py);
    DRAWA(px - h * std::cos(d1), py - h * std::sin(d1));
    DRAWA(px - h * std::cos(d2), py - h * std::sin(d2));
    DRAWA(px, py);
  };
  freccia(cx, F, F - 0.3f, F + 0.3f);
  freccia(cy, F + 1.5707964f, F + 1.2707963f, F + 1.8707964f);
  SETMODE();
  const std::string rel = std::string("Moto Rel") + '\0', abs = std::string("Moto Abs") + '\0';
  MOVABS(0.9f, 0.98f);
  // The opposite label is first redrawn in the background colour, because copy mode would leave it
  // showing under the new one.
  SYMBOL(15, int16_t(sfondo), on ? abs : rel);
  MOVABS(0.9f, 0.98f);
  SYMBOL(15, 3, on ? rel : abs);
}

void SHOWRIFABS(int32_t MODO) {
  if (!GET_OK_FRAME()) return;
  // SHOWRIFREL reads the shared record, so the fixed frame is drawn by clearing two fields for the
  // call and then restoring the whole record.
  const Rifrel salvato = RIFREL;
  RIFREL.NODO_ORIGINE = 0;
  RIFREL.MOTO_RELATIVO = 0;
  SHOWRIFREL(MODO);
  RIFREL = salvato;
}
