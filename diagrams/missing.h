#pragma once
// Least form of the diagram services of the kinetostatic results that the cam module
// asks: the unknowns that carry a driver's action. Without the kinetostatic analysis
// there are none: every number is 0. The kinetostatic viewer replaces them.

// U1, U2: the two unknowns of the linear driver row of NODE; U3 = 0.
void GETINCO_LINEARI(int NODE, int& U1, int& U2, int& U3);
// U1 = U2 = 0; U3 the driving-torque unknown of link L1 (REL 0) or of the row in which
// both links are marked (REL 1). FOUND false when L1 is 0.
void GETINCO_ROTANTI(int L1, int L2, int REL, int& U1, int& U2, int& U3, bool& FOUND);
