/*
 * Differentiates the loop closure sums and forms their residual. JACOB and DERJAC walk the vectors
 * of each loop, weighted by MATLOP, and read the components from KINVET, which must already hold
 * the current position; DERJAC also needs DINAM.VELV set. DRICRES works on rows its caller has
 * already filled.
 */
#include "dynamics/jacob.h"

#include <cmath>

#include "dynamics/dynstate.h"
#include "dynamics/fills.h"
#include "gears/gears.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "model/datac.h"

void JACOB(double* RJAC) {
  auto& C = DATAC;
  auto& V = KINVET;
  DMat J{RJAC, DIN_LD};
  // Only the block of the closure rows and the variables' columns is cleared: every
  // reader of the matrix stays inside it, and clearing the whole table, four times a
  // step, was most of the step's time.
  const int NL = C.NUMLOOP;
  int ncol = DINAM.NVAR;
  // The cleared width reaches the highest variable number in MVAR, even above NVAR, because the
  // loops below accumulate into those columns.
  for (int c = 1; c <= C.NUMVET; ++c)
    for (int k = 1; k <= 2; ++k)
      if (DINAM.MVAR(k, c) > ncol) ncol = DINAM.MVAR(k, c);
  RMFILL(RJAC, 2 * NL < DIN_LD ? 2 * NL : DIN_LD, ncol < DIN_LD ? ncol : DIN_LD, 0.0, DIN_LD, DIN_LD);
  for (int i = 1; i <= NL; ++i) {
    const int x = i, y = NL + i;
    for (int c = 1; c <= C.NUMVET; ++c) {
      const int s = C.MATLOP(i, c);
      if (s == 0) continue;
      const double dx = V.DELTAX(c), dy = V.DELTAY(c);
      const double L = std::sqrt(dx * dx + dy * dy);
      const int a = DINAM.MVAR(2, c), l = DINAM.MVAR(1, c);
      // With dx = 3, dy = 4, s = 1 the angle column gains (-4, 3) and the length column the unit
      // direction (0.6, 0.8).
      if (a != 0) {
        J(x, a) = J(x, a) - dy * s;
        J(y, a) = s * dx + J(y, a);
      }
      if (l != 0 && L != 0.0) {
        J(x, l) = (dx / L) * s + J(x, l);
        J(y, l) = s * (dy / L) + J(y, l);
      }
    }
  }
}

void DERJAC(double* DJAC) {
  auto& C = DATAC;
  auto& V = KINVET;
  const int NL = C.NUMLOOP;
  for (int k = 0; k < 2 * NL && k < DIN_LD; ++k) DJAC[k] = 0.0;
  for (int i = 1; i <= NL; ++i) {
    double& fx = DJAC[i - 1];
    double& fy = DJAC[NL + i - 1];
    for (int c = 1; c <= C.NUMVET; ++c) {
      const double s = C.MATLOP(i, c);
      const int a = DINAM.MVAR(2, c);
      if (s == 0.0 || a == 0) continue;
      const double dx = V.DELTAX(c), dy = V.DELTAY(c);
      const double L = std::sqrt(dx * dx + dy * dy);
      const int l = L != 0.0 ? DINAM.MVAR(1, c) : 0;
      // For dx = 3, dy = 4, s = 1, om = 2, lam = 5: fx = -12 - 8 - 8 = -28 and fy = -16 + 6 + 6 =
      // -4.
      const double om = DINAM.VELV(a);
      const double lam = l != 0 ? DINAM.VELV(l) : 0.0;
      // Centripetal terms, then the two Coriolis halves one after the other.
      fx -= om * (s * dx) * om;
      if (l != 0) fx -= lam * (s * dy) / L * om;
      fy -= (s * dy) * om * om;
      if (l != 0) {
        fy += lam * (s * dx) / L * om;
        fx -= (s * dy) * lam / L * om;
        fy += (s * dx) * lam / L * om;
      }
    }
  }
}

void DRICRES(const double* TELAIO_0, double* VRES, double& RES) {
  RES = 0.0;
  const int n = 2 * DATAC.NUMLOOP + NINGR(DATAB.LIVELLO);
  for (int i = 0; i < n; ++i) {
    VRES[i] = -(VRES[i] - TELAIO_0[i]);
    const double a = std::fabs(VRES[i]);
    // The running maximum is rounded to single precision at each row; VRES keeps double.
    RES = float(RES > a ? RES : a);
  }
}
