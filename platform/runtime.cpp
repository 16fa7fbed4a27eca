#include "platform/runtime.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "platform/ui.h"

namespace platform {

namespace {

constexpr int kFrameW = 1024, kFrameH = 740;

struct Child {
  std::unique_ptr<Surface> surface;
  bool open = false;
  std::string title;
  int fontsize = 16;
  bool placed = false;
  WindowPlacement placement;
};

struct Registration {
  unsigned events = 0;
  PointerRoutine routine;
};

struct Runtime {
  std::mutex m;
  Child main, cam;
  std::atomic<int> active{UNIT_MAIN};
  std::atomic<int> focus{UNIT_MAIN};
  std::atomic<uint64_t> windows_rev{0};
  int frame_w = kFrameW, frame_h = kFrameH;
  std::map<int, Registration> pointer;  // by window: UNIT_MAIN or UNIT_CAM
  std::map<int, std::pair<int, int>> pointer_pos;
  PointerBackend backend;
  std::function<void(InputWait)> input_hook;
  std::function<void()> modal_wait;
  std::vector<Menu> menus;
  std::atomic<uint64_t> menus_rev{0};
  std::function<void(int)> command_handler;
  std::function<bool(int)> close_handler;
  std::function<void()> maximizer;
  std::string frame_title = "VaRLO";
  std::string about;
  bool frame_fixed = false;
  bool status_bar = true;
  std::atomic<bool> exit{false};
  std::atomic<int> exit_code{0};

  Runtime() {
    main.surface = std::make_unique<Surface>(kFrameW - 30, kFrameH - 30);
    main.open = true;
    main.title = "";
    cam.surface = std::make_unique<Surface>(446, 670);
  }
  Child& child(int unit) { return unit == UNIT_CAM && cam.open ? cam : main; }
};

Runtime& rt() {
  static Runtime r;
  return r;
}

int window_of(int unit) { return unit == UNIT_CAM ? UNIT_CAM : UNIT_MAIN; }

void apply_text_grid(Surface& s, const WindowConfig& c) {
  int rows = c.numtextrows > 0 ? c.numtextrows : s.height() / 16;
  int cols = c.numtextcols > 0 ? c.numtextcols : s.width() / 8;
  s.set_text_window(rows, cols);
}

}  // namespace

bool is_main_unit(int unit) { return unit == 0 || unit == UNIT_MAIN || unit == -1; }

bool set_window_config(WindowConfig& c) {
  Runtime& r = rt();
  Child& ch = r.child(r.active);
  Surface& s = *ch.surface;
  int w = c.numxpixels < 0 ? s.width() : c.numxpixels;
  int h = c.numypixels < 0 ? s.height() : c.numypixels;
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    c.numxpixels = int16_t(std::clamp(w, 1, 8192));
    c.numypixels = int16_t(std::clamp(h, 1, 8192));
    return false;
  }
  s.resize(w, h);
  apply_text_grid(s, c);
  if (c.fontsize > 0) ch.fontsize = c.fontsize;
  r.windows_rev++;
  return true;
}

void get_window_config(WindowConfig& c) {
  Runtime& r = rt();
  Child& ch = r.child(r.active);
  Surface& s = *ch.surface;
  int rows, cols;
  s.text_window(rows, cols);
  c.numxpixels = int16_t(s.width());
  c.numypixels = int16_t(s.height());
  c.numtextrows = int16_t(rows);
  c.numtextcols = int16_t(cols);
  c.numcolors = 16;
  c.fontsize = int16_t(ch.fontsize);
}

bool open_window(int unit, std::string_view title) {
  Runtime& r = rt();
  if (unit != UNIT_CAM) return false;
  std::lock_guard<std::mutex> g(r.m);
  if (r.cam.open) return true;
  r.cam.open = true;
  r.cam.placed = false;
  r.cam.title = std::string(title);
  r.cam.surface->clear();
  r.windows_rev++;
  return true;
}

void close_window(int unit) {
  Runtime& r = rt();
  if (unit != UNIT_CAM) return;
  {
    std::lock_guard<std::mutex> g(r.m);
    if (!r.cam.open) return;
    r.cam.open = false;
    r.pointer.erase(UNIT_CAM);
  }
  if (r.active == UNIT_CAM) r.active = UNIT_MAIN;
  if (r.focus == UNIT_CAM) r.focus = UNIT_MAIN;
  r.windows_rev++;
}

bool window_open(int unit) {
  Runtime& r = rt();
  if (unit == UNIT_CAM) return r.cam.open;
  return is_main_unit(unit);
}

Surface& surface(int unit) { return *rt().child(unit).surface; }

void set_window_title(int unit, std::string_view title) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    r.child(unit).title = std::string(title);
  }
  r.windows_rev++;
}

std::string window_title(int unit) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.child(unit).title;
}

void set_window_placement(int unit, const WindowPlacement& p) {
  Runtime& r = rt();
  if (unit != UNIT_CAM) return;
  {
    std::lock_guard<std::mutex> g(r.m);
    if (!r.cam.open) return;
    r.cam.placement = p;
    r.cam.placed = true;
  }
  r.windows_rev++;
}

bool window_placement(int unit, WindowPlacement& p) {
  Runtime& r = rt();
  if (unit != UNIT_CAM) return false;
  std::lock_guard<std::mutex> g(r.m);
  if (!r.cam.open || !r.cam.placed) return false;
  p = r.cam.placement;
  return true;
}

uint64_t windows_revision() { return rt().windows_rev; }

void set_active_window(int unit) {
  Runtime& r = rt();
  r.active = unit == UNIT_CAM && r.cam.open ? UNIT_CAM : UNIT_MAIN;
}

int active_window() { return rt().active; }
Surface& active_surface() { return surface(rt().active); }

void set_focus_unit(int unit) { rt().focus = window_of(unit); }
int focus_unit() { return rt().focus; }

void set_frame_client_area(int width, int height) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.frame_w = width;
  r.frame_h = height;
}

void frame_client_area(int& left, int& top, int& right, int& bottom) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  left = 0; top = 0; right = r.frame_w; bottom = r.frame_h;
}

void client_area(int unit, int& left, int& top, int& right, int& bottom) {
  Surface& s = surface(unit);
  left = 0; top = 0; right = s.width(); bottom = s.height();
}

void console_write(std::string_view text) {
  active_surface().write_line(text);
  ui().console_line(text);
}

void register_pointer_events(int unit, unsigned events, PointerRoutine routine) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  Registration& reg = r.pointer[window_of(unit)];
  reg.events |= events;
  reg.routine = std::move(routine);
}

void unregister_pointer_events(int unit, unsigned events) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  auto it = r.pointer.find(window_of(unit));
  if (it == r.pointer.end()) return;
  it->second.events &= ~events;
  if (it->second.events == 0) r.pointer.erase(it);
}

bool deliver_pointer_event(int unit, unsigned event, unsigned keystate, int x, int y) {
  Runtime& r = rt();
  PointerRoutine routine;
  int w = window_of(unit);
  {
    std::lock_guard<std::mutex> g(r.m);
    r.pointer_pos[w] = {x, y};
    auto it = r.pointer.find(w);
    if (it == r.pointer.end() || !(it->second.events & event)) return false;
    routine = it->second.routine;
  }
  routine(unit, event, keystate, x, y);
  return true;
}

void system_pointer(int unit, int& x, int& y) {
  Runtime& r = rt();
  PointerBackend b;
  {
    std::lock_guard<std::mutex> g(r.m);
    b = r.backend;
    auto it = r.pointer_pos.find(window_of(unit));
    x = it == r.pointer_pos.end() ? 0 : it->second.first;
    y = it == r.pointer_pos.end() ? 0 : it->second.second;
  }
  int bx, by;
  if (b.get && b.get(unit, bx, by)) { x = bx; y = by; }
}

void set_system_pointer(int unit, int x, int y) {
  Runtime& r = rt();
  PointerBackend b;
  {
    std::lock_guard<std::mutex> g(r.m);
    b = r.backend;
    r.pointer_pos[window_of(unit)] = {x, y};
  }
  if (b.set)
    b.set(unit, x, y);
  else
    deliver_pointer_event(unit, PTR_MOVE, 0, x, y);
}

void set_pointer_backend(PointerBackend b) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.backend = std::move(b);
}

void set_input_hook(std::function<void(InputWait)> h) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.input_hook = std::move(h);
}

void input_wait(InputWait w) {
  Runtime& r = rt();
  std::function<void(InputWait)> h;
  {
    std::lock_guard<std::mutex> g(r.m);
    h = r.input_hook;
  }
  if (h) h(w);
}

void set_modal_wait_routine(std::function<void()> routine) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.modal_wait = std::move(routine);
}

void modal_wait() {
  Runtime& r = rt();
  std::function<void()> f;
  {
    std::lock_guard<std::mutex> g(r.m);
    f = r.modal_wait;
  }
  if (f) f();
}

void set_menus(std::vector<Menu> m) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    r.menus = std::move(m);
  }
  r.menus_rev++;
}

std::vector<Menu> menus() {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.menus;
}

uint64_t menus_revision() { return rt().menus_rev; }

void set_menu_item_enabled(int menu, int item, bool on) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    if (menu < 0 || menu >= int(r.menus.size())) return;
    auto& items = r.menus[menu].items;
    if (item < 0 || item >= int(items.size())) return;
    items[item].enabled = on;
  }
  r.menus_rev++;
}

void set_menu_command_handler(std::function<void(int)> h) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.command_handler = std::move(h);
}

void pick_menu(int menu, int item) {
  Runtime& r = rt();
  std::function<void()> action;
  std::function<void(int)> handler;
  int id = 0;
  {
    std::lock_guard<std::mutex> g(r.m);
    if (menu < 0 || menu >= int(r.menus.size())) return;
    auto& items = r.menus[menu].items;
    if (item < 0 || item >= int(items.size()) || !items[item].enabled || items[item].separator) return;
    action = items[item].action;
    id = items[item].id;
    handler = r.command_handler;
  }
  if (action) action();
  if (handler) handler(id);
}

void set_frame_title(std::string_view title) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    r.frame_title = std::string(title);
  }
  r.windows_rev++;
}

std::string frame_title() {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.frame_title;
}

void set_frame_fixed(bool fixed) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    r.frame_fixed = fixed;
  }
  r.windows_rev++;
}

bool frame_fixed() {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.frame_fixed;
}

void set_status_bar(bool on) {
  Runtime& r = rt();
  {
    std::lock_guard<std::mutex> g(r.m);
    r.status_bar = on;
  }
  r.windows_rev++;
}

bool status_bar() {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.status_bar;
}

void set_about_text(std::string_view text) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.about = std::string(text);
}

std::string about_text() {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  return r.about;
}

void set_frame_maximizer(std::function<void()> f) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.maximizer = std::move(f);
}

void show_frame_maximized() {
  Runtime& r = rt();
  std::function<void()> f;
  {
    std::lock_guard<std::mutex> g(r.m);
    f = r.maximizer;
  }
  if (f) f();
}

void set_close_handler(std::function<bool(int)> h) {
  Runtime& r = rt();
  std::lock_guard<std::mutex> g(r.m);
  r.close_handler = std::move(h);
}

bool close_frame(int wparam) {
  Runtime& r = rt();
  std::function<bool(int)> h;
  {
    std::lock_guard<std::mutex> g(r.m);
    h = r.close_handler;
  }
  if (h && !h(wparam)) return false;
  request_exit(0);
  return true;
}

void request_exit(int code) {
  rt().exit_code = code;
  rt().exit = true;
}
bool exit_requested() { return rt().exit; }
int exit_code() { return rt().exit_code; }

void reset_runtime() {
  Runtime& r = rt();
  close_window(UNIT_CAM);
  {
    std::lock_guard<std::mutex> g(r.m);
    r.pointer.clear();
    r.pointer_pos.clear();
    r.backend = {};
    r.input_hook = nullptr;
    r.modal_wait = nullptr;
    r.menus.clear();
    r.command_handler = nullptr;
    r.close_handler = nullptr;
    r.frame_title = "VaRLO";
    r.about.clear();
    r.frame_fixed = false;
    r.status_bar = true;
    r.frame_w = kFrameW;
    r.frame_h = kFrameH;
    r.main.title.clear();
  }
  r.active = UNIT_MAIN;
  r.focus = UNIT_MAIN;
  r.exit = false;
  r.exit_code = 0;
  r.main.surface->resize(kFrameW - 30, kFrameH - 30);
  r.main.surface->reset();
  r.cam.surface->reset();
  r.menus_rev++;
  r.windows_rev++;
}

}  // namespace platform
