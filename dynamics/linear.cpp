#include "dynamics/linear.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

namespace {

// The elimination over the nonzero entries only. The constraint Jacobians of chains of
// loops are mostly exact zeros, and a step of the dense elimination costs the whole
// matrix. Each row keeps, as bit sets over its columns, where its nonzero entries and
// its negative zeros stand, and the largest magnitude of its entries in the pivot
// search's columns. An update x - (r * d) / p with r a zero and d, p finite is x
// itself, except for its zero's sign: -0 stays -0 only when the term is +0. So with
// every value finite the bit sets give every bit of the dense elimination; the first
// value that is not finite hands the remaining steps to the dense code. The bits stand
// for the columns as they were at the start (their slots), so that exchanging two
// columns touches no row's bits.
constexpr int kWords = 2, kMaxColumns = 64 * kWords;

struct Bits {
  std::uint64_t w[kWords];
  static int word(int s) { return (s - 1) >> 6; }
  static std::uint64_t bit(int s) { return std::uint64_t{1} << ((s - 1) & 63); }
  bool has(int s) const { return (w[word(s)] & bit(s)) != 0; }
};

// f(s) for every slot s set in B.
template <class F>
void each(const Bits& B, F f) {
  for (int k = 0; k < kWords; ++k)
    for (std::uint64_t w = B.w[k]; w; w &= w - 1) f(64 * k + std::countr_zero(w) + 1);
}

struct Pattern {
  Bits nz[DIN_LD], neg[DIN_LD];
  double rowmax[DIN_LD];
  int rowcol[DIN_LD];
  int slot[kMaxColumns + 1], pos[kMaxColumns + 1];  // slot of a column, column of a slot
  Bits all, search;  // the slots in use; those of the columns left to the pivot search
};
Pattern& pattern() {
  static Pattern p;
  return p;
}

// Bits of rows 1..M over columns 1..NC from their entries, in their first order, read
// column by column; false on an entry not finite.
bool read_rows(const DMat& A, Pattern& P, int M, int NC) {
  for (int i = 0; i < M; ++i) P.nz[i] = P.neg[i] = Bits{};
  bool finite = true;
  for (int j = 1; j <= NC; ++j) {
    const double* col = &A(1, j);
    const int w = Bits::word(j);
    const std::uint64_t b = Bits::bit(j);
    for (int i = 0; i < M; ++i) {
      const double v = col[i];
      finite &= std::isfinite(v);
      P.nz[i].w[w] |= v != 0.0 ? b : 0;
      P.neg[i].w[w] |= v == 0.0 && std::signbit(v) ? b : 0;
    }
  }
  return finite;
}

// Largest magnitude of row i over the columns left to the search, the lowest column
// on ties (0 for none).
void row_max(const DMat& A, Pattern& P, int i) {
  double best = 0.0;
  int col = 0;
  Bits b = P.nz[i - 1];
  for (int w = 0; w < kWords; ++w) b.w[w] &= P.search.w[w];
  each(b, [&](int s) {
    const int j = P.pos[s];
    const double v = std::fabs(A(i, j));
    if (v > best || (v == best && j < col)) {
      best = v;
      col = j;
    }
  });
  P.rowmax[i - 1] = best;
  P.rowcol[i - 1] = col;
}

// Pivot column K (column J before the exchange) cleared from every other row, as
// ELIMIN does: false when a value that is not finite came out. The rows below K keep
// their largest magnitude over columns K+1..N where the step shows it; the others are
// marked (column -1) for a search.
bool sparse_elimin(const DMat& A, Pattern& P, int K, int J, int M, int N) {
  const double p = A(K, K);
  const Bits nzk = P.nz[K - 1], ngk = P.neg[K - 1];
  // The pivot row's nonzero entries: their columns, their offsets in a row, and the
  // bits of their slots in each word.
  const std::size_t ld = std::size_t(&A(1, 2) - &A(1, 1));
  int cols[kMaxColumns];
  double rk[kMaxColumns];
  std::size_t off[kMaxColumns];
  std::uint64_t sb[kMaxColumns][kWords];
  int n = 0;
  each(nzk, [&](int s) {
    cols[n] = P.pos[s];
    off[n] = std::size_t(P.pos[s] - 1) * ld;
    for (int w = 0; w < kWords; ++w) sb[n][w] = Bits::word(s) == w ? Bits::bit(s) : 0;
    rk[n++] = A(K, P.pos[s]);
  });
  bool finite = true;
  for (int i = 1; i <= M; ++i) {
    if (i == K) continue;
    const double d = A(i, K);
    if (d == 0.0) continue;
    Bits& nz = P.nz[i - 1];
    Bits& ng = P.neg[i - 1];
    // Zeros under zeros of the pivot row: the term is a zero of sign s(r) ^ s(d) ^ s(p).
    const std::uint64_t sigma = std::signbit(d) != std::signbit(p) ? ~std::uint64_t{0} : 0;
    for (int w = 0; w < kWords; ++w) {
      const std::uint64_t zz = ~nz.w[w] & ~nzk.w[w] & P.all.w[w];
      const std::uint64_t keep = ng.w[w] & zz & ~(ngk.w[w] ^ sigma);
      for (std::uint64_t flip = ng.w[w] & zz & ~keep; flip; flip &= flip - 1)
        A(i, P.pos[64 * w + std::countr_zero(flip) + 1]) = 0.0;
      ng.w[w] = (ng.w[w] & ~zz) | keep;
    }
    // The new values' bits gathered in registers, word by word.
    std::uint64_t vz[kWords] = {}, vn[kWords] = {};
    double* row = &A(i, 1);
    for (int t = 0; t < n; ++t) {
      double& x = row[off[t]];
      const double v = x - (rk[t] * d) / p;
      x = v;
      finite &= std::isfinite(v);
      const std::uint64_t z = v != 0.0 ? ~std::uint64_t{0} : 0;
      const bool negativo = std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(-0.0);
      const std::uint64_t m = negativo ? ~std::uint64_t{0} : 0;
      for (int w = 0; w < kWords; ++w) {
        vz[w] |= sb[t][w] & z;
        vn[w] |= sb[t][w] & m;
      }
    }
    for (int w = 0; w < kWords; ++w) {
      nz.w[w] = (nz.w[w] & ~nzk.w[w]) | vz[w];
      ng.w[w] = (ng.w[w] & ~nzk.w[w]) | vn[w];
    }
    if (i < K) continue;
    // An untouched largest entry still stands, and only the new values can beat it
    // (or tie it from a lower column).
    int& c = P.rowcol[i - 1];
    if (c == K || c == J || (c > 0 && nzk.has(P.slot[c]))) {
      c = -1;
      continue;
    }
    double& best = P.rowmax[i - 1];
    for (int t = 0; t < n; ++t) {
      const int j = cols[t];
      if (j <= K || j > N) continue;
      const double v = std::fabs(row[off[t]]);
      if (v > best || (v == best && v > 0.0 && j < c)) {
        best = v;
        c = j;
      }
    }
  }
  return finite;
}

}  // namespace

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
  // The zeros' bit sets, while every value is finite and the matrix fits them; below
  // eight equations the dense steps cost less than keeping them.
  Pattern& P = pattern();
  bool sparse = M >= 8 && M <= DIN_LD && NC <= kMaxColumns;
  if (sparse) {
    P.all = Bits{};
    P.search = Bits{};
    for (int j = 1; j <= NC; ++j) {
      P.slot[j] = P.pos[j] = j;
      P.all.w[Bits::word(j)] |= Bits::bit(j);
      if (j <= N) P.search.w[Bits::word(j)] |= Bits::bit(j);
    }
  }
  if (sparse) sparse = read_rows(A, P, M, NC);
  for (int i = 1; sparse && i <= M; ++i) row_max(A, P, i);
  double tol = 0.0;
  for (int k = 1; k <= K; ++k) {
    // Pivot search over the coefficient block: strictly greater wins, so ties go to
    // the lower row, then the lower column. Each row's largest magnitude stands for
    // its entries, the first of its columns on ties.
    double best = 0.0;
    int ip = k, jp = k;
    if (sparse) {
      for (int i = k; i <= M; ++i)
        if (P.rowmax[i - 1] > best) {
          best = P.rowmax[i - 1];
          ip = i;
          jp = P.rowcol[i - 1];
        }
    } else {
      for (int i = k; i <= M; ++i)
        for (int j = k; j <= N; ++j)
          if (std::fabs(A(i, j)) > best) {
            best = std::fabs(A(i, j));
            ip = i;
            jp = j;
          }
    }
    PIVOT = best;
    // The rank tolerance is fixed by the first pivot, so scaling the matrix by a
    // power of two leaves the rank unchanged.
    if (k == 1) tol = double(M) * fattore * best;
    if (best == 0.0 || tol > best) return;
    RANK = k;
    SWABR(MAT, LD1, k, ip, NC);
    SWABC(MAT, LD1, k, jp, M, IVET);
    if (!sparse) {
      ELIMIN(MAT, LD1, k, M, NC);
    } else {
      if (ip != k) {
        std::swap(P.nz[k - 1], P.nz[ip - 1]);
        std::swap(P.neg[k - 1], P.neg[ip - 1]);
        std::swap(P.rowmax[k - 1], P.rowmax[ip - 1]);
        std::swap(P.rowcol[k - 1], P.rowcol[ip - 1]);
      }
      std::swap(P.slot[k], P.slot[jp]);
      P.pos[P.slot[k]] = k;
      P.pos[P.slot[jp]] = jp;
      P.search.w[Bits::word(P.slot[k])] &= ~Bits::bit(P.slot[k]);
      // The rows the step leaves whose largest entry stood in one of the two exchanged
      // columns look for it again among the columns left.
      for (int i = k + 1; i <= M; ++i)
        if ((P.rowcol[i - 1] == k || P.rowcol[i - 1] == jp) && A(i, k) == 0.0) P.rowcol[i - 1] = -1;
      sparse = sparse_elimin(A, P, k, jp, M, N);
    }
    const double p = A(k, k);
    if (!sparse) {
      for (int j = 1; j <= NC; ++j) A(k, j) = A(k, j) / p;
    } else {
      // The pivot row's zeros divided by p keep their sign for p > 0 and change it for
      // p < 0; its other entries are divided.
      Bits& nz = P.nz[k - 1];
      Bits& ng = P.neg[k - 1];
      const Bits nzk = nz;
      if (std::signbit(p)) {
        Bits zeros;
        for (int w = 0; w < kWords; ++w) zeros.w[w] = ~nzk.w[w] & P.all.w[w];
        each(zeros, [&](int s) { A(k, P.pos[s]) = -A(k, P.pos[s]); });
        for (int w = 0; w < kWords; ++w) ng.w[w] = ~ng.w[w] & zeros.w[w];
      }
      each(nzk, [&](int s) {
        const double v = A(k, P.pos[s]) = A(k, P.pos[s]) / p;
        if (!std::isfinite(v)) sparse = false;
        if (v == 0.0) {  // an underflow
          nz.w[Bits::word(s)] &= ~Bits::bit(s);
          if (std::signbit(v)) ng.w[Bits::word(s)] |= Bits::bit(s);
        }
      });
      for (int i = k + 1; sparse && i <= M; ++i)
        if (P.rowcol[i - 1] < 0) row_max(A, P, i);
    }
  }
}
