// Placement of a digitized node.
#include <string_view>

#include "app/messages.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/mondo.h"
#include "digitize/strip.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

constexpr std::string_view TROPPI = "Troppi nodi digitalizzati ";

int liv() { return DATAB.LIVELLO; }
int& kod(int n) { return DATAB.KOD(n, liv()); }
int& ipen(int n) { return DATAB.IPEN(n, liv()); }
int& elem(int n) { return DATAB.ELEM(n, liv()); }
bool tra(int k, std::initializer_list<int> s) {
  for (int v : s)
    if (k == v) return true;
  return false;
}

// The link segment under the point: its second node, 0 when none.
int segmento(float x, float y) {
  int k = 0, manca = 1;
  CEAP1(x, y, k, manca, MONDO_DIG());
  return k;
}

// A pick that must be a point: icons are passed over.
void chiedi_punto(int modo, std::string_view prompt, float& x, float& y) {
  for (;;) {
    float px = x, py = y;
    bool icona = false;
    GETPN(modo, prompt, icona, px, py);
    if (!icona) {
      x = px;
      y = py;
      return;
    }
  }
}

}  // namespace

SeguitoDig PIAZZA_NODO(float& X, float& Y) {
  const int L = liv();
  const int n = DATAB.NNODI(L);
  // 1.-2. The node limit and the kind.
  if (n > MAX_NODI_DIG) {
    ERRORE(TROPPI);
    return SeguitoDig::CORTA;
  }
  if (KOD_DIG > 10) {
    ERRORE("Errore 1 -codice menu' errato");
    return SeguitoDig::CORTA;
  }
  // 3. The new node.
  elem(n) = 0;
  kod(n) = KOD_DIG;
  DATAB.PUMEC(n, L) = 0;
  DATAB.PUUG(n, L) = 0;
  ipen(n) = n == 1 ? 0 : 1;
  // 4. The bar rule: no bar from a node attached to a link, from a frame carriage,
  // to or from frame kinds and direction pairs, nor in the new-chain mode.
  if (n > 1) {
    const int p = n - 1;
    const bool attaccato = kod(p) == KOD_NODO && (ipen(p) == 1 || elem(p) != 0);
    if (attaccato || kod(p) == KOD_CARRELLO_TERRA || tra(kod(n), {2, 3, 8, 9}) || tra(kod(p), {3, 8, 9}) ||
        MODO_DIG == 12)
      ipen(n) = 0;
  }
  // 5. Attachment to a link the user indicates.
  if (FLAG_DIG == 1 && !tra(KOD_DIG, {2, 3, 8, 9})) {
    SETXY(X, Y, n);
    DISE2(n, false, 7);
    float xa = X, ya = Y;
    bool icona = false;
    GETPN(2, " *** INDICA L'ASTA A CUI IL NODO E' SOLIDALE ***", icona, xa, ya);
    auto annulla = [&] {
      kod(n) = 0;
      ipen(n) = 0;
      return SeguitoDig::CAMPO;
    };
    if (icona) return annulla();
    int k = segmento(xa, ya);
    if (k == 0) return SeguitoDig::CORTA;
    if (kod(k) == KOD_DIREZIONE_ASTA) {
      k = elem(k - 1);
    } else if (kod(k) == KOD_DIREZIONE_TERRA) {
      return annulla();
    }
    elem(n) = k;
    bool ridisegna = false;
    if (n > 1 && (k == n - 1 || k == elem(n - 1))) {
      ipen(n) = 0;
      ridisegna = true;
    }
    if (KOD_DIG == KOD_CERNIERA && k >= 2 && segmento(X, Y) == k) {
      float fx = X, fy = Y;
      PERP(DATAB.XM(k, L), DATAB.YM(k, L), DATAB.XM(k - 1, L), DATAB.YM(k - 1, L), X, Y, fx, fy);
      X = fx;
      Y = fy;
    }
    if (ridisegna || (n > 1 && k >= 1 && MINORE(k) == MINORE(n - 1) && ipen(n) == 1)) {
      ipen(n) = 0;
      ERASEFV();
      NUMNOD(false);
      INK(3);
      RIQUADRO();
      INK(6);
      ASSI();
    }
  }
  // 6. The position by kind.
  const Mondo w = MONDO_DIG();
  switch (kod(n)) {
    case 1:
    case 4: {
      int nodo = 0, flag = 1;
      COPUG(X, Y, nodo, flag, w);
      break;
    }
    case 2:
    case 3:
    case 5:
    case 6:
      // The slot holds the clicked point before the segment search, so that the
      // bar towards it is no segment the carriage could run on.
      SETXY(X, Y, n);
      SETMC(X, Y, n, w);
      break;
    case 7:
      SETXY(X, Y, n);
      if (elem(n) != 0) ipen(n) = 0;
      break;
    case 8:
    case 9: {
      const bool solidale = kod(n) == KOD_DIREZIONE_ASTA;
      if (solidale && n < 3) {
        kod(n) = 0;
        return SeguitoDig::CORTA;
      }
      // The pair needs two slots.
      if (n >= MAX_NODI_DIG) {
        ERRORE(TROPPI);
        kod(n) = 0;
        ipen(n) = 0;
        return SeguitoDig::CORTA;
      }
      SETXY(X, Y, n);
      DISE2(n, false, 7);
      float x2 = X, y2 = Y;
      chiedi_punto(4, solidale ? " SECONDO PUNTO DIREZIONE SOLIDALE AD UNA ASTA " : " SECONDO PUNTO DIREZIONE FISSA ",
                   x2, y2);
      const int m = n + 1;
      DATAB.NNODI(L) = m;
      kod(m) = KOD_DIG;
      SETXY(x2, y2, m);
      elem(m) = 0;
      DATAB.PUUG(m, L) = 0;
      DATAB.PUMEC(m, L) = 0;
      ipen(m) = 1;
      X = x2;
      Y = y2;
      if (solidale) {
        DISE2(m, false, 7);
        int k = 0;
        for (;;) {
          float xa = X, ya = Y;
          chiedi_punto(2, " INDICA L'ASTA A CUI E' SOLIDALE ", xa, ya);
          k = segmento(xa, ya);
          if (k == 0) {
            DATAB.NNODI(L) = n;
            kod(n) = 0;
            kod(m) = 0;
            ipen(m) = 0;
            return SeguitoDig::CAMPO;
          }
          if (kod(k) != KOD_DIREZIONE_TERRA) break;
        }
        if (kod(k) == KOD_DIREZIONE_ASTA) k = elem(k - 1);
        elem(n) = k;
        DISE2(n, false, 7);
      }
      break;
    }
    default:
      SETXY(X, Y, n);
      break;
  }
  // 7. The node is in: the next one's mode from its kind.
  const int last = DATAB.NNODI(L);
  DISE2(last, false, 7);
  MODO_DIG = tra(kod(last), {2, 3, 8, 9}) ? 12 : 0;
  TIPO_MOV_DIG = 0;
  FLAG_DIG = 0;
  DATAB.NNODI(L) = last + 1;
  if (last + 1 > MAX_NODI_DIG) ERRORE(TROPPI);
  return SeguitoDig::CORTA;
}
