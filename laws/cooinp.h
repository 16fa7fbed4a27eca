#pragma once
// Position of a driver's marker in the scheme, from the digitized nodes of the
// current level. U is the scheme's symbol unit (callers pass DIM_SIMBOLO). For a
// driver on a guide the guide's unit tangent at the node is read from TANGUI, which
// the guide evaluation has stored there. Other driver types leave X and Y unchanged.
void COOINP(int I, float& X, float& Y, float U);

// Number of the length (K = 1) or angle (K = 2) of vector 2 as a solution variable.
int INCANG(int K);
