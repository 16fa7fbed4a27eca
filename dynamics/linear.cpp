#include "dynamics/linear.h"

#include <cmath>
#include <utility>

#include "dynamics/dynstate.h"

void SWABR(double* MAT, int LD1, int I, int J, int NC) {
  if (I == J) return;
  DMat A{MAT, LD1};
  for (int c = 1; c <= NC; ++c) std::swap(A(I, c), A(J, c));
}

void SWABC(double* MAT, int LD1, int I, int J, int NR, int* IVET) {
  if (I == J) return;
  DMat A{MAT, LD1};
  for (int r = 1; r <= NR; ++r) std::swap(A(r, I), A(r, J));
  std::swap(IVET[I - 1], IVET[J - 1]);
}

void ELIMIN(double* MAT, int LD1, int K, int M, int NC) {
  DMat A{MAT, LD1};
  const double p = A(K, K);
  for (int i = 1; i <= M; ++i) {
    if (i == K) continue;
    const double d = A(i, K);
    if (d == 0.0) continue;
    for (int j = 1; j <= NC; ++j) A(i, j) = A(i, j) - (A(K, j) * d) / p;
  }
}

void LINEAR(double* MAT, int LD1, int /*LD2*/, int M, int N, int NRHS, int* IVET, int& RANK, double& PIVOT) {
  DMat A{MAT, LD1};
  // 1. Unit round-off by halving: 2^-53 for IEEE doubles; found once.
  static const double fattore = [] {
    volatile double u = 1.0;
    for (;;) {
      volatile double t = 1.0 + u;
      if (t == 1.0) break;
      u = u * 0.5;
    }
    return 2.0 * u * 5.0;
  }();
  // 2. Identity order.
  RANK = 0;
  for (int i = 1; i <= N; ++i) IVET[i - 1] = i;
  const int K = M < N ? M : N;
  if (K <= 0) return;
  const int NC = N + NRHS;
  double tol = 0.0;
  for (int k = 1; k <= K; ++k) {
    // Pivot search over the coefficient block: strictly greater wins, so ties go to
    // the lower row, then the lower column.
    double best = 0.0;
    int ip = k, jp = k;
    for (int i = k; i <= M; ++i)
      for (int j = k; j <= N; ++j)
        if (std::fabs(A(i, j)) > best) {
          best = std::fabs(A(i, j));
          ip = i;
          jp = j;
        }
    PIVOT = best;
    // The rank tolerance is fixed by the first pivot, so scaling the matrix by a
    // power of two leaves the rank unchanged.
    if (k == 1) tol = double(M) * fattore * best;
    if (best == 0.0 || tol > best) return;
    RANK = k;
    SWABR(MAT, LD1, k, ip, NC);
    SWABC(MAT, LD1, k, jp, M, IVET);
    ELIMIN(MAT, LD1, k, M, NC);
    const double p = A(k, k);
    for (int j = 1; j <= NC; ++j) A(k, j) = A(k, j) / p;
  }
}
