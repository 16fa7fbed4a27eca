#pragma once
// The archive command (key A of the command loop): read a mechanism in the text or
// binary form, save it, import and export the transfer file, list, print and delete
// archived files; and the save routines shared with other commands.
#include <string_view>

// Runs the command until key G. On leaving, a mechanism read during the command
// either stays current (asked when a mechanism was there at the start: its work copy
// is then written anew and CINEMATICA_OK is false) or gives way to the mechanism of
// the start, which comes back whole, with every table and validity flag it had.
void ARCHIVIO();

// Asks a file name in the archive directory and the job title, and writes the current
// mechanism there: FORMA non-zero the text form "*.vrl", 0 the binary form "*.mm".
// False when the user cancelled the dialog or the file could not be written.
bool WRITE_FILE_ARCHIVIO(int FORMA);
bool ARCH_WRITE_VRL();
bool ARCH_WRITE_MM();
// Writes the current mechanism to PERCORSO without any dialog (FORMA as above). The
// file is written whole under a temporary name beside it, which then replaces it, so
// a failed write leaves the previous file as it was. True when written.
bool SALVA_FILE(std::string_view PERCORSO, int FORMA);

// Menu texts of the command: full, and short for when no mechanism was present.
extern const char* const MENU_ARCHIVIO;
extern const char* const MENU_ARCHIVIO_RIDOTTO;
