#pragma once
// The gear entry command of the digitizing command's icon strip, and its element
// picking.
#include "gears/dialogs.h"

// The whole entry of one gear on the current level.
void INGRANAGGI();
// Picks the elements of a gear of kind TIPO on the scheme: N elements into the
// tables; ANNULLA 0 complete, 1 an icon of the strip, -1 Escape.
void SELEZIONA_INGR(int TIPO, EstremiIngr& ESTREMI, EstremiIngr& KPUNTEX, FArray<char, Dim<1, 30>>& TIPOELEM, int& N,
                    int& ANNULLA);
// The coefficients K1..K3 of the typed values of a gear of kinds 1-5.
void FILTRA_PARAM(int TIPO, double& P1, double& P2, double& P3);
// The reference node RIF of the rack on slider NODO, asked until one of the two
// nodes that fix its slide is picked (Escape gives 0).
void CREMAGLIERA(int NODO, int& RIF);
