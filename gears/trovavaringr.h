#pragma once
// The kinetostatic unknowns of a picked gear contact, for the result viewer.

// GENERE 1: the rack of GEAR on the carriage or slider node ELEM, INC_C1 and INC_C2 its
// two contact-force unknowns, TROVATO when both exist. GENERE 0: the wheel of GEAR on
// link ELEM, INC_R its moment unknown, TROVATO when it exists. Any other GENERE leaves
// the outputs untouched and TROVATO true.
void TROVAVARINGR(int GEAR, int ELEM, int GENERE, int& INC_C1, int& INC_C2, int& INC_R, bool& TROVATO);
