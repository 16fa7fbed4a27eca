#pragma once
// Velocities and accelerations of the unknowns of a converged position.
#include "platform/ftable.h"

// SOLVEL(1..N) and SOLACC(1..N); IER the status of the last linear solution.
void VELOX(int& IER);
// Velocity right-hand side from the driver velocities VEL into RHS (RHS[0] is row 1).
void VETQ(const FArray<float, Dim<1, 40>>& VEL, double* RHS);
// Acceleration right-hand side into RHS; needs SOLVEL of the same position.
void VET2B(double* RHS);

// Angle rates gathered along the dependency walk of vector v: each visited vector
// with a rotary driver adds its driver's velocity (and acceleration when AL is given).
// True when the walk stopped at a vector without a rotary driver.
bool KIN_WALK(int v, double& OM, double* AL);
