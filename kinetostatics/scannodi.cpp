/*
 * Each scan overwrites the same NP and NP2 lists, whatever the level, while NELEM keeps a count
 * per level.
 */
#include "kinetostatics/scannodi.h"

#include "forces/masse.h"
#include "model/datab.h"

void CIN_SCANNODI(int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4) return;
  int n = DATAB.NNODI(LEVEL);
  if (n > 300) n = 300;
  int k = 0;
  for (int i = 2; i <= n; ++i) {
    int kod = DATAB.KOD(i, LEVEL);
    if (DATAB.IPEN(i, LEVEL) != 1 || kod == 8 || kod == 9) continue;
    ++k;
    if (k <= 75) {
      MASSE.NP(k) = i;
      MASSE.NP2(k) = i - 1;
    }
  }
  // k runs on past 75, so 80 matches store 75.
  MASSE.NELEM(LEVEL) = k > 75 ? 75 : k;
}
