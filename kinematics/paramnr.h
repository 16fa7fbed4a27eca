#pragma once
// The analysis-defaults dialog (template 184): the analysis step of the current level,
// directly or as a number of steps over the analysis time TMAX, and the Newton-Raphson
// iteration limit and residual tolerance. Every entry is checked as it is typed; while
// one entry is invalid, the other entries, their restore buttons and OK are disabled.
#include "platform/dialog.h"

// MAXIT and TOLL in and out. ANSWER 0 when the dialog was closed with OK (PASSO of the
// current level, MAXIT and TOLL are then written), 1 otherwise (nothing written).
void PARAMETRI_NR(int& MAXIT, float& TOLL, int& ANSWER);
// Handler of controls 1000..1006 (edit changes and button clicks).
void INSERT_VALUE_NR(platform::Dialog& D, int ID);
