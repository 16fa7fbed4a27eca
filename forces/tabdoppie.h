#pragma once
// Table-driven actions entered by the table command's keys D, M and J: the products
// of two tables between two nodes or two links, the lumped masses and the moments of
// inertia scaled by a table of time, relative position or relative velocity.
void INTRO_TAB_DOPPIE_SW();
void INTRO_MASSE_DIPENDENTI();
void INTRO_MOM_INERZ_DIP();
