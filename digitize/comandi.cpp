#include "digitize/comandi.h"

#include <algorithm>
#include <string>

#include "app/messages.h"
#include "digitize/addinp.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/icona.h"
#include "digitize/mondo.h"
#include "digitize/strip.h"
#include "erase/estremi.h"
#include "erase/forze.h"
#include "erase/remove.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

int liv() { return DATAB.LIVELLO; }
bool nel_campo(int i) { return i >= 1 && i <= MAXNODI; }

// The guide of the level whose reference node is N, erased with its segments.
void togli_guida(int N) {
  for (REC_GUIDA* g = VETTINI_GUIDA(liv()); g != nullptr; g = g->SUCC) {
    if (g->NODO_RIF != N) continue;
    GUIDA_CORR = g;
    SUB_ERASE_GUIDA(0, false);
    return;
  }
}

// The saved link ends and the forces lose node N.
void pulisci_nodo(int N) {
  DELETEESTREMI(N);
  DELETE_NODI_FORZE(0, N);
  CONTROLLA_MAT_FORZE(0);
}

}  // namespace

SeguitoDig MOVENTE_DIG(int CODICE, float& X, float& Y, int& SUBITO) {
  // 1. The kind and the mode.
  int modo_add = 0;
  if (CODICE == 17)
    modo_add = 1;
  else
    TIPO_MOV_DIG = CODICE - 13;
  // 2. The pick.
  int modo = 1;
  ICONA(modo, X, Y);
  bool icona = false;
  GETPN(1, std::string(" INDICA L'ASTA O IL CARRELLO ") + '\0', icona, X, Y);
  // 3. An icon instead: handled as if picked at the loop's prompt.
  if (icona) {
    TIPO_MOV_DIG = 0;
    SUBITO = int(X);
    return SeguitoDig::CORTA;
  }
  // 4.
  ADDINP(X, Y, modo_add, false);
  TIPO_MOV_DIG = 0;
  return CODICE == 17 ? SeguitoDig::CAMPO : SeguitoDig::CORTA;
}

SeguitoDig ULTIMO_DIG() {
  const int L = liv();
  int& nn = DATAB.NNODI(L);
  // 1. Nothing digitized.
  if (nn <= 1) {
    nn = 1;
    DATAB.KOD(1, L) = 0;
    return SeguitoDig::CORTA;
  }
  const int p = std::min(nn - 1, MAXNODI);
  // 2.
  const int kp = DATAB.KOD(p, L);
  STATO_DIG = kp;
  if (kp == 0) return SeguitoDig::CORTA;
  const bool coppia = kp == KOD_DIREZIONE_TERRA || kp == KOD_DIREZIONE_ASTA;
  if (!coppia) {
    // 3. One node: its gears, its guide, its link ends and forces, the chain to it.
    nn = p;
    FArray<int, Dim<1, 30>> lista;
    bool trovato = false;
    TROVA_INGR(p, lista, trovato);
    if (trovato) ERASE_INGR(lista, L);
    if (kp == KOD_GUIDA) togli_guida(p);
    pulisci_nodo(p);
    for (int k = 1; k <= p; ++k)
      if (DATAB.PUUG(k, L) == p) DATAB.PUUG(k, L) = 0;
  } else {
    // 4. The second point of a direction pair: the whole pair goes.
    pulisci_nodo(p);
    nn = p - 1;
    if (nn > 0) {
      pulisci_nodo(p - 1);
      for (int k = 1; k <= p; ++k)
        if (DATAB.PUUG(k, L) == p - 1 || DATAB.PUUG(k, L) == p) DATAB.PUUG(k, L) = 0;
    } else {
      nn = 1;
      DATAB.KOD(1, L) = 0;
      return SeguitoDig::CORTA;
    }
  }
  // 5. The free slot m; carriages lose a removed segment as their reference.
  const int m = nn;
  STATO_DIG = m != 1 ? DATAB.KOD(m - 1, L) : 0;
  const int q = m - 1;
  const int km = DATAB.KOD(m, L);
  const int r = (km == KOD_DIREZIONE_TERRA || km == KOD_DIREZIONE_ASTA) ? m : m - 1;
  for (int k = 1; k <= q; ++k) {
    const int a = std::abs(DATAB.PUMEC(k, L));
    if (a == q || a == r) DATAB.PUMEC(k, L) = 0;
  }
  // 6. The state for the next node.
  MODO_DIG = 0;
  FLAG_DIG = 0;
  if (DATAB.IPEN(m, L) == 0 || m == 1) MODO_DIG = 12;
  KOD_DIG = m != 1 ? DATAB.KOD(m - 1, L) : 1;
  // 7. The slot cleared.
  DATAB.KOD(m, L) = 0;
  DATAB.ELEM(m, L) = 0;
  DATAB.PUUG(m, L) = 0;
  DATAB.PUMEC(m, L) = 0;
  DATAB.IPEN(m, L) = 0;
  // 8. The drivers of the removed node (of either point of a pair), the later ones
  // moving down with their laws.
  bool tolti = false;
  for (int j = std::clamp(LEGINP.NINP(L), 0, 40); j >= 1; --j) {
    const int a = LEGINP.NODINP1(j, L), b = LEGINP.NODINP2(j, L);
    const bool via = a == p || b == p || (coppia && (a == p - 1 || b == p - 1));
    if (!via) continue;
    LEGINP.NODINP1(j, L) = 0;
    tolti = true;
  }
  if (tolti) COMPATTA_MOVENTI(L);
  // 9.
  return SeguitoDig::CAMPO;
}

SeguitoDig TUTTO_DIG(int& J) {
  const int L = liv();
  // 1.
  char r = 'N';
  ASKOK(0.0f, 0.0f, std::string(" CANCELLO TUTTO ?") + '\0', r);
  if (r != 'Y') return SeguitoDig::CORTA;
  // 2. Gears.
  if (NINGR(L) > 0) {
    FArray<int, Dim<1, 30>> lista;
    const int g = std::min(NINGR(L), 30);
    for (int i = 1; i <= g; ++i) lista(i) = i;
    ERASE_INGR(lista, L);
  }
  // 3. Guides.
  const int n = std::min(DATAB.NNODI(L), MAXNODI);
  for (int i = 1; i <= n; ++i)
    if (DATAB.KOD(i, L) == KOD_GUIDA) togli_guida(i);
  // 4.
  RESETESTREMI();
  RESET_NODI_FORZE(0);
  // 5. Nodes (a count beyond the table clears the table), drivers, the state.
  for (int i = 1; i <= n; ++i) {
    DATAB.XM(i, L) = 0.0f;
    DATAB.YM(i, L) = 0.0f;
    DATAB.KOD(i, L) = 0;
    DATAB.PUMEC(i, L) = 0;
    DATAB.PUUG(i, L) = 0;
    DATAB.ELEM(i, L) = 0;
    DATAB.IPEN(i, L) = 0;
  }
  LEGINP.NINP(L) = 0;
  DATAB.NNODI(L) = 1;
  KOD_DIG = 1;
  MODO_DIG = 12;
  FLAG_DIG = 0;
  TIPO_MOV_DIG = 0;
  // 6.
  ERASEFV();
  J = 1;
  return SeguitoDig::PIENA;
}

SeguitoDig CAMBIO_VINCOLO_DIG(float& X, float& Y) {
  const int L = liv();
  const Mondo w = MONDO_DIG();
  // 1.
  int modo = 1;
  ICONA(modo, X, Y);
  bool icona = false;
  GETPN(1, std::string("INDICA IL NODO A CUI VUOI MODIFICARE IL TIPO DI VINCOLO ") + '\0', icona, X, Y);
  if (icona) return SeguitoDig::CORTA;
  // 2.
  int nodo = 0, manca = 1;
  GUSE(X, Y, nodo, manca, w);
  if (nodo == 0) {
    ERRORE("NODO NON IDENTIFICATO");
    return SeguitoDig::CORTA;
  }
  // 3. The new kind: a node-kind icon. Any other icon would leave a kind no table
  // knows, so it changes nothing.
  ICONA(modo, X, Y);
  GETPN(1, std::string("INDICA IL NUOVO VINCOLO DA ASSEGNARE AL NODO") + '\0', icona, X, Y);
  if (!icona) return SeguitoDig::CORTA;
  const int c = int(X);
  if (c < 1 || c > 9) return SeguitoDig::CORTA;
  // 4. The node and the nodes after it at its point.
  for (int i = nodo, k = 0; nel_campo(i) && k < MAXNODI; i = DATAB.PUUG(i, L), ++k) {
    DATAB.KOD(i, L) = c;
    if (c == 2 || c == 3 || c == 5 || c == 6) {
      float x = 0, y = 0;
      COORD(x, y, i);
      int s = 0;
      manca = 1;
      CEAP1(x, y, s, manca, w);
      if (s >= 2) {
        float fx = x, fy = y;
        PERP(DATAB.XM(s - 1, L), DATAB.YM(s - 1, L), DATAB.XM(s, L), DATAB.YM(s, L), x, y, fx, fy);
        SETXY(fx, fy, i);
        DATAB.PUMEC(i, L) = s - 1;
      } else {
        SETMC(x, y, i, w);
        SETXY(x, y, i);
      }
    } else {
      DATAB.PUMEC(i, L) = 0;
    }
  }
  // 5.
  return SeguitoDig::CAMPO;
}
