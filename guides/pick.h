#pragma once
// From a point in the plane to a guide: the pick over the level's guides (with the
// straight extensions of their ends), the projection onto the current guide, and the
// test of a node being placed.
#include "guides/guide.h"

// Searches the guides of the level from GUIDA_CORR (the first guide when none) for
// the segment under (X, Y): FOUND -1 on a hit, else 0; EXT -1 when the hit is on the
// straight continuation of an end (MODE then becomes 2). WANT_S leaves the hit's
// abscissa in S_GUIDA (otherwise S_GUIDA keeps its value). MODE says which cursors
// are kept: 0 none, 1 GUIDA_CORR, 2 GUIDA_CORR and TRATTO_CORR, other all.
void TROVA(float X, float Y, int& FOUND, int& MODE, int& EXT, bool WANT_S);
// Projects (X, Y) onto GUIDA_CORR from TRATTO_CORR, walking towards increasing
// (DIR > 0) or decreasing (DIR < 0) abscissa, or on the current segment only (0).
// MODE: 0 the pick's tolerances, 1 arcs by angle only, 2 wide tolerances. On a hit
// FOUND -1, S_GUIDA the abscissa, (X, Y) the guide point, the geometry written for
// node NODO_GUIDA.
void TROVA2(float& X, float& Y, float DIR, int& FOUND, int MODE);
// A node being placed at (X, Y): when the point lies on a guide it moves onto it,
// NODE becomes the guide's reference node and OUT 0; otherwise OUT 1.
void TEST_POSIZIONE(float& X, float& Y, int& NODE, int& OUT);
