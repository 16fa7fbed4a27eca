/*
 * Finds which guide segment lies under a point and at what abscissa. TROVA searches guide by guide
 * and leaves its hit in the globals GUIDA_CORR, TRATTO_CORR and S_GUIDA; TROVA2 starts from those
 * and tests along that one guide. TEST_POSIZIONE chains the two, so the mode it gives TROVA must
 * be one that keeps the globals. Both searches share the same segment tests, which differ by
 * tolerance mode.
 */
#include "guides/pick.h"

#include <cmath>

#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "guides/geometry.h"
#include "model/datab.h"

namespace {

// Line test: the foot of the point strictly between the ends, within length x TOL.
bool su_retta(const REC_TRATTO* T, float X, float Y, float tol, float& s) {
  // The base is the end nearer the reference point: X1, S1 above it, X2, S2 below. A foot 40 from
  // the base gives S1 + 40 above and S2 - 40 below.
  const bool sopra = T->INDICE > 0;
  const float bx = sopra ? T->X1 : T->X2, by = sopra ? T->Y1 : T->Y2;
  const float ex = sopra ? T->X2 : T->X1, ey = sopra ? T->Y2 : T->Y1;
  const float L = std::hypot(ex - bx, ey - by);
  // Written as a negation so that a NaN length is refused along with zero, before the divisions.
  if (!(L > 0.0f)) return false;
  const float ux = (ex - bx) / L, uy = (ey - by) / L;
  const float t = ux * (X - bx) + uy * (Y - by);
  const float h = std::fabs(ux * (Y - by) - uy * (X - bx));
  if (!(t > 0.0f && t < L && h <= L * tol)) return false;
  s = sopra ? T->S1 + t : T->S2 - t;
  return true;
}

// Arc test: the polar angle strictly inside the arc's range and, when DIST >= 0, the
// distance from the circle at most DIST.
bool su_arco(const REC_TRATTO* T, float X, float Y, float dist, float& s) {
  if (int(T->VERSO) == 0) return false;
  if (dist >= 0.0f && std::fabs(std::hypot(X - T->XC, Y - T->YC) - T->RAGGIO) > dist) return false;
  const bool sopra = T->INDICE > 0;
  // Below the reference point the sweep starts from FI2 and VERSO still gives its sense, so in
  // both cases the angle runs away from the reference point.
  float a0 = sopra ? T->FI1 : T->FI2;
  float a1 = a0 + T->VERSO * T->AMPIEZZA;
  KPIG(a1);
  float q;
  // Straight below the centre the angle is set to 270 degrees directly. Elsewhere atan2 can be
  // negative, and a turn is added to bring it to the range from 0 up.
  if (std::fabs(X - T->XC) < 1.0e-6f && Y < T->YC)
    q = 3.0f * PIG_MEZZI;
  else
    q = std::atan2(Y - T->YC, X - T->XC);
  if (q < 0.0f) q += PIG_2PI;
  float qu;
  if (T->VERSO > 0) {
    // An arc across angle zero has its start moved down a turn. From 350 degrees over 30 the end
    // is 20 and the start becomes -10; a point at 355 is then matched as -5, 5 degrees into the
    // arc.
    if (a0 > a1) a0 -= PIG_2PI;
    if (a0 < q && q < a1)
      qu = q;
    else if (a0 < q - PIG_2PI && q - PIG_2PI < a1)
      qu = q - PIG_2PI;
    else
      return false;
  } else {
    // The clockwise mirror: from 10 degrees over 30 the end, 340, becomes -20, and a point at 350
    // is matched as -10, 20 degrees into the arc.
    const float a1p = a1 > a0 ? a1 - PIG_2PI : a1;
    if (a1p < q && q < a0)
      qu = q;
    else if (a1p < q - PIG_2PI && q - PIG_2PI < a0)
      qu = q - PIG_2PI;
    else
      return false;
  }
  // VERSO times the difference is the angle swept from the base, positive in either sense; the
  // last factor makes the abscissa fall below the reference point.
  s = (sopra ? T->S1 : T->S2) + T->RAGGIO * T->VERSO * (qu - a0) * (sopra ? 1.0f : -1.0f);
  return true;
}

// The segment tests with the tolerances of TROVA (mode 0) and of TROVA2 (modes 0-2).
bool su_tratto(const REC_TRATTO* T, float X, float Y, int mode, float& s) {
  if (T->TIPO == TIPO_RETTA) return su_retta(T, X, Y, mode == 2 ? 0.5f : 1.0f / 20.0f, s);
  if (T->TIPO == TIPO_ARCO) {
    // A negative distance switches the circle test off, so mode 1 checks an arc by angle alone.
    const float d = mode == 1 ? -1.0f : (mode == 2 ? 10.0f * DIM_SIMBOLO : DIM_SIMBOLO);
    return su_arco(T, X, Y, d, s);
  }
  return false;
}

// Straight continuation of an end from (ex, ey) along angle b (away from the guide):
// the distance d of the point from the end on a hit.
bool su_prolungamento(float ex, float ey, float b, float X, float Y, float& d) {
  // The tolerance grows with distance: at 100 from the end the point may lie 5.5 off the axis. The
  // value d is set on a miss too.
  const float ux = std::cos(b), uy = std::sin(b);
  d = std::hypot(X - ex, Y - ey);
  const float p = ux * (X - ex) + uy * (Y - ey);
  const float h = std::fabs(ux * (Y - ey) - uy * (X - ex));
  return p > 0.0f && p < 1.1f * d && h <= 1.1f * d / 20.0f;
}

}  // namespace

void TROVA(float X, float Y, int& FOUND, int& MODE, int& EXT, bool WANT_S) {
  FOUND = 0;
  EXT = 0;
  const float s_prima = S_GUIDA;
  const int L = DATAB.LIVELLO;
  // The search starts at GUIDA_CORR if set and never returns to earlier guides; clear it to search
  // the whole level.
  REC_GUIDA* G = GUIDA_CORR ? GUIDA_CORR : (L >= 1 && L <= 4 ? VETTINI_GUIDA(L) : nullptr);
  for (; G != nullptr && FOUND == 0; G = G->SUCC) {
    // Set before the tests, so after a miss in mode 2 it still names a guide: callers must check
    // FOUND.
    GUIDA_CORR = G;
    REC_TRATTO* O = G->TRATTO_ORIG;
    if (O == nullptr) continue;
    float s = 0.0f;
    // Upwards from the origin, then downwards from the segment below it.
    for (REC_TRATTO* T = O; T && FOUND == 0;) {
      TRATTO_CORR = T;
      if (su_tratto(T, X, Y, 0, s)) FOUND = -1;
      T = T->SUP;
      if (T == O || (G->CHIUSA == 1 && T && T->INDICE == O->INDICE)) break;
    }
    for (REC_TRATTO* T = O->INF; T && FOUND == 0 && T != O; T = T->INF) {
      if (G->CHIUSA == 1 && T->INDICE == O->INDICE) break;
      TRATTO_CORR = T;
      if (su_tratto(T, X, Y, 0, s)) FOUND = -1;
    }
    if (FOUND) {
      if (WANT_S) S_GUIDA = s;
      break;
    }
    // The straight continuations of the two ends of an open guide.
    if (G->CHIUSA == 1) continue;
    // Tested before moving on, so the continuation of an earlier guide wins over a segment of a
    // later one.
    float d = 0.0f;
    const REC_TRATTO* I = G->TRATTO_INF;
    const REC_TRATTO* S = G->TRATTO_SUP;
    // TAN1 points into the guide at its lower end, so half a turn makes it point outwards; TAN2 at
    // the upper end already does. With S_MAX 200, a point 30 beyond that end gets 230.
    if (I && su_prolungamento(I->X1, I->Y1, I->TAN1 + PIG, X, Y, d)) {
      TRATTO_CORR = G->TRATTO_INF;
      if (WANT_S) S_GUIDA = G->S_MIN - d;
    } else if (S && su_prolungamento(S->X2, S->Y2, S->TAN2, X, Y, d)) {
      TRATTO_CORR = G->TRATTO_SUP;
      if (WANT_S) S_GUIDA = G->S_MAX + d;
    } else {
      continue;
    }
    FOUND = -1;
    EXT = -1;
    // Besides telling the caller, this keeps the clearing below from wiping the guide and segment
    // just found.
    MODE = 2;
    break;
  }
  if (!WANT_S) S_GUIDA = s_prima;
  if (MODE == 0 || MODE == 1) {
    if (MODE == 0) GUIDA_CORR = nullptr;
    TRATTO_CORR = TRATTO_VIC = TRATTO_NUOVO = nullptr;
    GUIDA_TMP = nullptr;
  }
}

void TROVA2(float& X, float& Y, float DIR, int& FOUND, int MODE) {
  FOUND = 0;
  S_GUIDA = 0.0f;
  REC_GUIDA* G = GUIDA_CORR;
  REC_TRATTO* T = TRATTO_CORR;
  if (G == nullptr || T == nullptr) return;
  const int inizio = T->INDICE;
  const REC_TRATTO* primo = T;
  for (;;) {
    TRATTO_CORR = T;
    float s = 0.0f;
    if (su_tratto(T, X, Y, MODE, s)) {
      S_GUIDA = s;
      FOUND = -1;
      // Replaces the caller's point by the one GEO_GUIDA computes for the abscissa found.
      // NODO_GUIDA must be set beforehand; out of range, X and Y stay as given.
      if (NODO_GUIDA >= 1 && NODO_GUIDA <= MAXNODI) {
        GEO_GUIDA(S_GUIDA, NODO_GUIDA, 0);
        X = GEOGUIDA.XP(NODO_GUIDA);
        Y = GEOGUIDA.YP(NODO_GUIDA);
      }
      return;
    }
    // With DIR zero there is no next segment, so just the current one is tested.
    REC_TRATTO* n = DIR > 0 ? T->SUP : (DIR < 0 ? T->INF : nullptr);
    if (n == nullptr || n == primo || (G->CHIUSA == 1 && n->INDICE == inizio)) return;
    T = n;
  }
}

void TEST_POSIZIONE(float& X, float& Y, int& NODE, int& OUT) {
  // Set first because TROVA2 stores and reads the projected point under this node.
  NODO_GUIDA = NODE;
  OUT = 1;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  GUIDA_TMP = nullptr;
  TRATTO_VIC = nullptr;
  int found = 0, mode = 2, ext = 0;
  TROVA(X, Y, found, mode, ext, true);
  if (found == 0 || GUIDA_CORR == nullptr) return;
  int found2 = 0;
  TROVA2(X, Y, 0.0f, found2, 0);
  NODE = GUIDA_CORR->NODO_RIF;
  // A hit on a continuation fails this second test, so OUT stays 1 although NODE already holds the
  // guide's reference node.
  if (found2 != 0) {
    OUT = 0;
    INK(1);
  }
}
