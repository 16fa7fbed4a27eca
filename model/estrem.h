#pragma once
// Vector extraction: the vectors of the closure model of the current level, their
// codes, first dependencies and drivers, from the node and driver tables.

// Fills MATEST, KODE, INDDIP, NVINP, NUMVET and the drivers' NVET, NVETDIP; the
// caller has cleared the vector arrays. ok false after a refusal message.
void ESTREM(bool& ok);

// Lowest vector joining nodes a and b in either direction; 0 when none
// (kept with the vector components in kinematics/modelref.cpp).
int NVETT(int a, int b);
