// Building and splitting file paths, and environment values as paths.
// Paths are built with "/"; a stored name may come from Windows, so both "/" and "\"
// are taken as folder separators when a path is split or a directory is ended.
#include <algorithm>
#include <string>

#include "app/textutil.h"
#include "platform/os.h"

namespace {
bool is_separator(char c) { return c == '/' || c == '\\'; }

// Copies the whole of v into P from 0-based position p on, padding with blanks;
// stops at the end of P.
void put_from(std::span<char> P, std::size_t p, std::string_view v) {
  if (p >= P.size()) return;
  std::size_t k = std::min(v.size(), P.size() - p);
  std::copy_n(v.begin(), k, P.begin() + std::ptrdiff_t(p));
  std::fill(P.begin() + std::ptrdiff_t(p + k), P.end(), ' ');
}

void put_cut(std::span<char> T, std::string_view v) { put_from(T, 0, v); }

std::size_t trimmed_length(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}
}  // namespace

// Directory + "/" (when it has no final separator) + name + "." (when the extension has
// none) + extension. A path that does not fit P whole is refused: P is left blank and
// the result is -1, so that no cut name ever reaches a file.
int STNAMFCO(std::string_view D, std::string_view N, std::string_view E, std::span<char> P) {
  int16_t LD = 0, LN = 0, LE = 0;
  CSTLEN(D, LD);
  CSTLEN(N, LN);
  CSTLEN(E, LE);
  bool add_sep = LD >= 1 && !is_separator(D[LD - 1]);
  bool add_dot = LE >= 1 && E[0] != '.';
  std::size_t need = std::size_t(LD) + (add_sep ? 1 : 0) + std::size_t(LN) + (add_dot ? 1 : 0) + std::size_t(LE);
  if (need > P.size()) {
    std::fill(P.begin(), P.end(), ' ');
    return -1;
  }
  std::size_t p = 0;  // 0-based position where the name goes
  if (LD >= 1) {
    put_from(P, 0, D);
    if (add_sep) {
      P[std::size_t(LD)] = '/';
      p = std::size_t(LD) + 1;
    } else {
      p = std::size_t(LD);
    }
  }
  put_from(P, p, N);
  std::size_t q = p + std::size_t(LN);
  if (LE >= 1) {
    if (add_dot) {
      P[q] = '.';
      ++q;
    }
    put_from(P, q, E);
  }
  return 0;
}

// Splits a path into its directory (with the final separator), name and extension
// (the part after the last dot of the file part, without the dot).
void STNAMFQN(std::string_view P, std::span<char> D, std::span<char> N, std::span<char> E) {
  std::size_t f = trimmed_length(P);
  std::size_t s = 0;  // 1-based position of the last separator, 0 for none
  std::size_t t = 0;  // 1-based position of the last dot of the file part, 0 for none
  for (std::size_t i = f; i >= 1; --i) {
    if (is_separator(P[i - 1])) {
      s = i;
      break;
    }
    if (t == 0 && P[i - 1] == '.') t = i;
  }
  put_cut(D, "");
  put_cut(N, "");
  put_cut(E, "");
  if (s > 0) put_cut(D, P.substr(0, s));
  if (t == 0) {
    put_cut(N, P.substr(s, f - s));
  } else {
    put_cut(N, P.substr(s, t - 1 - s));
    put_cut(E, P.substr(t, f - t));
  }
}

// Replaces directory and extension as mode M says and changes case by its digits
// (tens: extension, hundreds: name, thousands: directory; 1 lower, 2 upper). The parts
// are kept whole, whatever their length.
int STNAMFCH(std::string_view P, std::string_view ND, std::string_view NE, int16_t M, std::span<char> Q) {
  std::string dir(P.size(), ' '), name(P.size(), ' '), ext(P.size(), ' ');
  STNAMFQN(P, dir, name, ext);
  auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
  if (blank(dir) || (M & 1)) dir = std::string(ND);
  if (blank(ext) || (M & 2)) ext = std::string(NE);
  if (M > 9) {
    auto change = [](std::string& s, int digit) {
      if (digit == 1) CLWCS(s);
      if (digit == 2) CUPCS(s);
    };
    change(ext, (M / 10) % 10);
    change(name, (M / 100) % 10);
    change(dir, (M / 1000) % 10);
  }
  return STNAMFCO(dir, name, ext, Q);
}

// The value of an environment variable, as a path ended by a NUL, in O. The short form
// of a path is the path itself. O is left as it was when the variable is unset or empty,
// when the value names nothing that exists, or when the value and its NUL do not fit O
// (refused rather than cut). N is the length of the value, 0 when it is not set.
int GET_ENVSTRING(std::string_view V, std::span<char> O, int& N) {
  std::string name(V.substr(0, std::min(V.find('\0'), V.size())));
  name.resize(trimmed_length(name));
  std::string value;
  if (!platform::os::get_env(name, value)) value.clear();
  N = int(value.size());
  std::string shortp;
  if (N >= 1 && platform::os::short_path(value, shortp) && shortp.size() + 1 <= O.size()) {
    std::copy(shortp.begin(), shortp.end(), O.begin());
    O[shortp.size()] = '\0';
  }
  return 0;
}
