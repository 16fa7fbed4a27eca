#pragma once
// What an applied-action kind (1..28) refers to, how many tables it reads, and the
// other small classifications of the kinds. Every predicate is false (0) for a value
// outside 1..28.

// Reference class: 1 force on one node (field 2), 2 force between two nodes (fields
// 2 and 3), 3 couple on one link (field 2), 4 couple between two links (fields 2 and
// 3); 0 for any other value.
int GETFORCOP(int TYPE);
// Tables read: 1 (field 4), 2 (fields 4 and 5) or 0.
int NUMERO_TABELLE(int TYPE);
// The kinds whose reals 4..6 follow the relative rotation of two links.
bool ISCOPPIAELASTICA(int TYPE);
// The kinds that act on nodes (forces and masses) ...
bool TIPO_FORZA(int TYPE);
// ... and those that act on links (couples, the motor, inertias).
bool TIPO_COPPIA(int TYPE);
// The kinds with a pre-load (free length or undeformed angle) in real 2.
bool ESISTE_PREALL(int TYPE);

// Drops the last entry of the current level (all fields 0, the active flag too) when
// the level has 1..20 entries; otherwise nothing.
void DECNUMFORZE();

// "Y" or "y" when forces and couples also come from the user's own routines; nothing
// in the program sets it.
inline char FORZE_UTENTE = ' ';
