#include "app/textutil.h"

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
