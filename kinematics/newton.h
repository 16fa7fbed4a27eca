#pragma once
// One position solution of the analysis, and the set-up that precedes a run.

// Outcome of one position solution.
inline constexpr int NR_CONVERGE = 0, NR_FALLITO = 1, NR_AZIONAMENTI = 3;
// Newton-Raphson on the closure equations from the vector state as it stands (the
// reference geometry TEL0, MODULO_I, ANGOLO_I taken). While ARMED, a solver status
// other than 0 gives NR_AZIONAMENTI; ARMED is cleared by the first correction.
// ITER receives the number of iterations made.
int KIN_NEWTON(float TOLL, int MAXIT, bool& ARMED, int& ITER);

// Set-up of the vector state of an analysis from the digitized geometry: numbering,
// components, reference sums and geometry, XSOL/YSOL from XM/YM, TEMPO 0.
void KIN_PREPARA();
