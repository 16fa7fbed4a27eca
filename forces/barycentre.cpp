#include "forces/barycentre.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forces/masse.h"
#include "model/datab.h"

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

// Origin and axis of the link frame from the initial geometry: the first node and
// the link's vector to the second; a link shorter than 1e-6 mm on both axes has no
// axis (false in AXIS).
bool link_frame(int K, int L, double& x1, double& y1, double& dx, double& dy, bool& axis) {
  if (K < 1 || K > 75 || K > MASSE.NELEM(L)) return false;
  int n1 = 0, n2 = 0;
  if (!link_nodes(K, L, n1, n2)) return false;
  x1 = DATAB.XM(n1, L);
  y1 = DATAB.YM(n1, L);
  float fdx = DATAB.XM(n2, L) - DATAB.XM(n1, L), fdy = DATAB.YM(n2, L) - DATAB.YM(n1, L);
  dx = fdx;
  dy = fdy;
  axis = !(std::fabs(fdx) <= 1e-6f && std::fabs(fdy) <= 1e-6f);
  return true;
}

}  // namespace

// The fractions are of the link's length along and across it: with the link's vector
// (dx, dy) the centre is the first node + XG (dx, dy) + YG (-dy, dx), worked in
// double and rounded once, so a centre at a plain fraction comes out as the plain
// number it is.
void GETBARABSXYL(int K, float& X, float& Y, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4) return;
  double x1, y1, dx, dy;
  bool axis;
  if (!link_frame(K, LEVEL, x1, y1, dx, dy, axis)) return;
  if (!axis) {
    X = float(x1);
    Y = float(y1);
    return;
  }
  const double xg = MASSE.XG(K, LEVEL), yg = MASSE.YG(K, LEVEL);
  X = float(x1 + xg * dx - yg * dy);
  Y = float(y1 + xg * dy + yg * dx);
}

namespace {

// The search for fractions of link K of LEVEL that give back the point (X, Y) exactly.
struct Ricerca {
  int K, LEVEL;
  float X, Y;
  double x1, y1, dx, dy;
  // Stores (A, B) as the fractions and tells whether they give back the point.
  bool back(float A, float B) const {
    float gx = X, gy = Y;
    MASSE.XG(K, LEVEL) = A;
    MASSE.YG(K, LEVEL) = B;
    GETBARABSXYL(K, gx, gy, LEVEL);
    return gx == X && gy == Y;
  }
};

float passi(float v, int n) {
  for (int m = 0; m < std::abs(n); ++m) v = std::nextafter(v, n < 0 ? -INFINITY : INFINITY);
  return v;
}

// The neighbours of (x0, y0) in rings of 1 to 3 steps of each fraction.
bool anelli(const Ricerca& R, float x0, float y0) {
  for (int r = 1; r <= 3; ++r)
    for (int i = -r; i <= r; ++i)
      for (int j = -r; j <= r; ++j)
        if ((std::abs(i) == r || std::abs(j) == r) && R.back(passi(x0, i), passi(y0, j))) return true;
  return false;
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

// With one fraction held at FISSA (XG when SU_X), the other solved within the interval
// in which both coordinates round to the point's, and its nearest 4-byte values tried.
bool risolvi(const Ricerca& R, bool SU_X, float FISSA) {
  auto meta = [](float v, float verso) { return (double(std::nextafter(v, verso)) + v) / 2; };
  const double xlo = meta(R.X, -INFINITY), xhi = meta(R.X, INFINITY);
  const double ylo = meta(R.Y, -INFINITY), yhi = meta(R.Y, INFINITY);
  const double f = FISSA;
  double t0 = -INFINITY, t1 = INFINITY;
  if (SU_X) {  // the point as a function of YG
    restringi(R.x1 + f * R.dx, -R.dy, xlo, xhi, t0, t1);
    restringi(R.y1 + f * R.dy, R.dx, ylo, yhi, t0, t1);
  } else {  // of XG
    restringi(R.x1 - f * R.dy, R.dx, xlo, xhi, t0, t1);
    restringi(R.y1 + f * R.dx, R.dy, ylo, yhi, t0, t1);
  }
  if (!(t0 <= t1) || !std::isfinite(t0) || !std::isfinite(t1)) return false;
  const float t = float((t0 + t1) / 2);
  for (int n = 0; n <= 4; ++n)
    for (float v : {passi(t, -n), passi(t, n)})
      if (SU_X ? R.back(FISSA, v) : R.back(v, FISSA)) return true;
  return false;
}

// The fractions of link K that give the point (X, Y), stored in XG, YG: the first that
// gives back the point exactly of the quotients rounded to a plain fraction, the
// quotients rounded to 4-byte reals, their neighbours, and the values solved for one
// fraction with the other held near its quotient; else the rounded quotients. True
// when the fractions held give back the point (a link without axis or outside the
// level's links counts as given back).
bool fractions_of(int K, float X, float Y, int LEVEL) {
  Ricerca R{K, LEVEL, X, Y, 0, 0, 0, 0};
  bool axis;
  if (!link_frame(K, LEVEL, R.x1, R.y1, R.dx, R.dy, axis)) return true;
  if (!axis) {
    MASSE.XG(K, LEVEL) = 0.0f;
    MASSE.YG(K, LEVEL) = 0.0f;
    return true;
  }
  const double ex = double(X) - R.x1, ey = double(Y) - R.y1, l2 = R.dx * R.dx + R.dy * R.dy;
  const double qx = (ex * R.dx + ey * R.dy) / l2, qy = (-ex * R.dy + ey * R.dx) / l2;
  const float x0 = float(qx), y0 = float(qy);
  MASSE.XG(K, LEVEL) = x0;
  MASSE.YG(K, LEVEL) = y0;
  if (!std::isfinite(x0) || !std::isfinite(y0)) return true;
  // A plain fraction (the mid-point, a quarter, a tenth, ...) that gives back the point
  // is the centre: the point cannot tell it from its neighbours, and the default
  // centre 0.5, 0 is one of them.
  for (double scale : {1.0, 10.0, 100.0})
    if (R.back(float(std::round(qx * scale) / scale), float(std::round(qy * scale) / scale))) return true;
  if (R.back(x0, y0) || anelli(R, x0, y0)) return true;
  // A fraction much smaller than the other has far finer steps than the rings reach.
  for (int r = 0; r <= 3; ++r)
    for (int i : {-r, r})
      if (risolvi(R, true, passi(x0, i)) || risolvi(R, false, passi(y0, i))) return true;
  MASSE.XG(K, LEVEL) = x0;
  MASSE.YG(K, LEVEL) = y0;
  return false;
}

}  // namespace

// The centre held is always one that its own point gives back: the mechanism file
// stores the point, so a centre that its point would read back as another could not
// be saved and read as itself. A point that no pair of 4-byte fractions gives back
// exactly (a long link, whose fractions are coarser than the point) is taken as the
// point that its nearest fractions give, which those fractions then give back.
void SETBARL(int K, float X, float Y, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4 || K < 1 || K > 75) return;
  float x = X, y = Y;
  for (int n = 0; n < 4 && !fractions_of(K, x, y, LEVEL); ++n) GETBARABSXYL(K, x, y, LEVEL);
}
