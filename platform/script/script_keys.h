#pragma once
// The scripted user's keys and pointer. Actions wait in a queue and are delivered
// into the key mailbox and the pointer state through the same key procedure
// (subclasschild) and pointer-event path (CBMOUSE) as the window system's, at the
// moments the program thread waits for input:
//  - a blocking key read (GET_CHAR with nothing pending) takes the next action;
//  - a key poll (PEEK_CHAR) takes the next action only during a pointer pick, that
//    is once the program has read the pointer state (GETPTRPOS) since its last
//    blocking read; otherwise queued keys are kept for the next blocking read, so
//    a long run that polls between its steps does not eat them;
//  - a pointer read releases the button of a click once the press has been read.
// Ctrl and Alt of a named key stay held until the next action is delivered, since
// the mailbox reads them at the second call of an extended key.
// A menu pick and the frame's close box are actions of the same queue: the pick runs
// the item's action and the frame's procedure as the window system would; a close that
// the frame's procedure lets through ends the run ("window closed").
// When the queue is used up and the program waits (a blocking read, or a poll
// during a pick), the script throws ScriptEnd; the runner catches it and ends.
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct ScriptEnd : std::runtime_error {
  explicit ScriptEnd(const char* why = "script used up") : std::runtime_error(why) {}
};

class ScriptKeys {
 public:
  // A typed character.
  void key(char c);
  // Every character of the text, typed in order.
  void text(std::string_view s);
  // A named key with optional modifiers: "Right", "Ctrl+Right", "Alt+Left", "F1",
  // "Home", "Enter", "Esc", "Tab", "Backspace", "Ctrl+A" (the character 1) ...
  // Returns false for an unknown name.
  bool ext(std::string_view name);
  // The pointer in pixels of the client area of the window with the focus.
  void move(int x, int y);
  void click(int x, int y, bool right = false);
  // Item `item` of menu `menu` on the menu bar picked (positions from 1, separators
  // counted).
  void pick(int menu, int item);
  // The frame's close box.
  void close_box();
  // The frame resized (by the person or a window manager) to a client area of w x h
  // pixels, as the window system reports it; no key reaches the program.
  void resize(int w, int h);

  // Hooks the script into the program's input waits (platform::set_input_hook).
  void install();
  void reset();  // empties the queue and the held state; stays installed
  std::size_t pending() const { return queue_.size(); }

  // Delivers the next action now; false when the queue is empty.
  bool deliver_next();
  // Called at the program's input waits (see above).
  void on_wait(int kind);

 private:
  struct Action {
    enum Kind { Char, Named, Move, Click, Pick, Close, Resize } kind = Char;
    int ch = 0;
    int vkey = 0, scan = 0;
    bool ctrl = false, alt = false, right = false;
    int x = 0, y = 0;
  };
  void release_held();
  std::deque<Action> queue_;
  bool ctrl_held_ = false, alt_held_ = false;
  unsigned button_held_ = 0;  // key state of a pressed button
  bool press_seen_ = false;
  bool in_pick_ = false;
  int px_ = 0, py_ = 0;
};

ScriptKeys& script_keys();

}  // namespace platform
