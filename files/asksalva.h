#pragma once
// The question asked before a command leaves the current mechanism behind (a new
// digitizing, the end of the work).
#include <string_view>

inline constexpr std::string_view NOME_BACKUP = "-Backup-.vrl";
// The previous run's file, reloaded at the next start (one spelling for both uses).
inline constexpr std::string_view NOME_ULTIMO = "-Ultimo-.vrl";

// TESTO names the phase about to begin. GO comes back true when the command may go
// on: No (after "-Ultimo-.vrl"), or Yes when the archive save wrote its file (after
// the purge of isolated nodes, "-Backup-.vrl", the archive save and "-Ultimo-.vrl");
// false on Cancel, and when the archive save was cancelled or failed. When
// "-Ultimo-.vrl" could not be written, a question names the file and the reason and
// GO is true only when the person chooses to go on without it: else the mechanism
// held is not left behind. ULTIMO, when given, tells whether "-Ultimo-.vrl" was written.
void ASK_SALVA(std::string_view TESTO, bool& GO, bool* ULTIMO = nullptr);
