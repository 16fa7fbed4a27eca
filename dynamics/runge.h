#pragma once
// One derivative evaluation of the Runge-Kutta-Nystrom step at the configuration in
// XSOL, YSOL (m) with the trial velocities V0 (V0[v-1] for variable v): the rank
// decision on the constraint Jacobian splits the variables (VET: 1..ND dependent,
// ND+1..NVAR independent, NI = NVAR - ND), the reduced equations of motion are solved
// for the independent accelerations (VET2 their row order) and the dependent ones
// follow. ACCE := the accelerations of all variables. The node velocities TAUX, TAUY
// (from V0) and accelerations GAMMAX, GAMMAY are left in KINRIS. Every velocity-
// product term is taken at V0.
//
// STOP is set when the user stops the run at the interruption prompt of a key pressed
// during the evaluation, and when the reduced mass matrix has a rank below NI (shown
// as "Attenzione:Rango.." with the rank): such a system leaves accelerations
// undefined. FAIL is never set.
#include "platform/ftable.h"

using DinVec = FArray<double, Dim<1, 100>>;
using DinIVec = FArray<int, Dim<1, 100>>;
using DinNodeR = FArray<float, Dim<1, 300>>;
using DinNodeD = FArray<double, Dim<1, 300>>;
using DinCoef = FArray<double, Dim<1, 300>, Dim<1, 100>>;

// Stage 1: besides, the node velocities TX0, TY0, bias accelerations AX0, AY0 and
// velocity coefficients VX0, VY0 (columns 1..NI) the step keeps.
void RUNGE1(const DinVec& V0, DinVec& ACCE, int NVAR, bool& STOP, bool& FAIL, int STAGE, DinIVec& VET, DinIVec& VET2,
            int& NI, DinNodeR& TX0, DinNodeR& TY0, DinNodeD& AX0, DinNodeD& AY0, DinCoef& VX0, DinCoef& VY0);
// Stages 2 to 4.
void RUNGE(const DinVec& V0, DinVec& ACCE, int NVAR, bool& STOP, bool& FAIL, int STAGE, DinIVec& VET, DinIVec& VET2,
           int& NI);

// The rank decision on the constraint Jacobian at the present nodes, their vectors in
// KINVET (DELTA1), as the evaluations make it (rows 1..2 NUMLOOP, columns 1..NVAR):
// the reduced matrix (leading dimension 100), VET the order of the variables, RANK
// the rank. It is kept for an evaluation at the same nodes, as the configuration's
// other quantities are once an evaluation has found them.
const double* RUNGE_RANGO(int NVAR, DinIVec& VET, int& RANK);
// Nothing kept from the evaluations before (the start of a run: the model may differ).
void RUNGE_AZZERA();
