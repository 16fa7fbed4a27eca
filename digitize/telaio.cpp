#include "digitize/telaio.h"

#include <algorithm>
#include <string>

#include "app/messages.h"
#include "digitize/getpn.h"
#include "digitize/icona.h"
#include "digitize/mondo.h"
#include "digitize/strip.h"
#include "erase/remove.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

int L = 1;
int& kod(int i) { return DATAB.KOD(i, L); }
int& ipen(int i) { return DATAB.IPEN(i, L); }
int& elem(int i) { return DATAB.ELEM(i, L); }
int& pumec(int i) { return DATAB.PUMEC(i, L); }
float& xm(int i) { return DATAB.XM(i, L); }
float& ym(int i) { return DATAB.YM(i, L); }
bool nel_campo(int i) { return i >= 1 && i <= MAXNODI; }

// Frame form of a kind, 0 where the table has none.
int a_terra(int k) {
  switch (k) {
    case 1:
    case 4:
      return 1;
    case 5:
      return 2;
    case 6:
      return 3;
    default:
      return 0;
  }
}

// Moving form of a kind, the kind itself where the table has none.
int mobile(int k) { return k >= 1 && k <= 3 ? k + 3 : k; }

// Every node of the coincident chain of N gets kind K.
void a_catena(int N, int K) {
  for (int i = MINORE(N), c = 0; nel_campo(i) && c < MAXNODI; i = DATAB.PUUG(i, L), ++c) kod(i) = K;
}

void ridisegna() {
  ERASEFV();
  RIDIS2(false, 7);
  INK(3);
  RIQUADRO();
  INK(6);
  ASSI();
}

// The work of ATELAIO once the link (E1, E2) has been accepted.
void fai_telaio(int E1, int E2) {
  // 9. One direction pair for the carriages and sliders running on the link.
  const int m = std::min(DATAB.NNODI(L), MAXNODI);
  int a = 0;
  for (int j = 1; j <= m; ++j) {
    if (pumec(j) != E1) continue;
    if (a == 0) {
      a = DATAB.NNODI(L) + 1;
      const int b = a + 1;
      xm(a) = 0.5f * (xm(j) + xm(E1));
      ym(a) = 0.5f * (ym(j) + ym(E1));
      xm(b) = 0.5f * (xm(j) + xm(E2));
      ym(b) = 0.5f * (ym(j) + ym(E2));
      kod(a) = kod(b) = KOD_DIREZIONE_ASTA;
      ipen(a) = 0;
      ipen(b) = 1;
      elem(a) = E2;
      elem(b) = 0;
      DATAB.PUUG(a, L) = DATAB.PUUG(b, L) = 0;
      pumec(a) = pumec(b) = 0;
      DATAB.NNODI(L) += 2;
    }
    pumec(j) = a;
    for (int d = 1; d <= std::clamp(LEGINP.NINP(L), 0, 40); ++d)
      if (LEGINP.ITIPO(d, L) == 2 && LEGINP.NODINP1(d, L) == j)
        LEGINP.NODINP2(d, L) = LEGINP.NODINP2(d, L) == E1 ? a : a + 1;
  }
  // 10.-12. The ends, over their chains (both looked up before either changes).
  const int k1 = a_terra(kod(E1)), k2 = a_terra(kod(E2));
  a_catena(E1, k1);
  a_catena(E2, k2);
  ipen(E2) = 3;
  // 13. The nodes joined to the link, a direction pair with both its points.
  const int nn = std::min(DATAB.NNODI(L), MAXNODI);
  for (int j = 1; j <= nn; ++j) {
    if (elem(j) != E2) continue;
    const int k = kod(j);
    if (k == KOD_DIREZIONE_ASTA) {
      kod(j) = KOD_DIREZIONE_TERRA;
      if (j + 1 <= MAXNODI) kod(j + 1) = KOD_DIREZIONE_TERRA;
    } else if (a_terra(k) != 0) {
      a_catena(j, a_terra(k));
    }
  }
  // 14.-15. Drivers of the link deleted, those measured against it made absolute.
  for (int d = 1; d <= std::clamp(LEGINP.NINP(L), 0, 40); ++d) {
    if (LEGINP.NODINP1(d, L) == E2 && LEGINP.ITIPO(d, L) != 2) {
      LEGINP.NODINP1(d, L) = 0;
      LEGINP.NODINP2(d, L) = 0;
    } else if (LEGINP.NODINP2(d, L) == E2 && LEGINP.ITIPO(d, L) == 3) {
      LEGINP.NODINP2(d, L) = 0;
      LEGINP.ITIPO(d, L) = 1;
    }
  }
  COMPATTA_MOVENTI(L);
  // 16.
  ridisegna();
}

}  // namespace

void ATELAIO() {
  L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  // 1.-2. The pending node leaves the count.
  if (DATAB.NNODI(L) <= 2) return;
  --DATAB.NNODI(L);
  const int n = std::min(DATAB.NNODI(L), MAXNODI);
  // 3.-5. The pick, from the last node.
  float x = 0, y = 0;
  int modo = 1;
  ICONA(modo, x, y);
  x = xm(n);
  y = ym(n);
  bool icona = false;
  GETPN(1, std::string("INDICA L'ASTA ") + '\0', icona, x, y);
  if (!icona) {
    // 6.-7. The link, or the one that carries a picked direction pair.
    int k = 0, manca = 1;
    CEAP1(x, y, k, manca, MONDO_DIG());
    if (k < 2) {
      ERRORE("ASTA NON IDENTIFICATA");
    } else {
      int e1 = k - 1, e2 = k;
      if (kod(e1) == KOD_DIREZIONE_ASTA && kod(e2) == KOD_DIREZIONE_ASTA) {
        e2 = elem(e1);
        e1 = e2 - 1;
      }
      // 8. Refusals, the ends without a frame form among them, before anything
      // changes: a link is made frame whole or not at all.
      const bool estremi = e1 >= 1 && e2 <= n && a_terra(kod(e1)) != 0 && a_terra(kod(e2)) != 0;
      bool coppia = false;
      if (estremi)
        for (int j = 1; j <= n; ++j) coppia = coppia || pumec(j) == e1;
      if (!estremi) {
        ERRORE("VINCOLI ASTA NON AMMESSO");
      } else if (coppia && n + 2 > MAXNODI) {
        ERRORE("Troppi nodi digitalizzati ");
      } else {
        fai_telaio(e1, e2);
      }
    }
  }
  // 17. The pending node returns.
  ++DATAB.NNODI(L);
}

void CTELAIO() {
  L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int n = std::min(DATAB.NNODI(L), MAXNODI);
  // 1. The frame links and the nodes joined to them, over the scheme.
  INK(3);
  for (int j = 2; j <= n; ++j) {
    if (ipen(j) == 3) {
      MOVEA(xm(j - 1), ym(j - 1));
      DRAWA(xm(j), ym(j));
    }
    const int m = elem(j);
    if (m >= 2 && m <= MAXNODI && ipen(m) == 3) {
      float px = xm(j), py = ym(j);
      if (kod(j) == KOD_DIREZIONE_TERRA && j + 1 <= MAXNODI) {
        MOVEA(xm(j + 1), ym(j + 1));
        DRAWA(xm(j), ym(j));
        px = 0.5f * (xm(j) + xm(j + 1));
        py = 0.5f * (ym(j) + ym(j + 1));
      }
      MOVEA(0.5f * (xm(m - 1) + xm(m)), 0.5f * (ym(m - 1) + ym(m)));
      DASHA(px, py);
    }
  }
  // 2.-3. The pick.
  float x = 0, y = 0;
  int modo = 1;
  ICONA(modo, x, y);
  bool icona = false;
  GETPN(1, std::string("INDICA IL TELAIO ") + '\0', icona, x, y);
  if (!icona) {
    // 4. The frame link under the point, or the one carrying a frame direction pair.
    const Mondo w = MONDO_DIG();
    int e2 = 0;
    for (int j = 2; j <= n && e2 == 0; ++j) {
      int f = 1;
      if (ipen(j) == 3) {
        RISE(x, y, xm(j), ym(j), xm(j - 1), ym(j - 1), f, w);
        if (f == 0) e2 = j;
      } else if (ipen(j) == 1 && kod(j) == KOD_DIREZIONE_TERRA) {
        const int m = elem(j - 1);
        if (m > 0 && m < DATAB.NNODI(L) && m <= MAXNODI && ipen(m) == 3) {
          RISE(x, y, xm(j), ym(j), xm(j - 1), ym(j - 1), f, w);
          if (f == 0) e2 = m;
        }
      }
    }
    if (e2 == 0) {
      ERRORE("TELAIO NON IDENTIFICATO");
    } else {
      // 5.-8.
      int e1 = e2 - 1;
      if (kod(e1) == KOD_DIREZIONE_ASTA && kod(e2) == KOD_DIREZIONE_ASTA && elem(e1) >= 2) {
        e2 = elem(e1);
        e1 = e2 - 1;
      }
      if (kod(e1) >= 1 && kod(e1) <= 3) a_catena(e1, mobile(kod(e1)));
      if (kod(e2) >= 1 && kod(e2) <= 3) a_catena(e2, mobile(kod(e2)));
      ipen(e2) = 1;
      for (int j = 1; j <= n; ++j) {
        if (elem(j) != e2) continue;
        const int k = kod(j);
        if (k >= 1 && k <= 3) {
          a_catena(j, mobile(k));
        } else if (k == KOD_DIREZIONE_TERRA) {
          kod(j) = KOD_DIREZIONE_ASTA;
          if (j + 1 <= MAXNODI) kod(j + 1) = KOD_DIREZIONE_ASTA;
        }
      }
    }
  }
  // 9.
  ridisegna();
}
