#pragma once
// Tools of the law editors that the segment editor and the law command reach: the
// base-cycle menu, the law view, the description, the blend, the cycle data, the
// passage through a point and the export to a text file (first forms).
#include <span>
#include <string_view>

// Passage of driver I's law through a given point.
void PASS_PUNTO(int I);
