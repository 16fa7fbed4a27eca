#include "files/directories.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "platform/os.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "wintoolkit/xfile.h"
#include "wintoolkit/xreg.h"
#include "wintoolkit/xwnd.h"

namespace {

struct Which {
  const char* value;  // settings value
  const char* var;    // process variable
  FText<MAX_DIR + 1>* dir;
};
const Which ARCH{"VARLO_ARCH", "V_ARCH", &DIR_ARCH};
const Which BIN{"VARLO_BIN", "V_BIN", &DIR_BIN};

std::string trimmed(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Settings value to process variable to the directory text. A value that is not
// stored leaves the variable as inherited; a variable that is unset, names no folder
// or is too long leaves the directory as it was.
void load(const Which& w) {
  int32_t key = XREG_OPENKEY(HKEY_CURRENT_USER, "Environment");
  FText<MAX_DIR> v;
  if (key != 0 && XREG_GETSTRING(key, w.value, v.span()) == 0) platform::os::set_env(w.var, trimmed(v.view()));
  if (key != 0) XREG_CLOSEKEY(key);
  std::string env, shortp;
  if (!platform::os::get_env(w.var, env) || env.empty()) return;
  if (!platform::os::short_path(env, shortp) || int(shortp.size()) > MAX_DIR) return;
  std::lock_guard lock(DIR_MUTEX);
  *w.dir = shortp + '\0';
}

std::string env_or_empty(const char* var) {
  std::string v;
  if (!platform::os::get_env(var, v)) v.clear();
  return v;
}

// The dialog's working values while it runs.
struct Pending {
  std::string arch, bin;            // pending folders
  std::string arch_open, bin_open;  // the process variables when the dialog opened
};
Pending g_pending;

}  // namespace

std::string GET_DIR_ARCH() {
  std::lock_guard lock(DIR_MUTEX);
  return trimmed(DIR_ARCH.view());
}

std::string GET_DIR_BIN() {
  std::lock_guard lock(DIR_MUTEX);
  return trimmed(DIR_BIN.view());
}

void SET_DIRECTORY() {
  load(ARCH);
  load(BIN);
  // Neither the setting nor the variable names a folder: the program's own folder, where
  // an installer would have pointed it, so that its own programs and files are found.
  if (GET_DIR_BIN().empty()) {
    const std::string own = platform::os::program_folder();
    std::lock_guard lock(DIR_MUTEX);
    if (!own.empty() && int(own.size()) <= MAX_DIR) DIR_BIN = own + '\0';
  }
}

bool SET_DIR(std::string_view DIR, std::string_view WHICH) {
  std::string which = trimmed(WHICH);
  const char* name = which == "ARCH" ? ARCH.value : which == "BIN" ? BIN.value : nullptr;
  if (!name) return true;
  // The folder and its NUL as the string value.
  const std::string value = trimmed(DIR) + '\0';
  int32_t key = XREG_OPENKEY(HKEY_CURRENT_USER, "Environment");
  int32_t status = key != 0 ? XREG_SETSTRING(key, name, std::span<const char>(value.data(), value.size())) : 1;
  if (key != 0) XREG_CLOSEKEY(key);
  if (status == 0) return true;
  FILE_NON_SCRITTO(platform::settings_file().string(),
                   std::string("Impossibile memorizzare il valore ") + name + " nelle impostazioni");
  return false;
}

void NUOVA_DIR(platform::Dialog& D, int ID) {
  if (ID == 1025) {
    g_pending.arch = D.text(1025);
  } else if (ID == 1030) {
    g_pending.bin = D.text(1030);
  } else if (ID == 1028) {
    D.set_text(1025, g_pending.arch_open);
    D.set_text(1030, g_pending.bin_open);
    g_pending.arch = g_pending.arch_open;
    g_pending.bin = g_pending.bin_open;
  }
}

void SUB_APRIFINESTRA(platform::Dialog& D, int ID) {
  if (ID != 1024 && ID != 1029) return;
  bool arch = ID == 1024;
  FText<MAX_DIR> text(env_or_empty(arch ? ARCH.var : BIN.var));
  // The frame's toolkit record, made at the first press and kept for the later ones:
  // it owns the browser.
  static XWND* frame = nullptr;
  XWND_ATTACH(platform::frame_window(), frame);
  // A cancelled browse leaves the field as it was.
  if (!XBROWSE_FOLDER(frame ? frame->HWND : 0, text.span(), 0, 0, "TROVA DIRECTORY")) return;
  const std::string folder = text.str();
  (arch ? g_pending.arch : g_pending.bin) = folder;
  D.set_text(arch ? 1025 : 1030, folder);
}

void MOD_DIR() {
  // 1. Pending and opening values from the process variables.
  g_pending.arch = g_pending.arch_open = env_or_empty(ARCH.var);
  g_pending.bin = g_pending.bin_open = env_or_empty(BIN.var);
  // 2-4. The dialog, its current folders, its callbacks.
  platform::Dialog d;
  if (!d.init(109)) {
    platform::ui().console_line("Error:dialog not found");
    return;
  }
  d.set_text(1026, g_pending.arch);
  // The program directory in use: the variable's folder, or the program's own.
  d.set_text(1027, GET_DIR_BIN());
  d.on_click(1028, NUOVA_DIR);
  d.on_change(1025, NUOVA_DIR);
  d.on_change(1030, NUOVA_DIR);
  d.on_click(1024, SUB_APRIFINESTRA);
  d.on_click(1029, SUB_APRIFINESTRA);
  // 5. Anything but OK stores nothing.
  if (d.run() != platform::IDOK) {
    d.release();
    return;
  }
  // 6. A blank field keeps its opening value; a folder too long to be kept is refused.
  if (trimmed(g_pending.arch).find_first_not_of(' ') == std::string::npos) g_pending.arch = g_pending.arch_open;
  if (trimmed(g_pending.bin).find_first_not_of(' ') == std::string::npos) g_pending.bin = g_pending.bin_open;
  for (const std::string* p : {&g_pending.arch, &g_pending.bin}) {
    if (int(trimmed(*p).size()) > MAX_DIR) {
      ERRORE("Percorso troppo lungo (massimo " + std::to_string(MAX_DIR) + " caratteri):\n" + trimmed(*p));
      d.release();
      return;
    }
  }
  SET_DIR(g_pending.arch, "ARCH");
  SET_DIR(g_pending.bin, "BIN");
  load(ARCH);
  load(BIN);
  d.release();
}
