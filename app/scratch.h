#pragma once
// The run's identity text and the scratch-file names built from it at start-up.
#include "platform/ftext.h"

// Decimal digits of the process number, then a NUL and blanks.
inline FText<10> PID = std::string_view("\0", 1);

// Scratch names: a prefix followed by the digits of PID, blank-padded.
inline FText<15> NOMEVA, NOMEXY, NOMESVA, NOMESVN, NOMESVG, NOMELEG, NOMETMP, NOMESTAM, NOMETRAS;
inline FText<15> NOMECAMMA;
// The cam module's scratch tables of thrust, pressure and both together.
inline FText<15> NOMESPINTA, NOMEPRESS, NOMEDATI;

// Set once a scratch file that could not be written has been told to the person: a full
// working folder is told once in a run (see FILE_NON_SCRITTO).
inline bool SCRATCH_DETTO = false;

// Builds PID from the process id and the scratch names from it.
// Called once at start-up, before any module names a scratch file.
void INIT_SCRATCH_NAMES();

// Shared buffer in which modules compose a long message; the text ends at its first NUL.
inline FText<6000> MENU_STRING;
