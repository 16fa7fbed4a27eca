#pragma once
// The scripted user: answers message boxes, file, colour and folder dialogs and works
// dialog models from queues, and records everything shown.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/ui.h"

namespace platform {

struct Shown {
  std::string kind;     // "box", "console", "file", "dialog", "color", "folder"
  std::string text;
  std::string caption;
  unsigned flags = 0;
  int answer = 0;
};

// One action of the scripted user on the running dialog.
struct DialogAction {
  enum Kind { SetText, SetInt, SetChecked, Select, Press, Escape, PickRow, ClickHeader, Focus, DoubleClick, Resize, Call };
  Kind kind = Press;
  int id = 0;         // the control
  std::string text;   // SetText
  int value = 0;      // SetInt, SetChecked (0 or 1), Select (entry from 1), PickRow (row
                      // from 1), ClickHeader (column from 1), Focus (1 gained, 0
                      // lost), DoubleClick (entry or row from 1), Resize (the frame's
                      // new client height; its width in id)
};

// What a dialog showed: its template, and its controls and window as they were once
// created (after on_create) and when the run ended.
struct DialogShown {
  int id = 0;  // template number
  std::string caption;
  Rect window_at_start, window_at_end;
  std::vector<Control> at_start, at_end;
  std::vector<std::string> refused;  // actions the dialog could not take, as text
  int result = 0;
};

class ScriptUi : public Ui {
 public:
  int message_box(std::string_view text, std::string_view caption, unsigned flags) override;
  void console_line(std::string_view text) override;
  bool file_dialog(const FileRequest& req, std::string& chosen) override;
  // Takes the next file answer; several paths are separated by line feeds.
  bool file_dialog_multi(const FileRequest& req, std::vector<std::string>& chosen) override;
  // Plays dialog_actions on the dialog until one ends it. When the queue runs out the
  // scripted user presses Enter (the default push button, when enabled), then Escape.
  int run_dialog(Dialog& dialog) override;
  // A modeless dialog is shown (recorded, on_create run) and stays open, taking no
  // actions, until it is closed.
  bool show_modeless(Dialog& dialog) override;
  void close_modeless(Dialog& dialog) override;
  bool choose_color(int32_t& colour, std::array<int32_t, 16>& custom) override;
  bool browse_folder(std::string_view title, std::string& folder) override;
  // Recorded as "text", closed at once.
  void show_text(std::string_view caption, std::string_view text) override;

  void reset();
  // Answers for the next message boxes (IDYES, IDNO, IDCANCEL, IDOK); when the
  // queue is empty the box's default button answers.
  std::deque<int> box_answers;
  std::vector<Shown> shown;
  // f run while the first box from now on whose text holds text is open, before it is
  // answered: e.g. the frame resized under it, with modal_wait() called as the backend
  // calls it under a box. Each is run once, in order.
  void while_box(std::string text, std::function<void()> f) { box_actions.push_back({std::move(text), std::move(f)}); }
  std::deque<std::pair<std::string, std::function<void()>>> box_actions;
  // Answers for the next file dialogs: a path, or "" for Cancel. Empty queue: Cancel.
  // A path without extension gets the request's default extension. A file dialog is
  // recorded as "file" with flags 1 for an open dialog and 2 for one that confirms an
  // overwrite; a save dialog that confirms asks, as a message box answered from
  // box_answers (default Yes), before an existing file is chosen, and on No takes
  // the next answer.
  std::deque<std::string> file_answers;

  // Actions for the dialogs to come, played in order across dialogs.
  std::deque<DialogAction> dialog_actions;
  void dialog_set_text(int id, std::string_view text) { dialog_actions.push_back({DialogAction::SetText, id, std::string(text), 0}); }
  void dialog_set_int(int id, int v) { dialog_actions.push_back({DialogAction::SetInt, id, "", v}); }
  void dialog_set_checked(int id, bool on) { dialog_actions.push_back({DialogAction::SetChecked, id, "", on ? 1 : 0}); }
  void dialog_select(int id, int k) { dialog_actions.push_back({DialogAction::Select, id, "", k}); }
  void dialog_press(int id) { dialog_actions.push_back({DialogAction::Press, id, "", 0}); }
  void dialog_escape() { dialog_actions.push_back({DialogAction::Escape, 0, "", 0}); }
  void dialog_pick_row(int id, int r) { dialog_actions.push_back({DialogAction::PickRow, id, "", r}); }
  void dialog_click_header(int id, int k) { dialog_actions.push_back({DialogAction::ClickHeader, id, "", k}); }
  void dialog_focus(int id, bool gained) { dialog_actions.push_back({DialogAction::Focus, id, "", gained ? 1 : 0}); }
  void dialog_double_click(int id, int k) { dialog_actions.push_back({DialogAction::DoubleClick, id, "", k}); }
  // The frame given a client area of w x h pixels while the dialog is open.
  void dialog_resize_frame(int w, int h) { dialog_actions.push_back({DialogAction::Resize, w, "", h}); }
  // f run while the dialog is open (a test looks at what the program did under it).
  void dialog_call(std::function<void()> f) {
    dialog_actions.push_back({DialogAction::Call, 0, "", 0});
    dialog_calls.push_back(std::move(f));
  }
  std::deque<std::function<void()>> dialog_calls;  // the functions of the Call actions, in order
  std::vector<DialogShown> dialogs;

  // Answers for the next colour choosers: a colour 0x00BBGGRR, or nullopt for Cancel;
  // with the answer, the custom colours the user leaves (nullopt: unchanged).
  struct ColorAnswer {
    std::optional<int32_t> colour;
    std::optional<std::array<int32_t, 16>> custom;
  };
  std::deque<ColorAnswer> color_answers;  // empty queue: Cancel
  std::array<int32_t, 16> last_custom{};  // custom colours the last chooser was given
  // Answers for the next folder browsers: a folder, or "" for Cancel. Empty: Cancel.
  std::deque<std::string> folder_answers;
};

// The scripted user that platform::ui() returns unless a backend is set.
ScriptUi& script_ui();

}  // namespace platform
