/*
 * Answers questions about nodes, drivers, vectors and links from the shared tables, reading the
 * current level afresh at each call, so a change of DATAB.LIVELLO redirects the accessors at once;
 * DEBUGPUMEC alone takes its level as an argument. Two bounds are in use: the table size, behind
 * the kind lookups, and the node count of the level, behind NODO_VALIDO. SETCOORNODO is the only
 * function here that writes to the tables. The link functions pass their end nodes on to
 * GETCOORNODO, which checks them again.
 */
#include "model/accessors.h"

#include <cstdio>
#include <string>

#include "app/messages.h"
#include "forces/masse.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/runtime.h"

namespace {
int lev() { return DATAB.LIVELLO; }
int nnodi() { return DATAB.NNODI(lev()); }
bool in_table(int N) { return N >= 1 && N <= MAXNODI; }
// Kind 0 stands for a number outside the table and matches none of the kind predicates below, so
// they need no range check of their own.
int kod(int N) { return in_table(N) ? DATAB.KOD(N, lev()) : 0; }

std::string rtrim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}
}  // namespace

bool NODO_VALIDO(int N) { return N >= 1 && N <= nnodi(); }

void COORD(float& X, float& Y, int N) {
  if (!in_table(N)) return;
  X = DATAB.XM(N, lev());
  Y = DATAB.YM(N, lev());
}

void GETCOORNODO(int N, float& X, float& Y, bool SOLVED) {
  if (!NODO_VALIDO(N)) return;
  if (SOLVED) {
    X = DATAB.XSOL(N);
    Y = DATAB.YSOL(N);
  } else {
    X = DATAB.XM(N, lev());
    Y = DATAB.YM(N, lev());
  }
}

void SETCOORNODO(int N, float X, float Y, bool SOLVED) {
  if (!NODO_VALIDO(N)) return;
  if (SOLVED) {
    DATAB.XSOL(N) = X;
    DATAB.YSOL(N) = Y;
  } else {
    DATAB.XM(N, lev()) = X;
    DATAB.YM(N, lev()) = Y;
  }
}

bool ISCERNIERA(int N) { int k = kod(N); return k == 1 || k == 4; }
bool ISCARRELLO(int N) { int k = kod(N); return k == 2 || k == 5; }
bool ISPATTINO(int N) { int k = kod(N); return k == 3 || k == 6; }
bool NODI_A_TERRA(int N) { int k = kod(N); return k == 1 || k == 2 || k == 3 || k == 8; }

bool ISTERRA(int N) {
  int k = kod(N);
  if (k == 1 || k == 2 || k == 3) return true;
  // A slider of kind 5 or 6 counts as ground only through its reference node: with a reference of
  // kind 8 or 11 the answer is true, with one of kind 4 it is false.
  if (k == 5 || k == 6) {
    int r = DATAB.PUMEC(N, lev());
    if (!NODO_VALIDO(r)) return false;
    int kr = kod(r);
    return kr == 8 || kr == 11;
  }
  return false;
}

// Chains run upwards in node number, so one backward sweep climbs to the head.
int MINORE(int N) {
  // With PUUG(3) = 7 and PUUG(7) = 9, MINORE(9) moves m to 7, then to 3, and returns 3. A node
  // that no other points to is returned as it is.
  int m = N;
  for (int i = (N > MAXNODI ? MAXNODI : N); i >= 1; --i)
    if (DATAB.PUUG(i, lev()) == m) m = i;
  return m;
}

int ILAST(int N) {
  int n = N;
  // A chain never holds more nodes than the table; the bound also stops a corrupt cycle.
  for (int k = 0; k < MAXNODI && in_table(n) && DATAB.PUUG(n, lev()) != 0; ++k) n = DATAB.PUUG(n, lev());
  return n;
}

int IFIRST(int N) {
  // The message does not stop the call: N - 1 is returned in either case.
  if (!in_table(N) || DATAB.IPEN(N, lev()) != 1)
    platform::console_write(std::to_string(N) + " parametro illegale in IFIRST");
  return N - 1;
}

int MASTER(int N) {
  int e = in_table(N) ? DATAB.ELEM(N, lev()) : 0;
  if (e == 0) platform::console_write(std::to_string(N) + " parametro illegale in MASTER");
  return e;
}

void MOVENTELINEARESUPATTINO(int N, int& I) {
  I = 0;
  for (int d = 1; d <= LEGINP.NINP(lev()) && d <= 40; ++d)
    if (LEGINP.ITIPO(d, lev()) == 2 && LEGINP.NODINP1(d, lev()) == N) {
      I = d;
      return;
    }
}

void GETNODI_LEGGE(int I, int& N1, int& N2) {
  if (I < 1 || I > 40) {
    N1 = 0;
    N2 = 0;
    return;
  }
  N1 = LEGINP.NODINP1(I, lev());
  N2 = LEGINP.NODINP2(I, lev());
}

void GETLEGGE_V(int V, int& I) {
  if (V < 1 || V > MAXVET_DIM) {
    I = 0;
    return;
  }
  // The rotary driver has precedence; the linear one is looked at only when there is no rotary
  // driver.
  I = DATAC.NVINP(1, V) > 0 ? DATAC.NVINP(1, V) : DATAC.NVINP(2, V);
}

bool ASTA_VALIDA(int K) { return K >= 1 && K <= MASSE.NELEM(lev()) && K <= 75; }

void GETASTA(int& N1, int& N2, int& K) {
  K = 0;
  if (!NODO_VALIDO(N1) || !NODO_VALIDO(N2)) return;
  // N1 and N2 are changed in the caller: a node of kind 9 is replaced by the end nodes e and e - 1
  // of its owning link, and they stay replaced even if the search then leaves K at 0.
  if (kod(N1) == 9) {
    int e = DATAB.ELEM(N1, lev());
    N1 = e;
    N2 = e - 1;
  }
  for (int k = 1; k <= MASSE.NELEM(lev()) && k <= 75; ++k) {
    if ((MASSE.NP2(k) == N1 && MASSE.NP(k) == N2) || (MASSE.NP2(k) == N2 && MASSE.NP(k) == N1)) {
      K = k;
      return;
    }
  }
}

void GETEXTRNODO(int K, int& N1, int& N2) {
  if (!ASTA_VALIDA(K)) {
    N1 = 0;
    N2 = 0;
    return;
  }
  N1 = MASSE.NP2(K);
  N2 = MASSE.NP(K);
}

void GETFIRST(int K, float& X, float& Y, bool SOLVED) {
  if (!ASTA_VALIDA(K)) return;
  GETCOORNODO(MASSE.NP2(K), X, Y, SOLVED);
}

void GETEXTR(int K, float& X1, float& Y1, float& X2, float& Y2, bool SOLVED) {
  if (!ASTA_VALIDA(K)) return;
  GETCOORNODO(MASSE.NP2(K), X1, Y1, SOLVED);
  GETCOORNODO(MASSE.NP(K), X2, Y2, SOLVED);
}

void DEBUGPUMEC(int N, int LEVEL, std::string_view TAG) {
  std::string tag = rtrim(TAG);
  // The level is checked first because NNODI and KOD are indexed with it further down.
  if (LEVEL < 1) {
    ERRORE("livel=0 " + tag);
    return;
  }
  if (LEVEL > MAXLIV) {
    ERRORE("livel>MAX_LIV " + tag);
    return;
  }
  if (N < 1) {
    ERRORE("nodo=0 " + tag);
    return;
  }
  if (N > DATAB.NNODI(LEVEL) || N > MAXNODI) {
    ERRORE("nodo>NNODI " + tag);
    return;
  }
  int k = DATAB.KOD(N, LEVEL);
  // Only kinds 2, 3, 5 and 6 may carry a reference node.
  if (DATAB.PUMEC(N, LEVEL) != 0 && k != 2 && k != 3 && k != 5 && k != 6) {
    char buf[101];
    std::snprintf(buf, sizeof buf, "Err. Pumec -> nodo :%3d liv. :%3d  %s", N, LEVEL, tag.c_str());
    ERRORE(buf);
  }
}
