#pragma once
// The plotter page of the kinetostatic diagram on screen (key P of command K): title
// and statistics, time curves or polar diagrams and the time axis, on an A4 page of
// the plot driver.
#include <string_view>

void PGRAF_DIS();
void PSCR_OUT(int& NODE, int LINK, float FSMOD, float FSM);
// The curve of a two-column file clipped record by record to the time range and the
// full scale: the pen lifts over the records outside.
void PCURVE(std::string_view FILE, float FS, bool REVERSE);
void PLOTTAGRAFPOLARI(float FS);
void PCURVEP(std::string_view FX, std::string_view FY);
// Dashed frame of the page window; with ASSE the time axis, its ticks and end times.
void PASF(bool ASSE);
