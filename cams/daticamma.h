#pragma once
// The cam data table: the follower and the cutter, then one line per profile sample
// with angle, cutter centre, profile point, follower motion per cam radian, pressure
// angle, radius of curvature and normal direction.
#include <string_view>

// Writes the table of the open motion table UMOTO and profile file UPROF with cutter
// radius RC to FILE. False when nothing complete was written: zero cam speed, no
// follower, a file that cannot be opened, a read error of either input (reported).
bool WRITEFILE_DATICAMMA(std::string_view FILE, int UMOTO, int UPROF, float RC);
// Command T: the table to a file the user names (default "Camma.dat").
void SAVECAMMA(int UMOTO, int UPROF, float RC);
// Command S: the table to the scratch file NOMECAMMA, then printed or copied.
void PRINCE(int UMOTO, int UPROF, float RC);
