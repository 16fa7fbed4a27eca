/*
 * Expresses the peak accelerations and velocity of one law segment as numbers free of its lift and
 * duration. CA_CV chooses the source by shape code: seven-part shapes are worked out through
 * CALCLEMO, polynomials come from a table, a third group uses peaks stored in LEGINP, and shape 15
 * gives fixed values. A shape outside 1..15 leaves the three outputs as they were.
 */
#include "laws/cacv.h"

#include <algorithm>
#include <cmath>

#include "laws/leginp.h"
#include "model/datab.h"

namespace {

constexpr float PI = 3.1415927f;
constexpr float NONE = 999.9f;

// abs(num/H), or 999.9 when num is not below 1000 abs(H).
float coefficient(float num, float H) {
  // Testing before dividing also covers H = 0, where even num = 0 gives 999.9. With H = 2, a num
  // of 1999 gives 999.5 and 2000 gives 999.9.
  if (std::fabs(num) >= 1000.0f * std::fabs(H)) return NONE;
  return std::fabs(num / H);
}

}  // namespace

void POLINOMIALI(int SUBTYPE, float& CAP, float& CAM, float& CV) {
  static const float CA[6] = {6.0f, 5.7735023f, 7.2497301f, 7.5131884f, 9.3719759f, 11.266575f};
  static const float CVT[6] = {1.5f, 1.875f, 1.9444444f, 2.1875f, 2.4609375f, 2.70703125f};
  if (SUBTYPE < 1 || SUBTYPE > 6) return;
  CAP = CA[SUBTYPE - 1];
  CAM = CA[SUBTYPE - 1];
  CV = CVT[SUBTYPE - 1];
}

float SETTE_TRATTI(const Phase7& D, float& A1, float& A2, int MODE) {
  // A quarter sine averages 2/pi of its plateau. Durations 0.25, 0.5, 0.25 with A1 = 1 give 0.159
  // + 0.5 + 0.159 = 0.818.
  if (MODE == 0) return (2.0f * D(1) / PI + D(2) + 2.0f * D(3) / PI) * A1;
  if (MODE != 1) return 0.0f;
  const double pi = 3.14159265358979;
  double d[8];
  for (int k = 1; k <= 7; ++k) d[k] = D(k);
  const double k1 = 2 * d[1] / pi, k3 = 2 * d[3] / pi, k5 = 2 * d[5] / pi, k7 = 2 * d[7] / pi;
  const double c1 = k1 + d[2] + k3, c2 = k5 + d[6] + k7;
  const double X = (d[6] + k7) * (d[5] - k5 + d[6] / 2) + k7 * (d[6] / 2 + d[7] - k7);
  const double Y = k1 * (d[1] - k1 + d[2] / 2) + (d[2] + k1) * (d[2] / 2 + d[3] - k3) +
                   c1 * (k3 + d[4] + k5);
  // The levels solve A1 * c1 = A2 * c2, so the velocity gained is lost again, and A1 * Y + A2 * X
  // = 1, the unit lift.
  const double det = c1 * X + c2 * Y;
  if (det == 0.0) return 0.0f;
  A1 = float(c2 / det);
  A2 = float(c1 / det);
  return float(c2 / det * c1);
}

void CA_CV(int SHAPE, int I, int J, float& CAP, float& CAM, float& CV) {
  const int L = DATAB.LIVELLO;
  // TEFG and HF are running totals, so a segment's own duration and lift are differences from the
  // segment before.
  const float T = (I == 1) ? LEGINP.TEFG(1, J, L) : LEGINP.TEFG(I, J, L) - LEGINP.TEFG(I - 1, J, L);
  const float H = (I == 1) ? LEGINP.HF(1, J, L) : LEGINP.HF(I, J, L) - LEGINP.HF(I - 1, J, L);
  if (SHAPE >= 1 && SHAPE <= 5) {
    Phase7 f, d, c, k, v, p;
    for (int m = 1; m <= 7; ++m) f(m) = LEGINP.DAL(m, I, J, L);
    const float vi = LEGINP.VI_VF(1, I, J, L), vf = LEGINP.VI_VF(2, I, J, L);
    float sfin = 0.0f, vfin = 0.0f, A1 = 0.0f, A2 = 0.0f;
    int16_t st = 0;
    CALCLEMO(T, H, 0.0f, vf - vi, vi, 1, f, sfin, vfin, st, d, c, k, A1, A2, v, p);
    if (st != 0) {  // no duration or no diagram: nothing can be formed
      CAP = CAM = CV = NONE;
      return;
    }
    CAP = coefficient(A1 * T * T, H);
    CAM = coefficient(A2 * T * T, H);
    // The durations that CALCLEMO used (fractions normalised to a sum of 1).
    const float g = SETTE_TRATTI(d, A1, A2, 0);
    // The velocity can peak at either end or where the accelerating half stops: vi = 1, vf = 0 and
    // g = 2 give 3.
    const float vp = std::max({std::fabs(vi), std::fabs(vf), std::fabs(vi + g)});
    CV = coefficient(vp * T, H);
  } else if (SHAPE >= 6 && SHAPE <= 11) {
    POLINOMIALI(SHAPE - 5, CAP, CAM, CV);
  } else if (SHAPE >= 12 && SHAPE <= 14) {
    CAP = coefficient(LEGINP.ACCMAX1(1, I, J, L) * T * T, H);
    CAM = coefficient(LEGINP.ACCMAX1(2, I, J, L) * T * T, H);
    CV = coefficient(LEGINP.VELMAX1(I, J, L) * T, H);
  } else if (SHAPE == 15) {
    CAP = 0.0f;
    CAM = 0.0f;
    CV = 1.0f;
  }
}
