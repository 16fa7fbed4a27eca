#pragma once
// Closure loops of the vector model, found by walking the incidence of the vectors
// on the nodes from the frame.
#include "platform/ftable.h"

using Molt = FArray<int, Dim<1, 300>>;
using Inc = FArray<int, Dim<1, 300>, Dim<1, 204>>;
using Kodloop = FArray<int, Dim<1, 100>>;

// Writes MATLOP, NUMLOOP, NUMSN, SN and the model report to the print spool; consumes
// INC and MOLT. ok false after a message (a node with no vector left, or a model
// beyond the size of the loop tables).
void LOOP(Inc& INC, Molt& MOLT, bool& ok);
// Removes the loops marked as open chains from MATLOP and NUMLOOP.
void CECKLOOP(Kodloop& KODLOOP);
// Shows the model error message of the code (5: the linkage is not complete).
void ERROR(int code);
