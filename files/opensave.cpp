#include "files/opensave.h"

#include <algorithm>
#include <string>

#include "app/messages.h"
#include "platform/ui.h"

namespace {

// The text up to its first NUL, without trailing blanks.
std::string fino_a_nul(std::string_view s) {
  s = s.substr(0, std::min(s.find('\0'), s.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Description and pattern pairs of a filter text; it ends at an empty description
// (the double NUL) or at its end.
std::vector<std::pair<std::string, std::string>> coppie(std::string_view f) {
  std::vector<std::pair<std::string, std::string>> v;
  std::size_t i = 0;
  auto parte = [&](std::string& out) {
    std::size_t e = f.find('\0', i);
    if (e == std::string_view::npos) e = f.size();
    out = std::string(f.substr(i, e - i));
    i = std::min(f.size(), e + 1);
  };
  while (i < f.size()) {
    std::string desc, pat;
    parte(desc);
    if (desc.find_first_not_of(' ') == std::string::npos) break;
    parte(pat);
    while (!pat.empty() && pat.back() == ' ') pat.pop_back();
    v.emplace_back(desc, pat);
  }
  return v;
}

}  // namespace

void OPEN_SAVE_FILE(std::string_view TITLE, std::string_view FILTER, std::string_view DIR, std::string_view DEFEXT,
                    std::span<char> FILE_NAME, bool& OK, bool OPEN) {
  platform::Ui::FileRequest req;
  req.title = fino_a_nul(TITLE).substr(0, 60);
  req.filters = coppie(FILTER);
  req.initial_dir = fino_a_nul(DIR);
  std::string est = fino_a_nul(DEFEXT);
  if (est.find('*') == std::string::npos) req.default_ext = est;
  req.initial_name = fino_a_nul(std::string_view(FILE_NAME.data(), FILE_NAME.size())).substr(0, 255);
  req.open = OPEN;
  req.confirm_overwrite = !OPEN;

  std::string scelto;
  OK = platform::ask_file(req, scelto);
  if (!OK) return;
  if (scelto.size() + 1 > FILE_NAME.size() || scelto.size() > 255) {
    OK = false;
    ERRORE("Nome del file troppo lungo:\n" + scelto);
    return;
  }
  std::fill(FILE_NAME.begin(), FILE_NAME.end(), ' ');
  std::copy(scelto.begin(), scelto.end(), FILE_NAME.begin());
  FILE_NAME[scelto.size()] = '\0';
}
