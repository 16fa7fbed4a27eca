#pragma once
// What the kinematic kernels use of the mechanism model: the node table, the vector
// model, the driver table, and the accessors and geometry helpers.
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

// Lowest-numbered vector joining nodes A and B in either direction, 0 for none.
int NVETT(int A, int B);
// Components DELTAX, DELTAY, MODULO of every vector from the digitized positions,
// and SVETT of the vectors whose tip runs on a guide.
void DELTA();
