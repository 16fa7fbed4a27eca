#pragma once
// The cam on an HP-GL plotter sheet: the cam window's four areas (profile with the
// follower, pressure angle, radius of curvature, motion law) or the one area shown.
#include <string>

#include "platform/ftable.h"

// E, AT, ANG are not used (the sheet reads the follower itself). UMOTO, UPROF: the open
// motion table and profile file; SMAX, VMAX, AMAX their maxima; WD cam speed (deg/s);
// QUATTRO the four-area view, AREA the area shown alone; FRESA, RF the cutter path;
// VSCRW the cam window's world windows.
void PTRACA(float E, float AT, float ANG, int UMOTO, int UPROF, float SMAX, float VMAX, float AMAX, float WD,
            bool QUATTRO, bool FRESA, float RF, const FArray<float, Dim<1, 4>, Dim<1, 4>>& VSCRW, int AREA);
// The follower block of the sheet as lines ended by a line feed, the last question
// ended by a NUL; empty for kinds 0 and 5.
std::string PRINCE1();
