#include "platform/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "platform/faults.h"
#include "platform/runrecord.h"
#include "platform/saveparts.h"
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

// The files the person has chosen in a file dialog, by their absolute names.
std::set<fs::path> g_chosen;
std::mutex g_chosen_mutex;

bool chosen(const fs::path& t) {
  std::lock_guard<std::mutex> lock(g_chosen_mutex);
  return g_chosen.count(t) != 0;
}

// Whether the existing file T, of state ST, takes its new content where it stands
// rather than by a rename: a file made anew in its place would lose the folder's
// permission (the file may be written, its folder not), the other names of a file the
// person chose, or its owner and group (only root may give a file away).
bool in_place_save(const fs::path& t, const struct stat& st) {
  const bool owner_kept = geteuid() == 0 || (st.st_uid == geteuid() && in_groups(st.st_gid));
  return S_ISREG(st.st_mode) &&
         ((st.st_nlink > 1 && chosen(t)) || !owner_kept || may_write(t.parent_path()) != 0);
}

}  // namespace

void chosen_by_person(std::string_view name) {
  const fs::path t = canonical_of(host_path(name));
  std::lock_guard<std::mutex> lock(g_chosen_mutex);
  g_chosen.insert(t);
}

int second_names(const fs::path& t, const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink > 1 && !chosen(t) ? SECOND_NAMES : 0;
}

namespace {

// The one rule for a file that takes the place of another of state ST: it gets that
// file's owner, group and mode. The owner first, as a change of owner clears the
// set-id bits of the mode. 0 or the errno of the failure.
int keep_attributes(int fd, const struct stat& st) {
  struct stat now;
  if (fstat(fd, &now) != 0) return errno;
  if ((now.st_uid != st.st_uid || now.st_gid != st.st_gid) && fchown(fd, st.st_uid, st.st_gid) != 0) return errno;
  return fchmod(fd, st.st_mode & 07777) != 0 ? errno : 0;
}

// The extended attributes of a file, by name: the file named P, or the file open on FD.
// A file system that keeps none gives none.
using Xattrs = std::map<std::string, std::string>;

int xattrs_of(const fs::path& p, int fd, Xattrs& out) {
  out.clear();
  auto list = [&](char* b, std::size_t n) { return fd >= 0 ? flistxattr(fd, b, n) : listxattr(p.c_str(), b, n); };
  auto get = [&](const char* name, void* b, std::size_t n) {
    return fd >= 0 ? fgetxattr(fd, name, b, n) : getxattr(p.c_str(), name, b, n);
  };
  ssize_t n = list(nullptr, 0);
  if (n < 0) return errno == ENOTSUP ? 0 : errno;
  std::string names(std::size_t(n), '\0');
  n = list(names.data(), names.size());
  if (n < 0) return errno;
  for (std::size_t at = 0; at < std::size_t(n);) {
    const std::string name(names.c_str() + at);
    at += name.size() + 1;
    ssize_t v = get(name.c_str(), nullptr, 0);
    std::string value(std::size_t(std::max<ssize_t>(v, 0)), '\0');
    if (v > 0) v = get(name.c_str(), value.data(), value.size());
    if (v < 0) return errno;
    value.resize(std::size_t(v));
    out.emplace(name, std::move(value));
  }
  return 0;
}

// Every extended attribute of the file T, the access list among them, given to the new
// file open on FD that has taken T's owner and mode, and those T lacks taken from it: 0
// when FD ends with T's attributes and mode ST, else the errno of the failure. The
// access list sets the group's bits from its mask, hence the check of the mode after.
int keep_xattrs(const fs::path& t, int fd, const struct stat& st) {
  Xattrs want, have;
  if (int e = xattrs_of(t, -1, want)) return e;
  if (int e = xattrs_of({}, fd, have)) return e;
  for (const auto& [name, value] : have)
    if (!want.count(name) && fremovexattr(fd, name.c_str()) != 0) return errno;
  for (const auto& [name, value] : want) {
    auto h = have.find(name);
    if ((h == have.end() || h->second != value) && fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
      return errno;
  }
  struct stat now;
  if (fstat(fd, &now) != 0) return errno;
  return (now.st_mode & 07777) == (st.st_mode & 07777) ? 0 : EPERM;
}

// Whether the file TEMP has the extended attributes of T: a rename would keep them.
bool same_xattrs(const std::string& temp, const fs::path& t) {
  Xattrs a, b;
  return xattrs_of(temp, -1, a) == 0 && xattrs_of(t, -1, b) == 0 && a == b;
}

std::atomic<unsigned> g_serial{0};

}  // namespace

int new_file_in(const fs::path& folder, const fs::path& target, mode_t mode, std::string& name, int& fd) {
  for (;;) {
    // The file's name is cut so that a long one leaves room for the rest.
    std::string leaf = "~";
    leaf.append(target.filename().string(), 0, 200);
    leaf.append(".").append(std::to_string(getpid())).append(".").append(std::to_string(g_serial++)).append(".tmp");
    const fs::path t = folder / leaf;
    fd = ::open(t.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return errno;
    name = t.string();
    return 0;
  }
}

fs::path folder_for(const fs::path& target) {
  if (may_write(target.parent_path()) == 0) return target.parent_path();
  std::error_code ec;
  fs::path w = fs::current_path(ec);
  return ec ? fs::path(".") : w;
}

void drop_temp(const std::string& temp) {
  ::unlink(temp.c_str());
  platform::record_gone(temp);
}

// A new empty file for the new content of TARGET, open for reading and writing on FD;
// 0 or the errno of the failure. Its name begins with "~" and ends in ".tmp", so that
// no listing of the system's files shows it. It stands beside TARGET with the owner,
// group, mode and extended attributes of the file it is to replace; for a save in
// place, which only copies it over TARGET, it is private to the person, and stands in
// the working folder where TARGET's folder may not be written. A file whose extended
// attributes a new file cannot be given is saved in place. The temporary is listed in
// the run's record before it is used.
int new_temp(const fs::path& target, std::string& name, int& fd) {
  struct stat st;
  const bool existed = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  bool over = existed && in_place_save(target, st);
  if (int e = over ? second_names(target, st) : 0) return e;
  const fs::path folder = over ? folder_for(target) : target.parent_path();
  if (int e = may_write(folder)) return e;
  if (int e = new_file_in(folder, target, over ? 0600 : 0666, name, fd)) return e;
  if (existed && !over) {
    if (int e = keep_attributes(fd, st)) {
      ::close(fd);
      ::unlink(name.c_str());
      return e;
    }
    if (keep_xattrs(target, fd, st) != 0) {
      // Saved in place: the temporary only holds the bytes.
      ::close(fd);
      ::unlink(name.c_str());
      if (int e = second_names(target, st)) return e;
      if (int e = new_file_in(folder_for(target), target, 0600, name, fd)) return e;
    }
  }
  if (int e = platform::record_made(name, fd, platform::Made::Temporary)) {
    ::close(fd);
    ::unlink(name.c_str());
    return e;
  }
  return 0;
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

int copy_part(int from, int to, int64_t at, int64_t end) {
  char buf[BLOCK];
  while (at < end) {
    const ssize_t r = pread(from, buf, std::size_t(std::min<int64_t>(end - at, sizeof buf)), off_t(at));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r < 0 ? errno : EIO;
    if (int e = write_all(to, buf, std::size_t(r))) return e;
    at += r;
  }
  return 0;
}

// The first N bytes of FROM copied to TO; 0 or an errno.
int copy_head(int from, int to, int64_t n) { return copy_part(from, to, 0, n); }

namespace {

// P made absolute and resolved name by name as the system resolves it: every symbolic
// link on the way followed (a link whose file is missing too, so that a file made under
// the link's name is made where it points), ".." taken from the folder reached. Where
// a link on the way is neither the run's own user's nor the system's (root's), OTHERS
// is set. Past a name that is missing, the rest is taken as it is written.
fs::path resolve(const std::string& p, bool& others) {
  others = false;
  std::error_code ec;
  const fs::path a = fs::absolute(p, ec);
  if (ec) return fs::path(p).lexically_normal();
  std::vector<fs::path> left;  // the names still to take, the next one last
  for (const fs::path& c : a.relative_path()) left.insert(left.begin(), c);
  fs::path done = a.root_path();
  const uid_t me = geteuid();
  for (int links = 0; !left.empty();) {
    const fs::path c = std::move(left.back());
    left.pop_back();
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      done = done.parent_path();
      continue;
    }
    fs::path next = done / c;
    struct stat st;
    if (::lstat(next.c_str(), &st) != 0) {
      done = std::move(next);
      break;
    }
    const fs::path to = S_ISLNK(st.st_mode) && ++links <= 40 ? fs::read_symlink(next, ec) : fs::path();
    if (to.empty()) {
      done = std::move(next);
      continue;
    }
    if (st.st_uid != me && st.st_uid != 0) others = true;
    if (to.is_absolute()) done = to.root_path();
    const fs::path rel = to.relative_path();
    const std::vector<fs::path> names(rel.begin(), rel.end());
    left.insert(left.end(), names.rbegin(), names.rend());
  }
  for (auto it = left.rbegin(); it != left.rend(); ++it) done /= *it;
  return done.lexically_normal();
}

}  // namespace

fs::path canonical_of(const std::string& p) {
  bool others = false;
  return resolve(p, others);
}

int write_path(const std::string& p, fs::path& out) {
  bool others = false;
  out = resolve(p, others);
  return others ? LINK_OTHERS : 0;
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
  fs::path t;
  int e = write_path(host_path(target), t);
  if (!e) e = new_temp(t, temp, fd);
  if (e) return e;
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

}  // namespace

int sync_folder(const fs::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int e = fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  return e;
}

namespace {

// TEMP, whose bytes its writer synced on the descriptor that wrote them, renamed to T,
// and the new name synced after it: a power cut soon after leaves the old file or the
// new one, never an empty one.
int rename_synced(const std::string& temp, const fs::path& t) {
  if (::rename(temp.c_str(), t.c_str()) != 0) return errno;
  platform::record_gone(temp);
  // The file is in place: a folder the system cannot sync does not undo the save.
  sync_folder(t.parent_path());
  return 0;
}

}  // namespace

int replace_under_name(const fs::path& t, int from, int& fd) {
  std::string name;
  if (int e = new_temp(t, name, fd)) return e;
  struct stat st;
  int e = fstat(from, &st) != 0 ? errno : 0;
  if (!e) e = copy_head(from, fd, st.st_size);
  if (!e && fsync(fd) != 0) e = errno;
  if (!e) e = rename_synced(name, t);
  if (e) {
    ::close(fd);
    fd = -1;
    drop_temp(name);
  }
  return e;
}

int may_replace(std::string_view target) {
  fs::path t;
  const int e = write_path(host_path(target), t);
  return e ? e : may_replace_path(t);
}

int put_in_place(const std::string& temp, std::string_view target) {
  fs::path t;
  int e = write_path(host_path(target), t);
  take_held(canonical_of(temp));
  // Whole now: a run killed before it is in place leaves it to the next run to remove.
  platform::record_written(temp);
  forget_kept(t);
  if (!e) e = may_replace_path(t);
  struct stat st;
  const bool over = !e && ::stat(t.c_str(), &st) == 0 && (in_place_save(t, st) || !same_xattrs(temp, t));
  if (!e) e = over ? write_over(temp, t) : rename_synced(temp, t);
  if (e && !over) drop_temp(temp);
  if (e) note_error(e);
  // A whole save: the copies of the file's old contents kept before are of no use now.
  if (!e) give_up_copies(t);
  return e;
}

int write_file(std::string_view name, std::string_view text) {
  fs::path t;
  std::string temp;
  int fd = -1;
  int e = write_path(host_path(name), t);
  if (!e) e = may_replace_path(t);
  if (!e) e = new_temp(t, temp, fd);
  if (e) {
    note_error(e);
    return e;
  }
  e = write_all(fd, text.data(), text.size());
  if (!e) e = injected(Fault::Write);
  if (!e) e = injected(Fault::Flush);
  // Synced on the descriptor that wrote: a file the person may write but not read is
  // never opened again.
  if (!e && fsync(fd) != 0) e = errno;
  if (::close(fd) != 0 && !e) e = errno;
  if (!e) e = injected(Fault::Close);
  if (e) {
    drop_temp(temp);
    note_error(e);
    return e;
  }
  return put_in_place(temp, t.string());
}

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
    case EEXIST: return "c'e' gia' un file di quel nome che il programma non ha fatto";
    case ENOENT: return "cartella inesistente";
    case UNREADABLE: return "file che si puo' scrivere ma non leggere: non se ne puo' tenere una copia";
    case IN_USE: return "il file e' in uso da un altro salvataggio";
    case OTHERS: return "il file e' di un altro utente";
    case NO_LOCK: return "il disco non permette di bloccare il file, e senza blocco non lo si salva sul posto";
    case LINK_OTHERS: return "il nome e' un collegamento di un altro utente";
    case SECOND_NAMES: return "il file ha altri nomi, collegamenti fisici, che cambierebbero con lui";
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
