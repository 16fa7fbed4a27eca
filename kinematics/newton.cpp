/*
 * Prepares the vector state from the digitized geometry and then corrects it by Newton-Raphson
 * until the residual is within tolerance. KIN_PREPARA comes first, because it stores the closure
 * sums TEL0 that each residual check uses. KIN_NEWTON then repeats residual, Jacobian, gear rows,
 * solution and update, with column N+1 of JAC carrying first the right-hand side and then the
 * solution.
 */
#include "kinematics/newton.h"

#include <cmath>

#include "gears/gears.h"
#include "kinematics/correction.h"
#include "kinematics/guideslide.h"
#include "kinematics/jacobian.h"
#include "kinematics/kinstate.h"
#include "kinematics/solver.h"
#include "kinematics/system.h"
#include "kinematics/unknowns.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

void KIN_PREPARA() {
  const int L = DATAB.LIVELLO;
  EQ_PATTINGUIDA(false);
  SKVETT();
  DELTA();
  TELAIO(KINSYS.TEL0.data());
  RICORD(KINVET.DETAX0, KINVET.DETAY0);
  for (int i = 1; i <= DATAB.NNODI(L); ++i) COORD(DATAB.XSOL(i), DATAB.YSOL(i), i);
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    KINVET.ANGLE(v) = DATAN3(KINVET.DELTAY(v), KINVET.DELTAX(v), 0.0);
  TEMPO = 0.0f;
}

int KIN_NEWTON(float TOLL, int MAXIT, bool& ARMED, int& ITER) {
  auto& S = KINSYS;
  const int L = DATAB.LIVELLO;
  const int N = KIN_NEQ();
  const int NG = NINGR(L);
  // Rows ahead of the gear rows: with 2 loops, 1 guide slider and 1 gear, E is 5, N is 6 and the
  // right-hand side is column 7.
  const int E = S.NUMPG + 2 * DATAC.NUMLOOP;
  S.MODULO_NULLO = false;
  for (int k = 1;; ++k) {
    ITER = k;
    if (k >= 3)
      for (int v = 1; v <= DATAC.NUMVET; ++v) KINVET.DELTAM(v) = 0.0f;
    TELAIO(JAC_COL(N + 1));
    double RESMAX = 0.0;
    RICRES(S.TEL0.data(), RESMAX);
    // A NaN would fail the tolerance comparison below and keep the loop correcting until MAXIT.
    if (std::isnan(RESMAX) || S.MODULO_NULLO) return NR_FALLITO;
    // At least one correction per step when there is anything to close.
    if (RESMAX <= double(TOLL) && !(k == 1 && DATAC.NUMLOOP > 0)) return NR_CONVERGE;
    if (k > MAXIT) return NR_FALLITO;
    JACOBI();
    if (NG > 0) {
      int nvar = 0;
      FIND_NVAR(nvar);
      COMPILA_MATRIX(NG, nvar);
    }
    if (S.MODULO_NULLO) return NR_FALLITO;
    // Copied before MRG2L, which overwrites JAC.
    if (ARMED) DATIINGR.JACINGR = S.JAC;
    int ier = 0;
    MRG2L(S.JAC.data(), KIN_MAXEQ, E + NG, 1, S.ITEMP.data(), 1.0e-30f, ier);
    if (ARMED && ier != 0) return NR_AZIONAMENTI;
    INCOGN(JAC_COL(N + 1));
    D1D2D3(KINVET.ANGLE);
    ARMED = false;
    if (S.MODULO_NULLO) return NR_FALLITO;
  }
}

