#include "app/textutil.h"

#include <algorithm>
#include <string>

// Used length: the last non-blank character, cut before a NUL that comes earlier;
// an all-blank field counts whole.
int BLEN(std::string_view S) {
  int L = int(S.size());
  if (L <= 0) return L;
  int i = L;
  while (i >= 1 && S[i - 1] == ' ') --i;
  if (i == 0) return L;
  for (int j = 1; j <= i; ++j)
    if (S[j - 1] == '\0') return j - 1;
  return i;
}

// Used length: the last character that is neither a blank nor a NUL, scanning down
// from the limit M (the whole field when M is 0).
void CSTLEN(std::string_view S, int16_t& N, int16_t M) {
  int L = int(S.size());
  int i = (M > 0 && M < L) ? M : L;
  while (i >= 1 && (S[i - 1] == ' ' || S[i - 1] == '\0')) --i;
  N = int16_t(i);
}

char CHECKSTRING(std::string_view S) {
  for (char c : S)
    if (c != ' ') return c;
  return ' ';
}

// Copies S without its leading blanks into T; stops at a NUL or when T is full.
int STROPTIMIZE(std::string_view S, std::span<char> T) {
  std::fill(T.begin(), T.end(), ' ');
  int U = BLEN(S);
  std::size_t k = 0;
  bool started = false;
  for (int i = 1; i <= U && k < T.size(); ++i) {
    char c = S[i - 1];
    if (c == '\0') break;
    if (!started && c == ' ') continue;
    started = true;
    T[k++] = c;
  }
  return BLEN(std::string_view(T.data(), T.size()));
}

// Removes every blank; a copied NUL ends the work at once and leaves the rest as it was.
void COMPAT(std::span<char> S) {
  std::size_t L = S.size();
  std::size_t K = 0;
  for (std::size_t i = 0; i < L; ++i) {
    char c = S[i];
    if (c == ' ') continue;
    S[K++] = c;
    if (c == '\0') return;
  }
  if (K + 1 < L) {
    S[K] = '\0';
    std::fill(S.begin() + K + 1, S.end(), ' ');
  } else if (K + 1 == L) {
    S[L - 1] = '\0';
  }
}

// Squeezes every run of blanks to one blank (one leading blank survives).
void COMPAT2(std::span<char> S) {
  std::size_t L = S.size();
  std::size_t K = 0;
  bool last_kept_nonblank = true;
  bool stopped = false;
  for (std::size_t i = 0; i < L; ++i) {
    char c = S[i];
    if (c != ' ') {
      S[K++] = c;
      last_kept_nonblank = true;
      if (c == '\0') {
        stopped = true;
        break;
      }
    } else if (last_kept_nonblank) {
      S[K++] = c;
      last_kept_nonblank = false;
    }
  }
  if (!stopped && K < L) S[K] = '\0';
  for (std::size_t i = 0; i + 1 < L; ++i)
    if (S[i] == '\0') {
      std::fill(S.begin() + i + 1, S.end(), ' ');
      break;
    }
}

namespace {
// The text up to its first NUL, or whole (trailing blanks included) when it has none.
std::string_view up_to_nul(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) return s.substr(0, p);
  return s;
}

void put_padded(std::span<char> R, std::string_view v) {
  std::size_t k = std::min(v.size(), R.size());
  std::copy_n(v.begin(), k, R.begin());
  std::fill(R.begin() + k, R.end(), ' ');
}

// Position of the last non-blank character (NUL counts), 0 for an all-blank field.
std::size_t trimmed_length(std::span<const char> S) {
  std::size_t n = S.size();
  while (n > 0 && S[n - 1] == ' ') --n;
  return n;
}
}  // namespace

void CONCAT(std::string_view S1, std::string_view S2, std::span<char> R) {
  std::string joined(up_to_nul(S1));
  joined += up_to_nul(S2);
  joined += '\0';
  put_padded(R, joined);
}

char TOUPPER(char C) { return (C >= 'a' && C <= 'z') ? char(C - 'a' + 'A') : C; }

namespace {
char to_lower(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }
}  // namespace

void CUPCS(std::span<char> S) {
  for (char& c : S) c = TOUPPER(c);
}

void CLWCS(std::span<char> S) {
  for (char& c : S) c = to_lower(c);
}

void STRING_TO_UPPER(std::span<char> S) {
  std::size_t n = trimmed_length(S);
  for (std::size_t i = 0; i < n; ++i) S[i] = TOUPPER(S[i]);
}

void STRING_TO_LOWER(std::span<char> S) {
  std::size_t n = trimmed_length(S);
  for (std::size_t i = 0; i < n; ++i) S[i] = to_lower(S[i]);
}
