/*
 * Copies force, table and mass data between levels and refits link numbers once the links are
 * rebuilt. SAVEMASS puts the current level's masses and link ends in level 0; after the rebuild,
 * RECOVERMASS and AGGIORNACOPPIE turn saved link numbers into present ones through ASTA_SALVATA.
 */
#include "erase/copia.h"

#include <algorithm>

#include "app/messages.h"
#include "erase/elimtab.h"
#include "erase/estremi.h"
#include "erase/forze.h"
#include "forces/datiforze.h"
#include "forces/forcop.h"
#include "forces/masse.h"
#include "model/datab.h"

namespace {
bool livello(int L) { return L >= 0 && L <= 4; }
}  // namespace

void COPY_DATI_FORZE(int FROM, int TO) {
  if (!livello(FROM) || !livello(TO) || FROM == TO) return;
  DATIFORZE.TOTFORZE(TO) = DATIFORZE.TOTFORZE(FROM);
  for (int i = 1; i <= MAX_FORZE; ++i)
    for (int f = 1; f <= 6; ++f) {
      DATIFORZE.MFORZE(i, f, TO) = DATIFORZE.MFORZE(i, f, FROM);
      DATIFORZE.MFORZE1(i, f, TO) = DATIFORZE.MFORZE1(i, f, FROM);
    }
  DATIFORZE.NUM_TAB(TO) = DATIFORZE.NUM_TAB(FROM);
  for (int t = 1; t <= 21; ++t) DATIFORZE.TABELLA(t, TO) = DATIFORZE.TABELLA(t, FROM);
}

void COPYMASS(int FROM, int TO) {
  if (!livello(FROM) || !livello(TO)) return;
  const int n = std::clamp(MASSE.NELEM(FROM), 0, 75);
  for (int k = 1; k <= n; ++k) {
    MASSE.M(k, TO) = MASSE.M(k, FROM);
    MASSE.MJ(k, TO) = MASSE.MJ(k, FROM);
    MASSE.XG(k, TO) = MASSE.XG(k, FROM);
    MASSE.YG(k, TO) = MASSE.YG(k, FROM);
  }
  MASSE.NELEM(TO) = n;
}

void SAVEMASS() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  // Must precede the loop, which would otherwise lose the ends it has just stored.
  RESETESTREMI();
  const int n = std::clamp(MASSE.NELEM(L), 0, 75);
  for (int k = 1; k <= n; ++k) {
    ESTR1(k) = MASSE.NP(k);
    ESTR2(k) = MASSE.NP2(k);
  }
  COPYMASS(L, 0);
}

void RECOVERMASS() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int n = std::clamp(MASSE.NELEM(0), 0, 75);
  for (int k = 1; k <= n; ++k) {
    // If saved link 5 is now link 3, j is 3 and M(3, L) takes M(5, 0).
    const int j = ASTA_SALVATA(k);
    if (j == 0) continue;
    MASSE.M(j, L) = MASSE.M(k, 0);
    MASSE.MJ(j, L) = MASSE.MJ(k, 0);
    MASSE.XG(j, L) = MASSE.XG(k, 0);
    MASSE.YG(j, L) = MASSE.YG(k, 0);
  }
}

void AGGIORNACOPPIE(int L) {
  if (!livello(L)) return;
  bool persa = false;
  const int n = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  for (int i = 1; i <= n; ++i) {
    // References into the table: the new numbers overwrite the saved ones, so a second call would
    // translate them twice.
    int& a = DATIFORZE.MFORZE(i, 2, L);
    int& b = DATIFORZE.MFORZE(i, 3, L);
    if (a == 0) ERRORE("debug: Err asta1=0 in AggiornaCoppiie()");
    const int c = GETFORCOP(DATIFORZE.MFORZE(i, 1, L));
    if (c != 3 && c != 4) continue;
    if (a != 0) a = ASTA_SALVATA(a);
    bool senza = a == 0;
    if (c == 4 && b != 0) {
      b = ASTA_SALVATA(b);
      if (b == 0) senza = true;
    }
    // Every later evaluation needs the links a couple names.
    if (senza) {
      DATIFORZE.MFORZE(i, 1, L) = 0;
      persa = true;
    }
  }
  // Waits for the end of the loop, because removal shifts later entries down and the loop would
  // skip one.
  if (persa) {
    ELIMINA_FORZE(L);
    ELIMINA_TAB(L);
  }
}
