/*
 * Each entry point that asks the user something takes the front of its answer queue, adds a record
 * to shown and returns at once, so a program can run with nobody at the screen. An empty queue has
 * a fallback: the box's default button, Cancel for the choosers, Enter and then Escape for a
 * dialog. run_dialog differs in that it plays many queued actions against the Dialog model in a
 * loop, and stores a before and after picture in dialogs. The queues outlive each call, so answers
 * must be queued in the order the program will ask.
 */
#include "platform/script/script_ui.h"

#include <filesystem>

#include "platform/runtime.h"

namespace platform {

namespace {
// The button a box answers with when nobody presses one: its default button.
int default_button(unsigned flags) {
  // The low four bits choose the button set and bits 8 to 11 the default's position from 0: 0x100
  // with MB_YESNO gives def 1, hence IDNO.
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
  // The answer is fixed before a box action runs, so answers which that action queues serve later
  // boxes.
  if (!box_answers.empty()) {
    answer = box_answers.front();
    box_answers.pop_front();
  }
  shown.push_back({"box", std::string(text), std::string(caption), flags, answer});
  // Only the front action is tested, so one whose text has not yet turned up holds back those
  // behind it. It is popped before it runs, so a box opened from inside it cannot start it again.
  if (!box_actions.empty() && text.find(box_actions.front().first) != std::string_view::npos) {
    auto f = std::move(box_actions.front().second);
    box_actions.pop_front();
    f();
  }
  return answer;
}

void ScriptUi::show_text(std::string_view caption, std::string_view text) {
  shown.push_back({"text", std::string(text), std::string(caption), 0, 0});
}

void ScriptUi::console_line(std::string_view text) {
  shown.push_back({"console", std::string(text), "", 0, 0});
}

bool ScriptUi::file_dialog(const FileRequest& req, std::string& chosen) {
  const unsigned flags = (req.open ? 1u : 0u) | (req.confirm_overwrite ? 2u : 0u);
  // Another turn comes only after No to the overwrite question. Each turn uses up one answer and
  // adds its own "file" record; once the queue is empty the answer is Cancel, which ends the loop.
  for (;;) {
    std::string answer;
    if (!file_answers.empty()) {
      answer = file_answers.front();
      file_answers.pop_front();
    }
    // As the dialog does, a name typed without extension gets the default one.
    if (!answer.empty() && !req.default_ext.empty() && std::filesystem::path(answer).extension().empty())
      answer += "." + req.default_ext;
    shown.push_back({"file", req.title, req.initial_dir, flags, answer.empty() ? IDCANCEL : IDOK});
    if (answer.empty()) return false;
    // The save dialog's own question before an existing file is replaced; No goes
    // back to the dialog for another answer.
    std::error_code ec;
    // With the error code overload a path that cannot be examined counts as not existing, and no
    // question is asked.
    if (!req.open && req.confirm_overwrite && std::filesystem::exists(answer, ec)) {
      if (message_box(std::filesystem::path(answer).filename().string() +
                          " esiste gia'.\nVuoi sostituirlo?",
                      req.title, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        continue;
    }
    chosen = answer;
    return true;
  }
}

bool ScriptUi::file_dialog_multi(const FileRequest& req, std::vector<std::string>& chosen) {
  std::string answer;
  if (!file_answers.empty()) {
    answer = file_answers.front();
    file_answers.pop_front();
  }
  // 4 marks the dialog that takes several files, added to the 1 of an open dialog.
  shown.push_back({"file", req.title, req.initial_dir, 1u | 4u, answer.empty() ? IDCANCEL : IDOK});
  if (answer.empty()) return false;
  chosen.clear();
  std::size_t a = 0;
  // Empty pieces are skipped: "a\n\nb" gives "a" and "b". The step past the end (b + 1) is what
  // stops the loop after the last piece.
  while (a <= answer.size()) {
    std::size_t b = answer.find('\n', a);
    if (b == std::string::npos) b = answer.size();
    if (b > a) chosen.push_back(answer.substr(a, b - a));
    a = b + 1;
  }
  return !chosen.empty();
}

namespace {
std::string describe(const DialogAction& a) {
  // Indexed by DialogAction::Kind, so the order must match the enum. A refused SetInt of 5 on
  // control 12 reads "set int 12 5".
  static const char* names[] = {"set text", "set int", "set checked", "select", "press", "escape", "pick row", "click header", "focus", "double click", "resize", "call"};
  std::string s = names[a.kind];
  if (a.kind != DialogAction::Escape) s.append(1, ' ').append(std::to_string(a.id));
  if (a.kind == DialogAction::SetText) s.append(" \"").append(a.text).append(1, '"');
  if (a.kind == DialogAction::SetInt || a.kind == DialogAction::SetChecked || a.kind == DialogAction::Select ||
      a.kind == DialogAction::PickRow || a.kind == DialogAction::ClickHeader || a.kind == DialogAction::Focus ||
      a.kind == DialogAction::DoubleClick)
    s.append(1, ' ').append(std::to_string(a.value));
  return s;
}

// Copies, so that the record keeps the state of this moment while the dialog goes on changing.
std::vector<Control> controls_of(const Dialog& d) {
  std::vector<Control> v;
  for (int i = 0; i < d.count(); ++i) v.push_back(d.control(i));
  return v;
}

// Enter presses the default push button; false when there is none enabled.
bool press_default(Dialog& d) {
  for (int i = 0; i < d.count(); ++i)
    if (d.control(i).kind == ControlKind::DefPushButton) return d.user_press(i);
  return false;
}
}  // namespace

int ScriptUi::run_dialog(Dialog& d) {
  // A dialog that is not loaded leaves no record and uses up no actions.
  if (!d.loaded()) return -1;
  DialogShown rec;
  rec.id = d.templ().id;
  rec.caption = d.templ().caption;
  d.begin_run(nullptr);
  rec.at_start = controls_of(d);
  rec.window_at_start = d.window_rect();
  bool entered = false;
  while (d.running()) {
    if (dialog_actions.empty()) {
      // Enter is tried once per run. If the press is taken but the dialog stays open, the loop
      // looks at the queue again, as the press may have led to new actions; if there are none,
      // Escape follows and the loop is left.
      if (!entered) {
        entered = true;
        if (press_default(d)) continue;
      }
      d.user_cancel();
      break;
    }
    DialogAction a = dialog_actions.front();
    // Popped before it is played: a dialog opened by this action runs its own loop on the same
    // queue and must start with the action after it.
    dialog_actions.pop_front();
    int i = d.index_of(a.id);
    bool ok = true;
    switch (a.kind) {
      case DialogAction::SetText: ok = d.user_set_text(i, a.text); break;
      case DialogAction::SetInt: ok = d.user_set_int(i, a.value); break;
      case DialogAction::SetChecked: ok = d.user_set_checked(i, a.value != 0); break;
      case DialogAction::Select: ok = d.user_select(i, a.value); break;
      case DialogAction::Press: ok = d.user_press(i); break;
      case DialogAction::Escape: d.user_cancel(); break;
      case DialogAction::PickRow: ok = d.user_pick_row(i, a.value); break;
      case DialogAction::ClickHeader: ok = d.user_click_header(i, a.value); break;
      case DialogAction::Focus: ok = d.user_focus(i, a.value != 0); break;
      case DialogAction::DoubleClick: ok = d.user_double_click(i, a.value); break;
      case DialogAction::Resize:
        // The frame resized while the dialog is open: the program waits meanwhile.
        set_frame_client_area(a.id, a.value);
        modal_wait();
        break;
      case DialogAction::Call: {
        // Every Call action needs its function in dialog_calls, in the same order. The function is
        // moved out and popped first, so it may itself queue calls or run another dialog.
        auto f = std::move(dialog_calls.front());
        dialog_calls.pop_front();
        f();
        break;
      }
    }
    // A refused action is noted and the run goes on with the next one.
    if (!ok) rec.refused.push_back(describe(a));
  }
  // Read before finish_run, while the run that produced it is still open.
  int result = d.result();
  d.finish_run();
  rec.at_end = controls_of(d);
  rec.window_at_end = d.window_rect();
  rec.result = result;
  // Recorded when the run ends, so a dialog opened from within this one comes before it in dialogs
  // and in shown.
  dialogs.push_back(rec);
  shown.push_back({"dialog", std::to_string(rec.id), rec.caption, 0, result});
  return result;
}

bool ScriptUi::show_modeless(Dialog& d) {
  if (!d.loaded()) return false;
  // Showing a dialog that is already open adds a record without beginning its run again. The end
  // fields of a modeless record stay at their defaults, since closing adds nothing to it.
  if (!d.running()) d.begin_run(nullptr);
  DialogShown rec;
  rec.id = d.templ().id;
  rec.caption = d.templ().caption;
  rec.at_start = controls_of(d);
  rec.window_at_start = d.window_rect();
  dialogs.push_back(rec);
  shown.push_back({"modeless", std::to_string(rec.id), rec.caption, 0, 0});
  return true;
}

void ScriptUi::close_modeless(Dialog& d) {
  if (d.running()) d.finish_run();
}

bool ScriptUi::choose_color(int32_t& colour, std::array<int32_t, 16>& custom) {
  // Kept even when the answer is Cancel, so what the program passed in can be checked either way.
  last_custom = custom;
  ColorAnswer a;
  if (!color_answers.empty()) {
    a = color_answers.front();
    color_answers.pop_front();
  }
  shown.push_back({"color", std::to_string(colour), "", 0, a.colour ? IDOK : IDCANCEL});
  if (!a.colour) return false;
  // The top byte is cleared, leaving the 24 colour bits. On Cancel neither colour nor custom is
  // touched, even if the answer carries custom colours.
  colour = *a.colour & 0xFFFFFF;
  if (a.custom) custom = *a.custom;
  return true;
}

bool ScriptUi::browse_folder(std::string_view title, std::string& folder) {
  std::string answer;
  if (!folder_answers.empty()) {
    answer = folder_answers.front();
    folder_answers.pop_front();
  }
  // The record holds the folder the program proposed, not the one chosen.
  shown.push_back({"folder", folder, std::string(title), 0, answer.empty() ? IDCANCEL : IDOK});
  if (answer.empty()) return false;
  folder = answer;
  return true;
}

void ScriptUi::reset() {
  box_answers.clear();
  file_answers.clear();
  shown.clear();
  dialog_actions.clear();
  // Cleared together with dialog_actions: a function left behind would be run by a later Call
  // action in place of its own.
  dialog_calls.clear();
  box_actions.clear();
  dialogs.clear();
  color_answers.clear();
  last_custom = {};
  folder_answers.clear();
}

ScriptUi& script_ui() {
  // Created at the first call and shared by all callers, so queues and records carry over until
  // reset.
  static ScriptUi u;
  return u;
}

}  // namespace platform
