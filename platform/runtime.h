#pragma once
// The windowed-console run-time: the program's child windows (each with its own
// drawing surface and window configuration), the active window, the window that
// has the input focus, pointer-event registration, the frame's menus as a plain
// model, window titles and the exit request. The program thread asks; platform/qt
// shows the state and feeds the events; without it (tests, the headless runner)
// the same state works with no window at all.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace platform {

// Units of the child windows: the main child answers to 0 and to the default
// unit 6; the second child of the cam plots is unit 1111.
inline constexpr int UNIT_MAIN = 6;
inline constexpr int UNIT_CAM = 1111;
bool is_main_unit(int unit);

// What the program asks of a window and reads back; -1 leaves a value to the run-time.
struct WindowConfig {
  int16_t numxpixels = -1;
  int16_t numypixels = -1;
  int16_t numtextcols = -1;
  int16_t numtextrows = -1;
  int16_t numcolors = -1;
  int16_t fontsize = -1;  // height of the text font in pixels
};

// Applies a configuration to the active window. Text rows and columns left to the
// run-time come from cells of 8 x 16 pixels. Returns false and leaves in c the
// values the run-time would take when it refuses (sizes beyond 1 .. 8192).
bool set_window_config(WindowConfig& c);
void get_window_config(WindowConfig& c);

// Child windows. The main child always exists; the cam window exists while open.
bool open_window(int unit, std::string_view title);
void close_window(int unit);
bool window_open(int unit);
Surface& surface(int unit);  // the main child's surface for an unknown or closed unit
void set_window_title(int unit, std::string_view title);
std::string window_title(int unit);
// Where the window system shows a child window: its rectangle, the position in the
// frame's client coordinates, placed at the bottom of the stacking order when bottom,
// then maximised when maximized. The cam window is shown once it has its placement;
// opening it anew clears it.
struct WindowPlacement {
  int x = 0, y = 0, w = 0, h = 0;
  bool bottom = false, maximized = false;
};
void set_window_placement(int unit, const WindowPlacement& p);
bool window_placement(int unit, WindowPlacement& p);  // false while none is given
// Changes when a child window is opened, closed or placed or a title changes.
uint64_t windows_revision();

// The active window, where drawing goes.
void set_active_window(int unit);
int active_window();
Surface& active_surface();

// The unit whose window has the input focus (the main child unless told).
void set_focus_unit(int unit);
int focus_unit();

// Client areas, left/top/right/bottom in client coordinates (left and top 0).
void set_frame_client_area(int width, int height);
void frame_client_area(int& left, int& top, int& right, int& bottom);
void client_area(int unit, int& left, int& top, int& right, int& bottom);

// One text line on the active window's text console, also recorded by the user
// interface (platform::ui().console_line).
void console_write(std::string_view text);

// Pointer events: the window system reports pointer events of a unit's window
// (pixel coordinates of its client area) to the routine registered for it.
enum : unsigned {
  PTR_LBUTTONDOWN = 1, PTR_LBUTTONUP = 2, PTR_RBUTTONDOWN = 8, PTR_RBUTTONUP = 16, PTR_MOVE = 64,
};
enum : unsigned { KS_LBUTTON = 1, KS_RBUTTON = 2, KS_SHIFT = 4, KS_CONTROL = 8, KS_MBUTTON = 16 };
using PointerRoutine = std::function<void(int unit, unsigned event, unsigned keystate, int x, int y)>;
void register_pointer_events(int unit, unsigned events, PointerRoutine r);
void unregister_pointer_events(int unit, unsigned events);
// Called by the window system; true when a routine took the event.
bool deliver_pointer_event(int unit, unsigned event, unsigned keystate, int x, int y);
// The system pointer in the client coordinates of a unit's window. A window
// system may refuse to move it; without one, a move is reported to the
// registered routine as a pointer-moved event with no button held.
void system_pointer(int unit, int& x, int& y);
void set_system_pointer(int unit, int x, int y);
struct PointerBackend {
  std::function<bool(int unit, int& x, int& y)> get;
  std::function<void(int unit, int x, int y)> set;
};
void set_pointer_backend(PointerBackend b);

// Where the program thread waits for input: the scripted user delivers its next
// actions there. A blocking read waits for a key; a poll looks for one; a pointer
// read reads the pointer state.
enum class InputWait { KeyBlocking, KeyPoll, PointerRead };
void set_input_hook(std::function<void(InputWait)> h);
void input_wait(InputWait w);

// While the program thread waits for a modal window the window thread shows for it (a
// dialog, a message box, the text window), the backend calls the modal wait routine
// from the program thread every few milliseconds: the program follows the frame's
// client area there. The program thread's other waits on the window thread (a cursor,
// a window opened or closed) do not call it.
void set_modal_wait_routine(std::function<void()> r);
void modal_wait();

// The frame's menus.
struct MenuItem {
  int id = 0;
  std::string text;            // "&" marks the mnemonic
  std::function<void()> action;  // run in the window thread when picked
  bool enabled = true;
  bool separator = false;        // a separator line: no text, never picked
};
struct Menu {
  std::string title;
  std::vector<MenuItem> items;
};
void set_menus(std::vector<Menu> menus);
std::vector<Menu> menus();
uint64_t menus_revision();
void set_menu_item_enabled(int menu, int item, bool on);  // 0-based positions
// Called for every pick after the item's action, with the item's id (the frame's
// procedure turns command pop-up picks into keys here).
void set_menu_command_handler(std::function<void(int id)> h);
// A pick of item `item` of menu `menu` (0-based), as the window system reports it.
void pick_menu(int menu, int item);

// The frame window: its title, whether the user may resize it, the status bar, the
// text of the About box, and showing it maximised (the window system does that
// before the call returns; without one nothing happens).
void set_frame_title(std::string_view title);
std::string frame_title();
void set_frame_fixed(bool fixed);
bool frame_fixed();
void set_status_bar(bool on);
bool status_bar();
void set_about_text(std::string_view text);
std::string about_text();
void show_frame_maximized();
void set_frame_maximizer(std::function<void()> f);

// A close request of the frame. wparam 1 is the program's own close at the end of
// its run; any other value a close by the user (close box, system menu). The close
// handler, when set, decides whether the request goes on; when it does, the run-time
// ends the program (request_exit). Returns whether it went on.
void set_close_handler(std::function<bool(int wparam)> h);
bool close_frame(int wparam);

// Exit: the program asks the run-time to end; the frame closes without asking.
void request_exit(int code = 0);
bool exit_requested();
int exit_code();

// Puts the whole run-time back to its start state (tests).
void reset_runtime();

}  // namespace platform
