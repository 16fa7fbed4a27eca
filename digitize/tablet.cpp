/*
 * Keeps the menu calibration and the work area in a small text file, and turns screen picks into
 * both. MNSET first stores a default record, then either loads it back or asks for five points
 * until menu and work area pass the overlap test. AREA_LAVORO reads the same record for other
 * callers, and FINESTRA_AREA_LAVORO fits the world window to the proportions of such an area. The
 * writer and the two readers depend on one order of eleven values, and the writer takes the first
 * seven from the shared MENU_POS, which must be set beforehand.
 */
#include "digitize/tablet.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/messages.h"
#include "graphics/primitives.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int UNITA = 2;
constexpr std::string_view TAG = "File: menu_pos.dat / [S]: Mnset()";

struct Area {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The eleven values, free form: the seven of the menu, then the work area.
void scrivi(const Area& a) {
  int ierr = 0;
  JOPEN(UNITA, FILE_MENU_POS, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  // A failed open is silent: MENU_POS keeps its values in memory and the caller is not told.
  if (ierr != 0) return;
  fio::rewind(UNITA);
  // The reals with the digits that read back as the same values.
  fio::ListLine l;
  l.exact(MENU_POS.CELLA).exact(MENU_POS.OX).exact(MENU_POS.OY) << MENU_POS.LUNGO << MENU_POS.TRAVERSO;
  l.exact(MENU_POS.SENO).exact(MENU_POS.COSENO);
  fio::write_line(UNITA, l.str());
  l.clear();
  l.exact(a.x1).exact(a.y1).exact(a.x2).exact(a.y2);
  fio::write_line(UNITA, l.str());
  JCLOSE(UNITA, TAG);
}

// A record read whole whose reals are all numbers a 4-byte real holds.
bool leggibile(int st, const MenuPos& m, const Area& a) {
  // The status comes first, since after a short read some fields still hold their initial zeros,
  // which would pass the finite test.
  if (st != 0) return false;
  for (float v : {m.CELLA, m.OX, m.OY, m.SENO, m.COSENO, a.x1, a.y1, a.x2, a.y2})
    if (!std::isfinite(v)) return false;
  return true;
}

// The borders count as inside, so a menu corner that just touches the work area is an overlap.
bool nell_area(float x, float y, const Area& a) { return a.x1 <= x && x <= a.x2 && a.y1 <= y && y <= a.y2; }

void punto(std::string_view prompt, float& x, float& y) {
  int nodo = 0;
  char tasto = 0;
  VCURSR2(1, prompt, x, y, nodo, tasto);
}

}  // namespace

void SCRIVI_MENU_POS(float X1, float Y1, float X2, float Y2) { scrivi(Area{X1, Y1, X2, Y2}); }

void MNSET(bool CHIEDI) {
  // 1. The default record: the origin beyond the window's corner, no cells.
  float w = 0, h = 0;
  INQ_TABLET(w, h);
  MENU_POS.OX = w;
  MENU_POS.OY = h;
  MENU_POS.LUNGO = 0;
  MENU_POS.TRAVERSO = 0;
  MENU_POS.SENO = 0.0f;
  // For a window 1000 pixels wide w is 1001, and the area's upper x becomes 0.1001.
  scrivi(Area{0.0f, 0.0f, w * 0.0001f, h * 0.0001f});

  // 2. Read back.
  if (!CHIEDI && LEXIST(FILE_MENU_POS)) {
    int ierr = 0;
    JOPENSTD(UNITA, FILE_MENU_POS, ierr, TAG);
    if (ierr == 0) {
      fio::rewind(UNITA);
      MenuPos m;
      Area a;
      int st = 0;
      {
        // The inner block ends the reader's life before its unit is closed.
        fio::ListRead r(UNITA);
        r >> m.CELLA >> m.OX >> m.OY >> m.LUNGO >> m.TRAVERSO >> m.SENO >> m.COSENO >> a.x1 >> a.y1 >> a.x2 >> a.y2;
        st = r.end();
      }
      JCLOSE(UNITA, TAG);
      // Reading into a local copy keeps a bad record from leaving MENU_POS half filled.
      if (leggibile(st, m, a)) MENU_POS = m;
    }
    return;
  }

  // 3. The calibration: three points of the menu, two of the work area.
  for (;;) {
    // After a refused calibration the origin picked last is the starting value here.
    float x = MENU_POS.OX, y = MENU_POS.OY;
    punto(" DIGITALIZZA IL PRIMO PUNTO DEL MENU'", x, y);
    MENU_POS.OX = x;
    MENU_POS.OY = y;
    float x2 = x, y2 = y, x3 = x, y3 = y;
    punto(" DIGITALIZZA IL SECONDO PUNTO DEL MENU'", x2, y2);
    punto(" DIGITALIZZA IL TERZO PUNTO DEL MENU'", x3, y3);
    MENU_POS.LUNGO = 13;
    MENU_POS.TRAVERSO = 2;
    const float d12 = std::hypot(x2 - x, y2 - y), d23 = std::hypot(x3 - x2, y3 - y2);
    // The smaller quotient lets 2 by 13 cells fit both measured sides. Points (0,0), (20,0),
    // (20,104) give 104/13 = 8 and 20/2 = 10, so the cell is 8, the cosine 1 and the sine 0.
    MENU_POS.CELLA = std::fmin(d23 / 13.0f, d12 / 2.0f);
    // Coincident first and second points give a zero direction instead of a division by zero.
    MENU_POS.COSENO = d12 > 0.0f ? (x2 - x) / d12 : 0.0f;
    MENU_POS.SENO = d12 > 0.0f ? (y2 - y) / d12 : 0.0f;
    float ax = x3, ay = y3, bx = x3, by = y3;
    punto(" DIGITALIZZA IL PRIMO PUNTO DELL'AREA DI LAVORO", ax, ay);
    bx = ax;
    by = ay;
    punto(" DIGITALIZZA IL SECONDO PUNTO DELL'AREA DI LAVORO", bx, by);
    // Sorting the coordinates lets the two corners be picked in any order.
    const Area a{std::fmin(ax, bx), std::fmin(ay, by), std::fmax(ax, bx), std::fmax(ay, by)};
    const float s = MENU_POS.CELLA, c = MENU_POS.COSENO, n = MENU_POS.SENO;
    // (ux, uy) spans the two cells across, (vx, vy) the thirteen along, turned a quarter
    // counter-clockwise from it. The example above gives (16, 0) and (0, 104).
    const float ux = 2 * s * c, uy = 2 * s * n, vx = -13 * s * n, vy = 13 * s * c;
    const float ox = MENU_POS.OX, oy = MENU_POS.OY;
    if (nell_area(ox, oy, a) || nell_area(ox + ux, oy + uy, a) || nell_area(ox + vx, oy + vy, a) ||
        nell_area(ox + ux + vx, oy + uy + vy, a)) {
      ERRORE("IL MENU E LA FINESTRA VIRTUALE SONO SOVRAPPOSTE\n " + std::string(47, '-'));
      // Nothing is written on an overlap, and all five points are asked for again.
      continue;
    }
    scrivi(a);
    return;
  }
}

bool AREA_LAVORO(std::string_view TAG, bool CARICA, float& X1, float& Y1, float& X2, float& Y2) {
  constexpr int U = 4;
  if (!LEXIST(FILE_MENU_POS)) return false;
  int ierr = 0;
  JOPENSTD(U, FILE_MENU_POS, ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(U);
  MenuPos m;
  Area a;
  int st = 0;
  {
    fio::ListRead r(U);
    r >> m.CELLA >> m.OX >> m.OY >> m.LUNGO >> m.TRAVERSO >> m.SENO >> m.COSENO >> a.x1 >> a.y1 >> a.x2 >> a.y2;
    st = r.end();
  }
  JCLOSE(U, TAG);
  if (!leggibile(st, m, a)) return false;
  // Reached only with a complete record; the parameter TAG hides the constant of the same name.
  if (CARICA) MENU_POS = m;
  X1 = a.x1;
  Y1 = a.y1;
  X2 = a.x2;
  Y2 = a.y2;
  return true;
}

void FINESTRA_AREA_LAVORO(float X1, float Y1, float X2, float Y2) {
  const float aw = X2 - X1, ah = Y2 - Y1;
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float w = x2 - x1, h = y2 - y1;
  if (aw == 0.0f || ah == 0.0f || w == 0.0f || h == 0.0f) return;
  const float a = aw / ah;
  // Stops a quotient that overflowed, and an area with just one pair of corners reversed, which
  // gives a negative proportion.
  if (!std::isfinite(a) || a <= 0.0f) return;
  const float d = w / h - a;
  // The window only grows: an 8 by 4 window and a square area give nh = 8, and y1 drops by 2 to
  // keep the centre.
  if (d > 0.0f) {
    const float nh = w / a;
    y1 -= (nh - h) / 2.0f;
    h = nh;
  } else if (d < 0.0f) {
    const float nw = a * h;
    x1 -= (nw - w) / 2.0f;
    w = nw;
  }
  VWINDO(x1, w, y1, h);
}

void LEGGI_TABLET(float& X, float& Y, char& TASTO) { VCURSR(1, "", X, Y, TASTO); }

void ONEPN(std::string_view PROMPT, float& X, float& Y) { punto(PROMPT, X, Y); }

void INQ_TABLET(float& LARGHEZZA, float& ALTEZZA) {
  int16_t w = 0, h = 0, hg = 0;
  READWINDOWSIZE(w, h, hg);
  LARGHEZZA = float(w) + 1.0f;
  // Uses the graphic height hg; the other height is read but not returned.
  ALTEZZA = float(hg) + 1.0f;
}

void TABIN(float, float, float, float) {}
void TABEND() {}
void RESET_TABLET() {}
