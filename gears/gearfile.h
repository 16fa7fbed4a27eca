#pragma once
// The gear section of the mechanism text file and the erasure of a level's gears.
#include "platform/ftable.h"

// Appends the gear section at the current end of the open mechanism file on unit U:
// the line " INGRANAGGI", then the gears of every level that has some.
void SALVA_INGR(int U);
// Reads the gear section from the current position of unit U, up to the line "GUIDE"
// (left to be read next) or the end of the file.
void LEGGI_INGR(int U);
// Deletes the N gears listed (numbers from 1) from the gear list of LEVEL.
void ERASE_INGR(const FArray<int, Dim<1, 30>>& LISTA, int N, int LEVEL);
// Copies the gear list (records and parameter chains) of level SORGENTE onto
// level DESTINAZIONE.
void COPIA_STRUTTURA(int SORGENTE, int DESTINAZIONE);
