#include "platform/script/script_file.h"

#include <cstdlib>

#include <sstream>

#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace platform {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool two_ints(std::string_view rest, int& x, int& y) {
  std::istringstream in{std::string(rest)};
  std::string tail;
  return bool(in >> x >> y) && !(in >> tail);
}
}  // namespace

bool queue_script_line(std::string_view line, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view t = trim(line);
  if (t.empty() || t.front() == '#') return true;
  // The word is found in the line itself, so that the blanks after it count.
  const std::size_t start = std::size_t(t.data() - line.data());
  const std::size_t sp = line.find_first_of(" \t", start);
  std::string_view word = line.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start);
  // The argument of key and text keeps its blanks: it starts after one blank.
  std::string_view raw = sp == std::string_view::npos ? std::string_view{} : line.substr(sp + 1);
  std::string_view rest = trim(raw);
  ScriptKeys& k = script_keys();
  int x = 0, y = 0;
  if (word == "key") {
    if (raw.empty()) { error = "key: one character expected"; return false; }
    k.key(raw.front());  // a blank too: "key " and a blank
  } else if (word == "text") {
    k.text(raw);
  } else if (word == "ext") {
    if (!k.ext(rest)) { error = "ext: unknown key name '" + std::string(rest) + "'"; return false; }
  } else if (word == "move" || word == "click" || word == "rclick") {
    if (!two_ints(rest, x, y)) { error = std::string(word) + ": two pixel coordinates expected"; return false; }
    if (word == "move") k.move(x, y);
    else k.click(x, y, word == "rclick");
  } else if (word == "menu") {
    if (!two_ints(rest, x, y)) { error = "menu: menu and item positions expected"; return false; }
    k.pick(x, y);
  } else if (word == "close") {
    k.close_box();
  } else if (word == "resize") {
    if (!two_ints(rest, x, y)) { error = "resize: width and height of the client area expected"; return false; }
    k.resize(x, y);
  } else if (word == "box") {
    int a = rest == "Y" ? IDYES : rest == "N" ? IDNO : rest == "C" ? IDCANCEL : rest == "OK" ? IDOK : 0;
    if (!a) { error = "box: Y, N, C or OK expected"; return false; }
    script_ui().box_answers.push_back(a);
  } else if (word == "file") {
    script_ui().file_answers.emplace_back(rest);
  } else if (word == "dlgtext" || word == "dlgpress") {
    // The control id, then (dlgtext) the text after one blank, blanks kept.
    std::size_t e = rest.find_first_of(" \t");
    std::string id_text(rest.substr(0, e));
    char* end = nullptr;
    long id = std::strtol(id_text.c_str(), &end, 10);
    if (id_text.empty() || *end != '\0') { error = std::string(word) + ": a control id expected"; return false; }
    if (word == "dlgpress") script_ui().dialog_press(int(id));
    else script_ui().dialog_set_text(int(id), e == std::string_view::npos ? std::string_view{} : rest.substr(e + 1));
  } else if (word == "dlgselect" || word == "dlgcheck" || word == "dlgrow" || word == "dlgheader" ||
             word == "dlgfocus" || word == "dlgdouble") {
    if (!two_ints(rest, x, y)) { error = std::string(word) + ": a control id and a number expected"; return false; }
    ScriptUi& u = script_ui();
    if (word == "dlgselect") u.dialog_select(x, y);
    else if (word == "dlgcheck") u.dialog_set_checked(x, y != 0);
    else if (word == "dlgrow") u.dialog_pick_row(x, y);
    else if (word == "dlgfocus") u.dialog_focus(x, y != 0);
    else if (word == "dlgdouble") u.dialog_double_click(x, y);
    else u.dialog_click_header(x, y);
  } else if (word == "dlgresize") {
    if (!two_ints(rest, x, y)) { error = "dlgresize: width and height of the client area expected"; return false; }
    script_ui().dialog_resize_frame(x, y);
  } else if (word == "dlgesc") {
    script_ui().dialog_escape();
  } else {
    error = "unknown action '" + std::string(word) + "'";
    return false;
  }
  return true;
}

bool queue_script(std::istream& in, std::string& error) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!queue_script_line(line, error)) {
      error = "line " + std::to_string(n) + ": " + error;
      return false;
    }
  }
  return true;
}

}  // namespace platform
