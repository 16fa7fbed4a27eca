#include "dynamics/nodecoef.h"

#include <cmath>

#include "app/messages.h"
#include "dynamics/delta.h"
#include "dynamics/dynstate.h"
#include "dynamics/paths.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

bool telaio(int n) {
  const int k = DATAB.KOD(n, DATAB.LIVELLO);
  return k == 1 || k == 2 || k == 3 || k == 8;
}

int nodi() { return DATAB.NNODI(DATAB.LIVELLO); }

// Unit direction of vector i; (0, 0) for a vector of length 0.
void direzione(int i, double& ux, double& uy) {
  const double L = KINVET.MODULO(i);
  ux = L != 0.0 ? KINVET.DELTAX(i) / L : 0.0;
  uy = L != 0.0 ? KINVET.DELTAY(i) / L : 0.0;
}

// Every node of a chain of coincident nodes takes the values of the chain's first.
template <class F>
void lungo_le_catene(F copia) {
  const int L = DATAB.LIVELLO, nn = nodi();
  for (int c = 1; c <= nn; ++c) {
    int x = c;
    for (int passi = 0; passi < nn; ++passi) {
      const int y = DATAB.PUUG(x, L);
      if (y < 1 || y > nn || y == x) break;
      copia(x, y);
      x = y;
    }
  }
}

// The link vector of a reference point on node e: the vector joining the chains of
// e and of e - 1; 0 when e - 1 is no node.
int vettore_asta(int e) {
  if (e - 1 < 1) return 0;
  float s = 0.0f;
  return ICVETT(MINORE(e), MINORE(e - 1), s);
}

bool punto_riferimento(int n, int& e) {
  const int L = DATAB.LIVELLO;
  e = DATAB.ELEM(n, L);
  return DATAB.KOD(n, L) == KOD_NODO && e >= 1 && e <= nodi();
}

// The arm of reference point N from its base node E.
void braccio(int n, int e, double& dx, double& dy) {
  double xn = 0, yn = 0, xe = 0, ye = 0;
  COORD1(xn, yn, n);
  COORD1(xe, ye, e);
  dx = xn - xe;
  dy = yn - ye;
}

}  // namespace

int IFINDV(const int* VET, int N, int K) {
  for (int p = 1; p <= N; ++p)
    if (VET[p - 1] == K) return p;
  ERRORE(" errore in IFINDV");
  throw DinStop(" errore in IFINDV");
}

double TAU(const double* RRMAT, int LD, int ND, int K, int J) {
  if (K <= ND) return -RRMAT[(K - 1) + std::size_t(ND + J - 1) * std::size_t(LD)];
  return K - ND == J ? 1.0 : 0.0;
}

void VXYNOD(const double* RRMAT, int ND, int NI, const int* VET) {
  auto& D = DINAM;
  auto& V = KINVET;
  const int nn = nodi();
  // 1. Cleared over the part in use.
  for (int j = 1; j <= NI; ++j)
    for (int n = 1; n <= nn; ++n) D.VXNOD(n, j) = D.VYNOD(n, j) = 0.0;
  // 2. Each variable member of each vector, through the nodes whose path holds it.
  for (int i = 1; i <= DATAC.NUMVET; ++i) {
    const int u = D.MVAR(1, i), w = D.MVAR(2, i);
    if (u == 0 && w == 0) continue;
    double ux = 0.0, uy = 0.0;
    direzione(i, ux, uy);
    const int Ku = u != 0 ? IFINDV(VET, ND + NI, u) : 0;
    const int Kw = w != 0 ? IFINDV(VET, ND + NI, w) : 0;
    for (int j = 1; j <= NI; ++j) {
      const double tu = u != 0 ? TAU(RRMAT, DIN_LD, ND, Ku, j) : 0.0;
      const double tw = w != 0 ? TAU(RRMAT, DIN_LD, ND, Kw, j) : 0.0;
      if (tu == 0.0 && tw == 0.0) continue;
      for (int n = 1; n <= nn; ++n) {
        const int s = D.MPATH(n, i);
        if (s == 0 || telaio(n)) continue;
        if (u != 0) {
          D.VXNOD(n, j) += (s * ux) * tu;
          D.VYNOD(n, j) += (s * uy) * tu;
        }
        if (w != 0) {
          D.VXNOD(n, j) -= V.DELTAY(i) * tw * s;
          D.VYNOD(n, j) += V.DELTAX(i) * tw * s;
        }
      }
    }
  }
  // 3. Coincident nodes.
  lungo_le_catene([&](int x, int y) {
    for (int j = 1; j <= NI; ++j) {
      D.VXNOD(y, j) = D.VXNOD(x, j);
      D.VYNOD(y, j) = D.VYNOD(x, j);
    }
  });
  // 4. Reference points move rigidly with the link of their base node.
  for (int n = 1; n <= nn; ++n) {
    int e = 0;
    if (!punto_riferimento(n, e)) continue;
    double dx = 0, dy = 0;
    braccio(n, e, dx, dy);
    const int b = MINORE(e);
    for (int j = 1; j <= NI; ++j) {
      D.VXNOD(n, j) = D.VXNOD(b, j);
      D.VYNOD(n, j) = D.VYNOD(b, j);
    }
    const int iv = vettore_asta(e);
    const int w = iv != 0 ? D.MVAR(2, iv) : 0;
    if (w == 0) continue;
    const int K = IFINDV(VET, ND + NI, w);
    for (int j = 1; j <= NI; ++j) {
      const double t = TAU(RRMAT, DIN_LD, ND, K, j);
      D.VXNOD(n, j) -= dy * t;
      D.VYNOD(n, j) += dx * t;
    }
  }
}

void AXYNOD(const double* RACC) {
  auto& D = DINAM;
  auto& V = KINVET;
  const int nn = nodi();
  // 1. Cleared.
  for (int n = 1; n <= nn; ++n) D.AXNOD(n) = D.AYNOD(n) = 0.0;
  // 2. Length and angle accelerations, centripetal and Coriolis terms of each vector.
  for (int i = 1; i <= DATAC.NUMVET; ++i) {
    const int u = D.MVAR(1, i), w = D.MVAR(2, i);
    if (u == 0 && w == 0) continue;
    const double DX = V.DELTAX(i), DY = V.DELTAY(i);
    double ux = 0.0, uy = 0.0;
    direzione(i, ux, uy);
    const double om = w != 0 ? D.VELV(w) : 0.0;
    const double lam = u != 0 ? D.VELV(u) : 0.0;
    for (int n = 1; n <= nn; ++n) {
      const int s = D.MPATH(n, i);
      if (s == 0 || telaio(n)) continue;
      if (u != 0) {
        D.AXNOD(n) += s * ux * RACC[u - 1];
        D.AYNOD(n) += s * uy * RACC[u - 1];
      }
      if (w != 0) {
        D.AXNOD(n) += (-DY * RACC[w - 1] - DX * om * om) * s;
        D.AYNOD(n) += (DX * RACC[w - 1] - DY * om * om) * s;
      }
      if (u != 0 && w != 0) {
        D.AXNOD(n) -= 2.0 * lam * om * s * uy;
        D.AYNOD(n) += 2.0 * lam * om * s * ux;
      }
    }
  }
  // 3. Coincident nodes.
  lungo_le_catene([&](int x, int y) {
    D.AXNOD(y) = D.AXNOD(x);
    D.AYNOD(y) = D.AYNOD(x);
  });
  // 4. Reference points: the base node's acceleration and the link's rotation about it.
  for (int n = 1; n <= nn; ++n) {
    int e = 0;
    if (!punto_riferimento(n, e)) continue;
    double dx = 0, dy = 0;
    braccio(n, e, dx, dy);
    D.AXNOD(n) = D.AXNOD(e);
    D.AYNOD(n) = D.AYNOD(e);
    const int iv = vettore_asta(e);
    const int w = iv != 0 ? D.MVAR(2, iv) : 0;
    if (w == 0) continue;
    const double al = RACC[w - 1], om = D.VELV(w);
    D.AXNOD(n) = D.AXNOD(n) - al * dy - dx * om * om;
    D.AYNOD(n) = D.AYNOD(n) + al * dx - dy * om * om;
  }
}
