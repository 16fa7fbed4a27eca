/*
 * Asks what to do with the actions applied to the mechanism and clears column 6 of the MFORZE rows
 * concerned, leaving the rows and TOTFORZE as they are. Driven links are read from AZROT and
 * driven nodes from AZLIN, so both tables must already describe the current level. The kind in
 * column 1 decides whether the references of a row are compared with links or with nodes.
 */
#include "kinetostatics/dinamica.h"

#include <string>

#include "app/menu.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "kinetostatics/incognite.h"
#include "model/datab.h"

namespace {

// These kinds and those of di_nodo are disjoint and together cover 1 to 15; a kind in neither list
// is left on by M.
bool di_asta(int kind) {
  switch (kind) {
    case 4: case 5: case 6: case 7: case 10: case 11: case 13: case 15: return true;
    default: return false;
  }
}
bool di_nodo(int kind) {
  switch (kind) {
    case 1: case 2: case 3: case 8: case 9: case 12: case 14: return true;
    default: return false;
  }
}

// Switches off the link actions whose first reference is A or B.
void spegni_aste(int a, int b) {
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= DATIFORZE.TOTFORZE(L) && i <= 20; ++i) {
    const int r = DATIFORZE.MFORZE(i, 2, L);
    if (di_asta(DATIFORZE.MFORZE(i, 1, L)) && (r == a || r == b)) DATIFORZE.MFORZE(i, 6, L) = 0;
  }
}

}  // namespace

void CINETO_DINAMICA() {
  const int L = DATAB.LIVELLO;
  auto& F = DATIFORZE;
  const int tot = F.TOTFORZE(L) > 20 ? 20 : F.TOTFORZE(L);
  if (tot == 0) return;
  const std::string testo = std::string("   ATTENZIONE !\n \n SONO PRESENTI FORZE SUL MECCANISMO..\n \n") +
                            " [P]--> Proseguo \n [E]--> Elimino tutte le forze e coppie e Proseguo\n" +
                            " [M]--> Elimino oggetti sui moventi e Proseguo" + '\0';
  char c = 0;
  for (;;) {
    MENU(0.06f, 0.5f, testo, c, 0, 7, 5, 10);
    if (c == 'P' || c == 'E' || c == 'M') break;
  }
  if (c == 'P') return;
  if (c == 'E') {
    for (int i = 1; i <= tot; ++i) F.MFORZE(i, 6, L) = 0;
    return;
  }
  // Driven links.
  const auto& I = INCOGNITE;
  const int ne = MASSE.NELEM(L);
  for (int k = 1; k <= ne; ++k) {
    if (I.AZROT(k, 1) == 1) {
      spegni_aste(k, k);
      continue;
    }
    for (int col = 2; col <= 20; ++col) {
      if (I.AZROT(k, col) != 1) continue;
      // A relative driver marks one column in the rows of both its links. With ones in column 3 of
      // rows 2 and 5, k = 2 finds k2 = 5 and both links are handled; at k = 5 no later row
      // matches.
      for (int k2 = k + 1; k2 <= ne; ++k2)
        if (I.AZROT(k2, col) == 1) {
          spegni_aste(k, k2);
          break;
        }
    }
  }
  // Driven nodes.
  const int nn = DATAB.NNODI(L) > 300 ? 300 : DATAB.NNODI(L);
  for (int n = 1; n <= nn; ++n) {
    if (I.AZLIN(n, 1) != 1) continue;
    // Both references are tested, so an action naming two nodes goes off when either one is
    // driven.
    for (int i = 1; i <= tot; ++i)
      if (di_nodo(F.MFORZE(i, 1, L)) && (F.MFORZE(i, 2, L) == n || F.MFORZE(i, 3, L) == n)) F.MFORZE(i, 6, L) = 0;
  }
}
