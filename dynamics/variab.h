#pragma once
// Variables of the dynamics: the free lengths and angles of the vector model of the
// current level, numbered in vector order, the length before the angle, into MVAR.
// A vector whose direction follows another (codes 4, 5, 8) shares its root's angle
// variable. Reads only the vector model; the caller has cleared MVAR.
void VARIAB(int& NVAR);
