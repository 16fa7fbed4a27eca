#pragma once
// The stress diagrams of the cam in the second window "Sollecitazioni Meccaniche":
// thrust below, contact pressure above, against time; the cursor line of the position
// query; values read back at a time.
#include <string_view>

// Both diagrams (REDRAW), or only the cursor line at time T toggled on them. Nothing
// while the second window is closed.
void DISEGNAFORZEPRESSIONI(bool REDRAW, float T);
// One diagram in the box X0..X1, Y0..Y1 of the active window; with REDRAW false only
// the cursor line at T, drawn in exclusive-or.
void DISEGNAGRAF(std::string_view FILE, std::string_view TITOLO, float TMIN, float TMAX, float FS, bool REDRAW,
                 float T, float X0, float X1, float Y0, float Y1, bool LIMITE, float VLIMITE, int CBOX,
                 int CPLOT, int CCURVA);
// Thrust and pressure at T (T moved into the tables' range); VALID false while the
// second window is closed or a table cannot be read.
void GETFORZEPRESSIONI(float& T, float& SPINTA, float& PRESS, bool& VALID);
// The time at the screen fraction X of a diagram of box X0..X1 (X clamped into the
// plotting area and written back); VALID only while the second window has the focus.
void GET_CURSOR_POSITION(float TMIN, float TMAX, float X0, float X1, float& X, float& T, bool& VALID);
