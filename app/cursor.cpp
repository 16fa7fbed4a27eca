#include "app/cursor.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/keys.h"
#include "app/menu.h"
#include "app/ridisegno.h"
#include "app/textutil.h"
#include "diagrams/rifrel.h"
#include "app/valuedlg.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"

using namespace std::string_view_literals;

namespace {

bool con_linea(int mode) { return mode == 4 || mode == 6; }
int16_t colore_gomma(int mode) { return mode == 6 ? 3 : 7; }

// The rubber figure from the start point to (wx, wy); drawn twice it is gone.
void gomma(int mode, double x0, double y0, double wx, double wy) {
  if (con_linea(mode)) {
    MOVEA(float(x0), float(y0));
    DRAWA(float(wx), float(wy));
  } else if (mode == 5) {
    gfx::device().rectangle_w(false, x0, y0, wx, wy);
  }
}

// A pointer pixel of the client area as a point of the current world window.
void pixel_mondo(int px, int py, double& wx, double& wy) {
  gfx::device().view_to_world(px - GFXSTATO.VLEFT, py - GFXSTATO.VTOP, wx, wy);
}

// Clears the information line (below the graphic height) in the background colour;
// the whole window is left as the clip.
void pulisci_riga_info(int16_t w, int16_t h, int16_t gh) {
  gfx::Device& d = gfx::device();
  d.set_viewport(0, 0, w, h);
  int prima = d.color();
  d.set_color(d.bk_color());
  d.rectangle_v(true, 1, gh + 1, w - 1, h - 1);
  d.set_color(prima);
}

// A typed code 1..26 (Enter, Tab, F10, Ctrl+letter) starts the typed entry.
bool codice_controllo(char c) {
  unsigned u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 26;
}

}  // namespace

void WRITE_MOUSE_COORD(int ROW, int COL, int WIDTH, double WX, double X0, double WY, double Y0, int MODE) {
  gfx::Device& d = gfx::device();
  d.set_text_position(ROW, COL);
  struct Pezzo {
    std::string testo;
    int colore;
  };
  if (con_linea(MODE)) {
    double dx = WX - X0, dy = WY - Y0;
    float angolo = DEG(ATAN3(float(dy), float(dx), 0.0f));
    const Pezzo pezzi[] = {
        {"x:" + fio::fmt_f(WX, 10, 2), 1},
        {" y:" + fio::fmt_f(WY, 10, 2), 2},
        {" dx:" + fio::fmt_f(dx, 10, 2), 1},
        {" dy:" + fio::fmt_f(dy, 10, 2), 2},
        {" d:" + fio::fmt_f(std::sqrt(dx * dx + dy * dy), 10, 2) + " @:" + fio::fmt_f(angolo, 7, 2), 7},
    };
    // Pieces that would pass the width are left out, not cut.
    int totale = 0;
    for (const Pezzo& p : pezzi) {
      totale += int(p.testo.size());
      if (totale > WIDTH) break;
      d.set_text_color(p.colore);
      d.out_text(p.testo);
    }
  } else {
    d.set_text_color(1);
    d.out_text("x: " + fio::fmt_f(WX, 11, 4));
    d.set_text_color(2);
    d.out_text(" y: " + fio::fmt_f(WY, 11, 4));
  }
}

void VCURSR3(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH) {
  gfx::Device& d = gfx::device();
  // 1. The first pick of the run registers the main child's pointer events.
  if (PRIMO_PICK) {
    MOUSEINIT(1);
    PRIMO_PICK = false;
  }
  // 2. The windows in use, to be given back exactly as found.
  float sx0, sw, sy0, sh;
  SEESW(sx0, sw, sy0, sh);
  const float wxmin = float(GFXSTATO.XMIN), wxrange = float(GFXSTATO.XRANGE);
  const float wymin = float(GFXSTATO.YMIN), wyrange = float(GFXSTATO.YRANGE);
  auto ripristina_finestre = [&] {
    SWINDO(sx0, sw, sy0, sh);
    VWINDO(wxmin, wxrange, wymin, wyrange);
  };
  int16_t w, h, gh, righe, colonne;
  READWINDOWSIZE(w, h, gh);
  READWINDOWTEXTROWCOL(righe, colonne);

  // 3. The information line cleared, then the graphic area as the clip.
  const int16_t colore_entrata = int16_t(d.color());
  pulisci_riga_info(w, h, gh);
  d.set_viewport(0, 0, w, gh);

  // 4. The prompt box stays while the pick runs.
  const bool con_prompt = !PROMPT.empty() && PROMPT[0] != '\0';
  if (con_prompt) PROMPT2(PROMPT);
  ripristina_finestre();

  // 5. Exclusive-or drawing from the start point.
  XORMODE();
  INK(colore_gomma(MODE));
  const double x0 = X, y0 = Y;
  double wx = x0, wy = y0;

  // 6. A button still held from an earlier pick must be released first.
  PtrPos p;
  for (;;) {
    GETPTRPOS(p);
    if (p.keystate == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // 7. Follow the pointer until a button, a key or a typed entry ends the pick. The
  // figure and the read-out change only when the pixel or the key state does.
  bool primo = true;
  int x_prec = p.x, y_prec = p.y;
  int32_t stato_prec = p.keystate;
  SEGUI_AREA(true);  // the pick follows the client area; the picture is drawn anew
  uint64_t seguita = AREA_SEGUITA();
  for (;;) {
    // Drawn anew at the new size: the figure starts again, on the new information line.
    if (AREA_SEGUITA() != seguita) {
      seguita = AREA_SEGUITA();
      READWINDOWSIZE(w, h, gh);
      READWINDOWTEXTROWCOL(righe, colonne);
      primo = true;
    }
    GETPTRPOS(p);
    if (primo || p.x != x_prec || p.y != y_prec || p.keystate != stato_prec) {
      double nx, ny;
      pixel_mondo(p.x, p.y, nx, ny);
      WRITE_MOUSE_COORD(righe, 2, colonne - 2, nx, x0, ny, y0, MODE);
      INK(colore_gomma(MODE));
      if (!primo) gomma(MODE, x0, y0, wx, wy);
      gomma(MODE, x0, y0, nx, ny);
      wx = nx;
      wy = ny;
      x_prec = p.x;
      y_prec = p.y;
      stato_prec = p.keystate;
      primo = false;
    }
    if (p.keystate != 0) {
      CH = char(127 + p.keystate);
      break;
    }
    if (!PEEK_CHAR()) continue;
    char c = 0;
    GET_CHAR(c);
    c = TOUPPER(c);
    if (c != 0) {
      CH = c;
      break;
    }
    // An extended key: its scan code.
    GET_CHAR(c);
    if (SET_FLAGS(c)) {
      CH = c;
      break;
    }
    const int codice = static_cast<unsigned char>(c);
    if (codice == 68) {  // F10
      CH = 3;
      break;
    }
    int x = p.x, y = p.y;
    switch (codice) {
      case 75: x -= 1; break;
      case 77: x += 1; break;
      case 72: y -= 1; break;
      case 80: y += 1; break;
      case 115: x -= 10; break;
      case 116: x += 10; break;
      case 141: y -= 10; break;
      case 145: y += 10; break;
      case 155: x -= 50; break;
      case 157: x += 50; break;
      case 152: y -= 50; break;
      case 160: y += 50; break;
      default: break;
    }
    SETPTRPOS(x, y);
  }
  SEGUI_AREA(false);

  // 8. End of the pick: the information line cleared, the rubber figure and the
  // prompt box removed, the windows and the colour given back. The figure goes
  // before the box, so that the screen saved under the box is put back last.
  SETMODE();
  pulisci_riga_info(w, h, gh);
  XORMODE();
  INK(colore_gomma(MODE));
  ripristina_finestre();
  gomma(MODE, x0, y0, wx, wy);
  if (con_prompt) MENU_OFF();
  ripristina_finestre();
  SETMODE();
  // A pick in the cam window is a point of that window's world.
  if (FOCUS_WINDOW_CAMME()) {
    GETWINDOWSIZE(0);
    SWINDO(sx0, sw, sy0, sh);
    pixel_mondo(x_prec, y_prec, wx, wy);
    GETWINDOWSIZE(1);
    SWINDO(sx0, sw, sy0, sh);
  }
  X = float(wx);
  Y = float(wy);
  INK(colore_entrata);
}

void VCURSR2(int MODE, std::string_view PROMPT, float& X, float& Y, int& NODE, char& CH) {
  // A cancelled typed entry starts the pick again from its own start point.
  const float x0 = X, y0 = Y;
  for (;;) {
    X = x0;
    Y = y0;
    VCURSR3(MODE, PROMPT, X, Y, CH);
    NODE = 0;
    if (!codice_controllo(CH)) return;
    // 1-3. The node number, 0 for coordinates.
    const int nnodi = DATAB.NNODI(DATAB.LIVELLO);
    const std::string domanda = "Digita l'indice del Nodo\n0,1 - " + fio::fmt_i(nnodi, 4) + '\0';
    int nodo = 0;
    bool annullato = false;
    for (;;) {
      ASKINT(0, 0, domanda, "\0"sv, nodo, 0, annullato);
      if (annullato || nodo == 0) break;
      if (nodo >= 1 && nodo <= nnodi) {
        COORD(X, Y, nodo);
        NODE = nodo;
        return;
      }
    }
    if (annullato) continue;
    // 4. The two coordinates, from the picked point.
    float xv = X, yv = Y;
    ASKREAL(0, 0, "Coordinata x\0"sv, "mm\0"sv, xv, 0, 0, annullato);
    if (annullato) continue;
    ASKREAL(0, 0, "Coordinata y\0"sv, "mm\0"sv, yv, 0, 0, annullato);
    if (annullato) continue;
    X = xv;
    Y = yv;
    return;
  }
}

void VCURSR(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH) {
  int nodo = 0;
  VCURSR2(MODE, PROMPT, X, Y, nodo, CH);
  if (codice_controllo(CH)) CH = char('@' + CH);
}

void VCURSR_B(int MODE, std::string_view PROMPT, float& X, float& Y, char& CH) {
  const float x0 = X, y0 = Y;
  for (;;) {
    VCURSR(MODE, PROMPT, X, Y, CH);
    if (!GET_RIDIS()) return;
    RIDISEGNA();
    X = x0;
    Y = y0;
  }
}

void DAMMINODO(int MODE, std::string_view PROMPT, float& X, float& Y, int& NODE, char& CH, int32_t FRAMEFLAG) {
  const float x0 = X, y0 = Y;
  for (;;) {
    VCURSR2(MODE, PROMPT, X, Y, NODE, CH);
    if (codice_controllo(CH)) CH = char('@' + CH);
    if (!GET_RIDIS()) return;
    RIDISEGNA();
    if (FRAMEFLAG == 1) SHOWRIFABS(2);
    X = x0;
    Y = y0;
  }
}
