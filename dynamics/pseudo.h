#pragma once
// Weighted pseudo-inverse of a constraint Jacobian (Greville's column recursion).
// Matrices column-major with leading dimension LD; vectors from their first entry.

// AP (N x M) := the pseudo-inverse of A (M x N) with its columns scaled to unit
// length (columns shorter than 1e-5 of the mean entry, and zero columns, keep the
// weight 1); PESI(1..N) the weights. A is scaled in place and restored.
void WPSEUDO(double* A, int M, double* AP, int N, double* PESI, int LD);
// AP := A+ for the matrix as passed. A column counts as dependent when the part of it
// outside the span of the earlier columns has no entry above 1e-5.
void PSEUDO(const double* A, double* AP, int M, int N, int LD);
// PSEUDO's rank-one updates take the 4-wide instructions (AVX2) on a machine that has
// them, the 2-wide ones of every x86-64 otherwise, with the same bits. false holds
// them to the 2-wide ones, true gives the machine's best back (for the tests of both);
// the answer is whether the 4-wide ones are taken now.
bool PSEUDO_AVX2(bool consenti);

// w(i) = sum over j = 1..n of u(j) P(j, i), i = 1..m.
void VETMAX(const double* U, const double* P, int N, int M, double* W, int LD);
// S(i, j) = u(i) v(j).
void MOLTMATRICE(const double* U, const double* V, int N, int M, double* S, int LD);
// T = P - S over n x m.
void DIFFERENZAMAT(const double* P, const double* S, int N, int M, double* T, int LD);
// Column k-1 of P (rows 1..m) into column k-1 of S.
void ESTRAEMATRICE(const double* P, double* S, int K, int M, int LD);
// u(i) = P(i, k).
void ESTRAECOLONNA(double* U, const double* P, int M, int K, int LD);
// w = u - v.
void DIFFERENZA(const double* U, const double* V, int M, double* W, int LD);
// s = sum of u(i)^2.
void PROD_COL_TRASP(const double* U, double& S, int M, int LD);
// FLAG = 1 when some |u(i)| exceeds 1e-5, else 0.
void CONTROLLO_ZERO(const double* U, int& FLAG, int M, int LD);
