#pragma once
// Fills of the leading part of the dynamics' fixed arrays, the matrix-vector product
// and the vector dump. Matrices column-major; a non-positive extent sets nothing.

void IMFILLB(int* MAT, int LD1, int LD2, int VALUE);
void RMFILL(double* MAT, int N1, int N2, double VALUE, int LD1, int LD2);
void RFILL1(float* V, int LD, int N, float VALUE);
void IFILL1(int* V, int LD, int N, int VALUE);
void IFIL01(int* V, int LD, int N);
// W(i) = sum over j = 1..M of P(i, j) U(j) (summed in the order of j), i = 1..N; only
// W(1..N) is written, and W shares no storage with P or U.
void MOLTMAT(const double* P, const double* U, int N, int M, double* W, int LD);
void PRDATI1(int UNIT, int N, bool FLAG);
// With WRITE: an empty record, the title, an empty record, V(1..N) one a record, an
// empty record; ERR true after the first failed write.
void W_VETR(int UNIT, const double* V, int LD, int N, const char* TITLE, bool WRITE, bool& ERR, int TITLE_LEN);
