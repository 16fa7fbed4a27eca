#include "kinematics/correction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/messages.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {

bool valid_node(int n) { return n >= 1 && n <= MAXNODI; }

// A run's increments: the entries of MATINC that take an unknown, and which. The
// others are zeroed when the run begins and stay 0: in a run only INCOGN and NEWPOS
// write increments of unknowns and STEEP1_VETTORI zeroes some.
struct IncPlan {
  bool active = false;
  int n = 0;
  FArray<double*, Dim<1, 408>> to;
  FArray<int, Dim<1, 408>> from;
};
IncPlan inc_plan;

}  // namespace

void INCOGN(const double* SOLUZ) {
  auto& P = inc_plan;
  if (P.active) {
    for (int k = 1; k <= P.n; ++k) *P.to(k) = SOLUZ[P.from(k) - 1];
    return;
  }
  auto& C = DATAC;
  for (int v = 1; v <= C.NUMVET; ++v) {
    KINVET.MATINC(1, v) = C.KVETT(1, v) >= 1 ? SOLUZ[C.KVETT(1, v) - 1] : 0.0;
    KINVET.MATINC(2, v) = C.KVETT(2, v) >= 1 ? SOLUZ[C.KVETT(2, v) - 1] : 0.0;
  }
}

namespace {

// What D1D2D3 does to one vector; only the model's codes, unknowns and dependencies
// decide it, so a run takes it once.
enum class Stretch : uint8_t { none, plain, guide };  // guide: on a guide if the guide can be set
enum class Angle : uint8_t { take, skip, defer };
struct CorrStep {
  int v = 0;
  bool turn = false;
  Stretch stretch = Stretch::none;
  bool restore = false;
  Angle angle = Angle::take;
  int e = 0, g = 0;  // stretch on a guide: tip node and its guide
};

CorrStep corr_step(int v) {
  auto& C = DATAC;
  const int code = C.KODE(v);
  const int dip = C.INDDIP(v);
  CorrStep s;
  s.v = v;
  const bool guide_link = dip != 0 && std::abs(dip) <= 204 && KINSYS.NVETT2PG(std::abs(dip)) == v;
  s.turn = (C.KVETT(1, v) >= 1 && (dip == 0 || code == 7)) || guide_link;
  if (C.KVETT(2, v) >= 1) {
    const int L = DATAB.LIVELLO;
    s.e = std::abs(C.MATEST(2, v));
    s.g = valid_node(s.e) ? DATAB.PUMEC(s.e, L) : 0;
    s.stretch = valid_node(s.g) && DATAB.KOD(s.g, L) == KOD_GUIDA ? Stretch::guide : Stretch::plain;
  }
  s.restore = code != 3 && code != 5 && code != 8 && code != 9 && code != 10 && code != 11;
  return s;
}

// The class vector whose angle dependent vector v keeps its offset to; 0 for none.
int corr_class(int v) {
  auto& C = DATAC;
  auto& S = KINSYS;
  const int dip = C.INDDIP(v);
  if (dip == 0 || std::abs(dip) > C.NUMVET || C.KODE(v) == 7) return 0;
  if (C.KODE(std::abs(dip)) == 7) return 0;
  if (dip > 0 && C.KVETT(1, dip) < 1) return 0;
  if (v == S.NVETT2PG(std::abs(dip))) return 0;
  const int r = dip > 0 ? dip : S.NVETT2PG(-dip);
  if (r < 1 || r > C.NUMVET) return 0;
  return r;
}

// A run's angle of a vector that nobody reads before the next correction is
// evaluated when the run ends (an analysis step needs only the angles of class
// vectors). Until then ANGLE holds this NaN, which no evaluation gives, and the
// components the angle is of.
constexpr uint64_t kPendingBits = 0x7ff4a9c15e0d1d23ull;
struct CorrPlan {
  bool active = false;
  int n = 0, ndep = 0;
  FArray<CorrStep, Dim<1, 204>> step;
  FArray<int, Dim<1, 204>> dep_v, dep_r;  // dependent vectors in order, with their class
  FArray<double, Dim<1, 204>> pend_y, pend_x;
};
CorrPlan corr_plan;

// Inline in both of its loops: called per vector and step, the call costs more than
// most of the work.
[[gnu::always_inline]] inline void corr_apply(const CorrStep& s, VetArray& ANGLE, bool defer) {
  auto& C = DATAC;
  auto& V = KINVET;
  const int v = s.v;
  // 1. Turn.
  if (s.turn) {
    const double c = V.MATINC(1, v);
    const double cs = std::cos(c), sn = std::sin(c);
    const double x = V.DELTAX(v) * cs - V.DELTAY(v) * sn;
    const double y = V.DELTAY(v) * cs + V.DELTAX(v) * sn;
    V.DELTAX(v) = x;
    V.DELTAY(v) = y;
    const double len = std::sqrt(x * x + y * y);
    V.MODULO(v) = V.MODULO(v) >= 0.0 ? len : -len;
  }
  // 2. Stretch, or move the tip along its guide.
  if (s.stretch != Stretch::none) {
    const double d = V.MATINC(2, v);
    const int e = s.e;
    if (s.stretch == Stretch::guide && SET_GUIDA_PATTINO(s.g, e)) {
      const int L = DATAB.LIVELLO;
      int out = 0;
      TROVA_ASCISSA(V.SVETT(v), 1.0f, out);
      const float sg = float(double(V.SVETT(v)) + d);
      TROVA_ASCISSA(sg, float(1.0e-8 + d), out);
      GEO_GUIDA(sg, e, out);
      const int f = C.MATEST(1, v);
      V.DELTAX(v) = double(GEOGUIDA.XP(e)) - double(DATAB.XM(f, L));
      V.DELTAY(v) = double(GEOGUIDA.YP(e)) - double(DATAB.YM(f, L));
      V.SVETT(v) = sg;
      KINRIS.SNODO(e) = sg;
      V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
    } else {
      const double f = V.MODULO(v) != 0.0 ? 1.0 + d / V.MODULO(v) : 1.0;
      V.DELTAX(v) *= f;
      V.DELTAY(v) *= f;
      V.MODULO(v) += d;
    }
  }
  // 3. Direction of the positive sense.
  if (!defer || s.angle == Angle::take) {
    ANGLE(v) = KIN_ATAN2(v, V.DELTAY(v) * V.MODULO(v), V.DELTAX(v) * V.MODULO(v));
  } else if (s.angle == Angle::defer) {
    corr_plan.pend_y(v) = V.DELTAY(v) * V.MODULO(v);
    corr_plan.pend_x(v) = V.DELTAX(v) * V.MODULO(v);
    ANGLE(v) = std::bit_cast<double>(kPendingBits);
  }
  // 4. Exact length of a constant-length vector.
  if (s.restore) {
    if (V.MODULO(v) == 0.0) {
      // No direction to restore the length along; a vector that is 0 by design stays 0.
      if (V.MODULO_I(v) != 0.0) KINSYS.MODULO_NULLO = true;
    } else {
      V.DELTAX(v) = V.DELTAX(v) * V.MODULO_I(v) / V.MODULO(v);
      V.DELTAY(v) = V.MODULO_I(v) * V.DELTAY(v) / V.MODULO(v);
      V.MODULO(v) = std::sqrt(V.DELTAX(v) * V.DELTAX(v) + V.DELTAY(v) * V.DELTAY(v));
    }
  }
}

// Dependent vectors keep their reference angle offset to their class vector.
void corr_dependent(int v, int r, VetArray& ANGLE) {
  auto& V = KINVET;
  // The angle is held in a local: with both taken of one value, the compiler evaluates
  // cosine and sine by one sincos call (the same figures as the two calls).
  const double a = ANGLE(r) + V.ANGOLO_I(v) - V.ANGOLO_I(r);
  ANGLE(v) = a;
  V.DELTAX(v) = std::cos(a) * V.MODULO(v);
  V.DELTAY(v) = std::sin(a) * V.MODULO(v);
}

}  // namespace

void D1D2D3(VetArray& ANGLE) {
  auto& P = corr_plan;
  if (P.active) {
    const bool defer = &ANGLE == &KINVET.ANGLE;
    for (int k = 1; k <= P.n; ++k) corr_apply(P.step(k), ANGLE, defer);
    for (int k = 1; k <= P.ndep; ++k) corr_dependent(P.dep_v(k), P.dep_r(k), ANGLE);
    return;
  }
  const int n = DATAC.NUMVET;
  for (int v = 1; v <= n; ++v) corr_apply(corr_step(v), ANGLE, false);
  for (int v = 1; v <= n; ++v)
    if (const int r = corr_class(v)) corr_dependent(v, r, ANGLE);
}

void CORR_PLAN_BEGIN() {
  auto& I = inc_plan;
  I.n = 0;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    for (int c = 1; c <= 2; ++c) {
      if (DATAC.KVETT(c, v) >= 1) {
        ++I.n;
        I.to(I.n) = &KINVET.MATINC(c, v);
        I.from(I.n) = DATAC.KVETT(c, v);
      } else {
        KINVET.MATINC(c, v) = 0.0;
      }
    }
  I.active = true;
  auto& P = corr_plan;
  const int n = DATAC.NUMVET;
  P.ndep = 0;
  for (int v = 1; v <= n; ++v)
    if (const int r = corr_class(v)) {
      ++P.ndep;
      P.dep_v(P.ndep) = v;
      P.dep_r(P.ndep) = r;
    }
  P.n = 0;
  for (int v = 1; v <= n; ++v) {
    CorrStep s = corr_step(v);
    // The angle of step 3 is read by a dependent vector of v's class that comes before
    // v takes its own (or by all of them when v is no dependent); a dependent vector's
    // angle that nobody reads is replaced in the same call.
    int own = 0;
    for (int k = 1; k <= P.ndep; ++k)
      if (P.dep_v(k) == v) own = k;
    bool read = false;
    for (int k = 1; k <= P.ndep; ++k)
      if (P.dep_r(k) == v && (own == 0 || k <= own)) read = true;
    s.angle = read ? Angle::take : own != 0 ? Angle::skip : Angle::defer;
    if (!s.turn && s.stretch == Stretch::none && !s.restore && s.angle == Angle::skip) continue;
    P.step(++P.n) = s;
  }
  P.active = true;
}

void CORR_PLAN_END() {
  inc_plan.active = false;
  auto& P = corr_plan;
  if (!P.active) return;
  P.active = false;
  auto& A = KINVET.ANGLE;
  for (int k = 1; k <= P.n; ++k) {
    const int v = P.step(k).v;
    if (std::bit_cast<uint64_t>(A(v)) == kPendingBits) A(v) = KIN_ATAN2(v, P.pend_y(v), P.pend_x(v));
  }
}

bool RICALC() {
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  auto& X = DATAB.XSOL;
  auto& Y = DATAB.YSOL;
  static SuccWalk walk;
  const SuccWalk& W = SUCC_WALK_NOW(walk, false);
  for (int i = 1; i <= W.n; ++i) {
    const SuccStep& t = W.step(i);
    const int a = t.from, b = t.node, j = t.vec, sign = t.sign;
    X(b) = float(double(X(a)) + sign * V.DELTAX(j));
    Y(b) = float(double(Y(a)) + sign * V.DELTAY(j));
    if (!t.joined) continue;
    for (int n = DATAB.PUUG(b, L), guard = 0; valid_node(n) && guard < MAXNODI; n = DATAB.PUUG(n, L), ++guard) {
      X(n) = X(b);
      Y(n) = Y(b);
    }
  }
  if (W.fails) {
    ERRORE(" ERRORE IN RICALC");
    return false;
  }
  return true;
}
