#include "platform/script/script_keys.h"

#include "app/keys.h"
#include "platform/keycodes.h"
#include "platform/runtime.h"

namespace platform {

namespace {
bool send(const KeyMessage& m) { return subclasschild(focus_unit(), m); }
}  // namespace

void ScriptKeys::key(char c) {
  Action a;
  a.kind = Action::Char;
  a.ch = static_cast<unsigned char>(c);
  queue_.push_back(a);
}

void ScriptKeys::text(std::string_view s) {
  for (char c : s) key(c);
}

bool ScriptKeys::ext(std::string_view name) {
  Action a;
  a.kind = Action::Named;
  bool shift = false;
  for (;;) {
    auto plus = name.find('+');
    if (plus == std::string_view::npos || plus + 1 >= name.size()) break;
    std::string_view mod = name.substr(0, plus);
    const KeyDef* m = key_by_name(mod);
    if (!m || (m->vkey != 0x10 && m->vkey != 0x11 && m->vkey != 0x12)) return false;
    if (m->vkey == 0x10) shift = true;
    if (m->vkey == 0x11) a.ctrl = true;
    if (m->vkey == 0x12) a.alt = true;
    name.remove_prefix(plus + 1);
  }
  if (name.size() == 1) {
    char c = name[0];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    char up = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    if (a.alt) {
      // Alt with a character is the window's menu key: a key-down and a system
      // character that the key procedure passes on.
      a.vkey = up;
    } else if (a.ctrl && letter) {
      a.kind = Action::Char;
      a.ch = up - 'A' + 1;
    } else {
      a.kind = Action::Char;
      a.ch = static_cast<unsigned char>(letter && shift ? up : c);
    }
    queue_.push_back(a);
    return true;
  }
  const KeyDef* k = key_by_name(name);
  if (!k) return false;
  a.vkey = k->vkey;
  a.scan = k->scan;
  a.ch = k->ch;
  queue_.push_back(a);
  return true;
}

void ScriptKeys::move(int x, int y) {
  Action a;
  a.kind = Action::Move;
  a.x = x;
  a.y = y;
  queue_.push_back(a);
}

void ScriptKeys::click(int x, int y, bool right) {
  Action a;
  a.kind = Action::Click;
  a.x = x;
  a.y = y;
  a.right = right;
  queue_.push_back(a);
}

void ScriptKeys::pick(int menu, int item) {
  Action a;
  a.kind = Action::Pick;
  a.x = menu;
  a.y = item;
  queue_.push_back(a);
}

void ScriptKeys::close_box() {
  Action a;
  a.kind = Action::Close;
  queue_.push_back(a);
}

void ScriptKeys::release_held() {
  if (ctrl_held_) send({KeyKind::KeyUp, VK_CONTROL_KEY, 29, 0});
  if (alt_held_) send({KeyKind::KeyUp, VK_ALT_KEY, 56, 0});
  ctrl_held_ = alt_held_ = false;
  if (button_held_) {
    unsigned ev = button_held_ == KS_RBUTTON ? PTR_RBUTTONUP : PTR_LBUTTONUP;
    button_held_ = 0;
    deliver_pointer_event(focus_unit(), ev, 0, px_, py_);
  }
  press_seen_ = false;
}

void ScriptKeys::resize(int w, int h) {
  Action a;
  a.kind = Action::Resize;
  a.x = w;
  a.y = h;
  queue_.push_back(a);
}

bool ScriptKeys::deliver_next() {
  if (queue_.empty()) return false;
  Action a = queue_.front();
  queue_.pop_front();
  switch (a.kind) {
    case Action::Char:
      release_held();
      send({KeyKind::Char, 0, 0, a.ch});
      break;
    case Action::Named: {
      release_held();
      if (a.ctrl) {
        send({KeyKind::KeyDown, VK_CONTROL_KEY, 29, 0});
        ctrl_held_ = true;
      }
      if (a.alt) {
        send({KeyKind::SysKeyDown, VK_ALT_KEY, 56, 0});
        alt_held_ = true;
      }
      send({a.alt ? KeyKind::SysKeyDown : KeyKind::KeyDown, a.vkey, a.scan, 0});
      if (a.alt && a.scan == 0) send({KeyKind::Other, 0, 0, a.vkey});
      else if (a.ch) send({KeyKind::Char, 0, 0, a.ch});
      send({a.alt ? KeyKind::SysKeyUp : KeyKind::KeyUp, a.vkey, a.scan, 0});
      break;
    }
    case Action::Move:
      px_ = a.x;
      py_ = a.y;
      deliver_pointer_event(focus_unit(), PTR_MOVE, button_held_, a.x, a.y);
      break;
    case Action::Click:
      release_held();
      px_ = a.x;
      py_ = a.y;
      deliver_pointer_event(focus_unit(), PTR_MOVE, 0, a.x, a.y);
      button_held_ = a.right ? KS_RBUTTON : KS_LBUTTON;
      press_seen_ = false;
      deliver_pointer_event(focus_unit(), a.right ? PTR_RBUTTONDOWN : PTR_LBUTTONDOWN, button_held_, a.x, a.y);
      break;
    case Action::Pick:
      release_held();
      pick_menu(a.x - 1, a.y - 1);
      break;
    case Action::Resize:
      set_frame_client_area(a.x, a.y);
      break;
    case Action::Close:
      release_held();
      if (close_frame(0)) throw ScriptEnd("window closed");
      break;
  }
  return true;
}

void ScriptKeys::on_wait(int kind) {
  switch (InputWait(kind)) {
    case InputWait::KeyBlocking:
      in_pick_ = false;
      if (!deliver_next()) throw ScriptEnd();
      break;
    case InputWait::KeyPoll:
      if (!in_pick_) return;
      if (!deliver_next()) throw ScriptEnd();
      break;
    case InputWait::PointerRead:
      in_pick_ = true;
      if (button_held_) {
        if (press_seen_) release_held();
        else press_seen_ = true;
      }
      break;
  }
}

void ScriptKeys::install() {
  set_input_hook([this](InputWait w) { on_wait(int(w)); });
}

void ScriptKeys::reset() {
  queue_.clear();
  ctrl_held_ = alt_held_ = false;
  button_held_ = 0;
  press_seen_ = false;
  in_pick_ = false;
  px_ = py_ = 0;
}

ScriptKeys& script_keys() {
  static ScriptKeys k;
  return k;
}

}  // namespace platform
