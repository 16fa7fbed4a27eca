#pragma once
// Command D: a new mechanism drawn on screen replaces every mechanism in memory.
//
// On success levels 1 and 2 hold the new mechanism, level 2 is current, its name is
// "VrlDefault" and it is saved as "VrlDefault.vrl" in the archive folder (named by
// NOMECORRENTE) and in the work copy. A stopped command leaves every level empty,
// no work copy, and an empty name and title.

void DIGITA();
// The drawing area and scale (left in SPOSTX) and the optional background picture
// of level 1.
void DIG_INI();
// Empties the node and driver tables of all four levels; level 1 current with its
// first slot pending.
void AZZ_MECC();
