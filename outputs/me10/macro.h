#pragma once
// The ME10 macro file of command O, key M: "varlo" + process id + ".mac" in the archive
// directory, holding the drawing macro of the current level's scheme (named after the
// mechanism) and the twelve playback macros, followed by the positions file.
#include <string>

// The mechanism name as the macros carry it: up to its first NUL, all 50 characters
// when it has none, empty when the NUL comes first; control characters as blanks.
std::string NOMESYS_ME10();
// The name of the drawing macro: the letters, digits and underscores of NOMESYS_ME10.
std::string NOME_MACRO_ME10();
// The macro file's path.
std::string NOME_FILE_MAC();
// Builds PREFIX and NOMESCENA from the mechanism name.
void PREFISSO_ME10();

// Writes the macro file, then the positions file. Nothing is written for a level
// without nodes; a failure is reported and nothing more is written.
void WRITE_MAC();
