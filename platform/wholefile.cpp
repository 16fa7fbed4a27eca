#include "platform/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "platform/faults.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace fio {
namespace {

std::atomic<int> g_last_error{0};

}  // namespace

// Whether the person may change P (a file, or the folder a file is made in): 0, or the
// errno of the refusal. The file's mode decides for root too, to whom the system
// grants every write: a file that no one may write is kept as read-only for all.
int may_write(const fs::path& p) {
  struct stat st;
  const char* c = p.empty() ? "." : p.c_str();
  if (::stat(c, &st) != 0) return errno;
  if (geteuid() == 0 && (st.st_mode & 0222) == 0) return EACCES;
  return ::access(c, W_OK) == 0 ? 0 : errno;
}

namespace {

// Whether the process's groups hold GID.
bool in_groups(gid_t gid) {
  if (gid == getegid()) return true;
  const int n = getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> g(std::size_t(n), 0);
  const int got = getgroups(n, g.data());
  return got > 0 && std::find(g.begin(), g.begin() + got, gid) != g.begin() + got;
}

// Whether the existing file T, of state ST, takes its new content where it stands
// rather than by a rename: a file made anew in its place would lose the folder's
// permission (the file may be written, its folder not), the file's other links, or
// its owner and group (only root may give a file away).
bool in_place_save(const fs::path& t, const struct stat& st) {
  const bool owner_kept = geteuid() == 0 || (st.st_uid == geteuid() && in_groups(st.st_gid));
  return S_ISREG(st.st_mode) && (st.st_nlink > 1 || !owner_kept || may_write(t.parent_path()) != 0);
}

// The one rule for a file that takes the place of another of state ST: it gets that
// file's owner, group and mode. The owner first, as a change of owner clears the
// set-id bits of the mode. 0 or the errno of the failure.
int keep_attributes(int fd, const struct stat& st) {
  struct stat now;
  if (fstat(fd, &now) != 0) return errno;
  if ((now.st_uid != st.st_uid || now.st_gid != st.st_gid) && fchown(fd, st.st_uid, st.st_gid) != 0) return errno;
  return fchmod(fd, st.st_mode & 07777) != 0 ? errno : 0;
}

}  // namespace

// A new empty file for the new content of TARGET, open for reading and writing on FD;
// 0 or the errno of the failure. Its name begins with "~" and ends in ".tmp", so that
// no listing of the system's files shows it. It stands beside TARGET with the owner,
// group and mode of the file it is to replace; for a save in place, which only copies
// it over TARGET, it is private to the person, and stands in the system's temporary
// folder where TARGET's folder may not be written.
int new_temp(const fs::path& target, std::string& name, int& fd) {
  static std::atomic<unsigned> serial{0};
  struct stat st;
  const bool existed = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const bool over = existed && in_place_save(target, st);
  fs::path folder = target.parent_path();
  if (over && may_write(folder) != 0) {
    std::error_code ec;
    folder = fs::temp_directory_path(ec);
    if (ec) return ec.value();
  }
  if (int e = may_write(folder)) return e;
  for (;;) {
    // The file's name is cut so that a long one leaves room for the rest.
    std::string leaf = "~";
    leaf.append(target.filename().string(), 0, 200);
    leaf.append(".").append(std::to_string(getpid())).append(".").append(std::to_string(serial++)).append(".tmp");
    const fs::path t = folder / leaf;
    fd = ::open(t.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, over ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return errno;
    if (int e = existed && !over ? keep_attributes(fd, st) : 0) {
      ::close(fd);
      ::unlink(t.c_str());
      return e;
    }
    name = t.string();
    return 0;
  }
}

// N bytes from P written to FD whole, through interrupted and partial writes; 0 or
// the errno of the failure.
int write_all(int fd, const void* p, std::size_t n) {
  const char* c = static_cast<const char*>(p);
  for (std::size_t done = 0; done < n;) {
    const ssize_t w = ::write(fd, c + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? errno : EIO;
    done += std::size_t(w);
  }
  return 0;
}

// The first N bytes of FROM copied to TO; 0 or an errno.
int copy_head(int from, int to, int64_t n) {
  char buf[64 * 1024];
  for (int64_t at = 0; at < n;) {
    const ssize_t r = pread(from, buf, std::size_t(std::min<int64_t>(n - at, sizeof buf)), off_t(at));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r < 0 ? errno : EIO;
    if (int e = write_all(to, buf, std::size_t(r))) return e;
    at += r;
  }
  return 0;
}

// An absolute name for P, with the links of its folders followed, and a link whose
// file is missing followed too: a file made under the link's name is made where it
// points, and the link stays.
fs::path canonical_of(const std::string& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  if (ec) return fs::path(p).lexically_normal();
  fs::path c = fs::weakly_canonical(a, ec);
  if (ec) return a.lexically_normal();
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(c, ec)); ++hops) {
    const fs::path to = fs::read_symlink(c, ec);
    if (ec) break;
    fs::path next = fs::weakly_canonical(c.parent_path() / to, ec);
    if (ec) break;
    c = std::move(next);
  }
  return c;
}

namespace {
// The temporaries make_temp made, until a unit takes one in place or it is put in
// place; their own lock, since put_in_place is also called under the unit table's.
std::set<fs::path> g_held;
std::mutex g_held_mutex;
}  // namespace

bool take_held(const fs::path& p) {
  std::lock_guard<std::mutex> lock(g_held_mutex);
  return g_held.erase(p) != 0;
}

int make_temp(std::string_view target, std::string& temp) {
  temp.clear();
  int fd = -1;
  if (int e = new_temp(canonical_of(host_path(target)), temp, fd)) return e;
  ::close(fd);
  std::lock_guard<std::mutex> lock(g_held_mutex);
  g_held.insert(canonical_of(temp));
  return 0;
}

namespace {

// A file may take TARGET's place when TARGET is a regular file the person may write,
// or is missing from a folder the person may write.
int may_replace_path(const fs::path& t) {
  struct stat st;
  if (::stat(t.c_str(), &st) != 0) return may_write(t.parent_path());
  return S_ISREG(st.st_mode) ? may_write(t) : EISDIR;
}

// The file P synced to the disk; 0 or an errno.
int sync_path(const fs::path& p, int flags = 0) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return errno;
  const int e = fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  return e;
}

// TEMP renamed to T, its bytes on the disk before the rename and the new name after
// it: a power cut soon after leaves the old file or the new one, never an empty one.
int rename_synced(const std::string& temp, const fs::path& t) {
  if (int e = sync_path(temp)) return e;
  if (::rename(temp.c_str(), t.c_str()) != 0) return errno;
  // The file is in place: a folder the system cannot sync does not undo the save.
  sync_path(t.parent_path(), O_DIRECTORY);
  return 0;
}

// FD's first N bytes read into OLD; 0 or an errno.
int read_all(int fd, std::string& old, int64_t n) {
  old.resize(std::size_t(n));
  for (int64_t at = 0; at < n;) {
    const ssize_t r = pread(fd, old.data() + at, std::size_t(n - at), off_t(at));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r < 0 ? errno : EIO;
    at += r;
  }
  return 0;
}

// OLD written back as the whole of FD. It needs no room on the disk: the file still
// holds every block it held before.
void put_back(int fd, const std::string& old) {
  if (lseek(fd, 0, SEEK_SET) == 0 && write_all(fd, old.data(), old.size()) == 0 &&
      ftruncate(fd, off_t(old.size())) == 0)
    fsync(fd);
}

// The bytes of TEMP written over T where it stands, synced to the disk: T keeps its
// links, owner, group and mode. Its old content is held in memory meanwhile and
// written back when a write fails, so the old file is never lost. 0 or an errno.
int write_over(const std::string& temp, const fs::path& t) {
  const int in = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  const int out = ::open(t.c_str(), O_RDWR | O_CLOEXEC);
  int e = out < 0 ? errno : 0;
  struct stat ns, os;
  if (!e && (fstat(in, &ns) != 0 || fstat(out, &os) != 0)) e = errno;
  std::string old;
  if (!e) e = read_all(out, old, os.st_size);
  if (!e) {
    e = copy_head(in, out, ns.st_size);
    if (!e) e = injected(Fault::Write);
    if (!e && ftruncate(out, ns.st_size) != 0) e = errno;
    if (!e && fsync(out) != 0) e = errno;
    if (e) put_back(out, old);
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0 && !e) e = errno;
  return e;
}

}  // namespace

int may_replace(std::string_view target) { return may_replace_path(canonical_of(host_path(target))); }

int put_in_place(const std::string& temp, std::string_view target) {
  const fs::path t = canonical_of(host_path(target));
  take_held(canonical_of(temp));
  int e = may_replace_path(t);
  struct stat st;
  const bool over = !e && ::stat(t.c_str(), &st) == 0 && in_place_save(t, st);
  if (!e) e = over ? write_over(temp, t) : rename_synced(temp, t);
  if (e || over) ::unlink(temp.c_str());
  if (e) note_error(e);
  return e;
}

int write_file(std::string_view name, std::string_view text) {
  const fs::path t = canonical_of(host_path(name));
  std::string temp;
  int fd = -1;
  int e = may_replace_path(t);
  if (!e) e = new_temp(t, temp, fd);
  if (e) {
    note_error(e);
    return e;
  }
  e = write_all(fd, text.data(), text.size());
  if (!e) e = injected(Fault::Write);
  if (!e) e = injected(Fault::Flush);
  if (::close(fd) != 0 && !e) e = errno;
  if (!e) e = injected(Fault::Close);
  if (e) {
    ::unlink(temp.c_str());
    note_error(e);
    return e;
  }
  return put_in_place(temp, t.string());
}

int put_back_copy(const fs::path&, const fs::path&) { return ENOSYS; }

int last_error() { return g_last_error; }

int note_error(int err) {
  g_last_error = err;
  return err;
}

std::string error_text(int err) {
  switch (err) {
    case ENOSPC: return "disco pieno";
    case EDQUOT: return "spazio concesso sul disco esaurito";
    case EACCES:
    case EPERM: return "scrittura non permessa (file o cartella di sola lettura)";
    case EROFS: return "disco di sola lettura";
    case EISDIR: return "il nome e' quello di una cartella";
    case ENOENT: return "cartella inesistente";
    default: return "errore di scrittura (" + std::to_string(err) + ")";
  }
}

std::string read_error_text(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return "file inesistente";
    case EACCES:
    case EPERM: return "lettura non permessa";
    case EISDIR:
    case EINVAL:
    case ENXIO: return "non e' un file";
    case EBADMSG: return "file danneggiato";
    default: return "errore di lettura (" + std::to_string(err) + ")";
  }
}

}  // namespace fio
