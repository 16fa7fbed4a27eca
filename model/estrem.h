#pragma once
// Vector extraction: the vectors of the closure model of the current level, their
// codes, first dependencies and drivers, from the node and driver tables.

// Fills MATEST, KODE, INDDIP, NVINP, NUMVET and the drivers' NVET, NVETDIP; the
// caller has cleared the vector arrays. ok false after a refusal message.
void ESTREM(bool& ok);

// Lowest-numbered vector joining nodes A and B in either direction, 0 for none.
int NVETT(int A, int B);
