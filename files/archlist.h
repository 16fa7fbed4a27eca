#pragma once
// Listings of the archive directory, made with the file-system library: no command
// interpreter and no outside program sees the directory's name, so blanks, "&" or
// quotes in it mean nothing.
#include <string>
#include <string_view>
#include <vector>

// The regular files of DIR (the working directory when blank) whose extension is one
// of EXTS (with the dot, matched in either case), sorted by name.
std::vector<std::string> ARCH_FILES(std::string_view DIR, const std::vector<std::string>& EXTS);

// Quick list: the files of DIR (the working directory when blank) with extension EST
// (with or without its dot, matched in either case), by name, in pages of 15 under
// PROMPT, each page ended by " .... premere un tasto "; OK shows the next page, Cancel
// ends the listing. No file: nothing is shown.
void ELENCA_FIL(std::string_view PROMPT, std::string_view DIR, std::string_view EST);

// The archive lister: writes to the scratch file FILE one line per mechanism file of
// DIR ("*.mm", "*.m", "*.vrl"): two blanks, the file name in a column of 22 and the
// job title stored in the file. False when FILE cannot be written.
bool RUBROF(std::string_view DIR, std::string_view FILE);

// Extended list: the lister into NOMETMP, then shown in pages of 15 lines (MOSTRA
// true) or handed to the print service.
void ARCH_LISTB(bool MOSTRA);
