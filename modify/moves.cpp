// Node moves of the modify command: X typed coordinates, C the cursor, D the
// elongation of a link, R polar coordinates about a pole; each ends in the common
// move path.
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "digitize/digstate.h"
#include "graphics/flags.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "modify/dialogs.h"
#include "modify/modm2.h"
#include "modify/modstate.h"
#include "modify/undo.h"
#include "platform/format.h"

namespace {

constexpr float PI_SP = 3.141593f;

std::string con_nul(std::string s) { return s + '\0'; }

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

// The node of the prompt: the one typed by number, else the one under the cursor
// point (which moves onto it). 0 when none.
int nodo_scelto(float& x, float& y) {
  StatoModifica& S = MODSTATO;
  x = S.XC;
  y = S.YC;
  if (S.NODO > 0 && NODO_VALIDO(S.NODO)) {
    COORD(x, y, S.NODO);
    return S.NODO;
  }
  int n = 0;
  NODO(x, y, n, false, 0);
  return n;
}

// The move path: node N by (SPOSTX, SPOSTY), with the length-keeping re-assembly
// for frame and guide nodes when the user asks for it.
Dopo sposta(int N) {
  if (Dopo d = VERIFICA_PENDENTE(); d != Dopo::Menu) return d;
  const int k = DATAB.KOD(N, DATAB.LIVELLO);
  char r = 'N';
  if (k == 1 || k == 2 || k == 3 || k == KOD_GUIDA)
    ASKOK(0, 0, con_nul("modifica con lunghezza aste COSTANTE ?"), r);
  else if (k == KOD_DIREZIONE_TERRA)
    ASKOK(0, 0, con_nul("modifica con lunghezza aste COSTANTE ?\n(modifica entrambi gli estremi della guida)"), r);
  if (r == 'Y') return RIMONTAGGIO(0, N, SPOSTX, SPOSTY);
  SALVUNDO(true);
  bool ok = false;
  MODM2(N, ok);
  // A move only ever sets the changed flag; a refused one is taken back and told.
  if (ok)
    MODSTATO.CAMBIATO = true;
  else
    ERRORE("SPOSTAMENTO NON POSSIBILE: IL NODO E' RIMASTO DOV'ERA");
  return Dopo::Testa;
}

}  // namespace

Dopo MOD_CMD_X() {
  float x = 0, y = 0;
  const int N = nodo_scelto(x, y);
  if (N == 0) return Dopo::Menu;
  char c = ' ';
  for (;;) {
    COMANDO(con_nul("A = ASSOLUTA, R = RELATIVA (AD UN PUNTO) "), c);
    if (c == 27) return Dopo::Menu;
    if (c == 'A' || c == 'R') break;
    BELL();
  }
  int annulla = 1;
  if (c == 'A') {
    float nx = x, ny = y;
    MOD_X("SPOSTA NODO : " + fio::fmt_i(N, 3), "POSIZIONE X ASSOLUTA ", "POSIZIONE Y ASSOLUTA ", nx, ny, annulla);
    SPOSTX = nx - x;
    SPOSTY = ny - y;
    if (std::fabs(SPOSTX) + std::fabs(SPOSTY) <= 0.001f) return Dopo::Menu;
    return sposta(N);
  }
  float bx = x, by = y;
  char k = ' ';
  VCURSR(2, con_nul(" PUNTO BASE? "), bx, by, k);
  if (k == 27) return Dopo::Menu;
  int base = 0;
  NODO(bx, by, base, false, 0);
  float rx = x - bx, ry = y - by;
  MOD_X("SPOSTA NODO : " + fio::fmt_i(N, 4) + "  RISPETTO AL NODO" + fio::fmt_i(base, 5),
        "POSIZIONE RELATIVA LUNGO X ", "POSIZIONE RELATIVA LUNGO Y ", rx, ry, annulla);
  if (annulla != 0) return Dopo::Menu;
  SPOSTX = bx + rx - x;
  SPOSTY = by + ry - y;
  if (std::fabs(SPOSTX) + std::fabs(SPOSTY) < 0.001f) return Dopo::Menu;
  return sposta(N);
}

Dopo MOD_CMD_C() {
  float x = 0, y = 0;
  const int N = nodo_scelto(x, y);
  if (N == 0) return Dopo::Menu;
  float tx = x, ty = y;
  char k = ' ';
  VCURSR(6, con_nul(" DOVE SPOSTO IL NODO ?"), tx, ty, k);
  if (k == 27) return Dopo::Menu;
  SPOSTX = tx - x;
  SPOSTY = ty - y;
  const Mondo w = mondo();
  if ((w.x2 - w.x1) / 1000.0f > std::fabs(SPOSTX) + std::fabs(SPOSTY)) return Dopo::Menu;
  return sposta(N);
}

Dopo MOD_CMD_D() {
  StatoModifica& S = MODSTATO;
  const int L = DATAB.LIVELLO;
  // 1. The link under the cursor, not a node.
  int n = 0, fuori = 1;
  GUSE(S.XC, S.YC, n, fuori, mondo());
  int e2 = 0, e1 = 0;
  float lung = 0;
  if (fuori != 0) ASTA(S.XC, S.YC, e2, e1, lung);
  if (fuori == 0 || e2 == 0) {
    ERRORE("ASTA NON IDENTIFICATA");
    return Dopo::Menu;
  }
  // 2.-3. The end to move.
  int N = 0;
  float px = S.XC, py = S.YC;
  for (;;) {
    int tipo = 0;
    char k = ' ';
    px = S.XC, py = S.YC;
    DAMMINODO(2, con_nul("DAMMI IL PUNTO DA SPOSTARE"), px, py, tipo, k, 0);
    if (k == 27) return Dopo::Menu;
    N = tipo;
    if (N == 0) NODO(px, py, N, false, 0);
    else COORD(px, py, N);
    if (N == 0) continue;
    if (MINORE(N) == MINORE(e1) || MINORE(N) == MINORE(e2)) break;
    ERRORE(" IL NODO NON APPARTIENE ALL'ASTA");
  }
  // 4. The new length.
  float l = lung, dl = 0;
  int annulla = 1;
  MOD_LUNG("ESTREMI ASTA:" + fio::fmt_i(MINORE(e1), 4) + fio::fmt_i(MINORE(e2), 4) + "  SPOSTA N°" +
               fio::fmt_i(MINORE(N), 3),
           l, dl, annulla, 80);
  if (annulla != 0 || std::fabs(dl) <= 0.001f) return Dopo::Menu;
  // 5.-6. Along the link, away from its other end.
  const int fisso = MINORE(N) == MINORE(e2) ? e1 : e2;
  const float ang = ATAN2G(py - DATAB.YM(fisso, L), px - DATAB.XM(fisso, L));
  SPOSTX = dl * std::cos(ang);
  SPOSTY = dl * std::sin(ang);
  return sposta(N);
}

Dopo MOD_CMD_R() {
  float x = 0, y = 0;
  const int N = nodo_scelto(x, y);
  if (N == 0) {
    BELL();
    return Dopo::Menu;
  }
  // 1. The pole.
  float px = x, py = y;
  int polo = 0;
  char k = ' ';
  DAMMINODO(2, con_nul(" DAMMI IL POLO  "), px, py, polo, k, 0);
  if (k == 27) return Dopo::Menu;
  if (polo == 0) {
    NODO(px, py, polo, false, 0);
    if (polo == 0) BELL();
  } else {
    COORD(px, py, polo);
  }
  // 2. Distance and angle of the node from the pole.
  const float dx = x - px, dy = y - py;
  float dist = std::sqrt(dx * dx + dy * dy);
  float ang = dist == 0 ? 0.0f : ATAN2G(dy, dx) * 180.0f / PI_SP;
  // 3.
  int annulla = 1;
  MOD_COORD_POLARI(N, polo, dist, ang, annulla);
  if (annulla != 0) return Dopo::Menu;
  // 4.
  const float a = ang * PI_SP / 180.0f;
  SPOSTX = px + dist * std::cos(a) - x;
  SPOSTY = py + dist * std::sin(a) - y;
  if (std::fabs(SPOSTX) + std::fabs(SPOSTY) < 1e-10f) return Dopo::Menu;
  return sposta(N);
}
