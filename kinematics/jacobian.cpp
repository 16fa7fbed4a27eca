#include "kinematics/jacobian.h"

#include <cstdlib>

#include "guides/guide.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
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

}  // namespace

void JACOBI() {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& J = KINSYS.JAC;
  const int N = KIN_NEQ();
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
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int a = C.KVETT(1, v);
    const int b = C.KVETT(2, v);
    if (a <= 0 && b <= 0) continue;
    const bool on_guide = C.KODE(v) == 10;
    const int e = std::abs(C.MATEST(2, v));
    const bool zero = V.MODULO(v) == 0.0;
    if (b > 0 && !on_guide && zero) KINSYS.MODULO_NULLO = true;
    for (int i = 1; i <= NL; ++i) {
      const int mi = C.MATLOP(i, v);
      if (mi == 0) continue;
      const double m = mi;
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
  }
  if (KINSYS.NUMPG > 0) EQ_PATTINGUIDA(true);
}
