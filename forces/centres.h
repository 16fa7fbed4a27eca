#pragma once
// Centres of mass of the links of the current level: the stored fractions XG, YG of
// MASSE (link frame: origin at NP2, x axis towards NP, both scaled by the link length)
// converted to link, polar and absolute coordinates, and back from an absolute point.
// SOLVED chooses the coordinates read: false the initial geometry (XM, YM), true the
// solved positions of the step (XSOL, YSOL). An invalid link leaves the outputs as
// they were.

void GETBARRELXY(int K, float& X, float& Y, bool SOLVED);
// R, A (radians) := 0, then the polar form when the centre is off the origin.
void GETBARPOL(int K, float& R, float& A, bool SOLVED);
void GETBARABSXY(int K, float& X, float& Y, bool SOLVED);
// The absolute point (X, Y) of the initial geometry becomes the centre of link K;
// a link of zero length gets XG = YG = 0.
void SETBAR(int K, float X, float Y);

// Angle (radians) of the vector from solved node J to solved node I; PREVIOUS when
// the two coincide.
float ALFA(int I, int J, float PREVIOUS);
// Lever arm about link K's solved centre G of a force at node N: component 1 gives
// y(G) - y(N), any other x(N) - x(G); the moment is Fx*arm(1) + Fy*arm(2).
float CIN_BRACCIO(int K, int N, int COMPONENT);
// The same about a centre (GX, GY) already found.
float CIN_BRACCIO_AT(float GX, float GY, int N, int COMPONENT);

// Editors of the centre of link K (the mass command): true when the centre changed.
bool MOD_XY(int K, bool ASSOLUTE);
bool MOD_POL(int K);
bool MOD_CURS(int K);
