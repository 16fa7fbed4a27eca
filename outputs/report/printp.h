#pragma once
// The geometry of the mechanism as text, for one level or for the present levels
// side by side: node coordinates, links, points fixed to links, sliders, gears.
#include "outputs/report/inimj2.h"

// Writes the report to UNIT for the present levels FIRST..LAST; IASTA(1..N) are the
// links of the level current at the call, whose tables every section walks. Moves
// the current level while it runs; the caller sets it back.
void PRINTP(int UNIT, const TabellaAste& IASTA, int N, int FIRST, int LAST);
