/*
 * Goes through the nodes of the current level from the second on and stores, for each link to the
 * node before, the first vector that joins the same two nodes. On failure N counts the links
 * stored so far.
 */
#include "outputs/report/inimj2.h"

#include <cstdlib>

#include "app/messages.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"

bool INIMJ2(TabellaAste& IASTA, int& N) {
  const int l = DATAB.LIVELLO;
  N = 0;
  for (int i = 2; i <= DATAB.NNODI(l); ++i) {
    const int k = DATAB.KOD(i, l);
    if (DATAB.IPEN(i, l) != 1 || k == KOD_DIREZIONE_TERRA || k == KOD_DIREZIONE_ASTA) continue;
    const int a = MINORE(i - 1), b = MINORE(i);
    int j = 0;
    for (int v = 1; v <= DATAC.NUMVET && j == 0; ++v) {
      // The second end may carry a sign, and a vector may run either way along the link.
      const int e1 = DATAC.MATEST(1, v), e2 = std::abs(DATAC.MATEST(2, v));
      if ((e1 == a && e2 == b) || (e1 == b && e2 == a)) j = v;
    }
    if (j == 0) {
      ERRORE(std::string_view("ERRORE \"1\" IN \"INIMJ\"\0", 22));
      return false;
    }
    if (N >= MAXASTE) {
      ERRORE(std::string_view("ERRORE \"2\" IN \"INIMJ\"\0", 22));
      return false;
    }
    IASTA(++N) = j;
  }
  return true;
}
