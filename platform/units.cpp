#include "platform/units.h"

#include <fcntl.h>
#include <sys/single_threaded.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/runrecord.h"

namespace fs = std::filesystem;

namespace fio {
namespace {

enum class LastOp { None, Read, Write };

struct Unit {
  std::FILE* f = nullptr;
  std::string name;  // as given to open, trimmed
  std::string path;  // the file opened on this machine
  fs::path canon;    // canonical absolute path, for inquiry by name
  bool formatted = true;
  bool scratch = false;
  bool readonly = false;
  int refused = 0;  // why a read-only unit refuses every change (an errno)
  // A unit in place on a file that was there and that the run's record does not list:
  // a person's file of a scratch file's name, which the unit only reads; or a name that
  // is another user's link. The close never removes it.
  bool foreign = false;
  // The file has other names the person did not choose: a unit that writes where it
  // stands replaces it under its own name by a copy before its first change, and goes
  // on there, so that no other name changes; a unit written whole puts its temporary in
  // its place by a rename.
  bool replace = false;
  // Whole-file writing: the unit's writes go to TEMP, a file beside the one named, put
  // in its place by the close when every write, the flush and the close succeeded.
  // An existing file gets its temporary at the first write, holding what the unit
  // had passed before it; a missing one from the open. Units that write in place
  // (scratch, append, the traces) have WHOLE false.
  bool whole = true;
  std::string temp;
  // A temporary of make_temp written in place: a file kept, held back for its writer's
  // put_in_place, whose writes go through the fault seam as a whole file's do.
  bool held = false;
  int fail = 0;  // errno of the first write, flush or close that failed, 0 while none
  bool wrote = false;  // a write or a cut was asked of the unit
  // Formatted units: start of the latest lines passed since the open or the last
  // rewind (at most MAX_STARTS), so that BACKSPACE steps back exactly one; beyond
  // them the line end before is looked up on disk. Unformatted records are stepped
  // back over by their trailing byte count and need no list.
  std::vector<int64_t> starts;
  // Stream buffer of the unit, larger than the default, held for as long as the unit
  // is open: the result files of the analyses take one record per step.
  std::unique_ptr<char[]> buffer;
  // Records written one after another wait here, framed, and reach the stream in one
  // piece when it fills or before anything else is done with the unit.
  std::unique_ptr<unsigned char[]> pend;
  std::size_t pend_n = 0;
  int64_t pos = 0;     // current position in bytes
  bool tail = false;   // data may lie beyond pos: the next write truncates first
  // Where the file ends after the writes since the truncation point, or -1. Writes
  // go over what the file held before, and the file is cut here before anything can
  // see past it (a read, a step back, a flush, the close): a file written anew in
  // place keeps its blocks instead of being emptied and grown again.
  int64_t cut_at = -1;
  bool eof = false;    // the last read met the end of the file
  LastOp last = LastOp::None;
};

constexpr std::size_t MAX_STARTS = 4096;
constexpr std::size_t STREAM_BUFFER = 64 * 1024;
constexpr std::size_t PENDING = 64 * 1024;

std::mutex g_mutex;

// The unit table's lock. While the process has never had a second thread nothing can
// race on the table, and the lock is not taken: the C library keeps the flag, and only
// the calling thread could start another one, which no unit operation does.
class UnitLock {
 public:
  UnitLock() : held_(!__libc_single_threaded) {
    if (held_) g_mutex.lock();
  }
  ~UnitLock() {
    if (held_) g_mutex.unlock();
  }
  UnitLock(const UnitLock&) = delete;
  UnitLock& operator=(const UnitLock&) = delete;

 private:
  bool held_;
};
std::map<int, Unit> g_units;

// The waiting records to the file, straight from the pending buffer, without a copy
// into the stream: the stream is flushed first, so that its own data reach the file
// before them and it forgets the position it kept (it asks the system for it when it
// next needs it).
bool drain(Unit& u) {
  if (u.pend_n == 0) return true;
  const std::size_t n = u.pend_n;
  u.pend_n = 0;
  if (std::fflush(u.f) != 0) return false;
  return write_all(fileno(u.f), u.pend.get(), n) == 0;
}

// At the end of the run the units left open give their data to the system while
// their buffers still exist. A file written whole that was never closed is not put in
// place: its temporary goes (by its name alone: the run's record may have ended before
// this, and a record that still lists it finds it gone).
struct FlushAtExit {
  ~FlushAtExit() {
    for (auto& [n, u] : g_units) {
      if (!u.temp.empty()) {
        ::unlink(u.temp.c_str());
      } else if (u.f && drain(u)) {
        std::fflush(u.f);
      }
    }
  }
} g_flush_at_exit;

// A line start passed; the oldest half is dropped when the list is full.
void push_start(Unit& u, int64_t start) {
  if (u.starts.size() >= MAX_STARTS)
    u.starts.erase(u.starts.begin(), u.starts.begin() + std::ptrdiff_t(MAX_STARTS / 2));
  u.starts.push_back(start);
}

// A fixed field as a name: up to its first NUL, without trailing blanks.
std::string_view clean_name(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A mode text: trailing blanks dropped, upper case.
std::string mode_text(std::string_view s) {
  s = clean_name(s);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  std::string r(s);
  for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// The units below FAST_UNITS (every fixed and GETUNIT number but the largest) by
// index: a result file takes one look-up per record.
constexpr int FAST_UNITS = 128;
Unit* g_fast[FAST_UNITS] = {};

Unit* find_unit(int unit) {
  if (unit >= 0 && unit < FAST_UNITS) return g_fast[unit];
  auto it = g_units.find(unit);
  return it == g_units.end() ? nullptr : &it->second;
}

// Puts the stream at pos before a read that follows a write (or the other way round).
bool sync_to(Unit& u) {
  return drain(u) && fseeko(u.f, off_t(u.pos), SEEK_SET) == 0;
}

// The end of the file put where the writes left it.
bool apply_cut(Unit& u) {
  if (!drain(u)) return false;
  if (u.cut_at < 0) return true;
  const int64_t at = u.cut_at;
  u.cut_at = -1;
  if (std::fflush(u.f) != 0) return false;
  // A file that already ends there is left alone: cutting it costs the file system
  // as much as a real cut.
  struct stat st;
  if (fstat(fileno(u.f), &st) == 0 && int64_t(st.st_size) == at) return true;
  return ftruncate(fileno(u.f), off_t(at)) == 0;
}

int prepare_read(Unit& u) {
  if (!apply_cut(u)) return IOS_IO_ERROR;
  if (u.last == LastOp::Write) {
    if (!sync_to(u)) return IOS_IO_ERROR;
  }
  u.last = LastOp::Read;
  return 0;
}

// The first failure of a unit that changes its file: ERR, or the errno the system
// left (EIO when none). The unit keeps it: its file is not put in place.
int failed(Unit& u, int err = 0) {
  if (u.fail == 0) u.fail = err ? err : errno ? errno : EIO;
  note_error(u.fail);
  return IOS_IO_ERROR;
}

// A whole-file unit on an existing file moves to its temporary before its first
// change: what the unit has passed is copied there, and it goes on there.
int to_temp(Unit& u) {
  int fd = -1;
  std::string t;
  if (int e = new_temp(u.canon, t, fd)) return e;
  int e = copy_head(fileno(u.f), fd, u.pos);
  std::FILE* f = e ? nullptr : fdopen(fd, "w+b");
  if (!f) {
    if (!e) e = errno;
    ::close(fd);
    drop_temp(t);
    return e;
  }
  std::fclose(u.f);  // only read so far: nothing of it is lost
  u.f = f;
  setvbuf(u.f, u.buffer.get(), _IOFBF, STREAM_BUFFER);
  u.temp = std::move(t);
  u.replace = false;  // the temporary is the unit's own
  u.tail = false;
  u.cut_at = -1;
  u.last = LastOp::None;
  return 0;
}

// A unit that writes in place a file with other names moves to the copy that takes the
// file's place under its own name (replace_under_name), at the same position.
int to_own_name(Unit& u) {
  if (!drain(u) || std::fflush(u.f) != 0) return errno ? errno : EIO;
  int fd = -1;
  if (int e = replace_under_name(u.canon, fileno(u.f), fd)) return e;
  std::FILE* f = fdopen(fd, "r+b");
  if (!f) {
    const int e = errno;
    ::close(fd);
    return e;
  }
  std::fclose(u.f);
  u.f = f;
  setvbuf(u.f, u.buffer.get(), _IOFBF, STREAM_BUFFER);
  u.replace = false;
  u.last = LastOp::None;
  return sync_to(u) ? 0 : errno ? errno : EIO;
}

// The unit made ready to change its file (a write or a cut): refused for a file the
// person may not write and after a failed change; counted by the fault seam.
int to_change(Unit& u) {
  u.wrote = true;
  if (int e = u.whole || u.held ? injected(Fault::Write) : 0) return failed(u, e);
  if (u.fail) return IOS_IO_ERROR;
  if (u.readonly) return failed(u, u.refused);
  if (u.whole && u.temp.empty()) [[unlikely]] {
    if (int e = to_temp(u)) return failed(u, e);
  } else if (u.replace) [[unlikely]] {
    if (int e = to_own_name(u)) return failed(u, e);
  }
  return 0;
}

// Inlined: it stands on the path of every record written.
[[gnu::always_inline]] inline int prepare_write(Unit& u) {
  if (int s = to_change(u)) return s;
  if (u.last != LastOp::Write || u.tail) {
    if (!sync_to(u)) return failed(u);
  }
  if (u.tail) {
    // A sequential write makes this record the last one of the file: the file is cut
    // after the last of the writes that follow.
    u.cut_at = u.pos;
    u.tail = false;
  }
  u.last = LastOp::Write;
  u.eof = false;
  return 0;
}

// Buffers of closed units, for the units opened next: an analysis opens and closes its
// files at every run, and memory given back to the system at each close and taken again
// at each open costs it more than many of its steps.
constexpr std::size_t SPARE_BUFFERS = 16;
std::vector<std::unique_ptr<char[]>> g_spare_streams;
std::vector<std::unique_ptr<unsigned char[]>> g_spare_pending;

template <class T>
std::unique_ptr<T[]> take_buffer(std::vector<std::unique_ptr<T[]>>& spare, std::size_t n) {
  if (spare.empty()) return std::unique_ptr<T[]>(new T[n]);
  std::unique_ptr<T[]> b = std::move(spare.back());
  spare.pop_back();
  return b;
}

template <class T>
void keep_buffer(std::vector<std::unique_ptr<T[]>>& spare, std::unique_ptr<T[]>& b) {
  if (b && spare.size() < SPARE_BUFFERS) spare.push_back(std::move(b));
}

// Ends the unit's connection. A whole-file unit puts its temporary in place only when
// every change, the flush and the close succeeded; else it removes it, and the file
// named stays as it was.
int close_unit(std::map<int, Unit>::iterator it, bool del) {
  Unit& u = it->second;
  if (u.f) {
    if (!apply_cut(u) || std::fflush(u.f) != 0) failed(u);
    const bool seam = u.wrote && (u.whole || u.held);
    if (int e = seam ? injected(Fault::Flush) : 0) failed(u, e);
    // A file to be put in place is synced on the descriptor that wrote it: a file the
    // person may write but not read is never opened again. Scratch files are not.
    const bool kept = !del && !u.scratch && (!u.temp.empty() || (u.held && u.wrote));
    if (kept && !u.fail && fsync(fileno(u.f)) != 0) failed(u);
    if (std::fclose(u.f) != 0) failed(u);
    if (int e = seam ? injected(Fault::Close) : 0) failed(u, e);
  }
  u.f = nullptr;
  keep_buffer(g_spare_streams, u.buffer);
  keep_buffer(g_spare_pending, u.pend);
  if (del && !u.scratch) {
    if (!u.temp.empty()) drop_temp(u.temp);
    std::error_code ec;
    if (!u.foreign) fs::remove(u.path, ec);
    platform::record_gone(u.canon);
  } else if (u.temp.empty()) {
    // A scratch file the run wrote where it stands is listed as it leaves it.
    if (!u.foreign) platform::record_written(u.canon);
  } else {
    if (u.fail) {
      drop_temp(u.temp);
    } else if (int e = put_in_place(u.temp, u.canon.string())) {
      failed(u, e);
    }
  }
  const int ios = u.fail ? IOS_IO_ERROR : 0;
  if (it->first >= 0 && it->first < FAST_UNITS) g_fast[it->first] = nullptr;
  g_units.erase(it);
  return ios;
}

// Reads one byte at an absolute offset (used only by the backspace fallback).
int byte_at(Unit& u, int64_t off) {
  unsigned char c;
  if (pread(fileno(u.f), &c, 1, off_t(off)) != 1) return -1;
  return c;
}

// The unit table's lock serialises every use of a stream: the unlocked stdio calls
// spare a second lock per call.
bool read_exact(std::FILE* f, void* p, std::size_t n) {
  return fread_unlocked(p, 1, n, f) == n;
}

uint32_t le32(const unsigned char* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void put_le32(unsigned char* b, uint32_t v) {
  b[0] = static_cast<unsigned char>(v);
  b[1] = static_cast<unsigned char>(v >> 8);
  b[2] = static_cast<unsigned char>(v >> 16);
  b[3] = static_cast<unsigned char>(v >> 24);
}

// Reads the head of the next record. Returns 0, IOS_EOF or an error.
int record_head(Unit& u, uint32_t& len) {
  // Byte by byte from the stream's buffer: cheaper than a call that copies four.
  unsigned char b[4];
  std::size_t n = 0;
  for (int c; n < 4 && (c = getc_unlocked(u.f)) != EOF;) b[n++] = static_cast<unsigned char>(c);
  if (n == 0) {
    if (std::ferror(u.f)) return IOS_IO_ERROR;
    u.eof = true;
    return IOS_EOF;
  }
  if (n < 4) return IOS_BAD_RECORD;
  len = le32(b);
  return 0;
}

void record_passed(Unit& u, uint32_t len, int64_t start) {
  u.pos = start + 8 + int64_t(len);
  u.tail = true;
}

int record_tail(Unit& u, uint32_t len, int64_t start) {
  unsigned char b[4];
  if (!read_exact(u.f, b, 4) || le32(b) != len) return IOS_BAD_RECORD;
  record_passed(u, len, start);
  return 0;
}

}  // namespace

bool iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string host_path(std::string_view name) {
  std::string s(clean_name(name));
  std::replace(s.begin(), s.end(), '\\', '/');
  if (s.empty()) return s;
  std::error_code ec;
  fs::path p(s);
  if (fs::exists(p, ec)) return s;
  // Resolve each missing component against the names on disk, ignoring case.
  fs::path acc;
  bool resolving = true;
  for (const fs::path& c : p) {
    fs::path next = acc.empty() ? c : acc / c;
    if (resolving && !fs::exists(next, ec) && c != "." && c != ".." && !c.has_root_directory()) {
      std::string match;
      fs::path dir = acc.empty() ? fs::path(".") : acc;
      for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string fn = it->path().filename().string();
        if (iequal(fn, c.string()) && (match.empty() || fn < match)) match = fn;
      }
      if (!match.empty()) {
        next = acc.empty() ? fs::path(match) : acc / match;
      } else {
        resolving = false;
      }
    }
    acc = next;
  }
  return acc.string();
}

namespace {

// How a unit holds its file: written whole (through a temporary), or where it stands
// from the open on, a missing file made at once under its own name: one of the run's
// scratch files, listed in its record, or one of the program's fixed-name files, which
// no record lists and each use rewrites.
enum class Hold { Whole, Listed, Shared };

// The steps of open.
int open_unit(int unit, std::string_view file, std::string_view access, std::string_view form,
              std::string_view status, std::string_view position, Hold hold) {
  const bool stands = hold != Hold::Whole, listed = hold == Hold::Listed;
  if (unit < 0) return IOS_BAD_UNIT;
  std::string acc = mode_text(access), frm = mode_text(form), st = mode_text(status),
              ps = mode_text(position);
  const bool append = acc == "APPEND" || ps == "APPEND";
  if (!(acc.empty() || acc == "SEQUENTIAL" || acc == "APPEND")) return IOS_BAD_SPECIFIER;
  if (!(frm.empty() || frm == "FORMATTED" || frm == "UNFORMATTED")) return IOS_BAD_SPECIFIER;
  if (!(st.empty() || st == "OLD" || st == "NEW" || st == "UNKNOWN" || st == "REPLACE" ||
        st == "SCRATCH"))
    return IOS_BAD_SPECIFIER;
  if (!(ps.empty() || ps == "ASIS" || ps == "REWIND" || ps == "APPEND")) return IOS_BAD_SPECIFIER;

  UnitLock lock;
  // Opening a connected unit first closes its present connection.
  if (auto it = g_units.find(unit); it != g_units.end()) close_unit(it, false);

  Unit u;
  u.formatted = frm != "UNFORMATTED";
  bool existed = false;
  if (st == "SCRATCH") {
    std::error_code ec;
    std::string tmpl = (fs::temp_directory_path(ec) / "varlo-scratch-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) return IOS_OPEN_FAILED;
    // No name is left to remove on close, nor by a run that is killed.
    ::unlink(buf.data());
    u.f = fdopen(fd, "w+b");
    if (!u.f) {
      ::close(fd);
      return IOS_OPEN_FAILED;
    }
    u.path = buf.data();
    u.name = u.path;
    u.canon = canonical_of(u.path);
    u.scratch = true;
    u.whole = false;
  } else {
    std::string_view given = clean_name(file);
    if (given.empty()) return IOS_BAD_NAME;
    u.name = std::string(given);
    u.path = host_path(given);
    // Read through any link, as it is named; written only where the name resolves
    // without another user's link, and then at the file it resolves to.
    const int link = write_path(u.path, u.canon);
    const char* at = u.canon.c_str();
    u.whole = !stands && !append;
    std::error_code ec;
    fs::file_status fst = fs::status(u.path, ec);
    existed = fs::exists(fst);
    // Only regular files are units: a folder, a named pipe or a device is refused
    // before it is opened (a pipe would wait for ever for a writer).
    if (existed && !fs::is_regular_file(fst)) return (note_error(is_directory(fst) ? EISDIR : EINVAL), IOS_BAD_NAME);
    if (st == "OLD" && !existed) return IOS_NO_FILE;
    if (st == "NEW" && existed) return IOS_FILE_EXISTS;
    int fd = -1;
    bool writeonly = false;
    if (existed) {
      u.foreign = link || (listed && !platform::record_holds(u.canon));
      u.refused = link ? link : u.foreign ? EEXIST : may_write(u.path) != 0 ? EACCES : 0;
      u.readonly = u.refused != 0;
      const int write = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, read = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
      fd = u.readonly ? ::open(u.path.c_str(), read) : ::open(at, O_RDWR | write);
      // A file the person may write but not read: written anew from its start, never read.
      if (fd < 0 && !u.readonly && errno == EACCES && u.whole && ::access(at, R_OK) != 0) {
        fd = ::open(at, O_WRONLY | write);
        writeonly = fd >= 0;
      }
      if (fd < 0 && !u.readonly && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        u.readonly = true;
        u.refused = EACCES;
        fd = ::open(u.path.c_str(), read);
      }
      struct stat fs_st;
      if (fd >= 0 && (fstat(fd, &fs_st) != 0 || !S_ISREG(fs_st.st_mode))) {
        ::close(fd);
        return IOS_BAD_NAME;
      }
      // A file with other names: a scratch file is only read, any other is replaced.
      if (fd >= 0 && !u.readonly && second_names(u.canon, fs_st) != 0) {
        u.replace = !listed;
        u.foreign = u.readonly = listed;
        if (listed) u.refused = SECOND_NAMES;
      }
      if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    } else if (link) {
      // Nothing is made where another user's link points.
      note_error(link);
      return IOS_OPEN_FAILED;
    } else if (u.whole) {
      // A new file is made under its temporary name: it appears whole, or not at all.
      if (int e = new_temp(u.canon, u.temp, fd)) {
        note_error(e);
        return IOS_OPEN_FAILED;
      }
    } else {
      // A scratch file is made here, not found, where the name resolves (never through
      // a link put there since), and listed in the run's record before it is used.
      fd = ::open(at, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0) note_error(errno);
      if (int e = fd < 0 || !listed ? 0 : platform::record_made(u.canon, fd, platform::Made::Scratch)) {
        ::close(fd);
        ::unlink(at);
        note_error(e);
        return IOS_OPEN_FAILED;
      }
    }
    if (fd >= 0) u.f = fdopen(fd, u.readonly ? "rb" : writeonly ? "wb" : "r+b");
    if (!u.f) {
      if (fd >= 0) ::close(fd);
      if (!u.temp.empty()) drop_temp(u.temp);
      return IOS_OPEN_FAILED;
    }
  }
  u.buffer = take_buffer(g_spare_streams, STREAM_BUFFER);
  if (!u.formatted) u.pend = take_buffer(g_spare_pending, PENDING);
  setvbuf(u.f, u.buffer.get(), _IOFBF, STREAM_BUFFER);
  if (append) {
    if (fseeko(u.f, 0, SEEK_END) != 0) {
      std::fclose(u.f);
      return IOS_OPEN_FAILED;
    }
    u.pos = int64_t(ftello(u.f));
    u.tail = false;
  } else {
    u.pos = 0;
    u.tail = existed;
  }
  Unit& in = g_units.emplace(unit, std::move(u)).first->second;
  if (unit < FAST_UNITS) g_fast[unit] = &in;
  return 0;
}

}  // namespace

int open(int unit, std::string_view file, std::string_view access, std::string_view form,
         std::string_view status, std::string_view position) {
  return open_unit(unit, file, access, form, status, position, Hold::Whole);
}

int open_in_place(int unit, std::string_view file, std::string_view access, std::string_view form,
                  std::string_view status) {
  return open_unit(unit, file, access, form, status, "ASIS", Hold::Listed);
}

int open_shared(int unit, std::string_view file, std::string_view access, std::string_view form,
                std::string_view status) {
  return open_unit(unit, file, access, form, status, "ASIS", Hold::Shared);
}

int close(int unit, std::string_view status) {
  if (unit < 0) return IOS_BAD_UNIT;
  std::string st = mode_text(status);
  if (!(st.empty() || st == "KEEP" || st == "DELETE")) return IOS_BAD_SPECIFIER;
  UnitLock lock;
  auto it = g_units.find(unit);
  if (it == g_units.end()) return 0;
  return close_unit(it, st == "DELETE");
}

void close_all() {
  UnitLock lock;
  while (!g_units.empty()) close_unit(g_units.begin(), false);
}

int abandon(int unit) {
  UnitLock lock;
  auto it = g_units.find(unit);
  if (it == g_units.end()) return 0;
  Unit& u = it->second;
  const bool dropped = !u.temp.empty();
  if (dropped && u.fail == 0) u.fail = ECANCELED;
  const int ios = close_unit(it, false);
  return dropped ? 0 : ios;
}

int in_place(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  u->whole = false;
  u->held = u->held || take_held(u->canon);
  if (u->temp.empty()) return 0;
  // A new file: its temporary becomes the file now, the unit stays on it.
  if (!drain(*u) || std::fflush(u->f) != 0 || fsync(fileno(u->f)) != 0) return failed(*u);
  if (int e = put_in_place(u->temp, u->canon.string())) return failed(*u, e);
  u->temp.clear();
  return 0;
}

int inquire_unit(int unit, UnitInfo& info) {
  info = UnitInfo{};
  info.access = "UNDEFINED";
  info.form = "UNDEFINED";
  if (unit < 0) return IOS_BAD_UNIT;
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return 0;
  info.opened = true;
  info.name = u->name;
  info.access = "SEQUENTIAL";
  info.form = u->formatted ? "FORMATTED" : "UNFORMATTED";
  return 0;
}

int inquire_file(std::string_view name, bool& exists, int& unit) {
  exists = false;
  unit = 0;
  std::string_view given = clean_name(name);
  if (given.empty()) return 0;
  std::string p = host_path(given);
  std::error_code ec;
  fs::file_status fst = fs::status(p, ec);
  exists = fs::exists(fst) && !fs::is_directory(fst);
  fs::path c = canonical_of(p);
  UnitLock lock;
  for (const auto& [n, u] : g_units) {
    if (u.canon == c) {
      unit = n;
      break;
    }
  }
  return 0;
}

int read_line(int unit, std::string& line) {
  line.clear();
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (!u->formatted) return IOS_WRONG_FORM;
  if (int s = prepare_read(*u)) return s;
  int c = getc_unlocked(u->f);
  if (c == EOF) {
    if (std::ferror(u->f)) return IOS_IO_ERROR;
    u->eof = true;
    return IOS_EOF;
  }
  int64_t n = 0;
  // The bound is looked at every character, before the line grows: one character
  // more than a line may hold can still be the CR of its line end.
  while (c != EOF && c != '\n' && line.size() <= MAX_LINE) {
    line.push_back(char(c));
    ++n;
    c = getc_unlocked(u->f);
  }
  if (c == '\n') ++n;
  if (c == EOF && std::ferror(u->f)) return IOS_IO_ERROR;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > MAX_LINE || (c != EOF && c != '\n')) {
    // Refused unread: the unit goes back to the start of the line.
    line.clear();
    return sync_to(*u) ? IOS_LONG_LINE : IOS_IO_ERROR;
  }
  push_start(*u, u->pos);
  u->pos += n;
  u->tail = true;
  u->eof = false;
  return 0;
}

int write_line(int unit, std::string_view line) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (!u->formatted) return IOS_WRONG_FORM;
  if (int s = prepare_write(*u)) return s;
  if (fwrite_unlocked(line.data(), 1, line.size(), u->f) != line.size() || fputc_unlocked('\n', u->f) == EOF)
    return failed(*u);
  push_start(*u, u->pos);
  u->pos += int64_t(line.size()) + 1;
  if (u->cut_at >= 0) u->cut_at = u->pos;
  return 0;
}

int write_lines(int unit, std::string_view text) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (!u->formatted) return IOS_WRONG_FORM;
  if (text.empty()) return 0;
  if (int s = prepare_write(*u)) return s;
  if (fwrite_unlocked(text.data(), 1, text.size(), u->f) != text.size()) return failed(*u);
  // The start of the last line is listed; when the text holds more lines, the list
  // starts anew from it, and a step back beyond it finds the line end before on disk
  // as for any line not listed: the lines need no search for their ends.
  // That start follows the line end before the text's last character; the traces end
  // in an empty line, whose start is at hand.
  std::size_t last = 0;
  if (text.size() > 1 && text[text.size() - 2] == '\n') {
    last = text.size() - 1;
  } else if (const void* before = text.size() > 1 ? memrchr(text.data(), '\n', text.size() - 1) : nullptr) {
    last = std::size_t(static_cast<const char*>(before) - text.data()) + 1;
  }
  if (last > 0) u->starts.clear();
  push_start(*u, u->pos + int64_t(last));
  u->pos += int64_t(text.size());
  if (u->cut_at >= 0) u->cut_at = u->pos;
  return 0;
}

namespace {

// The unit UNIT made ready for a record; its status (U set when 0). Inlined: it stands
// on the path of every record written.
[[gnu::always_inline]] inline int unit_to_write(int unit, Unit*& u) {
  u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (u->formatted) return IOS_WRONG_FORM;
  return prepare_write(*u);
}

// A record of BYTES (with its frame within PENDING) after the waiting ones, its items
// laid out by FILL.
[[gnu::always_inline]] inline int pend_record(Unit& u, std::size_t bytes, void (*fill)(void* ctx, unsigned char* dst),
                                              void* ctx) {
  const std::size_t total = bytes + 8;
  if (u.pend_n + total > PENDING && !drain(u)) return failed(u);
  unsigned char* p = u.pend.get() + u.pend_n;
  put_le32(p, uint32_t(bytes));
  fill(ctx, p + 4);
  put_le32(p + 4 + bytes, uint32_t(bytes));
  u.pend_n += total;
  u.pos += int64_t(total);
  if (u.cut_at >= 0) u.cut_at = u.pos;
  return 0;
}

struct Bytes {
  const void* data;
  std::size_t n;
};
void copy_bytes(void* ctx, unsigned char* dst) {
  const Bytes& b = *static_cast<const Bytes*>(ctx);
  if (b.n) std::memcpy(dst, b.data, b.n);
}

}  // namespace

int write_record(int unit, const void* data, std::size_t bytes) {
  if (bytes > std::size_t(INT32_MAX)) return IOS_BAD_RECORD;
  UnitLock lock;
  Unit* u = nullptr;
  if (int s = unit_to_write(unit, u)) return s;
  if (bytes + 8 <= PENDING) {
    Bytes b{data, bytes};
    return pend_record(*u, bytes, copy_bytes, &b);
  }
  // A record larger than the pending buffer goes to the stream after the waiting ones.
  if (!drain(*u)) return failed(*u);
  unsigned char frame[4];
  put_le32(frame, uint32_t(bytes));
  if (fwrite_unlocked(frame, 1, 4, u->f) != 4 || fwrite_unlocked(data, 1, bytes, u->f) != bytes ||
      fwrite_unlocked(frame, 1, 4, u->f) != 4)
    return failed(*u);
  u->pos += int64_t(bytes) + 8;
  if (u->cut_at >= 0) u->cut_at = u->pos;
  return 0;
}

int write_record_filled(int unit, std::size_t bytes, void (*fill)(void* ctx, unsigned char* dst), void* ctx) {
  if (bytes + 8 > PENDING) {
    std::vector<unsigned char> tmp(bytes);
    fill(ctx, tmp.data());
    return write_record(unit, tmp.data(), bytes);
  }
  UnitLock lock;
  Unit* u = nullptr;
  if (int s = unit_to_write(unit, u)) return s;
  return pend_record(*u, bytes, fill, ctx);
}

int read_record(int unit, std::vector<std::byte>& data, std::size_t max_bytes) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (u->formatted) return IOS_WRONG_FORM;
  if (int s = prepare_read(*u)) return s;
  int64_t start = u->pos;
  uint32_t len = 0;
  if (int s = record_head(*u, len)) return s;
  // The byte count of a damaged file is checked before anything is allocated for it.
  // A record within the stream buffer costs no look at the file's size.
  bool bad = len > max_bytes;
  if (!bad && len > STREAM_BUFFER) {
    struct stat st;
    bad = fstat(fileno(u->f), &st) != 0 || int64_t(len) + 8 > int64_t(st.st_size) - start;
  }
  if (bad) {
    sync_to(*u);
    return IOS_BAD_RECORD;
  }
  data.resize(len);
  if (len && !read_exact(u->f, data.data(), len)) return IOS_BAD_RECORD;
  return record_tail(*u, len, start);
}

int read_record_into(int unit, void* data, std::size_t bytes, std::size_t* got) {
  if (got) *got = 0;
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (u->formatted) return IOS_WRONG_FORM;
  if (int s = prepare_read(*u)) return s;
  int64_t start = u->pos;
#if defined(__GLIBC__)
  // A whole record that fits, already in the stream's buffer, is taken from there (the
  // buffer pointers getc_unlocked reads too); anything else goes the way below.
  if (const std::size_t avail = std::size_t(u->f->_IO_read_end - u->f->_IO_read_ptr); avail >= 8) {
    const auto* p = reinterpret_cast<const unsigned char*>(u->f->_IO_read_ptr);
    const uint32_t n = le32(p);
    if (n <= bytes && std::size_t(n) + 8 <= avail && le32(p + 4 + n) == n) {
      if (n) std::memcpy(data, p + 4, n);
      u->f->_IO_read_ptr += std::size_t(n) + 8;
      if (got) *got = n;
      record_passed(*u, n, start);
      return 0;
    }
  }
#endif
  uint32_t len = 0;
  if (int s = record_head(*u, len)) return s;
  // A record that fits is read with its trailing count in one piece.
  unsigned char frame[512];
  if (len <= bytes && std::size_t(len) + 4 <= sizeof frame) {
    const std::size_t n = fread_unlocked(frame, 1, std::size_t(len) + 4, u->f);
    if (len) std::memcpy(data, frame, std::min<std::size_t>(n, len));
    if (n < len) return IOS_BAD_RECORD;
    if (got) *got = len;
    if (n != std::size_t(len) + 4 || le32(frame + len) != len) return IOS_BAD_RECORD;
    record_passed(*u, len, start);
    return 0;
  }
  std::size_t take = std::min<std::size_t>(len, bytes);
  if (take && !read_exact(u->f, data, take)) return IOS_BAD_RECORD;
  // The part of a longer record that does not fit is passed over.
  std::size_t rest = len - take;
  unsigned char skip[512];
  while (rest > 0) {
    std::size_t k = std::min(rest, sizeof skip);
    if (!read_exact(u->f, skip, k)) return IOS_BAD_RECORD;
    rest -= k;
  }
  if (got) *got = len;
  return record_tail(*u, len, start);
}

int backspace(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (!apply_cut(*u)) return IOS_IO_ERROR;
  if (u->eof) {
    // Step back over the end of the file: the unit stays after the last line.
    u->eof = false;
    return 0;
  }
  if (u->formatted && !u->starts.empty()) {
    u->pos = u->starts.back();
    u->starts.pop_back();
  } else if (u->pos > 0) {
    // The previous record by its trailing byte count; a line before the ones listed
    // (or on a unit positioned at the end on open) by the line end before it.
    if (u->last == LastOp::Write && std::fflush(u->f) != 0) return IOS_IO_ERROR;
    if (u->formatted) {
      int64_t p = u->pos;
      if (byte_at(*u, p - 1) == '\n') --p;
      while (p > 0 && byte_at(*u, p - 1) != '\n') --p;
      u->pos = p;
    } else {
      unsigned char b[4];
      if (u->pos < 8 || pread(fileno(u->f), b, 4, off_t(u->pos - 4)) != 4) return IOS_BAD_RECORD;
      int64_t p = u->pos - 8 - int64_t(le32(b));
      if (p < 0) return IOS_BAD_RECORD;
      u->pos = p;
    }
  } else {
    return 0;
  }
  if (!sync_to(*u)) return IOS_IO_ERROR;
  u->last = LastOp::None;
  u->tail = true;
  return 0;
}

bool at_start(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  return u && u->pos == 0 && !u->eof;
}

int rewind(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  u->pos = 0;
  u->starts.clear();
  u->eof = false;
  u->tail = true;
  u->last = LastOp::None;
  return sync_to(*u) ? 0 : IOS_IO_ERROR;
}

int flush(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (!apply_cut(*u)) return failed(*u);
  if (u->last == LastOp::Write && std::fflush(u->f) != 0) return failed(*u);
  if (int e = u->wrote && (u->whole || u->held) ? injected(Fault::Flush) : 0) return failed(*u, e);
  return 0;
}

int endfile(int unit) {
  UnitLock lock;
  Unit* u = find_unit(unit);
  if (!u) return IOS_NOT_CONNECTED;
  if (int s = to_change(*u)) return s;
  if (!sync_to(*u)) return failed(*u);
  // Cut with the writes that follow, before anything reads past them.
  u->cut_at = u->pos;
  u->tail = false;
  u->last = LastOp::None;
  return 0;
}

// ---------------------------------------------------------------------------
// Records


bool RecordIn::get_bytes(void* p, std::size_t n) {
  if (n > left()) return false;
  if (n) std::memcpy(p, b_.data() + pos_, n);
  pos_ += n;
  return true;
}

// ---------------------------------------------------------------------------
// List-directed reading

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

}  // namespace

std::vector<std::string> split_values(const std::string& line) {
  std::vector<std::string> v;
  std::string cur;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
      if (!cur.empty()) v.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) v.push_back(cur);
  return v;
}

bool parse_int(const std::string& t, long long lo, long long hi, long long& v) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
  errno = 0;
  char* end = nullptr;
  long long r = std::strtoll(t.c_str(), &end, 10);
  if (errno == ERANGE || r < lo || r > hi) return false;
  v = r;
  return true;
}

// Fortran real forms: 1.5, -.5, 3, 1.5E3, 1.5D3, 1.5e+03, and 1.5+3 (exponent
// without its letter). Builds the text strtod reads; false for anything else. NaN and
// infinity are no real a file holds: false, with OUT their own spelling for a reader
// that tells them from a text that is no number.
bool real_text(const std::string& t, std::string& out) {
  out.clear();
  std::size_t i = 0;
  const bool signed_ = i < t.size() && (t[i] == '+' || t[i] == '-');
  const std::string sign = signed_ && t[0] == '-' ? "-" : "";
  if (signed_) ++i;
  // Their spellings: strtod's, and those Windows programs write (1.#INF, -1.#IND,
  // 1.#QNAN, 1.#SNAN, with the zeros their printing pads them with).
  std::string w;
  for (std::size_t k = i; k < t.size(); ++k) w += char(std::toupper(static_cast<unsigned char>(t[k])));
  if (w.rfind("1.#", 0) == 0)
    while (w.size() > 3 && w.back() == '0') w.pop_back();
  const bool inf = w == "INF" || w == "INFINITY" || w == "1.#INF";
  const bool nan = w == "NAN" || (w.rfind("NAN(", 0) == 0 && w.back() == ')') || w == "1.#IND" ||
                   w == "1.#QNAN" || w == "1.#SNAN";
  if (inf || nan) {
    out = sign + (inf ? "INF" : "NAN");
    return false;
  }
  std::string r = signed_ ? std::string(1, t[0]) : std::string();
  bool digits = false, point = false;
  while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) {
    if (t[i] == '.') {
      if (point) return false;
      point = true;
    } else {
      digits = true;
    }
    r.push_back(t[i++]);
  }
  if (!digits) return false;
  if (i < t.size()) {
    char c = char(std::toupper(static_cast<unsigned char>(t[i])));
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    r.push_back('E');
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.push_back(t[i++]);
    if (i == t.size()) return false;
    for (; i < t.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
      r.push_back(t[i]);
    }
  }
  out = r;
  return true;
}

ListRead::ListRead(int unit) : unit_(unit) {}

ListRead::~ListRead() {
  if (!done_) end();
}

int ListRead::end() {
  if (done_) return ios_;
  done_ = true;
  // A statement with no items still passes one line.
  if (items_ == 0 && !have_line_ && ios_ == 0) {
    std::string skip;
    if (int s = read_line(unit_, skip)) ios_ = s;
  }
  return ios_;
}

bool ListRead::take(std::string& tok, bool& null_value) {
  if (done_ || ios_ != 0 || slash_) return false;
  ++items_;
  return next_token(tok, null_value);
}

bool ListRead::read_quoted(std::string& tok) {
  char q = line_[pos_++];
  for (;;) {
    if (pos_ >= line_.size()) {
      // A quoted text goes on in the next line; the line end is not part of it. It
      // may not grow longer than a line.
      if (tok.size() > MAX_LINE) {
        ios_ = IOS_LONG_LINE;
        return false;
      }
      int s = read_line(unit_, line_);
      if (s != 0) {
        ios_ = s;
        return false;
      }
      pos_ = 0;
      continue;
    }
    char c = line_[pos_++];
    if (c == q) {
      if (pos_ < line_.size() && line_[pos_] == q) {
        tok.push_back(q);
        ++pos_;
        continue;
      }
      return true;
    }
    tok.push_back(c);
  }
}

bool ListRead::next_token(std::string& tok, bool& null_value) {
  tok.clear();
  null_value = false;
  quoted_ = false;
  if (repeat_left_ > 0) {
    --repeat_left_;
    tok = repeat_tok_;
    null_value = repeat_null_;
    quoted_ = repeat_quoted_;
    return true;
  }
  for (;;) {
    if (!have_line_ || pos_ >= line_.size()) {
      // The end of a line separates values like a blank.
      int s = read_line(unit_, line_);
      if (s != 0) {
        ios_ = s;
        return false;
      }
      have_line_ = true;
      pos_ = 0;
      continue;
    }
    char c = line_[pos_];
    if (is_blank(c)) {
      ++pos_;
      continue;
    }
    if (c == ',') {
      ++pos_;
      if (comma_ || first_) {
        // Nothing between two commas (or before a first comma): a null value.
        comma_ = true;
        first_ = false;
        null_value = true;
        return true;
      }
      comma_ = true;
      continue;
    }
    if (c == '/') {
      slash_ = true;
      return false;
    }
    break;
  }
  first_ = false;
  comma_ = false;

  // Optional repeat count "r*".
  int repeat = 1;
  std::size_t q = pos_;
  while (q < line_.size() && std::isdigit(static_cast<unsigned char>(line_[q]))) ++q;
  if (q > pos_ && q < line_.size() && line_[q] == '*') {
    long long r = 0;
    if (q - pos_ > 9 || !parse_int(line_.substr(pos_, q - pos_), 1, INT_MAX, r)) {
      ios_ = IOS_BAD_VALUE;
      return false;
    }
    repeat = int(r);
    pos_ = q + 1;
    if (pos_ >= line_.size() || ends_value(line_[pos_])) {
      null_value = true;
      repeat_left_ = repeat - 1;
      repeat_tok_.clear();
      repeat_null_ = true;
      repeat_quoted_ = false;
      return true;
    }
  }

  if (line_[pos_] == '\'' || line_[pos_] == '"') {
    quoted_ = true;
    if (!read_quoted(tok)) return false;
    // Anything glued to the closing quote is passed over up to the next separator.
    while (pos_ < line_.size() && !ends_value(line_[pos_])) ++pos_;
  } else {
    while (pos_ < line_.size() && !ends_value(line_[pos_])) tok.push_back(line_[pos_++]);
  }
  if (repeat > 1) {
    repeat_left_ = repeat - 1;
    repeat_tok_ = tok;
    repeat_null_ = false;
    repeat_quoted_ = quoted_;
  }
  return true;
}

bool ListRead::int_value(long long lo, long long hi, long long& r) {
  std::string t;
  bool null = false;
  if (!take(t, null) || null) return false;
  if (quoted_ || !parse_int(t, lo, hi, r)) {
    ios_ = IOS_BAD_VALUE;
    return false;
  }
  return true;
}

bool ListRead::real_value(std::string& s) {
  std::string t;
  bool null = false;
  if (!take(t, null) || null) return false;
  if (quoted_ || !real_text(t, s)) {
    ios_ = IOS_BAD_VALUE;
    return false;
  }
  return true;
}

ListRead& ListRead::operator>>(int& v) {
  long long r = 0;
  if (int_value(INT_MIN, INT_MAX, r)) v = int(r);
  return *this;
}

ListRead& ListRead::operator>>(int16_t& v) {
  long long r = 0;
  if (int_value(INT16_MIN, INT16_MAX, r)) v = int16_t(r);
  return *this;
}

ListRead& ListRead::operator>>(float& v) {
  std::string s;
  if (real_value(s)) v = std::strtof(s.c_str(), nullptr);
  return *this;
}

ListRead& ListRead::operator>>(double& v) {
  std::string s;
  if (real_value(s)) v = std::strtod(s.c_str(), nullptr);
  return *this;
}

ListRead& ListRead::operator>>(bool& v) {
  std::string t;
  bool null = false;
  if (!take(t, null) || null) return *this;
  std::size_t i = (!t.empty() && t[0] == '.') ? 1 : 0;
  char c = i < t.size() ? char(std::toupper(static_cast<unsigned char>(t[i]))) : ' ';
  if (quoted_ || (c != 'T' && c != 'F')) {
    ios_ = IOS_BAD_VALUE;
    return *this;
  }
  v = c == 'T';
  return *this;
}

ListRead& ListRead::operator>>(std::span<char> text) {
  std::string t;
  bool null = false;
  if (!take(t, null) || null) return *this;
  std::size_t k = std::min(t.size(), text.size());
  std::memcpy(text.data(), t.data(), k);
  std::memset(text.data() + k, ' ', text.size() - k);
  return *this;
}

ListRead& ListRead::operator>>(std::string& text) {
  std::string t;
  bool null = false;
  if (!take(t, null) || null) return *this;
  text = t;
  return *this;
}

}  // namespace fio
