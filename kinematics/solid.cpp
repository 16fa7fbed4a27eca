#include "kinematics/solid.h"

#include <cmath>

#include "model/accessors.h"
#include "model/datab.h"

bool SOLID_NODO(int L, int N) {
  const int lev = DATAB.LIVELLO;
  if (L < 2 || L > MAXNODI || N < 1 || N > MAXNODI) return false;
  // 1. Membership through the coincident chain.
  bool fixed = false;
  int n = MINORE(N);
  for (int k = 0; k < MAXNODI && n >= 1 && n <= MAXNODI; ++k) {
    if (DATAB.ELEM(n, lev) == L) {
      fixed = true;
      break;
    }
    n = DATAB.PUUG(n, lev);
    if (n == 0) break;
  }
  if (!fixed) return false;
  // 2. Position: the two distances to the ends add up to the length within 1 %.
  double px = DATAB.XM(L, lev), py = DATAB.YM(L, lev);
  double qx = DATAB.XM(L - 1, lev), qy = DATAB.YM(L - 1, lev);
  double xx = DATAB.XM(N, lev), xy = DATAB.YM(N, lev);
  double d = std::hypot(px - qx, py - qy);
  double e = std::hypot(px - xx, py - xy) + std::hypot(xx - qx, xy - qy);
  return d - d / 100 <= e && e <= d + d / 100;
}
