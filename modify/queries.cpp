// Measures of the modify command: A the angle at a vertex, B the angle between two
// links, ? the length and direction of a link, K the distance between two points.
// Points move onto a node within pick distance, so measures between nodes are exact.
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/picks.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "modify/modstate.h"
#include "platform/format.h"

namespace {

constexpr float PI_SP = 3.141593f;

std::string con_nul(std::string s) { return s + '\0'; }

std::string angolo_testo(float a) { return " ANGOLO=" + fio::fmt_f(a, 7, 2) + "  GRADI" + '\0'; }

// The counter-clockwise angle in degrees, 0 to 360, from the vector (x1, y1) to
// (x2, y2); false when either is shorter than 2 mm (|dx| + |dy|).
bool angolo(float x1, float y1, float x2, float y2, float& a) {
  if (std::fabs(x1) + std::fabs(y1) <= 2.0f || std::fabs(x2) + std::fabs(y2) <= 2.0f) {
    ERRORE(" PUNTI TROPPO VICINI");
    return false;
  }
  a = (ATAN2G(y2, x2) - ATAN2G(y1, x1)) * 180.0f / PI_SP;
  if (a < 0) a += 360.0f;
  return true;
}

// A point read with the rubber line from (x0, y0) and moved onto a node; false on
// Escape.
bool punto(std::string_view prompt, float x0, float y0, float& x, float& y, int& n) {
  x = x0, y = y0;
  char k = ' ';
  VCURSR(4, con_nul(std::string(prompt)), x, y, k);
  if (k == 27) return false;
  NODO(x, y, n, false, 0);
  return true;
}

// The distance and direction from the first to the second point.
void distanza(float x1, float y1, int n1, float x2, float y2, int n2) {
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1);
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d <= 1e-14) return;
  const double a = DATAN2G(dy, dx) * 180.0 / double(PI_SP);
  std::string t = " nodi: " + fio::fmt_i(n1, 3) + fio::fmt_i(n2, 3) + '\n';
  t += " DIST.  = " + fio::fmt_f(d, 10, 3) + " [mm]   " + '\n';
  t += " ANGOLO = " + fio::fmt_f(a, 10, 3) + " [gradi]" + '\n';
  t += " DX     = " + fio::fmt_f(dx, 10, 3) + " [mm]   " + '\n';
  t += " DY     = " + fio::fmt_f(dy, 10, 3) + " [mm]   " + '\0';
  MESSAGGIO(t);
}

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

}  // namespace

Dopo MOD_CMD_A() {
  StatoModifica& S = MODSTATO;
  float vx = S.XC, vy = S.YC;
  int nv = 0, n1 = 0, n2 = 0;
  NODO(vx, vy, nv, false, 0);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!punto(" PRIMO PUNTO ? ", vx, vy, x1, y1, n1)) return Dopo::Menu;
  if (!punto("SECONDO PUNTO ?", vx, vy, x2, y2, n2)) return Dopo::Menu;
  float a = 0;
  if (!angolo(x1 - vx, y1 - vy, x2 - vx, y2 - vy, a)) return Dopo::Menu;
  if (nv != 0 && n1 != 0 && n2 != 0)
    MESSAGGIO(" nodi:" + fio::fmt_i(n1, 3) + "^" + fio::fmt_i(nv, 3) + "^" + fio::fmt_i(n2, 3) + angolo_testo(a));
  else
    MESSAGGIO(angolo_testo(a));
  return Dopo::Menu;
}

Dopo MOD_CMD_B() {
  bool uscito = false;
  int comune = 0, e1 = 0, e2 = 0;
  ASTE(uscito, comune, e1, e2);
  if (uscito) return Dopo::Menu;
  float xa = 0, ya = 0, xb = 0, yb = 0, xc = 0, yc = 0, xd = 0, yd = 0;
  if (comune != 0) {
    COORD(xa, ya, comune);
    COORD(xb, yb, e1);
    COORD(xc, yc, e2);
    xd = xa, yd = ya;
  } else {
    COORD(xa, ya, e1 - 1);
    COORD(xb, yb, e1);
    COORD(xd, yd, e2 - 1);
    COORD(xc, yc, e2);
  }
  float a = 0;
  if (!angolo(xb - xa, yb - ya, xc - xd, yc - yd, a)) return Dopo::Menu;
  MESSAGGIO(angolo_testo(a));
  return Dopo::Menu;
}

Dopo MOD_CMD_POS() {
  StatoModifica& S = MODSTATO;
  int n = 0, fuori = 1;
  GUSE(S.XC, S.YC, n, fuori, mondo());
  int i = 0, j = 0;
  float l = 0;
  if (fuori != 0) ASTA(S.XC, S.YC, i, j, l);
  if (fuori == 0 || i == 0) {
    ERRORE(" ASTA NON IDENTIFICATA");
    return Dopo::Menu;
  }
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  COORD(x1, y1, j);
  COORD(x2, y2, i);
  distanza(x1, y1, j, x2, y2, i);
  return Dopo::Menu;
}

Dopo MOD_CMD_K() {
  StatoModifica& S = MODSTATO;
  float x1 = S.XC, y1 = S.YC;
  int n1 = 0, n2 = 0;
  NODO(x1, y1, n1, false, 0);
  float x2 = 0, y2 = 0;
  if (!punto(" DAMMI IL SECONDO PUNTO", x1, y1, x2, y2, n2)) return Dopo::Menu;
  distanza(x1, y1, n1, x2, y2, n2);
  return Dopo::Menu;
}
