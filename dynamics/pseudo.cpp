#include "dynamics/pseudo.h"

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
  // last row of each, in increasing order); which columns of AP may hold a negative
  // zero.
  int TRATTI[DIN_LD][DIN_LD + 1], NTRATTI[DIN_LD];
  bool NEG[DIN_LD];
};
Greville& work() {
  static Greville w;
  return w;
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

// The products d = AP a_k and A d skip the exact zeros of A: a product u * 0 with u
// finite is a zero, and a sum that starts at +0 never becomes -0, so adding it changes
// no bit (the entries of A that are not finite are no zeros: they are taken). The
// rank-one update skips the columns of a zero r, whose entries x - d * 0 stay x as
// long as d is finite and x is no negative zero. A bound on the magnitudes of AP
// keeps them finite; past the bound, or on a d that is not finite, the plain products
// take over.
void PSEUDO(const double* A, double* AP, int M, int N, int LD) {
  Greville& w = work();
  // 1. Clear the result and the working vectors, over the part the call uses (the
  // callers keep the rest of the result cleared).
  if (M < 1 || N < 1) return;
  RMFILL(AP, N, M, 0.0, LD, LD);
  // The vectors hold at most max(M, N) entries of a call.
  const std::size_t used = std::size_t(M > N ? M : N) < std::size_t(DIN_LD) ? std::size_t(M > N ? M : N) : std::size_t(DIN_LD);
  for (double* v : {w.COLONNA, w.D, w.C, w.E, w.G, w.R}) std::memset(v, 0, sizeof(double) * used);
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
  if (rado)
    for (int j = 0; j < M; ++j) w.NEG[j] = false;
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
      if (rado && v == 0.0 && std::signbit(v)) w.NEG[i - 1] = true;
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
      for (int e = 0; e < w.NTRATTI[k - 1]; e += 2)
        for (int j = t[e]; j <= t[e + 1]; ++j) {
          const double u = w.COLONNA[j - 1];
          if (u == 0.0) continue;
          const double* col = AP + at(1, j, LD);
          for (int i = 0; i < k - 1; ++i) w.D[i] += col[i] * u;
        }
      for (int i = 0; i < k - 1; ++i)
        if (!(std::fabs(w.D[i]) <= dmax)) dmax = std::fabs(w.D[i]);
      if (!(dmax <= grande)) rado = false;
      if (rado) {
        for (int i = 0; i < M; ++i) w.E[i] = 0.0;
        for (int j = 1; j <= k - 1; ++j) {
          const double* col = A + at(1, j, LD);
          const double u = w.D[j - 1];
          const int* t = w.TRATTI[j - 1];
          for (int e = 0; e < w.NTRATTI[j - 1]; e += 2)
            for (int r = t[e] - 1; r < t[e + 1]; ++r) w.E[r] += col[r] * u;
        }
      } else {
        MOLTMAT(A, w.D, M, k - 1, w.E, LD);
      }
    } else {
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
      VETMAX(w.D, AP, k - 1, M, w.G, LD);
      double s = 0.0;
      PROD_COL_TRASP(w.D, s, k - 1, LD);
      for (int i = 0; i < M; ++i) w.R[i] = w.G[i] / (1.0 + s);
    }
    double rmax = 0.0;
    for (int j = 1; j <= M; ++j) {
      double* col = AP + at(1, j, LD);
      const double r = w.R[j - 1];
      col[k - 1] = r;
      if (rado) {
        if (!(std::fabs(r) <= rmax)) rmax = std::fabs(r);
        if (r == 0.0) {
          if (!w.NEG[j - 1]) {
            w.NEG[j - 1] = std::signbit(r);
            continue;
          }
          if (std::signbit(r)) w.NEG[j - 1] = true;
        }
      }
      for (int i = 0; i < k - 1; ++i) col[i] = col[i] - w.D[i] * r;
    }
    // Each entry grew by at most |d| |r|, with a rounding of one part in 2^53 in each
    // of its two operations.
    if (rado) {
      limite = (limite + dmax * rmax) * (1.0 + 0x1p-50);
      if (rmax > limite) limite = rmax;
      if (!(limite <= grande)) rado = false;
    }
  }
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
