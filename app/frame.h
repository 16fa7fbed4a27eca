#pragma once
// The program's frame window: its menu bar, the set-up of the frame and of the main
// child window at start, the frame's procedure (close question, command pop-up picks
// turned into keys), the second child window of the cam plots (unit 1111), the
// active window and the client-area queries.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/ftext.h"

// Window state kept with the routines.
struct MyWindows {
  int32_t MAINHANDLE = 0;  // main child, taken at set-up
  int32_t MAINUNIT = 0;    // the run-time's default window
  int32_t CAMHANDLE = 0;   // 0 while the cam window is closed
  int32_t CAMUNIT = 1111;
  FText<80> CAMTITLE;
};
inline MyWindows MYWINDOWS;
void reset_windows();  // back to the start state (tests)

inline constexpr std::string_view TITOLO_FRAME = "VaRLO 10  v1.1";
inline constexpr std::string_view TITOLO_CAMME = "Sollecitazioni Meccaniche";

// Ids of the menu-bar entries (none falls in the command pop-up's range).
enum : int {
  ID_SALVA_BITMAP = 1001, ID_COLORI, ID_BITMAP_SFONDO, ID_SCALA_BITMAP, ID_DXF, ID_ABOUT, ID_DIR_ARCH,
};

// Messages of the frame's procedure.
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_COMMAND = 0x0111;

// A stop of the program that cannot go on (the windows cannot be sized).
struct ProgramStop : std::runtime_error {
  explicit ProgramStop(const std::string& m) : std::runtime_error(m) {}
};

void MODIFICA_MENU_STANDARD();
void SUBCLASSINIT();
// The frame's procedure: 0 when a close request is dropped, 1 when a message is
// passed on.
int32_t subclassframe(int32_t HWND, uint32_t MSG, intptr_t WPARAM, intptr_t LPARAM);
void OPENWINDOWCAMME();
void CLOSEWINDOWCAMME();
void ISWINDOWCAMMEOPEN(bool& APERTA);
void SETWINDOWS(int32_t MAIN);
// True when the frame's client area is no longer the one the main child's graphics
// window was sized from at the set-up or since (the maximise undone, a resize by the
// user, a late answer of the window manager); false before the set-up.
bool AREA_FRAME_CAMBIATA();
// Sizes the main child's graphics window again from the frame's client area, as the
// set-up does (its sizes to the graphics layer, the font); the active window and its
// stored sizes stay. The picture is the caller's to draw anew.
void RIDIMENSIONA_GRAFICA();
void GETMAINFRAMECLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM);
void GETWINVARLOCLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM);
void GETWINCAMMECLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM);
