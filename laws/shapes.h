#pragma once
// Segment shapes of the segmented laws and the base cycle of a law (LEG_GEN).
#include <array>
#include <string_view>

#include "platform/ftable.h"

// Names of the 15 shapes, as the editor and the reports show them.
inline constexpr std::array<std::string_view, 15> TIPO_LEGGE_STR = {
    "sette tratti generica", "sinusoidale", "cosinusoidale", "sinusoidale modificata",
    "trapezoidale modificata", "cubica", "legge 3 4 5", "legge 3 5 7", "legge 4 5 6 7",
    "legge 5 6 7 8 9", "legge 6 7 8 9 10 11", "polinomio 5", "sette tratti lineare",
    "raccordo", "vel. cost."};
// Number of shape parameters of each shape.
inline constexpr std::array<int, 15> NPAR_LEGGE = {7, 7, 7, 7, 7, 2, 3, 3, 4, 5, 6, 6, 7, 4, 1};

// Coefficients of the polynomial segment last evaluated and its signed peaks.
struct Motcoef {
  FArray<float, Dim<1, 10>> COEFF;
  float VELMAXT = 0.0f;  // largest velocity
  float ACCMAXT = 0.0f;  // largest acceleration
  float ACCMINT = 0.0f;  // smallest acceleration
};
inline Motcoef MOTCOEF;

using Power10 = FArray<float, Dim<1, 10>>;

// Writes the base cycle of driver J (current level, law types 1 and 4) on UNIT, from
// local time 0 to the end of its last segment, and the closing record. Returns the
// largest abs(position), abs(velocity), abs(acceleration). Updates HF after blends,
// AI_AF of the seven-part segments, DAL of shape 12, ACCMAX1 and VELMAX1.
// Returns 0, or a non-zero status after reporting a record that could not be
// written; a law without segments writes nothing.
int LEG_GEN(int J, int UNIT, float& SMAX, float& VMAX, float& AMAX);

// Polynomial shapes 6..11, free quintic (12) and constant velocity (15): samples at
// whole steps from the segment start up to half a step beyond T; a sample that would
// fall beyond T is taken at T. Returns 0 or the
// failed write's status (reported).
int CREATEMOTION(int UNIT, float T, float T0, float H, float S0, float PASSO, const Power10& POWER,
                 int NPAR, float& SMAX, float& VMAX, float& AMAX, int I, int J, int SHAPE,
                 float& VLAST, float& ALAST);

// Coefficients of the polynomial with exponents VECTIN(1..N) rising from 0 to H over T
// with its first N-1 derivatives zero at T.
void POLINOMIAL(float H, float T, const Power10& VECTIN, int N, Power10& VECTOUT);

// Quintic from (S0, VI_VF(1), AI_AF(1)) to (SEND, VI_VF(2), AI_AF(2)) over T, at local
// time TL; stores its coefficients in DAL(1..7, I).
void POLY_0_5(float S0, float SEND, float TL, float T, int I, int J, float& S, float& V, float& A);

// A rest of duration T from T0 at position S0: records on the grid of whole steps of
// local time, from the first grid point after T0 (from 0 for a rest at the law start)
// to the last one not beyond T0 + T. Returns 0 or the failed write's status.
int ZEROX(float T, float T0, float S0, float PASSO, int UNIT);

// Constant-velocity sample of segment I of driver J at local time TL.
void VCOST(float S0, float TL, float T, float PASSO, int I, int J, float& S, float& V, float& A);
