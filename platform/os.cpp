#include "platform/os.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/faults.h"
#include "platform/readfile.h"
#include "platform/units.h"

extern char** environ;

namespace fs = std::filesystem;

namespace platform::os {

bool get_env(std::string_view name, std::string& value) {
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return false;
  value = v;
  return true;
}

bool set_env(std::string_view name, std::string_view value) {
  return ::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) == 0;
}

namespace {
struct tm local_now(long& nsec) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  nsec = ts.tv_nsec;
  struct tm t {};
  localtime_r(&ts.tv_sec, &t);
  return t;
}
}  // namespace

TimeOfDay time_of_day() {
  long nsec = 0;
  struct tm t = local_now(nsec);
  return {t.tm_hour, t.tm_min, t.tm_sec, int(nsec / 10000000)};
}

std::string date_text() {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  long nsec = 0;
  struct tm t = local_now(nsec);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %04d", days[t.tm_wday % 7],
                months[t.tm_mon % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
  return buf;
}

int64_t monotonic_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleep_ms(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int process_id() { return int(::getpid()); }

namespace {
std::mutex folder_mutex;
int folder_fd = -1;  // the working folder, locked while the run lives
fs::path folder_held;
FolderNotice folder_notice = FolderNotice::None;
int lock_fd = -1;  // the lock file, where it holds the run's record
fs::path folder_lock;
bool lock_made = false;      // this run made the lock file
bool lock_writable = false;  // and may write it

// Whether the name of the lock file still is the file held (not a link, nor a file
// made there since the one held was removed).
bool still_named(int fd, const fs::path& name) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::lstat(name.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether ST is a file the run may keep its record in: a regular file of the run's
// own user with no other name, so that no file of the person's is written through it.
bool own_file(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// The folder and the lock file let go: the run holds no folder.
void let_go() {
  if (lock_fd >= 0) ::close(lock_fd);
  if (folder_fd >= 0) ::close(folder_fd);
  lock_fd = folder_fd = -1;
  folder_notice = FolderNotice::None;
  folder_held.clear();
}

// Why a lock file of status ST is not the run's own.
FolderNotice not_own(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return FolderNotice::LockFileLink;
  if (!S_ISREG(st.st_mode)) return FolderNotice::LockFileNotAFile;
  if (st.st_uid != ::geteuid()) return FolderNotice::LockFileOtherUser;
  return FolderNotice::LockFileOtherNames;
}

// The lock file at P taken as the run's record, under the folder's lock: made where
// nothing stands there, opened where the run's own file does. None, or why the run
// keeps its record in memory; false where a run of an earlier version, which locks the
// lock file alone, holds it.
bool open_record(const fs::path& p, FolderNotice& notice) {
  notice = FolderNotice::None;
  // Never through a link, and without waiting (a FIFO put there meanwhile opens at once).
  const int how = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  for (int tries = 0; tries < 8; ++tries) {
    bool made = true, writable = true;
    struct stat st {};
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | how, 0644);
    if (fd < 0 && errno == EEXIST) {
      made = false;
      if (::lstat(p.c_str(), &st) != 0) continue;  // removed meanwhile
      if (!own_file(st)) {
        notice = not_own(st);
        return true;
      }
      fd = ::open(p.c_str(), O_RDWR | how);
      if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        writable = false;
        fd = ::open(p.c_str(), O_RDONLY | how);
      }
      if (fd < 0 && errno == ENOENT) continue;
      if (fd < 0 && errno == ELOOP) notice = FolderNotice::LockFileLink;
    }
    if (fd < 0) return true;  // none can be made (a folder the run may not write)
    // What was opened must still be the run's own file at that name.
    if (::fstat(fd, &st) != 0 || !own_file(st) || !still_named(fd, p)) {
      notice = own_file(st) ? FolderNotice::LockFileLink : not_own(st);
      if (made && still_named(fd, p)) ::unlink(p.c_str());  // the run's own, of no use
      ::close(fd);
      return true;
    }
    if (fio::lock_at_once(fd) == EWOULDBLOCK) {
      ::close(fd);
      return false;
    }
    lock_fd = fd;
    folder_lock = p;
    lock_made = made;
    // Root honours a read-only lock file as any user must.
    lock_writable = writable && (made || ::geteuid() != 0 || (st.st_mode & 0222) != 0);
    return true;
  }
  return true;
}
}  // namespace

bool take_working_folder() {
  std::lock_guard<std::mutex> g(folder_mutex);
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  if (ec) return true;
  if (!folder_held.empty()) {
    if (here == folder_held) return true;
    if (lock_made && lock_fd >= 0 && still_named(lock_fd, folder_lock)) ::unlink(folder_lock.c_str());
    let_go();
  }
  folder_held = here;
  lock_made = lock_writable = false;
  // The folder itself is locked, so that one run holds it whatever stands at the lock
  // file's name, or nothing; flock needs no right to write it.
  folder_fd = ::open(here.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int refused = folder_fd < 0 ? errno : fio::lock_at_once(folder_fd);
  if (refused == EWOULDBLOCK) {
    let_go();
    return false;
  }
  if (refused != 0) {
    // No lock to be had (a file system that keeps none): the run goes on, its record in
    // memory alone, since a record found here may be a live run's.
    if (folder_fd >= 0) ::close(folder_fd);
    folder_fd = -1;
    folder_notice = FolderNotice::NoLock;
    return true;
  }
  if (!open_record(here / WORKING_FOLDER_LOCK, folder_notice)) {
    let_go();
    return false;
  }
  return true;
}

FolderNotice working_folder_notice() {
  std::lock_guard<std::mutex> g(folder_mutex);
  return folder_notice;
}

int working_folder_lock(bool& made, bool& writable) {
  std::lock_guard<std::mutex> g(folder_mutex);
  made = lock_fd >= 0 && lock_made;
  writable = lock_fd >= 0 && lock_writable;
  return lock_fd;
}

void release_working_folder(bool remove) {
  std::lock_guard<std::mutex> g(folder_mutex);
  if (folder_held.empty()) return;
  // Removed while the folder is still locked, so that no run takes the file on its way
  // out; by name only while the name is still the file held, so that a file put at the
  // name meanwhile stays.
  if (remove && lock_fd >= 0 && still_named(lock_fd, folder_lock)) ::unlink(folder_lock.c_str());
  let_go();
}

std::string program_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return {};
  return exe.parent_path().string();
}

std::string full_path(std::string_view name) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(std::string(name)), ec);
  if (ec) return std::string(name);
  return p.lexically_normal().string();
}

bool short_path(std::string_view path, std::string& out) {
  std::error_code ec;
  if (path.empty() || !fs::exists(fs::path(std::string(path)), ec)) return false;
  out = std::string(path);
  return true;
}

PathParts split_path(std::string_view path) {
  PathParts r;
  std::size_t s = path.find_last_of("/\\");
  std::string_view file = path;
  if (s != std::string_view::npos) {
    r.dir = std::string(path.substr(0, s + 1));
    file = path.substr(s + 1);
  }
  std::size_t d = file.rfind('.');
  if (d == std::string_view::npos) {
    r.name = std::string(file);
  } else {
    r.name = std::string(file.substr(0, d));
    r.ext = std::string(file.substr(d + 1));
  }
  return r;
}

bool wildcard_match(std::string_view p, std::string_view n) {
  // Greedy match with one back-track point for the last "*".
  std::size_t i = 0, j = 0, star = std::string_view::npos, mark = 0;
  while (j < n.size()) {
    if (i < p.size() && (p[i] == '?' || p[i] == n[j])) {
      ++i;
      ++j;
    } else if (i < p.size() && p[i] == '*') {
      star = i++;
      mark = j;
    } else if (star != std::string_view::npos) {
      i = star + 1;
      j = ++mark;
    } else {
      return false;
    }
  }
  while (i < p.size() && p[i] == '*') ++i;
  return i == p.size();
}

bool remove_file(std::string_view name) {
  if (name.empty()) return false;
  std::error_code ec;
  return fs::remove(fs::path(std::string(name)), ec) && !ec;
}

int remove_matching(std::string_view pattern) {
  PathParts parts = split_path(pattern);
  std::string file_pattern(pattern.substr(parts.dir.size()));
  if (file_pattern.empty()) return 0;
  fs::path dir = parts.dir.empty() ? fs::path(".") : fs::path(parts.dir);
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    if (wildcard_match(file_pattern, it->path().filename().string())) doomed.push_back(it->path());
  }
  int count = 0;
  for (const fs::path& p : doomed) {
    std::error_code ec3;
    if (fs::remove(p, ec3)) ++count;
  }
  return count;
}

bool copy_file(std::string_view from, std::string_view to, std::string& reason) {
  std::error_code ec;
  fs::path src{std::string(from)}, dst{std::string(to)};
  if (from.empty() || to.empty()) {
    reason = "empty file name";
    return false;
  }
  if (!fs::is_regular_file(src, ec)) {
    reason = "no such file";
    return false;
  }
  if (fs::exists(dst, ec) && fs::equivalent(src, dst, ec)) {
    reason = "source and destination are the same file";
    return false;
  }
  // The copy is written whole, or the file it replaces stays as it was.
  std::string text;
  if (fio::read_file(src.string(), text) != 0) {
    reason = "read error";
    return false;
  }
  if (int e = fio::write_file(dst.string(), text)) {
    reason = fio::error_text(e);
    return false;
  }
  return true;
}

RunResult run_program(const std::vector<std::string>& args, bool discard_output) {
  RunResult r;
  if (args.empty() || args[0].empty()) {
    r.start_error = ENOENT;
    return r;
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (discard_output) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    r.start_error = rc;
    return r;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      r.start_error = errno;
      return r;
    }
  }
  r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

RunResult print_file(std::string_view name) {
  // A name starting with "-" would be read as an option of lp.
  std::string arg(name);
  if (!arg.empty() && arg[0] == '-') arg = "./" + arg;
  return run_program({"lp", arg}, true);
}

}  // namespace platform::os
