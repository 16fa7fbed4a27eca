#pragma once
// Least form of the part of the output command that is not built yet: the ME10 macro
// file (M). It says that its command is not available; the macro export replaces it.

void WRITE_MAC();
