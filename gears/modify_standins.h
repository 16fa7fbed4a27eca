#pragma once
// First, minimal form of a gear service the modify command calls; the gear
// subsystem replaces it (remove it here when its own form lands).

// Writes the gears of the levels to the temporary gear file "INGR.txt". Until the
// gear file form lands, nothing is written.
void SALVA_INGR2();
