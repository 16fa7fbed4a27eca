#include "erase/purge.h"

#include <algorithm>

#include "erase/copia.h"
#include "erase/forze.h"
#include "erase/remove.h"
#include "kinetostatics/ricerca.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {
int lev() { return DATAB.LIVELLO; }
int nnodi() { return std::clamp(DATAB.NNODI(lev()), 0, MAXNODI); }
}  // namespace

bool NODO_ISOLATO(int N) {
  const int L = lev();
  if (N < 1 || N > nnodi()) return false;
  if (DATAB.IPEN(N, L) != 0) return false;
  if (N < nnodi() && DATAB.IPEN(N + 1, L) != 0) return false;
  if (DATAB.ELEM(N, L) != 0) return false;
  switch (DATAB.KOD(N, L)) {
    case KOD_CERNIERA_TERRA: case KOD_CARRELLO_TERRA: case KOD_PATTINO_TERRA:
    case KOD_DIREZIONE_TERRA: case KOD_GUIDA:
      return DATAB.PUUG(N, L) != 0;
    case KOD_CARRELLO: case KOD_PATTINO:
      return DATAB.PUMEC(N, L) == 0;
    default:
      return true;
  }
}

void RIORDINA_MOVENTI(int N) {
  const int L = lev();
  const int next = DATAB.PUUG(N, L);
  const int nd = std::clamp(LEGINP.NINP(L), 0, 40);
  for (int d = 1; d <= nd; ++d) {
    if (LEGINP.NODINP1(d, L) == N) LEGINP.NODINP1(d, L) = next;
    if (LEGINP.NODINP2(d, L) == N) LEGINP.NODINP2(d, L) = next;
  }
}

void RIORDINA_PUUG(int N) {
  const int L = lev();
  for (int i = 1; i <= nnodi(); ++i)
    if (DATAB.PUUG(i, L) == N) DATAB.PUUG(i, L) = DATAB.PUUG(N, L);
  DATAB.PUUG(N, L) = 0;
}

void PURGENODI() {
  const int L = lev();
  if (L < 1 || L > 4) return;
  // 1.-2. Mass data, link ends and forces into the spare copy.
  SAVEMASS();
  COPY_DATI_FORZE(L, 0);
  // 3. One isolated node at a time; the node after it takes its number.
  int i = 1;
  while (i <= nnodi()) {
    if (!NODO_ISOLATO(i)) {
      ++i;
      continue;
    }
    const int prima = nnodi();
    RIORDINA_MOVENTI(i);
    for (int j = 1; j <= prima; ++j) NODONEW(j) = j;
    NODONEW(i) = DATAB.PUUG(i, L);
    AGGIORNA_NODI_FORZE(0);
    RIORDINA_PUUG(i);
    REMOVE_NODO(i, true);
    if (nnodi() < 1) break;
    if (nnodi() >= prima) ++i;  // nothing went: never examine the same node for ever
  }
  // 4.-6. Forces back, links rebuilt, mass data back by link number.
  COPY_DATI_FORZE(0, L);
  CIN_RICERCA();
  COPYMASS(0, L);
}
