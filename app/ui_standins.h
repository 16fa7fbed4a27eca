#pragma once
// The current mechanism file's name, shared by the archive, the drawing command and
// the menu bar.
#include "platform/ftext.h"

// Full path of the current mechanism file, blank when there is none.
inline FText<256> NOMECORRENTE;
