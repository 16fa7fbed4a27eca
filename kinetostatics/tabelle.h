#pragma once
// The kinetostatic set-up tables of the current level built again (unknowns, drivers'
// actions, system rows, gear unknowns): whoever reads the unknowns of the last analysis
// (the result viewer, the cam thrust) finds them numbered as that analysis did. False,
// after the box naming it, when the numbering's trace cannot be written (CIN_MSIS).
bool CIN_TABELLE();
