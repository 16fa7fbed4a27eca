#pragma once
// The one routine that creates and rewrites guide and segment records, and the
// re-chaining that rebuilds a guide's derived data from its reference point.
#include "guides/guide.h"

// Builds from PAR_TRATTO (completed by RETTA or ARCO_CIRC) one segment of kind KIND
// (5 line, 4 arc). MODE 1: a new guide, appended to the level's list, with its first
// segment on the side END of the reference point; NUM_GUIDA already counts it; its
// reference node is NODO_LETTO when NODE_GIVEN, else node NNODI (which then moves
// on). MODE 0: a segment added on the side END of TRATTO_CORR. MODE 2: TRATTO_CORR
// rewritten (END the sign of its INDICE). Modes 0 and 2 re-chain the guide.
// A 101st guide or a reference node past 300 is refused with a message (the caller's
// count of the new guide is taken back): false.
bool GUIDA_INPUT_DLG(int CLOSED, int KIND, int END, int MODE, bool NODE_GIVEN);
// Rebuilds end points, abscissae, angles and indices of GUIDA_CORR from its origin
// outwards, keeping every segment's shape. ORIGINE true: TRATTO_ORIG has just been
// replaced by a neighbour lying on the side DIR (+1, -1) and is rebuilt first from the
// reference point. ORIGINE is false on return.
void AGGIORNA_PARAMETRI_GUIDA(bool& ORIGINE, int DIR);
