#pragma once
// Screen-side counterparts of the plotter's clipping: wrappers over the world-window
// drawing of the graphics layer that clip in software against limits of their own
// and keep their own current position. The system does not call them.

// Stores the limits (X1..X2, Y1..Y2) and sets the world window to them (y always
// upward here, whatever INVERT says); returns 1.
int SETWINDOW_(bool INVERT, double X1, double Y1, double X2, double Y2);
// The point when inside the limits (bounds included): 1, else -1. The position
// becomes (X, Y) either way.
int SETPIXEL__W(double X, double Y);
// Moves the pen there when inside; PREVIOUS gets the stored position; the position
// becomes (X, Y) either way.
void MOVETO__W(double X, double Y, double (&PREVIOUS)[2]);
void GETCURRENTPOSITION__W(double (&POSITION)[2]);
// The segment from the stored position clipped to the limits and drawn: 1, or 0 when
// nothing of it is visible. The position becomes (X, Y).
int LINETO__W(double X, double Y);
