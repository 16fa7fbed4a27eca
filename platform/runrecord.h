#pragma once
// The run's record: every file the run makes that is not a person's (its scratch
// files, the temporaries of its saves, the copies of old contents that an in-place save
// keeps), each with its name and identity (device and inode), on the disk before the
// file is used. The record stands beside the run's lock in the working folder and is
// locked while the run lives. The next run that takes the folder removes what the
// records of runs that are gone list, where name and identity still match, puts back
// the old content of each in-place save they left half done, and removes nothing else:
// a name alone never proves that a run made a file.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class Made : char { Scratch = 'S', Temporary = 'T', OldCopy = 'J' };

// Lists P, just made by this run and open on FD, in the run's record, on the disk when
// this returns; for an OldCopy, TARGET is the file whose old content P holds. 0, or the
// errno of a record that could not be written (the caller then gives the file up).
// Where the run keeps no record (it holds no working folder, or its record cannot be
// written there), nothing is listed and 0 is returned: such a file is never removed by
// another run.
int record_made(const std::filesystem::path& p, int fd, Made kind, const std::filesystem::path& target = {});

// P is no longer the run's to remove: the run removed it, or put it in a file's place.
void record_gone(const std::filesystem::path& p);

// Whether the run's record lists P with the identity P has now.
bool record_holds(const std::filesystem::path& p);

// Takes the record of the working folder the run has just taken and, from the records
// of runs that are gone, removes their files and puts back the old contents of their
// half-done in-place saves. Returns one line for the person for each file put back, or
// whose copy could not be put back (naming the copy that stays).
std::vector<std::string> take_record();

// The run's record ends: removed where this run made it.
void end_record();

}  // namespace platform
