#pragma once
// Tabulation of one seven-part or blend segment into a law table.
#include "laws/sevenpart.h"

// Tabulates segment I of driver J (current level) on UNIT, one record per sample
// (T0 + t, s, v, a), t from 0 to T. Updates the running maxima, ALAST (the last
// acceleration), AI_AF, ACCMAX1, VELMAX1 and, for a blend, HF(I); the local time of
// each sample is left in TEMPO. A segment shorter than the step gets a sample at its
// start and one at its end. Returns 0, or the write status after reporting a record
// that could not be written (the table is then incomplete and must not be used).
int LEMO(float T, float T0, float H, float S0, float PASSO, const Phase7& F, int UNIT,
         float& SMAX, float& VMAX, float& AMAX, float VI, float DV, int I, int J, float& ALAST);
