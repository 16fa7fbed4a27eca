#include "forces/barycentre.h"

#include <cmath>

#include "forces/masse.h"
#include "model/datab.h"
#include "model/geometry.h"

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

// Origin, angle and length of the link frame from the initial geometry.
bool link_frame(int K, int L, float& x1, float& y1, float& th, float& len) {
  if (K < 1 || K > 75 || K > MASSE.NELEM(L)) return false;
  int n1 = 0, n2 = 0;
  if (!link_nodes(K, L, n1, n2)) return false;
  x1 = DATAB.XM(n1, L);
  y1 = DATAB.YM(n1, L);
  float dx = DATAB.XM(n2, L) - x1, dy = DATAB.YM(n2, L) - y1;
  th = ATAN3(dy, dx, 0.0f);
  len = (std::fabs(dx) <= 1e-6f && std::fabs(dy) <= 1e-6f) ? 0.0f : std::sqrt(dx * dx + dy * dy);
  return true;
}

}  // namespace

void GETBARABSXYL(int K, float& X, float& Y, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4) return;
  float x1, y1, th, len;
  if (!link_frame(K, LEVEL, x1, y1, th, len)) return;
  float xg = MASSE.XG(K, LEVEL) * len, yg = MASSE.YG(K, LEVEL) * len;
  X = x1 + xg * std::cos(th) - yg * std::sin(th);
  Y = y1 + xg * std::sin(th) + yg * std::cos(th);
}

void SETBARL(int K, float X, float Y, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4 || K < 1 || K > 75) return;
  float x1, y1, th, len;
  if (!link_frame(K, LEVEL, x1, y1, th, len)) return;
  if (len > 0.0f) {
    MASSE.XG(K, LEVEL) = ((X - x1) * std::cos(th) + (Y - y1) * std::sin(th)) / len;
    MASSE.YG(K, LEVEL) = (-(X - x1) * std::sin(th) + (Y - y1) * std::cos(th)) / len;
  } else {
    MASSE.XG(K, LEVEL) = 0.0f;
    MASSE.YG(K, LEVEL) = 0.0f;
  }
}
