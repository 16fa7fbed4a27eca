#include "dynamics/dina.h"

#include <cstdlib>
#include <cstring>

#include "dynamics/dynstate.h"
#include "dynamics/fills.h"
#include "dynamics/nodecoef.h"
#include "forces/calfor.h"
#include "forces/centres.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"

namespace {

constexpr int MASSA_CONCENTRATA = 16;

bool nodo(int n) { return n >= 1 && n <= DATAB.NNODI(DATAB.LIVELLO) && n <= MAXNODI; }

// The last node of n's chain of coincident nodes, where the loads of the point gather.
int ultimo_della_catena(int n) {
  const int L = DATAB.LIVELLO;
  for (int passi = 0; passi < MAXNODI; ++passi) {
    const int y = DATAB.PUUG(n, L);
    if (!nodo(y) || y == n) break;
    n = y;
  }
  return n;
}

// The part of a link's terms that depends on the configuration alone: the base node
// B and angle variable of its vector, the arm (rx, ry) of its centre of mass from B,
// and its centre and rotation coefficients.
bool coefficienti_asta(double* TXG, double* TYG, double* TA, int& B, int& var, float& rx, float& ry, int K, int ND,
                       int NI, const double* RRMAT, const int* VET) {
  auto& D = DINAM;
  // 1, 2. The link's vector, its base node and its angle variable.
  const int P = MINORE(MASSE.NP(K)), Q = MINORE(MASSE.NP2(K));
  const int W = std::abs(NVETT(P, Q));
  if (W < 1 || W > DATAC.NUMVET) return false;
  B = DATAC.MATEST(1, W);
  if (!nodo(B)) return false;
  var = D.MVAR(2, W);
  // 3. Centre of mass from the base node.
  float xg = 0.0f, yg = 0.0f;
  GETBARABSXY(K, xg, yg, true);
  rx = xg - DATAB.XSOL(B);
  ry = yg - DATAB.YSOL(B);
  // 4. Velocity coefficients.
  const int p = var != 0 ? IFINDV(VET, ND + NI, var) : 0;
  for (int j = 1; j <= NI; ++j) {
    if (var != 0) {
      const float t = float(TAU(RRMAT, DIN_LD, ND, p, j));
      TXG[j - 1] = D.VXNOD(B, j) - double(ry * t);
      TYG[j - 1] = D.VYNOD(B, j) + double(rx * t);
      TA[j - 1] = t;
    } else {
      TXG[j - 1] = D.VXNOD(B, j);
      TYG[j - 1] = D.VYNOD(B, j);
      TA[j - 1] = 0.0;
    }
  }
  return true;
}

// 5, 6. Bias accelerations of the link's centre, gravity subtracted, and of its rotation.
void accelerazioni_asta(int B, int var, float rx, float ry, const double* RACC, double& A0X, double& A0Y,
                        double& ALFA0) {
  auto& D = DINAM;
  const int L = DATAB.LIVELLO;
  const double om = var != 0 ? D.VELV(var) : 0.0;
  ALFA0 = var != 0 ? RACC[var - 1] : 0.0;
  A0X = ((D.AXNOD(B) - om * rx * om) - MASSE.GRAVX(L)) - ALFA0 * ry;
  A0Y = ((D.AYNOD(B) - om * ry * om) - MASSE.GRAVY(L)) + ALFA0 * rx;
}

// The links' configuration terms kept for the nodes they were found at: the third
// stage of a step evaluates the nodes of its second.
struct Aste {
  bool valide = false;
  int nn = 0, ND = 0, NI = 0, nel = 0;
  FArray<float, Dim<1, 300>> X, Y;
  struct Asta {
    bool ok = false;
    int B = 0, var = 0;
    float rx = 0.0f, ry = 0.0f;
  } asta[75];
  double TXG[75][DIN_MAXVAR], TYG[75][DIN_MAXVAR], TA[75][DIN_MAXVAR];
};
Aste& aste() {
  static Aste a;
  return a;
}

bool stesse_aste(const Aste& a, int nn, int ND, int NI, int nel) {
  return a.valide && a.nn == nn && a.ND == ND && a.NI == NI && a.nel == nel &&
         std::memcmp(a.X.data(), DATAB.XSOL.data(), sizeof(float) * std::size_t(nn)) == 0 &&
         std::memcmp(a.Y.data(), DATAB.YSOL.data(), sizeof(float) * std::size_t(nn)) == 0;
}

}  // namespace

bool TXYG(double* TXG, double* TYG, double* TA, double& A0X, double& A0Y, double& ALFA0, int K, int ND, int NI,
          const double* RRMAT, const double* RACC, const int* VET) {
  A0X = A0Y = ALFA0 = 0.0;
  int B = 0, var = 0;
  float rx = 0.0f, ry = 0.0f;
  if (!coefficienti_asta(TXG, TYG, TA, B, var, rx, ry, K, ND, NI, RRMAT, VET)) return false;
  accelerazioni_asta(B, var, rx, ry, RACC, A0X, A0Y, ALFA0);
  return true;
}

void DINA_AZZERA() { aste().valide = false; }

void DINA(const double* RRMAT, int ND, int NI, const double* RACC, const int* VET) {
  auto& D = DINAM;
  auto& F = DATIFORZE;
  const int L = DATAB.LIVELLO;
  DMat RM{D.RMATM.data(), DIN_LD};
  // 1. Cleared over the part the solver reads.
  RMFILL(D.RMATM.data(), NI, NI + 1, 0.0, DIN_LD, DIN_LD);
  for (int j = 1; j <= NI; ++j) D.TXG(j) = D.TYG(j) = D.TA(j) = 0.0;
  // 2. Applied loads at this configuration and time. An active concentrated mass is
  // taken with its inertia below, so the node force the evaluation gives it (built
  // on the accelerations of the previous solution) is taken out again.
  CALFOR(37);
  const int tot = F.TOTFORZE(L) < 0 ? 0 : (F.TOTFORZE(L) > MAX_FORZE ? MAX_FORZE : F.TOTFORZE(L));
  for (int i = 1; i <= tot; ++i) {
    if (F.MFORZE(i, 1, L) != MASSA_CONCENTRATA || !FORZA_ATTIVA(i) || !nodo(F.MFORZE(i, 2, L))) continue;
    const int u = ultimo_della_catena(F.MFORZE(i, 2, L));
    F.VETF(u, 1) -= F.MFORZE1(i, 3, L);
    F.VETF(u, 2) -= F.MFORZE1(i, 4, L);
  }
  // 3. Links.
  const int nel = MASSE.NELEM(L) > 75 ? 75 : MASSE.NELEM(L);
  const int nn0 = DATAB.NNODI(L);
  Aste& A = aste();
  const bool riprese = stesse_aste(A, nn0, ND, NI, nel);
  if (!riprese) {
    A.valide = false;
    A.nn = nn0;
    A.ND = ND;
    A.NI = NI;
    A.nel = nel;
    std::memcpy(A.X.data(), DATAB.XSOL.data(), sizeof(float) * std::size_t(nn0));
    std::memcpy(A.Y.data(), DATAB.YSOL.data(), sizeof(float) * std::size_t(nn0));
  }
  for (int k = 1; k <= nel; ++k) {
    double a0x = 0.0, a0y = 0.0, al0 = 0.0;
    Aste::Asta& a = A.asta[k - 1];
    if (riprese) {
      if (!a.ok) continue;
      for (int j = 1; j <= NI; ++j) {
        D.TXG(j) = A.TXG[k - 1][j - 1];
        D.TYG(j) = A.TYG[k - 1][j - 1];
        D.TA(j) = A.TA[k - 1][j - 1];
      }
    } else {
      a.ok = coefficienti_asta(D.TXG.data(), D.TYG.data(), D.TA.data(), a.B, a.var, a.rx, a.ry, k, ND, NI, RRMAT, VET);
      if (!a.ok) continue;
      for (int j = 1; j <= NI; ++j) {
        A.TXG[k - 1][j - 1] = D.TXG(j);
        A.TYG[k - 1][j - 1] = D.TYG(j);
        A.TA[k - 1][j - 1] = D.TA(j);
      }
    }
    accelerazioni_asta(a.B, a.var, a.rx, a.ry, RACC, a0x, a0y, al0);
    const double m = MASSE.M(k, L), J = MASSE.MJ(k, L);
    const double fx = -m * a0x, fy = -m * a0y, cz = -J * al0;
    for (int j = 1; j <= NI; ++j) {
      RM(j, NI + 1) += D.TXG(j) * fx + D.TYG(j) * fy + D.TA(j) * (F.VETC(k) + cz);
      for (int i = 1; i <= NI; ++i)
        RM(j, i) += m * (D.TXG(j) * D.TXG(i) + D.TYG(j) * D.TYG(i)) + J * D.TA(j) * D.TA(i);
    }
  }
  A.valide = true;
  // 4. Active concentrated masses, each once.
  for (int e = 1; e <= tot; ++e) {
    if (F.MFORZE(e, 1, L) != MASSA_CONCENTRATA || !FORZA_ATTIVA(e)) continue;
    const int n = F.MFORZE(e, 2, L);
    if (!nodo(n)) continue;
    const double m = F.MFORZE1(e, 1, L);
    const double fx = -m * (D.AXNOD(n) - MASSE.GRAVX(L)), fy = -m * (D.AYNOD(n) - MASSE.GRAVY(L));
    for (int j = 1; j <= NI; ++j) {
      RM(j, NI + 1) += D.VXNOD(n, j) * fx + D.VYNOD(n, j) * fy;
      for (int i = 1; i <= NI; ++i) RM(j, i) += m * (D.VXNOD(n, j) * D.VXNOD(n, i) + D.VYNOD(n, j) * D.VYNOD(n, i));
    }
  }
  // 5. Node forces, at the last node of each chain of coincident nodes.
  const int nn = DATAB.NNODI(L);
  for (int n = 1; n <= nn; ++n) {
    if (DATAB.PUUG(n, L) != 0) continue;
    for (int j = 1; j <= NI; ++j) RM(j, NI + 1) += F.VETF(n, 1) * D.VXNOD(n, j) + F.VETF(n, 2) * D.VYNOD(n, j);
  }
}
