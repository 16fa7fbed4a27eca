#pragma once
// Reader of the mechanism text file "*.vrl" and the archive read.
#include <string_view>

// Reads FILE into the tables of the four levels; with SECTIONS also the appended law,
// bitmap, gear and guide sections. True when the main body was read whole. After any
// failure (message " errore LETTURA FILE .VRL  --> " and its code, or the step's own
// message, then "Impossibile caricare " and the name) every table holds what it held
// before: the main body is read into the tables and taken back on failure, and the
// gears and guides of the levels are replaced only once the main body has been read.
// A value the file could not hold again (VRL_NON_SCRIVIBILE) fails the read with its
// section's message; the pictures of the levels are put back when a section fails.
// The law files of the law block are written as they are read, each beside its own
// under a temporary name, and put in place only once the whole file is accepted: a
// refused file leaves every file on disk as it was. A damaged law block (" Errore nel
// file *.vrl (leggi di moto)" and the line) and a law file that cannot be written whole
// ("Errore in read_ldm_seltro (Un tasto)" and the file) refuse the file.
bool READC21(std::string_view FILE, bool SECTIONS);
// Reads the law block from the open mechanism file on unit U (comment character C)
// and then re-creates the law file of every file-defined driver of the levels read. Only
// plain file names are written, in the working directory: a name with folders is
// reduced to its last part (and FILEIN with it); a name that has no plain last part
// is refused with a message and its block is passed over. A damaged block (a record
// holding a value beyond a 4-byte real among them) writes no law file.
void READ_LDM_SELTRO(int U, char C);
// Asks for a mechanism file in the archive directory and reads it with its sections;
// LOAD tells whether a file was read. With CHECK the vector model is rebuilt.
void ARCH_READ_SELTRO(bool& LOAD, bool CHECK);
// Main body of the work-copy name NOMETRAS, without sections.
void READCO1();
