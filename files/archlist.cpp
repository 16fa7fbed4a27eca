#include "files/archlist.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/textutil.h"
#include "files/directories.h"
#include "platform/getline.h"
#include "platform/readfile.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TAG_LIST = "File: Archivio / [S]: Arch_list()";
constexpr int RIGHE_PAGINA = 15;

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string up_to_nul(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The job title stored in a mechanism file: the second data line of a text file,
// record 1 of a binary image; blank when the file does not hold one.
std::string titolo_di(const fs::path& p) {
  // The head of the file, as far as a title may stand: a named pipe or a device
  // listed under a mechanism's name is not opened for reading.
  std::string testa;
  if (fio::read_file(p.string(), testa, 40 * (fio::MAX_LINE + 2)) != 0) return {};
  std::istringstream f(testa);
  std::string e = lower(p.extension().string());
  if (e == ".vrl") {
    std::string line;
    bool nome = false;
    for (int n = 0; n < 40; ++n) {
      // A line too long for a mechanism file: the file holds no title.
      if (fio::get_line(f, line) != 0) return {};
      std::size_t k = line.find_first_not_of(' ');
      if (k != std::string::npos && line[k] == '@') continue;
      if (!nome) {
        nome = k != std::string::npos;
        continue;
      }
      return up_to_nul(line.substr(std::min<std::size_t>(2, line.size())));
    }
    return {};
  }
  // Binary: the record of 111 bytes, the title after the 50 of the name.
  char head[4 + 111];
  if (!f.read(head, sizeof head)) return {};
  uint32_t n = 0;
  std::memcpy(&n, head, 4);
  if (n != 111) return {};
  return up_to_nul(std::string_view(head + 4 + 50, 61));
}

}  // namespace

std::vector<std::string> ARCH_FILES(std::string_view DIR, const std::vector<std::string>& EXTS) {
  std::vector<std::string> names;
  std::string d = up_to_nul(DIR);
  fs::path dir = d.empty() ? fs::path(".") : fs::path(fio::host_path(d));
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string e = lower(it->path().extension().string());
    for (const std::string& x : EXTS)
      if (e == lower(x)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ELENCA_FIL(std::string_view PROMPT, std::string_view DIR, std::string_view EST) {
  // 1-2. The files of the folder, sorted by name; the extension with or without its dot.
  std::string est = up_to_nul(EST);
  if (est.empty()) return;
  if (est.front() != '.') est.insert(est.begin(), '.');
  const std::vector<std::string> names = ARCH_FILES(DIR, {est});
  // 3-7. Pages of 15 lines under the prompt: each line its first 149 characters and a
  // line feed, the page ended by the prompt to go on; Cancel ends the listing. A page
  // without lines is not shown.
  const std::string testa(PROMPT.substr(0, std::size_t(std::max(0, BLEN(PROMPT)))));
  const std::string coda = std::string("  \n .... premere un tasto ") + '\0';
  std::string page = testa;
  int n = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::string line = names[k];
    line.resize(149, ' ');
    page += line + "\n";
    if (++n == RIGHE_PAGINA || k + 1 == names.size()) {
      char c = 'Y';
      MESSAGGIOOKC(page + coda, c);
      if (c == 'C') return;
      page = testa;
      n = 0;
    }
  }
}

bool RUBROF(std::string_view DIR, std::string_view FILE) {
  std::string d = up_to_nul(DIR);
  fs::path dir = d.empty() ? fs::path(".") : fs::path(fio::host_path(d));
  const int u = GETUNIT();
  if (u == 0) return false;
  int ierr = 0;
  JOPEN(u, up_to_nul(FILE), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_LIST);
  if (ierr != 0) return false;
  fio::rewind(u);
  fio::endfile(u);
  bool ok = true;
  for (const std::string& name : ARCH_FILES(d, {".mm", ".m", ".vrl"})) {
    std::string l = "  " + name;
    l.resize(std::max<std::size_t>(l.size() + 1, 24), ' ');
    l += titolo_di(dir / name);
    ok = ok && fio::write_line(u, l) == 0;
  }
  JCLOSE(u, TAG_LIST);
  return ok;
}

void ARCH_LISTB(bool MOSTRA) {
  // 1-2. The lister writes the scratch file.
  const std::string scratch = NOMETMP.str();
  RUBROF(GET_DIR_ARCH(), scratch);
  // 3. Printing.
  if (!MOSTRA) {
    STAMPA2(scratch, false);
    return;
  }
  // 4. Showing.
  int ierr = 0;
  JOPEN(2, scratch, "SEQUENTIAL", "FORMATTED", "OLD    ", ierr, TAG_LIST);
  if (ierr != 0) {
    ERRORE("Impossibile visualizzare l'elenco esteso\nPremi un tasto");
    return;
  }
  // 5. Pages of 15 lines under the heading.
  const std::string testa = " ELENCO MECCANISMI MEMORIZZATI : \n      \n  NOME                  TITOLO \n      \n";
  const std::string coda = "  \n .... premere OK per continuare ";
  std::string page = testa, line;
  int n = 0;
  while (fio::read_line(2, line) == 0) {
    line.resize(149, ' ');
    page += line + "\n";
    if (++n == RIGHE_PAGINA) {
      char c = 'Y';
      MESSAGGIOOKC(page + coda, c);
      if (c == 'C') {
        n = 0;
        break;
      }
      page = testa;
      n = 0;
    }
  }
  if (n > 0) {
    char c = 'Y';
    MESSAGGIOOKC(page + coda, c);
  }
  // 6. The scratch file stays (it is deleted with the other scratch files).
  JCLOSE(2, TAG_LIST);
}
