#pragma once
// The graphic cursor: a cross-hair that follows the pointer (or the arrow keys: 1
// pixel, 10 with Ctrl, 50 with Alt) over the scheme, with the pointer's world
// coordinates on the information line below the graphics, an optional rubber line
// or rectangle drawn in exclusive-or mode from the start point, and typed entry of
// a node number or of coordinates. X, Y: in, the start point of the rubber figure
// and the defaults of the typed entry; out, the picked point (world). CH: the key
// that ended the pick.
//
// Modes: 4 rubber line in colour 7 with position, offset, distance and angle read
// out; 5 rubber rectangle in colour 7; 6 rubber line in colour 3 as 4; any other no
// rubber figure, position read out.
//
// Raw ending keys (VCURSR3): 127 + key state for a pointer event with a button or
// Shift/Ctrl held (128 left, 129 right button); a character key upper-cased (Enter
// 13, Escape 27, Ctrl+letter 1..26); F10 3; F1, F2, F3 their scan codes ';' '<' '='
// after the display toggle has switched.
#include <cstdint>
#include <string>
#include <string_view>

// True until the first pick of the run registers the main child's pointer events.
inline bool PRIMO_PICK = true;

void VCURSR3(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH);
// VCURSR3, then the typed entry when the pick ended with a control code 1..26
// (Enter, Tab, F10, Ctrl+letter): a node number (NODE, its stored point) or, with
// node 0, the two coordinates. A cancelled entry goes back to the cursor.
void VCURSR2(int MODE, std::string_view PROMPT, float& X, float& Y, int& NODE, char& CH);
// VCURSR2 with a control code turned into its letter ('@' + code: Enter 'M').
void VCURSR(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH);
// VCURSR repeated while a redraw is pending after the pick (F1, F3): the scheme is
// redrawn and the pick starts again.
void VCURSR_B(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH);
// As VCURSR_B with the typed node of VCURSR2; after each redraw, with FRAMEFLAG 1,
// the absolute reference frame is drawn again.
void DAMMINODO(int MODE, std::string_view PROMPT, float& X, float& Y, int& NODE, char& CH, int32_t FRAMEFLAG);

// The read-out on text row ROW from column COL, WIDTH columns wide.
void WRITE_MOUSE_COORD(int ROW, int COL, int WIDTH, double WX, double X0, double WY, double Y0, int MODE);
