#pragma once
// The gear section of the mechanism text file and the gear copy file that keeps the
// current level's gears across the level extension.
#include <string>

// Appends the gear section at the current end of the open mechanism file on unit U:
// the line " INGRANAGGI", then the gears of every level that has some.
void SALVA_INGR(int U);
// Reads the gear section from the current position of unit U, up to the line "GUIDE"
// (left to be read next) or the end of the file, into the levels' empty lists.
// False, after the message with the line number, on a malformed section; what was
// read is then left in the lists for the caller to erase.
bool LEGGI_INGR(int U);

// Name of the gear copy file of this run: "INGR." and the process id.
std::string NOME_INGR();
// Writes the current level's gears into the copy file (nothing without gears).
// False, after the message, when the file cannot be written.
bool SALVA_INGR2();
// Replaces the current level's gears by those of the copy file when NINGROLD of the
// level says it had some. On an unreadable file the level is left without gears and
// the result is false, after the message.
bool LEGGI_INGR2();
