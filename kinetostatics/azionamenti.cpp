/*
 * Fills the INCOGNITE tables with the reaction components of each node and the marks of the
 * drivers. CIN_INCOGNITE sorts the nodes by joint kind, then CIN_AZIONAMENTI turns the drivers in
 * LEGINP into marks on elements and nodes. Both raise CIN_IMPOSTAZIONE, which makes the assembly
 * find its rows anew, so a change to these tables must keep that step.
 */
#include "kinetostatics/azionamenti.h"

#include "kinetostatics/incognite.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"

namespace {

int nodi() {
  const int n = DATAB.NNODI(DATAB.LIVELLO);
  return n > 300 ? 300 : n;
}

// Element 0 stands for a node outside the table; marca then records the limit instead of writing
// to AZROT.
int elemento(int n) { return n >= 1 && n <= 300 ? INCOGNITE.ELEMENTI(n, 1) : 0; }

void marca(int e, int k) {
  if (e >= 1 && e <= CIN_MAXELEM)
    INCOGNITE.AZROT(e, k) = 1;
  else
    CIN_LIMITE("Un movente agisce su un nodo che non appartiene ad alcun elemento");
}

}  // namespace

void CIN_INCOGNITE() {
  ++CIN_IMPOSTAZIONE;
  auto& I = INCOGNITE;
  const int nn = nodi();
  for (int n = 1; n <= nn; ++n) {
    I.MAT_IN(n, 1) = I.MAT_IN(n, 2) = I.MAT_IN(n, 3) = 0;
    if (ISCERNIERA(n) || ISCARRELLO(n)) {
      I.MAT_IN(n, 1) = I.MAT_IN(n, 2) = 1;
    } else if (ISPATTINO(n)) {
      I.MAT_IN(n, 1) = I.MAT_IN(n, 2) = I.MAT_IN(n, 3) = 1;
    }
  }
}

void CIN_AZIONAMENTI() {
  ++CIN_IMPOSTAZIONE;
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  I.AZROT.fill(0);
  I.AZLIN.fill(0);
  I.NCOL_AZROT = 2;
  for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i) {
    const int f = LEGINP.NODINP1(i, L), s = LEGINP.NODINP2(i, L);
    const int tipo = LEGINP.ITIPO(i, L);
    if (tipo == 1) {
      marca(elemento(f), 1);
    } else if (tipo == 2) {
      const int a = ILAST(f);
      if (a < 1 || a > 300) {
        CIN_LIMITE("Un movente lineare agisce su un nodo fuori tabella");
        continue;
      }
      const int p = f >= 1 && f <= 300 ? DATAB.PUMEC(f, L) : 0;
      I.AZLIN(a, 1) = 1;
      if (p > 0 && p <= 300 && DATAB.KOD(p, L) == 11)
        I.AZLIN(a, 2) = DATAB.PUMEC(a, L);
      else
        I.AZLIN(a, 2) = ILAST(s);
    } else {
      if (I.NCOL_AZROT > 20) {
        CIN_LIMITE("Troppi moventi rotativi relativi (massimo 19)");
        continue;
      }
      // Column 1 is kept for absolute drivers, and NCOL_AZROT stays one past the last column used:
      // two relative drivers fill columns 2 and 3 and leave 4.
      const int k = I.NCOL_AZROT;
      marca(elemento(f), k);
      marca(elemento(s), k);
      ++I.NCOL_AZROT;
    }
  }
}

bool MOVLIN_SU_NODO(int NODE) {
  if (!NODO_VALIDO(NODE)) return false;
  const int a = ILAST(NODE);
  return a >= 1 && a <= 300 && INCOGNITE.AZLIN(a, 1) == 1;
}
