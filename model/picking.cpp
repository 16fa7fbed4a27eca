#include "model/picking.h"

#include <cmath>

#include "guides/guide.h"
#include "guides/pick.h"
#include "model/accessors.h"
#include "model/datab.h"

namespace {
int lev() { return DATAB.LIVELLO; }
int nnodi() { return DATAB.NNODI(lev()); }
float& xm(int n) { return DATAB.XM(n, lev()); }
float& ym(int n) { return DATAB.YM(n, lev()); }

// Nearest node inside the pick box (earliest on equal distance); 0 when none.
int nearest_in_box(float X, float Y, const Mondo& W) {
  const float t = (W.x2 - W.x1) / 100.0f;
  int best = 0;
  float dbest = 0;
  for (int i = 1; i <= nnodi(); ++i) {
    if (!(xm(i) - t <= X && X <= xm(i) + t && ym(i) - t <= Y && Y <= ym(i) + t)) continue;
    float dx = X - xm(i), dy = Y - ym(i);
    float d = std::sqrt(dx * dx + dy * dy);
    if (best == 0 || d < dbest) {
      best = i;
      dbest = d;
    }
  }
  return best;
}

// First link (i-1, i) whose band holds the point; skip_ends passes over links with
// an end node exactly at the point. 0 when none.
int link_at(float X, float Y, bool skip_ends, const Mondo& W) {
  for (int i = 2; i <= nnodi(); ++i) {
    if (DATAB.IPEN(i, lev()) != 1) continue;
    if (skip_ends && ((xm(i) == X && ym(i) == Y) || (xm(i - 1) == X && ym(i - 1) == Y))) continue;
    int flag = 1;
    RISE(X, Y, xm(i), ym(i), xm(i - 1), ym(i - 1), flag, W);
    if (flag == 0) return i;
  }
  return 0;
}
}  // namespace

void GUSE(float X, float Y, int& NODE, int& NOTFOUND, const Mondo& W) {
  NODE = 0;
  NOTFOUND = 1;
  if (nnodi() < 2) return;
  int n = nearest_in_box(X, Y, W);
  if (n == 0) return;
  NODE = MINORE(n);
  NOTFOUND = 0;
}

void CEAP1(float X, float Y, int& LINK, int& NOTFOUND, const Mondo& W) {
  LINK = nnodi() < 2 ? 0 : link_at(X, Y, false, W);
  NOTFOUND = LINK == 0 ? 1 : 0;
}

void CEAP2(float X, float Y, int& LINK, int& NOTFOUND, const Mondo& W) {
  LINK = nnodi() < 2 ? 0 : link_at(X, Y, true, W);
  NOTFOUND = LINK == 0 ? 1 : 0;
}

void CEAP(float& X, float& Y, int& NODE, int& FLAG, const Mondo& W) {
  const int last = nnodi();
  const int placed = NODE;
  // 1. A level holding only a guide origin has nothing to run on.
  if (!(last == 1 && DATAB.KOD(1, lev()) == KOD_GUIDA)) {
    // 2. Links.
    int i = link_at(X, Y, false, W);
    if (i != 0) {
      DATAB.PUMEC(last, lev()) = i - 1;
      NODE = i - 1;
      FLAG = 0;
      return;
    }
    // 3. Guides.
    if (NUM_GUIDA(lev()) > 0) {
      int origin = placed >= 1 && placed <= MAXNODI ? placed : last, flag = 1;
      TEST_POSIZIONE(X, Y, origin, flag);
      if (flag == 0) {
        if (placed >= 1 && placed <= MAXNODI) DATAB.PUMEC(placed, lev()) = origin;
        NODE = origin;
        FLAG = 0;
        return;
      }
    }
  }
  // 4. Nothing found.
  if (last >= 1) DATAB.PUMEC(last, lev()) = 0;
  NODE = 0;
  FLAG = 1;
}

void COPUG(float X, float Y, int& NODE, int& FLAG, const Mondo& W) {
  const int last = nnodi();
  NODE = 0;
  if (last < 1) return;
  // 1. The first node goes where it was digitized.
  if (last == 1) {
    SETXY(X, Y, 1);
    FLAG = 1;
    return;
  }
  // 2, 3. Joins the joint of the same kind at that point, if any.
  int n = nearest_in_box(X, Y, W);
  int h = n != 0 ? MINORE(n) : 0;
  if (h != 0 && h != last && DATAB.KOD(h, lev()) == DATAB.KOD(last, lev())) {
    int l = ILAST(h);
    SETXY(xm(h), ym(h), last);
    DATAB.PUUG(l, lev()) = last;
    // No link of zero length from the chain's last node.
    if (last == l + 1 && DATAB.IPEN(last, lev()) == 1) DATAB.IPEN(last, lev()) = 0;
    if (DATAB.PUMEC(l, lev()) >= 1) DATAB.PUMEC(last, lev()) = DATAB.PUMEC(l, lev());
    NODE = h;
    FLAG = 0;
    return;
  }
  // 4. A free node.
  SETXY(X, Y, last);
  FLAG = 1;
}

void SETMC(float X, float Y, int N, const Mondo& W) {
  // 1. What the carriage runs on.
  int r = N, flag = 1;
  float x = X, y = Y;
  CEAP(x, y, r, flag, W);
  int node = 0;
  if (flag != 0) {
    COPUG(X, Y, node, flag, W);
    return;
  }
  // 2. A carriage right after the end node of its own link is not joined to it.
  const bool on_guide = r >= 1 && r <= MAXNODI && DATAB.KOD(r, lev()) == KOD_GUIDA;
  const int e = on_guide ? 0 : r + 1;
  if (N >= 1 && N <= MAXNODI && N == e + 1) DATAB.IPEN(N, lev()) = 0;
  // 3. The point on the guide, or the foot of the perpendicular on the link. Two
  // coincident link nodes give no line: the picked point is kept.
  float px = x, py = y;
  if (!on_guide && r + 1 <= MAXNODI) {
    float fx = X, fy = Y;
    PERP(xm(r), ym(r), xm(r + 1), ym(r + 1), X, Y, fx, fy);
    if (std::isfinite(fx) && std::isfinite(fy)) {
      px = fx;
      py = fy;
    } else {
      px = X;
      py = Y;
    }
  }
  // 4. Joins a joint of the same kind there, or is placed there.
  COPUG(px, py, node, flag, W);
}

void SETXY(float X, float Y, int N) {
  if (N < 1 || N > MAXNODI) return;
  xm(N) = X;
  ym(N) = Y;
}

void SETALL(float X, float Y, int N) {
  int n = MINORE(N);
  for (int k = 0; k < MAXNODI && n >= 1 && n <= MAXNODI; ++k) {
    SETXY(X, Y, n);
    n = DATAB.PUUG(n, lev());
    if (n == 0) break;
  }
}

void SETOK() {
  for (int d = 1; d <= nnodi(); ++d) {
    if (MINORE(d) != d || DATAB.PUUG(d, lev()) == 0) continue;
    // The chain follows its first node fixed to a link, else its last node.
    int src = d;
    for (int k = 0; k < MAXNODI; ++k) {
      if (DATAB.ELEM(src, lev()) != 0 || DATAB.PUUG(src, lev()) == 0) break;
      src = DATAB.PUUG(src, lev());
    }
    SETALL(xm(src), ym(src), d);
  }
}
