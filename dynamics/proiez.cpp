/*
 * Applies one step's increments to the vector components in KINVET, stretching before turning, so
 * the rotation acts on the new length.
 */
#include "dynamics/proiez.h"

#include <cmath>

#include "dynamics/dynstate.h"
#include "kinematics/kinstate.h"
#include "model/datac.h"

void PROIEZ(const double* DELTAV) {
  auto& V = KINVET;
  for (int c = 1; c <= DATAC.NUMVET; ++c) {
    const int l = DINAM.MVAR(1, c);
    if (l != 0) {
      // The direction in single precision, the sums in double.
      const float x = float(V.DELTAX(c)), y = float(V.DELTAY(c));
      float L = std::sqrt(x * x + y * y);
      // Both components are then 0/1 = 0, which avoids 0/0 and adds nothing.
      if (L == 0.0f) L = 1.0f;
      const float ux = x / L, uy = y / L;
      V.DELTAX(c) = double(ux) * DELTAV[l - 1] + V.DELTAX(c);
      V.DELTAY(c) = double(uy) * DELTAV[l - 1] + V.DELTAY(c);
    }
    const int a = DINAM.MVAR(2, c);
    if (a != 0) {
      // The rotation in single precision.
      const float x = float(V.DELTAX(c)), y = float(V.DELTAY(c)), d = float(DELTAV[a - 1]);
      const float s = std::sin(d), k = std::cos(d);
      // Uses the copies x and y, so overwriting DELTAX does not disturb DELTAY.
      V.DELTAX(c) = double(x * k - y * s);
      V.DELTAY(c) = double(k * y + x * s);
    }
  }
}
