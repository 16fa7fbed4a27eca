#pragma once
// Dimensionless peak coefficients of a law segment: Ca = peak acceleration * T^2 / H,
// Cv = peak velocity * T / H. 999.9 stands for a coefficient that cannot be formed.
#include "laws/sevenpart.h"

// Segment I of driver J (current level) with shape SHAPE: Ca+, Ca-, Cv.
void CA_CV(int SHAPE, int I, int J, float& CAP, float& CAM, float& CV);
// Rest-to-rest coefficients of the standard polynomials, subtype 1..6 (shapes 6..11).
void POLINOMIALI(int SUBTYPE, float& CAP, float& CAM, float& CV);
// Mode 0: returns the velocity gained by the accelerating half. Mode 1 also sets A1
// and A2 to the plateau levels of a unit lift between rests.
float SETTE_TRATTI(const Phase7& D, float& A1, float& A2, int MODE);
