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
#include "kinematics/succession.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {

// The dependency walk of vector v: VISIT(d) for each rotary driver d met, in order.
// True when the walk stopped at a vector without a rotary driver.
template <class F>
bool walk_class(int v, F&& visit) {
  auto& C = DATAC;
  int from = v;
  int idx = C.INDDIP(v);
  for (int steps = 0; steps <= C.NUMVET; ++steps) {
    if (idx <= 0 || idx == from || idx > C.NUMVET) return false;
    const int d = C.NVINP(1, idx);
    if (d < 1) return true;
    visit(d);
    from = idx;
    idx = C.INDDIP(idx);
  }
  return false;
}

}  // namespace

bool KIN_WALK(int v, double& OM, double* AL) {
  return walk_class(v, [&](int d) {
    OM += KINAZ.VELOC(d);
    if (AL) *AL += KINAZ.ACC(d);
  });
}

namespace {

// A vector's part in the right-hand sides: its loops (rows ROWS[R0..R1): row j of the
// x components, NUMLOOP + j of the y components, sign S), the row PG of its slider on a
// guide (-1: none), whether it moves along a guide (codes 10, 11) at its tip E.
struct LoopRow {
  int j = 0;
  double s = 0.0;
};
struct RhsTerm {
  int v = 0, e = 0, pg = -1;
  bool guide = false;
  int r0 = 0, r1 = 0;
  KinRates q;  // the vector's rates
};
// The vectors that add to the right-hand sides, in vector order (the order of the sums
// into each row); frame vectors and vectors that add nothing are left out.
struct RhsPlan {
  int N = 0, NL = 0, NG = 0, NPG = 0;
  std::vector<RhsTerm> terms;
  std::vector<LoopRow> rows;
};

struct Plans {
  KinRunPlan rates;
  RhsPlan rhs;
};

// The run's plans, and the ones taken at each call outside a run. RUN_TAKEN: the run's
// plans are taken (dropped when a run begins and when it ends).
Plans RUN, NOW;
bool RUN_TAKEN = false;
int plan_ids = 0;

void take_rates(KinRunPlan& P) {
  auto& C = DATAC;
  P.id = ++plan_ids;
  P.rates.assign(std::size_t(C.NUMVET) + 1, KinRates{});
  P.walk.clear();
  for (int v = 1; v <= C.NUMVET; ++v) {
    KinRates& q = P.rates[std::size_t(v)];
    q.d1 = C.NVINP(1, v);
    q.d2 = C.NVINP(2, v);
    q.ka = C.KVETT(1, v);
    q.kl = C.KVETT(2, v);
    q.own = q.d1 < 1 && q.ka >= 1 && C.INDDIP(v) <= 0;
    q.w0 = int(P.walk.size());
    q.walk_ends = walk_class(v, [&](int d) { P.walk.push_back(d); });
    q.w1 = int(P.walk.size());
  }
}

void take_rhs(RhsPlan& R, const KinRunPlan& P) {
  auto& C = DATAC;
  const int L = DATAB.LIVELLO;
  R.N = KIN_NEQ();
  R.NL = C.NUMLOOP;
  R.NG = NINGR(L);
  R.NPG = KINSYS.NUMPG;
  R.terms.clear();
  R.rows.clear();
  for (int v = 1; v <= C.NUMVET; ++v) {
    const int code = C.KODE(v);
    if (code == 1) continue;
    RhsTerm t;
    t.v = v;
    t.e = std::abs(C.MATEST(2, v));
    t.guide = code == 10 || code == 11;
    t.r0 = int(R.rows.size());
    for (int j = 1; j <= R.NL; ++j)
      if (C.MATLOP(j, v) != 0) R.rows.push_back({j - 1, double(C.MATLOP(j, v))});
    t.r1 = int(R.rows.size());
    const int e = t.e;
    if (code == 11 && e >= 1 && e <= MAXNODI && DATAB.KOD(e, L) == KOD_PATTINO && KINSYS.NEQUAZPG(v) > 0)
      t.pg = 2 * R.NL + KINSYS.NEQUAZPG(v) - 1;
    const KinRates& q = t.q = P.rates[std::size_t(v)];
    if (t.r0 == t.r1 && t.pg < 0 && (R.NG == 0 || (q.d1 < 1 && q.d2 < 1))) continue;
    R.terms.push_back(t);
  }
}

[[gnu::noinline]] const Plans& take_plans() {
  if (SUCCPLAN.active) {
    take_rates(RUN.rates);
    take_rhs(RUN.rhs, RUN.rates);
    RUN_TAKEN = true;
    return RUN;
  }
  take_rates(NOW.rates);
  take_rhs(NOW.rhs, NOW.rates);
  return NOW;
}

// The plans of the run, taken at its first call; outside a run, taken now.
inline const Plans& plans() {
  if (SUCCPLAN.active && RUN_TAKEN) return RUN;
  return take_plans();
}

// RHS[0..n) zeroed; a small system by stores (a library call costs more).
void zero_rhs(double* r, int n) {
  switch (n) {
    case 6: r[5] = 0.0; [[fallthrough]];
    case 5: r[4] = 0.0; [[fallthrough]];
    case 4: r[3] = 0.0; [[fallthrough]];
    case 3: r[2] = 0.0; [[fallthrough]];
    case 2: r[1] = 0.0; [[fallthrough]];
    case 1: r[0] = 0.0; [[fallthrough]];
    case 0: return;
    default:
      for (int i = 0; i < n; ++i) r[i] = 0.0;
  }
}

// OUT[0..n) = IN[0..n) in single precision; a small system by plain stores.
void to_single(float* out, const double* in, int n) {
  switch (n) {
    case 6: out[5] = float(in[5]); [[fallthrough]];
    case 5: out[4] = float(in[4]); [[fallthrough]];
    case 4: out[3] = float(in[3]); [[fallthrough]];
    case 3: out[2] = float(in[2]); [[fallthrough]];
    case 2: out[1] = float(in[1]); [[fallthrough]];
    case 1: out[0] = float(in[0]); [[fallthrough]];
    case 0: return;
    default:
      for (int i = 0; i < n; ++i) out[i] = float(in[i]);
  }
}

// The velocity right-hand side's sums, with the gear rows when GEARS.
template <bool GEARS>
void vetq_sums(const Plans& P, const FArray<float, Dim<1, 40>>& VEL, double* RHS) {
  auto& V = KINVET;
  auto& G = GEOGUIDA;
  const RhsPlan& R = P.rhs;
  const int N = R.N, NL = R.NL, NG = R.NG;
  const int* walk = P.rates.walk.data();
  const LoopRow* rows = R.rows.data();
  for (const RhsTerm& t : R.terms) {
    const int v = t.v, e = t.e;
    const KinRates& q = t.q;
    double om = q.d1 >= 1 ? double(VEL(q.d1)) : 0.0;
    // The walk adds the driver velocities of the class (VELOC, as VEL is).
    for (int w = q.w0; w < q.w1; ++w) om += double(VEL(walk[w]));
    const double lam = q.d2 >= 1 ? double(VEL(q.d2)) : 0.0;
    const double Lv = V.MODULO(v), X = V.DELTAX(v), Y = V.DELTAY(v);
    if (Lv == 0.0) {
      for (int r = t.r0; r < t.r1; ++r) ERRORE(" Debug: Modulo nullo in Vetb. Un tasto");
    } else if (t.guide) {
      for (int r = t.r0; r < t.r1; ++r) {
        const int j = rows[r].j;
        const double s = rows[r].s;
        RHS[j] += -s * lam * G.TANG(1, e);
        RHS[NL + j] += -s * lam * G.TANG(2, e);
      }
    } else {
      const double bx = om * Y - lam * X / Lv;
      const double by = -om * X - lam * Y / Lv;
      for (int r = t.r0; r < t.r1; ++r) {
        const int j = rows[r].j;
        const double s = rows[r].s;
        RHS[j] += s * bx;
        RHS[NL + j] += s * by;
      }
    }
    if (t.pg >= 0) RHS[t.pg] = -std::fabs(double(G.CURVATURA(e))) * lam;
    if constexpr (GEARS) {
      for (int k = 1; k <= NG; ++k) {
        double& r = RHS[2 * NL + R.NPG + k - 1];
        if (q.d1 >= 1) r -= om * DATIINGR.MATINGR(k, N + q.d1);
        if (q.d2 >= 1) r -= lam * DATIINGR.MATINGR(k, N + q.d2);
      }
    }
  }
}

void vetq(const Plans& P, const FArray<float, Dim<1, 40>>& VEL, double* RHS) {
  const int N = P.rhs.N;
  zero_rhs(RHS, N);
  if (P.rhs.NG > 0)
    vetq_sums<true>(P, VEL, RHS);
  else
    vetq_sums<false>(P, VEL, RHS);
  for (int i = 1; i <= N; ++i) DATIINGR.JACINGR(i, N + 1) = RHS[i - 1];
}

// The acceleration right-hand side's sums, with the gear rows when GEARS.
template <bool GEARS>
void vet2b_sums(const Plans& P, double* RHS) {
  auto& V = KINVET;
  auto& G = GEOGUIDA;
  const RhsPlan& R = P.rhs;
  const int N = R.N, NL = R.NL, NG = R.NG;
  const int* walk = P.rates.walk.data();
  const LoopRow* rows = R.rows.data();
  for (const RhsTerm& t : R.terms) {
    const int v = t.v, e = t.e;
    const KinRates& q = t.q;
    // Known angle rate; alpha holds only driver accelerations.
    double om, al, lam, a;
    KIN_RATES(q, walk, false, om, al, lam, a);
    const double Lv = V.MODULO(v), X = V.DELTAX(v), Y = V.DELTAY(v);
    if (t.guide) {
      const double k = G.CURVATURA(e);
      for (int r = t.r0; r < t.r1; ++r) {
        const int j = rows[r].j;
        const double s = rows[r].s;
        if (k == 0.0) {
          RHS[j] += -s * a * G.TANG(1, e);
          RHS[NL + j] += -s * a * G.TANG(2, e);
        } else {
          RHS[j] += -s * (lam * lam * k * G.NORM(1, e) + a * G.TANG(1, e));
          RHS[NL + j] += -s * (lam * lam * k * G.NORM(2, e) + a * G.TANG(2, e));
        }
      }
    } else if (Lv == 0.0) {
      for (int r = t.r0; r < t.r1; ++r) ERRORE(" Debug: Modulo nullo in Vet2b. Un tasto");
    } else {
      const double bx = om * om * X + 2.0 * om * lam * Y / Lv + al * Y - a * X / Lv;
      const double by = om * om * Y - 2.0 * om * lam * X / Lv - al * X - a * Y / Lv;
      for (int r = t.r0; r < t.r1; ++r) {
        const int j = rows[r].j;
        const double s = rows[r].s;
        RHS[j] += s * bx;
        RHS[NL + j] += s * by;
      }
    }
    if (t.pg >= 0) RHS[t.pg] = -double(G.CURVATURA(e)) * a;
    if constexpr (GEARS) {
      for (int k = 1; k <= NG; ++k) {
        double& r = RHS[2 * NL + R.NPG + k - 1];
        if (q.d1 >= 1) r -= al * DATIINGR.MATINGR(k, N + q.d1);
        if (q.d2 >= 1) r -= a * DATIINGR.MATINGR(k, N + q.d2);
      }
    }
  }
}

void vet2b(const Plans& P, double* RHS) {
  zero_rhs(RHS, P.rhs.N);
  if (P.rhs.NG > 0)
    vet2b_sums<true>(P, RHS);
  else
    vet2b_sums<false>(P, RHS);
}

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

void KIN_RUN_PLAN_DROP() { RUN_TAKEN = false; }

const KinRunPlan& KIN_RUN_PLAN() {
  if (SUCCPLAN.active && RUN_TAKEN) return RUN.rates;
  if (SUCCPLAN.active) return take_plans().rates;
  take_rates(NOW.rates);
  return NOW.rates;
}

void VELOX(int& IER) {
  const int N = KIN_NEQ();
  auto& S = KINSYS;
  build_matrix();
  const Plans& P = plans();
  double* B = &S.JAC(1, N + 1);
  vetq(P, KINAZ.VELOC, B);
  MRG2L(S.JAC.data(), KIN_MAXEQ, N, 1, S.ITEMP.data(), 1.0e-20f, IER);
  if (N >= 1) to_single(&KINRIS.SOLVEL(1), B, N);
  // The acceleration system has the same matrix: its right-hand side takes the
  // elimination the velocity system made.
  vet2b(P, B);
  MRG2L_SOLVE(S.JAC.data(), KIN_MAXEQ, N, S.ITEMP.data(), IER, B);
  if (N >= 1) to_single(&KINRIS.SOLACC(1), B, N);
}

void VETQ(const FArray<float, Dim<1, 40>>& VEL, double* RHS) { vetq(plans(), VEL, RHS); }

void VET2B(double* RHS) { vet2b(plans(), RHS); }
