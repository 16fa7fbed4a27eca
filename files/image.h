#pragma once
// Binary mechanism image: the nodes, drivers and law segments of every present level,
// and for the current level the vector model, the world window, the jam state and the
// per-driver law-file table, as twelve kinds of framed unformatted records. It is the
// work copy "TRAS." + PID, the archive form "*.mm" (the image and one law block per
// file-defined driver) and, read only, the older form "*.m" (shorter segment records).
//
// Status: every routine returns 0 on success. A file that cannot be opened, written,
// read or closed, a record shorter than its items and counts beyond the table limits
// are reported with the stop message of the image ("... `TRASF.DAT`") and give a
// non-zero result: the command is abandoned, and a failed read puts back every table
// it had touched.
#include <string_view>

// Writes the image to FILE (created or replaced) on unit 10. With TIENI true the unit
// stays open after the last image record and U is 10, for the law blocks.
int WRITC2(std::string_view FILE, bool TIENI, int& U);
// Reads an image from FILE on unit 10; with TIENI true the unit stays open after the
// last image record and U is 10. Then restores the world window (widened to the
// viewport's aspect).
int READC2(std::string_view FILE, bool TIENI, int& U);
// The same for the older form: 36-byte segment records (end time, lift, seven shape
// fractions); the segments of a segmented law get the shape 1.
int LEGGOOLD(std::string_view FILE, bool TIENI, int& U);

// The work copy of the current mechanism (NOMETRAS in the working directory).
int WRITCO();
int READCO();

// Law blocks of the archive form, after the image on the open unit U, which they
// close. One block per file-defined driver (ISOTTP 2) of the present levels, in level
// and driver order; each record holds a 3-byte tag and time, displacement, velocity,
// acceleration; the block's last record is tagged "+++". A law value file that is
// missing or empty gives a block of the tag alone, so the blocks stay paired.
bool WRITE_LDM(int U);  // closes U; false (and said) when the file was not written
// Reads the law blocks from U, which it closes, and writes each driver's law value
// file. Only plain names are written, in the working directory (FILEIN becomes the plain
// name); the block of a name without a plain part is passed over. The laws are written
// as they are read, each beside its own under a temporary name, and put in place once
// every block has been read: the end of the archive ends the blocks (the remaining
// drivers get no file). A damaged record, or one holding a value that is not finite, is
// refused with the read message, and a law file that cannot be written whole with the
// write message and the file's name: then no law file changes and the result is not 0,
// and the caller puts back the mechanism the image replaced.
int READ_LDM(int U);

// Messages of the image.
inline constexpr std::string_view MSG_IMG_APERTURA_W = " ERRORE NELL`APERTURA DEL FILE `TRASF.DAT`";
inline constexpr std::string_view MSG_IMG_SCRITTURA = " ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`";
inline constexpr std::string_view MSG_IMG_CHIUSURA = " ERRORE NELLA CHIUSURA DEL FILE `TRASF.DAT`";
inline constexpr std::string_view MSG_IMG_APERTURA_R = " ERRORE NELL\"APERTURA DEL FILE \"TRASF.DAT\"";
inline constexpr std::string_view MSG_IMG_LETTURA = " ERRORE NELLE LETTURA DEL FILE \"TRASF.DAT\"";
