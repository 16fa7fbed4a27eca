#include "erase/remove.h"

#include <algorithm>

#include "erase/estremi.h"
#include "erase/forze.h"
#include "gears/estremi_ingr.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "guides/erase.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"

namespace {

int L = 1;   // level of the removal
int NN = 0;  // nodes taking part

int& kod(int i) { return DATAB.KOD(i, L); }
int& ipen(int i) { return DATAB.IPEN(i, L); }
int& elem(int i) { return DATAB.ELEM(i, L); }
int& pumec(int i) { return DATAB.PUMEC(i, L); }
int& puug(int i) { return DATAB.PUUG(i, L); }
// IPEN of a node that may lie beyond the last slot of the table (it ends no link).
int ipen_oltre(int i) { return i >= 1 && i <= MAXNODI ? ipen(i) : 0; }
bool nodo(int i) { return i >= 1 && i <= NN; }
bool rimosso(int i) { return kod(i) <= 0; }
// A link (named by its end node) that no longer exists: nothing ends at that node,
// or the node lies outside the table.
bool asta_sparita(int e) { return !nodo(e) || ipen(e) <= 0; }

void azzera5(int i) {
  if (!nodo(i)) return;
  kod(i) = 0;
  elem(i) = 0;
  ipen(i) = 0;
  puug(i) = 0;
  pumec(i) = 0;
}

// 1. A pair of direction points goes whole.
void segna_direzione(int n) {
  int a = n, b = n + 1;
  if (ipen(n) > 0) {
    a = n - 1;
    b = n;
  }
  if (nodo(a)) {
    kod(a) = 0;
    elem(a) = 0;
  }
  if (nodo(b)) {
    kod(b) = 0;
    ipen(b) = 0;
  }
}

// 2. Every node of the chain, with a kind-7 node joined to it by a link.
void segna_catena(int n) {
  int o = MINORE(n);
  for (int guard = 0; nodo(o) && guard < MAXNODI; ++guard) {
    kod(o) = 0;
    if (o < NN && ipen(o + 1) == 1 && kod(o + 1) == KOD_NODO) azzera5(o + 1);
    if (o > 1 && ipen(o) == 1 && kod(o - 1) == KOD_NODO) azzera5(o - 1);
    ipen(o) = 0;
    elem(o) = 0;
    pumec(o) = 0;
    o = puug(o);
  }
}

// 3. The link from n-1 to n, and each of its ends that it leaves on nothing.
void segna_asta(int n) {
  const int a = n - 1;
  if ((pumec(a) == 0 && ipen(a) <= 0 && elem(a) == 0) || kod(a) == KOD_DIREZIONE_ASTA) {
    kod(a) = 0;
    ipen(a) = 0;
    elem(a) = 0;
  }
  ipen(n) = 0;
  if ((pumec(n) == 0 && ipen_oltre(n + 1) <= 0 && elem(n) == 0) || kod(n) == KOD_DIREZIONE_ASTA) {
    kod(n) = 0;
    elem(n) = 0;
  }
}

// 4a. Nodes attached to a link that vanished (one pass).
void dipendenti() {
  for (int i = 1; i <= NN; ++i) {
    if (elem(i) <= 0 || !asta_sparita(elem(i))) continue;
    if (kod(i) == KOD_DIREZIONE_ASTA && nodo(i + 1)) {
      kod(i + 1) = 0;
      ipen(i + 1) = 0;
    }
    elem(i) = 0;
    if (ipen(i) <= 0 && ipen_oltre(i + 1) <= 0) {
      kod(i) = 0;
      pumec(i) = 0;
    }
  }
}

// 4b. No link starts at a removed node.
void controllo_aste() {
  for (int i = 2; i <= NN; ++i)
    if (ipen(i) != 0 && rimosso(i - 1)) ipen(i) = 0;
}

// 12. A rotary driver whose link vanished loses its nodes; the others are renumbered.
void moventi_rinumera() {
  const int nd = std::clamp(LEGINP.NINP(L), 0, 40);
  for (int j = 1; j <= nd; ++j) {
    int& n1 = LEGINP.NODINP1(j, L);
    int& n2 = LEGINP.NODINP2(j, L);
    const int tipo = LEGINP.ITIPO(j, L);
    if (tipo != 2) {
      bool perso = !nodo(n1) || ipen(n1) != 1;
      if (tipo == 3 && (!nodo(n2) || ipen(n2) != 1)) perso = true;
      if (perso) {
        n1 = 0;
        n2 = 0;
        continue;
      }
    }
    n1 = NODO_RINUMERATO(n1);
    if (n2 > 0) n2 = NODO_RINUMERATO(n2);
  }
}

}  // namespace

void COMPATTA_MOVENTI(int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4) return;
  const int nd = std::clamp(LEGINP.NINP(LEVEL), 0, 40);
  int s = 0, d = 0;
  for (int j = 1; j <= nd; ++j) {
    if (LEGINP.NODINP1(j, LEVEL) <= 0) {
      ++d;
      --s;
      continue;
    }
    const int k = j + s;
    LEGINP.ITIPO(k, LEVEL) = LEGINP.ITIPO(j, LEVEL);
    LEGINP.NODINP1(k, LEVEL) = LEGINP.NODINP1(j, LEVEL);
    LEGINP.NODINP2(k, LEVEL) = LEGINP.NODINP2(j, LEVEL);
    DUPLEG(j, k);
  }
  LEGINP.NINP(LEVEL) = nd - d;
}

int NODO_RINUMERATO(int N) {
  const int l = DATAB.LIVELLO;
  if (l < 1 || l > 4 || N < 1 || N > std::min(DATAB.NNODI(l), MAXNODI)) return 0;
  return NODONEW(N);
}

void REMOVE_NODO(int NODE, bool NODE_FLAG) {
  L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  NN = std::clamp(DATAB.NNODI(L), 0, MAXNODI);
  const int n = NODE;
  if (!nodo(n) || (!NODE_FLAG && n < 2)) return;

  // 1.-4. Marking: a removed node has kind 0.
  if (NODE_FLAG && (kod(n) == KOD_DIREZIONE_TERRA || kod(n) == KOD_DIREZIONE_ASTA)) {
    segna_direzione(n);
  } else {
    if (NODE_FLAG) {
      segna_catena(n);
      controllo_aste();
    } else {
      segna_asta(n);
    }
    dipendenti();
    controllo_aste();
  }
  // 5. A carriage or slider whose reference node went keeps its kind.
  for (int i = 1; i <= NN; ++i)
    if (pumec(i) > 0 && (!nodo(pumec(i)) || rimosso(pumec(i)))) pumec(i) = 0;
  // 6. The chains as they are before the repair, for the gears.
  PUUG2 = DATAB.PUUG;
  // 7. Chains close over the removed nodes. A removed node, too, names the next node
  // of its old chain that stays: its forces pass there.
  for (int i = 1; i <= NN; ++i) {
    if (puug(i) <= 0) continue;
    int j = PUUG2(i, L);
    for (int guard = 0; nodo(j) && rimosso(j) && guard < MAXNODI; ++guard) j = PUUG2(j, L);
    puug(i) = nodo(j) && !rimosso(j) ? j : 0;
  }
  // 8. The map from old to new numbers.
  int c = 0;
  for (int i = 1; i <= NN; ++i) {
    if (rimosso(i)) {
      ++c;
      NODONEW(i) = 0;
    } else {
      NODONEW(i) = i - c;
    }
  }
  // 9. Gears at the node or link, then the node references of the others.
  FArray<int, Dim<1, 30>> lista;
  lista.fill(0);
  bool trovato = false;
  TROVA_INGR(n, lista, trovato);
  if (trovato) ERASE_INGR(lista, L);
  AGGIORNA_ESTREMI_INGR();
  // 10.-11. Saved link ends first: a couple's link is lost when one of its ends is.
  AGGIORNA_ESTREMI();
  AGGIORNA_NODI_FORZE(0);
  CONTROLLA_MAT_FORZE(0);
  // 12. Drivers.
  moventi_rinumera();
  // 13. Compaction of the node table (k <= i: copying upwards is safe).
  for (int i = 1; i <= NN; ++i) {
    const int k = NODONEW(i);
    if (k <= 0) continue;
    DATAB.XM(k, L) = DATAB.XM(i, L);
    DATAB.YM(k, L) = DATAB.YM(i, L);
    kod(k) = kod(i);
    ipen(k) = ipen(i);
    elem(k) = NODO_RINUMERATO(elem(i));
    puug(k) = NODO_RINUMERATO(puug(i));
    pumec(k) = NODO_RINUMERATO(pumec(i));
  }
  // 14. The guides' nodes.
  for (REC_GUIDA* g = VETTINI_GUIDA(L); g != nullptr; g = g->SUCC) {
    GUIDA_CORR = g;
    g->NODO_RIF = NODO_RINUMERATO(g->NODO_RIF);
  }
  // 15. The vacated slots.
  for (int i = NN - c + 1; i <= NN; ++i) kod(i) = 0;
  DATAB.NNODI(L) = NN - c;
  // 16. The drivers that kept their first node move up, each with its law.
  COMPATTA_MOVENTI(L);
}
