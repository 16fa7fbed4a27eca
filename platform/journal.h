#pragma once
// The in-place save as a rollback journal. Where a save by rename would lose what a file
// has (platform/wholefile.h), the new content is written over the file where it stands:
// before its first byte changes, a whole copy of the old content is on the disk, synced
// with its name and listed in the run's record (platform/runrecord.h) with the file it
// belongs to and the file holding the new content; where a step fails the old content is
// written back from it, and where that fails too the copy stays and kept_copy names it.
// A run that finds the copy listed by a run that is gone puts it back (put_back_left).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runrecord.h"

namespace fio {

// The bytes of TEMP (synced by its writer) written over the existing regular file T
// where it stands, by the journal above: T keeps its links, owner, group, mode and
// attributes. A file that cannot be read cannot be copied: it is not changed
// (UNREADABLE). 0 or an errno.
int write_over(const std::string& temp, const std::filesystem::path& t);

// The old content COPY holds (the copy an in-place save keeps of TARGET before it
// changes a byte) written back over TARGET where it stands and synced; the copy is then
// removed. 0, or the errno of the failure, the copy kept.
int put_back_copy(const std::filesystem::path& copy, const std::filesystem::path& target);

// The copy holding the old content of TARGET, where its latest save in place failed
// and the old content could not be put back: TARGET may be cut. Empty where none.
// forget_kept: a new save of T (the absolute name) begins, and kept_copy names none.
std::string kept_copy(std::string_view target);
void forget_kept(const std::filesystem::path& t);

// What became of a gone run's copy: the line for the person (empty where there is
// nothing to tell), and whether the copy stays listed for the next run.
struct PutBack {
  std::string said;
  bool keep = false;
};
PutBack put_back_left(const platform::LeftCopy& left);

}  // namespace fio
