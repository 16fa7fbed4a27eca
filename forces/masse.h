#pragma once
// Link mass data of the levels: gravity, masses, moments of inertia, centres of mass
// (fractions of the link length in the link's own frame), the flag that the level's
// masses and actions are in force, and the link lists of the current level (NP the
// end node and NP2 the first node of each link, NS and NNSEC its further nodes).
// Level 0 is the spare copy used while a mechanism is edited.
#include "platform/ftable.h"

struct Masse {
  FArray<float, Dim<1, 4>> GRAVX, GRAVY;         // m/s^2
  FArray<int, Dim<0, 4>> NELEM;                  // links with mass data, at most 75
  FArray<float, Dim<1, 75>, Dim<0, 4>> XG, YG;   // centre of mass, fractions of the length
  FArray<float, Dim<1, 75>, Dim<0, 4>> M;        // kg
  FArray<float, Dim<1, 75>, Dim<0, 4>> MJ;       // kg m^2, about the centre of mass
  FArray<bool, Dim<1, 4>> INERZIA;               // masses and actions in force
  FArray<int, Dim<1, 75>> NP, NP2;
  FArray<int, Dim<1, 75>, Dim<1, 30>> NS;
  FArray<int, Dim<1, 75>> NNSEC;
};

inline Masse MASSE;

// Start state: no links, no masses, centres at the mid-points of the links.
inline void RESET_MASSE() {
  MASSE = Masse{};
  MASSE.XG.fill(0.5f);
}
