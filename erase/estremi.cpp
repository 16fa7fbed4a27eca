#include "erase/estremi.h"

#include <algorithm>

#include "erase/remove.h"
#include "forces/masse.h"
#include "model/datab.h"

namespace {
int salvate() { return std::clamp(MASSE.NELEM(0), 0, 75); }
}  // namespace

void RESETESTREMI() {
  ESTR1.fill(0);
  ESTR2.fill(0);
  MASSE.NELEM(0) = 0;
}

void DELETEESTREMI(int N) {
  for (int k = 1; k <= salvate(); ++k) {
    if (ESTR1(k) == N) ESTR1(k) = 0;
    if (ESTR2(k) == N) ESTR2(k) = 0;
  }
}

void AGGIORNA_ESTREMI() {
  for (int k = 1; k <= salvate(); ++k) {
    ESTR1(k) = NODO_RINUMERATO(ESTR1(k));
    ESTR2(k) = NODO_RINUMERATO(ESTR2(k));
  }
}

bool ESTREMI_PERSI(int K) { return K < 1 || K > salvate() || ESTR1(K) <= 0 || ESTR2(K) <= 0; }

int ASTA_SALVATA(int K) {
  if (ESTREMI_PERSI(K)) return 0;
  const int n = std::clamp(MASSE.NELEM(DATAB.LIVELLO), 0, 75);
  for (int j = 1; j <= n; ++j)
    if (MASSE.NP(j) == ESTR1(K) && MASSE.NP2(j) == ESTR2(K)) return j;
  return 0;
}
