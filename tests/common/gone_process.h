#pragma once
// The number of a process that has ended: as a run killed before it could tidy up.
#include <sys/wait.h>
#include <unistd.h>

namespace test_common {

// A child that exits at once, reaped: no process has its number now (the system hands
// numbers out in turn, so none takes it again within a test).
inline int gone_pid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return int(child);
}

}  // namespace test_common
