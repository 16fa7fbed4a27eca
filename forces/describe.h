#pragma once
// The applied actions of the current level as text: the description of one action,
// the listing of all of them, the card of one action with the modify choices, and the
// clean-up of a stored table name before it is shown.
#include <span>

// TEXT receives the description of entry I (a line feed first, then its number and
// state, its kind in words, what it acts on, its parameters and tables), closed by a
// NUL and cut to the field. Cleans the names of the tables it names.
void DESCRIZIONE_FORZA(int I, std::span<char> TEXT);
// The listing of the level's actions in the information box; its text holds 4000
// characters and a longer listing is cut there.
void TABEL1();
// Name of table T (1..21) of level L (0..4): a NUL among its first 20 characters ends
// it, and the rest becomes blanks; without one the name is left as it is.
void PULISCI_NOME_TABELLA(int T, int L);
// The card of entry I with the choices M, C, A, D, G in the command box; ANSWER gets
// the key typed. C asks for confirmation (yes or no, asked again until one of them):
// yes gives "C", no gives "G". Changes no data but the table names described.
void TABEL(int I, char& ANSWER);
