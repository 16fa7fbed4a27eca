/*
 * Fills the shape fractions with zeros, or one segment with a symmetric set of sum 1.
 */
#include "lawedit/resetdal.h"

#include "laws/leginp.h"

void RESET_ALL_DAL() { LEGINP.DAL.fill(0.0f); }

void SETDAL_STANDARD(float* D) {
  static constexpr float STD[7] = {0.125f, 0.25f, 0.125f, 0.0f, 0.125f, 0.25f, 0.125f};
  for (int k = 0; k < 7; ++k) D[k] = STD[k];
}
