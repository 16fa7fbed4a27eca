/*
 * Clips points, moves and segments against limits kept in LIM before passing them to the graphics
 * layer. SETWINDOW_ has to come first, since the initial limits are all zero and admit nothing but
 * the origin. The stored position follows the requested point even when nothing is drawn, so the
 * next segment starts there.
 */
#include "outputs/plotter/screenclip.h"

#include "graphics/primitives.h"
#include "outputs/plotter/plotwindow.h"

namespace {
struct Limiti {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double x = 0, y = 0;  // current position
};
Limiti LIM;
bool dentro(double x, double y) { return LIM.xmin <= x && x <= LIM.xmax && LIM.ymin <= y && y <= LIM.ymax; }
}  // namespace

int SETWINDOW_(bool, double X1, double Y1, double X2, double Y2) {
  LIM.xmin = X1;
  LIM.ymin = Y1;
  LIM.xmax = X2;
  LIM.ymax = Y2;
  DWINDO(float(X1), float(X2), float(Y1), float(Y2));
  return 1;
}

int SETPIXEL__W(double X, double Y) {
  const bool in = dentro(X, Y);
  if (in) POINTA(float(X), float(Y));
  LIM.x = X;
  LIM.y = Y;
  return in ? 1 : -1;
}

void MOVETO__W(double X, double Y, double (&PREVIOUS)[2]) {
  if (dentro(X, Y)) MOVEA(float(X), float(Y));
  PREVIOUS[0] = LIM.x;
  PREVIOUS[1] = LIM.y;
  LIM.x = X;
  LIM.y = Y;
}

void GETCURRENTPOSITION__W(double (&POSITION)[2]) {
  POSITION[0] = LIM.x;
  POSITION[1] = LIM.y;
}

int LINETO__W(double X, double Y) {
  double x0 = LIM.x, y0 = LIM.y, x1 = X, y1 = Y;
  LIM.x = X;
  LIM.y = Y;
  if (CLIP(x0, y0, x1, y1, LIM.xmin, LIM.xmax, LIM.ymin, LIM.ymax) < 0) return 0;
  // The visible part may begin at an edge, away from the graphics pen.
  MOVEA(float(x0), float(y0));
  DRAWA(float(x1), float(y1));
  return 1;
}
