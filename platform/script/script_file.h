#pragma once
// Script files of the scripted user: one action a line.
//   key C        one typed character (the first character after "key ")
//   text ABC     every character after "text " typed in order
//   ext NAME     a named key: Enter, Esc, Tab, Backspace, Left, Right, Up, Down,
//                Home, End, Insert, Delete, PageUp, PageDown, F1 .. F24, with
//                modifiers as in Ctrl+Right, Alt+Left, Ctrl+A, Shift+a
//   move X Y     pointer moved to pixel (X, Y) of the window with the focus
//   click X Y    pointer moved there and the left button pressed (released once
//                the program has read the press); rclick X Y: the right button
//   menu M I     item I of menu M of the menu bar picked (from 1, separators counted)
//   close        the frame's close box
//   resize W H   the frame resized to a client area of W x H pixels
//   box A        answer of the next message box: Y, N, C or OK
//   file PATH    answer of the next file dialog; "file" alone cancels it
//   dlgtext ID T the text T typed in control ID of the dialog that runs next
//   dlgpress ID  button ID of that dialog pressed; dlgesc: Escape pressed
//   dlgresize W H  the frame resized to W x H while that dialog is open
// Empty lines and lines starting with "#" are skipped. Keys and pointer actions
// form one queue; box and file answers and dialog actions each their own, taken in
// order (dialog actions across dialogs, as each dialog runs).
#include <istream>
#include <string>
#include <string_view>

namespace platform {

// Queues one line's action; false with a message for a line it cannot read.
bool queue_script_line(std::string_view line, std::string& error);
// Queues every line; false at the first bad line, with its number in the message.
bool queue_script(std::istream& in, std::string& error);

}  // namespace platform
