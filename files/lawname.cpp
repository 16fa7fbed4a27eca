#include "files/lawname.h"

#include <filesystem>
#include <system_error>

#include "app/fileio.h"
#include "laws/lawrecord.h"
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

bool LeggiInArrivo::fallito() {
  if (ok_) motivo_ = fio::last_error();
  ok_ = false;
  scarta();
  return false;
}

bool LeggiInArrivo::apri(const std::string& name) {
  if (!ok_) return false;
  if (aperta_ && !chiudi()) return false;
  fallita_ = name;
  // A temporary beside the file the name stands for, in its folder; a file that may not
  // be replaced refuses the law at once.
  std::string temp;
  if (int e = fio::may_replace(name); e != 0 || (e = fio::make_temp(name, temp)) != 0) {
    fio::note_error(e);
    return fallito();
  }
  const fs::path finale = fio::host_path(name);
  leggi_.push_back({temp, finale.string()});
  int ierr = 0;
  JOPEN(unit_, temp, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, tag_apri_);
  if (ierr != 0) return fallito();
  aperta_ = true;
  // The temporary is itself the file held back: written where it stands, so that no
  // temporary of its own is made beside it.
  if (fio::in_place(unit_) != 0) return fallito();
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
    const int e = fio::put_in_place(l.temp, l.finale);
    l.temp.clear();  // put in place, or removed by the refusal
    if (e != 0) {
      fallita_ = fs::path(l.finale).filename().string();
      return fallito();
    }
  }
  leggi_.clear();
  return true;
}

void LeggiInArrivo::scarta() {
  // The law given up is closed without a word: the read says why it is refused.
  int ierr = 0;
  if (aperta_) JCLOSEERR(unit_, ierr, tag_chiudi_);
  aperta_ = false;
  for (const Legge& l : leggi_)
    if (!l.temp.empty()) fio::drop_temp(l.temp);
  leggi_.clear();
}

std::string LeggiInArrivo::errore() const {
  return "Impossibile scrivere per intero il file della legge di moto " + fallita_ + " (" + fio::error_text(motivo_) +
         ")";
}
