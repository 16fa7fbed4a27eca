#pragma once
// The kinematic system: reference geometry, closure sums and residuals.
#include "platform/ftable.h"

using VetArray = FArray<double, Dim<1, 204>>;

// Column c of JAC as a plain array (F[0] is row 1).
double* JAC_COL(int c);
// Reference lengths and angles of the start geometry (MODULO_I, ANGOLO_I).
void RICORD(VetArray& DETAX0, VetArray& DETAY0);
// Closure sums into F(1..2 NUMLOOP) and the slider-on-guide entries (F[0] is F(1)).
void TELAIO(double* F);
// Right-hand side in column N+1 from the sums just written there; RESMAX the largest
// absolute residual. Also the gear entries and the step's increments SPOSTINGR.
void RICRES(const double* TEL0, double& RESMAX);
