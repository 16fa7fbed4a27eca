#pragma once
// The two evaluation modes of a table asked of the user, and the dump of one table of
// the current level with its evaluated values.

// INTERP 1 linear, 2 spline; FUORI 1 linearised, 2 periodic, 3 constant. Escape in
// either box gives both 0.
void MODALITA_CALCOLO_TABELLA(int& INTERP, int& FUORI);
// Asks a table number of the current level and writes that table, its modes and 101
// values over its range to "tabella.deb" in the working directory. A cancel or a
// number outside 1..NUM_TAB writes nothing; a file that cannot be written is reported.
void SCRIVI_SPLINE();
