#pragma once
// The digitizing-tablet entry points. All input of this program comes from the
// screen cursor: the tablet calibration file "menu_pos.dat" is kept with a default
// record (the merge command reads its work area), and the tablet picks are cursor
// picks.
#include <string_view>

// The tablet-menu calibration, loaded from "menu_pos.dat"; zero at start.
struct MenuPos {
  float CELLA = 0.0f;         // menu cell size
  float OX = 0.0f, OY = 0.0f; // menu origin
  int LUNGO = 0, TRAVERSO = 0;  // cells along and across the menu
  float SENO = 0.0f, COSENO = 0.0f;  // direction of the menu
};
inline MenuPos MENU_POS;

inline constexpr std::string_view FILE_MENU_POS = "menu_pos.dat";

// Writes MENU_POS and the work area (X1, Y1)-(X2, Y2) to "menu_pos.dat" in free form.
void SCRIVI_MENU_POS(float X1, float Y1, float X2, float Y2);
// Writes the default record to "menu_pos.dat" and loads it back (a record that does not
// read whole keeps the default); with CHIEDI true, or when the file could not be
// written, runs the calibration with the cursor.
void MNSET(bool CHIEDI);
// The work-area corners of "menu_pos.dat" (lower x, lower y, upper x, upper y), read
// on unit 4 in free form; with CARICA the seven menu values also go into MENU_POS.
// False, nothing changed, when the file is missing or short or holds a value that is
// not a number or is beyond a 4-byte real.
bool AREA_LAVORO(std::string_view TAG, bool CARICA, float& X1, float& Y1, float& X2, float& Y2);
// The world window widened in width or height to the proportion of the work area
// (X1, Y1)-(X2, Y2), centred on its present centre; an area or a window without
// width or height leaves it as it is.
void FINESTRA_AREA_LAVORO(float X1, float Y1, float X2, float Y2);
// One cursor pick in mode 1 with no prompt; a control code comes back as its letter.
void LEGGI_TABLET(float& X, float& Y, char& TASTO);
// One cursor pick in mode 1; the key is not kept.
void ONEPN(std::string_view PROMPT, float& X, float& Y);
// Width + 1 and graphic height + 1 of the graphics window, in pixels.
void INQ_TABLET(float& LARGHEZZA, float& ALTEZZA);
// Nothing to do without a tablet.
void TABIN(float X1, float Y1, float X2, float Y2);
void TABEND();
void RESET_TABLET();

inline void RESET_MENU_POS() { MENU_POS = MenuPos{}; }
