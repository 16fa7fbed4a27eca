#pragma once
// The run's record: every file the run makes that is not a person's (its scratch
// files, the temporaries of its saves, the copies of old contents that an in-place save
// keeps), each with its name and identity (device, inode, birth time), on the disk
// before the file is used. The next run that takes the folder removes what the records
// of runs that are gone list, where name and identity still match, puts back the old
// content of each in-place save they left half done, and removes nothing else: a name
// alone never proves that a run made a file. What it may not remove (a folder it may
// not write) stays listed, for a later start.
//
// The record is the lock file ("varlo.lck", platform/os.h) where that is the run's own
// file: the working folder's lock is the record's too, so a record found by the run
// that holds the folder is a gone run's. A record is read only from a regular file of
// the run's own user with no other name, never larger than a record grows; where the
// lock file is anything else, or no lock is to be had, the run keeps its list in
// memory alone. The record's first line is the process number; then a line for each
// file made, "S" (scratch), "T" (temporary) or "J" (old copy), the device, the inode
// and the birth time (nanoseconds, 0 where the file system keeps none), the name's
// length and the absolute name (for "J" then the length and name of the file it
// belongs to, that file's device and inode, and the length and name of the file
// holding the new content written over it), and a line "G" with the same fields for
// each file given up. A line cut short by a kill ends the record. A run that ends
// leaves listed what it leaves (its scratch files, which the next run removes before
// it makes its own).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Made : char { Scratch = 'S', Temporary = 'T', OldCopy = 'J' };

// For an OldCopy: the file whose old content it holds (its name, and open on
// TARGET_FD for its identity), and the file holding the new content that the save
// writes over it.
struct CopyOf {
  std::filesystem::path target{};
  int target_fd = -1;
  std::filesystem::path fresh{};
};

// A copy of an old content as a record lists it: the copy, the file it belongs to with
// the identity that file had (0 where the record gives none), the file with the new
// content, and the copy's device.
struct LeftCopy {
  std::string copy{}, target{}, fresh{};
  uint64_t target_dev = 0, target_ino = 0, copy_dev = 0;
};

// Lists P, just made by this run and open on FD, in the run's record, on the disk when
// this returns; for an OldCopy, OF names the file whose old content P holds. 0, or the
// errno of a record that could not be written (the caller then gives the file up).
// The entry is in the record file when this returns, an OldCopy synced to the disk too.
// Where the run keeps no record on disk (it holds no working folder, or its lock file
// is not its own or may not be written), the file is listed only in the run's memory
// and 0 is returned: such a file is never removed by another run.
int record_made(const std::filesystem::path& p, int fd, Made kind, const CopyOf& of = {});

// The run has written P (listed) and left it: its record lists the state P is in now.
// A gone run's file is removed or put back only in the state its record lists last, so
// that a file the person wrote into afterwards stays; a run that is killed while it
// writes a file leaves that file.
void record_written(const std::filesystem::path& p);

// P is no longer the run's to remove: the run removed it, or put it in a file's place.
void record_gone(const std::filesystem::path& p);

// Whether the run's record lists P with the identity P has now.
bool record_holds(const std::filesystem::path& p);

// Removes the scratch files the run's record lists whose name ends in ENDING (the run's
// tag as extension), where name and identity still match; returns how many.
int remove_made(std::string_view ending);

// Takes the record of the working folder the run has just taken and, from the records
// of runs that are gone, removes their files and puts back the old contents of their
// half-done in-place saves. Returns one line for the person for each file put back, or
// whose copy could not be put back (naming the copy that stays).
// REWRITTEN: the names of the files that each use rewrites where they stand, whoever
// wrote them last (the program's fixed-name results): an earlier version listed them,
// and no start removes them.
std::vector<std::string> take_record(std::span<const std::string_view> rewritten = {});

// The run's record ends and the working folder is let go: the lock file is removed,
// whichever run made it, where it is the run's record and lists no file still there
// (or this run made it and could not write into it); a lock file that is not the run's
// record (platform/os.h) stays as it was.
void end_record();

// The copies of old contents of TARGET the run's record lists: its own, and those of
// runs that are gone that it lists on.
std::vector<LeftCopy> copies_listed(const std::filesystem::path& target);

}  // namespace platform
