#include "platform/leftovers.h"

#include <signal.h>

#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

// The scratch files a run names after its process: prefix and process number. The
// law files of the drivers, "il" and two digits, are matched apart. Files that also
// carry the process number but that a person may keep are not here: the command
// trace "exec" PID ".dbg", the report "clos" PID ".tmp" of the units left open, the
// law exchange files "vlaw" PID ".swp" and the ME10 outputs.
constexpr std::array<std::string_view, 22> SCRATCH_PREFIXES = {
    "va.",   "xy.",    "sva.",   "svn.",  "svg.",  "leg.",  "tmp.",  "stam.",    "TRAS.",    "camma.", "spinta.",
    "press.", "dati.", "pbie.", "incid.", "fcb.", "_sca_.", "varlo.", "INGR.", "temp.", "Tmpfile.", "Stamfor."};

// DIGITS as a process number: decimal, without a leading zero, at most INT_MAX; else 0.
int process_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 10 || digits.front() == '0') return 0;
  long long v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v <= INT_MAX ? int(v) : 0;
}

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "~" name "." pid "." serial ".tmp", the name not empty.
int temporary_pid(std::string_view n) {
  if (!n.starts_with('~') || !n.ends_with(".tmp")) return 0;
  n.remove_prefix(1);
  n.remove_suffix(4);
  const std::size_t s = n.rfind('.');
  if (s == std::string_view::npos || !all_digits(n.substr(s + 1))) return 0;
  n = n.substr(0, s);
  const std::size_t p = n.rfind('.');
  if (p == std::string_view::npos || p == 0) return 0;
  return process_number(n.substr(p + 1));
}

int scratch_pid(std::string_view n) {
  for (std::string_view prefix : SCRATCH_PREFIXES)
    if (n.starts_with(prefix)) return process_number(n.substr(prefix.size()));
  // "il" and the driver's two digits, 01 to 40.
  if (n.size() > 5 && n.starts_with("il") && n[4] == '.' && all_digits(n.substr(2, 2))) {
    const int d = (n[2] - '0') * 10 + (n[3] - '0');
    if (d >= 1 && d <= 40) return process_number(n.substr(5));
  }
  return 0;
}

// The system says no such process: a process that lives, or one this user may not
// signal, keeps its files.
bool gone(int pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int leftover_pid(std::string_view name) {
  if (int p = temporary_pid(name)) return p;
  return scratch_pid(name);
}

int remove_leftovers(std::string_view folder, bool with_scratch) {
  int removed = 0;
  std::error_code ec;
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const int pid = with_scratch ? leftover_pid(name) : temporary_pid(name);
    std::error_code e;
    if (pid == 0 || it->is_symlink(e) || !it->is_regular_file(e)) continue;
    if (gone(pid) && fs::remove(it->path(), e)) ++removed;
  }
  return removed;
}

void remove_leftovers_once(std::string_view folder, bool with_scratch) {
  static std::mutex lock;
  static std::set<fs::path> swept;
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  {
    std::lock_guard<std::mutex> g(lock);
    if (!swept.insert(dir).second) return;
  }
  remove_leftovers(dir.string(), with_scratch);
}

}  // namespace platform
