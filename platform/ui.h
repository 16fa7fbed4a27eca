#pragma once
// The user-facing services the program thread asks of the window platform.
// One implementation per backend: platform/qt (real windows) and platform/script
// (the scripted user of the tests). The program calls platform::ui() only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Dialog;
struct Pixmap;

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
  // Shows a loaded dialog model without waiting (on_create runs first); false when
  // the backend cannot. close_modeless takes it down again (nothing when not shown).
  virtual bool show_modeless(Dialog& dialog);
  virtual void close_modeless(Dialog& dialog);

  // A window of the helper toolkit (registered as window): shown at (x, y) (-1: the
  // platform's place) with a client area of w x h pixels whose picture comes from
  // picture (false: nothing to show yet). The backend turns the user's actions on it
  // into window messages (window_deliver). window_changed: its picture has changed.
  virtual void open_window(int32_t window, const std::string& caption, int x, int y, int w, int h,
                           std::function<bool(Pixmap&)> picture);
  virtual void window_changed(int32_t window);
  virtual void close_window(int32_t window);
  virtual void window_state_changed(int32_t window);
  // The pointer over the window's client area: a standard cursor id (32512 the arrow,
  // 32513 the text beam, 32514 the hourglass, 32515 the cross, ...).
  virtual void set_window_cursor(int32_t window, int32_t cursor);

  // The colour chooser: starts from colour, shows and may change the 16 custom
  // colours; colours are 0x00BBGGRR. True with the chosen colour; false, with colour
  // and custom unchanged, when cancelled.
  virtual bool choose_color(int32_t& colour, std::array<int32_t, 16>& custom) = 0;

  // The folder browser, titled title, starting at folder (may be empty). True with the
  // chosen folder's full path in folder; false, folder unchanged, when cancelled.
  virtual bool browse_folder(std::string_view title, std::string& folder) = 0;

  // A modal read-only window titled caption that shows text (lines separated by line
  // feeds) and returns when the user closes it.
  virtual void show_text(std::string_view caption, std::string_view text);

  // An outside program that the program waited for (the diagram viewer, with a window
  // of its own) has ended: the keyboard focus comes back to the program's window,
  // which the window system need not give back.
  virtual void outside_program_ended();
};

Ui& ui();
void set_ui(Ui* u);  // nullptr puts back the scripted default

// The program's file dialogs: ui()'s, and the files chosen in them are the person's
// (fio::chosen_by_person), so that a save keeps all the names such a file has. Every
// file the program asks the person for is asked through these.
bool ask_file(const Ui::FileRequest& req, std::string& chosen);
bool ask_files(const Ui::FileRequest& req, std::vector<std::string>& chosen);

// ---- Window handles ---------------------------------------------------------------
// Numbers that name the platform's windows: the frame, its main child, the cam
// window, dialogs and their controls, and the helper toolkit's own windows. A backend
// registers the windows it makes; the toolkit keeps properties on them and may route
// their messages through a procedure of its own. Messages carry the window system's
// codes (WM_CLOSE 0x10, WM_SIZE 5, WM_MOUSEWHEEL 0x20A, ...). Both threads may use the
// table.
enum class WindowKind { Frame, MainChild, CamWindow, Dialog, Control, Toolkit };
struct WindowMessage {
  uint32_t message = 0;
  uint64_t wparam = 0;
  int64_t lparam = 0;
};
// A window's procedure: true, with result, when it took the message; false lets the
// window's own handling go on.
using WindowProc = std::function<bool(int32_t window, WindowMessage& m, int64_t& result)>;

int32_t window_register(WindowKind kind, int32_t parent = 0, int32_t id = 0);
void window_unregister(int32_t window);  // properties and procedure go with it
bool is_window(int32_t window);
bool window_kind(int32_t window, WindowKind& kind);
int32_t window_parent(int32_t window);  // 0 none
int32_t window_id(int32_t window);
// The frame window registered by the backend, 0 before there is one.
int32_t frame_window();
// Named properties: a typed pointer each (nullptr: none).
void window_set_prop(int32_t window, std::string_view name, void* value);
void* window_prop(int32_t window, std::string_view name);
void* window_remove_prop(int32_t window, std::string_view name);
// The procedure installed on a window (empty: none) and the one it replaced.
WindowProc window_set_proc(int32_t window, WindowProc proc);
bool window_has_proc(int32_t window);
// A backend's delivery of a message: the installed procedure sees it first.
bool window_deliver(int32_t window, WindowMessage& m, int64_t& result);
// Client size and scroll bars of a window, as the backend shows them (0 horizontal,
// 1 vertical): range, page and position.
struct ScrollBarState {
  int min = 0, max = 0, page = 0, pos = 0, track = 0;
};
// The window's place and state as the toolkit set them: its rectangle (screen pixels
// for a top-level window, the parent's client pixels for a child), shown, enabled,
// text and styles (0 the window style, 1 the extended style). A backend that shows
// the window follows them (Ui::window_state_changed).
struct WindowState {
  int x = 0, y = 0, w = 0, h = 0;
  bool visible = true, enabled = true, maximized = false, minimized = false;
  std::string text;
  int32_t style = 0, exstyle = 0;
};
bool window_state(int32_t window, WindowState& s);
void window_set_state(int32_t window, const WindowState& s);
bool window_client_size(int32_t window, int& w, int& h);
void window_set_client_size(int32_t window, int w, int h);
bool window_scroll(int32_t window, int bar, ScrollBarState& s);
void window_set_scroll(int32_t window, int bar, const ScrollBarState& s);

}  // namespace platform
