#pragma once
// File-name prompts through the open and save file dialogs. Texts are whole
// fixed-length fields; a text may end earlier at a NUL.
#include <span>
#include <string_view>

// Asks for a file of one kind: FILTERS describes it, EST is its extension with the
// dot (".vrl"). FILE_C: in the default name, out the chosen file's bare name (no
// folder, no extension). PERCORSO: out the chosen full path followed by a NUL, or the
// name shown at first when nothing was chosen. DIRETTORIO: the starting folder (blank:
// the dialog's choice). OK: true when a file was chosen; false on cancel, and when
// FILTERS or EST is empty (no dialog then). APRI: open (true) or save dialog; the
// save dialog asks before replacing an existing file. X, Y are not used.
void ASK_FILEQN(float X, float Y, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                std::string_view DIRETTORIO, std::string_view EST, bool& OK, std::string_view FILTERS,
                bool APRI);
// ASK_FILEQN for every kind of file (pattern "*.*", no default extension).
void ASK_FILEQN2(float X, float Y, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                 std::string_view DIRETTORIO, bool& OK, std::string_view FILTERS, bool APRI);
// With a filter the caller composed (pairs of description and pattern, each ended by
// a NUL, and a further NUL). PERCORSO starts as the whole of FILE_C and a NUL; EST
// (without the dot) is the default extension; FILE_C is not changed.
void ASK_FILEQNJ(float X, float Y, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                 std::string_view DIRETTORIO, std::string_view EST, bool& OK, std::string_view FILTERS,
                 bool APRI);
