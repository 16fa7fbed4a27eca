#pragma once
// Releasing guide data: whole guides from one of the guide lists, single segments,
// and the cut of a closed guide's ring.
#include "guides/guide.h"

// Saved guide lists of the modification command's one-step undo (no tail, no counts).
inline REC_GUIDA* GUIDE_UNDO = nullptr;
inline REC_GUIDA* GUIDE_SCAMBIO = nullptr;
// Set when the guide just erased was the only one of its list.
inline bool LISTA_VUOTA = false;

// Erases GUIDA_CORR with all its segments from the list of SELETTORE: 0 the current
// level's list with its counts and renumbering; 1 the current level's list from its
// head (head and tail only); 2 GUIDE_UNDO, 3 GUIDE_SCAMBIO, from their heads. On
// return GUIDA_CORR is the last guide of the level (selector 0) or the new head
// (1 to 3); empty when the list became empty. NODO with selector 0 also removes the
// guide's reference node (REMOVE_NODO), the level's last node slot kept in use.
void SUB_ERASE_GUIDA(int SELETTORE, bool NODO);
// Deletes TRATTO_CORR from GUIDA_CORR. ULTIMO set on entry: the guide is being
// erased whole, no re-chaining; set on return when it was the only segment.
// CONTA true leaves NUM_CURVE unchanged. TRATTO_CORR is empty on return.
void ELIMINA_TRATTO(bool& ULTIMO, bool CONTA);
// Opens the closed guide GUIDA_CORR by removing TRATTO_CORR; QUIET (whole-guide
// erasure) skips the count, the vector values and the renumbering. Otherwise the
// abscissa of every slider on the guide follows the segment that holds it.
void APRI_GUIDA(bool QUIET);
