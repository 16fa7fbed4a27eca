#pragma once
// The kinetostatic set-up tables of the current level built again (unknowns, drivers'
// actions, system rows, gear unknowns): whoever reads the unknowns of the last analysis
// (the result viewer, the cam thrust) finds them numbered as that analysis did.
void CIN_TABELLE();
