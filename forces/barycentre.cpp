#include "forces/barycentre.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forces/masse.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {

// The two nodes of link K of level L by the rule of the rigid-element scan: the k-th
// node i = 2..NNODI with IPEN(i) = 1, skipping kinds 8 and 9, gives (i - 1, i).
bool link_nodes(int K, int L, int& N1, int& N2) {
  int k = 0;
  int n = DATAB.NNODI(L);
  if (n > 300) n = 300;
  for (int i = 2; i <= n; ++i) {
    int kod = DATAB.KOD(i, L);
    if (DATAB.IPEN(i, L) != 1 || kod == 8 || kod == 9) continue;
    if (++k == K) {
      N1 = i - 1;
      N2 = i;
      return true;
    }
  }
  return false;
}

// The link frame from the initial geometry: the first node and the link's vector to
// the second; a link shorter than 1e-6 mm on both axes has no axis.
struct Telaio {
  double x1, y1, dx, dy;
  bool axis;
};

bool telaio(int K, int L, Telaio& t) {
  if (K < 1 || K > 75 || K > MASSE.NELEM(L)) return false;
  int n1 = 0, n2 = 0;
  if (!link_nodes(K, L, n1, n2)) return false;
  t.x1 = DATAB.XM(n1, L);
  t.y1 = DATAB.YM(n1, L);
  const float fdx = DATAB.XM(n2, L) - DATAB.XM(n1, L), fdy = DATAB.YM(n2, L) - DATAB.YM(n1, L);
  t.dx = fdx;
  t.dy = fdy;
  t.axis = !(std::fabs(fdx) <= 1e-6f && std::fabs(fdy) <= 1e-6f);
  return true;
}

// The fractions are of the link's length along and across it: the centre is the
// first node + XG (dx, dy) + YG (-dy, dx), worked in double and rounded once, so a
// centre at a plain fraction comes out as the plain number it is.
void punto(const Telaio& t, float A, float B, float& X, float& Y) {
  if (!t.axis) {
    X = float(t.x1);
    Y = float(t.y1);
    return;
  }
  X = float(t.x1 + double(A) * t.dx - double(B) * t.dy);
  Y = float(t.y1 + double(A) * t.dy + double(B) * t.dx);
}

bool rende(const Telaio& t, float A, float B, float X, float Y) {
  float x = 0, y = 0;
  punto(t, A, B, x, y);
  return x == X && y == Y;
}

float passi(float v, int n) {
  for (int m = 0; m < std::abs(n); ++m) v = std::nextafter(v, n < 0 ? -INFINITY : INFINITY);
  return v;
}

// Narrows [t0, t1] to the t where c0 + c t lies in [lo, hi].
void restringi(double c0, double c, double lo, double hi, double& t0, double& t1) {
  if (c == 0.0) {
    if (c0 < lo || c0 > hi) t1 = t0 - 1.0;
    return;
  }
  double a = (lo - c0) / c, b = (hi - c0) / c;
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
}

// The fractions nearest the quotients QX, QY that give back the point (X, Y) exactly:
// the coarser fraction (the larger) steps out from its quotient while its line still
// crosses the cell of the values that round to the point, and the finer one is taken
// on that crossing, nearest its quotient (or in its middle, when rounding at the
// crossing's ends misses).
bool cerca(const Telaio& t, float X, float Y, double qx, double qy, float& A, float& B) {
  auto meta = [](float v, float verso) { return (double(std::nextafter(v, verso)) + v) / 2; };
  const double xlo = meta(X, -INFINITY), xhi = meta(X, INFINITY);
  const double ylo = meta(Y, -INFINITY), yhi = meta(Y, INFINITY);
  const double l2 = t.dx * t.dx + t.dy * t.dy;
  const bool su_x = std::fabs(qx) >= std::fabs(qy);  // XG steps, YG is solved
  // The coarser fraction's range over the cell, from its corners.
  double u0 = INFINITY, u1 = -INFINITY;
  for (double cx : {xlo, xhi})
    for (double cy : {ylo, yhi}) {
      const double ex = cx - t.x1, ey = cy - t.y1;
      const double u = su_x ? (ex * t.dx + ey * t.dy) / l2 : (-ex * t.dy + ey * t.dx) / l2;
      u0 = std::min(u0, u);
      u1 = std::max(u1, u);
    }
  const float a0 = float(su_x ? qx : qy);
  // Where the fractions are much finer than the point the quotients already give it
  // back; a few steps cross the cell elsewhere.
  for (int n = 0; n < 64; ++n) {
    bool dentro = false;
    for (int verso : {-1, 1}) {
      if (n == 0 && verso == 1) continue;
      const float a = passi(a0, verso * n);
      if (n > 0 && (a < u0 || a > u1)) continue;
      dentro = true;
      double t0 = -INFINITY, t1 = INFINITY;
      if (su_x) {  // the point as a function of YG
        restringi(t.x1 + a * t.dx, -t.dy, xlo, xhi, t0, t1);
        restringi(t.y1 + a * t.dy, t.dx, ylo, yhi, t0, t1);
      } else {  // of XG
        restringi(t.x1 - a * t.dy, t.dx, xlo, xhi, t0, t1);
        restringi(t.y1 + a * t.dx, t.dy, ylo, yhi, t0, t1);
      }
      if (!(t0 <= t1) || !std::isfinite(t0) || !std::isfinite(t1)) continue;
      const float q = float(su_x ? qy : qx);
      const float b = q < t0 ? float(t0) : q > t1 ? float(t1) : q;
      for (float v : {b, passi(b, -1), passi(b, 1), float((t0 + t1) / 2)}) {
        const float ca = su_x ? a : v, cb = su_x ? v : a;
        if (rende(t, ca, cb, X, Y)) {
          A = ca;
          B = cb;
          return true;
        }
      }
    }
    if (!dentro && n > 0) break;
  }
  return false;
}

// The fractions of the point (X, Y): the plainest pair (0 to 2 decimals) that gives
// back the point, so that the default centre and other plain ones stay as they are;
// else the quotients rounded to 4-byte reals when they give it back; else the pair
// nearest them that does; else those rounded quotients.
void frazioni(const Telaio& t, float X, float Y, float& A, float& B) {
  if (!t.axis) {
    A = B = 0.0f;
    return;
  }
  const double ex = double(X) - t.x1, ey = double(Y) - t.y1, l2 = t.dx * t.dx + t.dy * t.dy;
  const double qx = (ex * t.dx + ey * t.dy) / l2, qy = (-ex * t.dy + ey * t.dx) / l2;
  // A zero is held positive, as the plain number it is.
  A = float(qx) + 0.0f;
  B = float(qy) + 0.0f;
  if (!std::isfinite(A) || !std::isfinite(B)) return;
  for (double scale : {1.0, 10.0, 100.0}) {
    const float a = float(std::round(qx * scale) / scale) + 0.0f, b = float(std::round(qy * scale) / scale) + 0.0f;
    if (rende(t, a, b, X, Y)) {
      A = a;
      B = b;
      return;
    }
  }
  if (!rende(t, A, B, X, Y)) cerca(t, X, Y, qx, qy, A, B);
}

// The rule of BARICENTRO_SCRITTO for the fractions A, B on the frame, and the texts.
bool testi(const Telaio& t, float A, float B, std::string& X, std::string& Y) {
  float px = 0, py = 0;
  punto(t, A, B, px, py);
  X = fio::fmt_num_exact(px);
  Y = fio::fmt_num_exact(py);
  for (int d = 6; d <= 9; ++d) {
    float vx = px, vy = py;
    fio::as_written(vx, {'G', 16, d});
    fio::as_written(vy, {'G', 16, d});
    // Digits that give the point itself: it is written with the fewest digits of each
    // coordinate, so that one point always has one text.
    if (vx == px && vy == py) break;
    float a = 0, b = 0;
    frazioni(t, vx, vy, a, b);
    if (a == A && b == B) {
      X = fio::fmt_g(double(px), 16, d);
      Y = fio::fmt_g(double(py), 16, d);
      return true;
    }
  }
  float a = 0, b = 0;
  frazioni(t, px, py, a, b);
  return a == A && b == B;
}

}  // namespace

void GETBARABSXYL(int K, float& X, float& Y, int LEVEL) {
  Telaio t;
  if (LEVEL < 1 || LEVEL > 4 || !telaio(K, LEVEL, t)) return;
  punto(t, MASSE.XG(K, LEVEL), MASSE.YG(K, LEVEL), X, Y);
}

void SETBARL(int K, float X, float Y, int LEVEL) {
  Telaio t;
  if (LEVEL < 1 || LEVEL > 4 || !telaio(K, LEVEL, t)) return;
  float a = 0, b = 0;
  frazioni(t, X, Y, a, b);
  std::string sx, sy;
  if (std::isfinite(a) && std::isfinite(b) && !testi(t, a, b, sx, sy)) {
    // No text of their point reads back as these fractions (no pair gives back the
    // point, on a link whose fractions are coarser than the point): the point they
    // give has a pair that gives it back, which its own digits read back as.
    float x = 0, y = 0;
    punto(t, a, b, x, y);
    frazioni(t, x, y, a, b);
  }
  MASSE.XG(K, LEVEL) = a;
  MASSE.YG(K, LEVEL) = b;
}

bool BARICENTRO_SCRITTO(int K, int LEVEL, std::string& X, std::string& Y) {
  float x = 0, y = 0;
  GETBARABSXYL(K, x, y, LEVEL);
  X = fio::fmt_num_exact(x);
  Y = fio::fmt_num_exact(y);
  Telaio t;
  if (LEVEL < 1 || LEVEL > 4 || !telaio(K, LEVEL, t)) return true;
  return testi(t, MASSE.XG(K, LEVEL), MASSE.YG(K, LEVEL), X, Y);
}

void TIENI_BARICENTRI() {
  for (int o = 1; o <= 4; ++o) {
    if (DATAB.VERCO(o) == 0 || !MASSE.INERZIA(o)) continue;
    for (int v = 1; v <= std::min(MASSE.NELEM(o), 75); ++v) {
      std::string tx, ty;
      if (BARICENTRO_SCRITTO(v, o, tx, ty)) continue;
      float x = 0, y = 0;
      GETBARABSXYL(v, x, y, o);
      if (std::isfinite(x) && std::isfinite(y)) SETBARL(v, x, y, o);
    }
  }
}
