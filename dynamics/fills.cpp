/*
 * Fills the leading parts of fixed tables, multiplies a matrix by a vector and dumps a vector to a
 * unit. RMFILL and MOLTMAT step between columns by the leading dimension, while IMFILLB fills its
 * whole table as one run.
 */
#include "dynamics/fills.h"

#include <string>
#include <string_view>

#include "platform/format.h"
#include "platform/units.h"

void IMFILLB(int* MAT, int LD1, int LD2, int VALUE) {
  // Two negative extents would multiply to a positive count, so each is tested by itself.
  if (LD1 <= 0 || LD2 <= 0) return;
  for (long k = 0; k < long(LD1) * LD2; ++k) MAT[k] = VALUE;
}

// Rows N1+1..LD1 of a column stay untouched: with LD1 = 100, column 2 starts at offset 100
// whatever N1 is.
void RMFILL(double* MAT, int N1, int N2, double VALUE, int LD1, int /*LD2*/) {
  for (int j = 0; j < N2; ++j)
    for (int i = 0; i < N1; ++i) MAT[i + std::size_t(j) * std::size_t(LD1)] = VALUE;
}

void RFILL1(float* V, int /*LD*/, int N, float VALUE) {
  for (int i = 0; i < N; ++i) V[i] = VALUE;
}

void IFILL1(int* V, int /*LD*/, int N, int VALUE) {
  for (int i = 0; i < N; ++i) V[i] = VALUE;
}

void IFIL01(int* V, int /*LD*/, int N) {
  for (int i = 0; i < N; ++i) V[i] = i + 1;
}

// Column by column, so that the matrix is read in its storage order; each W(i) still
// sums its terms in the order of j.
void MOLTMAT(const double* P, const double* U, int N, int M, double* W, int LD) {
  for (int i = 0; i < N; ++i) W[i] = 0.0;
  for (int j = 0; j < M; ++j) {
    const double* col = P + std::size_t(j) * std::size_t(LD);
    const double u = U[j];
    for (int i = 0; i < N; ++i) W[i] += col[i] * u;
  }
}

void PRDATI1(int, int, bool) {}

void W_VETR(int UNIT, const double* V, int /*LD*/, int N, const char* TITLE, bool WRITE, bool& ERR, int TITLE_LEN) {
  if (!WRITE) return;
  // ERR is raised here but not cleared, so a true value from before the call survives.
  auto riga = [&](std::string_view s) {
    if (fio::write_line(UNIT, s) != 0) {
      ERR = true;
      return false;
    }
    return true;
  };
  if (!riga("") || !riga(std::string_view(TITLE, std::size_t(TITLE_LEN))) || !riga("")) return;
  std::string r;
  for (int i = 0; i < N; ++i) {
    r.assign(1, ' ');
    r += fio::fmt_g(V[i], 25, 17);
    if (!riga(r)) return;
  }
  riga("");
}
