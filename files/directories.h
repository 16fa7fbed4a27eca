#pragma once
// Archive and program directories (80 characters each, blank-padded): where the
// mechanisms are kept and where the program's own files (palette, materials, pens)
// live. Blank means the working directory.
#include "platform/ftext.h"

inline FText<80> DIR_ARCH;
inline FText<80> DIR_BIN;
