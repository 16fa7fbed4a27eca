#pragma once
// Replacement of one numeric table of the current level by a table file of the
// archive, read into the work record 21 first so that a file that defines no table,
// or a mode question left with Escape, leaves every table as it was.

// Lists which action uses which table, asks the number of the table and replaces it
// with a file and two new modes; the actions keep their table numbers.
void MODIFICA_TABELLA();
// Asks for a table file ("NOME DEL FILE UTENTE ") and reads it into record NTAB of the
// current level under its file name, in use. OK is true when a table was read; every
// failure has shown its message, except a cancelled dialog.
void CARICA_TABELLA(bool& OK, int NTAB);
