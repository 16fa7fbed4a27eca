#pragma once
// First, minimal forms of window and user-interface services that the graphics
// layer calls and the window set-up, menus, value dialogs, palette and cursor
// services will provide in full. Each does the least its callers rely on; the full
// service replaces it (remove its definition here when that lands).
#include <cstdint>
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

// The prompt box of a module, shown until MENU_OFF.
void PROMPT2(std::string_view TESTO);

// Absolute reference frame of the diagrams, drawn again after a redraw (mode 2 from
// the cursor's node pick) when its display toggle is on.
void SHOWRIFABS(int32_t MODE);
