/*
 * Plots thrust and contact pressure against time in the second cam window and reads values back
 * from the same tables. DISEGNAFORZEPRESSIONI switches to that window, has DISEGNAGRAF draw the
 * lower and the upper box, and switches back. Without REDRAW just the cursor line is toggled, so a
 * second call with the same T removes it. GET_CURSOR_POSITION goes the other way, from screen
 * position to time.
 */
#include "cams/sollecit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/frame.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "cams/defced.h"
#include "cams/spinta.h"
#include "diagrams/grafcin.h"
#include "kinetostatics/grafforze.h"
#include "diagrams/interp.h"
#include "forces/tabplot.h"
#include "graphics/primitives.h"
#include "platform/format.h"

namespace {

std::string due_decimali(float v) {
  std::string t = fio::fmt_f(v, 15, 2);
  // Drops the padding of the 15-wide number, which would push the label to the right.
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

// Plotting area inside a box.
void area(float x0, float x1, float y0, float y1, float& gx0, float& gx1, float& gy0, float& gy1) {
  // Leaves room for labels at the left and top. The box 0.005 to 0.995 gives a plot from 0.104 to
  // 0.9752; GET_CURSOR_POSITION repeats these two margins and must agree.
  gx0 = x0 + 0.1f * (x1 - x0);
  gx1 = x1 - 0.02f * (x1 - x0);
  gy0 = y0 + 0.02f * (y1 - y0);
  gy1 = y1 - 0.1f * (y1 - y0);
}

}  // namespace

void DISEGNAGRAF(std::string_view FILE, std::string_view TITOLO, float TMIN, float TMAX, float FS, bool REDRAW,
                 float T, float X0, float X1, float Y0, float Y1, bool LIMITE, float VLIMITE, int CBOX,
                 int CPLOT, int CCURVA) {
  float gx0, gx1, gy0, gy1;
  area(X0, X1, Y0, Y1, gx0, gx1, gy0, gy1);
  if (!REDRAW) {
    INK(int16_t(CBOX));
    SWINDO(gx0, gx1 - gx0, gy0, gy1 - gy0);
    // A fixed height of -1 to 1 makes the line span the plot whatever the curve's scale.
    DWINDO(TMIN, TMAX, -1.0f, 1.0f);
    XORMODE();
    MOVEA(T, 1.0f);
    DRAWA(T, -1.0f);
    SETMODE();
    return;
  }
  const std::string fs = due_decimali(std::fabs(FS));
  INK(int16_t(CBOX));
  SWINDO(X0, X1 - X0, Y0, Y1 - Y0);
  RIQUADROS();
  MOVABS(gx0 + std::fabs(gx0 - X0) / 2, gy1 + std::fabs(Y1 - gy1) / 2);
  SYMBOL(10, int16_t(CCURVA), TITOLO);
  MOVABS(gx0 - std::fabs(gx0 - X0) / 1.5f, gy1);
  SYMBOL(10, int16_t(CCURVA), fs);
  MOVABS(gx0 - std::fabs(gx0 - X0) / 1.5f, gy0);
  SYMBOL(10, int16_t(CCURVA), "-" + fs);
  SWINDO(gx0, gx1 - gx0, gy0, gy1 - gy0);
  INK(int16_t(CPLOT));
  RIQUADROS();
  INK(int16_t(CCURVA));
  // The limit line needs a world window even when no curve is drawn.
  const float fw = std::fabs(FS) > 0 ? 1.1f * std::fabs(FS) : 1.0f;
  // Ten per cent of headroom: a maximum of 200 gives a window of -220 to 220.
  DWINDO(TMIN, TMAX, -fw, fw);
  CURVE(FILE, TMIN, TMAX, 1.1f * FS, false);
  if (LIMITE) {
    INK(7);
    MOVEA(TMIN, VLIMITE);
    DRAWA(TMAX, VLIMITE);
    MOVEA((TMIN + TMAX) / 2, VLIMITE);
    SYMBOL(10, int16_t(CCURVA), due_decimali(VLIMITE));
  }
  ASF1(TMIN, TMAX);
}

void DISEGNAFORZEPRESSIONI(bool REDRAW, float T) {
  bool aperta = false;
  ISWINDOWCAMMEOPEN(aperta);
  if (!aperta) return;
  SETWINDOWS(0);
  if (REDRAW) NEWPAG();
  float tmin = 0, tmax = 0, smax = 0, pmax = 0, plim = 0;
  GET_T_MINMAX(tmin, tmax);
  GET_SPINTAPRESSMAX(smax, pmax);
  GET_PRESSLIMITE(plim);
  DISEGNAGRAF(NOMESPINTA.trimmed(), "SPINTA SULLA CAMMA [N]", tmin, tmax, smax, REDRAW, T, 0.005f, 0.995f,
              0.005f, 0.005f + 0.45f, false, 0, 3, 4, 1);
  DISEGNAGRAF(NOMEPRESS.trimmed(), "PRESSIONE SULLA CAMMA [N/mm^2]", tmin, tmax, pmax, REDRAW, T, 0.005f,
              0.995f, 0.55f, 0.55f + 0.45f, true, plim, 3, 4, 2);
  // The callers go on drawing in the first window.
  SETWINDOWS(1);
}

void GETFORZEPRESSIONI(float& T, float& SPINTA, float& PRESS, bool& VALID) {
  SPINTA = PRESS = 0;
  VALID = false;
  bool aperta = false;
  ISWINDOWCAMMEOPEN(aperta);
  if (!aperta) return;
  INTERPOLAFILE(NOMESPINTA.trimmed(), T, SPINTA, VALID);
  // Uses T as the first lookup left it, so both values belong to the same time.
  if (VALID) INTERPOLAFILE(NOMEPRESS.trimmed(), T, PRESS, VALID);
}

void GET_CURSOR_POSITION(float TMIN, float TMAX, float X0, float X1, float& X, float& T, bool& VALID) {
  VALID = false;
  const float gx0 = X0 + 0.1f * (X1 - X0), gx1 = X1 - 0.02f * (X1 - X0);
  // The width test also keeps the division below from a zero denominator.
  if (!FOCUS_WINDOW_CAMME() || !(gx0 < gx1)) return;
  X = std::clamp(X, gx0, gx1);
  // Linear from edge to edge: the middle of the plot gives the mean of TMIN and TMAX, a pick left
  // of it TMIN.
  T = TMIN + (X - gx0) * (TMAX - TMIN) / (gx1 - gx0);
  VALID = true;
}
