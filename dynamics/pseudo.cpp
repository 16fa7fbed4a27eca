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
  // The runs of rows of each column of A outside which it holds only zeros (first and
  // last row of each, in increasing order).
  int TRATTI[DIN_LD][DIN_LD + 1], NTRATTI[DIN_LD];
  // The rank-one updates not yet applied: step k's d (DPASSO[k - 1], rows 0..k-2) and
  // r (RPASSO[j - 1][k - 1] for column j of AP); the last step applied to each column.
  double DPASSO[DIN_LD][DIN_LD], RPASSO[DIN_LD][DIN_LD];
  int FATTO[DIN_LD];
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

// Steps s+1..t of the rank-one updates on one column x (n rows) of AP: step k takes
// x(i) - d_k(i) r_k on the rows i < k - 1 (from 0). Each entry sees its steps in
// their order, as in the update done at every step, but a block of 16 rows stays in
// registers through all the steps, reading only d and r. The steps that reach only
// some rows of a block compute all of it and keep the new value only on those rows.
[[gnu::always_inline]] inline void passi_colonna(double* x, int n, const double* r, const double (*d)[DIN_LD], int s,
                                                  int t) {
  const int righe = std::min(t - 1, n);  // the rows the steps reach
  int i0 = 0;
  for (; i0 < righe && i0 + 16 <= n; i0 += 16) {
    int k = std::max(s + 1, i0 + 2);
    if (k > t) continue;
    v4* y = reinterpret_cast<v4*>(x + i0);
    v4 a = y[0], b = y[1], c = y[2], e = y[3];
    const double f = i0;
    const v4 ia = {f, f + 1, f + 2, f + 3}, ib = ia + 4, ic = ia + 8, ie = ia + 12;
    for (; k <= t && k <= i0 + 16; ++k) {
      const v4* dk = reinterpret_cast<const v4*>(d[k - 1] + i0);
      const double rk = r[k - 1], lim = k - 1;
      a = ia < lim ? a - dk[0] * rk : a;
      b = ib < lim ? b - dk[1] * rk : b;
      c = ic < lim ? c - dk[2] * rk : c;
      e = ie < lim ? e - dk[3] * rk : e;
    }
    for (; k <= t; ++k) {
      const v4* dk = reinterpret_cast<const v4*>(d[k - 1] + i0);
      const double rk = r[k - 1];
      a = a - dk[0] * rk;
      b = b - dk[1] * rk;
      c = c - dk[2] * rk;
      e = e - dk[3] * rk;
    }
    y[0] = a;
    y[1] = b;
    y[2] = c;
    y[3] = e;
  }
  // The last rows of a column shorter than a block, step by step.
  for (int k = std::max(s + 1, i0 + 2); k <= t; ++k) {
    const double rk = r[k - 1];
    for (int i = i0; i < k - 1 && i < n; ++i) x[i] = x[i] - d[k - 1][i] * rk;
  }
}

// y(i) + the sum over q < nc of p_q(i) u_q for the rows i < n, each y(i) adding its
// terms in the order of q, 16 rows at a time in registers. A term on a block of 16
// rows that `vuoto` marks as all zero is left out: where u_q is finite that term is
// a zero, and a sum that starts at +0 never becomes -0, so it changes no bit.
[[gnu::always_inline]] inline void somma_colonne(double* y, int n, const double* const* p, const double* u, int nc,
                                                  const bool (*vuoto)[DIN_LD]) {
  int i0 = 0;
  for (; i0 + 16 <= n; i0 += 16) {
    v4* z = reinterpret_cast<v4*>(y + i0);
    v4 a = z[0], b = z[1], c = z[2], e = z[3];
    const bool* salta = vuoto ? vuoto[i0 / 16] : nullptr;
    for (int q = 0; q < nc; ++q) {
      if (salta && salta[q]) continue;
      const v4* x = reinterpret_cast<const v4*>(p[q] + i0);
      const double uq = u[q];
      a = a + x[0] * uq;
      b = b + x[1] * uq;
      c = c + x[2] * uq;
      e = e + x[3] * uq;
    }
    z[0] = a;
    z[1] = b;
    z[2] = c;
    z[3] = e;
  }
  for (; i0 + 4 <= n; i0 += 4) {
    v4* z = reinterpret_cast<v4*>(y + i0);
    v4 a = z[0];
    for (int q = 0; q < nc; ++q) a = a + *reinterpret_cast<const v4*>(p[q] + i0) * u[q];
    z[0] = a;
  }
  for (; i0 < n; ++i0) {
    double a = y[i0];
    for (int q = 0; q < nc; ++q) a = a + p[q][i0] * u[q];
    y[i0] = a;
  }
}

void passi_sse2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) { passi_colonna(x, n, r, d, s, t); }
void somma_sse2(double* y, int n, const double* const* p, const double* u, int nc, const bool (*vuoto)[DIN_LD]) {
  somma_colonne(y, n, p, u, nc, vuoto);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] void passi_avx2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) {
  passi_colonna(x, n, r, d, s, t);
}
[[gnu::target("avx2")]] void somma_avx2(double* y, int n, const double* const* p, const double* u, int nc,
                                        const bool (*vuoto)[DIN_LD]) {
  somma_colonne(y, n, p, u, nc, vuoto);
}
bool avx2_presente() { return __builtin_cpu_supports("avx2"); }
#else
void somma_avx2(double* y, int n, const double* const* p, const double* u, int nc, const bool (*vuoto)[DIN_LD]) {
  somma_colonne(y, n, p, u, nc, vuoto);
}
void passi_avx2(double* x, int n, const double* r, const double (*d)[DIN_LD], int s, int t) { passi_colonna(x, n, r, d, s, t); }
bool avx2_presente() { return false; }
#endif

bool usa_avx2 = avx2_presente();

// Column j of AP (n x M, leading dimension LD) brought up to step t.
void aggiorna(Greville& w, double* AP, int n, int j, int t, int LD) {
  const int s = w.FATTO[j - 1];
  if (s >= t) return;
  double* x = AP + at(1, j, LD);
  if (usa_avx2)
    passi_avx2(x, n, w.RPASSO[j - 1], w.DPASSO, s, t);
  else
    passi_sse2(x, n, w.RPASSO[j - 1], w.DPASSO, s, t);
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
// finite, the plain products take over. The rank-one updates wait until a column of AP
// is read (d takes only the columns where a_k is no zero) or the end, and then apply
// all at once (see passi_colonna).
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
  // Below eight rows the plain products cost less than the runs.
  bool rado = M >= 8 && M <= DIN_LD && N <= DIN_LD;
  // A run takes the nonzero entries less than four zeros apart.
  for (int j = 1; rado && j <= N; ++j) {
    const double* col = A + at(1, j, LD);
    int* t = w.TRATTI[j - 1];
    int n = 0;
    for (int i = 1; i <= M; ++i) {
      if (col[i - 1] == 0.0) continue;
      int last = i;
      for (int r = i + 1; r <= M && r <= last + 4; ++r)
        if (col[r - 1] != 0.0) last = r;
      t[n++] = i;
      t[n++] = last;
      i = last;
    }
    w.NTRATTI[j - 1] = n;
  }
  for (int j = 1; j <= N; ++j) {
    const double* col = A + at(1, j, LD);
    w.COLA[j - 1] = col;
    for (int b = 0; rado && b < M / 16; ++b) {
      bool vuoto = true;
      for (int i = 16 * b; i < 16 * b + 16; ++i) vuoto = vuoto && col[i] == 0.0;
      w.VUOTO[b][j - 1] = vuoto;
    }
  }
  double limite = 0.0;  // above the magnitude of every entry of AP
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
      const int* t = w.TRATTI[k - 1];
      int nc = 0;
      for (int e = 0; e < w.NTRATTI[k - 1]; e += 2)
        for (int j = t[e]; j <= t[e + 1]; ++j) {
          const double u = w.COLONNA[j - 1];
          if (u == 0.0) continue;
          aggiorna(w, AP, N, j, k - 1, LD);
          w.COLAP[nc] = AP + at(1, j, LD);
          w.UAP[nc++] = u;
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
      aggiorna_tutte(w, AP, N, M, k - 1, LD);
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
      aggiorna_tutte(w, AP, N, M, k - 1, LD);
      VETMAX(w.D, AP, k - 1, M, w.G, LD);
      double s = 0.0;
      PROD_COL_TRASP(w.D, s, k - 1, LD);
      for (int i = 0; i < M; ++i) w.R[i] = w.G[i] / (1.0 + s);
    }
    // The new row now, the update of the rows above it kept for later.
    double rmax = 0.0;
    for (int j = 1; j <= M; ++j) {
      const double r = w.R[j - 1];
      AP[at(k, j, LD)] = r;
      w.RPASSO[j - 1][k - 1] = r;
      if (!(std::fabs(r) <= rmax)) rmax = std::fabs(r);
    }
    std::memcpy(w.DPASSO[k - 1], w.D, sizeof(double) * std::size_t(k - 1));
    // Each entry grew by at most |d| |r|, with a rounding of one part in 2^53 in each
    // of its two operations.
    if (rado) {
      limite = (limite + dmax * rmax) * (1.0 + 0x1p-50);
      if (rmax > limite) limite = rmax;
      if (!(limite <= grande)) rado = false;
    }
  }
  aggiorna_tutte(w, AP, N, M, N, LD);
}

void WPSEUDO(double* A, int M, double* AP, int N, double* PESI, int LD) {
  // 1, 2. Weights cleared; the sum of the magnitudes in single precision.
  for (int j = 0; j < N; ++j) PESI[j] = 0.0;
  float s = 0.0f;
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= M; ++i) {
      const double a = std::fabs(A[at(i, j, LD)]);
      if (a != 0.0) s = float(double(s) + a);  // a zero leaves the sum as it is
    }
  // 3. Columns to unit length. A column below the threshold keeps the weight 1; so
  // does a zero column (of an all-zero matrix), whose length cannot divide.
  if (N >= 1 && M >= 1) {
    const float t = (s / float(N * M)) * 1.0e-5f;
    for (int j = 1; j <= N; ++j) {
      double q = 0.0;
      for (int i = 1; i <= M; ++i) {
        const double a = A[at(i, j, LD)];
        if (a != 0.0) q += a * a;
      }
      PESI[j - 1] = std::sqrt(q);
      if (double(t) > PESI[j - 1] || PESI[j - 1] == 0.0) PESI[j - 1] = 1.0;
      for (int i = 1; i <= M; ++i) A[at(i, j, LD)] = A[at(i, j, LD)] / PESI[j - 1];
    }
  } else {
    for (int j = 0; j < N; ++j) PESI[j] = 1.0;
  }
  // 4. The pseudo-inverse of the scaled matrix.
  PSEUDO(A, AP, M, N, LD);
  // 5. A restored, the result scaled back.
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= M; ++i) {
      A[at(i, j, LD)] = PESI[j - 1] * A[at(i, j, LD)];
      AP[at(j, i, LD)] = AP[at(j, i, LD)] / PESI[j - 1];
    }
}
