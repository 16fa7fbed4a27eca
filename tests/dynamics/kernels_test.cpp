// The dense solver, the weighted pseudo-inverse and the array fills, against their
// defining properties: residuals of random systems, ranks of matrices built with a
// known rank, the pivot ties, and the four Penrose conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <random>
#include <vector>

#include "dynamics/dynstate.h"
#include "dynamics/fills.h"
#include "dynamics/linear.h"
#include "dynamics/pseudo.h"
#include "platform/units.h"
#include "../common/tempdir.h"

namespace {

constexpr int LD = DIN_LD;

struct M100 {
  std::vector<double> a = std::vector<double>(std::size_t(LD) * LD, 0.0);
  double& operator()(int i, int j) { return a[std::size_t(i - 1) + std::size_t(j - 1) * LD]; }
  double* data() { return a.data(); }
};

// An m x n matrix of rank r: the product of an m x r and an r x n random matrix.
M100 of_rank(int m, int n, int r, std::mt19937& g) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> p(std::size_t(m) * r), q(std::size_t(r) * n);
  for (double& x : p) x = u(g);
  for (double& x : q) x = u(g);
  M100 a;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int k = 0; k < r; ++k) s += p[std::size_t(i - 1) * r + k] * q[std::size_t(k) * n + (j - 1)];
      a(i, j) = s;
    }
  return a;
}

TEST(Linear, RandomNonsingularSystemsUpToFiftyUnknowns) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int n : {1, 2, 5, 17, 50}) {
    M100 a, keep;
    std::vector<double> b(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) a(i, j) = u(g);
      b[std::size_t(i - 1)] = a(i, n + 1) = u(g);
    }
    keep = a;
    int ivet[LD], rank = 0;
    double piv = 0.0;
    LINEAR(a.data(), LD, LD, n, n, 1, ivet, rank, piv);
    ASSERT_EQ(rank, n);
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) x[std::size_t(ivet[k - 1] - 1)] = a(k, n + 1);
    double rn = 0.0, bn = 0.0;
    for (int i = 1; i <= n; ++i) {
      double s = -b[std::size_t(i - 1)];
      for (int j = 1; j <= n; ++j) s += keep(i, j) * x[std::size_t(j - 1)];
      rn += s * s;
      bn += b[std::size_t(i - 1)] * b[std::size_t(i - 1)];
    }
    EXPECT_LT(std::sqrt(rn / bn), 1e-10) << n << " unknowns";
  }
}

TEST(Linear, MatricesOfKnownRankAndTheirFreeUnknowns) {
  std::mt19937 g(11);
  struct Case {
    int m, n, r;
  };
  for (Case c : {Case{2, 3, 2}, Case{4, 6, 3}, Case{6, 4, 2}, Case{10, 12, 7}, Case{3, 3, 1}}) {
    for (int k : {0, -20, 30}) {
      M100 a = of_rank(c.m, c.n, c.r, g);
      M100 keep = a;
      for (double& x : a.a) x = std::ldexp(x, k);
      int ivet[LD], rank = 0;
      double piv = 0.0;
      LINEAR(a.data(), LD, LD, c.m, c.n, 0, ivet, rank, piv);
      EXPECT_EQ(rank, c.r) << c.m << "x" << c.n << " scaled by 2^" << k;
      // Every unknown once; rows 1..r give the pivoted unknowns through the free ones:
      // each column of the original matrix is the combination the rows say.
      std::vector<int> seen(std::size_t(c.n) + 1, 0);
      for (int j = 0; j < c.n; ++j) ++seen[std::size_t(ivet[j])];
      for (int j = 1; j <= c.n; ++j) EXPECT_EQ(seen[std::size_t(j)], 1);
      for (int f = c.r + 1; f <= c.n; ++f)
        for (int i = 1; i <= c.m; ++i) {
          double s = keep(i, ivet[f - 1]);
          for (int k2 = 1; k2 <= c.r; ++k2) s -= std::ldexp(a(k2, f), 0) * keep(i, ivet[k2 - 1]);
          EXPECT_NEAR(s, 0.0, 1e-9) << "free unknown " << ivet[f - 1];
        }
    }
  }
}

TEST(Linear, EdgeCases) {
  int ivet[LD], rank = -1;
  double piv = -1.0;
  M100 a;
  // No unknowns or no equations: rank 0, the identity order, the pivot untouched.
  LINEAR(a.data(), LD, LD, 0, 3, 0, ivet, rank, piv);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(ivet[2], 3);
  EXPECT_EQ(piv, -1.0);
  // An all-zero block: rank 0, pivot 0.
  LINEAR(a.data(), LD, LD, 2, 2, 0, ivet, rank, piv);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(piv, 0.0);
  // Ties: the lower row wins, then the lower column.
  M100 t;
  t(1, 1) = 1.0;
  t(1, 2) = -3.0;
  t(2, 1) = 3.0;
  t(2, 2) = 3.0;
  LINEAR(t.data(), LD, LD, 2, 2, 0, ivet, rank, piv);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(ivet[0], 2);  // row 1, column 2 came first among the three of magnitude 3
  // A redundant equation: rank M - 1, the last row left below the tolerance.
  M100 j;
  j(1, 1) = 1.0, j(1, 2) = 2.0, j(1, 3) = 0.5;
  j(2, 1) = 2.0, j(2, 2) = 4.0, j(2, 3) = 1.0;
  LINEAR(j.data(), LD, LD, 2, 3, 0, ivet, rank, piv);
  EXPECT_EQ(rank, 1);
  EXPECT_LT(std::fabs(j(2, 2)) + std::fabs(j(2, 3)), 1e-14);
}

// The four Penrose conditions of X for A (m x n), and A unchanged.
void penrose(M100& a, int m, int n, bool weighted) {
  M100 keep = a, x;
  double pesi[LD];
  if (weighted)
    WPSEUDO(a.data(), m, x.data(), n, pesi, LD);
  else
    PSEUDO(a.data(), x.data(), m, n, LD);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(a(i, j), keep(i, j), 1e-15 * (1 + std::fabs(keep(i, j))));
  auto mul = [](M100& p, M100& q, int r, int k, int c) {
    M100 o;
    for (int i = 1; i <= r; ++i)
      for (int j = 1; j <= c; ++j) {
        double s = 0.0;
        for (int l = 1; l <= k; ++l) s += p(i, l) * q(l, j);
        o(i, j) = s;
      }
    return o;
  };
  M100 ax = mul(a, x, m, n, m), xa = mul(x, a, n, m, n);
  M100 axa = mul(ax, a, m, m, n), xax = mul(xa, x, n, n, m);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(axa(i, j), a(i, j), 1e-8);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) EXPECT_NEAR(xax(i, j), x(i, j), 1e-8 * (1 + std::fabs(x(i, j))));
  if (!weighted) {
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= m; ++j) EXPECT_NEAR(ax(i, j), ax(j, i), 1e-8);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) EXPECT_NEAR(xa(i, j), xa(j, i), 1e-8);
  } else {
    // With the column weights W the weighted inverse is W^-1 (A W^-1)+: A X stays
    // symmetric, and W X A W^-1 is.
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= m; ++j) EXPECT_NEAR(ax(i, j), ax(j, i), 1e-8);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        EXPECT_NEAR(pesi[i - 1] * xa(i, j) / pesi[j - 1], pesi[j - 1] * xa(j, i) / pesi[i - 1], 1e-8);
  }
}

TEST(Pseudo, PenroseConditionsOnFullAndDeficientRank) {
  std::mt19937 g(3);
  struct Case {
    int m, n, r;
  };
  for (Case c : {Case{2, 3, 2}, Case{2, 5, 2}, Case{4, 4, 4}, Case{4, 6, 3}, Case{5, 3, 2}}) {
    for (bool w : {false, true}) {
      M100 a = of_rank(c.m, c.n, c.r, g);
      // Columns of mixed scale, as lengths in m and angles in rad mix.
      for (int i = 1; i <= c.m; ++i) a(i, 1) *= 0.01;
      penrose(a, c.m, c.n, w);
    }
  }
}

TEST(Pseudo, SquareNonsingularGivesTheInverseAndAZeroMatrixGivesZero) {
  M100 a, x;
  a(1, 1) = 2.0, a(1, 2) = 1.0, a(2, 1) = 1.0, a(2, 2) = 3.0;
  double pesi[LD];
  WPSEUDO(a.data(), 2, x.data(), 2, pesi, LD);
  EXPECT_NEAR(x(1, 1), 0.6, 1e-12);
  EXPECT_NEAR(x(1, 2), -0.2, 1e-12);
  EXPECT_NEAR(x(2, 2), 0.4, 1e-12);
  M100 z, xz;
  WPSEUDO(z.data(), 2, xz.data(), 3, pesi, LD);
  for (double v : xz.a) EXPECT_EQ(v, 0.0);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(pesi[j], 1.0);
}

// The solver and the pseudo-inverse work in the storage order of the matrices, with
// their products kept in vectors; every entry must still come out with the bits of
// the plain loops that define them: the same operations on the same operands in the
// same order (the result files hang on every bit). The plain loops, row by row:
namespace plain {

double& at(double* a, int i, int j) { return a[std::size_t(i - 1) + std::size_t(j - 1) * LD]; }

void linear(double* a, int m, int n, int nrhs, int* ivet, int& rank) {
  static const double fattore = [] {
    volatile double u = 1.0;
    for (;;) {
      volatile double t = 1.0 + u;
      if (t == 1.0) break;
      u = u * 0.5;
    }
    return 2.0 * u * 5.0;
  }();
  rank = 0;
  for (int i = 1; i <= n; ++i) ivet[i - 1] = i;
  const int kmax = m < n ? m : n, nc = n + nrhs;
  double tol = 0.0;
  for (int k = 1; k <= kmax; ++k) {
    double best = 0.0;
    int ip = k, jp = k;
    for (int i = k; i <= m; ++i)
      for (int j = k; j <= n; ++j)
        if (std::fabs(at(a, i, j)) > best) best = std::fabs(at(a, i, j)), ip = i, jp = j;
    if (k == 1) tol = double(m) * fattore * best;
    if (best == 0.0 || tol > best) return;
    rank = k;
    for (int c = 1; c <= nc; ++c) std::swap(at(a, k, c), at(a, ip, c));
    for (int r = 1; r <= m; ++r) std::swap(at(a, r, k), at(a, r, jp));
    std::swap(ivet[k - 1], ivet[jp - 1]);
    const double p = at(a, k, k);
    for (int i = 1; i <= m; ++i) {
      if (i == k) continue;
      const double d = at(a, i, k);
      if (d == 0.0) continue;
      for (int j = 1; j <= nc; ++j) at(a, i, j) = at(a, i, j) - (at(a, k, j) * d) / p;
    }
    const double q = at(a, k, k);
    for (int j = 1; j <= nc; ++j) at(a, k, j) = at(a, k, j) / q;
  }
}

void pseudo(double* a, double* ap, int m, int n) {
  std::vector<double> col(LD), d(LD), e(LD), c(LD), r(LD);
  M100 h;
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= n; ++i) at(ap, i, j) = 0.0;
  auto nonzero = [&](const std::vector<double>& v) {
    for (int i = 0; i < m; ++i)
      if (std::fabs(v[std::size_t(i)]) > 1.0e-5) return true;
    return false;
  };
  for (int i = 1; i <= m; ++i) col[std::size_t(i - 1)] = at(a, i, 1);
  if (nonzero(col)) {
    double s = 0.0;
    for (int i = 0; i < m; ++i) s += col[std::size_t(i)] * col[std::size_t(i)];
    for (int i = 1; i <= m; ++i) at(ap, 1, i) = col[std::size_t(i - 1)] / s;
  }
  for (int k = 2; k <= n; ++k) {
    for (int i = 1; i <= m; ++i) col[std::size_t(i - 1)] = at(a, i, k);
    for (int i = 1; i <= k - 1; ++i) {
      double s = 0.0;
      for (int j = 1; j <= m; ++j) s += at(ap, i, j) * col[std::size_t(j - 1)];
      d[std::size_t(i - 1)] = s;
    }
    for (int i = 1; i <= m; ++i) {
      double s = 0.0;
      for (int j = 1; j <= k - 1; ++j) s += at(a, i, j) * d[std::size_t(j - 1)];
      c[std::size_t(i - 1)] = col[std::size_t(i - 1)] - s;
    }
    if (nonzero(c)) {
      double s = 0.0;
      for (int i = 0; i < m; ++i) s += c[std::size_t(i)] * c[std::size_t(i)];
      for (int i = 0; i < m; ++i) r[std::size_t(i)] = c[std::size_t(i)] / s;
    } else {
      double s = 0.0;
      for (int j = 0; j < k - 1; ++j) s += d[std::size_t(j)] * d[std::size_t(j)];
      for (int i = 1; i <= m; ++i) {
        double g = 0.0;
        for (int j = 1; j <= k - 1; ++j) g += d[std::size_t(j - 1)] * at(ap, j, i);
        r[std::size_t(i - 1)] = g / (1.0 + s);
      }
    }
    for (int j = 1; j <= m; ++j)
      for (int i = 1; i <= k - 1; ++i) at(h.data(), i, j) = d[std::size_t(i - 1)] * r[std::size_t(j - 1)];
    for (int j = 1; j <= m; ++j) {
      for (int i = 1; i <= k - 1; ++i) at(ap, i, j) = at(ap, i, j) - at(h.data(), i, j);
      at(ap, k, j) = r[std::size_t(j - 1)];
    }
  }
}

// The weighted one on top of the plain pseudo-inverse, every entry scaled and restored.
void wpseudo(double* a, int m, double* ap, int n, double* pesi) {
  for (int j = 0; j < n; ++j) pesi[j] = 0.0;
  float s = 0.0f;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) {
      const double v = std::fabs(at(a, i, j));
      if (v != 0.0) s = float(double(s) + v);
    }
  const float t = (s / float(n * m)) * 1.0e-5f;
  for (int j = 1; j <= n; ++j) {
    double q = 0.0;
    for (int i = 1; i <= m; ++i)
      if (at(a, i, j) != 0.0) q += at(a, i, j) * at(a, i, j);
    pesi[j - 1] = std::sqrt(q);
    if (double(t) > pesi[j - 1] || pesi[j - 1] == 0.0) pesi[j - 1] = 1.0;
    for (int i = 1; i <= m; ++i) at(a, i, j) = at(a, i, j) / pesi[j - 1];
  }
  pseudo(a, ap, m, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) {
      at(a, i, j) = pesi[j - 1] * at(a, i, j);
      at(ap, j, i) = at(ap, j, i) / pesi[j - 1];
    }
}

}  // namespace plain

// PSEUDO on the first m rows and n columns of A against the plain loops, every bit, on
// the 2-wide and (where the machine has them) the 4-wide instructions.
void expect_pseudo_bits(const M100& a, int m, int n, const std::string& tag) {
  M100 c = a, q;
  plain::pseudo(c.data(), q.data(), m, n);
  for (bool largo : {false, true}) {
    if (PSEUDO_AVX2(largo) != largo) continue;  // no 4-wide instructions here
    M100 p;
    PSEUDO(c.data(), p.data(), m, n, LD);
    EXPECT_EQ(std::memcmp(p.data(), q.data(), sizeof(double) * LD * LD), 0) << tag << (largo ? ", 4-wide" : ", 2-wide");
  }
  PSEUDO_AVX2(true);
}

// LINEAR and PSEUDO on the first m rows and n columns of A (column n + 1 the right-hand
// side) against the plain loops: every bit of the results, the order and the rank.
void expect_plain_bits(const M100& a, int m, int n, const std::string& tag) {
  M100 x = a, y = a;
  int iv[LD], jv[LD], rx = 0, ry = 0;
  double piv = 0.0;
  LINEAR(x.data(), LD, LD, m, n, 1, iv, rx, piv);
  plain::linear(y.data(), m, n, 1, jv, ry);
  EXPECT_EQ(rx, ry) << tag;
  EXPECT_EQ(std::memcmp(x.data(), y.data(), sizeof(double) * LD * LD), 0) << tag;
  EXPECT_EQ(std::memcmp(iv, jv, sizeof(int) * std::size_t(n)), 0) << tag;
  expect_pseudo_bits(a, m, n, tag);
}

TEST(Kernels, TheBitsOfThePlainLoops) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  struct Case {
    int m, n, r;
  };
  // Full and deficient rank, wide and tall, up to the chain of 40 loops (80 x 81);
  // a third of the entries zero, some of them negative zeros.
  for (Case c : {Case{2, 3, 2}, Case{6, 4, 2}, Case{10, 12, 7}, Case{33, 33, 33}, Case{80, 81, 80}, Case{80, 80, 79}}) {
    M100 a = of_rank(c.m, c.n, c.r, g);
    for (int i = 1; i <= c.m; ++i)
      for (int j = 1; j <= c.n; ++j)
        if (c.r == std::min(c.m, c.n) && g() % 3 == 0) a(i, j) = g() % 2 ? 0.0 : -0.0;
    for (int j = 1; j <= c.n + 1; ++j) a(c.m > 1 ? 2 : 1, j) *= 1e-3;  // mixed scales
    for (int i = 1; i <= c.m; ++i) a(i, c.n + 1) = u(g);               // a right-hand side
    expect_plain_bits(a, c.m, c.n, std::to_string(c.m) + "x" + std::to_string(c.n));
  }
}

// The same on matrices shaped as the closure Jacobian of a chain of K loops each going
// back to the frame (rows of loop j in each half: the crank, the rockers before j, the
// loop's own two members), mostly exact zeros, where the solver and the pseudo-inverse
// work over the nonzero entries only: the signs of the zeros, ties of the pivot search,
// rows that are sums of others, and values that are not finite or overflow on the way.
TEST(Kernels, TheBitsOfThePlainLoopsOnChainsOfLoops) {
  enum Kind { RANDOM, QUARTERS, HALVES, NEGATIVE_ZEROS, DEPENDENT_ROWS, INFINITY_, NAN_, OVERFLOW_ };
  struct Case {
    int K;
    Kind kind;
    const char* name;
  };
  const Case cases[] = {
      {3, RANDOM, "random"},
      {40, RANDOM, "random"},
      {12, QUARTERS, "multiples of 1/4: ties and exact cancellations"},
      {40, QUARTERS, "multiples of 1/4: ties and exact cancellations"},
      {40, HALVES, "entries of magnitude 1/2 and 1: ties everywhere"},
      {40, NEGATIVE_ZEROS, "every zero negative, negative pivots"},
      {20, DEPENDENT_ROWS, "rows that are sums of others"},
      {40, DEPENDENT_ROWS, "rows that are sums of others"},
      {10, INFINITY_, "an infinite entry"},
      {10, NAN_, "a NaN entry"},
      {3, OVERFLOW_, "products overflowing on the way"},
      {10, OVERFLOW_, "products overflowing on the way"},
  };
  std::mt19937 g(9);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const Case& c : cases) {
    const int m = 2 * c.K, n = 2 * c.K + 1;
    auto value = [&] {
      double v = u(g);
      if (c.kind == QUARTERS || c.kind == DEPENDENT_ROWS) v = std::round(8.0 * v) / 4.0;
      if (c.kind == HALVES) v = (v < 0 ? -0.5 : 0.5) * double(1 + g() % 2);
      if (c.kind == NEGATIVE_ZEROS) v = -std::fabs(v);
      return v;
    };
    M100 a;
    const double zero = c.kind == NEGATIVE_ZEROS ? -0.0 : 0.0;
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n + 1; ++j) a(i, j) = zero;
    for (int half = 0; half < 2; ++half)
      for (int j = 1; j <= c.K; ++j) {
        const int row = half * c.K + j;
        a(row, 1) = value();
        for (int t = 1; t < j; ++t) a(row, 2 * t + 1 + half) = value();
        a(row, 2 * j) = value();
        a(row, 2 * j + 1) = value();
        a(row, n + 1) = value();
      }
    // Scattered negative zeros among the zeros of the other kinds.
    if (c.kind != NEGATIVE_ZEROS)
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
          if (a(i, j) == 0.0 && g() % 5 == 0) a(i, j) = -0.0;
    if (c.kind == DEPENDENT_ROWS)
      for (int i = 3; i <= m; i += 7)
        for (int j = 1; j <= n + 1; ++j) a(i, j) = a(i - 1, j) + a(i - 2, j);
    // Two infinities in a column: the second is a d of the first step; a NaN where
    // the first column's step takes it as d.
    if (c.kind == INFINITY_) a(c.K + 3, 4) = a(2, 4) = -HUGE_VAL;
    if (c.kind == NAN_) a(3, 1) = std::nan("");
    if (c.kind == OVERFLOW_) {
      // The last column of either call overflows d = AP a_k at its last step, the first
      // pivot row the right-hand side of row K + 1.
      for (int j : {n - 1, n}) a(1, j) = a(c.K + 1, j) = 1.7e308;
      a(1, n + 1) = 4.0, a(c.K + 2, 4) = 1e-300;
    }
    const std::string tag = std::to_string(m) + "x" + std::to_string(n) + ", " + c.name;
    expect_plain_bits(a, m, n, tag);
    expect_plain_bits(a, m, n - 1, tag + ", square");
  }
}

// Small matrices that reach the corners of the work over nonzero entries: ties of a
// row's largest entry, an underflow to zero, and overflows that make the next products
// meet infinities times zeros.
TEST(Kernels, TheBitsOfThePlainLoopsInTheirCorners) {
  struct Case {
    int m, n;
    std::vector<std::vector<double>> rows;  // coefficients and the right-hand side
    const char* name;
  };
  const Case cases[] = {
      {3, 4, {{4, -2, 0, 0, 1}, {0.5, 0.75, 0, 1, 1}, {0, 0, 0.5, 0, 1}}, "a step's 1 in column 2 ties row 2's standing 1 in column 4"},
      {3, 4, {{0, 0, 0, 4, 1}, {1, 1, 0, 2, 1}, {0, 0, 0.5, 0, 1}}, "after columns 1 and 4 are exchanged, row 2 ties in columns 2 and 4"},
      {2, 3, {{4, -5e-324, 1, 1}, {0, -0.0, 2, 1}}, "a pivot row's entry divided to -0, then a step's -0 term makes it +0"},
      {3, 4, {{1e200, 0, 1e200, 0, 1}, {5e199, 0, 1, 0, 1}, {2.5e199, 1, 2, 1, 1}}, "a step leaves two infinities in a column"},
      {3, 2, {{0.5, 1.7e308, 0}, {0.5, 1.7e308, 0}, {0, 1, 0}}, "d = AP a_2 overflows"},
  };
  // Below the rows of their matrices, zero rows up to the eight from which the work
  // over nonzero entries is taken.
  for (const Case& c : cases) {
    M100 a;
    for (int i = 1; i <= c.m; ++i)
      for (int j = 1; j <= c.n + 1; ++j) a(i, j) = c.rows[std::size_t(i - 1)][std::size_t(j - 1)];
    expect_plain_bits(a, 8, c.n, c.name);
  }
}

// PSEUDO keeps its rank-one updates until a column is read and then applies them 16
// rows at a time, the steps that reach only part of a block kept off its other rows;
// sizes around those blocks and the vector width, up to the largest the dynamics
// holds, dense and sparse, with negative zeros, infinities and NaNs, and a column so
// large that its d overflows the bound on the way, which hands the updates kept to
// the plain steps.
TEST(Kernels, PseudoInverseBitsAroundTheBlockSizes) {
  enum Kind { DENSE, SPARSE, NEGATIVE_ZEROS, INFINITY_, NAN_, DEPENDENT, HUGE_COLUMN };
  struct Case {
    int m, n;
    Kind kind;
  };
  const Case cases[] = {
      {1, 1, DENSE},        {3, 2, DENSE},           {4, 5, DENSE},     {5, 4, SPARSE},   {8, 8, SPARSE},
      {15, 17, DENSE},      {16, 16, SPARSE},        {17, 15, DENSE},   {17, 17, NEGATIVE_ZEROS},
      {20, 33, SPARSE},     {31, 32, DENSE},         {32, 31, SPARSE},  {33, 33, NEGATIVE_ZEROS},
      {40, 47, DEPENDENT},  {48, 49, SPARSE},        {49, 48, DENSE},   {64, 65, INFINITY_},
      {65, 64, NAN_},       {80, 81, NEGATIVE_ZEROS}, {97, 99, SPARSE}, {100, 100, DENSE},
      {100, 100, DEPENDENT}, {99, 100, INFINITY_}, {40, 41, HUGE_COLUMN}, {80, 80, HUGE_COLUMN},
  };
  std::mt19937 g(13);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const Case& c : cases) {
    M100 a = c.kind == DEPENDENT ? of_rank(c.m, c.n, std::min(c.m, c.n) - 3, g) : M100{};
    for (int i = 1; i <= c.m; ++i)
      for (int j = 1; j <= c.n; ++j) {
        if (c.kind == DEPENDENT) continue;
        const bool zero = c.kind != DENSE && g() % 3 != 0;
        a(i, j) = zero ? (c.kind == NEGATIVE_ZEROS || g() % 4 == 0 ? -0.0 : 0.0) : u(g);
      }
    if (c.kind == INFINITY_) a(c.m / 2, c.n / 3 + 1) = HUGE_VAL, a(c.m, c.n) = -HUGE_VAL;
    if (c.kind == NAN_) a(c.m / 3 + 1, c.n / 2) = std::nan("");
    if (c.kind == HUGE_COLUMN)
      for (int i = 1; i <= c.m; ++i) a(i, c.n / 2) *= 1e305;
    const std::string tag = std::to_string(c.m) + "x" + std::to_string(c.n) + " kind " + std::to_string(c.kind);
    expect_pseudo_bits(a, c.m, c.n, tag);
  }
}

// The weighted pseudo-inverse leaves the zeros of its matrix out of its sums, its
// scaling and its restoring where a weight allows; against the plain loops, every bit
// of the result, the weights and the restored matrix: weights that are not finite
// (a column with an infinity, one with a NaN), entries that underflow to zero when
// scaled, negative zeros, and a zero column.
TEST(Kernels, WeightedPseudoInverseBitsOfThePlainLoops) {
  enum Kind { SPARSE, INFINITY_, NAN_, UNDERFLOW_, ZERO_COLUMN };
  struct Case {
    int m, n;
    Kind kind;
  };
  const Case cases[] = {{3, 4, SPARSE},     {12, 12, INFINITY_}, {20, 21, NAN_},
                        {33, 33, UNDERFLOW_}, {40, 41, ZERO_COLUMN}, {80, 80, SPARSE}};
  std::mt19937 g(17);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const Case& c : cases) {
    M100 a;
    for (int i = 1; i <= c.m; ++i)
      for (int j = 1; j <= c.n; ++j) a(i, j) = g() % 3 == 0 ? u(g) : (g() % 2 ? -0.0 : 0.0);
    if (c.kind == INFINITY_) a(2, 3) = HUGE_VAL;
    if (c.kind == NAN_) a(c.m, 2) = std::nan("");
    if (c.kind == UNDERFLOW_) a(1, 5) = 1e200, a(3, 5) = 5e-324, a(2, 7) = -1e-310, a(4, 7) = 1e150;
    if (c.kind == ZERO_COLUMN)
      for (int i = 1; i <= c.m; ++i) a(i, 4) = -0.0;
    M100 x = a, y = a, p, q;
    double px[LD], py[LD];
    WPSEUDO(x.data(), c.m, p.data(), c.n, px, LD);
    plain::wpseudo(y.data(), c.m, q.data(), c.n, py);
    const std::string tag = std::to_string(c.m) + "x" + std::to_string(c.n) + " kind " + std::to_string(c.kind);
    EXPECT_EQ(std::memcmp(p.data(), q.data(), sizeof(double) * LD * LD), 0) << tag;
    EXPECT_EQ(std::memcmp(x.data(), y.data(), sizeof(double) * LD * LD), 0) << tag;
    EXPECT_EQ(std::memcmp(px, py, sizeof(double) * std::size_t(c.n)), 0) << tag;
  }
}

// The switch between the two paths answers for the machine: the 4-wide one only where
// the processor reports AVX2, the 2-wide one always.
TEST(Kernels, PseudoInverseTakesTheWidePathWhereTheMachineHasIt) {
  EXPECT_FALSE(PSEUDO_AVX2(false));
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(PSEUDO_AVX2(true), bool(__builtin_cpu_supports("avx2")));
#else
  EXPECT_FALSE(PSEUDO_AVX2(true));
#endif
}

TEST(Fills, SetOnlyWhatTheyName) {
  M100 a;
  RMFILL(a.data(), 3, 2, 5.0, LD, LD);
  int set = 0;
  for (double v : a.a) set += v == 5.0;
  EXPECT_EQ(set, 6);
  EXPECT_EQ(a(3, 2), 5.0);
  EXPECT_EQ(a(4, 1), 0.0);
  int iv[10];
  for (int& x : iv) x = -1;
  IFIL01(iv, 10, 5);
  EXPECT_EQ(iv[4], 5);
  EXPECT_EQ(iv[5], -1);
  std::vector<int> im(12, 0);
  IMFILLB(im.data(), 3, 4, 9);
  for (int v : im) EXPECT_EQ(v, 9);
  double w[3] = {7, 7, 7}, p[LD * 2] = {}, u[2] = {1, 2};
  MOLTMAT(p, u, 3, 0, w, LD);
  EXPECT_EQ(w[0], 0.0);
  EXPECT_EQ(w[2], 0.0);
  p[0] = 1.0, p[LD] = 3.0;
  MOLTMAT(p, u, 1, 2, w, LD);
  EXPECT_EQ(w[0], 7.0);
}

TEST(Fills, VectorDumpRecords) {
  const auto old = std::filesystem::current_path();
  const auto dir = test_common::enter_temp_dir("varlo_dyn_dump_");
  const double v[2] = {1.5, -2.0};
  bool err = false;
  fio::open(101, "dump.txt", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  W_VETR(101, v, 100, 0, " DJAC :", true, err, 7);
  W_VETR(101, v, 100, 2, " DJAC :", false, err, 7);  // switched off: nothing
  W_VETR(101, v, 100, 2, " DJAC :", true, err, 7);
  fio::close(101);
  EXPECT_FALSE(err);
  std::vector<std::string> lines;
  fio::open(101, "dump.txt", "SEQUENTIAL", "FORMATTED", "OLD");
  std::string l;
  while (fio::read_line(101, l) == 0) lines.push_back(l);
  fio::close(101);
  ASSERT_EQ(lines.size(), 4u + 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " DJAC :");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_DOUBLE_EQ(std::stod(lines[7]), 1.5);
  EXPECT_DOUBLE_EQ(std::stod(lines[8]), -2.0);
  test_common::leave_temp_dir(old, dir);
}

}  // namespace
