#pragma once
// First, minimal forms of window and user-interface services that the graphics
// layer calls and the window set-up, menus, value dialogs, palette and cursor
// services will provide in full. Each does the least its callers rely on; the full
// service replaces it (remove its definition here when that lands).
#include <deque>
#include <string_view>

#include "platform/ftext.h"

// Full path of the current mechanism file, blank when there is none.
inline FText<256> NOMECORRENTE;

// Rebuilds the frame's menu bar; sets up and sizes the windows (stores the text rows
// and columns and the pixel size of the main child in the drawing layer).
void MODIFICA_MENU_STANDARD();
void SUBCLASS_mp_SUBCLASSINIT();
// Client rectangle of the main child window and of the cam module's window.
void GETWINVARLOCLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM);
void GETWINCAMMECLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM);
// Palette read at graphics start and written at graphics end.
void LOADMYCOLORS();
void SAVEMYCOLORS();

// Command pop-up of a module, and the text menu box.
void MENUCOM(std::string_view TITOLO, std::string_view TESTO);
void MENUCOM_OFF();
void MENU_OFF();

// Graphic cursor: returns the key that ended the pick; X, Y are the picked point
// (world). This form reads one key and leaves the point where it was.
void VCURSR(int TIPO, std::string_view PROMPT, float& X, float& Y, char& KEY);

// One real value in the value dialog; IANN is 1 when the dialog was cancelled.
void ASKREAL(float X, float Y, std::string_view PROMPT, std::string_view UNITA, float& VALORE, int L1, int L2,
             int L3, int& IANN, int L4, int L5, int L6);
// Answers of the value dialog in this form, in order; when none is left the dialog
// is cancelled.
inline std::deque<float> RISPOSTE_ASKREAL;

// One integer in the value dialog; IANN is 1 when the dialog was cancelled. Answers of
// this form come from RISPOSTE_ASKINT, in order; when none is left it is cancelled.
void ASKINT(float X, float Y, std::string_view PROMPT, std::string_view UNITA, int& VALORE, int L1, int& IANN,
            int L2, int L3, int L4);
inline std::deque<int> RISPOSTE_ASKINT;

// One-line prompt: shows TESTO and waits for one key, returned upper-cased.
void PROMPT(std::string_view TESTO, char& CMD);
