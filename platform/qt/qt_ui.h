#pragma once
// The window platform's user services on Qt: message boxes, file, colour and folder
// dialogs, and dialog models shown as real dialogs. A call from the program thread
// runs in the window thread while the program thread waits for the answer; a call
// made in the window thread runs at once. The window thread must be running its
// event loop for calls from the program thread to be answered.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui.h"

class QFont;
class QWidget;

namespace platform {

class QtUi : public Ui {
 public:
  // While a QtUi lives, dialog units become pixels by the fonts its dialogs show.
  explicit QtUi(QWidget* owner);
  ~QtUi() override;

  int message_box(std::string_view text, std::string_view caption, unsigned flags) override;
  // Goes to the writer set by the frame window (called in the caller's thread), or to
  // the standard error stream until there is one.
  void console_line(std::string_view text) override;
  bool file_dialog(const FileRequest& req, std::string& chosen) override;
  bool file_dialog_multi(const FileRequest& req, std::vector<std::string>& chosen) override;
  int run_dialog(Dialog& dialog) override;
  bool choose_color(int32_t& colour, std::array<int32_t, 16>& custom) override;
  bool browse_folder(std::string_view title, std::string& folder) override;
  void show_text(std::string_view caption, std::string_view text) override;
  void outside_program_ended() override;

  bool show_modeless(Dialog& dialog) override;
  void close_modeless(Dialog& dialog) override;
  void open_window(int32_t window, const std::string& caption, int x, int y, int w, int h,
                   std::function<bool(Pixmap&)> picture) override;
  void window_changed(int32_t window) override;
  void close_window(int32_t window) override;
  void window_state_changed(int32_t window) override;
  void set_window_cursor(int32_t window, int32_t cursor) override;

  void set_owner(QWidget* owner) { owner_ = owner; }
  void set_console_writer(std::function<void(std::string_view)> w) { console_ = std::move(w); }

 private:
  QWidget* owner_ = nullptr;
  std::map<const Dialog*, QWidget*> modeless_;
  std::map<int32_t, QWidget*> windows_;
  std::function<void(std::string_view)> console_;
};

// The font the program shows a face of its own in, at the face's points: the family
// platform/fonts.h names for the face. Boxes, the menu bar and the caption bars are in
// the face of the boxes ("MS Shell Dlg", 8 points), the captions bold; none takes the
// desktop's default font.
QFont program_font(std::string_view face, int points);
QFont box_font();
QFont caption_font();

// A new QtUi whose dialogs are owned by owner (the frame window; may be null).
Ui* create_qt_ui(QWidget* owner);

// Turns the widget's events into window messages of window handle (platform/ui.h):
// close, size, wheel, mouse buttons and moves, keys, the pointer entering; an event
// whose message the window's procedure takes goes no further.
void route_window_events(QWidget* widget, int32_t window);

}  // namespace platform
