#pragma once
// Point picking of the digitizing commands: one cursor pick that comes back either
// as a point in world units or, when the cursor lies on the icon strip at the right
// edge of the graphics window, as the code of the strip cell under it.
#include <cstdint>
#include <string_view>

// The key that ended the last GETPN pick, as the cursor returned it (27 Escape,
// 128 and 129 the mouse buttons, 1..26 a typed entry).
inline char TASTO_GETPN = 0;

// MODE: the cursor mode (1, 2 plain; 4 rubber line from X, Y). X, Y: in, the start
// point or anchor; out, the point picked, or the icon code (1..35) in both when
// ICONA is true. A point typed after a control key is always a point.
void GETPN(int MODE, std::string_view PROMPT, bool& ICONA, float& X, float& Y);

// The world window the strip is drawn and picked in: the one in force, or, when a
// change of the frame's size has stretched it, one as tall with the same right edge
// whose units are as long across as up, so that the strip keeps its square cells.
void FINESTRA_STRIP(float& X1, float& X2, float& Y1, float& Y2);
// Cell size of the strip for a world window: a sixteenth of its smaller side.
float CELLA_STRIP(float X1, float X2, float Y1, float Y2);
// Icon code under the world point (X, Y) of the window (X1, X2, Y1, Y2); 0 outside
// the strip.
int16_t CODICE_STRIP(float X, float Y, float X1, float X2, float Y1, float Y2);
