/*
 * Keeps the node and link references of the force entries valid while nodes are removed. Fields 2
 * and 3 hold nodes in classes 1 and 2, links in classes 3 and 4. A lost reference marks its entry
 * with type 0, and ELIMINA_FORZE then closes the gaps.
 */
#include "erase/forze.h"

#include <algorithm>

#include "erase/elimtab.h"
#include "erase/estremi.h"
#include "erase/remove.h"
#include "forces/datiforze.h"
#include "forces/forcop.h"
#include "model/datab.h"

namespace {

bool livello(int L) { return L >= 0 && L <= 4; }
int voci(int L) { return std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE); }

// A node reference after the edit of NODONEW.
int nodo_nuovo(int n) {
  if (n == 0) return 0;
  const int L = DATAB.LIVELLO, nn = std::min(DATAB.NNODI(L), MAXNODI);
  if (n < 0 || n > nn) return 0;
  // With node 4 removed, PUUG(4) = 7 and NODONEW(7) = 6, a force on node 4 moves to node 6. PUUG
  // must still hold old numbers here, so this runs before the node table is compacted.
  if (NODONEW(n) != 0) return NODONEW(n);
  return NODO_RINUMERATO(DATAB.PUUG(n, L));
}

// A link reference that names no link any more (0 is no reference).
bool asta_persa(int k) { return k != 0 && ESTREMI_PERSI(k); }

}  // namespace

void AGGIORNA_NODI_FORZE(int L) {
  if (!livello(L)) return;
  for (int i = 1; i <= voci(L); ++i) {
    const int c = GETFORCOP(DATIFORZE.MFORZE(i, 1, L));
    if (c == 1 || c == 2) DATIFORZE.MFORZE(i, 2, L) = nodo_nuovo(DATIFORZE.MFORZE(i, 2, L));
    if (c == 2) DATIFORZE.MFORZE(i, 3, L) = nodo_nuovo(DATIFORZE.MFORZE(i, 3, L));
  }
}

void CONTROLLA_MAT_FORZE(int L) {
  if (!livello(L)) return;
  for (int i = 1; i <= voci(L); ++i) {
    const int a = DATIFORZE.MFORZE(i, 2, L), b = DATIFORZE.MFORZE(i, 3, L);
    bool perso = false;
    switch (GETFORCOP(DATIFORZE.MFORZE(i, 1, L))) {
      case 1: perso = a == 0; break;
      case 2: perso = a == 0 || b == 0; break;
      case 3: perso = asta_persa(a); break;
      case 4: perso = asta_persa(a) || asta_persa(b); break;
      default: break;
    }
    if (perso) DATIFORZE.MFORZE(i, 1, L) = 0;
  }
  // Entries go before tables, so that a dropped entry no longer counts as a reader of its table.
  ELIMINA_FORZE(L);
  ELIMINA_TAB(L);
}

void ELIMINA_FORZE(int L) {
  if (!livello(L)) return;
  int i = 1;
  while (i <= voci(L)) {
    if (DATIFORZE.MFORZE(i, 1, L) != 0) {
      ++i;
      continue;
    }
    // i stays put, since the next entry now sits there: types 5, 0, 0, 7 become 5, 0, 7 and then
    // 5, 7.
    const int n = voci(L);
    for (int j = i + 1; j <= n; ++j)
      for (int f = 1; f <= 6; ++f) {
        DATIFORZE.MFORZE(j - 1, f, L) = DATIFORZE.MFORZE(j, f, L);
        DATIFORZE.MFORZE1(j - 1, f, L) = DATIFORZE.MFORZE1(j, f, L);
      }
    DATIFORZE.TOTFORZE(L) = n - 1;
  }
}

void DELETE_NODI_FORZE(int L, int N) {
  if (!livello(L)) return;
  for (int i = 1; i <= voci(L); ++i) {
    const int c = GETFORCOP(DATIFORZE.MFORZE(i, 1, L));
    // In the other classes these fields are link numbers, which could equal N by chance.
    if (c != 1 && c != 2) continue;
    if (DATIFORZE.MFORZE(i, 2, L) == N) DATIFORZE.MFORZE(i, 2, L) = 0;
    if (DATIFORZE.MFORZE(i, 3, L) == N) DATIFORZE.MFORZE(i, 3, L) = 0;
  }
}

void RESET_NODI_FORZE(int L) {
  if (!livello(L)) return;
  // With no entries left, a later ELIMINA_TAB would remove every table of the level.
  DATIFORZE.TOTFORZE(L) = 0;
  for (int i = 1; i <= MAX_FORZE; ++i)
    for (int f = 1; f <= 6; ++f) {
      DATIFORZE.MFORZE(i, f, L) = 0;
      DATIFORZE.MFORZE1(i, f, L) = 0.0f;
    }
}
