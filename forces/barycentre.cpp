#include "forces/barycentre.h"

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

void SETBARL(int K, float X, float Y, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4 || K < 1 || K > 75) return;
  double x1, y1, dx, dy;
  bool axis;
  if (!link_frame(K, LEVEL, x1, y1, dx, dy, axis)) return;
  float& xg = MASSE.XG(K, LEVEL);
  float& yg = MASSE.YG(K, LEVEL);
  if (!axis) {
    xg = 0.0f;
    yg = 0.0f;
    return;
  }
  const double ex = double(X) - x1, ey = double(Y) - y1, l2 = dx * dx + dy * dy;
  xg = float((ex * dx + ey * dy) / l2);
  yg = float((-ex * dy + ey * dx) / l2);
  // The fractions are rounded to 4-byte reals: of the neighbouring values, one that
  // gives back the point exactly is taken when there is one, so that a centre
  // written and read again stays the same.
  auto back = [&](float a, float b) {
    float gx = X, gy = Y;
    xg = a;
    yg = b;
    GETBARABSXYL(K, gx, gy, LEVEL);
    return gx == X && gy == Y;
  };
  const float x0 = xg, y0 = yg;
  if (!std::isfinite(x0) || !std::isfinite(y0) || back(x0, y0)) return;
  for (int r = 1; r <= 3; ++r) {
    for (int i = -r; i <= r; ++i) {
      for (int j = -r; j <= r; ++j) {
        if (std::abs(i) != r && std::abs(j) != r) continue;  // the ring at distance r
        float a = x0, b = y0;
        for (int n = 0; n < std::abs(i); ++n) a = std::nextafter(a, i < 0 ? -INFINITY : INFINITY);
        for (int n = 0; n < std::abs(j); ++n) b = std::nextafter(b, j < 0 ? -INFINITY : INFINITY);
        if (back(a, b)) return;
      }
    }
  }
  xg = x0;
  yg = y0;
}
