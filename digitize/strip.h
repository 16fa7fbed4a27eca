#pragma once
// The icon strip of the digitizing commands, drawn in world units at the right edge
// of the graphics window, from the same geometry that GETPN picks on: a column two
// cells wide and sixteen high from the top (the cell a sixteenth of the window's
// smaller side), eighteen pictogram cells over fourteen half-height buttons.

// Draws the whole strip over whatever is on screen.
void MENU_VIDEO();
// Clears the viewport, then draws the strip.
void ERASEFV();

// One pictogram in the cell whose lower left corner is (X, Y), of size G; the
// number is the icon code, CASELLA17 draws icon 32.
void CASELLA1(float X, float Y, float G);
void CASELLA2(float X, float Y, float G);
void CASELLA3(float X, float Y, float G);
void CASELLA5(float X, float Y, float G);
void CASELLA8(float X, float Y, float G);
void CASELLA9(float X, float Y, float G);
void CASELLA10(float X, float Y, float G);
void CASELLA13(float X, float Y, float G);
void CASELLA14(float X, float Y, float G);
void CASELLA15(float X, float Y, float G);
void CASELLA16(float X, float Y, float G);
void CASELLA17(float X, float Y, float G);
