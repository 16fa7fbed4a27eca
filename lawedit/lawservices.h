#pragma once
// Services of the motion-law editor used by the law evaluation: the back-and-forth
// marker of the constant-velocity and constant-acceleration laws, and the repair of
// an unusable analysis step.

// Absolute value of a 4-byte real.
float AABS(float A);
// True when driver I (current level) has law type 3 or 4 and DAL(5,4) is -666.
bool GETVA_E_VIENI(int I);
// Sets (true) or clears the back-and-forth marker of a law of type 3 or 4.
void SETVA_E_VIENI(int I, bool ON);
// Makes the current level's PASSO at least 1.0e-7: while it is smaller, reports the
// fault, marks the kinematic results invalid and asks the step; a refused question
// puts in TMAX/200 (never below 1.0e-7).
void SETPASSO_PATCH();
