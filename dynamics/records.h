#pragma once
// Result records of a dynamics run, in the layout of the kinematic analysis: the
// per-driver files "il" + two digits + "." + PID on units 11.., the unknowns (71),
// positions (70) and nodes (72) files, node values in mm. Driver positions count from
// 0 at the start of the run and add up the step increments of their variable.

// Opens driver i's file (1..NINP) on unit 10 + i, binary, rewound.
void OPENINP1();
// Driver and unknown state from the variables' velocities DINAM.VEL, accelerations
// DINAM.DACC and the step's increments DELTAV (DELTAV[v-1]); then one record to each
// driver file, then to units 71, 70 and 72.
void DIN_LEG1(const double* DELTAV);

inline constexpr int U_DIN_XY = 70, U_DIN_SVA = 71, U_DIN_SVN = 72, U_DIN_FORZE = 37;
