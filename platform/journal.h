#pragma once
// The in-place save as a rollback journal. Where a save by rename would lose what a file
// has (platform/wholefile.h), the new content is written over the file where it stands:
// before its first byte changes, a whole copy of the old content is on the disk, synced
// with its name and listed in the run's record (platform/runrecord.h) with the file it
// belongs to and the file holding the new content; where a step fails the old content is
// written back from it, and where that fails too the copy stays and kept_copy names it.
// The old content is written back from the file's end to its start, so that at every
// moment the file holds the new content up to some byte and the old content from it:
// the only states besides old and new that a save leaves a file in. A run that finds
// the copy listed by a run that is gone puts it back only over such a state
// (put_back_left); a later whole save of the file gives the copy up.
#include <filesystem>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runrecord.h"

namespace fio {

// The bytes of TEMP (synced by its writer) written over the existing regular file T
// where it stands, by the journal above: T keeps its links, owner, group, mode and
// attributes. A file that cannot be read cannot be copied: it is not changed
// (UNREADABLE). The save holds T's lock (flock) from before the copy is made until T is
// synced, and the put-back of a gone run's save takes it too: a second save waits a few
// seconds for it, then is refused (IN_USE), T not changed; on a disk that grants no
// lock the save is refused (NO_LOCK), T not changed. TEMP is removed, but where the copy
// is kept: it stays with it, listed, the proof of the state T is left in. 0 or an errno.
int write_over(const std::string& temp, const std::filesystem::path& t);

// The copy holding the old content of TARGET, where its latest save in place failed
// and the old content could not be put back: TARGET may be cut. Empty where none.
// forget_kept: a new save of T (the absolute name) begins, and kept_copy names none.
// give_up_copies: T has been saved whole; the copies of its old contents kept before,
// this run's and those listed by runs that are gone, with their new contents, are
// removed and leave the record: no start puts them back over that save.
std::string kept_copy(std::string_view target);
void forget_kept(const std::filesystem::path& t);
void give_up_copies(const std::filesystem::path& t);

// The copy of a gone run's half-done save, found at the start while the file of its new
// content (LEFT.fresh, empty where it is not the run's file as it left it) is still
// there, and settled: the old content goes back only onto the file the run was writing
// (opened without following a link, the device and inode listed, a regular file of the
// run's user), under its lock (without, on a disk that grants none: no save in place
// writes there), and only in a state that run can have left it in: the new content up
// to some byte k and the old content from k, the file max(k, old length) long. A file
// that holds the new content whole is left (the save was done), and so is one that
// holds the old; it is synced, and the copy then goes. Any other file at that name, or
// none, is the person's: it stays, the copy stays listed, and the line names both;
// where the name no longer holds the file the run was writing, the line says too that
// the file's other names (hard links) may hold it half saved. A record that proves no
// state (a line of an earlier version) leaves the file so too. A copy missing from a
// disk not mounted now stays listed, and the line says where it is.
// SAID: the line for the person (empty where there is nothing to tell); KEEP: the copy
// stays listed for the next run, with the file of its new content.
struct PutBack {
  std::string said;
  bool keep = false;
};
PutBack put_back_left(const platform::LeftCopy& left);

// Whether the copy COPY, missing, stood on a disk that is not mounted now: its folder
// is missing, or on another device than DEV, the copy's.
bool on_missing_disk(const std::string& copy, uint64_t dev);

}  // namespace fio
