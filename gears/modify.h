#pragma once
// The gear edit and erase commands of the digitizing command's icon strip.
#include "platform/ftable.h"

// MODE 1 edits, 0 erases the gear the user points at (its label or one of its
// elements); other modes pick the gear and do nothing.
void MODINGR(int MODE);
// The choice list of the N candidate gears N_ESATTO with their kinds TYPO: the chosen
// gear's number in N and its kind in TYPO(1), ANNULLA 0; ANNULLA 1 when the user left.
void MULTI_INGR(const FArray<int, Dim<1, 30>>& N_ESATTO, int& N, FArray<int, Dim<1, 30>>& TYPO, int& ANNULLA);
// Edits the parameters of gear NGEAR of the current level.
void MOD_INGR(int NGEAR);
