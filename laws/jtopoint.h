#pragma once
// Search of seven-part fractions that make a segment pass through a point.
#include <cstdint>

#include "laws/sevenpart.h"

// MODE 72 ('H') aims at the position YSTAR at TSTAR, 71 ('G') at the velocity.
// STATUS 0 reached (F replaced by the fractions found), 1 iteration limit, 3 and 4 no
// further refinement, 5 one half has no duration, 6 no divisions, 7 reversal limit,
// 8 the error grew, 9 unknown mode. Bit 0 of TRACE writes the progress to the
// console; PAUSE, RANGE and EVTRACE are accepted (the range check is not done).
void JTOPOINT(int16_t MODE, float TSTAR, float& YSTAR, float EPS, float TOLT, float S0, float VI,
              float H, float T, float DV, Phase7& F, int16_t& STATUS, Phase7& W, float N0,
              int KMAX, int RMAX, int TRACE, int PAUSE, int RANGE, int EVTRACE);
