#pragma once
// The user-facing services the program thread asks of the window platform.
// One implementation per backend: platform/qt (real windows) and platform/script
// (the scripted user of the tests). The program calls platform::ui() only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Dialog;

// Message-box flags and answers keep the window system's numbers, since the
// callers pass and test them as such.
enum : unsigned {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
  MB_TOPMOST = 0x40000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a modal message box owned by the frame window; returns the button.
  virtual int message_box(std::string_view text, std::string_view caption, unsigned flags) = 0;
  // Writes one line on the text console of the main window.
  virtual void console_line(std::string_view text) = 0;

  // Open or save file dialog. filters: pairs of (description, pattern such as "*.vrl").
  // Returns true with the chosen full path, false when cancelled. A save dialog with
  // confirm_overwrite asks before a chosen file that exists is replaced; the answer
  // No goes back to the dialog.
  struct FileRequest {
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;
    std::string initial_dir;
    std::string default_ext;  // without the dot
    std::string initial_name;
    bool open = true;
    bool confirm_overwrite = true;
  };
  virtual bool file_dialog(const FileRequest& req, std::string& chosen) = 0;
  // An open dialog that lets the user choose several files of one folder: true with
  // their full paths in chosen. Without its own form a backend asks for one file.
  virtual bool file_dialog_multi(const FileRequest& req, std::vector<std::string>& chosen) {
    std::string one;
    if (!file_dialog(req, one)) return false;
    chosen = {one};
    return true;
  }
  // Extended error code of the last file dialog (0 when it ended normally).
  virtual int file_dialog_error() { return 0; }

  // Runs a loaded dialog model modally (platform/dialog.h): on_create runs first, then
  // the user works the dialog until a button or the Escape key ends it. Returns the id
  // of the button that ended it (IDOK, IDCANCEL, ...), -1 when the dialog has no template.
  virtual int run_dialog(Dialog& dialog) = 0;

  // The colour chooser: starts from colour, shows and may change the 16 custom
  // colours; colours are 0x00BBGGRR. True with the chosen colour; false, with colour
  // and custom unchanged, when cancelled.
  virtual bool choose_color(int32_t& colour, std::array<int32_t, 16>& custom) = 0;

  // The folder browser, titled title, starting at folder (may be empty). True with the
  // chosen folder's full path in folder; false, folder unchanged, when cancelled.
  virtual bool browse_folder(std::string_view title, std::string& folder) = 0;
};

Ui& ui();
void set_ui(Ui* u);  // nullptr puts back the scripted default

}  // namespace platform
