#pragma once
// The kinetostatic system of a step solved as MRG2L solves it, in a fraction of its time.
//
// CIN_RISOLVI takes MRG2L's arguments and leaves what MRG2L leaves, bit for bit: the
// status IER, the solution column, the factored coefficients in A (the sign of every zero
// included) and the pivot record in ITEMP. The system keeps its pattern of nonzeros from
// one step of a run to the next: a pattern met for the first time is solved by MRG2L,
// whose pivot sequence and fill are then kept; the next steps replay that elimination on
// the entries that can be nonzero, checking at every step that complete pivoting picks
// the kept pivot. A step the replay cannot take as MRG2L would (another pivot, a nonzero
// outside the pattern, a negative zero among the coefficients, a value that is not
// finite, a zero pivot, another size) is solved by MRG2L, and its elimination kept anew
// (a few are kept, the one used least lately giving way). A system whose pivots keep
// changing goes to MRG2L alone for a growing number of calls. A step the kept
// elimination takes allocates nothing.
void CIN_RISOLVI(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER);

// How the calls of this thread were solved (for the tests): by the kept elimination, by
// MRG2L with its elimination kept (or found not to replay), by MRG2L alone (systems of
// up to 12 equations, which MRG2L eliminates whole, or calls outside the replay's scope).
struct CinRisolviConti {
  long ripetuti = 0, registrati = 0, diretti = 0;
};
CinRisolviConti CIN_RISOLVI_CONTI();
