#pragma once
// Editing of one segment of a segmented law: its shape, duration, lift, end velocities
// and accelerations through the type dialog, then its shape parameters DAL, fixed or
// through the fraction dialog, with a preview and a question where the shape has one.
#include "platform/ftable.h"

using Tratti30 = FArray<float, Dim<1, 30>>;

// Segment ITRAT of driver IMOV (current level). DTEG and H hold the durations and
// lifts (mm, or rad for a rotary driver) of all segments; only element ITRAT changes.
// The caller rebuilds TEFG and HF from them afterwards.
void INP_TRATT(int IMOV, int ITRAT, Tratti30& DTEG, Tratti30& H);
