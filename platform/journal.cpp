#include "platform/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/faults.h"
#include "platform/saveparts.h"
#include "platform/units.h"
#include "platform/wholefile.h"

namespace fs = std::filesystem;

namespace fio {
namespace {

// The copies of old contents that could not be put back, by the file they were of.
std::map<fs::path, std::string> g_kept;
std::mutex g_kept_mutex;

void set_kept(const fs::path& t, const std::string& copy) {
  std::lock_guard<std::mutex> lock(g_kept_mutex);
  if (copy.empty()) {
    g_kept.erase(t);
  } else {
    g_kept[t] = copy;
  }
}

// The whole of FROM, of N bytes, made the content of the file open on TO, cut there and
// synced; 0 or an errno. A block TO holds already is not written again: on a file
// system that copies on write, every block written needs room of its own.
int rewrite(int from, int to, int64_t n) {
  std::vector<char> want(BLOCK), have(BLOCK);
  for (int64_t at = 0; at < n;) {
    const ssize_t r = pread(from, want.data(), std::size_t(std::min<int64_t>(n - at, BLOCK)), off_t(at));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r < 0 ? errno : EIO;
    const bool same = pread(to, have.data(), std::size_t(r), off_t(at)) == r &&
                      std::memcmp(want.data(), have.data(), std::size_t(r)) == 0;
    if (!same) {
      if (lseek(to, off_t(at), SEEK_SET) != off_t(at)) return errno;
      if (int e = write_all(to, want.data(), std::size_t(r))) return e;
    }
    at += r;
  }
  if (ftruncate(to, off_t(n)) != 0) return errno;
  return fsync(to) != 0 ? errno : 0;
}

// Before the first byte of T (open on FD, N bytes) changes: a whole copy of its content,
// written in blocks, synced with its name, and listed in the run's record with T's
// identity and FRESH, the file of the new content. Its name in COPY; 0, or the errno of
// the failure, nothing left.
int keep_old(int fd, int64_t n, const fs::path& t, const std::string& fresh, std::string& copy) {
  const fs::path folder = folder_for(t);
  int c = -1;
  if (int e = new_file_in(folder, t, 0600, copy, c)) return e;
  int e = copy_part(fd, c, 0, n);
  if (!e) e = injected(Fault::Copy);
  if (!e && fsync(c) != 0) e = errno;
  if (!e) e = sync_folder(folder);
  if (!e) e = platform::record_made(copy, c, platform::Made::OldCopy, {t, fd, fresh});
  if (::close(c) != 0 && !e) e = errno;
  if (e) {
    ::unlink(copy.c_str());
    platform::record_gone(copy);
  }
  return e;
}

}  // namespace

// A whole copy of the old content is on the disk before the first byte changes, none of
// it in memory; the new content is written over, cut and synced; the copy then goes.
// Where a step after the first change fails, the old content comes back from the copy.
int write_over(const std::string& temp, const fs::path& t) {
  const int in = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  int out = ::open(t.c_str(), O_RDWR | O_CLOEXEC);
  int e = out < 0 ? errno : 0;
  if (e == EACCES && ::access(t.c_str(), R_OK) != 0) e = UNREADABLE;
  struct stat ns, os;
  if (!e && (fstat(in, &ns) != 0 || fstat(out, &os) != 0)) e = errno;
  std::string copy;
  if (!e) e = keep_old(out, os.st_size, t, temp, copy);
  if (!e) {
    // The new content's first block, then the rest: a failure between them leaves the
    // file part new, part old, until the old content is back.
    const int64_t first = std::min<int64_t>(ns.st_size, BLOCK);
    e = copy_part(in, out, 0, first);
    if (!e) e = injected(Fault::Write);
    if (!e) e = copy_part(in, out, first, ns.st_size);
    // A write refused at the very start (the file's position is still 0) changed nothing.
    const bool changed = !e || lseek(out, 0, SEEK_CUR) != 0;
    if (!e && ftruncate(out, ns.st_size) != 0) e = errno;
    if (!e && fsync(out) != 0) e = errno;
    if (::close(out) != 0 && !e) e = errno;
    out = -1;
    if (!e || !changed) {
      ::unlink(copy.c_str());
      platform::record_gone(copy);
    } else if (put_back_copy(copy, t) != 0) {
      set_kept(t, copy);
    }
  }
  ::close(in);
  if (out >= 0) ::close(out);
  return e;
}

// The copy made TARGET's content again, only its blocks that differ written (see
// rewrite); the copy is removed once TARGET is synced.
int put_back_copy(const fs::path& copy, const fs::path& target) {
  const int in = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  int out = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (out < 0 && errno == EACCES) out = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  int e = out < 0 ? errno : 0;
  struct stat cs;
  if (!e && fstat(in, &cs) != 0) e = errno;
  if (!e) e = injected(Fault::PutBack);
  if (!e) e = rewrite(in, out, cs.st_size);
  if (out >= 0 && ::close(out) != 0 && !e) e = errno;
  ::close(in);
  if (e) return e;
  ::unlink(copy.c_str());
  platform::record_gone(copy);
  set_kept(canonical_of(target.string()), {});
  return 0;
}

std::string kept_copy(std::string_view target) {
  const fs::path t = canonical_of(host_path(target));
  std::lock_guard<std::mutex> lock(g_kept_mutex);
  auto k = g_kept.find(t);
  return k == g_kept.end() ? std::string() : k->second;
}

void forget_kept(const fs::path& t) { set_kept(t, {}); }

PutBack put_back_left(const platform::LeftCopy& left) {
  if (int err = put_back_copy(left.copy, left.target))
    return {"Il file " + left.target + " era rimasto a meta' di un salvataggio e non e' stato rimesso com'era (" +
                error_text(err) + "): il contenuto di prima resta in " + left.copy + ".",
            true};
  return {"Il file " + left.target + " era rimasto a meta' di un salvataggio: e' stato rimesso com'era.", false};
}

}  // namespace fio
