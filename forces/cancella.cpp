#include "forces/cancella.h"

#include <algorithm>

#include "erase/elimtab.h"
#include "forces/drawforces.h"
#include "model/datab.h"

void AZZERA_TABELLA(RecTabella& R) {
  R.IN_USO = false;
  R.MODO_INTERP = 1;
  R.NOME = "";
  R.X.fill(0.0f);
  R.Y.fill(0.0f);
  R.Z.fill(0.0f);
  R.NULTIMO = 0;
}

void RIMUOVI_TABELLA(int T, int L) {
  if (L < 0 || L > 4) return;
  const int n = std::min(DATIFORZE.NUM_TAB(L), MAX_TAB);
  if (T < 1 || T > n) return;
  // 1-4. The record goes; the ones after it move down; the former last is reset.
  AZZERA_TABELLA(DATIFORZE.TABELLA(T, L));
  DATIFORZE.NUM_TAB(L) = n - 1;
  for (int k = T; k <= n - 1; ++k) DATIFORZE.TABELLA(k, L) = DATIFORZE.TABELLA(k + 1, L);
  AZZERA_TABELLA(DATIFORZE.TABELLA(n, L));
  // 5. The references above it, first tables then second tables.
  const int tot = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  for (int f = 4; f <= 5; ++f)
    for (int k = 1; k <= tot; ++k)
      if (DATIFORZE.MFORZE(k, f, L) > T) --DATIFORZE.MFORZE(k, f, L);
}

void CANCELLA_FORZA_O_COPPIA(int I) {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int tot = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  if (I < 1 || I > tot) return;
  // 1-2. Its tables; the first removal may already have renumbered the second.
  const int k = DATIFORZE.MFORZE(I, 1, L);
  if ((k >= 8 && k <= 15) || (k >= 20 && k <= 22) || (k >= 26 && k <= 28)) {
    RIMUOVI_TABELLA(DATIFORZE.MFORZE(I, 4, L), L);
  } else if ((k >= 17 && k <= 19) || (k >= 23 && k <= 25)) {
    RIMUOVI_TABELLA(DATIFORZE.MFORZE(I, 4, L), L);
    RIMUOVI_TABELLA(DATIFORZE.MFORZE(I, 5, L), L);
  }
  // 3-4. The entries after it move down; the former last is cleared.
  DATIFORZE.TOTFORZE(L) = tot - 1;
  for (int j = I; j <= tot - 1; ++j) {
    for (int f = 1; f <= 6; ++f) {
      DATIFORZE.MFORZE(j, f, L) = DATIFORZE.MFORZE(j + 1, f, L);
      DATIFORZE.MFORZE1(j, f, L) = DATIFORZE.MFORZE1(j + 1, f, L);
    }
    DATIFORZE.ANG(j, L) = DATIFORZE.ANG(j + 1, L);
  }
  for (int f = 1; f <= 6; ++f) {
    DATIFORZE.MFORZE(tot, f, L) = 0;
    DATIFORZE.MFORZE1(tot, f, L) = 0.0f;
  }
  DATIFORZE.ANG(tot, L) = 0.0f;
  // 5-6. Tables no action reads any more, then the scheme.
  int livello = L;
  ELIMINA_TAB(livello);
  DISEGNA_FORZE_COPPIE(DATIFORZE.VIS_FORZE);
}
