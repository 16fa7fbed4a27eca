#pragma once
// Relative rotation of two links for the angle-tracked kinds (5, 10, 23, 24, 27, 28):
// reals 4..6 of the entry hold, in degrees, the relative angle of link 1 from link 2
// and the angles of the two links, each followed over whole turns (link 2 is 0, the
// frame, when field 3 is 0).

// B - A brought into (-pi, pi], radians, single precision.
float GET_DELTA_ANG(float A, float B);
// The angles in degrees of links L1 and L2 (A2 = 0 for L2 = 0), from the present
// step's positions (SOLVED) or the level's node coordinates.
void A_RIF(int L1, int L2, float& A1, float& A2, bool SOLVED);
// Entry I of an angle-tracked kind: the state from the node coordinates; ANGLE gets
// the relative angle in (-180, 180]. Other kinds: nothing, ANGLE unchanged.
void INIT_DELTA_ANG(int I, float& ANGLE);
// INIT_DELTA_ANG for every entry of the current level.
void INIT_ALL_DELTA_ANG();
// The state of entry I brought up to the present step by each link's turn since the
// last update; D = undeformed angle (real 2) - relative angle, degrees.
void DELTA_ROTAZ(int I, float& D);
