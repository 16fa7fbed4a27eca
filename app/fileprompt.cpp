#include "app/fileprompt.h"

#include <algorithm>
#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "platform/ui.h"

namespace {
// The used part of a text by BLEN.
std::string used(std::string_view s) { return std::string(s.substr(0, std::size_t(std::max(0, BLEN(s))))); }

// The text up to its first NUL, without trailing blanks.
std::string up_to_nul(std::string_view s) {
  s = s.substr(0, std::min(s.find('\0'), s.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

void put_padded(std::span<char> T, std::string_view v) {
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
  int n = BLEN(file_c);
  std::string first = n > 0 ? std::string(file_c.substr(0, std::size_t(n))) : std::string(" ");
  put_padded(PERCORSO, first + '\0');

  // 3. Without a kind or an extension there is nothing to ask.
  if (BLEN(FILTERS) <= 0 || BLEN(EST) <= 0) return;

  // 4-5. One filter: the description with "*" and the extension.
  std::string est = used(EST);
  platform::Ui::FileRequest req;
  req.title = up_to_nul(TITOLO).substr(0, 60);
  req.filters.push_back({used(FILTERS), "*" + est});
  req.initial_dir = up_to_nul(DIRETTORIO);
  if (est.find('*') == std::string::npos) req.default_ext = est.substr(1);
  req.initial_name = up_to_nul(first);
  req.open = APRI;

  std::string chosen;
  OK = platform::ui().file_dialog(req, chosen);
  if (!OK) return;
  if (chosen.size() + 1 > PERCORSO.size()) {
    OK = false;
    ERRORE("Nome del file troppo lungo:\n" + chosen);
    return;
  }
  put_padded(PERCORSO, chosen + '\0');

  // 6. The bare name of the chosen file.
  std::string dir(chosen.size(), ' '), name(chosen.size(), ' '), ext(chosen.size(), ' ');
  STNAMFQN(chosen, dir, name, ext);
  put_padded(FILE_C, std::string_view(name).substr(0, name.find_last_not_of(' ') + 1));
}
