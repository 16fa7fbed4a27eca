#include "platform/runrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/journal.h"
#include "platform/os.h"
#include "platform/units.h"
#include "platform/wholefile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// One file the run made: its kind, absolute name and identity; for an old copy, the
// file whose content it holds.
struct Entry {
  Made kind = Made::Scratch;
  uint64_t dev = 0, ino = 0, born = 0;  // which file
  uint64_t changed = 0, size = 0;       // the state the run last left it in
  std::string path{}, target{};
  uint64_t target_dev = 0, target_ino = 0;  // for an old copy: the file it belongs to
  std::string fresh{};                      // and the file with the new content
};

uint64_t nanoseconds(const struct statx_timestamp& t) { return uint64_t(t.tv_sec) * 1000000000u + t.tv_nsec; }

// A file's identity: device, inode and the time it was made (nanoseconds; 0 where the
// file system does not keep it), so that a file made later under a freed inode's
// number is not taken for the one listed; and its state: the time of its last change,
// which only the system sets, and its size, so that a file the person wrote into once
// the run had left it is not taken for the run's. False for anything but a regular file;
// OWN, whether it is of the run's own user.
bool identity(int dirfd, const char* path, int flags, Entry& e, bool& own) {
  struct statx sx;
  const unsigned mask = STATX_TYPE | STATX_UID | STATX_INO | STATX_BTIME | STATX_CTIME | STATX_SIZE;
  if (::statx(dirfd, path, flags, mask, &sx) != 0 || !S_ISREG(sx.stx_mode)) return false;
  own = sx.stx_uid == ::geteuid();
  e.dev = uint64_t(makedev(sx.stx_dev_major, sx.stx_dev_minor));
  e.ino = uint64_t(sx.stx_ino);
  e.born = sx.stx_mask & STATX_BTIME ? nanoseconds(sx.stx_btime) : 0;
  e.changed = nanoseconds(sx.stx_ctime);
  e.size = uint64_t(sx.stx_size);
  return true;
}

bool same_file(const Entry& a, const Entry& b) {
  return a.path == b.path && a.dev == b.dev && a.ino == b.ino && a.born == b.born;
}

// E given the state its file is in now; false where the file named is no longer E's,
// or is not of the run's own user: no other file is ever the run's to remove or write,
// whatever a record lists (root's run likewise only root's). A temporary of root's save
// that took the owner of the file it replaces stays listed, and no later run removes it.
bool refresh(Entry& e) {
  Entry now = e;
  bool own = false;
  if (!identity(AT_FDCWD, e.path.c_str(), AT_SYMLINK_NOFOLLOW, now, own) || !own || !same_file(now, e)) return false;
  e = now;
  return true;
}

std::mutex g_mutex;
std::vector<Entry> g_made;   // what the run made and has not given up
bool g_disk = false;         // the record is written in the lock file
int g_fd = -1;               // the lock file
bool g_made_lock = false;    // this run made the lock file
off_t g_end = 0;             // where the next line of the record goes
off_t g_compacted = 0;       // the record's size when last written whole

std::string absolute_of(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return (ec ? p : a).lexically_normal().string();
}

// The record's lines: the process number, for whoever looks, then one line for each
// file made, "S", "T" or "J", device, inode, birth time, change time, size, the name's
// length and the name (and for "J" the length and name of the file the copy belongs
// to, that file's device and inode, and the length and name of the file with the new
// content), and "G" and the same for a file given up. A later line of a file gives the state
// the run left it in since. Lengths, not separators, end the names: a name may hold
// any byte.
std::string line_of(char kind, const Entry& e) {
  std::string l(1, kind);
  l += ' ' + std::to_string(e.dev) + ' ' + std::to_string(e.ino) + ' ' + std::to_string(e.born) + ' ' +
       std::to_string(e.changed) + ' ' + std::to_string(e.size) + ' ' + std::to_string(e.path.size()) + ' ' + e.path;
  if (kind == char(Made::OldCopy))
    l += ' ' + std::to_string(e.target.size()) + ' ' + e.target + ' ' + std::to_string(e.target_dev) + ' ' +
         std::to_string(e.target_ino) + ' ' + std::to_string(e.fresh.size()) + ' ' + e.fresh;
  return l + '\n';
}

std::string header() { return std::to_string(::getpid()) + "\n"; }

// Reads a number and the one blank after it from T at AT.
bool number(const std::string& t, std::size_t& at, uint64_t& v) {
  std::size_t k = at;
  v = 0;
  while (k < t.size() && t[k] >= '0' && t[k] <= '9') v = v * 10 + uint64_t(t[k++] - '0');
  if (k == at || k >= t.size() || t[k] != ' ') return false;
  at = k + 1;
  return true;
}

bool name(const std::string& t, std::size_t& at, std::string& n) {
  uint64_t len = 0;
  if (!number(t, at, len) || len > t.size() - at) return false;
  n = t.substr(at, len);
  at += len;
  return true;
}

// The files a record lists as made and not given up, in the order made. A line cut
// short (the run was killed while writing it) ends the record: its file was not used.
// Each name's last line is found by the name, so that the time grows as the record.
std::vector<Entry> parse(const std::string& t) {
  std::vector<Entry> out;
  std::unordered_map<std::string, std::size_t> last;  // name -> its entry in OUT
  std::vector<bool> listed;                           // OUT's entry not given up
  std::size_t at = t.find('\n');
  if (at == std::string::npos) return out;
  ++at;
  while (at + 2 < t.size()) {
    const char k = t[at];
    if (t[at + 1] != ' ') break;
    at += 2;
    Entry e;
    if (!number(t, at, e.dev) || !number(t, at, e.ino) || !number(t, at, e.born) || !number(t, at, e.changed) ||
        !number(t, at, e.size) || !name(t, at, e.path))
      break;
    if (k == char(Made::OldCopy)) {
      if (at >= t.size() || t[at++] != ' ' || !name(t, at, e.target)) break;
      // A record of an earlier version ends the line here: the identity of the file
      // and its new content are not known.
      if (at < t.size() && t[at] == ' ') {
        ++at;
        if (!number(t, at, e.target_dev) || !number(t, at, e.target_ino) || !name(t, at, e.fresh)) break;
      }
    }
    if (at >= t.size() || t[at++] != '\n') break;
    const bool made = k == char(Made::Scratch) || k == char(Made::Temporary) || k == char(Made::OldCopy);
    if (!made && k != 'G') break;
    const auto before = last.find(e.path);
    if (before != last.end() && (made || same_file(out[before->second], e))) {
      listed[before->second] = false;
      last.erase(before);
    }
    if (made) {
      e.kind = Made(k);
      out.push_back(std::move(e));
      listed.push_back(true);
      last.emplace(out.back().path, out.size() - 1);
    }
  }
  std::vector<Entry> left;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (listed[i]) left.push_back(std::move(out[i]));
  return left;
}

// Whether the file named E.path is still the one the record lists: a regular file of
// that identity (not a link, nor a file the person put in its place).
bool still_there(const Entry& e) {
  Entry now = e;
  return refresh(now);
}

// Whether that file is also as the run left it: no one has written into it since. What
// a gone run listed is removed or put back only then.
bool as_left(const Entry& e) {
  Entry now = e;
  return refresh(now) && now.changed == e.changed && now.size == e.size;
}

// Removes the file P, or finds it gone: false where it stays (a folder the run may
// not write).
bool unlinked(const std::string& p) { return ::unlink(p.c_str()) == 0 || errno == ENOENT; }

int write_at(const std::string& s, off_t at) {
  for (std::size_t done = 0; done < s.size();) {
    const ssize_t w = ::pwrite(g_fd, s.data() + done, s.size() - done, at + off_t(done));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? errno : EIO;
    done += std::size_t(w);
  }
  return 0;
}

// The record written anew: the header and ENTRIES.
int write_whole(const std::vector<Entry>& entries) {
  std::string s = header();
  for (const Entry& e : entries) s += line_of(char(e.kind), e);
  if (int e = write_at(s, 0)) return e;
  if (::ftruncate(g_fd, off_t(s.size())) != 0) return errno;
  g_end = g_compacted = off_t(s.size());
  return 0;
}

int append(const std::string& l) {
  if (int e = write_at(l, g_end)) return e;
  g_end += off_t(l.size());
  // Lines of files given up pile up over a long run: the record is written whole again
  // once they outweigh what it lists.
  if (g_end - g_compacted > 64 * 1024) return write_whole(g_made);
  return 0;
}

// A long session keeps its record under some hundred KB (the compaction above): a
// file larger than this was not written as a record.
constexpr std::size_t RECORD_MOST = 8u << 20;

// The record in FD into T; false where the file is larger than a record grows.
bool read_all(int fd, std::string& t) {
  char buf[16 * 1024];
  for (off_t at = 0;;) {
    const ssize_t r = ::pread(fd, buf, sizeof buf, at);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    t.append(buf, std::size_t(r));
    at += r;
    if (t.size() > RECORD_MOST) return false;
  }
  return true;
}

}  // namespace

int record_made(const fs::path& p, int fd, Made kind, const CopyOf& of) {
  Entry e;
  e.kind = kind;
  e.path = absolute_of(p);
  bool own = false;
  if (!identity(fd, "", AT_EMPTY_PATH, e, own)) return errno ? errno : EINVAL;
  if (kind == Made::OldCopy) {
    e.target = absolute_of(of.target);
    e.fresh = of.fresh.empty() ? std::string() : absolute_of(of.fresh);
    struct stat st;
    if (of.target_fd >= 0 && ::fstat(of.target_fd, &st) == 0) {
      e.target_dev = uint64_t(st.st_dev);
      e.target_ino = uint64_t(st.st_ino);
    }
  }
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_disk) {
    if (int err = append(line_of(char(kind), e))) return err;
    // The copy of an old content is what puts a file back after a power cut too; the
    // others only spare the folder what a killed run left.
    if (kind == Made::OldCopy && ::fdatasync(g_fd) != 0) return errno;
  }
  // A name made anew (the run removed its file by name) lists its new identity alone.
  auto same = std::find_if(g_made.begin(), g_made.end(), [&](const Entry& o) { return o.path == e.path; });
  if (same != g_made.end()) *same = std::move(e);
  else g_made.push_back(std::move(e));
  return 0;
}

void record_written(const fs::path& p) {
  const std::string a = absolute_of(p);
  std::lock_guard<std::mutex> g(g_mutex);
  for (Entry& e : g_made) {
    if (e.path != a) continue;
    const Entry before = e;
    if (refresh(e) && g_disk && (e.changed != before.changed || e.size != before.size))
      static_cast<void>(append(line_of(char(e.kind), e)));
    return;
  }
}

void record_gone(const fs::path& p) {
  const std::string a = absolute_of(p);
  std::lock_guard<std::mutex> g(g_mutex);
  for (auto it = g_made.begin(); it != g_made.end();) {
    if (it->path != a) {
      ++it;
      continue;
    }
    const Entry e = *it;
    it = g_made.erase(it);
    if (g_disk) static_cast<void>(append(line_of('G', e)));
  }
}

bool record_holds(const fs::path& p) {
  const std::string a = absolute_of(p);
  std::lock_guard<std::mutex> g(g_mutex);
  for (const Entry& e : g_made)
    if (e.path == a && still_there(e)) return true;
  return false;
}

int remove_made(std::string_view ending) {
  std::lock_guard<std::mutex> g(g_mutex);
  int removed = 0;
  for (auto it = g_made.begin(); it != g_made.end();) {
    if (it->kind != Made::Scratch || !fs::path(it->path).filename().string().ends_with(ending)) {
      ++it;
      continue;
    }
    const Entry e = *it;
    const bool there = still_there(e);
    if (there && !unlinked(e.path)) {  // stays listed, for a run that may remove it
      ++it;
      continue;
    }
    if (there) ++removed;
    it = g_made.erase(it);
    if (g_disk) static_cast<void>(append(line_of('G', e)));
  }
  return removed;
}

namespace {

// Whether P's file name is one of NAMES, in any case.
bool named_among(const std::string& p, std::span<const std::string_view> names) {
  const std::string leaf = fs::path(p).filename().string();
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return fio::iequal(n, leaf); });
}

}  // namespace

std::vector<std::string> take_record(std::span<const std::string_view> rewritten) {
  std::vector<Entry> left;
  bool made = false, writable = false;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    g_made.clear();
    g_fd = os::working_folder_lock(made, writable);
    g_made_lock = made;
    g_disk = false;
    if (g_fd < 0) return {};
    // The lock is this run's: the run whose record the file holds is gone. A file
    // too large to be a record is left as it is, the run's list kept in memory.
    std::string text;
    if (!made && !read_all(g_fd, text)) {
      g_fd = -1;
      return {};
    }
    left = parse(text);
  }
  // The put-back works on files and units of its own: the record is not held meanwhile.
  std::vector<std::string> said;
  std::vector<Entry> kept;
  // The temporaries that an old copy names as its new content, by name: each proves
  // the state its save left the file in, and goes with that copy once it is settled.
  std::unordered_map<std::string, const Entry*> fresh_of;
  for (const Entry& e : left)
    if (e.kind == Made::OldCopy && !e.fresh.empty()) fresh_of.emplace(e.fresh, nullptr);
  for (const Entry& e : left)
    if (auto f = fresh_of.find(e.path); e.kind == Made::Temporary && f != fresh_of.end()) f->second = &e;
  for (Entry& e : left) {
    struct stat st;
    if (e.kind != Made::OldCopy) {
      // Removed, or the person's file now: given up. One the run may not remove (a
      // folder it may not write) stays listed, for a start that may.
      if (as_left(e) && !fresh_of.count(e.path) && !named_among(e.path, rewritten) && !unlinked(e.path))
        kept.push_back(std::move(e));
      continue;
    }
    const auto f = e.fresh.empty() ? fresh_of.end() : fresh_of.find(e.fresh);
    const Entry* listed = f == fresh_of.end() ? nullptr : f->second;
    const Entry* fresh = listed && ::lstat(e.fresh.c_str(), &st) == 0 ? listed : nullptr;
    const bool proved = fresh && as_left(*fresh);
    // A copy changed since, or not the run's, is not put back; a missing one may stand
    // on a disk not mounted now.
    const bool missing = ::lstat(e.path.c_str(), &st) != 0 && errno == ENOENT;
    fio::PutBack p;
    if (missing || as_left(e))
      p = fio::put_back_left({e.path, e.target, proved ? e.fresh : std::string(), e.target_dev, e.target_ino, e.dev});
    if (!p.said.empty()) said.push_back(p.said);
    if (p.keep) {  // listed on, for the next run; a copy on a disk away with its new content
      if (proved || (missing && listed)) kept.push_back(*listed);
      kept.push_back(std::move(e));
    } else if (proved && !unlinked(e.fresh)) {
      kept.push_back(*listed);
    }
  }
  std::lock_guard<std::mutex> g(g_mutex);
  g_made.insert(g_made.begin(), kept.begin(), kept.end());
  g_disk = writable && write_whole(g_made) == 0;
  return said;
}

void end_record() {
  std::lock_guard<std::mutex> g(g_mutex);
  // What the run leaves (its scratch files, the results the next run rewrites; an old
  // copy not put back) stays listed for the next run, which removes it or puts it back.
  // Each is listed in the state the run leaves it in; a copy on a disk not mounted now
  // stays listed as it was, with the file of its new content.
  std::unordered_set<std::string> away;  // names listed as they were
  for (const Entry& e : g_made) {
    struct stat st;
    if (e.kind == Made::OldCopy && ::lstat(e.path.c_str(), &st) != 0 && errno == ENOENT &&
        fio::on_missing_disk(e.path, e.dev)) {
      away.insert(e.path);
      if (!e.fresh.empty()) away.insert(e.fresh);
    }
  }
  std::erase_if(g_made, [&](Entry& e) { return !away.count(e.path) && !refresh(e); });
  const bool listed = g_disk && !g_made.empty();
  if (listed) static_cast<void>(write_whole(g_made));
  // The lock file goes, whoever made it, where it lists nothing now: the run's record
  // with nothing left, or one this run made and could not write into.
  const bool remove = g_disk ? !listed : g_made_lock;
  g_made.clear();
  g_disk = false;
  g_fd = -1;
  os::release_working_folder(remove);
}

std::vector<LeftCopy> copies_listed(const fs::path& target) {
  const std::string a = absolute_of(target);
  std::lock_guard<std::mutex> g(g_mutex);
  std::vector<LeftCopy> out;
  for (const Entry& e : g_made)
    if (e.kind == Made::OldCopy && e.target == a)
      out.push_back({e.path, e.target, e.fresh, e.target_dev, e.target_ino, e.dev});
  return out;
}

}  // namespace platform
