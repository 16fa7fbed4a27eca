#pragma once
// Transfer file "*.t": the mechanism as fixed-column text lines in the order of the
// binary image (name and title, counts, per present level its nodes, drivers, segment
// end times and lifts and seven shape fractions, the world window, the vector model),
// followed by the values of every file-defined law. Reals are fixed point with a set
// number of decimals; on reading, a field without a decimal point has those decimals
// implied ("1234" in a field of three decimals reads 1.234).
//
// Status: 0 on success. A failure is reported with the transfer file's message and
// the number of the section that failed (" 103 ERRORE NELLA LETTURA DEL FILE
// `TRASF.DAT`"); a failed read leaves every table as it was, and a value too wide for
// its field is refused before anything is written.
#include <string>
#include <string_view>

// Export: asks a file name in the archive directory and writes the file.
void TRASF_WRITE();
// Import: asks an existing file and reads it; LETTO is true when a file was read.
// The data the file does not carry (segment velocities, accelerations and definition
// kinds, masses, forces, tables, gears, guides) are put back to their start values.
// The law files are put in place only once every law block has been read; the end of
// the file ends the blocks. A damaged block line (" 112 ERRORE NELLA LETTURA ...") or
// a law file that cannot be written whole (" 112 ERRORE NELLA SCRITTURA ..." and the
// file) refuses the file: no law file changes and the mechanism held stays.
void TRASF_READ(bool& LETTO);

// Sections 1 to 11 on unit 10 (created or replaced); with TIENI true the unit stays
// open after them and U is 10.
int WRITC2ASC(std::string_view FILE, bool TIENI, int& U);
// Reads sections 1 to 11 from FILE on unit 10; with TIENI true the unit stays open
// after them and U is 10. Then sets the world window exactly as read.
int READC2ASC(std::string_view FILE, bool TIENI, int& U);

// A real field of the transfer file as its reader takes it: blanks ignored, an empty
// field 0, a field without a decimal point with D decimals implied, an exponent
// accepted. False when the field holds anything else (asterisks among them).
bool TRASF_FIELD_REAL(std::string_view F, int D, float& V);
bool TRASF_FIELD_INT(std::string_view F, int& V);
