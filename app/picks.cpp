#include "app/picks.h"

#include <cstdlib>
#include <string>

#include "app/cursor.h"
#include "app/textutil.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"
#include "platform/ftext.h"

namespace {

constexpr char ESC = 27;

int lev() { return DATAB.LIVELLO; }
int kod(int n) { return n >= 1 && n <= MAXNODI ? DATAB.KOD(n, lev()) : 0; }

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

std::string_view prompt_nodo(int32_t which) {
  if (which == 1) return " puntare il primo nodo ";
  if (which == 2) return " puntare il secondo nodo ";
  return " puntare il nodo ";
}

std::string_view prompt_asta(int32_t which) {
  if (which == 1) return " puntare la prima asta ";
  if (which == 2) return " puntare la seconda asta ";
  if (which == -1) return " P> puntare l'asta ";
  return " puntare l'asta ";
}

// EXTRA in front of the prompt, up to the NUL that CONCAT puts at the end.
std::string con_extra(std::string_view extra, std::string_view prompt) {
  FText<256> r;
  CONCAT(extra, prompt, r);
  return r.str() + '\0';
}

void nodo(int& NODE, char& CH, std::string_view prompt) {
  float x = 0, y = 0;
  for (;;) {
    VCURSR(1, prompt, x, y, CH);
    if (CH == ESC) return;
    int n = 0, manca = 1;
    GUSE(x, y, n, manca, mondo());
    if (manca == 0) {
      NODE = n;
      return;
    }
  }
}

void asta(int& LINK, char& CH, int32_t which, std::string_view prompt) {
  LINK = 0;
  float x = 0, y = 0;
  for (;;) {
    // 1.
    VCURSR(1, prompt, x, y, CH);
    if (CH == ESC) return;
    if (which == -1 && CH == 'Z') return;
    // 2. The segment (N - 1, N) under the point.
    int n = 0, manca = 1;
    CEAP1(x, y, n, manca, mondo());
    if (manca != 0 || n == 0) continue;
    // 3. A fixed direction is no link; a direction fixed to a link stands for it.
    if (kod(n) == KOD_DIREZIONE_TERRA) continue;
    if (kod(n) == KOD_DIREZIONE_ASTA) n = DATAB.ELEM(IFIRST(n), lev());
    // 4. Its number in the link list.
    int n1 = n - 1, n2 = n, k = 0;
    GETASTA(n1, n2, k);
    if (k != 0) {
      LINK = k;
      return;
    }
  }
}

}  // namespace

void PUNT_N(int& NODE, char& CH, int32_t WHICH) { nodo(NODE, CH, prompt_nodo(WHICH)); }

void PUNT_N_DUE(int& NODE, char& CH, int32_t WHICH, std::string_view EXTRA) {
  nodo(NODE, CH, con_extra(EXTRA, prompt_nodo(WHICH)));
}

void PUNT_E(int& LINK, char& CH, int32_t WHICH) { asta(LINK, CH, WHICH, con_extra(" ", prompt_asta(WHICH))); }

void PUNT_E_DUE(int& LINK, char& CH, int32_t WHICH, std::string_view EXTRA) {
  asta(LINK, CH, WHICH, con_extra(EXTRA, prompt_asta(WHICH)));
}

void ASTE(bool& RESULT, int& SHARED, int& END1, int& END2) {
  const int nnodi = DATAB.NNODI(lev());
  int a[3] = {0, 0, 0}, b[3] = {0, 0, 0};  // per pick: second node, picked node
  for (int k = 1; k <= 2; ++k) {
    const std::string_view prompt = k == 1 ? "    INDICA ASTA / CARRELLO (Z=zoom , W=reset) "
                                           : "    INDICA seconda ASTA / CARRELLO (Z=zoom , W=reset) ";
    for (;;) {
      // 1-2.
      float x = 0, y = 0;
      char ch = 0;
      VCURSR(1, prompt, x, y, ch);
      if (ch == 'W' || ch == ESC) {
        RESULT = true;
        return;
      }
      if (ch == 'Z') {
        NUMNOD(true);
        continue;
      }
      RESULT = false;
      // 3. A node in the pick box: only a carriage on a link is taken.
      int c = 0, manca = 1;
      GUSE(x, y, c, manca, mondo());
      if (manca == 0) {
        if (kod(c) != KOD_CARRELLO) continue;
        const int p = DATAB.PUMEC(c, lev());
        int secondo, lontano;
        if (p > 0) {
          lontano = p + 1;
          secondo = p;
        } else {
          secondo = std::abs(p);
          lontano = std::abs(p) - 1;
        }
        if (lontano >= 1 && lontano <= nnodi && kod(lontano) == KOD_CERNIERA) secondo = lontano;
        a[k] = secondo;
        b[k] = c;
        break;
      }
      // 4. Else a link: its end node and its first node.
      int i = 0;
      CEAP1(x, y, i, manca, mondo());
      if (manca != 0 || i == 0 || kod(i) == 10) continue;
      const int elem = DATAB.ELEM(i, lev());
      a[k] = elem == 0 ? i - 1 : elem;
      b[k] = i;
      break;
    }
  }
  // 5. Chain heads, then the node the two picks share.
  for (int k = 1; k <= 2; ++k) {
    a[k] = MINORE(a[k]);
    b[k] = MINORE(b[k]);
  }
  if (a[1] == a[2]) {
    SHARED = a[1]; END1 = b[1]; END2 = b[2];
  } else if (a[1] == b[2]) {
    SHARED = a[1]; END1 = b[1]; END2 = a[2];
  } else if (b[1] == b[2]) {
    SHARED = b[1]; END1 = a[1]; END2 = a[2];
  } else if (b[1] == a[2]) {
    SHARED = b[1]; END1 = a[1]; END2 = b[2];
  } else {
    SHARED = 0; END1 = b[1]; END2 = b[2];
  }
}
