#pragma once
// Readable names of the unknowns of the kinetostatic system, for the first-step dump:
// TYPEINC(1) the heading of the equation column, TYPEINC(u + 1) the name of unknown u,
// TYPEINC(NINC + 2) the heading of the right-hand side.
void INTESTA_INC();
