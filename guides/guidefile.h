#pragma once
// The guide section of the mechanism text file and the erasure of guides.

// Appends the guide section (beginning with " GUIDE") at the current end of the open
// mechanism file on unit U, when some level has guides; nothing otherwise.
void SALVA_GUIDE(int U);
// Reads the guide section from the current position of unit U to the end of the file.
void LEGGI_GUIDE(int U);
// Makes the first guide of the current level's list the current guide; false when
// the level has none.
bool SET_GUIDA_PRIMA();
// Erases the current guide of the current level and lowers NUM_GUIDA.
void SUB_ERASE_GUIDA(int& A, int& B);
