#include "files/lawname.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/fileio.h"
#include "laws/lawrecord.h"
#include "platform/os.h"
#include "platform/units.h"

namespace fs = std::filesystem;

std::string LAW_PLAIN_NAME(std::string_view NAME) {
  if (auto p = NAME.find('\0'); p != std::string_view::npos) NAME = NAME.substr(0, p);
  while (!NAME.empty() && NAME.back() == ' ') NAME.remove_suffix(1);
  while (!NAME.empty() && NAME.front() == ' ') NAME.remove_prefix(1);
  std::string s(NAME);
  if (std::size_t p = s.find_last_of("/\\"); p != std::string::npos) s = s.substr(p + 1);
  if (s.size() >= 2 && s[1] == ':') s = s.substr(2);
  if (s.empty() || s == "." || s == "..") return {};
  return s;
}

namespace {

// Whether the file at P, when there is one, may be replaced: not a folder, and not a
// file that no one may write (root, whom the system lets write anything, included).
bool sostituibile(const fs::path& p) {
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  if (!fs::exists(st)) return true;
  if (!fs::is_regular_file(st)) return false;
  constexpr fs::perms w = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (st.permissions() & w) != fs::perms::none && ::access(p.c_str(), W_OK) == 0;
}

}  // namespace

bool LeggiInArrivo::fallito() {
  if (aperta_) JCLOSE(unit_, tag_chiudi_);
  aperta_ = false;
  ok_ = false;
  scarta();
  return false;
}

bool LeggiInArrivo::apri(const std::string& name) {
  if (!ok_) return false;
  if (aperta_ && !chiudi()) return false;
  fallita_ = name;
  // The file the name stands for, and a temporary beside it in its folder.
  const fs::path finale = fio::host_path(name);
  std::string temp = "~";
  temp.append(finale.filename().string()).append(".");
  temp.append(std::to_string(platform::os::process_id())).append(".");
  temp.append(std::to_string(leggi_.size())).append(".tmp");
  temp = (finale.parent_path() / temp).string();
  leggi_.push_back({temp, finale.string()});
  if (!sostituibile(finale)) return fallito();
  int ierr = 0;
  JOPEN(unit_, temp, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, tag_apri_);
  if (ierr != 0) return fallito();
  aperta_ = true;
  // The file put in place keeps the permissions of the one it replaces.
  std::error_code ec;
  if (fs::exists(finale, ec)) fs::permissions(temp, fs::status(finale, ec).permissions(), ec);
  // A temporary left by an earlier run is written anew, also by an empty law.
  if (fio::rewind(unit_) != 0 || fio::endfile(unit_) != 0) return fallito();
  return true;
}

bool LeggiInArrivo::scrivi(float t, float s, float v, float a) {
  if (!ok_ || !aperta_) return false;
  return write_law_record(unit_, t, s, v, a) == 0 || fallito();
}

bool LeggiInArrivo::chiudi() {
  if (!ok_) return false;
  if (!aperta_) return true;
  const int ferr = fio::flush(unit_);
  int cerr = 0;
  JCLOSEERR(unit_, cerr, tag_chiudi_);
  aperta_ = false;
  return (ferr == 0 && cerr == 0) || fallito();
}

bool LeggiInArrivo::al_posto() {
  if (!chiudi()) return false;
  for (Legge& l : leggi_) {
    std::error_code ec;
    fs::rename(l.temp, l.finale, ec);
    if (ec) {
      fallita_ = fs::path(l.finale).filename().string();
      return fallito();
    }
    l.temp.clear();
  }
  leggi_.clear();
  return true;
}

void LeggiInArrivo::scarta() {
  if (aperta_) JCLOSE(unit_, tag_chiudi_);
  aperta_ = false;
  for (const Legge& l : leggi_) {
    std::error_code ec;
    if (!l.temp.empty()) fs::remove(l.temp, ec);
  }
  leggi_.clear();
}

std::string LeggiInArrivo::errore() const {
  return "Impossibile scrivere per intero il file della legge di moto " + fallita_;
}
