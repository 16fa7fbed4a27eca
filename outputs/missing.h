#pragma once
// Least forms of the parts of the output command that are not built yet: the printed
// report (S) and the ME10 macro file (M). Each says that its command is not available;
// the report and the macro export replace them.

void STAMPA();
void WRITE_MAC();
