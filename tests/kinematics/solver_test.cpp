// MRG2L against an independent dense solve and its status codes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kinematics/solver.h"

namespace {

constexpr int LDA = 230;

// Independent reference: Gauss elimination with partial pivoting in long double on a
// private copy.
std::vector<long double> dense_solve(int n, const std::vector<double>& A, const std::vector<double>& b) {
  std::vector<long double> m(std::size_t(n) * (n + 1));
  auto at = [&](int r, int c) -> long double& { return m[std::size_t(r) * (n + 1) + c]; };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) at(r, c) = A[std::size_t(c) * LDA + r];
    at(r, n) = b[r];
  }
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int r = k + 1; r < n; ++r)
      if (std::fabs(at(r, k)) > std::fabs(at(p, k))) p = r;
    for (int c = 0; c <= n; ++c) std::swap(at(k, c), at(p, c));
    for (int r = k + 1; r < n; ++r) {
      long double f = at(r, k) / at(k, k);
      for (int c = k; c <= n; ++c) at(r, c) -= f * at(k, c);
    }
  }
  std::vector<long double> x(n);
  for (int r = n - 1; r >= 0; --r) {
    long double s = at(r, n);
    for (int c = r + 1; c < n; ++c) s -= at(r, c) * x[c];
    x[r] = s / at(r, r);
  }
  return x;
}

TEST(Mrg2l, MatchesDenseSolveForEverySizeUpTo230) {
  std::mt19937 gen(4242);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> A(std::size_t(LDA) * 231), keep;
  std::vector<int> itemp(2 * LDA);
  for (int n = 1; n <= 230; ++n) {
    for (double& v : A) v = 777.0;  // rows beyond n must come back untouched
    std::vector<double> b(n);
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) A[std::size_t(c) * LDA + r] = u(gen) + (r == c ? 2.0 : 0.0);
    for (int r = 0; r < n; ++r) b[r] = A[std::size_t(n) * LDA + r] = 10.0 * u(gen);
    auto x = dense_solve(n, A, b);
    int ier = 99;
    MRG2L(A.data(), LDA, n, 1, itemp.data(), 1.0e-30f, ier);
    ASSERT_EQ(ier, 0) << "n=" << n;
    for (int r = 0; r < n; ++r)
      ASSERT_NEAR(A[std::size_t(n) * LDA + r], double(x[r]), 1e-10 * (1.0 + std::fabs(double(x[r]))))
          << "n=" << n << " row " << r + 1;
    for (int r = n; r < LDA; ++r) ASSERT_EQ(A[std::size_t(n) * LDA + r], 777.0) << "n=" << n;
  }
}

// A small system given row by row, solved in the caller's 230-row layout.
struct Small {
  int n;
  double rows[12];  // n x (n+1), right-hand side last
  float eps;
};

int solve_small(const Small& s, std::vector<double>& x, std::vector<int>& itemp) {
  std::vector<double> A(std::size_t(LDA) * 231, 0.0);
  for (int r = 0; r < s.n; ++r)
    for (int c = 0; c <= s.n; ++c) A[std::size_t(c) * LDA + r] = s.rows[std::size_t(r) * (s.n + 1) + c];
  itemp.assign(2 * LDA, 0);
  int ier = 99;
  MRG2L(A.data(), LDA, s.n, 1, itemp.data(), s.eps, ier);
  x.assign(s.n, 0.0);
  for (int r = 0; r < s.n; ++r) x[r] = A[std::size_t(s.n) * LDA + r];
  return ier;
}

TEST(Mrg2l, StatusCodes) {
  struct Case {
    const char* what;
    Small s;
    int ier;
    double x[2];  // expected solution when ier >= 0
  };
  const Case cases[] = {
      {"1x1", {1, {4.0, 2.0}, 1e-30f}, 0, {0.5, 0}},
      {"1x1 zero", {1, {0.0, 2.0}, 1e-30f}, -1, {}},
      {"1x1 below tolerance", {1, {1e-3, 2e-3}, 1e3f}, 1, {2.0, 0}},
      {"zero row", {3, {1, 2, 3, 1, 0, 0, 0, 0, 4, 5, 7, 2}, 1e-30f}, -3, {}},
      {"all zero", {2, {0, 0, 1, 0, 0, 1}, 1e-30f}, -1, {}},
      // Largest row sum 1000, EPS 1e-30: tolerance 1e-27, pivot 1e-28 is "solved, small".
      {"tiny pivot", {2, {1000, 0, 1000, 0, 1e-28, 1e-28}, 1e-30f}, 2, {1.0, 1.0}},
      {"exact zero last pivot", {2, {1000, 0, 1000, 0, 0, 1}, 1e-30f}, -2, {}},
  };
  for (const auto& c : cases) {
    std::vector<double> x;
    std::vector<int> it;
    EXPECT_EQ(solve_small(c.s, x, it), c.ier) << c.what;
    if (c.ier >= 0) {
      for (int i = 0; i < c.s.n; ++i) EXPECT_NEAR(x[i], c.x[i], 1e-12) << c.what;
    }
  }
  int ier = 5;
  double dummy[2] = {0, 0};
  int it[2];
  MRG2L(dummy, LDA, 0, 1, it, 1e-30f, ier);
  EXPECT_EQ(ier, -1);
}

TEST(Mrg2l, PivotRecordAndTies) {
  std::vector<double> x;
  std::vector<int> it;
  // Largest element A(2,1): rows exchanged, ITEMP(1) = 2, ITEMP(3) = 1; solution in the
  // order of the input unknowns.  x = (1, 2).
  ASSERT_EQ(solve_small({2, {1, 1, 3, 5, 1, 7}, 1e-30f}, x, it), 0);
  EXPECT_EQ(it[0], 2);
  EXPECT_EQ(it[2], 1);
  EXPECT_EQ(it[1], 2);
  EXPECT_EQ(it[3], 2);
  EXPECT_NEAR(x[0], 1.0, 1e-14);
  EXPECT_NEAR(x[1], 2.0, 1e-14);
  // Equal magnitudes in two rows: the upper row wins; in one row, the left column.
  ASSERT_EQ(solve_small({2, {-4, 1, 2, 4, 4, 8}, 1e-30f}, x, it), 0);
  EXPECT_EQ(it[0], 1);
  EXPECT_EQ(it[2], 1);
  ASSERT_EQ(solve_small({2, {1, 3, 4, 3, 3, 6}, 1e-30f}, x, it), 0);
  EXPECT_EQ(it[0], 1);
  EXPECT_EQ(it[2], 2);  // |A(1,2)| = |A(2,1)| = |A(2,2)| = 3: first met row by row is A(1,2)
  EXPECT_NEAR(x[0], 1.0, 1e-14);
  EXPECT_NEAR(x[1], 1.0, 1e-14);
}

TEST(Mrg2l, FullSizeNeedsNoCompactionAndSmallIsSpreadBack) {
  // N = LDA = 230: a permuted identity scaled by row.
  std::vector<double> A(std::size_t(LDA) * 231, 0.0);
  std::vector<int> it(2 * LDA);
  for (int r = 0; r < LDA; ++r) {
    int c = (r * 7) % LDA;  // 7 is prime to 230
    A[std::size_t(c) * LDA + r] = 1.0 + r;
    A[std::size_t(LDA) * LDA + r] = (1.0 + r) * (c + 1);
  }
  int ier = 9;
  MRG2L(A.data(), LDA, LDA, 1, it.data(), 1e-30f, ier);
  ASSERT_EQ(ier, 0);
  for (int c = 0; c < LDA; ++c) EXPECT_NEAR(A[std::size_t(LDA) * LDA + c], c + 1.0, 1e-12);
  // N = 3 in the 230 layout: the solution is in rows 1..3 of column 4.
  std::vector<double> x;
  ASSERT_EQ(solve_small({3, {2, 1, 1, 7, 1, 3, 2, 13, 1, 0, 0, 1}, 1e-30f}, x, it), 0);
  EXPECT_NEAR(x[0], 1.0, 1e-13);
  EXPECT_NEAR(x[1], 2.0, 1e-13);
  EXPECT_NEAR(x[2], 3.0, 1e-13);
}

// A second right-hand side solved with the elimination of the first gives bit for bit
// what a fresh elimination of the same coefficients gives it, also after a zero pivot.
TEST(Mrg2l, SecondRightHandSideTakesTheElimination) {
  std::mt19937 gen(77);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<int> it(2 * LDA), it2(2 * LDA);
  for (int n = 1; n <= 40; ++n) {
    for (int kind = 0; kind < 3; ++kind) {
      std::vector<double> A(std::size_t(LDA) * 231, 0.0);
      for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) A[std::size_t(c) * LDA + r] = u(gen);
      // kind 1: a zero row (a stop at the zero pivot); kind 2: two equal rows.
      if (kind == 1)
        for (int c = 0; c < n; ++c) A[std::size_t(c) * LDA + std::size_t(n / 2)] = 0.0;
      if (kind == 2 && n > 1)
        for (int c = 0; c < n; ++c) A[std::size_t(c) * LDA + 1] = A[std::size_t(c) * LDA];
      std::vector<double> fresh = A, b(n);
      for (int r = 0; r < n; ++r) {
        A[std::size_t(n) * LDA + r] = u(gen);
        b[r] = fresh[std::size_t(n) * LDA + r] = 5.0 * u(gen);
      }
      int ier = 99, ier2 = 99;
      MRG2L(A.data(), LDA, n, 1, it.data(), 1.0e-20f, ier);
      MRG2L_SOLVE(A.data(), LDA, n, it.data(), ier, b.data());
      MRG2L(fresh.data(), LDA, n, 1, it2.data(), 1.0e-20f, ier2);
      ASSERT_EQ(ier, ier2);
      for (int r = 0; r < n; ++r)
        ASSERT_EQ(b[r], fresh[std::size_t(n) * LDA + r]) << "n=" << n << " kind " << kind << " row " << r + 1;
    }
  }
}

}  // namespace
