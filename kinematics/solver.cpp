#include "kinematics/solver.h"

#include <cmath>
#include <utility>

namespace {

// The elimination for NF equations and RF right-hand sides known when compiled (a
// small system, its loops unrolled), or for the N and NRHS given (NF = 0): the same
// operations in the same order either way.
template <int NF, int RF>
void elimination(double* A, int LDA, int N_, int NRHS_, int* ITEMP, float EPS, int& IER) {
  const int N = NF > 0 ? NF : N_;
  const int NRHS = NF > 0 ? RF : NRHS_;
  const int NC = N + NRHS;  // columns in use
  // 1. The system is solved where it stands, column c at A + (c - 1) x LDA.
  const std::size_t ld = std::size_t(LDA);
  auto a = [A, ld](int r, int c) -> double& { return A[std::size_t(c - 1) * ld + std::size_t(r - 1)]; };
  auto it = [ITEMP](int k) -> int& { return ITEMP[k - 1]; };

  // 2. Tolerance relative to the largest absolute row sum of the coefficients; it is
  //    held in single precision and every comparison uses that rounded value.
  IER = 0;
  double g = 0.0;
  for (int r = 1; r <= N; ++r) {
    double s = 0.0;
    for (int c = 1; c <= N; ++c) s += std::fabs(a(r, c));
    if (s > g) g = s;
  }
  const double TOL = double(float(double(EPS) * g));

  bool stopped = false;
  // 3. Elimination with complete pivoting; ties keep the first element met row by row.
  for (int j = 1; j <= N - 1 && !stopped; ++j) {
    double D = 0.0;
    int p = j, q = j;
    if (NF > 0) {
      for (int r = j; r <= N; ++r)
        for (int c = j; c <= N; ++c)
          if (std::fabs(a(r, c)) > D) {
            D = std::fabs(a(r, c));
            p = r;
            q = c;
          }
    } else {
      // A large matrix is searched column by column through memory; among equal
      // magnitudes the smallest row (then column) wins, as row by row it is met first.
      for (int c = j; c <= N; ++c) {
        const double* col = &a(1, c);
        for (int r = j; r <= N; ++r) {
          const double v = std::fabs(col[r - 1]);
          if (v > D || (v == D && r < p)) {
            D = v;
            p = r;
            q = c;
          }
        }
      }
    }
    if (IER == 0 && D <= TOL) IER = j;
    if (D <= 0.0) {
      IER = -j;
      stopped = true;
      break;
    }
    it(j) = p;
    it(N + j) = q;
    if (p > j)
      for (int c = 1; c <= NC; ++c) std::swap(a(j, c), a(p, c));
    if (q > j)
      for (int r = 1; r <= N; ++r) std::swap(a(r, j), a(r, q));
    const double P = a(j, j);
    const double* pj = &a(1, j);
    for (int c = j + 1; c <= NC; ++c) {
      double* pc = &a(1, c);
      pc[j - 1] = pc[j - 1] / P;
      const double f = pc[j - 1];
      for (int r = j; r < N; ++r) pc[r] -= f * pj[r];
    }
  }

  if (!stopped) {
    // 4. Last pivot.
    const double D = std::fabs(a(N, N));
    if (IER == 0 && D <= TOL) IER = N;
    if (D <= 0.0) {
      IER = -N;
      stopped = true;
    }
  }

  if (!stopped && NRHS >= 1) {
    // 5. Back substitution.
    it(N) = N;
    it(2 * N) = N;
    for (int c = N + 1; c <= NC; ++c) {
      a(N, c) = a(N, c) / a(N, N);
      for (int r = N - 1; r >= 1; --r) {
        double s = 0.0;
        for (int m = r + 1; m <= N; ++m) s += a(r, m) * a(m, c);
        a(r, c) -= s;
      }
    }
    // 6. Undo the column interchanges on the solution, last step first.
    for (int k = 2; k <= N; ++k) {
      const int j = N + 1 - k;
      const int q = it(N + j);
      if (q > j)
        for (int c = N + 1; c <= NC; ++c) std::swap(a(j, c), a(q, c));
    }
  }
}

}  // namespace

void MRG2L(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER) {
  if (N < 1 || N > LDA) {
    IER = -1;
    return;
  }
  if (NRHS == 1) {
    switch (N) {
      case 1: return elimination<1, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 2: return elimination<2, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 3: return elimination<3, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 4: return elimination<4, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 5: return elimination<5, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 6: return elimination<6, 1>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      default: break;
    }
  }
  elimination<0, 0>(A, LDA, N, NRHS, ITEMP, EPS, IER);
}

namespace {

template <int NF>
void substitution(const double* A, int LDA, int N_, const int* ITEMP, int IER, double* B) {
  const int N = NF > 0 ? NF : N_;
  const std::size_t ld = std::size_t(LDA);
  auto a = [A, ld](int r, int c) { return A[std::size_t(c - 1) * ld + std::size_t(r - 1)]; };
  auto it = [ITEMP](int k) { return ITEMP[k - 1]; };
  auto b = [B](int r) -> double& { return B[r - 1]; };
  // The elimination steps MRG2L took: all of them, or those before the zero pivot.
  const int steps = IER < 0 ? -IER - 1 : N - 1;
  // 1. The row interchanges first: the multipliers kept in A stand in their final rows.
  for (int j = 1; j <= steps; ++j)
    if (it(j) > j) std::swap(b(j), b(it(j)));
  // 2. The elimination on B, in the order and with the operands of MRG2L.
  for (int j = 1; j <= steps; ++j) {
    b(j) = b(j) / a(j, j);
    const double f = b(j);
    for (int r = j + 1; r <= N; ++r) b(r) -= f * a(r, j);
  }
  if (IER < 0) return;
  // 3. Back substitution, and the column interchanges undone.
  b(N) = b(N) / a(N, N);
  for (int r = N - 1; r >= 1; --r) {
    double s = 0.0;
    for (int m = r + 1; m <= N; ++m) s += a(r, m) * b(m);
    b(r) -= s;
  }
  for (int k = 2; k <= N; ++k) {
    const int j = N + 1 - k;
    const int q = it(N + j);
    if (q > j) std::swap(b(j), b(q));
  }
}

}  // namespace

void MRG2L_SOLVE(const double* A, int LDA, int N, const int* ITEMP, int IER, double* B) {
  if (N < 1 || N > LDA) return;
  switch (N) {
    case 1: return substitution<1>(A, LDA, N, ITEMP, IER, B);
    case 2: return substitution<2>(A, LDA, N, ITEMP, IER, B);
    case 3: return substitution<3>(A, LDA, N, ITEMP, IER, B);
    case 4: return substitution<4>(A, LDA, N, ITEMP, IER, B);
    case 5: return substitution<5>(A, LDA, N, ITEMP, IER, B);
    case 6: return substitution<6>(A, LDA, N, ITEMP, IER, B);
    default: return substitution<0>(A, LDA, N, ITEMP, IER, B);
  }
}
