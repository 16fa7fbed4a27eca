/*
 * Overwrites the model's node coordinates with the solved ones, for at most 300 nodes on levels 1
 * to 4.
 */
#include "forces/posizioni.h"

#include "model/datab.h"

void CARICA_XSOLYSOL() {
  const int l = DATAB.LIVELLO;
  if (l < 1 || l > 4) return;
  const int n = DATAB.NNODI(l) > 300 ? 300 : DATAB.NNODI(l);
  for (int i = 1; i <= n; ++i) {
    DATAB.XM(i, l) = DATAB.XSOL(i);
    DATAB.YM(i, l) = DATAB.YSOL(i);
  }
}
