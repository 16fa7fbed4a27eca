#pragma once
// The shown position as the geometry: the solved positions of the current step
// become the node coordinates of the current level.

// Copies XSOL, YSOL of nodes 1 to NNODI into XM, YM of the current level.
void CARICA_XSOLYSOL();
