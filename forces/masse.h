#pragma once
// Link list of the mass data: the links of the current level numbered 1..NELEM in
// node order, NP the end node and NP2 the first node of each. Level 0 is the spare
// copy used while a mechanism is edited.
#include "platform/ftable.h"

struct Masse {
  FArray<int, Dim<0, 4>> NELEM;
  FArray<int, Dim<1, 75>> NP, NP2;
};

inline Masse MASSE;

inline void RESET_MASSE() { MASSE = Masse{}; }
