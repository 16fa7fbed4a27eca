#pragma once
// The dialogs of the gear commands: 110 the gear kind, 113 the radii (or a rack
// wheel's teeth and pitch), 114 the picked elements and a general gear's
// coefficients.
#include <string>

#include "platform/ftable.h"

using EstremiIngr = FArray<int, Dim<1, 30>, Dim<1, 2>>;

// Dialog 110: the kind, its element count (2, 3 for kind 5, 0 for kind 6) and
// ANNULLA 0, or ANNULLA 1 when the user did not choose "SELEZIONA OGGETTI".
void DLG_INGR(int& TIPO, int& NELEM, int& ANNULLA);
// Dialog 113: the typed values P1, P2 of a gear of kind TIPO (MODIFICA: an existing
// gear's, with its wheel-data form in SCELTA_INGR); ANNULLA 0 OK, 1 cancelled.
void ASK_PARAM_INGR(int TIPO, double& P1, double& P2, bool MODIFICA, const EstremiIngr& ESTREMI, int& ANNULLA);
// Dialog 114 for N elements: MODO false lists them; true takes a coefficient for each
// into PARAM. ANNULLA 0 OK, 1 the second button or the close box.
void VISUALIZZA_INGR(bool MODO, int TIPO, int& ANNULLA, const EstremiIngr& ESTREMI, int N);
// TESTO without blanks, left-aligned and blank-padded to its length.
std::string TAGLIA(const std::string& TESTO);
// A typed number of an edit field; false for anything else.
bool LEGGI_NUMERO(const std::string& TESTO, double& X);
// A double in the free form of an edit field.
std::string SCRIVI_NUMERO(double X);
