/*
 * Both queries zero their outputs; FOUND tells only whether L1 is nonzero.
 */
#include "diagrams/missing.h"

void GETINCO_LINEARI(int, int& U1, int& U2, int& U3) { U1 = U2 = U3 = 0; }

void GETINCO_ROTANTI(int L1, int, int, int& U1, int& U2, int& U3, bool& FOUND) {
  U1 = U2 = U3 = 0;
  FOUND = L1 != 0;
}
