#include "graphics/zoom.h"

#include <cmath>

#include "app/messages.h"
#include "app/cursor.h"
#include "app/menu.h"
#include "app/ui_standins.h"
#include "app/valuedlg.h"
#include "graphics/primitives.h"
#include "guides/draw.h"
#include "guides/guide.h"
#include "model/accessors.h"
#include "model/datab.h"

namespace {

constexpr char MENU_ZOOM[] =
    "A: Disegna a tutto Schermo\n"
    "T: Input dell'area di zoom da Tastiera\n"
    "H: Help per altri comandi ammessi\n"
    "  \n"
    "E: Fine zoom";

constexpr char HELP_ZOOM[] =
    " TASTI ABILITATI:\n"
    " Z :   aumenta le dimensioni del meccanismo\n"
    " P :   rimpicciolisce il meccanismo con un fattore \n"
    "       di scala = 2 \n"
    " 2..9  rimpicciolisce 1/N\n"
    " A :   calcola Automaticamente la scala per\n"
    "       rappresentare il meccanismo a pieno schermo\n"
    " T :   input limiti area di zoom da Tastiera \n"
    " E :   Fine zoom\n"
    " H :   HELP\n"
    " \n"
    " altri tasti:\n"
    "    zoom a Finestra";

// The window spanned by two corners in any order, when it is not degenerate.
void finestra_da_angoli(float xa, float xb, float ya, float yb) {
  if (std::fabs(xb - xa) < 0.001f || std::fabs(yb - ya) < 0.001f) return;
  float x0 = std::fmin(xa, xb), w = std::fabs(xb - xa);
  float y0 = std::fmin(ya, yb), h = std::fabs(yb - ya);
  RWINDO(x0, w, y0, h);
}

// Typed window; false when a value dialog was cancelled.
bool finestra_digitata() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  // The value dialog shows and returns the answer in one scratch real.
  float valori[4] = {x1, x2, y1, y2};
  // Prompt and unit each end at a NUL: shown as " X minimo  mm".
  const std::string_view domande[4] = {std::string_view(" X minimo \0", 11), std::string_view(" X massimo \0", 12),
                                       std::string_view(" Y minimo \0", 11), std::string_view(" Y massimo \0", 12)};
  for (int k = 0; k < 4; ++k) {
    float v = valori[k];
    bool annulla = false;
    ASKREAL(0, 0, domande[k], std::string_view("mm\0", 3), v, 0, 0, annulla);
    if (annulla) return false;
    valori[k] = v;
  }
  finestra_da_angoli(valori[0], valori[1], valori[2], valori[3]);
  return true;
}

}  // namespace

void FINESTRA_AUTOZOM(int N, float& X0, float& W, float& Y0, float& H) {
  float xmin = 0, xmax = 0.001f, ymin = 0, ymax = 0.001f;
  // 1. The box of nodes 1 to N.
  if (N != 0) {
    COORD(xmin, ymin, N);
    xmax = xmin;
    ymax = ymin;
    for (int i = 1; i <= N; ++i) {
      float x = xmin, y = ymin;
      COORD(x, y, i);
      xmin = std::fmin(xmin, x);
      xmax = std::fmax(xmax, x);
      ymin = std::fmin(ymin, y);
      ymax = std::fmax(ymax, y);
    }
  }
  // 2. The guides, as the redraw will draw them.
  if (NUM_GUIDA(DATAB.LIVELLO) > 0) {
    ESTENSIONE_GUIDE_LIVELLO();
    xmin = std::fmin(xmin, ESTENSIONE_GUIDE.XMIN);
    xmax = std::fmax(xmax, ESTENSIONE_GUIDE.XMAX);
    ymin = std::fmin(ymin, ESTENSIONE_GUIDE.YMIN);
    ymax = std::fmax(ymax, ESTENSIONE_GUIDE.YMAX);
  }
  // 3. Quarter margins: the mechanism fills two thirds of the window.
  float mx = (xmax - xmin) / 4, my = (ymax - ymin) / 4;
  if (mx == 0) mx = 0.001f;
  if (my == 0) my = 0.001f;
  X0 = xmin - mx;
  W = (xmax - xmin) + 2 * mx;
  Y0 = ymin - my;
  H = (ymax - ymin) + 2 * my;
}

void AUTOZOM(int N) {
  // 1.-3.
  float x0, w, y0, h;
  FINESTRA_AUTOZOM(N, x0, w, y0, h);
  // 4.
  RWINDO(x0, w, y0, h);
}

void ZOOM() {
  float cx = 0, cy = 0;
  for (;;) {
    // 1.-2. Pop-up and key with the graphic cursor.
    MENUCOM("Comandi Zoom", MENU_ZOOM);
    char key = 0;
    VCURSR(2, " Z > ", cx, cy, key);
    MENUCOM_OFF();
    // 3.
    if (key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
    float x1, x2, y1, y2;
    SEEDW(x1, x2, y1, y2);
    switch (key) {
      case 'E':
        return;
      case 'A':
        AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
        return;
      case 'H':
        MESSAG_HELP("- Comandi Zoom -", HELP_ZOOM);
        continue;
      case 'T':
        if (finestra_digitata()) return;
        continue;
      case 'Z': {
        float dx = (x2 - x1) / 3, dy = (y2 - y1) / 3;
        if (dx < 0.001f || dy < 0.001f) return;
        float x0 = cx - dx, w = 2 * dx, y0 = cy - dy, h = 2 * dy;
        RWINDO(x0, w, y0, h);
        return;
      }
      default:
        break;
    }
    if (key == 'P' || (key >= '2' && key <= '9')) {
      // A window N times larger about the same centre.
      float n = key == 'P' ? 2.0f : float(key - '0');
      float f = (n - 1) / 2, w = x2 - x1, h = y2 - y1;
      float x0 = x1 - f * w, ww = w + 2 * f * w, y0 = y1 - f * h, hh = h + 2 * f * h;
      RWINDO(x0, ww, y0, hh);
      return;
    }
    // Any other key: window by two points, from the cursor point.
    float px = cx, py = cy;
    char k2 = 0;
    VCURSR(5, "SECONDO PUNTO ? ", px, py, k2);
    if (k2 == 'W' || k2 == 'w') return;
    finestra_da_angoli(cx, px, cy, py);
    return;
  }
}
