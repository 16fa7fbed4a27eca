#pragma once
// Symbols of the mechanism scheme: frame triangle and square, slider lines, rotary
// driver, linear driver and actuator cylinder. Every size is a multiple of the
// symbol unit DIM_SIMBOLO, so symbols keep their screen size at any zoom.

// Symbol unit S of the current picture, in world units: one sixtieth of the height
// of the world window, set by every scheme redraw (and by modules that draw
// symbols in a window of their own).
inline float DIM_SIMBOLO = 0;

void TRIANG(float X, float Y);
void SQUARE(float X, float Y);
void PATTIN(float X, float Y, int N);
void DISMAN(float X1, float Y1, float X2, float Y2);
void DISCAR(int J);
void DISCIL(float X1, float Y1, float X2, float Y2);
