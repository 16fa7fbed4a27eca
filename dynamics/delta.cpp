/*
 * Refreshes the vector table from the node coordinates; the caller must have put the configuration
 * wanted into XSOL and YSOL first.
 */
#include "dynamics/delta.h"

#include <cmath>
#include <cstdlib>

#include "dynamics/dynstate.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "model/datac.h"

void COORD1(double& X, double& Y, int N) {
  if (N < 1 || N > DATAB.NNODI(DATAB.LIVELLO) || N > MAXNODI) return;
  X = DATAB.XSOL(N);
  Y = DATAB.YSOL(N);
}

void DELTA1() {
  auto& C = DATAC;
  auto& V = KINVET;
  double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
  for (int i = 1; i <= C.NUMVET; ++i) {
    COORD1(xb, yb, std::abs(C.MATEST(2, i)));
    COORD1(xa, ya, C.MATEST(1, i));
    V.DELTAX(i) = xb - xa;
    V.DELTAY(i) = yb - ya;
    V.MODULO(i) = std::sqrt(V.DELTAX(i) * V.DELTAX(i) + V.DELTAY(i) * V.DELTAY(i));
    // The flag is only raised here, never lowered, so it outlasts later calls until DIN_PREPARA
    // clears it.
    if (DINAM.MVAR(1, i) != 0 && V.MODULO(i) == 0.0) DINAM.MODULO_NULLO = true;
  }
}
