/*
 * Groups the nodes of the current level into rigid elements and fills two matching tables: MASSE
 * lists the nodes of an element, INCOGNITE the elements of a node. CIN_RICERCA creates elements
 * and attaches the points they carry in one ascending sweep, then attaches sliders, and last
 * passes the lists along chains of coincident nodes. Attaching goes through primo, so a master
 * must already be registered.
 */
#include "kinetostatics/ricerca.h"

#include "forces/masse.h"
#include "kinetostatics/incognite.h"
#include "model/datab.h"

namespace {

int lev() { return DATAB.LIVELLO; }

// Element E registered at node N.
void registra(int e, int n) {
  auto& I = INCOGNITE;
  if (n < 1 || n > 300) return;
  if (I.NEL(n) >= CIN_MAXNEL) {
    CIN_LIMITE("Troppi elementi su un nodo (massimo 75)");
    return;
  }
  ++I.NEL(n);
  I.ELEMENTI(n, I.NEL(n)) = e;
}

// Node N joins element E as a further node.
void aggiungi(int e, int n) {
  if (e < 1 || e > MASSE.NELEM(lev())) {
    CIN_LIMITE("Un nodo dipende da un nodo master che non appartiene ad alcun elemento");
    return;
  }
  if (MASSE.NNSEC(e) >= CIN_MAXSEC) {
    CIN_LIMITE("Troppi nodi su un elemento (massimo 30 oltre agli estremi)");
    return;
  }
  ++MASSE.NNSEC(e);
  MASSE.NS(e, MASSE.NNSEC(e)) = n;
  registra(e, n);
}

int primo(int n) { return n >= 1 && n <= 300 ? INCOGNITE.ELEMENTI(n, 1) : 0; }

}  // namespace

void CIN_LIMITE(const char* TESTO) {
  // Only the first message is kept; CIN_RICERCA empties the text when it starts.
  if (INCOGNITE.LIMITE.trimmed().empty()) INCOGNITE.LIMITE = TESTO;
}

void CIN_RICERCA() {
  auto& I = INCOGNITE;
  const int L = lev();
  int nn = DATAB.NNODI(L);
  if (nn > 300) nn = 300;
  I.LIMITE = "";
  // 1. Empty lists.
  MASSE.NELEM(L) = 0;
  for (int n = 1; n <= nn; ++n) {
    I.NEL(n) = 0;
    // primo reads ELEMENTI without looking at NEL, so old entries must go for it to return 0 on a
    // node without elements.
    for (int j = 1; j <= CIN_MAXNEL; ++j) I.ELEMENTI(n, j) = 0;
  }
  // 2. Links and the points fixed to them.
  for (int i = 2; i <= nn; ++i) {
    const int kod = DATAB.KOD(i, L);
    if (kod == 8) continue;
    if (kod == 9) {
      int m = DATAB.ELEM(i, L);
      if (m == 0) m = DATAB.ELEM(i - 1, L);
      aggiungi(primo(m), i);
      continue;
    }
    if (DATAB.IPEN(i, L) == 1) {
      if (MASSE.NELEM(L) >= CIN_MAXELEM) {
        CIN_LIMITE("Troppi elementi (massimo 75)");
      } else {
        const int k = ++MASSE.NELEM(L);
        MASSE.NNSEC(k) = 0;
        MASSE.NP(k) = i;
        MASSE.NP2(k) = i - 1;
        registra(k, i);
        registra(k, i - 1);
      }
    }
    if (DATAB.ELEM(i, L) != 0) aggiungi(primo(DATAB.ELEM(i, L)), i);
  }
  // 3. Carriages and sliders running on a link.
  for (int n = 1; n <= nn; ++n) {
    const int p = DATAB.PUMEC(n, L);
    if (DATAB.PUUG(n, L) != 0 || p == 0) continue;
    if (p < 1 || p >= 300) {
      CIN_LIMITE("Nodo di riferimento di un carrello fuori tabella");
      continue;
    }
    const int kp = DATAB.KOD(p, L);
    if (kp == 8 || kp == 11) continue;
    // Otherwise the guide is the link from p to p + 1, looked up at p + 1 because p may list the
    // link before it first: with links 1-2 and 2-3, primo(2) is element 1 and primo(3) element 2.
    if (kp == 9)
      aggiungi(primo(DATAB.ELEM(p, L)), n);
    else
      aggiungi(primo(p + 1), n);
  }
  // 4. Chains of coincident nodes: the next node of a chain lists the elements of the
  // node before it.
  for (int n = 1; n <= nn; ++n) {
    const int s = DATAB.PUUG(n, L);
    if (s == 0) continue;
    const int k = I.NEL(n);
    // In a chain 2, 5, 7 the ascending order has already given node 5 the elements of node 2 when
    // its list goes on to 7.
    for (int j = 1; j <= k; ++j) registra(I.ELEMENTI(n, j), s);
  }
}
