#include "app/fileprompt.h"

#include <algorithm>
#include <string>

#include "app/textutil.h"
#include "files/opensave.h"

namespace {
// The used part of a text by BLEN.
std::string usata(std::string_view s) { return std::string(s.substr(0, std::size_t(std::max(0, BLEN(s))))); }

void metti(std::span<char> T, std::string_view v) {
  std::size_t k = std::min(v.size(), T.size());
  std::copy_n(v.begin(), k, T.begin());
  std::fill(T.begin() + std::ptrdiff_t(k), T.end(), ' ');
}
}  // namespace

void ASK_FILEQN(float, float, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                std::string_view DIRETTORIO, std::string_view EST, bool& OK, std::string_view FILTERS,
                bool APRI) {
  // 1-2. The name the dialog shows at first.
  std::string_view file_c(FILE_C.data(), FILE_C.size());
  const int n = BLEN(file_c);
  metti(PERCORSO, n > 0 ? std::string(file_c.substr(0, std::size_t(n))) + '\0' : std::string(" \0", 2));

  // 3. Without a kind or an extension there is nothing to ask; nothing is chosen.
  if (BLEN(FILTERS) <= 0 || BLEN(EST) <= 0) {
    OK = false;
    return;
  }

  // 4. One filter: the description with "*" and the extension.
  const std::string est = usata(EST);
  std::string filtro = usata(FILTERS) + '\0' + "*" + est + '\0' + '\0' + '\0';
  filtro.resize(std::max<std::size_t>(filtro.size(), 255), ' ');

  // 5. The dialog; the extension without its dot is the default one.
  OPEN_SAVE_FILE(TITOLO, filtro, DIRETTORIO, std::string_view(est).substr(1), PERCORSO, OK, APRI);

  // 6. The bare name of the chosen file; PERCORSO keeps the full path.
  if (!OK) return;
  std::string_view p(PERCORSO.data(), PERCORSO.size());
  p = p.substr(0, std::min(p.find('\0'), p.size()));
  std::string dir(p.size(), ' '), name(p.size(), ' '), ext(p.size(), ' ');
  STNAMFQN(p, dir, name, ext);
  metti(FILE_C, std::string_view(name).substr(0, name.find_last_not_of(' ') + 1));
}

void ASK_FILEQN2(float X, float Y, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                 std::string_view DIRETTORIO, bool& OK, std::string_view FILTERS, bool APRI) {
  ASK_FILEQN(X, Y, TITOLO, FILE_C, PERCORSO, DIRETTORIO, ".*", OK, FILTERS, APRI);
}

void ASK_FILEQNJ(float, float, std::string_view TITOLO, std::span<char> FILE_C, std::span<char> PERCORSO,
                 std::string_view DIRETTORIO, std::string_view EST, bool& OK, std::string_view FILTERS,
                 bool APRI) {
  // 1. The whole of FILE_C, trailing blanks included, then a NUL.
  metti(PERCORSO, std::string(FILE_C.data(), FILE_C.size()) + '\0');
  // 2-3. The caller's filter as it stands; nothing is split afterwards.
  OPEN_SAVE_FILE(TITOLO, FILTERS, DIRETTORIO, EST, PERCORSO, OK, APRI);
}
