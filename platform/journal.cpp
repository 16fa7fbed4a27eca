#include "platform/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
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

// The whole of FROM, of N bytes, made the content of the file open on TO and synced.
// TO is first cut to N bytes, or given FROM's bytes past its end; then its blocks are
// rewritten from the last to the first. Over a file that holds the new content of a
// save up to some byte and the old content from it (put_back_left), the old content
// so spreads from the end: the file is in such a state at every moment, and a kill
// leaves it to the next start. A block TO holds already is not written again: on a
// file system that copies on write, every block written needs room of its own.
int rewrite(int from, int to, int64_t n) {
  struct stat st;
  if (fstat(to, &st) != 0) return errno;
  const int64_t had = std::min<int64_t>(st.st_size, n);
  if (st.st_size > n && ftruncate(to, off_t(n)) != 0) return errno;
  if (st.st_size < n) {
    if (lseek(to, off_t(had), SEEK_SET) != off_t(had)) return errno;
    if (int e = copy_part(from, to, had, n)) return e;
  }
  std::vector<char> want(BLOCK), have(BLOCK);
  for (int64_t at = had == 0 ? -1 : (had - 1) / int64_t(BLOCK) * int64_t(BLOCK); at >= 0; at -= int64_t(BLOCK)) {
    const std::size_t len = std::size_t(std::min<int64_t>(had - at, BLOCK));
    if (const ssize_t r = pread(from, want.data(), len, off_t(at)); r != ssize_t(len)) return r < 0 ? errno : EIO;
    const bool same = pread(to, have.data(), len, off_t(at)) == ssize_t(len) &&
                      std::memcmp(want.data(), have.data(), len) == 0;
    if (!same) {
      if (lseek(to, off_t(at), SEEK_SET) != off_t(at)) return errno;
      if (int e = write_all(to, want.data(), len)) return e;
    }
  }
  return fsync(to) != 0 ? errno : 0;
}

// The lock an in-place save holds on the file open on FD while it writes over it, and
// the put-back of a gone run's save while it puts the old content back: flock, one for
// the file whatever its names, across process namespaces. Another save that holds it
// is waited for a few seconds; 0, IN_USE where it still holds it, or NO_LOCK where the
// file system grants no lock at all (ENOLCK, EOPNOTSUPP, ENOSYS, ...).
int lock_file(int fd) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    const int e = lock_at_once(fd);
    if (e == 0) return 0;
    if (e != EWOULDBLOCK) return NO_LOCK;
    if (std::chrono::steady_clock::now() >= until) return IN_USE;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Before the first byte of T (open on FD, N bytes) changes: a whole copy of its content,
// written in blocks, synced with its name, and listed in the run's record with T's
// identity and FRESH, the file of the new content. Its name in COPY, open for reading on
// C; 0, or the errno of the failure, nothing left.
int keep_old(int fd, int64_t n, const fs::path& t, const std::string& fresh, std::string& copy, int& c) {
  const fs::path folder = folder_for(t);
  if (int e = new_file_in(folder, t, 0600, copy, c)) return e;
  int e = copy_part(fd, c, 0, n);
  if (!e) e = injected(Fault::Copy);
  if (!e && fsync(c) != 0) e = errno;
  if (!e) e = sync_folder(folder);
  if (!e) e = platform::record_made(copy, c, platform::Made::OldCopy, {t, fd, fresh});
  if (e) {
    ::close(c);
    c = -1;
    ::unlink(copy.c_str());
    platform::record_gone(copy);
  }
  return e;
}

void drop_copy(const std::string& copy) {
  ::unlink(copy.c_str());
  platform::record_gone(copy);
}

// How the file a gone run was saving in place stands against the save's old content
// (the copy) and its new content (the fresh file): as the save left it or not.
enum class State {
  New,      // the new content whole: the save was done
  Old,      // the old content whole
  Between,  // the new content up to some byte k and the old from there, max(k, old) long
  Other,    // anything else: the person's
};

// How many bytes from the start the files open on A and B hold alike, up to N.
int64_t common_head(int a, int b, int64_t n) {
  std::vector<char> x(BLOCK), y(BLOCK);
  for (int64_t at = 0; at < n;) {
    const std::size_t len = std::size_t(std::min<int64_t>(n - at, BLOCK));
    const ssize_t r = pread(a, x.data(), len, off_t(at)), s = pread(b, y.data(), len, off_t(at));
    const std::size_t both = std::size_t(std::max<ssize_t>(0, std::min(r, s)));
    const auto diff = std::mismatch(x.begin(), x.begin() + ssize_t(both), y.begin());
    at += diff.first - x.begin();
    if (diff.first != x.begin() + ssize_t(both) || both < len) return at;
  }
  return n;
}

// Whether the files open on A and B hold the same bytes from AT up to END.
bool same_bytes(int a, int b, int64_t at, int64_t end) {
  std::vector<char> x(BLOCK), y(BLOCK);
  for (; at < end; at += int64_t(BLOCK)) {
    const std::size_t len = std::size_t(std::min<int64_t>(end - at, BLOCK));
    if (pread(a, x.data(), len, off_t(at)) != ssize_t(len) || pread(b, y.data(), len, off_t(at)) != ssize_t(len) ||
        std::memcmp(x.data(), y.data(), len) != 0)
      return false;
  }
  return true;
}

// The state of the file open on F against the new content on FRESH and the old on OLD.
State state_of(int f, int fresh, int old) {
  struct stat fs_, ns, os;
  if (fstat(f, &fs_) != 0 || fstat(fresh, &ns) != 0 || fstat(old, &os) != 0) return State::Other;
  const int64_t lf = fs_.st_size, ln = ns.st_size, lo = os.st_size;
  const int64_t k = common_head(f, fresh, std::min(lf, ln));
  if (k == lf && lf == ln) return State::New;
  if (lf != std::max(k, lo) || !same_bytes(f, old, k, lf)) return State::Other;
  return lf == lo && same_bytes(f, old, 0, k) ? State::Old : State::Between;
}

// The lines for the person about a gone run's half-done save of TARGET, whose old
// content stays in COPY.
std::string put_back(const std::string& target) {
  return "Il file " + target + " era rimasto a meta' di un salvataggio: e' stato rimesso com'era.";
}
std::string not_put_back(const std::string& target, const std::string& copy, int err) {
  return "Il file " + target + " era rimasto a meta' di un salvataggio e non e' stato rimesso com'era (" +
         error_text(err) + "): il contenuto di prima resta in " + copy + ".";
}
std::string changed_since(const std::string& target, const std::string& copy) {
  return "Il file " + target + " e' stato cambiato dopo un salvataggio rimasto a meta' e resta com'e': il "
         "contenuto di prima del salvataggio e' in " + copy + ".";
}
// The name no longer holds the file the save was writing: the file's other names, if
// it has any, still hold it half saved.
std::string replaced_since(const std::string& target, const std::string& copy) {
  return "Al nome " + target + " c'e' ora un altro file, che resta com'e': il file che vi stava era rimasto a "
         "meta' di un salvataggio, e i suoi altri nomi (collegamenti fisici) potrebbero tenerlo ancora salvato a "
         "meta'; il contenuto di prima del salvataggio e' in " + copy + ".";
}
std::string gone_since(const std::string& target, const std::string& copy) {
  return "Il file " + target + " non c'e' piu' dopo un salvataggio rimasto a meta': i suoi altri nomi "
         "(collegamenti fisici) potrebbero tenerlo ancora salvato a meta'; il contenuto di prima del salvataggio "
         "e' in " + copy + ".";
}
std::string unproven(const std::string& target, const std::string& copy) {
  return "Il file " + target + " era rimasto a meta' di un salvataggio di cui non si sa come lo ha lasciato, e "
         "resta com'e': il contenuto di prima del salvataggio e' in " + copy + ".";
}
std::string unmounted(const std::string& target, const std::string& copy) {
  return "Il contenuto di prima di un salvataggio rimasto a meta' del file " + target + " e' in " + copy +
         ", su un disco che ora non c'e': resta da rimettere.";
}

// The file named TARGET open for reading and writing, without following a link, where
// it is the regular file DEV and INO of the run's own user; else -1, and in ERR ENOENT
// (no file of that name), EPERM (another file, or a link, at that name), OTHERS (the
// file of another user) or the errno of the open.
int open_target(const std::string& target, uint64_t dev, uint64_t ino, int& err) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0) {
    err = errno == ENOENT || errno == ENOTDIR ? ENOENT : errno;
    return -1;
  }
  const auto ours = [&] {
    err = !S_ISREG(st.st_mode) || uint64_t(st.st_dev) != dev || uint64_t(st.st_ino) != ino ? EPERM
          : st.st_uid != geteuid()                                                       ? OTHERS
                                                                                         : 0;
    return err == 0;
  };
  if (!ours()) return -1;
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  if (fstat(fd, &st) != 0) err = errno;
  if (err || !ours()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A descriptor closed with its holder.
struct Fd {
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
};

// What a start does with the file a gone run left half saved, its old content open on
// OLD: only the file the run was writing, in a state that run can have left it in, is
// written or left for done; anything else is the person's, and the copy stays beside it.
// A line of an earlier version names neither the file's identity nor its new content:
// nothing proves the state.
PutBack settle(const platform::LeftCopy& left, int old) {
  if (left.target_dev == 0 || left.fresh.empty()) return {unproven(left.target, left.copy), true};
  int err = 0;
  const Fd f{open_target(left.target, left.target_dev, left.target_ino, err)};
  if (f.fd < 0 && err == ENOENT) return {gone_since(left.target, left.copy), true};
  if (f.fd < 0 && err == EPERM) return {replaced_since(left.target, left.copy), true};
  if (f.fd < 0) return {not_put_back(left.target, left.copy, err), true};
  const Fd fresh{::open(left.fresh.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (fresh.fd < 0) return {unproven(left.target, left.copy), true};
  // Where the disk grants no lock, no save in place of this program writes the file
  // (each is refused): the put-back goes on without it.
  if ((err = lock_file(f.fd)) != 0 && err != NO_LOCK) return {not_put_back(left.target, left.copy, err), true};
  struct stat os;
  switch (fstat(old, &os) != 0 ? State::Other : state_of(f.fd, fresh.fd, old)) {
    case State::New:  // the save was done: a power cut since must not undo it
    case State::Old:
      // The file on the disk before its copy goes.
      if (fsync(f.fd) != 0) return {not_put_back(left.target, left.copy, errno), true};
      return {};
    case State::Between:
      err = injected(Fault::PutBack);
      if (!err) err = rewrite(old, f.fd, os.st_size);
      if (err) return {not_put_back(left.target, left.copy, err), true};
      return {put_back(left.target), false};
    case State::Other:
      break;
  }
  return {changed_since(left.target, left.copy), true};
}

}  // namespace

// A whole copy of the old content is on the disk before the first byte changes, none of
// it in memory; the new content is written over, cut and synced; the copy then goes.
// Where a step after the first change fails, the old content comes back from the copy.
// The file's lock is held from before the copy is made until the file is synced.
int write_over(const std::string& temp, const fs::path& t) {
  const int in = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    const int e = errno;
    drop_temp(temp);
    return e;
  }
  // T is the name resolved for the write: a link put there since is not followed.
  int out = ::open(t.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  int e = out < 0 ? errno : 0;
  if (e == EACCES && ::access(t.c_str(), R_OK) != 0) e = UNREADABLE;
  if (!e) e = lock_file(out);
  // The size once the lock is held: a save that held it may have changed it.
  struct stat ns, os;
  if (!e && (fstat(in, &ns) != 0 || fstat(out, &os) != 0)) e = errno;
  if (!e) e = second_names(t, os);
  std::string copy;
  int c = -1;
  if (!e) e = keep_old(out, os.st_size, t, temp, copy, c);
  bool kept = false;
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
    int back = 0;
    if (e && changed) {
      back = injected(Fault::PutBack);
      if (!back) back = rewrite(c, out, os.st_size);
    }
    if (back) {
      // The copy stays, named, and the new content with it: together they prove the
      // state the file is left in to the start that finds them (put_back_left).
      set_kept(t, copy);
      kept = true;
    } else {
      drop_copy(copy);
    }
    ::close(c);
  }
  ::close(in);
  if (out >= 0) ::close(out);
  if (!kept) drop_temp(temp);
  return e;
}

std::string kept_copy(std::string_view target) {
  const fs::path t = canonical_of(host_path(target));
  std::lock_guard<std::mutex> lock(g_kept_mutex);
  auto k = g_kept.find(t);
  return k == g_kept.end() ? std::string() : k->second;
}

void forget_kept(const fs::path& t) { set_kept(t, {}); }

void give_up_copies(const fs::path& t) {
  forget_kept(t);
  for (const platform::LeftCopy& c : platform::copies_listed(t))
    for (const std::string& p : {c.copy, c.fresh})
      if (!p.empty() && platform::record_holds(p)) drop_copy(p);
}

PutBack put_back_left(const platform::LeftCopy& left) {
  const Fd old{::open(left.copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (old.fd < 0) {
    // Removed: nothing to put back. On a disk not mounted now: listed on, and told where.
    if (errno == ENOENT && on_missing_disk(left.copy, left.copy_dev)) return {unmounted(left.target, left.copy), true};
    return {};
  }
  const PutBack r = settle(left, old.fd);
  if (!r.keep) drop_copy(left.copy);
  return r;
}

bool on_missing_disk(const std::string& copy, uint64_t dev) {
  struct stat st;
  return ::stat(fs::path(copy).parent_path().c_str(), &st) != 0 || uint64_t(st.st_dev) != dev;
}

}  // namespace fio
