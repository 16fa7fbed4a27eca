#pragma once
// Dense solver of the dynamics: Gauss-Jordan elimination in place with complete
// pivoting and a rank decision.
//
// MAT (LD1 x LD2, column-major): columns 1..N the coefficients of M equations,
// N+1..N+NRHS the right-hand sides. IVET(k) (IVET[k-1]) is on return the unknown whose
// coefficients stand in column k. RANK is the number of accepted pivots: a pivot is
// refused when it is 0 or below M * 10u * |first pivot| (u the unit round-off). Rows
// 1..RANK then give unknown IVET(k) as MAT(k, N+s) minus the free unknowns' terms.
// PIVOT is the magnitude of the last pivot examined (unchanged when min(M, N) <= 0).
void LINEAR(double* MAT, int LD1, int LD2, int M, int N, int NRHS, int* IVET, int& RANK, double& PIVOT);

// Row I with row J over NC columns; column I with column J over NR rows, with the
// matching IVET entries; the pivot column K cleared from every other row.
void SWABR(double* MAT, int LD1, int I, int J, int NC);
void SWABC(double* MAT, int LD1, int I, int J, int NR, int* IVET);
void ELIMIN(double* MAT, int LD1, int K, int M, int NC);
