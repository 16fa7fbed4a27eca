#pragma once
// Values of a tabulated quantity at a given abscissa, by linear interpolation with
// clamping at both ends, from the result files of the viewers; and the circle through
// three points with the foot of a point on it, used to snap a cursor onto a curve.
#include <string_view>

#include "platform/ftable.h"

// Two-column text file open on unit U: Y at abscissa X. X is moved to the first or
// last abscissa when it lies outside the file. OK false on a closed unit, a read
// error or two entries with non-increasing abscissas around X.
void INTERPOLAT(int U, float& X, float& Y, bool& OK);
// The same on the named file, opened and closed here.
void INTERPOLAFILE(std::string_view FILE, float& X, float& Y, bool& OK);
// Unformatted file open on unit U whose records hold the abscissa and then at least
// DIM reals (1 <= DIM <= 10): the DIM values at abscissa X into VX(1..DIM).
void INTERPOLAT2(int U, float& X, float* VX, int DIM, bool& OK);

// Generalized circle D (x^2 + y^2) + A x + B y + C = 0 through three points; D = 0 for
// three points on a line. When P1 = P2 the points P1 and P3 are exchanged in place.
void CIRCONF_PER3PUNTI(float& X1, float& Y1, float& X2, float& Y2, float& X3, float& Y3, float& A, float& B,
                       float& C, float& D);
// Foot (XF, YF) of the point (X0, Y0) on the generalized circle and its distance;
// DIST = -1 when the gradient vanishes at the point.
void DIST_PUNTOCIRC(float X0, float Y0, float A, float B, float C, float D, float& XF, float& YF, float& DIST);

// Scratch rows of INTERPOLAT2: the record just read and the one before it.
struct Interp2 {
  FArray<float, Dim<1, 10>> LXX, LXXPR;
};
inline Interp2 INTERP2;
