#include "erase/elimtab.h"

#include "forces/datiforze.h"

void ELIMINA_TAB(int LEVEL) {
  if (LEVEL < 0 || LEVEL > 4) return;
  int nt = DATIFORZE.NUM_TAB(LEVEL), nf = DATIFORZE.TOTFORZE(LEVEL);
  for (int t = 1; t <= nt && t <= 21; ++t) {
    bool used = false;
    for (int v = 1; v <= nf && v <= MAX_FORZE && !used; ++v)
      used = DATIFORZE.MFORZE(v, 4, LEVEL) == t || DATIFORZE.MFORZE(v, 5, LEVEL) == t;
    if (!used) DATIFORZE.TABELLA(t, LEVEL).NULTIMO = 0;
  }
}
