#pragma once
// The driver step: the next record of every driver's law file and the vectors that
// the drivers set directly.

#include "laws/allpos.h"

// Law file unit of driver d, as the tabulation left it.
inline int KIN_NUNIT(int d) { return UNITINP.NUNIT(d); }

// Reads the step's record of every driver (TEMPO, POSIZ, VELOC, ACC) and moves the
// driven vectors; FIRST is cleared at the first call of a run.
void STEEP1(bool& FIRST);
// The second half of STEEP1: moves the driven vectors from POSIZ as it stands.
void STEEP1_VETTORI(bool FIRST);
// For a run of the analysis (the model does not change): STEEP1_VETTORI takes the
// driven vectors, and how each moves, from a list made once.
void DRIVE_PLAN_BEGIN();
void DRIVE_PLAN_END();
