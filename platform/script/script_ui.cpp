#include "platform/script/script_ui.h"

namespace platform {

namespace {
// The button a box answers with when nobody presses one: its default button.
int default_button(unsigned flags) {
  unsigned kind = flags & 0xF;
  int def = int((flags >> 8) & 0xF);
  switch (kind) {
    case MB_OKCANCEL: return def == 1 ? IDCANCEL : IDOK;
    case MB_YESNOCANCEL: return def == 2 ? IDCANCEL : def == 1 ? IDNO : IDYES;
    case MB_YESNO: return def == 1 ? IDNO : IDYES;
    default: return IDOK;
  }
}
}  // namespace

int ScriptUi::message_box(std::string_view text, std::string_view caption, unsigned flags) {
  int answer = default_button(flags);
  if (!box_answers.empty()) {
    answer = box_answers.front();
    box_answers.pop_front();
  }
  shown.push_back({"box", std::string(text), std::string(caption), flags, answer});
  return answer;
}

void ScriptUi::console_line(std::string_view text) {
  shown.push_back({"console", std::string(text), "", 0, 0});
}

bool ScriptUi::file_dialog(const FileRequest& req, std::string& chosen) {
  std::string answer;
  if (!file_answers.empty()) {
    answer = file_answers.front();
    file_answers.pop_front();
  }
  shown.push_back({"file", req.title, req.initial_dir, req.open ? 1u : 0u, answer.empty() ? IDCANCEL : IDOK});
  if (answer.empty()) return false;
  chosen = answer;
  return true;
}

void ScriptUi::reset() {
  box_answers.clear();
  file_answers.clear();
  shown.clear();
}

ScriptUi& script_ui() {
  static ScriptUi u;
  return u;
}

}  // namespace platform
