#pragma once
// The motion-law command: every driver of the current level marked with its law
// icon, a law picked with the cursor and a command key served on it (edit, copy,
// views, cam, law files, scaling, listing, zoom, help). On leaving after a change, the
// laws' end times, the level's end time and a bound on its step are recomputed and
// the tabulation files no longer valid deleted.
#include <string_view>

#include "platform/ftable.h"

// Per level, the step bound worked out when the command last ended after a change.
inline FArray<float, Dim<1, 4>> PASSOMOD;

// TITLE: the window caption of the command.
void MODINP(std::string_view TITLE);
