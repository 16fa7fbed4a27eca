#include "erase/eraselem.h"

#include <string_view>

#include "digitize/getpn.h"
#include "erase/remove.h"
#include "graphics/primitives.h"
#include "guides/erase.h"
#include "model/datab.h"
#include "model/picking.h"

void ERASELEM(bool& ERASED) {
  // 1. The pick.
  constexpr std::string_view PROMPT("INDICA IL NODO / ASTA DA CANCELLARE\0", 36);
  float x = 0, y = 0;
  bool icona = false;
  GETPN(1, PROMPT, icona, x, y);
  if (icona) return;
  // 2.
  ERASED = false;
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  // 3.-4. A node first; the guide it stands for goes before it. A guide missing from
  // the list ends the walk at the list's end, and the node goes all the same.
  int n = 0, manca = 1;
  GUSE(x, y, n, manca, w);
  if (manca == 0) {
    --DATAB.NNODI(L);
    if (DATAB.KOD(n, L) == KOD_GUIDA) {
      for (REC_GUIDA* g = VETTINI_GUIDA(L); g != nullptr; g = g->SUCC) {
        GUIDA_CORR = g;
        if (g->NODO_RIF == n) {
          SUB_ERASE_GUIDA(0, false);
          break;
        }
      }
    }
    REMOVE_NODO(n, true);
    ERASED = true;
  } else {
    // 5. A link.
    CEAP1(x, y, n, manca, w);
    if (manca == 0) {
      --DATAB.NNODI(L);
      REMOVE_NODO(n, false);
      ERASED = true;
    }
  }
  // 6. The slot of the node being placed, empty.
  if (ERASED) {
    const int s = ++DATAB.NNODI(L);
    if (s >= 1 && s <= MAXNODI) {
      DATAB.KOD(s, L) = 0;
      DATAB.IPEN(s, L) = 0;
      DATAB.ELEM(s, L) = 0;
      DATAB.PUUG(s, L) = 0;
      DATAB.PUMEC(s, L) = 0;
    }
  }
}
