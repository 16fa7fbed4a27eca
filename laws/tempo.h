#pragma once
// Current time of the analysis step, s. Shared with the kinematic analysis, which
// owns it; the law evaluation leaves in it the local time of its last sample.
inline float TEMPO = 0.0f;
