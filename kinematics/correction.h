#pragma once
// Carrying a Newton-Raphson correction into the vectors and the node positions.
#include <bit>
#include <cstdint>

#include "kinematics/system.h"
#include "model/geometry.h"
#include "platform/ftable.h"

// The last components (bit patterns: +0 and -0 give different angles) and angle of
// each vector, for KIN_ATAN2 alone. All zeros to begin with, as atan2(+0, +0) is +0.
struct KinAngleMemo {
  FArray<uint64_t, Dim<1, 204>> y, x;
  FArray<double, Dim<1, 204>> angle;
};
inline KinAngleMemo KIN_ANGLE_MEMO;

// DATAN3(Y, X) of vector V's components, kept per vector: a vector whose components
// have not changed since its last call gets the same angle without a new evaluation.
// Inline: it is called per vector and step.
inline double KIN_ATAN2(int V, double Y, double X) {
  if (V < 1 || V > 204) return DATAN3(Y, X, 0.0);
  auto& m = KIN_ANGLE_MEMO;
  const uint64_t y = std::bit_cast<uint64_t>(Y), x = std::bit_cast<uint64_t>(X);
  if (m.y(V) != y || m.x(V) != x) {
    m.y(V) = y;
    m.x(V) = x;
    m.angle(V) = DATAN3(Y, X, 0.0);
  }
  return m.angle(V);
}
// MATINC from the solution column (SOLUZ[0] is unknown 1).
void INCOGN(const double* SOLUZ);
// Turns, stretches or moves along a guide every vector by MATINC, recomputes ANGLE,
// restores fixed lengths and turns the dependent vectors with their class. A fixed
// length vector of length 0 is left as it is and sets KINSYS.MODULO_NULLO.
void D1D2D3(VetArray& ANGLE);
// For a run of the analysis (the model does not change): D1D2D3 takes what it does to
// each vector from a plan made once, and the angles of KINVET.ANGLE that no step reads
// are evaluated once, at CORR_PLAN_END, as the last correction left them.
void CORR_PLAN_BEGIN();
void CORR_PLAN_END();
// Node positions XSOL, YSOL along the node succession. False (after the message
// " ERRORE IN RICALC") when two successive nodes are not joined by a vector.
bool RICALC();
