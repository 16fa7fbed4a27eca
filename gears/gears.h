#pragma once
// Gear pairs of the mechanism levels, as the model reads them: each pair adds one
// constraint. The gear subsystem fills the lists.
#include "platform/ftable.h"

inline FArray<int, Dim<1, 4>> NINGR;  // gear pairs per level, at most 30

inline void RESET_GEARS() { NINGR.fill(0); }
