#include "outputs/viewer.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/shell.h"
#include "files/directories.h"
#include "platform/format.h"
#include "platform/os.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_OPEN = "F: Legge/[S]: From_unformat_to_format()";
constexpr std::string_view TAG_CLOSE = "F:From_unformat_to_format()/[S]: Mainle()";

// A name field up to its first NUL, without trailing blanks.
std::string nome(std::string_view s) {
  s = s.substr(0, std::min(s.find('\0'), s.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The viewer of the program directory on NAME, waited for; then NAME deleted.
void avvia(const std::string& name) {
  const std::string dir = GET_DIR_BIN();
  const std::string viewer = dir.empty() ? "tavo" : (std::filesystem::path(dir) / "tavo").string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(viewer, ec) || ::access(viewer.c_str(), X_OK) != 0) {
    ERRORE("Visualizzatore esterno non trovato:\n" + viewer + '\0');
  } else {
    const int r = EXEC(std::vector<std::string>{viewer, name, "/tsva"});
    if (r > 0) ERRORE("Il visualizzatore esterno e` terminato con errore " + std::to_string(r) + '\0');
  }
  // Exactly this file: the name is not a pattern.
  platform::os::remove_file(name);
}

}  // namespace

bool FROM_UNFORMAT_TO_FORMAT(int UNIT, std::string_view NAME) {
  if (UNIT <= 0 || !ISOPEN_U(UNIT)) return false;
  const int u = GETUNIT();
  if (u <= 0) return false;
  int ierr = 0;
  JOPEN(u, nome(NAME), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_OPEN);
  if (ierr != 0) return false;
  fio::rewind(UNIT);
  fio::rewind(u);
  fio::endfile(u);  // an existing file is replaced
  fio::ListLine line;
  for (;;) {
    float r[4] = {0, 0, 0, 0};
    if (fio::read_record_into(UNIT, r, sizeof r) != 0) break;
    line.clear();
    line << r[0] << r[1] << r[2] << r[3];
    fio::write_line(u, line.str());
  }
  JCLOSE(u, TAG_CLOSE);
  return true;
}

void WRITEANDCALL_PROGRAM(int UNIT, std::string_view NAME, int FLAG) {
  if (!FROM_UNFORMAT_TO_FORMAT(UNIT, NAME)) return;
  if (FLAG == 1) avvia(nome(NAME));
}

void COPYANDCALL_PROGRAM(std::string_view SOURCE, std::string_view NAME, int FLAG) {
  const bool copiato = SYS_CP2(SOURCE, NAME) == 0;
  if (FLAG != 1) return;
  if (copiato)
    avvia(nome(NAME));
  else
    platform::os::remove_file(nome(NAME));
}
