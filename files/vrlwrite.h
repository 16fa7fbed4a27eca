#pragma once
// Writers of the mechanism text file "*.vrl": the main body (head, levels with their
// nodes, drivers and laws, working area, jam state, masses and forces), the block of
// the file-defined laws, and the complete file.
#include <string_view>

// Status codes of the writers: 0 written; the number of the message shown otherwise.
inline constexpr int VRL_OK = 0;
inline constexpr int VRL_ERR_APERTURA = 100;   // the file cannot be opened
inline constexpr int VRL_ERR_SCRITTURA = 101;  // a write failed
inline constexpr int VRL_ERR_CHIUSURA = 102;   // the close failed
inline constexpr int VRL_ERR_LEGGE = 103;      // a law file cannot be opened
inline constexpr int VRL_ERR_VALORE = 104;     // a value the file cannot hold: nothing is opened

// Opens FILE on unit 10 and writes the main body. With KEEP_OPEN the file stays open
// and U is 10; otherwise it is closed. Writing stops at the first failed write. A value
// the file could not read back (VRL_NON_SCRIVIBILE) is reported and nothing is opened.
int WRITC21(std::string_view FILE, bool KEEP_OPEN, int& U);
// Appends the law block: the records of every law file of a file-defined driver of
// the present levels, each block closed by its end line (also when the law file
// cannot be opened: that is reported, naming the driver, and the result is 103).
int WRITE_LDM_SELTRO(int U);
// Writes a complete mechanism file under FILE (relative names in the working
// directory). The file is first written whole to a temporary file in the same folder,
// which then replaces FILE; after any failure FILE is left as it was. True when FILE
// was written.
bool SALVA_FILE_VRL(std::string_view FILE);
// Main body to the work-copy name NOMETRAS.
void WRITCO1();

// The end line of each law block.
inline constexpr std::string_view FINE_LDM = "@++++++++++++++++++ fine L.D.M. ++++++++++++++++++++";
