/*
 * Computes guarded arc tangents, line constructions, point-on-segment tests and node and link
 * measures, and turns digitized positions into vector components. Node and link angles go through
 * ATAN3 with 0 as fallback, INTER falls back on PERP for parallel lines, and both RISE tests work
 * in the rotated frame of the segment. DELTA reads the vector tables of DATAC, so the vectors must
 * be extracted before it runs; it writes to KINVET and, for tips on guides, relies on shared guide
 * variables.
 */
#include "model/geometry.h"

#include <cmath>
#include <cstdlib>

#include "app/messages.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"

float ATAN2G(float Y, float X) {
  // The limit is absolute, not relative to Y, so a very short vector counts as vertical even when
  // it is not: Y = 5e-7 with X = 1e-7 gives pi/2, where the true angle is about 1.37.
  if (std::fabs(X) > 1.0e-6f) return float(std::atan2(double(Y), double(X)));
  // Vertical or null vector; a NaN in X fails the comparison and lands here too.
  if (Y > 0) return float(M_PI / 2);
  if (Y < 0) return float(-M_PI / 2);
  return 0.0f;
}

double DATAN2G(double Y, double X) {
  if (std::fabs(X) > double(1.0e-7f)) return std::atan2(Y, X);
  if (Y > 0) return M_PI / 2;
  if (Y < 0) return -M_PI / 2;
  return 0.0;
}

float ATAN3(float Y, float X, float PREVIOUS) {
  if (X == 0.0f && Y == 0.0f) return PREVIOUS;
  return ATAN2G(Y, X);
}

double DATAN3(double Y, double X, double) { return std::atan2(Y, X); }

void PERP(float X1, float Y1, float X2, float Y2, float XP, float YP, float& XF, float& YF) {
  // The line is a*x + b*y + c = 0. For (0,0)-(10,0) and the point (3,4): b = -10, e = 30, g = 100,
  // foot (3,0). Coincident line points make g zero and the result not finite, so a caller that may
  // pass them tests it, as SETMC does.
  double a = double(Y2) - double(Y1);
  double b = double(X1) - double(X2);
  double c = double(X2) * double(Y1) - double(X1) * double(Y2);
  double e = a * double(YP) - b * double(XP);
  double g = a * a + b * b;
  XF = float((-b * e - a * c) / g);
  YF = float((a * e - b * c) / g);
}

void INTER(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4,
           float& XI, float& YI) {
  float u = X1 * Y2 - X2 * Y1;
  float v = X3 * Y4 - X4 * Y3;
  // The cross product of the two directions: it shrinks with the segment lengths as well as with
  // the angle between them. XI and YI must hold a usable point on entry, because the parallel case
  // reads them.
  float det = (Y1 - Y2) * (X3 - X4) - (X1 - X2) * (Y3 - Y4);
  if (std::fabs(double(det)) > double(1.0e-8f)) {
    XI = float(double((X1 - X2) * v - (X3 - X4) * u) / double(det));
    YI = float(double((Y1 - Y2) * v - (Y3 - Y4) * u) / double(det));
    return;
  }
  // Parallel lines: project the point already held onto the first line.
  float xf = XI, yf = YI;
  PERP(X1, Y1, X2, Y2, XI, YI, xf, yf);
  XI = xf;
  YI = yf;
}

namespace {
// Along and across coordinates of a point in the frame of the segment from 1 to 2;
// false for a segment of zero length.
bool segment_frame(float X, float Y, float X1, float Y1, float X2, float Y2, double& a1, double& a2,
                   double& p, double& q1, double& q) {
  double dx = double(X2) - double(X1), dy = double(Y2) - double(Y1);
  double len = std::sqrt(dx * dx + dy * dy);
  // The negated test also refuses a NaN length, before it is used as a divisor.
  if (!(len > 0)) return false;
  double c = dx / len, s = dy / len;
  a1 = X1 * c + Y1 * s;
  a2 = X2 * c + Y2 * s;
  p = X * c + Y * s;
  q1 = Y1 * c - X1 * s;
  q = Y * c - X * s;
  return true;
}
}  // namespace

void RISE(float X, float Y, float X1, float Y1, float X2, float Y2, int& FLAG, const Mondo& W) {
  FLAG = 1;
  // A window 300 wide gives t = 1: on a segment from 0 to 10 the hit zone runs from just over 1 up
  // to 9. A segment no longer than 2t can therefore never be hit.
  float t = ((W.x2 - W.x1) / 30.0f) / 10.0f;
  double a1, a2, p, q1, q;
  if (!segment_frame(X, Y, X1, Y1, X2, Y2, a1, a2, p, q1, q)) return;
  bool along = a1 > a2 ? (a2 + t <= p && p <= a1 - t) : (a1 + t < p && p <= a2 - t);
  if (along && q1 - t < q && q < q1 + t) FLAG = 0;
}

void RISE2(float X, float Y, float X1, float Y1, float X2, float Y2, int& FLAG, const Mondo& W) {
  FLAG = 1;
  float t = (W.y2 - W.y1) / 100.0f;
  const double e = 1.0e-5;
  double a1, a2, p, q1, q;
  if (!segment_frame(X, Y, X1, Y1, X2, Y2, a1, a2, p, q1, q)) return;
  bool along = a1 > a2 ? (a2 - e <= p && p <= a1 + e) : (a1 - e < p && p <= a2 + e);
  if (along && q1 - t < q && q < q1 + t) FLAG = 0;
}

float GETDISTANCE(int N1, int N2, bool SOLVED) {
  if (!NODO_VALIDO(N1) || !NODO_VALIDO(N2)) return 0.0f;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETCOORNODO(N1, x1, y1, SOLVED);
  GETCOORNODO(N2, x2, y2, SOLVED);
  float dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

float GETANG_NODI(int N1, int N2, bool SOLVED) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // an invalid node counts as the origin
  GETCOORNODO(N1, x1, y1, SOLVED);
  GETCOORNODO(N2, x2, y2, SOLVED);
  return ATAN3(y2 - y1, x2 - x1, 0.0f);
}

float GETANG(int K, bool SOLVED) {
  if (!ASTA_VALIDA(K)) return 0.0f;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETEXTR(K, x1, y1, x2, y2, SOLVED);
  return ATAN3(y2 - y1, x2 - x1, 0.0f);
}

float GETLEN(int K, bool SOLVED) {
  if (!ASTA_VALIDA(K)) return 0.0f;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GETEXTR(K, x1, y1, x2, y2, SOLVED);
  float dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) <= 1.0e-6f && std::fabs(dy) <= 1.0e-6f) return 0.0f;
  return std::sqrt(dx * dx + dy * dy);
}

void DELTA() {
  auto& C = DATAC;
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= C.NUMVET; ++i) {
    const int foot = C.MATEST(1, i);
    const int tip = std::abs(C.MATEST(2, i));
    // A refusal ends the whole pass, not just this vector: those before it have new components,
    // the rest keep what they held.
    if (foot < 1) {
      ERRORE("Debug: Ipiede 0 in delta()");
      return;
    }
    if (tip == 0) {
      ERRORE("Debug: Ipunta 0 in delta()");
      return;
    }
    if (foot > MAXNODI || tip > MAXNODI) return;
    V.DELTAX(i) = double(DATAB.XM(tip, L) - DATAB.XM(foot, L));
    V.DELTAY(i) = double(DATAB.YM(tip, L) - DATAB.YM(foot, L));
    V.MODULO(i) = std::sqrt(V.DELTAX(i) * V.DELTAX(i) + V.DELTAY(i) * V.DELTAY(i));
    const int g = DATAB.PUMEC(tip, L);
    if (g >= 1 && g <= MAXNODI && DATAB.KOD(g, L) == KOD_GUIDA && (C.KODE(i) == 10 || C.KODE(i) == 11) &&
        SET_GUIDA_ORIGINE(g)) {
      // The tip's abscissa from its position: the pick, then the projection on the
      // segment it found (not on an end's continuation).
      int found = 0, mode = 2, ext = 0;
      TROVA(DATAB.XM(tip, L), DATAB.YM(tip, L), found, mode, ext, true);
      if (ext == 0) {
        float x = DATAB.XM(tip, L), y = DATAB.YM(tip, L);
        int found2 = 0;
        NODO_GUIDA = tip;
        TROVA2(x, y, 0.0f, found2, 0);
      }
      // S_GUIDA is one shared variable, so its value is copied for this vector before the next
      // guided tip goes through the same calls.
      V.SVETT(i) = S_GUIDA;
      // The guide's tangent at the tip, which the first Jacobian needs.
      if (GUIDA_CORR != nullptr) {
        int flag = 0;
        TROVA_ASCISSA(S_GUIDA, 1.0e-8f, flag);
        GEO_GUIDA(S_GUIDA, tip, flag);
      }
    }
  }
}
