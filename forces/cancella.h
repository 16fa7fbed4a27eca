#pragma once
// Deletion of one applied action of the current level with the tables it drives;
// the actions and tables after it move down, and the table references follow.
#include "forces/datiforze.h"

// Entry I (1..TOTFORZE) goes, the vacated last entry is cleared, the tables no
// action reads any more go too (ELIMINA_TAB), and the scheme is drawn again.
void CANCELLA_FORZA_O_COPPIA(int I);
// Table T of level L goes: the records after it move down, the last is reset, and the
// references of fields 4 and 5 above T drop by one. Nothing for T outside 1..NUM_TAB.
void RIMUOVI_TABELLA(int T, int L);
// Record R to its empty state: no points, linear, blank name, all points 0, not in
// use; the out-of-range mode is kept.
void AZZERA_TABELLA(RecTabella& R);
