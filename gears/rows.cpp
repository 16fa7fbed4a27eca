// The gear rows of the kinematic system.
#include <string>

#include "app/messages.h"
#include "gears/gears.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"

namespace {

// Brings node numbers to the form in which MATEST is compared; numbers outside 1..300 have no
// MINORE entry and pass unchanged.
int minore(int n) { return n >= 1 && n <= 300 ? MINORE(n) : n; }

// The vector of element P and the sign of its displacement; 0 when none matches.
int vettore(const REC_RDP* P, int& s) {
  const auto& C = DATAC;
  const int L = DATAB.LIVELLO;
  s = 1;
  if (P->TIPO == 'C') {
    const int n = P->NODO1;
    if (n < 1 || n > 300) return 0;
    const int m = DATAB.PUMEC(n, L);
    // The rack's vector may start at either node of the pair m, m + 1. If m + 1 would pass 300, b
    // becomes -1 instead of a node number.
    const int a = minore(m), b = m + 1 <= 300 ? minore(m + 1) : -1;
    for (int v = 1; v <= C.NUMVET; ++v) {
      if (C.MATEST(2, v) != minore(n)) continue;
      if (C.MATEST(1, v) != a && C.MATEST(1, v) != b) continue;
      // The displacement counts as positive when the vector starts at the reference node NODO2,
      // and as negative when it starts at the other node of the pair.
      s = C.MATEST(1, v) == minore(P->NODO2) ? 1 : -1;
      return v;
    }
    return 0;
  }
  const int e = P->NODO1;
  // A wheel needs e - 1 as a node too, so e starts at 2.
  if (e < 2 || e > 300) return 0;
  for (int v = 1; v <= C.NUMVET; ++v)
    if (C.MATEST(2, v) == minore(e) && C.MATEST(1, v) == minore(e - 1)) return v;
  return 0;
}

// The column of element P in a system of N unknowns, 0 when it has none.
int colonna(const REC_RDP* P, int v, int N) {
  const auto& C = DATAC;
  const int ka = C.KVETT(1, v), kl = C.KVETT(2, v), d1 = C.NVINP(1, v), d2 = C.NVINP(2, v);
  // With INDDIP 0 the first unknown serves wheels and racks alike; with a negative INDDIP only a
  // wheel may use it, and a rack goes on to the second.
  if (ka != 0 && (C.INDDIP(v) == 0 || (C.INDDIP(v) < 0 && P->TIPO == 'R'))) return ka;
  if (kl != 0) return kl;
  // Drivers come after the N unknowns: with N = 6, driver 2 is column 8.
  if (d1 != 0) return N + d1;
  if (d2 != 0) return N + d2;
  return 0;
}

}  // namespace

void FIND_NVAR(int& N) {
  N = 0;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    for (int k = 1; k <= 2; ++k)
      if (DATAC.KVETT(k, v) > N) N = DATAC.KVETT(k, v);
}

int COMPILA_MATRIX(int NRIGHE, int NCOL) {
  auto& M = DATIINGR.MATINGR;
  M.fill(0.0);
  const int L = DATAB.LIVELLO;
  const int N = KIN_NEQ();
  int errato = 0;
  for (REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
    const int r = G->NUMERO;
    if (r < 1 || r > MAX_INGR) continue;
    bool ok = true;
    for (const REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
      int s = 1;
      const int v = vettore(P, s);
      const int c = v > 0 ? colonna(P, v, N) : 0;
      // The last column of MATINGR is kept free for the right-hand side, so an element may use
      // 1..270.
      if (c < 1 || c > COL_MATINGR - 1) {
        ok = false;
        break;
      }
      M(r, c) = s * P->K;
    }
    if (!ok) {
      // A gear whose element no vector moves has no row.
      for (int c = 1; c <= COL_MATINGR; ++c) M(r, c) = 0.0;
      // Only the first such gear in list order is reported; the others are still compiled.
      if (errato == 0) errato = r;
    }
  }
  // Gear rows follow two rows per loop and the NUMPG rows: with 2 loops and NUMPG 1, gear 1 goes
  // to row 6.
  const int base = 2 * DATAC.NUMLOOP + KINSYS.NUMPG;
  for (int i = 1; i <= NRIGHE && i <= MAX_INGR && base + i <= KIN_MAXEQ; ++i)
    for (int j = 1; j <= NCOL && j <= 231; ++j) KINSYS.JAC(base + i, j) = M(i, j);
  return errato;
}

bool INGR_RIGHE_VALIDE() {
  const int NG = NINGR(DATAB.LIVELLO);
  if (NG == 0) return true;
  int nvar = 0;
  FIND_NVAR(nvar);
  // With 0 rows to copy, MATINGR is rebuilt and checked while KINSYS.JAC stays untouched.
  const int g = COMPILA_MATRIX(0, nvar);
  if (g == 0) return true;
  ERRORE("INGRANAGGIO " + std::to_string(g) + ": ELEMENTO NON COLLEGATO AL MODELLO VETTORIALE\nANALISI NON ESEGUITA");
  return false;
}
