#pragma once
// Resets of the segment shape fractions DAL.
#include "platform/ftable.h"

// Clears DAL of every segment, driver and level.
void RESET_ALL_DAL();
// The standard seven fractions 0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125 in
// D(1..7) of one segment's DAL column; D(8..10) keep their values.
void SETDAL_STANDARD(float* D);
