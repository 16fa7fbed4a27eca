#include "platform/readfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/units.h"

namespace fio {

namespace {

// FD open for reading on the regular file NAME, or the errno of the refusal, FD -1.
int open_regular(std::string_view name, int& fd) {
  fd = -1;
  const std::string path = host_path(name);
  if (path.empty()) return ENOENT;
  // Non-blocking, so that opening a named pipe does not wait for a writer; the check
  // on the open file, so that what is read is what was checked.
  const int f = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (f < 0) return errno;
  struct stat st;
  int e = 0;
  if (::fstat(f, &st) != 0) e = errno;
  else if (S_ISDIR(st.st_mode)) e = EISDIR;
  else if (!S_ISREG(st.st_mode)) e = EINVAL;
  if (e) {
    ::close(f);
    return e;
  }
  fd = f;
  return 0;
}

}  // namespace

int read_file(std::string_view name, std::string& out, std::size_t max) {
  out.clear();
  int fd = -1;
  int e = open_regular(name, fd);
  if (e) return e;
  char buf[1 << 16];
  while (!e && out.size() < max) {
    const std::size_t want = std::min(sizeof buf, max - out.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) e = errno;
    if (n <= 0) break;
    out.append(buf, std::size_t(n));
  }
  ::close(fd);
  if (e) out.clear();
  return e;
}

}  // namespace fio
