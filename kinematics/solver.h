#pragma once
// Linear solver of every analysis: Gaussian elimination with complete pivoting.

// Solves A x = b in place for NRHS right-hand sides.
//   A     column-major, leading dimension LDA; columns 1..N the coefficients,
//         columns N+1..N+NRHS the right-hand sides, which receive the solutions.
//         The coefficient columns are destroyed.
//   ITEMP work array of at least 2 x N entries: ITEMP(k) the pivot row and
//         ITEMP(N+k) the pivot column of elimination step k.
//   EPS   relative pivot tolerance (tolerance = EPS x largest absolute row sum).
//   IER   0 solved; k > 0 solved, but the pivot of step k (the first such) was not
//         above the tolerance; -k the pivot of step k was exactly 0 (stopped);
//         -1 also when N < 1 (or N > LDA).
void MRG2L(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER);

// One more right-hand side B (N entries, solved in place) for the coefficients that the
// last MRG2L call on A, ITEMP factored (its status IER): the same figures MRG2L gives
// for those coefficients and B, without a second elimination.
void MRG2L_SOLVE(const double* A, int LDA, int N, const int* ITEMP, int IER, double* B);
