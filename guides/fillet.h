#pragma once
// Closing an open guide: its upper end is joined to its lower end by one or two
// circular arcs tangent to the guide at both ends and to each other.
#include "guides/guide.h"

// Closes GUIDA_CORR when a closure is possible, else says why and changes nothing.
// After a closure the cursors GUIDA_CORR, TRATTO_CORR, TRATTO_VIC, TRATTO_NUOVO are
// empty.
void RACCORDA_GUIDA();
// Builds the closing arcs between TRATTO_NUOVO (the upper end) and TRATTO_VIC (the
// lower end) of GUIDA_CORR, links them into the ring and redraws the level.
void RACCORDA_TRATTI();
// Lines P1 + T1 (cos A1, sin A1) and P2 + T2 (cos A2, sin A2): the distances T1, T2
// along each line to their meeting point (XI, YI). Parallel lines are the caller's to
// avoid.
void TROVA_INTERSEZIONE(float X1, float Y1, float X2, float Y2, float A1, float A2, float& T1, float& T2,
                        float& XI, float& YI);
