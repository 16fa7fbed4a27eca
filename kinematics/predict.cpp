#include "kinematics/predict.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/correction.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {

// What NEWPOS does to one vector: the unknowns it extrapolates, and whether its tip
// moves along a guide. TURNLESS: no angle unknown, so its direction moves only as far
// as the correction's stretch moved it, and often not at all.
struct PredStep {
  int v = 0, a = 0, b = 0;
  bool guide = false, turnless = false;
};

// False for a vector that NEWPOS leaves as it is.
bool pred_step(int v, PredStep& s) {
  auto& C = DATAC;
  const int code = C.KODE(v);
  // A link carried by a slider on a guide (negative INDDIP) turns with its own angle
  // unknown like any other: left behind, its angle would part from the guide tangent
  // for good, the tangency row holding rates only.
  if (code == 1 || code == 6 || code == 9 || code == 11) return false;
  s.v = v;
  s.a = C.KVETT(1, v);
  s.b = C.KVETT(2, v);
  if (s.a == 0 && s.b == 0) return false;
  s.guide = code == 10;
  s.turnless = s.a < 1;
  return true;
}

struct PredPlan {
  bool active = false;
  int n = 0;
  FArray<PredStep, Dim<1, 204>> step;
};
PredPlan pred_plan;

// The cosine and sine of the last angle of each turnless vector (bit pattern): an
// angle met again needs no new evaluation. cos(+0) = 1, sin(+0) = +0 to begin with.
struct TrigMemo {
  FArray<uint64_t, Dim<1, 204>> th;
  FArray<double, Dim<1, 204>> c, s;
  TrigMemo() {
    th.fill(0);
    c.fill(1.0);
    s.fill(0.0);
  }
};
TrigMemo trig_memo;

// Inline in both of its loops: called per vector and step, the call costs more than
// most of the work.
[[gnu::always_inline]] inline void pred_apply(const PredStep& s, float h) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& R = KINRIS;
  const int L = DATAB.LIVELLO;
  const int v = s.v, a = s.a, b = s.b;
  float dA = 0.0f, dL = 0.0f;
  if (a >= 1) {
    dA = (0.5f * R.SOLACC(a) * h + R.SOLVEL(a)) * h;
    V.MATINC(1, v) = dA;
  }
  if (b >= 1) {
    dL = (0.5f * R.SOLACC(b) * h + R.SOLVEL(b)) * h;
    V.MATINC(2, v) = dL;
  }
  if (s.guide) {
    const int e = std::abs(C.MATEST(2, v));
    const int g = (e >= 1 && e <= MAXNODI) ? DATAB.PUMEC(e, L) : 0;
    if (!SET_GUIDA_PATTINO(g, e)) return;
    int out = 0;
    TROVA_ASCISSA(V.SVETT(v), 1.0f, out);
    const float sg = float(double(V.SVETT(v)) + V.MATINC(2, v));
    TROVA_ASCISSA(sg, float(V.MATINC(2, v)), out);
    GEO_GUIDA(sg, e, out);
    V.SVETT(v) = sg;
    const int f = C.MATEST(1, v);
    V.DELTAX(v) = double(GEOGUIDA.XP(e)) - double(DATAB.XM(f, L));
    V.DELTAY(v) = double(GEOGUIDA.YP(e)) - double(DATAB.YM(f, L));
    V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
    return;
  }
  const double th = KIN_ATAN2(v, V.DELTAY(v) * V.MODULO(v), V.DELTAX(v) * V.MODULO(v)) + double(dA);
  const double len = V.MODULO(v) + double(dL);
  if (s.turnless && v <= 204) {
    auto& m = trig_memo;
    const uint64_t bits = std::bit_cast<uint64_t>(th);
    if (m.th(v) != bits) {
      m.th(v) = bits;
      m.c(v) = std::cos(th);
      m.s(v) = std::sin(th);
    }
    V.DELTAX(v) = m.c(v) * len;
    V.DELTAY(v) = m.s(v) * len;
  } else {
    V.DELTAX(v) = std::cos(th) * len;
    V.DELTAY(v) = std::sin(th) * len;
  }
  V.MODULO(v) = len;
  if (len != 0.0)
    V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v)) * len / std::fabs(len);
}

}  // namespace

// Each unknown moves by s = v h + a h^2 / 2; angles and lengths are extrapolated,
// not node coordinates.
void NEWPOS() {
  const float h = LEGINP.PASSO(DATAB.LIVELLO);
  auto& P = pred_plan;
  if (P.active) {
    for (int k = 1; k <= P.n; ++k) pred_apply(P.step(k), h);
    return;
  }
  PredStep s;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    if (pred_step(v, s)) pred_apply(s, h);
}

void PRED_PLAN_BEGIN() {
  auto& P = pred_plan;
  P.n = 0;
  PredStep s;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    if (pred_step(v, s)) P.step(++P.n) = s;
  P.active = true;
}

void PRED_PLAN_END() { pred_plan.active = false; }
