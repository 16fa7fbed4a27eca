#include "kinematics/solver.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// GCC: no pairing of neighbouring scalar loads into one vector load.
#if defined(__GNUC__) && !defined(__clang__)
#define SCALAR_LOADS __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define SCALAR_LOADS
#endif

namespace {

// Systems of more equations than this take the elimination that skips zeros.
constexpr int kSparseFrom = 12;
// The rows of the kinematic system's table: small systems in it take paths whose
// element addresses are known when compiled.
constexpr int kRows = 230;

// The status of pivot magnitude D at step j against the tolerance: IER takes the first
// step whose pivot is not above it; an exact zero stops the elimination (true).
bool pivot_stops(int j, double D, double TOL, int& IER) {
  if (IER == 0 && D <= TOL) IER = j;
  if (!(D <= 0.0)) return false;  // a NaN pivot goes on, as any not zero
  IER = -j;
  return true;
}

// The column interchanges undone on the NRHS solutions, last step first.
void undo_column_interchanges(double* A, std::size_t ld, int N, int NRHS, const int* ITEMP) {
  for (int j = N - 1; j >= 1; --j) {
    const int q = ITEMP[N + j - 1];
    if (q > j)
      for (int c = N + 1; c <= N + NRHS; ++c)
        std::swap(A[std::size_t(c - 1) * ld + std::size_t(j - 1)], A[std::size_t(c - 1) * ld + std::size_t(q - 1)]);
  }
}

// The elimination for NF equations and RF right-hand sides known when compiled (a
// small system, its loops unrolled, in a table of LD rows), or for the N, NRHS and LDA
// given (NF = 0): the same operations in the same order either way.
template <int NF, int RF, int LD>
[[gnu::noinline]] void elimination(double* A, int LDA, int N_, int NRHS_, int* ITEMP, float EPS, int& IER) {
  const int N = NF > 0 ? NF : N_;
  const int NRHS = NF > 0 ? RF : NRHS_;
  const int NC = N + NRHS;  // columns in use
  // 1. The system is solved where it stands, column c at A + (c - 1) x LDA.
  const std::size_t ld = LD > 0 ? std::size_t(LD) : std::size_t(LDA);
  auto a = [=](int r, int c) -> double& { return A[std::size_t(c - 1) * ld + std::size_t(r - 1)]; };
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

  // 3. Elimination with complete pivoting; ties keep the first element met row by row.
  //    Step j; true when its pivot stops the elimination.
  auto step = [&](int j) -> bool {
    double D = 0.0;
    int p = j, q = j;
    if (NF > 0) {
      for (int r = j; r <= N; ++r)
        for (int c = j; c <= N; ++c) {
          const double v = std::fabs(a(r, c));
          const bool larger = v > D;
          p = larger ? r : p;
          q = larger ? c : q;
          D = larger ? v : D;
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
    if (pivot_stops(j, D, TOL, IER)) return true;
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
    return false;
  };
  bool stopped = false;
  if constexpr (NF > 0) {
    // A small system's steps written out, each with its sizes known.
#pragma GCC unroll 8
    for (int j = 1; j <= N - 1 && !stopped; ++j) stopped = step(j);
  } else {
    for (int j = 1; j <= N - 1 && !stopped; ++j) stopped = step(j);
  }

  if (!stopped) {
    // 4. Last pivot.
    stopped = pivot_stops(N, std::fabs(a(N, N)), TOL, IER);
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
    // 6. Undo the column interchanges on the solution.
    undo_column_interchanges(A, ld, N, NRHS, ITEMP);
  }
}

// The elimination above for two equations and one right-hand side, written out: the
// same operations in the same order, the pivot found without branches. Its elements
// are read one by one: the caller has just stored them so, and a load of two at once
// would wait for both stores to leave the store buffer.
[[gnu::noinline]] SCALAR_LOADS void elimination2(double* A, int LDA, int* ITEMP, float EPS, int& IER) {
  double* c1 = A;
  double* c2 = A + std::size_t(LDA);
  double* c3 = c2 + std::size_t(LDA);
  IER = 0;
  // A row sum begins with 0 + |a(r, 1)|, which is |a(r, 1)| (a NaN sum is never taken).
  const double a11 = std::fabs(c1[0]), a21 = std::fabs(c1[1]), a12 = std::fabs(c2[0]), a22 = std::fabs(c2[1]);
  const double s1 = a11 + a12, s2 = a21 + a22;
  double g = s1 > 0.0 ? s1 : 0.0;
  g = s2 > g ? s2 : g;
  const double TOL = double(float(double(EPS) * g));
  // Row by row, the first of the largest magnitudes.
  double D = a11 > 0.0 ? a11 : 0.0;
  int k = 0;  // 0 a(1,1), 1 a(1,2), 2 a(2,1), 3 a(2,2)
  if (a12 > D) k = 1;
  D = a12 > D ? a12 : D;
  if (a21 > D) k = 2;
  D = a21 > D ? a21 : D;
  if (a22 > D) k = 3;
  D = a22 > D ? a22 : D;
  if (pivot_stops(1, D, TOL, IER)) return;
  const int p = 1 + (k >> 1), q = 1 + (k & 1);
  ITEMP[0] = p;
  ITEMP[2] = q;
  if (p > 1) {
    std::swap(c1[0], c1[1]);
    std::swap(c2[0], c2[1]);
    std::swap(c3[0], c3[1]);
  }
  if (q > 1) {
    std::swap(c1[0], c2[0]);
    std::swap(c1[1], c2[1]);
  }
  const double P = c1[0];
  c2[0] = c2[0] / P;
  c2[1] -= c2[0] * c1[1];
  c3[0] = c3[0] / P;
  c3[1] -= c3[0] * c1[1];
  if (pivot_stops(2, std::fabs(c2[1]), TOL, IER)) return;
  ITEMP[1] = 2;
  ITEMP[3] = 2;
  c3[1] = c3[1] / c2[1];
  double s = 0.0;
  s += c2[0] * c3[1];
  c3[0] -= s;
  if (q > 1) std::swap(c3[0], c3[1]);
}

// The elimination of a large system, with the pivots, operands and order of the one
// above, but aware of its zeros: the Jacobian of a big mechanism is mostly zero, and
// subtracting an exact zero product leaves an element as it is. Each column keeps the
// rows of its nonzero elements and its largest magnitude (with the smallest row holding
// it) over the rows still to eliminate, so a step searches the columns instead of the
// whole submatrix, and only the columns with a nonzero in the pivot row are updated, in
// the rows where the pivot column is nonzero. The right-hand sides are updated in every
// row, as above. Only the sign of an exact zero may differ from the full elimination,
// never a value. Returns false, having changed nothing, when the coefficients hold an
// infinity or a NaN (whose products with zero are not zero): the full elimination then
// takes the system.
[[gnu::noinline]] bool sparse_elimination(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER) {
  const int NC = N + NRHS;
  const std::size_t ld = std::size_t(LDA);
  const std::size_t n = std::size_t(N);
  auto a = [=](int r, int c) -> double& { return A[std::size_t(c - 1) * ld + std::size_t(r - 1)]; };
  auto it = [ITEMP](int k) -> int& { return ITEMP[k - 1]; };

  // Work space kept between calls: nothing is allocated once the largest size was met.
  // Rows are known to the lists by the row they started in (rowid of a position, rowpos
  // of a start row), so exchanging two rows touches no list. Column c's list is slot
  // colslot(c): its start rows in list[slot x N ...], their number in len(slot), and
  // inlist[slot x N + start row - 1] tells whether a start row is in it.
  thread_local std::vector<double> colmax, rowsum;
  thread_local std::vector<int> colrow, rows, rowid, rowpos, colslot, slotpos, len, list, urow, ulen;
  thread_local std::vector<unsigned char> inlist;
  if (colmax.size() < n + 1) {
    colmax.resize(n + 1);
    rowsum.resize(n + 1);
    for (auto* v : {&colrow, &rows, &rowid, &rowpos, &colslot, &slotpos, &len, &ulen}) v->resize(n + 1);
    list.resize(n * n);
    urow.resize(n * n);
    inlist.resize(n * n);
  }
  std::fill(inlist.begin(), inlist.begin() + std::ptrdiff_t(n * n), 0);

  // Largest magnitude of column c over the rows after `after`, the smallest such row on
  // ties; rows already eliminated leave the list.
  auto column_max = [&](int c, int after) {
    const double* col = &a(1, c);
    const std::size_t sl = std::size_t(colslot[std::size_t(c)]);
    int* l = &list[sl * n];
    int k = 0;
    double D = 0.0;
    int p = after + 1;
    for (int e = 0; e < len[sl]; ++e) {
      const int r = rowpos[std::size_t(l[e])];
      if (r <= after) continue;
      l[k++] = l[e];
      const double v = std::fabs(col[r - 1]);
      if (v > D || (v == D && v > 0.0 && r < p)) {
        D = v;
        p = r;
      }
    }
    len[sl] = k;
    colmax[std::size_t(c)] = D;
    colrow[std::size_t(c)] = p;
  };

  // One pass through the coefficients, column by column: the nonzero rows, and the
  // absolute row sums (each row summed in the order of its columns; a sum that is not
  // finite tells of an element that is not).
  for (int r = 1; r <= N; ++r) {
    rowsum[std::size_t(r)] = 0.0;
    rowid[std::size_t(r)] = r;
    rowpos[std::size_t(r)] = r;
  }
  for (int c = 1; c <= N; ++c) {
    const double* col = &a(1, c);
    const std::size_t sl = std::size_t(c - 1);
    colslot[std::size_t(c)] = c - 1;
    slotpos[std::size_t(c - 1)] = c;
    double* sum = &rowsum[1];
    for (int r = 0; r < N; ++r) sum[r] += std::fabs(col[r]);
    int k = 0;
    for (int r = 1; r <= N; ++r)
      if (col[r - 1] != 0.0) {
        list[sl * n + std::size_t(k++)] = r;
        inlist[sl * n + std::size_t(r - 1)] = 1;
      }
    len[sl] = k;
  }
  double g = 0.0;
  for (int r = 1; r <= N; ++r) {
    if (!std::isfinite(rowsum[std::size_t(r)])) return false;  // an infinity or a NaN
    if (rowsum[std::size_t(r)] > g) g = rowsum[std::size_t(r)];
  }
  const double TOL = double(float(double(EPS) * g));
  IER = 0;
  for (int c = 1; c <= N; ++c) column_max(c, 0);

  for (int j = 1; j <= N - 1; ++j) {
    // Pivot: the largest magnitude, then the smallest row, then the smallest column.
    double D = 0.0;
    int p = j, q = j;
    for (int c = j; c <= N; ++c) {
      const double v = colmax[std::size_t(c)];
      const int r = colrow[std::size_t(c)];
      if (v > D || (v == D && v > 0.0 && r < p)) {
        D = v;
        p = r;
        q = c;
      }
    }
    if (pivot_stops(j, D, TOL, IER)) return true;
    it(j) = p;
    it(N + j) = q;
    if (q > j) {
      for (int r = 1; r <= N; ++r) std::swap(a(r, j), a(r, q));
      std::swap(colmax[std::size_t(j)], colmax[std::size_t(q)]);
      std::swap(colrow[std::size_t(j)], colrow[std::size_t(q)]);
      std::swap(colslot[std::size_t(j)], colslot[std::size_t(q)]);
      slotpos[std::size_t(colslot[std::size_t(j)])] = j;
      slotpos[std::size_t(colslot[std::size_t(q)])] = q;
    }
    // Rows j and p are exchanged here up to the pivot column, in the other columns as
    // each is visited.
    if (p > j) {
      for (int c = 1; c <= j; ++c) std::swap(a(j, c), a(p, c));
      std::swap(rowid[std::size_t(j)], rowid[std::size_t(p)]);
      rowpos[std::size_t(rowid[std::size_t(j)])] = j;
      rowpos[std::size_t(rowid[std::size_t(p)])] = p;
    }
    const double P = a(j, j);
    const double* pj = &a(1, j);
    // The pivot column's nonzero rows below the pivot (their order does not matter:
    // every row is updated on its own).
    int nr = 0;
    {
      const std::size_t sl = std::size_t(colslot[std::size_t(j)]);
      for (int e = 0; e < len[sl]; ++e) {
        const int r = rowpos[std::size_t(list[sl * n + std::size_t(e)])];
        if (r > j && pj[r - 1] != 0.0) rows[std::size_t(nr++)] = r;
      }
    }
    const std::size_t idj = std::size_t(rowid[std::size_t(j)]), idp = std::size_t(rowid[std::size_t(p)]);
    // The nonzero elements of row j right of the pivot, by column slot, for the back
    // substitution.
    int* u = &urow[std::size_t(j - 1) * n];
    int& nu = ulen[std::size_t(j)];
    nu = 0;
    for (int c = j + 1; c <= N; ++c) {
      if (colmax[std::size_t(c)] == 0.0) continue;  // zero in every row left: stays so
      // Zeros in the pivot row and in row p: nothing to exchange, divide or update.
      const unsigned char* in = &inlist[std::size_t(colslot[std::size_t(c)]) * n];
      if (!in[idj - 1] && (p == j || !in[idp - 1])) continue;
      double* pc = &a(1, c);
      if (p > j) std::swap(pc[j - 1], pc[p - 1]);
      // A zero in the pivot row stays a zero (its sign is never read again).
      const double f = pc[j - 1] == 0.0 ? 0.0 : (pc[j - 1] = pc[j - 1] / P);
      if (f != 0.0) u[nu++] = colslot[std::size_t(c)];
      if (!std::isfinite(f)) {
        // An overflowed multiplier times a zero is not zero: every row, as in full.
        const std::size_t sl = std::size_t(colslot[std::size_t(c)]);
        for (int r = j + 1; r <= N; ++r) {
          pc[r - 1] -= f * pj[r - 1];
          const std::size_t id = std::size_t(rowid[std::size_t(r)]);
          if (!inlist[sl * n + id - 1]) {
            inlist[sl * n + id - 1] = 1;
            list[sl * n + std::size_t(len[sl]++)] = int(id);
          }
        }
        column_max(c, j);
        continue;
      }
      if (f != 0.0) {
        const std::size_t sl = std::size_t(colslot[std::size_t(c)]);
        for (int k = 0; k < nr; ++k) {
          const int r = rows[std::size_t(k)];
          pc[r - 1] -= f * pj[r - 1];
          const std::size_t id = std::size_t(rowid[std::size_t(r)]);
          if (!inlist[sl * n + id - 1]) {  // a zero filled in
            inlist[sl * n + id - 1] = 1;
            list[sl * n + std::size_t(len[sl]++)] = int(id);
          }
        }
        column_max(c, j);
        continue;
      }
      // An unchanged column: row j left the rows still to eliminate, and the element
      // that stood in row j now stands in row p.
      const int m = colrow[std::size_t(c)];
      if (m == j || m == p) {
        column_max(c, j);
      } else if (p > j) {
        const double v = std::fabs(pc[p - 1]);
        if (v > colmax[std::size_t(c)] || (v == colmax[std::size_t(c)] && v > 0.0 && p < m)) {
          colmax[std::size_t(c)] = v;
          colrow[std::size_t(c)] = p;
        }
      }
    }
    for (int c = N + 1; c <= NC; ++c) {
      double* pc = &a(1, c);
      if (p > j) std::swap(pc[j - 1], pc[p - 1]);
      pc[j - 1] = pc[j - 1] / P;
      const double f = pc[j - 1];
      for (int r = j; r < N; ++r) pc[r] -= f * pj[r];
    }
  }

  if (pivot_stops(N, std::fabs(a(N, N)), TOL, IER) || NRHS < 1) return true;
  it(N) = N;
  it(2 * N) = N;
  // Back substitution over the nonzero elements of each row, in the order of their
  // columns: a zero product adds nothing to the sum, as long as the unknowns it takes
  // are finite; past an unknown that is not, every element is taken.
  for (int r = 1; r < N; ++r) {
    int* ur = &urow[std::size_t(r - 1) * n];
    const int nu = ulen[std::size_t(r)];
    for (int k = 0; k < nu; ++k) ur[k] = slotpos[std::size_t(ur[k])];
    std::sort(ur, ur + nu);
  }
  for (int c = N + 1; c <= NC; ++c) {
    a(N, c) = a(N, c) / a(N, N);
    bool finite = std::isfinite(a(N, c));
    for (int r = N - 1; r >= 1; --r) {
      double s = 0.0;
      if (finite) {
        const int* ur = &urow[std::size_t(r - 1) * n];
        for (int k = 0; k < ulen[std::size_t(r)]; ++k) s += a(r, ur[k]) * a(ur[k], c);
      } else {
        for (int m = r + 1; m <= N; ++m) s += a(r, m) * a(m, c);
      }
      a(r, c) -= s;
      if (!std::isfinite(a(r, c))) finite = false;
    }
  }
  undo_column_interchanges(A, ld, N, NRHS, ITEMP);
  return true;
}

}  // namespace

void MRG2L(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER) {
  if (N < 1 || N > LDA) {
    IER = -1;
    return;
  }
  if (NRHS == 1 && N == 2) return elimination2(A, LDA, ITEMP, EPS, IER);
  if (NRHS == 1 && LDA == kRows) {
    switch (N) {
      case 1: return elimination<1, 1, kRows>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 3: return elimination<3, 1, kRows>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 4: return elimination<4, 1, kRows>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 5: return elimination<5, 1, kRows>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      case 6: return elimination<6, 1, kRows>(A, LDA, N, NRHS, ITEMP, EPS, IER);
      default: break;
    }
  }
  if (N > kSparseFrom && sparse_elimination(A, LDA, N, NRHS, ITEMP, EPS, IER)) return;
  elimination<0, 0, 0>(A, LDA, N, NRHS, ITEMP, EPS, IER);
}

namespace {

template <int NF, int LD>
void substitution(const double* A, int LDA, int N_, const int* ITEMP, int IER, double* B) {
  const int N = NF > 0 ? NF : N_;
  const std::size_t ld = LD > 0 ? std::size_t(LD) : std::size_t(LDA);
  auto a = [=](int r, int c) { return A[std::size_t(c - 1) * ld + std::size_t(r - 1)]; };
  auto it = [ITEMP](int k) { return ITEMP[k - 1]; };
  auto b = [B](int r) -> double& { return B[r - 1]; };
  // The elimination steps MRG2L took: all of them, or those before the zero pivot.
  auto eliminate = [&](int steps) {
    // 1. The row interchanges first: the multipliers kept in A stand in their final rows.
    for (int j = 1; j <= steps; ++j)
      if (it(j) > j) std::swap(b(j), b(it(j)));
    // 2. The elimination on B, in the order and with the operands of MRG2L.
    for (int j = 1; j <= steps; ++j) {
      b(j) = b(j) / a(j, j);
      const double f = b(j);
      for (int r = j + 1; r <= N; ++r) b(r) -= f * a(r, j);
    }
  };
  if (IER < 0) return eliminate(-IER - 1);
  eliminate(N - 1);  // a number of steps known when compiled, for a small system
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

// The substitution above for two equations, written out.
void substitution2(const double* A, int LDA, const int* ITEMP, int IER, double* B) {
  const double* c1 = A;
  const double* c2 = A + std::size_t(LDA);
  if (IER == -1) return;  // stopped at the first pivot: no step taken
  if (ITEMP[0] > 1) std::swap(B[0], B[1]);
  B[0] = B[0] / c1[0];
  B[1] -= B[0] * c1[1];
  if (IER < 0) return;
  B[1] = B[1] / c2[1];
  double s = 0.0;
  s += c2[0] * B[1];
  B[0] -= s;
  if (ITEMP[2] > 1) std::swap(B[0], B[1]);
}

}  // namespace

void MRG2L_SOLVE(const double* A, int LDA, int N, const int* ITEMP, int IER, double* B) {
  if (N < 1 || N > LDA) return;
  if (N == 2) return substitution2(A, LDA, ITEMP, IER, B);
  if (LDA != kRows) return substitution<0, 0>(A, LDA, N, ITEMP, IER, B);
  switch (N) {
    case 1: return substitution<1, kRows>(A, LDA, N, ITEMP, IER, B);
    case 3: return substitution<3, kRows>(A, LDA, N, ITEMP, IER, B);
    case 4: return substitution<4, kRows>(A, LDA, N, ITEMP, IER, B);
    case 5: return substitution<5, kRows>(A, LDA, N, ITEMP, IER, B);
    case 6: return substitution<6, kRows>(A, LDA, N, ITEMP, IER, B);
    default: return substitution<0, 0>(A, LDA, N, ITEMP, IER, B);
  }
}
