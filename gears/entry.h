#pragma once
// Gear entry and the gear menu of the digitizing strip.
// First forms: the gear commands are not part of the program yet; each says so and
// changes nothing. The gear subsystem replaces them.

// Gear entry (the gear pictogram).
void INGRANAGGI();
// The gear menu: MODE 1 modifies, 0 erases a picked gear.
void MODINGR(int MODE);
