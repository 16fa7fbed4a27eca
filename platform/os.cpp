#include "platform/os.h"

#include <fcntl.h>
#include <sys/file.h>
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
int folder_fd = -1;  // the lock file this run holds
fs::path folder_lock;
bool folder_made = false;      // this run made the lock file
bool folder_record = false;    // it is a regular file of the run's own user
bool folder_writable = false;  // and the run may write it

// Whether the name of the lock file still is the file held (not a link, nor a file
// made there since the one held was removed).
bool still_named(int fd, const fs::path& name) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::lstat(name.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

bool take_working_folder() {
  std::lock_guard<std::mutex> g(folder_mutex);
  std::error_code ec;
  const fs::path p = fs::absolute(fs::path(WORKING_FOLDER_LOCK), ec);
  if (ec) return true;
  if (folder_fd >= 0) {
    if (p == folder_lock) return true;
    if (folder_made && still_named(folder_fd, folder_lock)) ::unlink(folder_lock.c_str());
    ::close(folder_fd);
    folder_fd = -1;
  }
  // The name is opened as it stands, never through a link, and without waiting (a FIFO
  // of that name opens at once).
  const int how = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  for (;;) {
    // flock needs no write access: a lock file this run may not write (another user's,
    // or read-only) is locked read-only. Only where none exists or can be made, or the
    // name is a link, does the run go without a lock.
    bool made = true, writable = true;
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | how, 0644);
    if (fd < 0 && errno == EEXIST) {
      made = false;
      fd = ::open(p.c_str(), O_RDWR | how);
      if (fd < 0) {
        writable = false;
        fd = ::open(p.c_str(), O_RDONLY | how);
      }
      if (fd < 0 && errno == ENOENT) continue;  // removed meanwhile by the run that made it
    }
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return !held;
    }
    // The file locked must still be the one of that name: a run that ended removes its
    // own after another had opened it, and then the name is taken anew. What the file
    // holds (the record of the run that held it last) is the run record's to read, and
    // only where the file is a regular file of this run's user: whatever else stands
    // there is locked and never read nor written.
    struct stat a {};
    if (still_named(fd, p) && ::fstat(fd, &a) == 0) {
      folder_fd = fd;
      folder_lock = p;
      folder_made = made;
      folder_record = S_ISREG(a.st_mode) && a.st_uid == ::geteuid();
      folder_writable = folder_record && writable && (made || ::geteuid() != 0 || (a.st_mode & 0222) != 0);
      return true;
    }
    ::close(fd);
  }
}

int working_folder_lock(bool& made, bool& writable) {
  std::lock_guard<std::mutex> g(folder_mutex);
  made = folder_made;
  writable = folder_writable;
  return folder_record ? folder_fd : -1;
}

void release_working_folder(bool remove) {
  std::lock_guard<std::mutex> g(folder_mutex);
  if (folder_fd < 0) return;
  // Removed while still locked, so that no run takes the file on its way out; by name
  // only while the name is still the file held, so that a lock file removed by hand
  // and made anew by a later run stays that run's.
  if (remove && folder_record && still_named(folder_fd, folder_lock)) ::unlink(folder_lock.c_str());
  ::close(folder_fd);
  folder_fd = -1;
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
