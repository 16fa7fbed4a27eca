#pragma once
// Seven-part acceleration laws: the sine family (shapes 1..5), the linear family
// (shape 13) and the blend family (shape 14), their coefficients, their evaluation
// and the tabulation of one segment (LEMO).
#include <cstdint>

#include "platform/ftable.h"

// One value per phase of a seven-part diagram, phases 1..7.
using Phase7 = FArray<float, Dim<1, 7>>;
// One value per phase of a blend, phases 1..3.
using Phase3 = FArray<float, Dim<1, 3>>;

// Sine family, coefficients. STATUS 0 done, 1 fractions sum to 0, 2 T is 0.
// ONESIDED 1: a diagram without one half takes its plateau from DV, not from H.
void CALCLEMO(float T, float H, float S0, float DV, float VI, int16_t ONESIDED, const Phase7& F,
              float& SFIN, float& VFIN, int16_t& STATUS, Phase7& D, Phase7& C, Phase7& K,
              float& A1, float& A2, Phase7& V, Phase7& P);

// Sine family, evaluation at local time T. STATUS 1 when T lies outside the segment
// (S, V, A unchanged). Bit 0 of TRACE writes the phase tables to the console.
void EVALLEMO(float T, float S0, float VI, float TOL, const Phase7& D, const Phase7& C,
              const Phase7& K, float A1, float A2, const Phase7& V, const Phase7& P, int TRACE,
              float& S, float& VEL, float& A, int16_t& STATUS);

// Linear family: fractions used as given (not normalised).
void SETTELIN(float S0, float H, float VI, float VF, float A0, float AF, float T, const Phase7& F,
              Phase7& D, float& A1, float& A2, Phase7& P, Phase7& V);
void EVSETTELIN(float S0, float VI, float A0, float AF, const Phase7& D, float T, float A1,
                float A2, const Phase7& P, const Phase7& V, float& S, float& VEL, float& A);

// Blend family. F(4) carries the mode: 0 match the lift, 1 match the velocity change.
// STATUS 1 when the position coefficient of mode 0 vanishes.
void TRAPEZIO(float S0, float H, float VI, float VF, float T, const Phase7& F, Phase3& D, float& A,
              Phase3& P, Phase3& V, int16_t& STATUS);
// T beyond the blend's end is clamped, also in the caller's variable.
void EVTRAPEZIO(float S0, float VI, const Phase3& D, float& T, float A, const Phase3& P,
                const Phase3& V, float& S, float& VEL, float& A_OUT);

// Tabulates segment I of driver J (current level) on UNIT, one record per sample
// (t0 + t, s, v, a), updating the running maxima and ALAST (the last acceleration),
// AI_AF, ACCMAX1, VELMAX1 and, for a blend, HF(I).
// Returns 0, or the write status when a record could not be written (reported).
int LEMO(float T, float T0, float H, float S0, float PASSO, const Phase7& F, int UNIT,
         float& SMAX, float& VMAX, float& AMAX, float VI, float DV, int I, int J, float& ALAST);

// Duration of a linear-family segment from its lift and velocity change; DUR is
// left unchanged when the two velocities are equal.
void CALCDURATA(int I, int J, float H, float& DUR);
