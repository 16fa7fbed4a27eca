#pragma once
// Gear drawing, as far as the scheme drawing uses it; the gear subsystem fills it in.

// Draws every gear of the current level.
void DISEGNA_INGR();
