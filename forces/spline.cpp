/*
 * Finds the second derivatives of the spline by forward elimination of a tridiagonal system and
 * back substitution. The work arrays are static, so calls must not overlap.
 */
#include "forces/spline.h"

#include "app/messages.h"
#include "forces/datiforze.h"

void CALCOLA_SPLINE(int ITAB, int LEV) {
  if (ITAB < 1 || ITAB > 21 || LEV < 0 || LEV > 4) return;
  RecTabella& t = DATIFORZE.TABELLA(ITAB, LEV);
  int N = t.NULTIMO;
  // NULTIMO is the last index, not a count: 2 means three points.
  if (N < 2) {
    ERRORE("Err: la tabella ha meno di 3 punti");
    return;
  }
  if (N > 200) N = 200;
  // Tridiagonal system of the inner points, rows 1..N-1.
  static float D[201], C[201], B[201];
  auto& X = t.X;
  auto& Y = t.Y;
  for (int J = 1; J <= N - 1; ++J) {
    D[J] = 2.0f * (X(J + 1) - X(J - 1));
    C[J] = X(J + 1) - X(J);
    // Neighbouring abscissae must differ, since their gap is the divisor.
    B[J] = 6.0f * ((Y(J + 1) - Y(J)) / (X(J + 1) - X(J)) - (Y(J) - Y(J - 1)) / (X(J) - X(J - 1)));
  }
  for (int J = 2; J <= N - 1; ++J) {
    D[J] = D[J] - C[J - 1] * C[J - 1] / D[J - 1];
    B[J] = B[J] - (C[J - 1] / D[J - 1]) * B[J - 1];
  }
  t.Z(N - 1) = B[N - 1] / D[N - 1];
  for (int J = N - 2; J >= 1; --J) t.Z(J) = (B[J] - C[J] * t.Z(J + 1)) / D[J];
  t.Z(0) = 0.0f;
  t.Z(N) = 0.0f;
}
