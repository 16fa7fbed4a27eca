/*
 * Turns the centre of mass of a link of the current level from stored fractions of the link's
 * length into positions, and runs the dialogues that move it. The readers rebuild the link's frame
 * from its two nodes at each call and scale the fractions by its length. The dialogues start from
 * the centre read with SOLVED false and store through SETBAR, which takes an absolute point; a
 * cancel or a negligible move returns false before anything is stored.
 */
#include "forces/centres.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/valuedlg.h"
#include "forces/barycentre.h"
#include "forces/masse.h"
#include "graphics/flags.h"
#include "graphics/picking.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace {

struct Telaio {
  float x1, y1, th, len;
};

// Origin (node NP2), angle and length of link K's frame; false for an invalid link.
bool telaio(int K, bool SOLVED, Telaio& t) {
  if (!ASTA_VALIDA(K)) return false;
  float x2 = 0, y2 = 0;
  t.x1 = t.y1 = 0;
  GETCOORNODO(MASSE.NP2(K), t.x1, t.y1, SOLVED);
  GETCOORNODO(MASSE.NP(K), x2, y2, SOLVED);
  const float dx = x2 - t.x1, dy = y2 - t.y1;
  t.th = ATAN3(dy, dx, 0.0f);
  // A length of exactly 0 marks coincident nodes: both fractions then scale to 0 and the centre
  // falls on the origin node.
  t.len = (std::fabs(dx) <= 1e-6f && std::fabs(dy) <= 1e-6f) ? 0.0f : std::sqrt(dx * dx + dy * dy);
  return true;
}

int lev() { return DATAB.LIVELLO; }

// Link-frame coordinates, X along the axis and Y across it, to absolute: a rotation by th, then a
// shift to the origin node.
void assoluto(const Telaio& t, float X, float Y, float& x, float& y) {
  x = t.x1 + X * std::cos(t.th) - Y * std::sin(t.th);
  y = t.y1 + X * std::sin(t.th) + Y * std::cos(t.th);
}

std::string z(const char* s) { return std::string(s) + '\0'; }

// False on cancel; the callers then return at once, so values already entered are dropped.
bool chiedi(const char* prompt, const char* unita, float& v) {
  bool annullato = false;
  ASKREAL(0.0f, 0.0f, z(prompt), z(unita), v, 0, 0, annullato);
  return !annullato;
}

}  // namespace

void GETBARRELXY(int K, float& X, float& Y, bool SOLVED) {
  Telaio t;
  if (!telaio(K, SOLVED, t)) return;
  X = MASSE.XG(K, lev()) * t.len;
  Y = MASSE.YG(K, lev()) * t.len;
}

// R is a distance and A an angle in radians from the link's axis, not from the absolute X axis:
// fractions 0.3 and 0.4 on a length of 100 give R = 50, A = 0.927.
void GETBARPOL(int K, float& R, float& A, bool SOLVED) {
  Telaio t;
  if (!telaio(K, SOLVED, t)) return;
  R = 0.0f;
  A = 0.0f;
  const float xg = MASSE.XG(K, lev()), yg = MASSE.YG(K, lev());
  if (std::fabs(xg) > 1e-6f || std::fabs(yg) > 1e-6f) {
    A = std::atan2(yg, xg);
    R = t.len * std::sqrt(xg * xg + yg * yg);
  }
}

void GETBARABSXY(int K, float& X, float& Y, bool SOLVED) {
  Telaio t;
  if (!telaio(K, SOLVED, t)) return;
  assoluto(t, MASSE.XG(K, lev()) * t.len, MASSE.YG(K, lev()) * t.len, X, Y);
}

// The fractions are those SETBARL holds for the point on the current level.
void SETBAR(int K, float X, float Y) {
  if (ASTA_VALIDA(K)) SETBARL(K, X, Y, lev());
}

float ALFA(int I, int J, float PREVIOUS) {
  return ATAN3(DATAB.YSOL(I) - DATAB.YSOL(J), DATAB.XSOL(I) - DATAB.XSOL(J), PREVIOUS);
}

float CIN_BRACCIO(int K, int N, int COMPONENT) {
  float gx = 0.0f, gy = 0.0f;
  GETBARABSXY(K, gx, gy, true);
  return CIN_BRACCIO_AT(gx, gy, N, COMPONENT);
}

// The velocity component of node N for a unit rotation about (GX, GY): with the centre at (0, 0)
// and N at (3, 4), component 1 is -4 and the other is 3.
float CIN_BRACCIO_AT(float GX, float GY, int N, int COMPONENT) {
  float nx = 0.0f, ny = 0.0f;
  GETCOORNODO(N, nx, ny, true);
  return COMPONENT == 1 ? GY - ny : nx - GX;
}

bool MOD_XY(int K, bool ASSOLUTE) {
  Telaio t;
  if (!telaio(K, false, t)) return false;
  float x0 = MASSE.XG(K, lev()) * t.len, y0 = MASSE.YG(K, lev()) * t.len;
  if (ASSOLUTE) GETBARABSXY(K, x0, y0, false);
  char c = ' ';
  for (;;) {
    COMANDO(z(" A = ASSOLUTA, R = RELATIVA (AD UN PUNTO)"), c);
    if (c == 27) return false;
    if (c == 'A' || c == 'R') break;
    BELL();
  }
  float X = x0, Y = y0;
  if (c == 'A') {
    if (!chiedi(" POSIZIONE BARICENTRO SECONDO ASSE X ", "[mm]", X)) return false;
    if (!chiedi(" POSIZIONE BARICENTRO SECONDO ASSE Y ", "[mm]", Y)) return false;
  } else {
    float px = x0, py = y0;
    if (!ASSOLUTE) GETBARABSXY(K, px, py, false);
    char k = ' ';
    VCURSR(2, z(" PUNTO BASE? "), px, py, k);
    if (k == 27) return false;
    int n = 0;
    NODO(px, py, n, false, 0);
    float bx = px, by = py;
    if (!ASSOLUTE) {
      // The inverse of assoluto, since x0 and y0 are in the link frame here. For an origin (10, 0)
      // and a link at 90 degrees, the point (10, 30) becomes (30, 0).
      const float cs = std::cos(t.th), sn = std::sin(t.th);
      bx = (px - t.x1) * cs + (py - t.y1) * sn;
      by = (py - t.y1) * cs - (px - t.x1) * sn;
    }
    // The current offset from the base point is the starting value, so leaving both unchanged
    // gives back x0, y0 and counts as no move.
    float dx = x0 - bx, dy = y0 - by;
    if (!chiedi(" POSIZIONE RELATIVA BARICENTRO SECONDO ASSE X ", "[mm]", dx)) return false;
    if (!chiedi(" POSIZIONE RELATIVA BARICENTRO SECONDO ASSE Y ", "[mm]", dy)) return false;
    X = bx + dx;
    Y = by + dy;
  }
  if (std::hypot(X - x0, Y - y0) <= 0.001f) return false;
  float ax = X, ay = Y;
  if (!ASSOLUTE) assoluto(t, X, Y, ax, ay);
  SETBAR(K, ax, ay);
  return true;
}

bool MOD_POL(int K) {
  Telaio t;
  if (!telaio(K, false, t)) return false;
  float r0 = 0.0f, a0 = 0.0f;
  GETBARPOL(K, r0, a0, false);
  static const char* const menu[] = {"TIPO MODIFICA :", "   D = modifica relativa DL,D@",
                                     "   A = modifica assoluta  L, @", "[D/A] ? > "};
  char c = ' ';
  for (;;) {
    COMANDO(TESTO_MENU(menu), c);
    if (c == 27) return false;
    if (c == 'A' || c == 'D') break;
    BELL();
  }
  float r = r0, a = a0;
  if (c == 'A') {
    float d = r0, g = a0 * 180.0f / 3.1415927f;
    if (!chiedi("  DISTANZA ", "[mm]", d)) return false;
    if (!chiedi("  ANGOLO ", "[gradi]", g)) return false;
    r = d;
    a = g * 0.017453292f;
  } else {
    float dd = 0.0f, dg = 0.0f;
    if (!chiedi(" VARIAZIONE DISTANZA ", "[mm]", dd)) return false;
    if (!chiedi(" VARIAZIONE ANGOLO ", "[gradi]", dg)) return false;
    r = r0 + dd;
    a = a0 + dg * 3.1415927f / 180.0f;
  }
  // The angle is compared in radians, so both branches convert the degrees entered first.
  if (std::fabs(r - r0) <= 0.001f && std::fabs(a - a0) <= 0.001f) return false;
  SETBAR(K, t.x1 + r * std::cos(t.th + a), t.y1 + r * std::sin(t.th + a));
  return true;
}

bool MOD_CURS(int K) {
  float x0 = 0.0f, y0 = 0.0f;
  GETBARABSXY(K, x0, y0, false);
  float x = x0, y = y0;
  char k = ' ';
  VCURSR(2, z(" DOVE SPOSTO IL BARICENTRO ?"), x, y, k);
  if (k == 27) return false;
  if (std::hypot(x - x0, y - y0) <= 0.001f) return false;
  SETBAR(K, x, y);
  return true;
}
