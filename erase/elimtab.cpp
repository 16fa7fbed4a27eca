#include "erase/elimtab.h"

#include <algorithm>

#include "forces/datiforze.h"
#include "forces/forcop.h"

namespace {

int voci(int L) { return std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE); }
int tabelle(int L) { return std::clamp(DATIFORZE.NUM_TAB(L), 0, 21); }

// Whether field F (4 or 5) of entry I holds a table its type reads.
bool legge(int I, int F, int L) { return NUMERO_TABELLE(DATIFORZE.MFORZE(I, 1, L)) >= F - 3; }

}  // namespace

void ELIMINA_TAB(int L) {
  if (L < 0 || L > 4) return;
  DATIFORZE.NUM_TAB(L) = tabelle(L);
  // References outside every table record name no table. (Files of the older form
  // carry no table count: their tables lie beyond NUM_TAB and are kept.)
  for (int j = 1; j <= voci(L); ++j)
    for (int f = 4; f <= 5; ++f) {
      int& r = DATIFORZE.MFORZE(j, f, L);
      if (legge(j, f, L) && (r < 0 || r > 21)) r = 0;
    }
  // 1. Marking: a table that no entry reads gets no points.
  for (int t = 1; t <= tabelle(L); ++t) {
    bool usata = false;
    for (int j = 1; j <= voci(L) && !usata; ++j)
      for (int f = 4; f <= 5; ++f)
        if (legge(j, f, L) && DATIFORZE.MFORZE(j, f, L) == t) usata = true;
    if (!usata) {
      DATIFORZE.TABELLA(t, L).NULTIMO = 0;
      DATIFORZE.TABELLA(t, L).IN_USO = false;
    }
  }
  // 2. Removal of every table with no points; the references above it move down.
  int t = 1;
  while (t <= tabelle(L)) {
    if (DATIFORZE.TABELLA(t, L).NULTIMO != 0) {
      ++t;
      continue;
    }
    const int n = tabelle(L);
    for (int k = t + 1; k <= n; ++k) DATIFORZE.TABELLA(k - 1, L) = DATIFORZE.TABELLA(k, L);
    DATIFORZE.NUM_TAB(L) = n - 1;
    for (int j = 1; j <= voci(L); ++j)
      for (int f = 4; f <= 5; ++f) {
        int& r = DATIFORZE.MFORZE(j, f, L);
        if (r > t) --r;
        else if (r == t && legge(j, f, L)) r = 0;  // it read the table that went
      }
  }
}
