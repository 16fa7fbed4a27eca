#pragma once
// Background pictures of the four levels: one picture per level placed in the
// mechanism's world coordinates and drawn under the scheme; loading, release,
// copies between levels, the display, and the interactive move and scale.
//
// The records and options are shared by the program thread and the menu-bar
// callbacks of the window thread; every routine here holds BITMAP_LOCK() while it
// works on them.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "platform/ftable.h"
#include "wintoolkit/xdc.h"

// One level's picture. CONTESTO is an off-screen context holding the picture at its
// own pixel size, view (0, 0, width, height); its world window holds the placement
// as origin (xL, yT) and extents (xR - xL, yT - yB), so that the mechanism point
// (x, y) is the context point (x, 2 yT - y). Each level owns its context.
struct MyBmp {
  XDC CONTESTO;
  bool CARICATA = false;    // the level has a picture
  bool PRIMA_VOLTA = true;  // the placement is computed anew at the next display
};
inline FArray<MyBmp, Dim<1, 4>> MY_BMP;

// Options of the module, one set for all levels.
inline bool VISUALIZZA_BMP = true;  // pictures are drawn
inline bool BLOCCA_BMP = false;     // placement computed anew from the view at every display
inline int32_t TIPO_VIS_BMP = 0;    // new placement: 0 fit into the view, 1 unscaled
inline std::atomic<bool> SCALA_BMP{false};  // a move and scale was asked from the menu bar

// Key that the menu entry "Scala Bitmap" posts to wake the waiting prompt.
inline constexpr unsigned char TASTO_SCALA_BMP = 163;

std::recursive_mutex& BITMAP_LOCK();

// Loads the picture file into the current level; a file that cannot be loaded
// leaves the level without a picture, and the person is told which file and why.
void CARICABITMAP(std::string_view FILE);
void RELEASEBITMAP();
void RELEASEALLBITMAP();
// The target level gets its own copy of the source's picture, placement and flags.
void COPYBITMAP(int32_t SORGENTE, int32_t DESTINAZIONE);
// The four levels' pictures handed over to TENUTE, the levels left without any
// (nothing released); and given back, after releasing what the levels hold then.
void PRENDI_BITMAP(FArray<MyBmp, Dim<1, 4>>& TENUTE);
void RIMETTI_BITMAP(FArray<MyBmp, Dim<1, 4>>& TENUTE);
// Draws the current level's picture as the background of the current screen window.
void DISPLAYBITMAP();
// Marks the current level's picture for a fresh placement at its next display.
void SETBITMAPFIRST(bool PRIMA);
// Interactive move and scale when it was asked from the menu bar; FATTO is true
// when the picture was moved (the caller then redraws the scheme).
void SCALEBITMAP(bool& FATTO);
// Menu-bar callback of "Scala Bitmap" (window thread).
void SETSCALEBMPFLAG();
void RESETSCALEBMPFLAG();
// Viewport pixel to world point and back, as the drawing layer maps them.
void VIEW2WND(int32_t PX, int32_t PY, float& X, float& Y);
void WND2VIEW(float X, float Y, int32_t& PX, int32_t& PY);

// Placement of the current level's picture: left, right, bottom and top edges in
// world units; false when the level has no picture.
bool POSIZIONE_BMP(float& XL, float& XR, float& YB, float& YT);

// Releases every picture and puts the records and options back to the start state.
void RESET_BITMAPS();
