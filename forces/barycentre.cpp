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

// The fractions of link K that give the point (X, Y), stored in XG, YG: the quotients
// rounded to two decimals or to 4-byte reals and, of their neighbours (or of the values
// solved for one fraction with the other held near its quotient), the first that gives
// back the point exactly when there is one. True when the fractions held give back the point (a link
// without axis or outside the level's links counts as given back).
bool fractions_of(int K, float X, float Y, int LEVEL) {
  double x1, y1, dx, dy;
  bool axis;
  if (!link_frame(K, LEVEL, x1, y1, dx, dy, axis)) return true;
  float& xg = MASSE.XG(K, LEVEL);
  float& yg = MASSE.YG(K, LEVEL);
  if (!axis) {
    xg = 0.0f;
    yg = 0.0f;
    return true;
  }
  const double ex = double(X) - x1, ey = double(Y) - y1, l2 = dx * dx + dy * dy;
  xg = float((ex * dx + ey * dy) / l2);
  yg = float((-ex * dy + ey * dx) / l2);
  auto back = [&](float a, float b) {
    float gx = X, gy = Y;
    xg = a;
    yg = b;
    GETBARABSXYL(K, gx, gy, LEVEL);
    return gx == X && gy == Y;
  };
  const float x0 = xg, y0 = yg;
  if (!std::isfinite(x0) || !std::isfinite(y0)) return true;
  // A plain fraction (the mid-point, a quarter, a tenth, ...) that gives back the point
  // is the centre: the point cannot tell it from its neighbours, and the default
  // centre 0.5, 0 is one of them.
  const double qx = (ex * dx + ey * dy) / l2, qy = (-ex * dy + ey * dx) / l2;
  for (double scale : {1.0, 10.0, 100.0})
    if (back(float(std::round(qx * scale) / scale), float(std::round(qy * scale) / scale))) return true;
  if (back(x0, y0)) return true;
  for (int r = 1; r <= 3; ++r) {
    for (int i = -r; i <= r; ++i) {
      for (int j = -r; j <= r; ++j) {
        if (std::abs(i) != r && std::abs(j) != r) continue;  // the ring at distance r
        float a = x0, b = y0;
        for (int n = 0; n < std::abs(i); ++n) a = std::nextafter(a, i < 0 ? -INFINITY : INFINITY);
        for (int n = 0; n < std::abs(j); ++n) b = std::nextafter(b, j < 0 ? -INFINITY : INFINITY);
        if (back(a, b)) return true;
      }
    }
  }
  // A fraction much smaller than the other has far finer steps: with one fraction
  // held at a value near its quotient, the other is solved within the interval that
  // rounds to each coordinate of the point.
  const double xlo = (double(std::nextafter(X, -INFINITY)) + X) / 2, xhi = (double(std::nextafter(X, INFINITY)) + X) / 2;
  const double ylo = (double(std::nextafter(Y, -INFINITY)) + Y) / 2, yhi = (double(std::nextafter(Y, INFINITY)) + Y) / 2;
  // The interval of t where c0 + c t lies in [lo, hi], intersected with [t0, t1].
  auto clip = [](double c0, double c, double lo, double hi, double& t0, double& t1) {
    if (c == 0.0) {
      if (c0 < lo || c0 > hi) t1 = t0 - 1.0;
      return;
    }
    double a = (lo - c0) / c, b = (hi - c0) / c;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  };
  auto solve = [&](bool fix_x, float fixed) {
    double t0 = -INFINITY, t1 = INFINITY;
    const double f = fixed;
    if (fix_x) {  // the point's coordinates as functions of yg
      clip(x1 + f * dx, -dy, xlo, xhi, t0, t1);
      clip(y1 + f * dy, dx, ylo, yhi, t0, t1);
    } else {  // of xg
      clip(x1 - f * dy, dx, xlo, xhi, t0, t1);
      clip(y1 + f * dx, dy, ylo, yhi, t0, t1);
    }
    if (!(t0 <= t1) || !std::isfinite(t0) || !std::isfinite(t1)) return false;
    float t = float((t0 + t1) / 2);
    for (int n = 0; n <= 4; ++n) {
      float lo = t, hi = t;
      for (int m = 0; m < n; ++m) {
        lo = std::nextafter(lo, -INFINITY);
        hi = std::nextafter(hi, INFINITY);
      }
      if (fix_x ? back(fixed, lo) || back(fixed, hi) : back(lo, fixed) || back(hi, fixed)) return true;
    }
    return false;
  };
  for (int r = 0; r <= 3; ++r) {
    for (int i : {-r, r}) {
      float a = x0, b = y0;
      for (int n = 0; n < std::abs(i); ++n) {
        a = std::nextafter(a, i < 0 ? -INFINITY : INFINITY);
        b = std::nextafter(b, i < 0 ? -INFINITY : INFINITY);
      }
      if (solve(true, a) || solve(false, b)) return true;
    }
  }
  xg = x0;
  yg = y0;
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
