#pragma once
// Table files ("*.tab" in the archive folder): plain text, one point a line, the
// abscissa and the ordinate as free-form numbers (blanks or a comma between them;
// values after the ordinate are ignored; an ordinate missing on its line is taken from
// the next; blank lines are skipped). The abscissae increase strictly: the table ends
// before the first that does not. At most 201 points are read, at least 3 are needed;
// a value beyond the range of a 4-byte real refuses the file.
#include <string_view>

// Reads FILEPATH into slot ITAB (1..21) of the current level and names the table NOME
// (its first 30 characters). OK is true when the table was defined; every failure has
// shown its message before the return, and a file that does not define a table leaves
// the slot as it was (points, name and second derivatives).
void DEFINISCI(std::string_view FILEPATH, std::string_view NOME, int ITAB, bool& OK);

// Asks for a table file of the archive folder, reads it into a slot of the current
// level (a new slot after the NUM_TAB counted, or, once 20 are counted, the first slot
// no longer in use) and stores the slot in column COL (4 or 5) of the level's last
// action entry, which the caller has created. OK is true when a table was defined and
// linked; otherwise nothing is changed.
void NOME_FILE_TAB(bool& OK, int COL);
