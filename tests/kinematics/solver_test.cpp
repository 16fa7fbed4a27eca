// MRG2L against an independent dense solve and its status codes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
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

namespace {

// The elimination as it ran before large systems skipped their zeros: every element of
// the submatrix searched and updated at every step. Kept here as the reference that the
// large-system path must reproduce.
void full_elimination(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER) {
  const int NC = N + NRHS;
  auto a = [A, LDA](int r, int c) -> double& { return A[std::size_t(c - 1) * LDA + std::size_t(r - 1)]; };
  auto it = [ITEMP](int k) -> int& { return ITEMP[k - 1]; };
  IER = 0;
  double g = 0.0;
  for (int r = 1; r <= N; ++r) {
    double s = 0.0;
    for (int c = 1; c <= N; ++c) s += std::fabs(a(r, c));
    if (s > g) g = s;
  }
  const double TOL = double(float(double(EPS) * g));
  for (int j = 1; j <= N - 1; ++j) {
    double D = 0.0;
    int p = j, q = j;
    for (int r = j; r <= N; ++r)
      for (int c = j; c <= N; ++c)
        if (std::fabs(a(r, c)) > D) {
          D = std::fabs(a(r, c));
          p = r;
          q = c;
        }
    if (IER == 0 && D <= TOL) IER = j;
    if (D <= 0.0) {
      IER = -j;
      return;
    }
    it(j) = p;
    it(N + j) = q;
    for (int c = 1; c <= NC; ++c) std::swap(a(j, c), a(p, c));
    for (int r = 1; r <= N; ++r) std::swap(a(r, j), a(r, q));
    for (int c = j + 1; c <= NC; ++c) {
      a(j, c) = a(j, c) / a(j, j);
      for (int r = j + 1; r <= N; ++r) a(r, c) -= a(j, c) * a(r, j);
    }
  }
  const double D = std::fabs(a(N, N));
  if (IER == 0 && D <= TOL) IER = N;
  if (D <= 0.0) {
    IER = -N;
    return;
  }
  if (NRHS < 1) return;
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
  for (int k = 2; k <= N; ++k) {
    const int j = N + 1 - k;
    const int q = it(N + j);
    for (int c = N + 1; c <= NC; ++c) std::swap(a(j, c), a(q, c));
  }
}

bool same_value(double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }

// Large sparse systems, as the Jacobian of a big mechanism is: MRG2L gives the status,
// the pivot record, the factored coefficients and the solutions of the full elimination,
// value for value (a zero may differ in sign only), and MRG2L_SOLVE follows it.
TEST(Mrg2l, LargeSparseSystemsGiveTheFiguresOfTheFullElimination) {
  struct Case {
    const char* what;
    int n;
    double density;   // share of nonzero elements off the diagonal band
    bool integers;    // elements from a few small integers: many equal magnitudes
    int nrhs;
    const char* make; // "", "zero row", "equal rows", "zero column", "tiny", "nan"
  };
  const Case cases[] = {
      {"band, 20", 20, 0.0, false, 1, ""},
      {"band, 134", 134, 0.0, false, 1, ""},
      {"band, 230", 230, 0.0, false, 1, ""},
      {"5 %, 60", 60, 0.05, false, 1, ""},
      {"30 %, 100", 100, 0.30, false, 1, ""},
      {"integers 5 %, 80", 80, 0.05, true, 1, ""},
      {"integers 40 %, 50", 50, 0.40, true, 1, ""},
      {"two right-hand sides", 70, 0.05, false, 2, ""},
      {"no right-hand side", 40, 0.05, false, 0, ""},
      {"zero row", 45, 0.05, false, 1, "zero row"},
      {"two equal rows", 45, 0.05, true, 1, "equal rows"},
      {"zero column", 45, 0.05, false, 1, "zero column"},
      {"tiny pivot", 30, 0.05, false, 1, "tiny"},
      {"a NaN", 30, 0.05, false, 1, "nan"},
  };
  std::mt19937 gen(2026);
  std::uniform_real_distribution<double> u(-1.0, 1.0), share(0.0, 1.0);
  std::uniform_int_distribution<int> small(-3, 3);
  for (const auto& k : cases) {
    const int n = k.n, nc = n + k.nrhs;
    std::vector<double> A(std::size_t(LDA) * 232, 0.0);
    auto at = [&](int r, int c) -> double& { return A[std::size_t(c) * LDA + std::size_t(r)]; };
    auto value = [&] { return k.integers ? double(small(gen)) : u(gen); };
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) {
        const bool band = std::abs(r - c) <= 2 || (r + 3) % n == c;
        if (band || share(gen) < k.density) at(r, c) = value();
      }
    for (int c = n; c < nc; ++c)
      for (int r = 0; r < n; ++r) at(r, c) = share(gen) < 0.2 ? 0.0 : 10.0 * u(gen);
    const std::string make = k.make;
    if (make == "zero row")
      for (int c = 0; c < n; ++c) at(n / 3, c) = 0.0;
    if (make == "equal rows")
      for (int c = 0; c < n; ++c) at(n - 1, c) = at(2, c);
    if (make == "zero column")
      for (int r = 0; r < n; ++r) at(r, n / 2) = 0.0;
    if (make == "tiny")
      for (int r = 0; r < n; ++r) at(r, 5) *= 1e-25;
    if (make == "nan") at(7, 9) = std::nan("");
    std::vector<double> ref = A, b(n);
    for (int r = 0; r < n; ++r) b[r] = u(gen);
    std::vector<double> bref = b;
    std::vector<int> it(2 * LDA, 0), itref(2 * LDA, 0);
    int ier = 99, ierref = 99;
    MRG2L(A.data(), LDA, n, k.nrhs, it.data(), 1.0e-20f, ier);
    full_elimination(ref.data(), LDA, n, k.nrhs, itref.data(), 1.0e-20f, ierref);
    ASSERT_EQ(ier, ierref) << k.what;
    if (make == "zero row" || make == "zero column") {
      EXPECT_LT(ier, 0) << k.what;
    }
    if (make == "tiny") {
      EXPECT_GT(ier, 0) << k.what;
    }
    const int steps = ier < 0 ? -ier - 1 : k.nrhs > 0 ? n : n - 1;
    for (int j = 0; j < steps; ++j) {
      ASSERT_EQ(it[std::size_t(j)], itref[std::size_t(j)]) << k.what << " step " << j + 1;
      ASSERT_EQ(it[std::size_t(n + j)], itref[std::size_t(n + j)]) << k.what << " step " << j + 1;
    }
    for (int c = 0; c < nc; ++c) {
      for (int r = 0; r < LDA; ++r) {
        ASSERT_TRUE(same_value(at(r, c), ref[std::size_t(c) * LDA + std::size_t(r)]))
            << k.what << " row " << r + 1 << " column " << c + 1 << ": " << at(r, c) << " against "
            << ref[std::size_t(c) * LDA + std::size_t(r)];
      }
    }
    MRG2L_SOLVE(A.data(), LDA, n, it.data(), ier, b.data());
    MRG2L_SOLVE(ref.data(), LDA, n, itref.data(), ierref, bref.data());
    for (int r = 0; r < n; ++r) ASSERT_TRUE(same_value(b[r], bref[r])) << k.what << " row " << r + 1;
  }
}

}  // namespace

namespace {

// The same double, the sign of a zero included; any NaN matches a NaN.
bool same_bits(double x, double y) {
  return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
}

// Systems of one to eight equations, which take the written-out paths: MRG2L gives the
// status, the pivot record and every element of the full elimination bit for bit, and
// MRG2L_SOLVE gives a second right-hand side what a fresh full elimination gives it.
TEST(Mrg2l, SmallSystemsGiveTheFiguresOfTheFullElimination) {
  const char* makes[] = {"",           "integers", "zero row", "equal rows", "zero column",
                         "tiny pivot", "nan",      "zeros",    "last largest"};
  std::mt19937 gen(41);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int> small(-2, 2);
  for (const int ld : {LDA, 9})  // the kinematic table's rows, and another layout
  for (int n = 1; n <= 8; ++n)
    for (const std::string make : makes)
      for (int nrhs = 1; nrhs <= 2; ++nrhs)
        for (int round = 0; round < 40; ++round) {
          const std::string what = make + " ld=" + std::to_string(ld) + " n=" + std::to_string(n) + " nrhs=" + std::to_string(nrhs) +
                                   " round " + std::to_string(round);
          const int nc = n + nrhs;
          std::vector<double> A(std::size_t(ld) * std::size_t(nc + 1), 777.0);
          auto at = [&](int r, int c) -> double& { return A[std::size_t(c) * std::size_t(ld) + std::size_t(r)]; };
          for (int c = 0; c < nc; ++c)
            for (int r = 0; r < n; ++r) at(r, c) = make == "integers" || make == "zeros" ? small(gen) : u(gen);
          if (make == "zeros")  // exact zeros of both signs among equal magnitudes
            for (int c = 0; c < nc; ++c)
              for (int r = 0; r < n; ++r)
                if (at(r, c) == 0.0 && (r + c) % 2) at(r, c) = -0.0;
          if (make == "zero row")
            for (int c = 0; c < n; ++c) at(n / 2, c) = 0.0;
          if (make == "equal rows" && n > 1)
            for (int c = 0; c < n; ++c) at(n - 1, c) = at(0, c);
          if (make == "zero column")
            for (int r = 0; r < n; ++r) at(r, n - 1) = 0.0;
          if (make == "tiny pivot")
            for (int r = 0; r < n; ++r) at(r, round % n) *= 1e-25;
          if (make == "nan") at(round % n, (round / n) % n) = std::nan("");
          if (make == "last largest") at(n - 1, n - 1) = 4.0;
          std::vector<double> ref = A, fresh = A, b(n);
          for (int r = 0; r < n; ++r) b[std::size_t(r)] = fresh[std::size_t(n * ld + r)] = 3.0 * u(gen);
          std::vector<int> it(2 * LDA, 0), itref(2 * LDA, 0), itfresh(2 * LDA, 0);
          int ier = 99, ierref = 99, ierfresh = 99;
          MRG2L(A.data(), ld, n, nrhs, it.data(), 1.0e-20f, ier);
          full_elimination(ref.data(), ld, n, nrhs, itref.data(), 1.0e-20f, ierref);
          ASSERT_EQ(ier, ierref) << what;
          const int steps = ier < 0 ? -ier - 1 : n;
          for (int j = 0; j < steps; ++j) {
            ASSERT_EQ(it[std::size_t(j)], itref[std::size_t(j)]) << what << " step " << j + 1;
            ASSERT_EQ(it[std::size_t(n + j)], itref[std::size_t(n + j)]) << what << " step " << j + 1;
          }
          for (int c = 0; c < nc + 1; ++c)
            for (int r = 0; r < ld; ++r)
              ASSERT_TRUE(same_bits(at(r, c), ref[std::size_t(c * ld + r)]))
                  << what << " row " << r + 1 << " column " << c + 1 << ": " << at(r, c) << " against "
                  << ref[std::size_t(c * ld + r)];
          MRG2L_SOLVE(A.data(), ld, n, it.data(), ier, b.data());
          full_elimination(fresh.data(), ld, n, 1, itfresh.data(), 1.0e-20f, ierfresh);
          ASSERT_EQ(ierfresh, ier) << what;
          for (int r = 0; r < n; ++r)
            ASSERT_TRUE(same_bits(b[std::size_t(r)], fresh[std::size_t(n * ld + r)]))
                << what << " second right-hand side, row " << r + 1;
        }
}

}  // namespace
