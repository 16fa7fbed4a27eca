#pragma once
// File-name prompts through the open and save file dialogs. This is the first form,
// with ASK_FILEQN only; the other prompts of the family come with the dialogs.
#include <span>
#include <string_view>

// Asks for a file of one kind: FILTERS describes it, EST is its extension with the dot
// (".txt"). FILE_C: in the default name, out the chosen file's bare name. PERCORSO: out
// the chosen full path followed by a NUL. OK: true when a file was chosen; left as it
// was when FILTERS or EST is empty (no dialog then). APRI: open (true) or save dialog.
// A chosen path that does not fit PERCORSO whole is refused with a message (OK false).
void ASK_FILEQN(float X, float Y, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                std::string_view DIRETTORIO, std::string_view EST, bool& OK, std::string_view FILTERS,
                bool APRI);
