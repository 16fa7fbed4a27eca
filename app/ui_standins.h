#pragma once
// First, minimal forms of user-interface and menu-bar services that the graphics
// layer and the menu bar call and their own subsystems will provide in full. Each
// does the least its callers rely on; the full service replaces it (remove its
// definition here when that lands).
#include <deque>
#include <string_view>

#include "platform/ftext.h"

// Full path of the current mechanism file, blank when there is none.
inline FText<256> NOMECORRENTE;

// Graphic cursor: returns the key that ended the pick; X, Y are the picked point
// (world). This form reads one key and leaves the point where it was.
void VCURSR(int TIPO, std::string_view PROMPT, float& X, float& Y, char& KEY);

// One real value in the value dialog; IANN is 1 when the dialog was cancelled.
void ASKREAL(float X, float Y, std::string_view PROMPT, std::string_view UNITA, float& VALORE, int L1, int L2,
             int L3, int& IANN, int L4, int L5, int L6);
// Answers of the value dialog in this form, in order; when none is left the dialog
// is cancelled.
inline std::deque<float> RISPOSTE_ASKREAL;

// Menu-bar actions (window thread): the background-bitmap dialog, the bitmap scaling
// switch, the DXF export of the scheme and the directory settings.
void DODIALOGBITMAP(bool CHECKED);
// Records the scaling request and queues the key 163, which ends the wait of the
// prompt shown.
inline bool SCALEBMP_RICHIESTA = false;
void SETSCALEBMPFLAG();
void PLOT_DXF();
