#pragma once
// Command R: the rotation of one link seen from another over the analysis, with the
// relative angular velocity and acceleration, from the result files of the last
// kinematic analysis.
#include <string_view>

// Serves key R of the command loop, once the kinematic results are valid; the loop
// passes the caption "R > Moti Relativi".
void OUTPUT2(std::string_view CAPTION);
