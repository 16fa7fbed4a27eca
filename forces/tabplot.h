#pragma once
// The diagram of a table on the whole screen: its curve sampled over its range widened
// by a fifth on each side, its points as diamonds, lines at the two ends of its range,
// and an axis with ticks and the two end abscissae. The samples go through a text file
// (one sample a line, abscissa and ordinate in free form), which the value query reads
// back.
#include <string>
#include <string_view>

struct RecTabella;

// The run's sample file in the working directory: "tab." and the process id, so that
// two copies running there keep their samples apart; it goes with the run's scratch
// files.
std::string NOMETAB();

// First and last sample abscissae of a table: X(0) and X(N) widened by a fifth of the
// range on each side.
void ESTREMI_TAB(const RecTabella& T, float& XLO, float& XHI);
// Half-height of the diagram for sampled ordinates between YMIN and YMAX: the larger
// magnitude, or 1 when every sample is 0, so that the window keeps a height.
float SEMIALTEZZA_TAB(float YMIN, float YMAX);

// True when slot ITAB of the current level holds 1..200 as its last point; otherwise
// an error box with the table's name.
bool DEB_PUNTI_TAB(int ITAB);
// Samples slot ITAB (1..21) of the current level into FILE (201 samples, the last one
// exactly at the widened end) and draws the diagram; true when it was drawn.
bool WRITE_AND_PLOT(int ITAB, std::string_view FILE);
// The marks of the record's points and the curve read back from FILE, in the world
// window of the diagram (half-height YB, samples from XLO to XHI).
void CURVL(std::string_view FILE, float YB, float XLO, float XHI, const RecTabella& T);
// The horizontal axis across the current viewport: 11 ticks, the zero line, and XLO
// and XHI written in six characters with one decimal.
void ASF1(float XLO, float XHI);
