#pragma once
// Carrying a Newton-Raphson correction into the vectors and the node positions.
#include "kinematics/system.h"

// DATAN3(Y, X) of vector V's components, kept per vector: a vector whose components
// have not changed since its last call gets the same angle without a new evaluation.
double KIN_ATAN2(int V, double Y, double X);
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
