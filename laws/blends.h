#pragma once
// Blends of seven-part sine-family segments: new phase fractions so that a segment
// starts (left), ends (right) or starts and ends (two-sided) at a given acceleration
// while keeping its lift, duration and boundary velocities. STATUS 0 found, 1 not.
#include "laws/sevenpart.h"

// SIDE 0 left blend, 1 right blend, with acceleration A. On failure shows the limit
// acceleration ("ACCELERAZIONE AMMESSA >:") and leaves F unusable.
void RACCSNDX(Phase7& F, int SIDE, float VI, float VF, float SI, float SF, float A, float T,
              int& STATUS);
// Start acceleration AI and end acceleration AF (AF signed).
void RACC2LATI(float SI, float SF, float VI, float VF, float AI, float AF, Phase7& F, float T,
               int& STATUS);
// Quadratic a x^2 + b x + c of the left blend for durations D.
void COEFFICIENTI(float A, float VI, float VF, float SI, float SF, const Phase7& D, float& AA,
                  float& BB, float& CC);
// Quadratic of the two-sided blend and its two velocity coefficients.
void COEFFICIENTI2(float AI, float AF, float VI, float VF, float SI, float SF, const Phase7& D,
                   float& AA, float& BB, float& CC, float& E2T, float& E1T);
// Root of a x^2 + b x + c = 0 strictly inside 0.001..0.999.
void EQ2(float A, float B, float C, float& X, float EPS, int& STATUS);
// Mirrors the problem in time.
void RACCDX(float& SI, float& SF, float& VI, float& VF, Phase7& D);
// Limit acceleration of a left blend.
void ACCMAX_MIN(const Phase7& D, float VI, float VF, float SI, float SF, float& ASTAR);
// A root of a x^3 + b x^2 + c x + d = 0 with 0 < x < 1 - eps. STATUS 0 found,
// 1 none in range, 2 negative discriminant of the quadratic case, 3 degenerate.
void EQ3GRADO(float A, float B, float C, float D, float& X, float EPS, int& STATUS);
