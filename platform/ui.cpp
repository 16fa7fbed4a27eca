/*
 * Keeps two things: which backend answers ui(), and the table of window handles shared by both
 * threads. File choices pass through the backend and are then reported to fio. The handle
 * functions take windows_lock, look the number up in one map and copy values in or out, so no
 * pointer to an entry gets out. An unregistered handle is no error: setters do nothing, and
 * getters return false, 0, null or an empty procedure.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>

#include "platform/script/script_ui.h"
#include "platform/wholefile.h"

namespace platform {

namespace {
// Borrowed, never deleted here: the object given to set_ui must outlive its use.
Ui* current = nullptr;
}

bool Ui::show_modeless(Dialog&) { return false; }
void Ui::close_modeless(Dialog&) {}
void Ui::open_window(int32_t, const std::string&, int, int, int, int, std::function<bool(Pixmap&)>) {}
void Ui::window_changed(int32_t) {}
void Ui::close_window(int32_t) {}
void Ui::window_state_changed(int32_t) {}
void Ui::set_window_cursor(int32_t, int32_t) {}
void Ui::show_text(std::string_view, std::string_view) {}
void Ui::outside_program_ended() {}

Ui& ui() { return current ? *current : script_ui(); }
void set_ui(Ui* u) { current = u; }

bool ask_file(const Ui::FileRequest& req, std::string& chosen) {
  // On cancel nothing is reported to fio.
  if (!ui().file_dialog(req, chosen)) return false;
  fio::chosen_by_person(chosen);
  return true;
}

bool ask_files(const Ui::FileRequest& req, std::vector<std::string>& chosen) {
  if (!ui().file_dialog_multi(req, chosen)) return false;
  for (const std::string& c : chosen) fio::chosen_by_person(c);
  return true;
}

namespace {

struct WindowEntry {
  WindowKind kind = WindowKind::Toolkit;
  int32_t parent = 0, id = 0;
  std::map<std::string, void*> props;
  WindowProc proc;
  int w = 0, h = 0;
  ScrollBarState bars[2];
  WindowState state;
};

// Recursive, so a thread already holding it can call another table function without deadlock.
std::recursive_mutex windows_lock;
using WGuard = std::lock_guard<std::recursive_mutex>;
std::map<int32_t, WindowEntry> windows;
int32_t next_window = 0x100;
int32_t frame = 0;

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Call with windows_lock held. The pointer survives inserts, since map nodes do not move, but not
// the erase of that handle.
WindowEntry* entry(int32_t h) {
  auto it = windows.find(h);
  return it == windows.end() ? nullptr : &it->second;
}

}  // namespace

int32_t window_register(WindowKind kind, int32_t parent, int32_t id) {
  WGuard g(windows_lock);
  do {
    // The first handle is 0x101; on reaching 0x7FFFFFF0 the count restarts at 0x100, and numbers
    // still registered are skipped. Handles thus stay positive, and 0 can mean none.
    if (++next_window >= 0x7FFFFFF0) next_window = 0x100;
  } while (windows.count(next_window));
  WindowEntry& e = windows[next_window];
  e.kind = kind;
  e.parent = parent;
  e.id = id;
  if (kind == WindowKind::Frame) frame = next_window;
  return next_window;
}

void window_unregister(int32_t window) {
  WGuard g(windows_lock);
  windows.erase(window);
  // Only the latest registered frame is remembered; removing it does not bring back an earlier
  // one.
  if (frame == window) frame = 0;
}

bool is_window(int32_t window) {
  WGuard g(windows_lock);
  return entry(window) != nullptr;
}

bool window_kind(int32_t window, WindowKind& kind) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (e) kind = e->kind;
  return e != nullptr;
}

int32_t window_parent(int32_t window) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  return e ? e->parent : 0;
}

int32_t window_id(int32_t window) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  return e ? e->id : 0;
}

int32_t frame_window() {
  WGuard g(windows_lock);
  return frame;
}

void window_set_prop(int32_t window, std::string_view name, void* value) {
  WGuard g(windows_lock);
  if (WindowEntry* e = entry(window)) {
    // Names are stored in upper case, so "Data" and "DATA" are one property. The pointer is only
    // stored; erasing it frees nothing.
    if (value) e->props[upper(name)] = value;
    else e->props.erase(upper(name));
  }
}

void* window_prop(int32_t window, std::string_view name) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e) return nullptr;
  auto it = e->props.find(upper(name));
  return it == e->props.end() ? nullptr : it->second;
}

void* window_remove_prop(int32_t window, std::string_view name) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e) return nullptr;
  auto it = e->props.find(upper(name));
  if (it == e->props.end()) return nullptr;
  void* v = it->second;
  e->props.erase(it);
  return v;
}

WindowProc window_set_proc(int32_t window, WindowProc proc) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e) return {};
  // After the swap the parameter holds the replaced procedure, which the caller can keep to chain
  // to or put back.
  std::swap(e->proc, proc);
  return proc;
}

bool window_has_proc(int32_t window) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  return e && e->proc;
}

bool window_deliver(int32_t window, WindowMessage& m, int64_t& result) {
  WindowProc p;
  {
    WGuard g(windows_lock);
    WindowEntry* e = entry(window);
    if (!e || !e->proc) return false;
    // The copy lets the procedure run without the lock, and lets it replace itself or unregister
    // its window while it is still running.
    p = e->proc;
  }
  return p(window, m, result);
}

bool window_state(int32_t window, WindowState& s) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e) return false;
  s = e->state;
  return true;
}

void window_set_state(int32_t window, const WindowState& s) {
  WGuard g(windows_lock);
  if (WindowEntry* e = entry(window)) e->state = s;
}

bool window_client_size(int32_t window, int& w, int& h) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e) return false;
  w = e->w;
  h = e->h;
  return true;
}

void window_set_client_size(int32_t window, int w, int h) {
  WGuard g(windows_lock);
  // Kept apart from the w and h in WindowState, which this leaves alone.
  if (WindowEntry* e = entry(window)) e->w = std::max(w, 0), e->h = std::max(h, 0);
}

bool window_scroll(int32_t window, int bar, ScrollBarState& s) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e || bar < 0 || bar > 1) return false;
  s = e->bars[bar];
  return true;
}

void window_set_scroll(int32_t window, int bar, const ScrollBarState& s) {
  WGuard g(windows_lock);
  WindowEntry* e = entry(window);
  if (!e || bar < 0 || bar > 1) return;
  ScrollBarState v = s;
  // The position stays inside the range less the page, as the window system keeps it.
  int top = std::max(v.min, v.max - std::max(v.page - 1, 0));
  // With min 0, max 99 and page 10, top is 99 - 9 = 90, so pos 95 becomes 90. A page larger than
  // the range gives top = min, which keeps the bounds in the order std::clamp requires.
  v.pos = std::clamp(v.pos, v.min, top);
  e->bars[bar] = v;
}

}  // namespace platform
