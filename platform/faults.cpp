#include "platform/faults.h"

#include <sys/file.h>

#include <cerrno>
#include <csignal>

#include <atomic>

namespace fio {
namespace {

// The operation named fails with g_err (see inject_fault). The window thread writes
// files too: the seam's state is read and set without a lock of its own.
std::atomic<Fault> g_fault{Fault::None};
std::atomic<int> g_n{0}, g_err{0}, g_writes{0};

}  // namespace

void inject_fault(Fault where, int n, int err) {
  g_fault = Fault::None;
  g_n = n;
  g_err = err;
  g_writes = 0;
  g_fault = where;
}

int writes_counted() { return g_writes; }

int injected(Fault where) {
  const Fault f = g_fault.load(std::memory_order_relaxed);
  const int counted = where == Fault::Write ? g_writes.fetch_add(1, std::memory_order_relaxed) + 1 : 0;
  if (where == Fault::Write && counted == g_n && f == Fault::Halt) ::raise(SIGSTOP);
  if (where == Fault::Write && counted == g_n && f == Fault::PutBack) return g_err;
  if (f != where || (where == Fault::Write && counted != g_n)) return 0;
  return g_err;
}

int lock_at_once(int fd) {
  if (int e = injected(Fault::Lock)) return e;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

}  // namespace fio
