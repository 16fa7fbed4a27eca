/*
 * Applies the current displacement to one node, then sweeps the whole level to restore what that
 * disturbed. MODM2 saves the undo copy first and treats the moved node according to its code; each
 * refusal after that point goes through RIPUNDO, so the caller gets either the finished move or
 * the old nodes. MODM3 then does the general repair and reports through OK. The guide branches
 * also work through the shared selection GUIDA_CORR and TRATTO_CORR.
 */
#include "modify/modm2.h"

#include <cmath>

#include "digitize/digstate.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "guides/move.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "modify/undo.h"

namespace {

// Out-of-range numbers give 0, so a missing reference can be asked for its code without a separate
// test.
int kod(int n) { return n >= 1 && n <= MAXNODI ? DATAB.KOD(n, DATAB.LIVELLO) : 0; }
int pumec(int n) { return n >= 1 && n <= MAXNODI ? DATAB.PUMEC(n, DATAB.LIVELLO) : 0; }

void dimentica_guida() {
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}

}  // namespace

void MODM2(int N, bool& OK) {
  OK = false;
  if (N < 1 || N > MAXNODI) return;
  const int L = DATAB.LIVELLO;
  // 1.
  SALVUNDO(false);
  // 2.
  const int R = pumec(N);
  // A reference line runs through two consecutive nodes: R = 7 means the line through 7 and 8.
  const int R2 = R > 0 ? R + 1 : 0;
  // 3.
  float X0 = 0, Y0 = 0;
  COORD(X0, Y0, N);
  const float xn = X0 + SPOSTX, yn = Y0 + SPOSTY;
  SETALL(xn, yn, N);
  if (kod(N) == KOD_GUIDA) {
    // 4. The guide goes with its reference node and every slider on it keeps its
    // abscissa.
    if (!SET_GUIDA_ORIGINE(N)) {
      RIPUNDO();
      return;
    }
    SPOSTA_GUIDA(xn, yn, N);
    SET_GUIDA_ORIGINE(N);
    // The guide calls work on the global selection, so the moved guide is kept here and selected
    // again for each slider.
    REC_GUIDA* guida = GUIDA_CORR;
    for (int K = 1; K <= DATAB.NNODI(L); ++K) {
      if (pumec(K) != N) continue;
      for (int i = 1; i <= DATAC.NUMVET; ++i) {
        if (DATAC.MATEST(1, i) != N || DATAC.MATEST(2, i) != K) continue;
        GUIDA_CORR = guida;
        int flag = 0;
        TROVA_ASCISSA(KINVET.SVETT(i), 1.0f, flag);
        GEO_GUIDA(KINVET.SVETT(i), K, flag);
        SETALL(GEOGUIDA.XP(K), GEOGUIDA.YP(K), K);
      }
    }
    dimentica_guida();
  } else if (R > 0 && kod(R) == KOD_GUIDA) {
    // 5. A slider on a guide stays on its own guide.
    dimentica_guida();
    int trovato = 0, modo = 2, est = 0;
    TROVA(xn, yn, trovato, modo, est, true);
    // Another guide may pass near the requested point, so the one found must belong to reference
    // node R.
    if (trovato == 0 || GUIDA_CORR == nullptr || GUIDA_CORR->NODO_RIF != R) {
      dimentica_guida();
      RIPUNDO();
      return;
    }
    float x = xn, y = yn;
    NODO_GUIDA = N;
    TROVA2(x, y, DIM_SIMBOLO / 2.0f, trovato, 2);
    dimentica_guida();
    if (trovato == 0) {
      RIPUNDO();
      return;
    }
    SETALL(x, y, N);
  } else if (kod(N) == 2 || kod(N) == 3 || kod(N) == 5 || kod(N) == 6) {
    // 6. A carriage or slider onto its line, beyond its segment too.
    float ax = 0, ay = 0, bx = 0, by = 0, fx = 0, fy = 0;
    COORD(ax, ay, R);
    COORD(bx, by, R2);
    PERP(ax, ay, bx, by, xn, yn, fx, fy);
    // The displacement is taken again from the start position: on a horizontal line a request of
    // (5, 3) becomes (5, 0).
    SPOSTX = fx - X0;
    SPOSTY = fy - Y0;
    SETALL(fx, fy, N);
  }
  // 7.
  SETOK();
  MODM3(N, OK);
  if (!OK) RIPUNDO();
}

void MODM3(int, bool& OK) {
  OK = false;
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L);
  if (nn < 1) return;
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  // Restarts are bounded: corrections that keep disturbing each other give up.
  const long limite = 10L * nn * nn;
  long passi = 0;
  int K = 1;
  while (K <= nn) {
    if (++passi > limite) return;
    const int R = pumec(K);
    if (R == 0 || kod(R) == KOD_GUIDA) {
      ++K;
      continue;
    }
    float ax = 0, ay = 0, bx = 0, by = 0, qx = 0, qy = 0, fx = 0, fy = 0;
    COORD(ax, ay, R);
    COORD(bx, by, R + 1);
    COORD(qx, qy, K);
    PERP(ax, ay, bx, by, qx, qy, fx, fy);
    if (kod(K) == 2 || kod(K) == 3) {
      SETXY(fx, fy, K);
      const int U = DATAB.PUUG(K, L);
      if (DATAB.ELEM(K, L) != 0 && U != 0 && DATAB.PUUG(U, L) != 0) SETALL(fx, fy, U);
      ++K;
      continue;
    }
    // The point K is linked to shows whether the correction turns the link. With no link the foot
    // itself is used.
    float tx = 0, ty = 0;
    if (DATAB.IPEN(K, L) == 1 && K > 1) {
      COORD(tx, ty, K - 1);
    } else if (DATAB.ELEM(K, L) > 0) {
      COORD(tx, ty, DATAB.ELEM(K, L));
    } else if (K < MAXNODI && DATAB.IPEN(K + 1, L) == 1) {
      COORD(tx, ty, K + 1);
    } else {
      tx = fx, ty = fy;
    }
    int fuori = 1;
    RISE2(fx, fy, ax, ay, bx, by, fuori, w);
    const float a1 = ATAN2G(ty - qy, tx - qx), a2 = ATAN2G(ty - fy, tx - fx);
    SETALL(fx, fy, MINORE(K));
    // Nodes already passed may depend on this one, so a turn above 0.001 radians restarts the
    // sweep at node 1.
    if (fuori != 0 && std::fabs(a1 - a2) > 0.001f) {
      K = 1;
      continue;
    }
    ++K;
  }
  SETOK();
  OK = true;
}
