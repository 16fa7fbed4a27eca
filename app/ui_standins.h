#pragma once
// First, minimal forms of user-interface and menu-bar services that the graphics
// layer and the menu bar call and their own subsystems will provide in full. Each
// does the least its callers rely on; the full service replaces it (remove its
// definition here when that lands).
#include <cstdint>
#include <string_view>

#include "platform/ftext.h"

// Full path of the current mechanism file, blank when there is none.
inline FText<256> NOMECORRENTE;

// Absolute reference frame of the diagrams, drawn again after a redraw (mode 2 from
// the cursor's node pick) when its display toggle is on.
void SHOWRIFABS(int32_t MODE);
