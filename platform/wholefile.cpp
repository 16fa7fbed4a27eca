#include "platform/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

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

// A new empty file beside TARGET, in its folder, open for reading and writing on FD;
// 0 or the errno of the failure. Its name begins with "~" and ends in ".tmp", so that
// no listing of the system's files shows it.
int new_temp(const fs::path& target, std::string& name, int& fd) {
  static std::atomic<unsigned> serial{0};
  const fs::path folder = target.parent_path();
  if (int e = may_write(folder)) return e;
  for (;;) {
    // The file's name is cut so that a long one leaves room for the rest.
    std::string leaf = "~";
    leaf.append(target.filename().string(), 0, 200);
    leaf.append(".").append(std::to_string(getpid())).append(".").append(std::to_string(serial++)).append(".tmp");
    const fs::path t = folder / leaf;
    fd = ::open(t.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      name = t.string();
      return 0;
    }
    if (errno != EEXIST) return errno;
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

// An absolute name for P, with the links of its folders followed as far as they exist.
fs::path canonical_of(const std::string& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  if (ec) return fs::path(p).lexically_normal();
  fs::path c = fs::weakly_canonical(a, ec);
  if (ec) return a.lexically_normal();
  return c;
}

int make_temp(std::string_view target, std::string& temp) {
  temp.clear();
  int fd = -1;
  if (int e = new_temp(canonical_of(host_path(target)), temp, fd)) return e;
  ::close(fd);
  return 0;
}

namespace {
int may_replace_path(const fs::path& t) {
  struct stat st;
  int e = may_write(t.parent_path());
  if (!e && ::stat(t.c_str(), &st) == 0) e = S_ISREG(st.st_mode) ? may_write(t) : EISDIR;
  return e;
}
}  // namespace

int may_replace(std::string_view target) { return may_replace_path(canonical_of(host_path(target))); }

int put_in_place(const std::string& temp, std::string_view target) {
  const fs::path t = canonical_of(host_path(target));
  int e = may_replace_path(t);
  if (!e && ::rename(temp.c_str(), t.c_str()) != 0) e = errno;
  if (e) {
    ::unlink(temp.c_str());
    note_error(e);
  }
  return e;
}

int write_file(std::string_view name, std::string_view text) {
  const fs::path t = canonical_of(host_path(name));
  std::string temp;
  int fd = -1;
  struct stat st;
  const bool existed = ::stat(t.c_str(), &st) == 0;
  int e = may_replace_path(t);
  if (!e) e = new_temp(t, temp, fd);
  if (e) {
    note_error(e);
    return e;
  }
  if (existed && fchmod(fd, st.st_mode & 07777) != 0) e = errno;
  if (!e) e = write_all(fd, text.data(), text.size());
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

}  // namespace fio
