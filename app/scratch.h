#pragma once
// The run's identity text and the scratch-file names built from it at start-up.
#include <string>
#include <string_view>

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

// Builds PID, the run's tag (the process number, moved on while a scratch name with it
// is taken in the working folder), and the scratch names from it (app/scratchnames.h).
// Called once at start-up, after the record of the runs gone, before any module names
// a scratch file.
void INIT_SCRATCH_NAMES();

// A scratch name of the run: PREFIX (of app/scratchnames.h) and the tag; or the tag
// within the texts of NAME.
std::string SCRATCH_NAME(std::string_view PREFIX);
struct AroundTag;
std::string SCRATCH_NAME(const AroundTag& NAME);
// The prefix of driver I's law file (1..40): "il", two digits and ".".
std::string LAW_FILE_PREFIX(int I);

// Whether NAME may take a scratch file that the run writes whole (not through a unit
// in place): nothing is there, or the run's own file. SCRATCH_LISTED then lists the
// file written under NAME in the run's record.
bool SCRATCH_FREE(const std::string& NAME);
void SCRATCH_LISTED(const std::string& NAME);

// Removes every scratch file of the run named with its tag, as the run's record lists
// them: files of that name that the run did not make stay.
void CANCELLA_SCRATCH();
// The scratch file NAME stays after the run, for whoever looks: no record lists it
// any more, and no start removes it.
void SCRATCH_LASCIATO(std::string_view NAME);
// Removes the scratch file NAME (up to its first NUL, without trailing blanks) where the
// run's record lists it with the identity it has now, as the close of a unit with
// status "DELETE" does: a file of that name that the run did not make stays. True when
// removed.
bool CANCELLA_FILE_SCRATCH(std::string_view NAME);

// Shared buffer in which modules compose a long message; the text ends at its first NUL.
inline FText<6000> MENU_STRING;
