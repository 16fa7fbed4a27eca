#pragma once
// The acceleration diagram of a seven-part segment with quarter-sine ramps, its
// coefficients, and the arrow mark of its axes.

// Peaks A+ and A- (both positive for a positive lift H) of a segment of duration T
// whose seven phases last F(1..7) times T, and its coefficients CA+ = A+ T^2/H,
// CA- = A- T^2/H, CV = Vmax T/H (0 for H <= 0). Fractions that leave the peaks
// undefined give 0.
void PICCHI_SETTE(float T, float H, const float* F, float& AP, float& AM, float& CAP, float& CAM, float& CV);

// Draws in the current colour, from the point (X0, Y0) of the drawing area (fractions,
// origin bottom-left), the acceleration of the segment: T over 0.7 of the width, the
// larger peak over 0.218 of the height. With SHOW it then asks, with the three
// coefficients, " TUTTO OK ?" and puts 'Y' or 'N' in ANSWER.
void INTDA1(float T, float X0, float H, float Y0, float F1, float F2, float F3, float F4, float F5, float F6,
            float F7, bool SHOW, char& ANSWER);

// Arrowhead of size SIZE (a fraction of the drawing area) with its tip at (X, Y),
// pointing in the direction ANGLE (degrees, counter-clockwise from x); the pen stays
// at the tip.
void FRECCIA(float X, float Y, float SIZE, float ANGLE);
