#pragma once
// Rotation rates of a link at the present step, from the solution of the vector model.

// OMEGA (rad/s) and ALPHA (rad/s^2) of LINK, counter-clockwise positive: the rate of
// the unknown of its vector (code 2) or of the driver that turns it (code 6), plus,
// for a vector that depends on others (codes 4 and 7), the rates met along its chain
// of dependencies. 0 for a link outside 1..NELEM or a vector of any other code.
void CIN_VABAR(int LINK, float& OMEGA, float& ALPHA);
