#pragma once
// The scripted user: answers message boxes from a queue and records everything shown.
#include <deque>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform {

struct Shown {
  std::string kind;     // "box", "console"
  std::string text;
  std::string caption;
  unsigned flags = 0;
  int answer = 0;
};

class ScriptUi : public Ui {
 public:
  int message_box(std::string_view text, std::string_view caption, unsigned flags) override;
  void console_line(std::string_view text) override;
  bool file_dialog(const FileRequest& req, std::string& chosen) override;

  void reset();
  // Answers for the next message boxes (IDYES, IDNO, IDCANCEL, IDOK); when the
  // queue is empty the box's default button answers.
  std::deque<int> box_answers;
  std::vector<Shown> shown;
  // Answers for the next file dialogs: a path, or "" for Cancel. Empty queue: Cancel.
  std::deque<std::string> file_answers;
};

// The scripted user that platform::ui() returns unless a backend is set.
ScriptUi& script_ui();

}  // namespace platform
