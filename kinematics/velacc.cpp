#include "kinematics/velacc.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/messages.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/jacobian.h"
#include "kinematics/kinstate.h"
#include "kinematics/solver.h"
#include "model/datab.h"
#include "model/datac.h"

bool KIN_WALK(int v, double& OM, double* AL) {
  auto& C = DATAC;
  int from = v;
  int idx = C.INDDIP(v);
  for (int steps = 0; steps <= C.NUMVET; ++steps) {
    if (idx <= 0 || idx == from || idx > C.NUMVET) return false;
    const int d = C.NVINP(1, idx);
    if (d < 1) return true;
    OM += KINAZ.VELOC(d);
    if (AL) *AL += KINAZ.ACC(d);
    from = idx;
    idx = C.INDDIP(idx);
  }
  return false;
}

namespace {

// JAC(1..N, 1..N) with the gear rows.
void build_matrix() {
  JACOBI();
  const int NG = NINGR(DATAB.LIVELLO);
  if (NG > 0) {
    int nvar = 0;
    FIND_NVAR(nvar);
    COMPILA_MATRIX(NG, nvar);
  }
}

}  // namespace

void VELOX(int& IER) {
  const int N = KIN_NEQ();
  auto& S = KINSYS;
  build_matrix();
  VETQ(KINAZ.VELOC, &S.JAC(1, N + 1));
  MRG2L(S.JAC.data(), KIN_MAXEQ, N, 1, S.ITEMP.data(), 1.0e-20f, IER);
  for (int i = 1; i <= N; ++i) KINRIS.SOLVEL(i) = float(S.JAC(i, N + 1));
  // The acceleration system has the same matrix: its right-hand side takes the
  // elimination the velocity system made.
  VET2B(&S.JAC(1, N + 1));
  MRG2L_SOLVE(S.JAC.data(), KIN_MAXEQ, N, S.ITEMP.data(), IER, &S.JAC(1, N + 1));
  for (int i = 1; i <= N; ++i) KINRIS.SOLACC(i) = float(S.JAC(i, N + 1));
}

void VETQ(const FArray<float, Dim<1, 40>>& VEL, double* RHS) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& G = GEOGUIDA;
  const int L = DATAB.LIVELLO;
  const int N = KIN_NEQ();
  const int NL = C.NUMLOOP;
  const int NG = NINGR(L);
  for (int i = 0; i < N; ++i) RHS[i] = 0.0;
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    if (code == 1) continue;
    const int d1 = C.NVINP(1, v), d2 = C.NVINP(2, v);
    double om = d1 >= 1 ? double(VEL(d1)) : 0.0;
    // The walk adds the driver velocities of the class (VELOC, as VEL is).
    {
      int from = v, idx = C.INDDIP(v);
      for (int steps = 0; steps <= C.NUMVET; ++steps) {
        if (idx <= 0 || idx == from || idx > C.NUMVET) break;
        const int d = C.NVINP(1, idx);
        if (d < 1) break;
        om += double(VEL(d));
        from = idx;
        idx = C.INDDIP(idx);
      }
    }
    const double lam = d2 >= 1 ? double(VEL(d2)) : 0.0;
    const double Lv = V.MODULO(v), X = V.DELTAX(v), Y = V.DELTAY(v);
    const int e = std::abs(C.MATEST(2, v));
    for (int j = 1; j <= NL; ++j) {
      const int si = C.MATLOP(j, v);
      if (si == 0) continue;
      const double s = si;
      if (Lv == 0.0) {
        ERRORE(" Debug: Modulo nullo in Vetb. Un tasto");
        continue;
      }
      if (code == 10 || code == 11) {
        RHS[j - 1] += -s * lam * G.TANG(1, e);
        RHS[NL + j - 1] += -s * lam * G.TANG(2, e);
      } else {
        RHS[j - 1] += s * (om * Y - lam * X / Lv);
        RHS[NL + j - 1] += s * (-om * X - lam * Y / Lv);
      }
    }
    if (code == 11 && e >= 1 && e <= MAXNODI && DATAB.KOD(e, L) == KOD_PATTINO && KINSYS.NEQUAZPG(v) > 0)
      RHS[2 * NL + KINSYS.NEQUAZPG(v) - 1] = -std::fabs(double(G.CURVATURA(e))) * lam;
    for (int k = 1; k <= NG; ++k) {
      double& r = RHS[2 * NL + KINSYS.NUMPG + k - 1];
      if (d1 >= 1) r -= om * DATIINGR.MATINGR(k, N + d1);
      if (d2 >= 1) r -= lam * DATIINGR.MATINGR(k, N + d2);
    }
  }
  for (int i = 1; i <= N; ++i) DATIINGR.JACINGR(i, N + 1) = RHS[i - 1];
}

void VET2B(double* RHS) {
  auto& C = DATAC;
  auto& V = KINVET;
  auto& G = GEOGUIDA;
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  const int N = KIN_NEQ();
  const int NL = C.NUMLOOP;
  const int NG = NINGR(L);
  for (int i = 0; i < N; ++i) RHS[i] = 0.0;
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    if (code == 1) continue;
    const int d1 = C.NVINP(1, v), d2 = C.NVINP(2, v);
    const int ka = C.KVETT(1, v), kl = C.KVETT(2, v);
    // Known angle rate; alpha holds only driver accelerations.
    double om = 0.0, al = 0.0;
    if (d1 < 1 && ka >= 1 && C.INDDIP(v) <= 0) {
      om = KINRIS.SOLVEL(ka);
    } else {
      if (d1 >= 1) {
        om = A.VELOC(d1);
        al = A.ACC(d1);
      }
      if (KIN_WALK(v, om, &al) && ka >= 1) om += KINRIS.SOLVEL(ka);
    }
    double lam = 0.0, a = 0.0;
    if (d2 >= 1) {
      lam = A.VELOC(d2);
      a = A.ACC(d2);
    } else if (kl >= 1) {
      lam = KINRIS.SOLVEL(kl);
    }
    const double Lv = V.MODULO(v), X = V.DELTAX(v), Y = V.DELTAY(v);
    const int e = std::abs(C.MATEST(2, v));
    const bool guide = code == 10 || code == 11;
    for (int j = 1; j <= NL; ++j) {
      const int si = C.MATLOP(j, v);
      if (si == 0) continue;
      const double s = si;
      if (guide) {
        const double k = G.CURVATURA(e);
        if (k == 0.0) {
          RHS[j - 1] += -s * a * G.TANG(1, e);
          RHS[NL + j - 1] += -s * a * G.TANG(2, e);
        } else {
          RHS[j - 1] += -s * (lam * lam * k * G.NORM(1, e) + a * G.TANG(1, e));
          RHS[NL + j - 1] += -s * (lam * lam * k * G.NORM(2, e) + a * G.TANG(2, e));
        }
      } else if (Lv == 0.0) {
        ERRORE(" Debug: Modulo nullo in Vet2b. Un tasto");
      } else {
        RHS[j - 1] += s * (om * om * X + 2.0 * om * lam * Y / Lv + al * Y - a * X / Lv);
        RHS[NL + j - 1] += s * (om * om * Y - 2.0 * om * lam * X / Lv - al * X - a * Y / Lv);
      }
    }
    if (code == 11 && e >= 1 && e <= MAXNODI && DATAB.KOD(e, L) == KOD_PATTINO && KINSYS.NEQUAZPG(v) > 0)
      RHS[2 * NL + KINSYS.NEQUAZPG(v) - 1] = -double(G.CURVATURA(e)) * a;
    for (int k = 1; k <= NG; ++k) {
      double& r = RHS[2 * NL + KINSYS.NUMPG + k - 1];
      if (d1 >= 1) r -= al * DATIINGR.MATINGR(k, N + d1);
      if (d2 >= 1) r -= a * DATIINGR.MATINGR(k, N + d2);
    }
  }
}
