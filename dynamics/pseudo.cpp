#include "dynamics/pseudo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dynamics/dynstate.h"
#include "dynamics/fills.h"

namespace {

constexpr std::size_t at(int i, int j, int ld) { return std::size_t(i - 1) + std::size_t(j - 1) * std::size_t(ld); }

// Working vectors of PSEUDO, fixed in size: nothing is allocated per call.
struct Greville {
  double COLONNA[DIN_LD], D[DIN_LD], C[DIN_LD], E[DIN_LD], G[DIN_LD], R[DIN_LD];
  // The rows of the nonzero entries of each column of A (from 0, in increasing order).
  int NONZERI[DIN_LD][DIN_LD], NNONZERI[DIN_LD];
  // The rows of AP from the second on and the rank-one updates, not yet in AP: step k's
  // row r (RPASSO[j - 1][k - 1] in column j) and d (DPASSO[k - 1], rows 0..k-2); the
  // last step in each column of AP.
  double DPASSO[DIN_LD][DIN_LD], RPASSO[DIN_LD][DIN_LD];
  int FATTO[DIN_LD];
  // The rows of the nonzero entries of each column of WPSEUDO's matrix.
  int NONZERI_PESI[DIN_LD][DIN_LD], NNONZERI_PESI[DIN_LD];
  // The columns of A, and which of their blocks of 16 rows hold only zeros; the
  // columns of AP that d takes at a step, with their factors.
  const double* COLA[DIN_LD];
  bool VUOTO[DIN_LD / 16 + 1][DIN_LD];
  const double* COLAP[DIN_LD];
  double UAP[DIN_LD];
};
Greville& work() {
  static Greville w;
  return w;
}

// Four doubles: two SSE2 registers on every x86-64, one AVX register where the
// function is compiled for it, read and written at any address of a double.
// Products and differences stay separate operations (no fused multiply-add), so each
// lane rounds as the scalar loop does.
typedef double v4 __attribute__((vector_size(32), aligned(8), may_alias));

// Steps s+1..t of the rank-one updates on rows i0..i0+4G-1 of one column x of AP:
// step k takes x(i) - d_k(i) r_k on the rows i < k - 1 (from 0). The block stays in
// G registers through all the steps, reading only d and r; a step that reaches only
// some of its rows computes all of them and keeps the new value only on those.
template <int G>
[[gnu::always_inline]] inline void passi_blocco(double* x, const double* r, const double (*d)[DIN_LD], int i0, int s,
                                                 int t) {
  int k = std::max(s + 1, i0 + 2);
  if (k > t) return;
  v4* y = reinterpret_cast<v4*>(x + i0);
  const v4 primi = {0.0, 1.0, 2.0, 3.0};
  v4 z[G], riga[G];  // the entries and their rows
#pragma GCC unroll 8
  for (int g = 0; g < G; ++g) {
    z[g] = y[g];
    riga[g] = primi + double(i0 + 4 * g);
  }
  for (; k <= t && k <= i0 + 4 * G; ++k) {
    const v4* dk = reinterpret_cast<const v4*>(d[k - 1] + i0);
    const double rk = r[k - 1], lim = k - 1;
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g) z[g] = riga[g] < lim ? z[g] - dk[g] * rk : z[g];
  }
  for (; k <= t; ++k) {
    const v4* dk = reinterpret_cast<const v4*>(d[k - 1] + i0);
    const double rk = r[k - 1];
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g) z[g] = z[g] - dk[g] * rk;
  }
#pragma GCC unroll 8
  for (int g = 0; g < G; ++g) y[g] = z[g];
}

// The steps s+1..t on a whole column x of n rows: blocks of 4G rows, then of 4, then
// the last rows step by step. Each entry sees its steps in their order, as
// in the update done at every step.
template <int G>
[[gnu::always_inline]] inline void passi_colonna(double* x, int n, const double* r, const double (*d)[DIN_LD], int s,
                                                  int t) {
  const int righe = std::min(t - 1, n);  // the rows the steps reach
  int i0 = 0;
  for (; i0 < righe && i0 + 4 * G <= n; i0 += 4 * G) passi_blocco<G>(x, r, d, i0, s, t);
  for (; i0 < righe && i0 + 4 <= n; i0 += 4) passi_blocco<1>(x, r, d, i0, s, t);
  for (int k = std::max(s + 1, i0 + 2); k <= t; ++k) {
    const double rk = r[k - 1];
    for (int i = i0; i < k - 1 && i < n; ++i) x[i] = x[i] - d[k - 1][i] * rk;
  }
}

// y(i) + the sum over q < nc of p_q(i) u_q for the rows i0..i0+4G-1, each y(i) adding
// its terms in the order of q, in G registers. A term on a block of 16 rows that
// `vuoto` marks as all zero is left out: where u_q is finite that term is a zero, and
// a sum that starts at +0 never becomes -0, so it changes no bit.
template <int G>
[[gnu::always_inline]] inline void somma_blocco(double* y, const double* const* p, const double* u, int nc,
                                                 const bool (*vuoto)[DIN_LD], int i0) {
  v4* w = reinterpret_cast<v4*>(y + i0);
  v4 z[G];
#pragma GCC unroll 8
  for (int g = 0; g < G; ++g) z[g] = w[g];
  const bool* salta = vuoto ? vuoto[i0 / 16] : nullptr;  // blocks of 16 rows only
  for (int q = 0; q < nc; ++q) {
    if (salta && salta[q]) continue;
    const v4* x = reinterpret_cast<const v4*>(p[q] + i0);
    const double uq = u[q];
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g) z[g] = z[g] + x[g] * uq;
  }
#pragma GCC unroll 8
  for (int g = 0; g < G; ++g) w[g] = z[g];
}

// The sums above on the rows i < n: blocks of 4G rows, then of 4 (these taking every
// term), then the last rows one by one.
template <int G>
[[gnu::always_inline]] inline void somma_colonne(double* y, int n, const double* const* p, const double* u, int nc,
                                                  const bool (*vuoto)[DIN_LD]) {
  int i0 = 0;
  for (; i0 + 4 * G <= n; i0 += 4 * G) somma_blocco<G>(y, p, u, nc, vuoto, i0);
  for (; i0 + 4 <= n; i0 += 4) somma_blocco<1>(y, p, u, nc, nullptr, i0);
  for (; i0 < n; ++i0) {
    double a = y[i0];
    for (int q = 0; q < nc; ++q) a = a + p[q][i0] * u[q];
    y[i0] = a;
  }
}

void passi_sse2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) {
  passi_colonna<4>(x, n, r, d, s, t);
}
void somma_sse2(double* y, int n, const double* const* p, const double* u, int nc, const bool (*vuoto)[DIN_LD]) {
  somma_colonne<4>(y, n, p, u, nc, vuoto);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] void passi_avx2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) {
  passi_colonna<4>(x, n, r, d, s, t);
}
[[gnu::target("avx2")]] void somma_avx2(double* y, int n, const double* const* p, const double* u, int nc,
                                        const bool (*vuoto)[DIN_LD]) {
  somma_colonne<4>(y, n, p, u, nc, vuoto);
}
bool avx2_presente() { return __builtin_cpu_supports("avx2"); }
#else
void somma_avx2(double* y, int n, const double* const* p, const double* u, int nc, const bool (*vuoto)[DIN_LD]) {
  somma_colonne<4>(y, n, p, u, nc, vuoto);
}
void passi_avx2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) {
  passi_colonna<4>(x, n, r, d, s, t);
}
bool avx2_presente() { return false; }
#endif

bool usa_avx2 = avx2_presente();

// The rows (from 0) of the nonzero entries of the M entries of COL into NZ, in
// increasing order, without branches; their count.
int nonzeri(const double* col, int M, int* nz) {
  int n = 0;
  for (int i = 0; i < M; ++i) {
    nz[n] = i;
    n += col[i] != 0.0;
  }
  return n;
}

// Column j of AP (n x M, leading dimension LD) brought up to step t: its rows of the
// steps s+1..t, then the updates of those steps.
void aggiorna(Greville& w, double* AP, int n, int j, int t, int LD) {
  const int s = w.FATTO[j - 1];
  if (s >= t) return;
  double* x = AP + at(1, j, LD);
  const double* r = w.RPASSO[j - 1];
  std::memcpy(x + s, r + s, sizeof(double) * std::size_t(t - s));
  if (usa_avx2)
    passi_avx2(x, n, r, w.DPASSO, s, t);
  else
    passi_sse2(x, n, r, w.DPASSO, s, t);
  w.FATTO[j - 1] = t;
}

void somma(double* y, int n, const double* const* p, const double* u, int nc, const bool (*vuoto)[DIN_LD]) {
  if (usa_avx2)
    somma_avx2(y, n, p, u, nc, vuoto);
  else
    somma_sse2(y, n, p, u, nc, vuoto);
}

void aggiorna_tutte(Greville& w, double* AP, int n, int M, int t, int LD) {
  for (int j = 1; j <= M; ++j) aggiorna(w, AP, n, j, t, LD);
}

}  // namespace

void VETMAX(const double* U, const double* P, int N, int M, double* W, int LD) {
  for (int i = 1; i <= M; ++i) {
    double s = 0.0;
    for (int j = 1; j <= N; ++j) s += U[j - 1] * P[at(j, i, LD)];
    W[i - 1] = s;
  }
}

void MOLTMATRICE(const double* U, const double* V, int N, int M, double* S, int LD) {
  for (int j = 1; j <= M; ++j)
    for (int i = 1; i <= N; ++i) S[at(i, j, LD)] = U[i - 1] * V[j - 1];
}

void DIFFERENZAMAT(const double* P, const double* S, int N, int M, double* T, int LD) {
  for (int j = 1; j <= M; ++j)
    for (int i = 1; i <= N; ++i) T[at(i, j, LD)] = P[at(i, j, LD)] - S[at(i, j, LD)];
}

void ESTRAEMATRICE(const double* P, double* S, int K, int M, int LD) {
  for (int i = 1; i <= M; ++i) S[at(i, K - 1, LD)] = P[at(i, K - 1, LD)];
}

void ESTRAECOLONNA(double* U, const double* P, int M, int K, int LD) {
  for (int i = 1; i <= M; ++i) U[i - 1] = P[at(i, K, LD)];
}

void DIFFERENZA(const double* U, const double* V, int M, double* W, int /*LD*/) {
  for (int i = 0; i < M; ++i) W[i] = U[i] - V[i];
}

void PROD_COL_TRASP(const double* U, double& S, int M, int /*LD*/) {
  S = 0.0;
  for (int i = 0; i < M; ++i) S += U[i] * U[i];
}

void CONTROLLO_ZERO(const double* U, int& FLAG, int M, int /*LD*/) {
  FLAG = 0;
  for (int i = 0; i < M; ++i)
    if (std::fabs(U[i]) > 1.0e-5) {
      FLAG = 1;
      return;
    }
}

bool PSEUDO_AVX2(bool consenti) {
  usa_avx2 = consenti && avx2_presente();
  return usa_avx2;
}

// The products d = AP a_k and A d skip the exact zeros of A: a product u * 0 with u
// finite is a zero, and a sum that starts at +0 never becomes -0, so adding it changes
// no bit (the entries of A that are not finite are no zeros: they are taken). A bound
// on the magnitudes of AP keeps them finite; past the bound, or on a d that is not
// finite, the plain products take over. Over the nonzero entries the rank-one updates
// wait until a column of AP is read (d takes only the columns where a_k is no zero) or
// the end, and then apply all at once (see passi_colonna); on the plain products they
// are made at each step.
void PSEUDO(const double* A, double* AP, int M, int N, int LD) {
  Greville& w = work();
  // 1. Clear the result and the working vectors, over the part the call uses (the
  // callers keep the rest of the result cleared).
  if (M < 1 || N < 1) return;
  RMFILL(AP, N, M, 0.0, LD, LD);
  // The vectors hold at most max(M, N) entries of a call.
  const std::size_t used = std::size_t(M > N ? M : N) < std::size_t(DIN_LD) ? std::size_t(M > N ? M : N) : std::size_t(DIN_LD);
  for (double* v : {w.COLONNA, w.D, w.C, w.E, w.G, w.R}) std::memset(v, 0, sizeof(double) * used);
  for (int j = 0; j < M; ++j) w.FATTO[j] = 1;
  constexpr double grande = 1.0e300;
  // Below eight rows the plain products cost less than the lists of nonzero entries.
  bool rado = M >= 8 && M <= DIN_LD && N <= DIN_LD;
  // The nonzero entries of A by columns, and its blocks of 16 rows that hold none.
  for (int j = 1; rado && j <= N; ++j) {
    const double* col = A + at(1, j, LD);
    w.COLA[j - 1] = col;
    const int* nz = w.NONZERI[j - 1];
    const int n = w.NNONZERI[j - 1] = nonzeri(col, M, w.NONZERI[j - 1]);
    for (int b = 0; b < M / 16; ++b) w.VUOTO[b][j - 1] = true;
    for (int e = 0; e < n && nz[e] < M / 16 * 16; ++e) w.VUOTO[nz[e] / 16][j - 1] = false;
  }
  double limite = 0.0;    // above the magnitude of every entry of AP
  bool pendenti = false;  // some columns of AP wait for their updates
  // 2. First column.
  int nonzero = 0;
  ESTRAECOLONNA(w.COLONNA, A, M, 1, LD);
  CONTROLLO_ZERO(w.COLONNA, nonzero, M, LD);
  if (nonzero) {
    double s = 0.0;
    PROD_COL_TRASP(w.COLONNA, s, M, LD);
    for (int i = 1; i <= M; ++i) {
      const double v = AP[at(1, i, LD)] = w.COLONNA[i - 1] / s;
      if (!(std::fabs(v) <= limite)) limite = std::fabs(v);
    }
    if (!(limite <= grande)) rado = false;
  }
  // 3. Every further column k updates the rows found so far and adds its own: with
  // d = AP a_k and c = a_k - A(:, 1..k-1) d, the row r is c / |c|^2, or for a column
  // in the span of the earlier ones d^T AP / (1 + |d|^2); the rows found so far lose
  // d r^T.
  for (int k = 2; k <= N; ++k) {
    ESTRAECOLONNA(w.COLONNA, A, M, k, LD);
    double dmax = 0.0;
    if (rado) {
      for (int i = 0; i < k - 1; ++i) w.D[i] = 0.0;
      const int* nz = w.NONZERI[k - 1];
      const int nc = w.NNONZERI[k - 1];
      for (int e = 0; e < nc; ++e) {
        const int j = nz[e] + 1;
        aggiorna(w, AP, N, j, k - 1, LD);
        w.COLAP[e] = AP + at(1, j, LD);
        w.UAP[e] = w.COLONNA[j - 1];
      }
      somma(w.D, k - 1, w.COLAP, w.UAP, nc, nullptr);
      for (int i = 0; i < k - 1; ++i)
        if (!(std::fabs(w.D[i]) <= dmax)) dmax = std::fabs(w.D[i]);
      if (!(dmax <= grande)) rado = false;
      if (rado) {
        for (int i = 0; i < M; ++i) w.E[i] = 0.0;
        somma(w.E, M, w.COLA, w.D, k - 1, w.VUOTO);
      } else {
        MOLTMAT(A, w.D, M, k - 1, w.E, LD);
      }
    } else {
      if (pendenti) aggiorna_tutte(w, AP, N, M, k - 1, LD);
      pendenti = false;
      MOLTMAT(AP, w.COLONNA, k - 1, M, w.D, LD);
      MOLTMAT(A, w.D, M, k - 1, w.E, LD);
    }
    DIFFERENZA(w.COLONNA, w.E, M, w.C, LD);
    CONTROLLO_ZERO(w.C, nonzero, M, LD);
    if (nonzero) {
      double s = 0.0;
      PROD_COL_TRASP(w.C, s, M, LD);
      for (int i = 0; i < M; ++i) w.R[i] = w.C[i] / s;
    } else {
      if (pendenti) aggiorna_tutte(w, AP, N, M, k - 1, LD);
      VETMAX(w.D, AP, k - 1, M, w.G, LD);
      double s = 0.0;
      PROD_COL_TRASP(w.D, s, k - 1, LD);
      for (int i = 0; i < M; ++i) w.R[i] = w.G[i] / (1.0 + s);
    }
    // The new row and the update of the rows above it, kept for later over the nonzero
    // entries, made now on the plain products.
    double rmax = 0.0;
    if (rado) {
      for (int j = 0; j < M; ++j) {
        const double r = w.R[j];
        w.RPASSO[j][k - 1] = r;
        if (!(std::fabs(r) <= rmax)) rmax = std::fabs(r);
      }
      std::memcpy(w.DPASSO[k - 1], w.D, sizeof(double) * std::size_t(k - 1));
      pendenti = true;
    } else {
      if (pendenti) aggiorna_tutte(w, AP, N, M, k - 1, LD);
      pendenti = false;
      for (int j = 1; j <= M; ++j) {
        double* col = AP + at(1, j, LD);
        const double r = w.R[j - 1];
        col[k - 1] = r;
        for (int i = 0; i < k - 1; ++i) col[i] = col[i] - w.D[i] * r;
      }
    }
    // Each entry grew by at most |d| |r|, with a rounding of one part in 2^53 in each
    // of its two operations.
    if (rado) {
      limite = (limite + dmax * rmax) * (1.0 + 0x1p-50);
      if (rmax > limite) limite = rmax;
      if (!(limite <= grande)) rado = false;
    }
  }
  if (pendenti) aggiorna_tutte(w, AP, N, M, N, LD);
}

void WPSEUDO(double* A, int M, double* AP, int N, double* PESI, int LD) {
  // The rows of each column's nonzero entries, from eight rows to the most the lists
  // hold (below, every entry costs less than the lists): a zero
  // adds nothing to the sums below, and stays as it is divided by a weight that is no
  // NaN and multiplied back by one that is finite (the weights are positive).
  Greville& w = work();
  const bool liste = M >= 8 && M <= DIN_LD && N <= DIN_LD;
  for (int j = 1; liste && j <= N; ++j) {
    const double* col = A + at(1, j, LD);
    w.NNONZERI_PESI[j - 1] = nonzeri(col, M, w.NONZERI_PESI[j - 1]);
  }
  // f(i) for the rows i (from 0) of column j that may hold no zero, or for every row.
  auto righe = [&](int j, bool salta_zeri, auto f) {
    if (liste && salta_zeri) {
      const int* nz = w.NONZERI_PESI[j - 1];
      for (int e = 0; e < w.NNONZERI_PESI[j - 1]; ++e) f(nz[e]);
    } else {
      for (int i = 0; i < M; ++i) f(i);
    }
  };
  // 1, 2. Weights cleared; the sum of the magnitudes in single precision.
  for (int j = 0; j < N; ++j) PESI[j] = 0.0;
  float s = 0.0f;
  for (int j = 1; j <= N; ++j) {
    const double* col = A + at(1, j, LD);
    righe(j, true, [&](int i) {
      const double a = std::fabs(col[i]);
      if (a != 0.0) s = float(double(s) + a);  // a zero leaves the sum as it is
    });
  }
  // 3. Columns to unit length. A column below the threshold keeps the weight 1; so
  // does a zero column (of an all-zero matrix), whose length cannot divide.
  if (N >= 1 && M >= 1) {
    const float t = (s / float(N * M)) * 1.0e-5f;
    for (int j = 1; j <= N; ++j) {
      double* col = A + at(1, j, LD);
      double q = 0.0;
      righe(j, true, [&](int i) {
        const double a = col[i];
        if (a != 0.0) q += a * a;
      });
      PESI[j - 1] = std::sqrt(q);
      if (double(t) > PESI[j - 1] || PESI[j - 1] == 0.0) PESI[j - 1] = 1.0;
      const double p = PESI[j - 1];
      righe(j, !std::isnan(p), [&](int i) { col[i] = col[i] / p; });
    }
  } else {
    for (int j = 0; j < N; ++j) PESI[j] = 1.0;
  }
  // 4. The pseudo-inverse of the scaled matrix.
  PSEUDO(A, AP, M, N, LD);
  // 5. A restored, the result scaled back (row j of AP by the weight of column j).
  for (int j = 1; j <= N; ++j) {
    double* col = A + at(1, j, LD);
    const double p = PESI[j - 1];
    righe(j, std::isfinite(p), [&](int i) { col[i] = p * col[i]; });
  }
  for (int i = 1; i <= M; ++i) {
    double* col = AP + at(1, i, LD);
    for (int j = 0; j < N; ++j) col[j] = col[j] / PESI[j];
  }
}
