#include "kinematics/jacobian.h"

#include <cstdlib>

#include "guides/guide.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
#include "kinematics/system.h"
#include "model/datac.h"

namespace {

// JAC(1..n, 1..n) zeroed. A small system by stores of a size fixed at compile time: a
// library call per column would cost more than the few stores.
template <int n>
void zero() {
  auto& J = KINSYS.JAC;
  for (int c = 1; c <= n; ++c)
    for (int i = 1; i <= n; ++i) J(i, c) = 0.0;
}

// The entries of vector v (angle unknown a, length unknown b, tip node e) in loop i,
// where its sign is m, added to the loop's two rows.
void add_entries(int NL, int i, double m, int v, int a, int b, int e, bool on_guide, bool zero) {
  auto& V = KINVET;
  auto& J = KINSYS.JAC;
  if (a > 0) {
    J(i, a) += (0.0 - V.DELTAY(v)) * m;
    J(NL + i, a) += m * V.DELTAX(v);
  }
  if (b > 0) {
    if (on_guide) {
      J(i, b) += double(float(m) * GEOGUIDA.TANG(1, e));
      J(NL + i, b) += double(float(m) * GEOGUIDA.TANG(2, e));
    } else if (!zero) {
      J(i, b) += m * V.DELTAX(v) / V.MODULO(v);
      J(NL + i, b) += m * V.DELTAY(v) / V.MODULO(v);
    }
  }
}

}  // namespace

void JACOBI() {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& J = KINSYS.JAC;
  const KinPlan* P = KIN_PLAN();
  const int N = P ? P->neq : KIN_NEQ();
  const int NL = C.NUMLOOP;
  switch (N) {
    case 1: zero<1>(); break;
    case 2: zero<2>(); break;
    case 3: zero<3>(); break;
    case 4: zero<4>(); break;
    case 5: zero<5>(); break;
    case 6: zero<6>(); break;
    default:
      for (int c = 1; c <= N; ++c)
        for (int i = 1; i <= N; ++i) J(i, c) = 0.0;
  }

  // An angle unknown turns its vectors about their start nodes, a length unknown
  // stretches them along their direction, a guide position moves the tip along the
  // guide's tangent.
  if (P) {
    // The run's vectors with unknowns and their nonzero signs, in the same order.
    const KinPlan::Term* t = P->vec_terms.data();
    double* J0 = J.data();
    constexpr std::size_t ld = std::size_t(decltype(KINSYS.JAC)::ubound(1));
    for (const KinPlan::Vec& x : P->vecs) {
      const double dx = V.DELTAX(x.v), dy = V.DELTAY(x.v), mod = V.MODULO(x.v);
      const bool zero = mod == 0.0;
      if (x.b > 0 && !x.on_guide && zero) KINSYS.MODULO_NULLO = true;
      const KinPlan::Term *k = t + x.first, *end = t + x.last;
      if (x.a > 0) {
        double* Ja = J0 + std::size_t(x.a - 1) * ld;  // Ja[r - 1] is J(r, a)
        const double ndy = 0.0 - dy;
        for (const KinPlan::Term* u = k; u != end; ++u) {
          Ja[u->v - 1] += ndy * u->m;
          Ja[NL + u->v - 1] += u->m * dx;
        }
      }
      if (x.b > 0 && (x.on_guide || !zero)) {
        double* Jb = J0 + std::size_t(x.b - 1) * ld;
        if (x.on_guide) {
          const float tx = GEOGUIDA.TANG(1, x.e), ty = GEOGUIDA.TANG(2, x.e);
          for (const KinPlan::Term* u = k; u != end; ++u) {
            Jb[u->v - 1] += double(float(u->m) * tx);
            Jb[NL + u->v - 1] += double(float(u->m) * ty);
          }
        } else {
          for (const KinPlan::Term* u = k; u != end; ++u) {
            Jb[u->v - 1] += u->m * dx / mod;
            Jb[NL + u->v - 1] += u->m * dy / mod;
          }
        }
      }
    }
  } else {
    for (int v = 1; v <= C.NUMVET; ++v) {
      const int a = C.KVETT(1, v);
      const int b = C.KVETT(2, v);
      if (a <= 0 && b <= 0) continue;
      const bool on_guide = C.KODE(v) == 10;
      const int e = std::abs(C.MATEST(2, v));
      const bool zero = V.MODULO(v) == 0.0;
      if (b > 0 && !on_guide && zero) KINSYS.MODULO_NULLO = true;
      for (int i = 1; i <= NL; ++i)
        if (const int mi = C.MATLOP(i, v); mi != 0) add_entries(NL, i, double(mi), v, a, b, e, on_guide, zero);
    }
  }
  if (KINSYS.NUMPG > 0) EQ_PATTINGUIDA(true);
}
