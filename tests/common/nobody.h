#pragma once
// The unprivileged user "nobody", for a part of a test that must run as an ordinary
// user: root writes any file whatever its mode, so a test run as root forks a child
// that drops to it.
#include <grp.h>
#include <unistd.h>

namespace test_common {

constexpr uid_t NOBODY = 65534;

// As root, the process becomes "nobody", in no group; as any other user it stays as it
// is. False where the drop failed.
inline bool as_ordinary_user() {
  return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
                              ::setresuid(NOBODY, NOBODY, NOBODY) == 0);
}

}  // namespace test_common
