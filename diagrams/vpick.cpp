// Item picking of command V: a node, a driver's law by its icon, a link, or with the
// blank key the sliding of a slider or carriage, or the law that drives a link.
#include <string>

#include "app/messages.h"
#include "diagrams/datiscelta.h"
#include "diagrams/output1.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"
#include "model/picking.h"

namespace {

void avviso(std::string_view t) { ERRORE(std::string(t) + '\0'); }

bool vettore_valido(int v) { return v >= 1 && v <= 204; }

}  // namespace

int SCELTA_V(float X, float Y, int KEY, int& NODO) {
  const int L = DATAB.LIVELLO;
  Datiscelta& S = DATISCELTA;
  S.FLAGREL = S.FLAGPATT = S.FLAGASTA = S.FLAGLEGGE = 0;
  S.NMOV = 0;
  S.IVET(1) = 0;
  S.NODOI(1) = 0;
  S.NODOF(1) = 0;

  Mondo W;
  SEEDW(W.x1, W.x2, W.y1, W.y2);

  // 1. A node.
  int k = 0, nf = 1;
  GUSE(X, Y, k, nf, W);
  if (nf == 0 && k >= 1) {
    const int kod = DATAB.KOD(k, L);
    if (kod == 1 || kod == 8) {
      avviso("ERRORE: il Nodo e' a Terra");
      return SCELTA_NESSUNA;
    }
    if (KEY != ' ') {
      NODO = MINORE(k);
      return SCELTA_NODO;
    }
    // Blank key: the first carriage or slider of the coincident chain.
    int n = k, guard = 0;
    while (n >= 1 && n <= 300 && !ISCARRELLO(n) && !ISPATTINO(n) && guard++ < 300) n = DATAB.PUUG(n, L);
    if (n < 1 || n > 300 || !(ISCARRELLO(n) || ISPATTINO(n))) {
      NODO = MINORE(k);
      return SCELTA_NODO;
    }
    S.NODOF(1) = n;
    S.FLAGPATT = -1;
    int drv = 0;
    for (int i = 1; i <= LEGINP.NINP(L); ++i)
      if (LEGINP.ITIPO(i, L) == 2 && LEGINP.NODINP1(i, L) == n) {
        drv = i;
        break;
      }
    const int p = DATAB.PUMEC(n, L);
    if (drv > 0) {
      const int n2 = LEGINP.NODINP2(drv, L);
      S.NODOI(1) = n2;
      S.NMOV = drv;
      S.FLAGLEGGE = -1;
      S.NODORIF = (n2 == p) ? n2 + 1 : n2 - 1;
    } else if (p >= 1 && p <= 300 && DATAB.KOD(p, L) == 11) {
      S.NODORIF = n;
      S.NODOI(1) = p;
    } else {
      S.NODOI(1) = p;
      S.NODORIF = p + 1;
    }
  } else {
    // 2. A law icon.
    int icona = 0;
    for (int i = 1; i <= LEGINP.NINP(L); ++i)
      if (std::abs(VSTATO.XC(i) - X) <= DIM_SIMBOLO && std::abs(VSTATO.YC(i) - Y) <= DIM_SIMBOLO) {
        icona = i;
        break;
      }
    if (icona > 0) {
      const int v = LEGINP.NVET(icona, L);
      S.FLAGLEGGE = -1;
      S.NMOV = icona;
      S.IVET(1) = v;
      if (vettore_valido(v)) {
        S.NODOI(1) = DATAC.MATEST(1, v);
        S.NODOF(1) = DATAC.MATEST(2, v);
      }
      if (LEGINP.ITIPO(icona, L) == 2) S.FLAGPATT = -1;
    } else {
      // 3. A link.
      int b = 0;
      CEAP1(X, Y, b, nf, W);
      if (nf != 0 || b < 1) {
        avviso(" ELEMENTO NON RICONOSCIUTO ");
        return SCELTA_NESSUNA;
      }
      if (DATAB.KOD(b, L) == 8) {
        avviso(" ERRORE: La Guida e' a Terra");
        return SCELTA_NESSUNA;
      }
      S.NODOF(1) = b;
      S.NODOI(1) = IFIRST(b);
      S.FLAGASTA = -1;
    }
  }

  // Common step.
  S.NODOI(1) = MINORE(S.NODOI(1));
  S.NODOF(1) = MINORE(S.NODOF(1));
  if (!LG(S.FLAGPATT) && !LG(S.FLAGASTA)) {
    // A rotary driver's law picked by its icon.
    if (!vettore_valido(S.IVET(1))) {
      avviso(" ELEMENTO NON RICONOSCIUTO ");
      return SCELTA_NESSUNA;
    }
    return SCELTA_ALTRO;
  }
  S.IVET(1) = NVETT(S.NODOI(1), S.NODOF(1));
  if (S.IVET(1) == 0) {
    avviso(" ELEMENTO NON RICONOSCIUTO ");
    return SCELTA_NESSUNA;
  }
  if (LG(S.FLAGASTA) && KEY == ' ') {
    int d = 0;
    GETLEGGE_V(S.IVET(1), d);
    S.NMOV = d;
    if (d > 0) {
      S.FLAGLEGGE = -1;
      return SCELTA_ALTRO;
    }
  }
  // A link whose angle is that of a driven vector is shown through that vector.
  const int v = S.IVET(1);
  if (LG(S.FLAGASTA) && DATAC.INDDIP(v) != 0 && DATAC.KODE(v) != 7) {
    const int dip = DATAC.INDDIP(v);
    if (dip < 0) {
      if (-dip <= 204) {
        const int w = KINSYS.NVETT2PG(-dip);
        if (vettore_valido(w) && DATAC.NVINP(1, w) > 0) S.IVET(1) = w;
      }
    } else if (vettore_valido(dip) && DATAC.NVINP(1, dip) > 0) {
      S.IVET(1) = dip;
    }
  }
  return SCELTA_ALTRO;
}
