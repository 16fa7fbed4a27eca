/*
 * Resets the applied actions to an empty state: entries, counts, gravity and the inertia switch on
 * levels 1 to 4, but table contents on the current level alone, which may also be level 0.
 */
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "model/datab.h"

void INIZIAF() {
  DATIFORZE.VIS_FORZE = true;
  int L = DATAB.LIVELLO;
  if (L >= 0 && L <= 4) {
    for (int t = 1; t <= MAX_TAB; ++t) {
      RecTabella& r = DATIFORZE.TABELLA(t, L);
      r.NULTIMO = 0;
      r.MODO_INTERP = 1;
      r.MODO_FUORI = 1;
      r.NOME = "";
      r.X.fill(0.0f);
      r.Y.fill(0.0f);
      r.Z.fill(0.0f);
      r.IN_USO = false;
    }
  }
  for (int l = 1; l <= 4; ++l) {
    for (int i = 1; i <= MAX_FORZE; ++i) {
      for (int k = 1; k <= 6; ++k) {
        DATIFORZE.MFORZE(i, k, l) = 0;
        DATIFORZE.MFORZE1(i, k, l) = 0.0f;
      }
      // Must follow the loop above, which zeroes field 6 along with the others; the active flag
      // starts at 1.
      DATIFORZE.MFORZE(i, 6, l) = 1;
      DATIFORZE.ANG(i, l) = 0.0f;
    }
    MASSE.GRAVX(l) = 0.0f;
    MASSE.GRAVY(l) = 0.0f;
    DATIFORZE.TOTFORZE(l) = 0;
    MASSE.INERZIA(l) = false;
    DATIFORZE.NUM_TAB(l) = 0;
  }
  DATIFORZE.VETF.fill(0.0f);
  DATIFORZE.VETC.fill(0.0f);
}
