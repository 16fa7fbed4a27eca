// Key reads on top of the key mailbox: a poll that does not wait, a wait for one
// key, and a wait bounded in time.
#include <chrono>

#include "app/keys.h"
#include "app/textutil.h"

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
}  // namespace

char IICHAR1() {
  char c = 0;
  if (PEEK_CHAR()) GET_CHAR(c);
  return upper(c);
}

char IICHAR() {
  char c = 0;
  GET_CHAR(c);
  return upper(c);
}

// Measured on a monotonic clock: a wait is not cut short or stretched by a change
// of the time of day or by midnight.
char ASPETTA(float T) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  char c = 0;
  do {
    c = IICHAR1();
  } while (c == 0 && std::chrono::duration<double>(clock::now() - start).count() < double(T));
  return c;
}
