#pragma once
// Portability services of the operating system: environment, clocks, the process id,
// paths, file deletion and copy, and outside programs started with an argument list.
// No service here ever hands a text to a command interpreter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// Environment variables of the process. get_env gives false when the variable is unset.
bool get_env(std::string_view name, std::string& value);
bool set_env(std::string_view name, std::string_view value);

// Local time of day, to the hundredth of a second.
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
TimeOfDay time_of_day();
// 24-character local date and time, "Wed Jun 30 21:49:08 1993".
std::string date_text();

// Milliseconds of a clock that never goes back (not the time of day).
int64_t monotonic_ms();
void sleep_ms(int ms);

// The operating system's id of this process.
int process_id();

// The working folder taken for this run alone, so that a second run started there
// cannot mix its laws and scratch files with this one's: the folder itself is locked
// (flock) while the run lives, whatever stands at the lock file's name, and a lock left
// by a run that is gone is free. take_working_folder gives false when a live run holds
// the folder. Where the file system grants no lock, the run goes on unlocked and keeps
// its record in memory, and working_folder_notice says NoLock.
// The lock file "varlo.lck" holds the run's record (platform/runrecord.h) only where it
// is the run's own: a regular file of the run's user with no other name, never opened
// through a link; one the run makes where nothing stands. Whatever else stands there
// (a link, a second name of a file, another user's file, a FIFO, a folder) is never
// opened, read nor written, and working_folder_notice says which it is: the run keeps
// its record in memory.
// working_folder_lock gives the descriptor of the lock file where it holds the record
// (-1 otherwise), whether this run made it and whether it may write it.
// release_working_folder lets the folder go, and with REMOVE removes the lock file too,
// where it holds the record and its name is still the file held.
inline constexpr std::string_view WORKING_FOLDER_LOCK = "varlo.lck";
enum class FolderNotice {
  None,
  NoLock,
  LockFileLink,
  LockFileOtherNames,
  LockFileOtherUser,
  LockFileNotAFile,
};
bool take_working_folder();
FolderNotice working_folder_notice();
int working_folder_lock(bool& made, bool& writable);
void release_working_folder(bool remove);
// The folder that holds the running program, without a final separator; empty when
// the system does not tell.
std::string program_folder();

// Absolute, normalised form of a name relative to the working directory.
std::string full_path(std::string_view name);
// The 8.3 short form of a path is the path itself; false when nothing exists there.
bool short_path(std::string_view path, std::string& out);
// Directory (with its final separator), base name and extension (without the dot).
// Both "/" and "\" separate folders, since stored names may come from Windows.
struct PathParts {
  std::string dir, name, ext;
};
PathParts split_path(std::string_view path);

// True when the name matches a pattern with "*" (any run) and "?" (one character).
bool wildcard_match(std::string_view pattern, std::string_view name);
// Deletes exactly the named file; false when it could not be deleted.
bool remove_file(std::string_view name);
// Deletes every regular file matching the pattern ("*.1234", "dir/xy.*"), matched in
// the pattern's folder (the working directory when it names none); returns the count.
int remove_matching(std::string_view pattern);
// Copies a file over the destination; false with the reason when it failed, and then
// the source is untouched.
bool copy_file(std::string_view from, std::string_view to, std::string& reason);

// Runs a program (args[0], looked up in PATH when it holds no "/") with the other
// elements as its arguments, and waits for it to end. start_error is the errno of a
// start that failed (0 when the program ran); exit_status is its exit code, or -1
// when it ended on a signal or did not start.
struct RunResult {
  int start_error = 0;
  int exit_status = -1;
};
RunResult run_program(const std::vector<std::string>& args, bool discard_output = false);

// Sends a file to the system's print command "lp" and waits for it.
RunResult print_file(std::string_view name);

}  // namespace platform::os
