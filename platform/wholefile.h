#pragma once
// The whole-file rule: a file a person keeps is written as a temporary and put in its
// place only once every byte of it is written, so that the file named is always whole,
// old or new. The temporary stands beside the file, with its owner, group, mode and
// extended attributes (its access list among them), is synced to the disk on the
// descriptor that wrote it and renamed over it; the folder is synced after the
// rename, so a power cut soon after a save leaves the old file or the new one. Where
// a rename would lose what the file has (the file may be written but its folder not,
// the file has other names, its owner and group or its extended attributes could not
// be given to a new file), the temporary's bytes go over the file where it stands, as
// a rollback journal (platform/journal.h). A link whose file is missing makes the file
// where it points. The file units (platform/units.h) write by this rule, and so do the
// writers below.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/journal.h"

namespace fio {

// Whole-file writing for a writer that holds files back until a later step decides:
// make_temp makes an empty file beside TARGET (its name in TEMP, hidden from the
// listings of the system's files), to be opened, written with in_place (no temporary of
// its own, the fault seam counting its writes as a whole file's) and closed;
// put_in_place then puts it in TARGET's place by the rule above, or remove it to give
// it up. The writer syncs TEMP on the descriptor that wrote it before put_in_place.
// put_in_place refuses a TARGET the person may not write, or a folder, and removes
// TEMP in any case but a rename. Both return 0 or the errno of the failure.
int make_temp(std::string_view target, std::string& temp);
int put_in_place(const std::string& temp, std::string_view target);
// The check of put_in_place alone: 0 when a file may be put in TARGET's place, else the
// errno of the refusal.
int may_replace(std::string_view target);
// TEXT as the whole file NAME, by the same rule as a unit: 0 or an errno.
int write_file(std::string_view name, std::string_view text);

// The errno of the latest failed change, flush, close or renaming, and its reason in
// words for the person ("disco pieno"). note_error records ERR as the latest and
// returns it. UNREADABLE: a file to be saved in place that the person may write but not
// read, so that its old content could not be kept while it is written over. IN_USE: a
// file another save in place is writing over all the while a save waits for it.
// OTHERS: a file a gone run's record names that is another user's, never written.
// NO_LOCK: a file to be saved in place on a disk that grants no lock, so that another
// save could write it at the same time. LINK_OTHERS: a name that is, or passes through,
// a symbolic link of another user, never followed for a write. SECOND_NAMES: a file the
// program names itself that has other names (hard links), which can neither be written
// where it stands nor replaced under its own name.
constexpr int UNREADABLE = 1 << 16;
constexpr int IN_USE = UNREADABLE + 1;
constexpr int OTHERS = UNREADABLE + 2;
constexpr int NO_LOCK = UNREADABLE + 3;
constexpr int LINK_OTHERS = UNREADABLE + 4;
constexpr int SECOND_NAMES = UNREADABLE + 5;
int last_error();
int note_error(int err);
std::string error_text(int err);
// The reason in words of a read that failed with ERR, as read_file gives it
// ("file inesistente", "non e' un file"); EBADMSG is a content the reader refused
// ("file danneggiato").
std::string read_error_text(int err);

// The pieces the file units build on.
// Whether the person may change P (a file, or the folder a file is made in): 0, or the
// errno of the refusal.
int may_write(const std::filesystem::path& p);
// A new empty file for the new content of TARGET (beside it, or for a save in place
// where the program may write), open for reading and writing on FD, listed in the
// run's record; 0 or an errno. drop_temp removes it, and it leaves the record.
int new_temp(const std::filesystem::path& target, std::string& name, int& fd);
void drop_temp(const std::string& temp);
// N bytes from P written to FD whole; 0 or an errno.
int write_all(int fd, const void* p, std::size_t n);
// The first N bytes of FROM copied to TO at its position; 0 or an errno.
int copy_head(int from, int to, int64_t n);
// The absolute file P stands for, with the links to it and its folders followed.
std::filesystem::path canonical_of(const std::string& p);
// The same for a file to be written, in OUT: 0, or LINK_OTHERS where a symbolic link on
// the way is another user's (the run's own user's links and root's are followed). Every
// write resolves its name so; the name is never followed for a write where it fails.
int write_path(const std::string& p, std::filesystem::path& out);
// NAME (any form of it) is a file the person chose in a file dialog: a file with other
// names (hard links) is written where it stands, so that all of them show the save.
// Every other file with other names, whose name the program gave or found, is replaced
// under its own name and its other names keep what they held, or it is not written:
// second_names is that rule for the existing file T of state ST, 0 or SECOND_NAMES
// where it may not be written where it stands.
void chosen_by_person(std::string_view name);
int second_names(const std::filesystem::path& t, const struct stat& st);
// For a writer that writes the file T where it stands: T, open on FROM, replaced under
// its own name by a whole copy of it beside it, synced, with its owner, group, mode and
// extended attributes, open for reading and writing on FD. 0, SECOND_NAMES where no such
// copy may take its place, or the errno of the failure (T then as it was).
int replace_under_name(const std::filesystem::path& t, int from, int& fd);
// Whether P is a temporary of make_temp not yet taken by a unit or put in place; the
// mark is taken: a unit that writes it in place still meets the fault seam.
bool take_held(const std::filesystem::path& p);

}  // namespace fio
