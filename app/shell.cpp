#include "app/shell.h"

#include <cerrno>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/textutil.h"
#include "platform/os.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "platform/runtime.h"

namespace os = platform::os;

namespace {
constexpr int TRACE_UNIT = 98;
bool first_call = true;

// A name held in a text field: up to its first NUL, without trailing blanks.
std::string field_name(std::string_view s) {
  s = s.substr(0, std::min(s.find('\0'), s.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// One argument as it would be typed, for the trace only.
std::string shown_arg(const std::string& a) {
  if (!a.empty() && a.find_first_of(" \t\"'\\;$&|<>()*?`") == std::string::npos) return a;
  std::string q = "\"";
  for (char c : a) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

std::string shown_command(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) {
    if (!line.empty()) line += ' ';
    line += shown_arg(a);
  }
  return line;
}

// Appends one line to the command trace, opening it on first use. When it cannot be
// opened the console says so and the next call tries again.
void trace(const std::string& line) {
  if (!first_call && !ISOPEN_U(TRACE_UNIT)) first_call = true;
  if (first_call) {
    int ierr = 0;
    JOPEN(TRACE_UNIT, SCRATCH_NAME(SCR_EXEC), "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr,
          "File: Exec / [S]: Exec()");
    // The trace is written where it stands, a line at a time, as the commands run.
    if (ierr == 0 && fio::in_place(TRACE_UNIT) != 0) ierr = -1;
    if (ierr != 0) {
      platform::console_write("Error opening EXEC.tmp");
      return;
    }
    first_call = false;
  }
  fio::write_line(TRACE_UNIT, std::to_string(line.size()) + " - " + line);
  fio::flush(TRACE_UNIT);
}

// A program that could not be started, in the words of the system.
void report_start_failure(int err) {
  switch (err) {
    case E2BIG: ERRORE("The argument list exceeds 128 bytes"); break;
    case ENOENT: ERRORE("The command interpreter cannot be found"); break;
    case ENOEXEC: ERRORE("The command interpreter file has an invalid \nformat and is not executable"); break;
    case ENOMEM: ERRORE("Not enough memory to execute the command "); break;
    default: ERRORE("Errore in exec()"); break;
  }
}

// Splits a command line at blanks; a double-quoted part is one argument.
std::vector<std::string> split_command(std::string_view c) {
  std::vector<std::string> args;
  std::string cur;
  bool in_arg = false, quoted = false;
  for (char ch : c) {
    if (ch == '"') {
      quoted = !quoted;
      in_arg = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (in_arg) args.push_back(cur);
      cur.clear();
      in_arg = false;
    } else {
      cur += ch;
      in_arg = true;
    }
  }
  if (in_arg) args.push_back(cur);
  return args;
}

int copy_file(std::string_view S, std::string_view D) {
  std::string src = field_name(S), dst = field_name(D);
  trace(shown_command({"copy", src, dst}));
  std::string reason;
  if (os::copy_file(src, dst, reason)) return 0;
  ERRORE("Errore nella copia del file\n" + src + "\nin\n" + dst + "\n(" + reason + ")");
  return -1;
}
}  // namespace

int EXEC(const std::vector<std::string>& ARGS) {
  trace(shown_command(ARGS));
  if (ARGS.empty()) return 0;
  os::RunResult r = os::run_program(ARGS);
  if (r.start_error != 0) {
    report_start_failure(r.start_error);
    return -1;
  }
  platform::ui().outside_program_ended();
  return r.exit_status;
}

int EXEC(std::string_view C) { return EXEC(split_command(C.substr(0, std::min(C.find('\0'), C.size())))); }

int SYS_RM(std::string_view PATTERN) { return os::remove_matching(field_name(PATTERN)); }

int SYS_CP(std::string_view S, std::string_view D) { return copy_file(S, D); }

// The quoting and the overwrite switch of the command form are not needed: names are
// passed whole and a copy always replaces the destination.
int SYS_CP2(std::string_view S, std::string_view D) { return copy_file(S, D); }

void SYS_PR(std::string_view F, bool X) {
  std::string name = field_name(F);
  char cmd = ' ';
  MESSAGGIONY(" Procedo alla Stampa ? .. [S]/[N]", cmd);
  if (cmd == 'S' || cmd == 'Y') {
    trace(shown_command({"lp", name}));
    os::RunResult r = os::print_file(name);
    if (r.start_error != 0) {
      report_start_failure(r.start_error);
      return;  // the report is kept: it was not printed
    }
    if (r.exit_status != 0) {
      ERRORE("Errore nella stampa del file\n" + name);
      return;
    }
  }
  if (X) os::remove_file(name);
}

void STAMPA2(std::string_view F, bool X) {
  static constexpr std::string_view menu =
      " [S]   -> invia alla STAMPANTE\n"
      " [F]   -> stampa su FILE\n"
      "\n"
      "     Scegli l'opzione > [S] / [F]  ([ESC] per annullare)";
  while (true) {
    char cmd = ' ';
    COMANDO(menu, cmd);
    if (cmd == 27) return;
    if (cmd == 'S') {
      SYS_PR(F, X);
      return;
    }
    if (cmd == 'F') {
      std::string file_c = "noname";
      file_c.resize(50, ' ');
      std::string percorso(4096, ' ');
      bool ok = false;
      ASK_FILEQN(0.0f, 0.0f, "FILE DI OUTPUT", file_c, percorso, "", ".txt", ok, "File (*.txt)", false);
      if (!ok) return;
      // LEXIST2 never reports an existing file, so the file is replaced without a question.
      if (SYS_CP2(F, percorso) == 0 && X) os::remove_file(field_name(F));
      return;
    }
  }
}

namespace {
std::string_view dialog_error_text(int e) {
  switch (e) {
    case 1: return "The lStructSize member of a structure for the corresponding common dialog box is invalid.";
    case 2:
      return "The common dialog box procedure failed during initialization. This error often "
             "occurs when insufficient memory is available.";
    case 3:
      return "The ENABLETEMPLATE flag was specified in the Flags member of a structure for the corresponding common "
             "dialog box, but the application failed to provide "
             "a corresponding template.";
    case 4:
      return "The ENABLETEMPLATE flag was specified in the Flags member of a structure for the "
             "corresponding common dialog box, but the application "
             "failed to provide a corresponding instance handle.";
    case 5: return "Gailed to load a specified string.";
    case 6: return "The common dialog box procedure failed to find a specified resource.";
    case 7: return "The common dialog box procedure failed to load a specified resource.";
    case 8: return "The common dialog box procedure failed lock a specified resource.";
    case 9: return "Unable to allocate memory for internal structures.";
    case 10: return "Unable to lock the memory associated with a handle.";
    case 11:
      return "The ENABLEHOOK flag was specified in the Flags member of a structure for the corresponding "
             "common dialog box, but the application "
             "failed to provide a pointer to a corresponding "
             "hook function";
    case 12289: return "An attempt to subclass a list box failed because  insufficient memory was available.";
    case 12290: return "A filename is invalid.";
    case 12291:
      return "The buffer for a filename is too small. (This buffer is pointed to by the lpstrFile member of the "
             "structure for a common dialog box.)";
    default: return "Unknown error number";
  }
}
}  // namespace

int COMDLGER(int& E) {
  E = platform::ui().file_dialog_error();
  if (E != 0)
    E = platform::ui().message_box(dialog_error_text(E), "FILE OPEN DIALOG FAILURE",
                                   platform::MB_OK | platform::MB_ICONEXCLAMATION);
  return E;
}
