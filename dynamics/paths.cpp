/*
 * Writes each node's position as a signed sum of loop vectors, one row of DINAM.MPATH per node.
 * DPATH walks DATAC.SN, copies the preceding node's row and adds the joining vector found by
 * ICVETT, then passes rows along chains of coincident nodes.
 */
#include "dynamics/paths.h"

#include "app/messages.h"
#include "dynamics/dynstate.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

[[noreturn]] void errore_cvett() {
  ERRORE(" errore in CVETT");
  throw DinStop(" errore in CVETT");
}

bool nodo(int n) { return n >= 1 && n <= MAXNODI; }

void copia_percorso(int da, int a) {
  const int nc = DATAC.NUMVET + 10 > 300 ? 300 : DATAC.NUMVET + 10;
  for (int k = 1; k <= nc; ++k) DINAM.MPATH(a, k) = DINAM.MPATH(da, k);
}

}  // namespace

int ICVETT(int N1, int N2, float& S) {
  auto& C = DATAC;
  for (int i = 1; i <= C.NUMVET; ++i) {
    if (C.MATEST(1, i) == N1 && C.MATEST(2, i) == N2) {
      S = -1.0f;
      return i;
    }
    if (C.MATEST(1, i) == N2 && C.MATEST(2, i) == N1) {
      S = 1.0f;
      return i;
    }
  }
  errore_cvett();
}

void DPATH() {
  auto& C = DATAC;
  const int L = DATAB.LIVELLO;
  // 1. Along the succession: each node takes the path of the node before it in its
  // loop and the vector that joins them.
  const int ultima = C.NUMVET + 10 < MAXSN ? C.NUMVET + 10 : MAXSN;
  for (int r = 2; r <= ultima; ++r) {
    const int n = C.SN(1, r);
    if (n == 0) break;
    // A new loop begins: its first node keeps the row it has, cleared or filled by an earlier
    // loop.
    if (C.SN(2, r) != C.SN(2, r - 1)) continue;
    const int p = C.SN(1, r - 1);
    if (!nodo(n) || !nodo(p)) errore_cvett();
    float s = 0.0f;
    const int i = ICVETT(n, p, s);
    copia_percorso(p, n);
    // If p is +v1 and vector 2 runs from p to n, n becomes +v1 +v2.
    DINAM.MPATH(n, i) = int(s);
  }
  // 2. Coincident nodes.
  const int nn = DATAB.NNODI(L);
  for (int c = 1; c <= nn; ++c) {
    int x = c;
    // The bound of nn passes ends a chain that closes on itself.
    for (int passi = 0; passi < nn; ++passi) {
      const int y = DATAB.PUUG(x, L);
      if (!nodo(y) || y == x) break;
      copia_percorso(x, y);
      x = y;
    }
  }
}
