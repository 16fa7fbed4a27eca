#pragma once
// Motion-law files "*.ldm" (one driver's segmented law as caption and value lines)
// and the scaling of a file-defined law by the outside program rimvot.
#include <string>
#include <string_view>

// Asks a file name and saves driver J's law (current level) there.
void OPEN_WRITEFILELDM(int J);
// Writes driver J's law on the open formatted unit U. Returns false after a failed
// write, or, writing nothing, after a message when the law holds a value READFILELDM
// refuses.
bool WRITEFILELDM(int U, int J);
// Asks an existing "*.ldm" file and loads its law into driver J.
void OPEN_READFILELDM(int J);
// Reads a law from unit U (at the file's start) into driver J. The values are read
// into a scratch record and stored only when the whole law was read and is valid
// (law type 1, at most 30 segments, every real finite, the cycles within -99..999 and
// the shape codes within -9..49). Returns true when the driver got the law.
bool READFILELDM(int U, int J);

// The law-scaling program of the program directory DIR ("rimvot" on this platform).
std::string RIMVOT_PATH(std::string_view DIR);
// The 9-character general form with three significant digits of the scaling
// command line: 2 -> " 2.00    ", 0.5 -> "0.500    ", 12345 -> "0.123E+05".
std::string FMT_SCALA(float X);
// Scales driver J's file-defined law (law type 2) through the program PROGRAM into
// the text file OUTFILE, times by TF and displacements by AF. The success message
// follows only when the program ran, ended with status 0 and wrote OUTFILE.
// Returns true on success.
bool SCALA_LEGGE_FILE(int J, std::string_view OUTFILE, float TF, float AF, std::string_view PROGRAM);
// The scaling command for driver J: asks the output file and the two factors, then
// scales through the program of the program directory.
void SCALA_LEGGE(int J);
