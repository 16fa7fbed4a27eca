#include "app/fileio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <mutex>
#include <string>

#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/textutil.h"
#include "platform/format.h"
#include "platform/readfile.h"
#include "platform/units.h"

namespace {

constexpr int LOG_UNIT = 8888;
constexpr int CLOS_UNIT = 99;
constexpr std::string_view NO_FILE = "_________";

// The window thread opens files too: one log line is composed, written and
// flushed under this lock so that lines of the two threads never mix.
std::mutex g_log_mutex;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A fixed field of n characters holding s (cut or blank-padded), as the inquiry
// fills the work fields.
std::string_view first(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// The file name column: used length by BLEN, at least one character.
std::string used_name(std::string_view n) {
  int k = BLEN(n);
  if (k < 1) k = 1;
  std::string s(first(n, std::size_t(k)));
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

// One line of the trace log, 203 columns.
void log_line(char op, std::string_view name, int unit, int code, std::string_view mark,
              std::string_view old_name, int old_unit, std::string_view tag,
              std::string_view access, std::string_view form, std::string_view status) {
  std::lock_guard lock(g_log_mutex);
  std::string l;
  l.reserve(203);
  l += op;
  l += fio::fmt_a(used_name(name), 82);
  l += '|';
  l += fio::fmt_i(unit, 4);
  l += '|';
  l += code != 0 ? "ER" : "  ";
  l += fio::fmt_i(code, 5);
  l += '|';
  l += fio::fmt_a(mark, 6);
  l += " F: ";
  l += fio::fmt_a(trimmed(old_name), 12);
  l += "  U:";
  l += fio::fmt_i(old_unit, 4);
  l += "| ";
  l += fio::fmt_a(tag, 38);
  l += "| ";
  l += fio::fmt_a(trimmed(access), 10);
  l += "| ";
  l += fio::fmt_a(trimmed(form), 11);
  l += '|';
  l += fio::fmt_a(trimmed(status), 9);
  l += '|';
  fio::write_line(LOG_UNIT, l);
  fio::flush(LOG_UNIT);
}

// What the log records of one open before it happens: the name of the file already
// on the unit (a 20-character field) and the unit already holding the file.
struct OpenBefore {
  bool unit_connected = false;
  std::string old_name{NO_FILE};
  int old_unit = 0;
};

OpenBefore inquire_before_open(int U, std::string_view FILE) {
  OpenBefore b;
  fio::UnitInfo info;
  if (fio::inquire_unit(U, info) == 0 && info.opened) {
    b.unit_connected = true;
    b.old_name = std::string(first(info.name, 20));
  }
  bool exists = false;
  int unit = 0;
  if (fio::inquire_file(FILE, exists, unit) == 0) b.old_unit = unit;
  return b;
}

std::string_view collision(const OpenBefore& b) {
  return (b.unit_connected || b.old_unit != 0) ? "ER GA" : "     ";
}

// The name up to its first NUL, without trailing blanks.
std::string_view clean(std::string_view n) { return trimmed(n.substr(0, std::min(n.find('\0'), n.size()))); }

// The run's scratch files named with its tag as extension ("xy." and the digits of
// PID), and its report of the units left open, written where they stand
// (fio::open_in_place) and listed in the run's record.
bool tagged_file(std::string_view FILE) {
  const std::string_view pid = clean(PID.view()), n = clean(FILE);
  if (pid.empty()) return false;
  if (n.size() > pid.size() && n.ends_with(pid) && n[n.size() - pid.size() - 1] == '.') return true;
  return n == std::string(SCR_CLOS.before) + std::string(pid) + std::string(SCR_CLOS.after);
}

// The program's fixed-name files (app/scratchnames.h), rewritten by each use where they
// stand (fio::open_shared) and listed in no record.
bool shared_file(std::string_view FILE) {
  const std::string_view n = clean(FILE);
  return std::any_of(std::begin(SHARED_SCRATCH), std::end(SHARED_SCRATCH),
                     [n](std::string_view s) { return fio::iequal(n, s); });
}

// The run's work files, which only the run itself reads again: every other file is
// written whole (see fio::open).
bool work_file(std::string_view FILE) { return tagged_file(FILE) || shared_file(FILE); }

// A unit opened on FILE, where it stands when FILE is a work file.
int open_unit(int U, std::string_view FILE, std::string_view ACCESS, std::string_view FORM,
              std::string_view STATUS) {
  if (tagged_file(FILE)) return fio::open_in_place(U, FILE, ACCESS, FORM, STATUS);
  if (shared_file(FILE)) return fio::open_shared(U, FILE, ACCESS, FORM, STATUS);
  return fio::open(U, FILE, ACCESS, FORM, STATUS);
}

// The steps of JCLOSE; returns the status code of the close.
int close_logged(int U, std::string_view TAG) {
  bool log = LOG_ATTIVO;
  fio::UnitInfo info;
  if (log) fio::inquire_unit(U, info);
  int code = 0;
  if (U > 0) code = fio::close(U, "KEEP");
  if (log) {
    log_line('C', first(info.name, 255), U, code, info.opened ? "     " : "ER NA", NO_FILE, 0, TAG,
             first(info.access, 12), first(info.form, 12), "");
  }
  return code;
}

// Reads lines while they are comments (or, when blank_skips, blank); leaves the
// first other line to be read next. A line too long to read is left there too, for
// the step that reads it to refuse with its own message.
bool skip_lines(int U, char C, std::size_t width, bool blank_skips) {
  std::string line;
  for (;;) {
    if (int s = fio::read_line(U, line); s != 0) return s == fio::IOS_LONG_LINE;
    if (line.size() > width) line.resize(width);
    char c = ' ';
    for (char ch : line) {
      if (ch != ' ') {
        c = ch;
        break;
      }
    }
    if (c == C || (blank_skips && c == ' ')) continue;
    fio::backspace(U);
    return true;
  }
}

}  // namespace

void JINIT() {
  // The log is written where it stands, so that it holds every line up to the last
  // one whatever ends the run.
  LOG_ATTIVO = false;
  int e = fio::open(LOG_UNIT, "log.dbg", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  if (e == 0) e = fio::in_place(LOG_UNIT);
  std::string h;
  h.reserve(203);
  h += std::string(70, ' ') + "NOME DEL FILE" + "|" + " UN." + "|" + " ERRORE" + "|";
  h += std::string(8, ' ') + "FILE e  UNIT Associati" + "|";
  h += std::string(31, ' ') + "COMMENTO" + "|";
  h += std::string(4, ' ') + "ACCESSO" + "|";
  h += std::string(5, ' ') + "FORMATO" + "|";
  h += std::string(3, ' ') + "STATUS" + "|";
  if (e == 0) e = fio::write_line(LOG_UNIT, h);
  if (e == 0) e = fio::write_line(LOG_UNIT, "");
  if (e == 0) e = fio::flush(LOG_UNIT);
  if (e != 0) {
    // The run goes on without its log. A folder that takes no file is told by the first
    // scratch file the run cannot write; a name that someone else made is told here.
    const int why = fio::last_error();
    if (why == fio::LINK_OTHERS || why == fio::SECOND_NAMES) FILE_NON_SCRITTO("log.dbg", "");
    fio::close(LOG_UNIT, "KEEP");
    return;
  }
  LOG_ATTIVO = true;
}

void JOPEN(int U, std::string_view FILE, std::string_view ACCESS, std::string_view FORM,
           std::string_view STATUS, int& IERR, std::string_view TAG) {
  bool log = LOG_ATTIVO;
  OpenBefore before;
  if (log) before = inquire_before_open(U, FILE);
  IERR = 0;
  int code = open_unit(U, FILE, ACCESS, FORM, STATUS);
  if (code != 0) IERR = -1;
  if (!log) return;
  log_line('O', FILE, U, code, collision(before), before.old_name, before.old_unit, TAG, ACCESS,
           FORM, STATUS);
}

void JOPENSTD(int U, std::string_view FILE, int& IERR, std::string_view TAG) {
  bool log = LOG_ATTIVO;
  OpenBefore before;
  if (log) before = inquire_before_open(U, FILE);
  IERR = 0;
  int code = open_unit(U, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  if (code != 0) IERR = -1;
  if (!log) return;
  fio::UnitInfo info;
  fio::inquire_unit(U, info);
  log_line('O', FILE, U, code, collision(before), before.old_name, before.old_unit, TAG,
           first(info.access, 12), first(info.form, 12), "");
}

// With no flag to tell its caller, a close that could not put a file in place says so.
void JCLOSE(int U, std::string_view TAG) {
  fio::UnitInfo info;
  fio::inquire_unit(U, info);
  if (close_logged(U, TAG) != 0) FILE_NON_SCRITTO(info.name);
}

std::string TESTO_NON_SCRITTO(std::string_view FILE) {
  FILE = trimmed(FILE.substr(0, std::min(FILE.find('\0'), FILE.size())));
  const std::string testa = "Il file " + std::string(FILE) + " non e' stato scritto (" + fio::error_text(fio::last_error()) + ")";
  // What stays: the old content's copy where the file may be cut, nothing where the file
  // never existed, else the file as it was.
  if (const std::string copia = fio::kept_copy(FILE); !copia.empty())
    return testa + ": potrebbe essere tronco; il contenuto di prima e' nel file " + copia + ".";
  bool esiste = false;
  int unita = 0;
  if (fio::inquire_file(FILE, esiste, unita) == 0 && !esiste) return testa + " e non e' stato creato.";
  return testa + ": resta com'era.";
}

namespace {

// True when FILE is one of the run's scratch files and one was told already in this
// run; the first marks them told.
bool scratch_gia_detto(std::string_view FILE) {
  if (!work_file(FILE)) return false;
  const bool detto = SCRATCH_DETTO;
  SCRATCH_DETTO = true;
  return detto;
}

}  // namespace

void FILE_NON_SCRITTO(std::string_view FILE, std::string_view PRIMA) {
  if (scratch_gia_detto(FILE)) return;
  std::string testo(PRIMA.substr(0, std::min(PRIMA.find('\0'), PRIMA.size())));
  if (!testo.empty()) testo += '\n';
  ERRORE(testo + TESTO_NON_SCRITTO(FILE));
}

std::string TESTO_NON_LETTO(std::string_view FILE) {
  FILE = trimmed(FILE.substr(0, std::min(FILE.find('\0'), FILE.size())));
  // Opened by the readers' one rule and no byte taken: a file that opens was refused
  // for what it holds.
  std::string nulla;
  int e = fio::read_file(FILE, nulla, 0);
  if (e == 0) e = EBADMSG;
  return "Il file " + std::string(FILE) + " non e' stato letto (" + fio::read_error_text(e) + ").";
}

void FILE_NON_LETTO(std::string_view FILE, std::string_view PRIMA) {
  std::string testo(PRIMA.substr(0, std::min(PRIMA.find('\0'), PRIMA.size())));
  if (!testo.empty()) testo += '\n';
  ERRORE(testo + TESTO_NON_LETTO(FILE));
}

bool JOPEN_DA_CAPO(int U, std::string_view FILE, std::string_view FORM, std::string_view TAG) {
  int ierr = 0;
  JOPEN(U, FILE, "SEQUENTIAL", FORM, "UNKNOWN", ierr, TAG);
  if (ierr == 0 && fio::endfile(U) == 0) return true;
  // The reason the open or the cut left is told before the close.
  const std::string testo = TESTO_NON_SCRITTO(FILE);
  if (ierr == 0) JCLOSEERR(U, ierr, TAG);
  ERRORE(testo);
  return false;
}

void JCLOSEERR(int U, int& IERR, std::string_view TAG) {
  IERR = close_logged(U, TAG) != 0 ? -1 : 0;
}

void JDONE() {
  if (!LOG_ATTIVO) return;
  {
    std::lock_guard lock(g_log_mutex);
    fio::write_line(LOG_UNIT, "");
    fio::write_line(LOG_UNIT, "");
    std::string stars(46, '*');
    fio::write_line(LOG_UNIT, std::string(5, ' ') + stars + " " +
                                  "Il File di Debug e' stato chiuso in modo corretto " + stars);
    fio::write_line(LOG_UNIT, "");
    fio::flush(LOG_UNIT);
    fio::close(LOG_UNIT, "KEEP");
  }
  LOG_ATTIVO = false;
}

int GETUNIT() {
  for (int U = 1; U <= 100; ++U) {
    if (U == 5 || U == 6) continue;
    fio::UnitInfo info;
    if (fio::inquire_unit(U, info) != 0 || info.opened) continue;
    return U;
  }
  return 0;
}

bool ISOPEN_U(int U) {
  if (U == 0) return false;
  fio::UnitInfo info;
  return fio::inquire_unit(U, info) == 0 && info.opened;
}

bool LEXIST(std::string_view FILE) {
  std::string_view n = first(FILE, 150);
  if (auto p = n.find('\0'); p != std::string_view::npos) n = n.substr(0, p);
  bool exists = false;
  int unit = 0;
  return fio::inquire_file(trimmed(n), exists, unit) == 0 && exists;
}

// The save paths consult this before asking whether to overwrite a file; it answers
// no, so those questions are not asked.
bool LEXIST2(std::string_view) { return false; }

void CLOSFILE() {
  static constexpr std::string_view TAG = "File: Exec / [S]: Closfile()";
  const std::string name = SCRATCH_NAME(SCR_CLOS);
  int ierr = 0;
  JOPEN(CLOS_UNIT, name, "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  // The report lists this run's units only: an older report is emptied first.
  if (ierr == 0) fio::endfile(CLOS_UNIT);
  for (int U = 1; U <= 98; ++U) {
    if (U == 5 || U == 6) continue;
    fio::UnitInfo info;
    if (fio::inquire_unit(U, info) != 0 || !info.opened) continue;
    std::string n(first(info.name, 35));
    n.resize(35, ' ');
    JCLOSE(U, TAG);
    fio::write_line(CLOS_UNIT, " file  " + n + " unit=" + fio::fmt_i(U, 4) + " was open!");
  }
  JCLOSE(CLOS_UNIT, TAG);
}

bool SKIPCOMMENT(int U, char C) { return skip_lines(U, C, 256, true); }

bool SKIPCOMMENT_ONLY(int U, char C) { return skip_lines(U, C, 100, false); }
