#pragma once
// Time curves of the kinetostatic results: a two-column text file (time, value)
// drawn against time, and the time range those diagrams share.
#include <string_view>

// Time range and lower limit of the full scale of the kinetostatic diagrams.
struct DiagrammiTempo {
  float TMIN = 0, TMAX = 0;  // both 0 until a viewer stores a range
  float FSMIN = 0;           // a full scale not above it draws nothing
};
inline DiagrammiTempo DIAGRAMMI_TEMPO;

// Draws the pairs of FILE from the first to the last in the world window TMIN..TMAX by
// -FS..FS, each value negated when NEGA; nothing when FS does not exceed FSMIN.
void CURVE(std::string_view FILE, float TMIN, float TMAX, float FS, bool NEGA);
// The stored time range; before any is stored, 0 to the current level's analysis time.
void GET_T_MINMAX(float& TMIN, float& TMAX);
void SET_T_MINMAX(float TMIN, float TMAX);
