/*
 * Runs the dialogue that edits link masses: INERZ1 loops over picks and hands the link to INERZ2,
 * whose key loop writes mass and inertia into MASSE and leaves the centre of mass to baricentro.
 * The key passed back by reference decides whether another pick follows. Accepted changes clear
 * CINETOSTATICA_OK. Both loops set up a redraw callback that reads their local marker size and,
 * for a single link, its centre, so these locals must be kept current.
 */
#include "forces/inerz.h"

#include <cmath>
#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "app/picks.h"
#include "app/ridisegno.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "forces/centres.h"
#include "forces/masse.h"
#include "forces/showbar.h"
#include "forces/valore.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/datab.h"

namespace {

constexpr char ESC = 27;

// Marker size: a eightieth of the world window's width.
float misura() {
  // A window 400 wide gives a marker of 5; the absolute value keeps the size positive if the
  // bounds come reversed.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  return std::fabs(x2 - x1) / 80.0f;
}

// The added NUL counts in the string's length, unlike the terminator c_str() supplies.
std::string z(const char* s) { return std::string(s) + '\0'; }

void prompt(const char* testo, char& key) { MENU(0.0f, 1.0f, z(testo), key, 0, 7, 3, 9); }

std::string f103(float v) { return fmt_valore(v, 10, 3); }

// A value not below 0, asked again while negative; false on Cancel.
bool chiedi(const char* titolo, const char* unita, float& v) {
  // Working on a copy leaves v unchanged on Cancel. A negative answer stays in w and is passed to
  // the next question; 0 is accepted.
  float w = v;
  for (;;) {
    bool annullato = false;
    ASKREAL(0.0f, 0.0f, z(titolo), z(unita), w, 0, 0, annullato);
    if (annullato) return false;
    if (w >= 0.0f) break;
  }
  v = w;
  return true;
}

void valori(int IEL) {
  const int L = DATAB.LIVELLO;
  float ax = 0, ay = 0, rx = 0, ry = 0, r = 0, a = 0;
  GETBARABSXY(IEL, ax, ay, false);
  GETBARRELXY(IEL, rx, ry, false);
  GETBARPOL(IEL, r, a, false);
  // The polar angle is held in radians and converted for display, so 1.5708 shows as about 90
  // degrees.
  std::string t = "\n MASSA [Kg] : " + f103(MASSE.M(IEL, L)) +
                  " | MOMENTO DI INERZIA BARICENTRICO [Kg x m^2] : " + f103(MASSE.MJ(IEL, L)) + "\n\n" +
                  " COORDINATE ASSOLUTE DEL BARICENTRO  [mm] :\n" + "       X = " + f103(ax) + "    Y = " + f103(ay) +
                  "\n COORDINATE RELATIVE DEL BARICENTRO  [mm]:\n" + "    Xrel = " + f103(rx) + " Yrel = " + f103(ry) +
                  "\n COORDINATE POLARI DEL BARICENTRO  [mm / gradi]:\n" + "      Ro = " + f103(r) +
                  " teta = " + f103(a * 180.0f / 3.1415927f);
  MESSAGGIO(t + '\0');
}

// The centre-of-mass sub-menu: true when it ends the whole command (G).
bool baricentro(int IEL, float S, float& gx, float& gy) {
  static const char* const aiuto[] = {"TASTI ABILITATI",
                                      " ",
                                      " X :  modifica tramite DX e DY (ASSOLUTE)",
                                      " R :  modifica tramite DX e DY (RELATIVE ASTA)",
                                      " C :  modifica tramite cursore",
                                      " P :  modifica tramite coord. polari",
                                      " ",
                                      " H :  Help",
                                      " E | [ESC] : fine",
                                      " G :  Gestore"};
  // Starting with H shows the key list before the first prompt. MENU is handed k too, so a key it
  // leaves there is tested in the same pass.
  char k = 'H';
  for (;;) {
    if (k == 'H') MENU(0.0f, 1.0f, TESTO_MENU(aiuto), k, 0, 7, 5, 10);
    bool mosso = false;
    if (k == 'X')
      mosso = MOD_XY(IEL, true);
    else if (k == 'R')
      mosso = MOD_XY(IEL, false);
    else if (k == 'C')
      mosso = MOD_CURS(IEL);
    else if (k == 'P')
      mosso = MOD_POL(IEL);
    else if (k == 'G')
      return true;
    else if (k == 'E' || k == ESC)
      return false;
    if (mosso) {
      // The first call needs the old gx and gy, so it must come before GETBARABSXY overwrites
      // them; the second marks the new place. Both are the caller's variables, so its redraw
      // callback follows the move as well.
      SHOWBAR(gx, gy, S, 6);
      GETBARABSXY(IEL, gx, gy, false);
      SHOWBAR(gx, gy, S, 6);
      CINETOSTATICA_OK = false;
    }
    prompt(" B > ", k);
  }
}

}  // namespace

void INERZ2(int IEL, char& KEY) {
  static const char* const aiuto[] = {"TASTI ABILITATI",
                                      " ",
                                      " V :  visualizzazione valori:",
                                      " M :  massa",
                                      " J :  momento di inerzia",
                                      " B :  modifica coordinate baricentro",
                                      " ",
                                      " H :  Help",
                                      " P :  scelta nuovo elemento",
                                      " G :  Gestore"};
  const int L = DATAB.LIVELLO;
  float S = misura();
  float gx = 0, gy = 0;
  GETBARABSXY(IEL, gx, gy, false);
  SHOWBAR(gx, gy, S, 6);
  // A change of the frame's size shows the scheme with the element's axes and centre.
  RidisegnoComando ridisegno([&] {
    // S, gx and gy are captured by reference; they are declared before ridisegno and therefore
    // outlive it.
    NUMNOD(false);
    MARCA();
    SHOWAXIS2(IEL, 1, 2);
    SHOWBAR(gx, gy, S, 6);
  });
  KEY = 'H';
  for (;;) {
    if (KEY == 'H') {
      SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
      MENU(0.0f, 1.0f, TESTO_MENU(aiuto), KEY, 0, 7, 5, 10);
    }
    if (KEY == 'Z') {
      NUMNOD(true);
      MARCA();
      // Measured after the zoom, because the marker size follows the window's width.
      S = misura();
      SHOWAXIS2(IEL, 1, 2);
      SHOWBAR(gx, gy, S, 6);
    } else if (KEY == 'M') {
      // The stored mass is written only on acceptance, so Cancel leaves both it and the flag
      // alone; an accepted value clears the flag even when it is unchanged.
      if (chiedi("MASSA", "[Kg]", MASSE.M(IEL, L))) CINETOSTATICA_OK = false;
    } else if (KEY == 'J') {
      if (chiedi("MOMENTO DI INERZIA ", "[Kg x m^2]", MASSE.MJ(IEL, L))) CINETOSTATICA_OK = false;
    } else if (KEY == 'B') {
      if (baricentro(IEL, S, gx, gy)) {
        // KEY still holds B at this point, so the G typed in the sub-menu has to be passed on to
        // the caller here.
        KEY = 'G';
        return;
      }
    } else if (KEY == 'V') {
      valori(IEL);
    } else if (KEY == 'G') {
      return;
    } else if (KEY == 'P') {
      SHOWBAR(gx, gy, S, 6);
      return;
    }
    prompt(" P > ", KEY);
  }
}

void INERZ1() {
  float S = 0.0f;
  // A change of the frame's size shows the scheme with every centre of mass.
  RidisegnoComando ridisegno([&S] {
    NUMNOD(false);
    MARCA();
    SHOWALLBAR(S, 3, 10);
  });
  for (;;) {
    S = misura();
    SHOWALLBAR(S, 3, 10);
    int iel = 0;
    char ch = ' ';
    PUNT_E(iel, ch, -1);
    if (ch == ESC) return;  // the command loop redraws the scheme
    // Z is a zoom only when no link came back from the pick; the next pass measures S again and
    // shows the centres at the new size.
    if (ch == 'Z' && iel == 0) {
      NUMNOD(true);
      MARCA();
      continue;
    }
    // Repeats the call made before the pick with the same S, so S must not be measured again
    // between the two.
    SHOWALLBAR(S, 3, 10);
    SHOWAXIS2(iel, 1, 2);
    char key = ' ';
    INERZ2(iel, key);
    SHOWAXIS2(iel, 1, 2);
    // P goes round to another pick; G from the editor or its sub-menu ends the command.
    if (key != 'P') return;
  }
}
