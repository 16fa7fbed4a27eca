#pragma once
// Common frame of the file-reader fuzz targets: one working directory for the run,
// the scripted user, and the four-bar of the fixtures loaded once and put back before
// every input. A target writes the input as a file and hands it to its reader; it
// calls abort() when a read that failed left the mechanism changed in any value or a
// file of the folder changed, or when a read that succeeded gives a mechanism that
// does not save, or a file that does not read back as the same mechanism and the
// same file.
//
// The frame and its comparisons live in harness.cpp, built without the fuzzer's
// coverage, so that the fuzzer steers by the readers alone.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

namespace fs = std::filesystem;

// A state taken as bytes: the shared tables whole, as they lie in memory, and the
// values of what is not one table (the gear and guide records, the sections, the
// pictures, files), part after part. Two states are the same when their bytes are,
// leaving out the padding of the tables and taking -0 as 0.
using Vuoti = std::vector<std::size_t>;  // the padding bytes of a table
struct Foto {
  struct Parte {
    const char* nome;
    std::size_t da;       // where the part begins
    const Vuoti* vuoti;   // a table's padding; null for values
  };
  std::vector<unsigned char> byte;
  std::vector<Parte> parti;
};

bool uguali(const Foto& a, const Foto& b);
// The part where A and B first differ and the byte within it ("LEGINP +26928").
std::string dove(const Foto& a, const Foto& b);

// The whole mechanism: every table a reader fills or resets, the names, the jam state,
// the world window, the gears and guides of every level (record by record and as
// their sections write them), the pictures' flags and placements.
void meccanismo(Foto& f);
// The mechanism and the files its read wrote (the law files).
void tenuto(Foto& f);

// The files of the working folder, names and bytes.
using Cartella = std::map<std::string, std::string>;

// The good mechanism back, no unit open, nothing recorded, the folder holding the
// held law file alone.
void da_capo();

void scrivi(const std::string& name, const uint8_t* data, size_t size);

[[noreturn]] void trovato(const char* reader, const char* what, const std::string& dove = "");

// The folder as it is before a read, to compare with after a read that failed.
Cartella prima_della_lettura();

// A read that failed must leave the mechanism as it was, every value of it, and the
// folder's files as they were, names and bytes.
void invariato(const char* reader, const Cartella& prima);
// A read that failed must leave the mechanism as it was (a reader that writes no file).
void invariato(const char* reader);

// A mechanism that was read must save as a mechanism text file, and that file must
// read back whole, as the mechanism that was saved.
void salvabile(const char* reader);

// A read that succeeded, written by WRITE and read again by READ, gives the mechanism
// first read, every value of it and every file the read wrote; written again, the same
// file.
void stabile(const char* reader, const std::string& file, bool (*write)(), bool (*read)());

}  // namespace fuzz
