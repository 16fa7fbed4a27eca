#pragma once
// Key O of the segment editor: the file of the law's description, and its display.
#include <span>
#include <string_view>

// Asks the file of the law's text export: NAME receives the chosen path (as chosen,
// followed by a NUL). CANCEL 1 when the dialog was cancelled or the overwrite of an
// existing file declined, else 0.
void SAVEONFILE(std::span<char> NAME, int& CANCEL);
// Writes driver I's description to NAME and shows the file in the program's text
// window; false (nothing shown) when it could not be written.
bool ESPORTA_LEGGE(int I, std::string_view NAME);
