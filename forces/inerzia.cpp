/*
 * Both routines fill link slots 1 to 75 of the current level, used or not, leaving other levels
 * alone.
 */
#include "forces/inerzia.h"

#include "forces/masse.h"
#include "model/datab.h"

void DEF_IN() {
  const int L = DATAB.LIVELLO;
  for (int k = 1; k <= 75; ++k) {
    MASSE.M(k, L) = 0.0f;
    MASSE.MJ(k, L) = 0.0f;
  }
}

void INITBAR() {
  const int L = DATAB.LIVELLO;
  for (int k = 1; k <= 75; ++k) {
    MASSE.XG(k, L) = 0.5f;
    MASSE.YG(k, L) = 0.0f;
  }
}
