#pragma once
// The positions file of the ME10 playback macros: the node positions of every step of
// the last kinematic analysis as text, one time line and one line per node.

#include <string>

// The name the playback macros open: "simu" + process id + ".pos" in the archive
// directory, beside the macro file.
std::string NOME_POSIZIONI_ME10();
// Converts the "xy." file. False, after its message, when there are no valid results or
// a file cannot be opened or written; the file then holds the steps read before.
bool WRITE_SIMULA_POS();
