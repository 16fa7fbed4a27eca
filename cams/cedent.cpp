/*
 * Draws the follower touching the cam at one profile point, by sending pen movements through a
 * table of function pointers. CEDENT and PCEDENT differ in the table they pass, SCHERMO or PLOT,
 * and both run disegna. That function takes the follower's kind and dimensions from the shared
 * settings, not from its caller, so these must be set beforehand. Much of the drawing is relative
 * to where the pen last stopped, which makes the order of the calls part of the geometry.
 */
#include "cams/cedent.h"

#include <cmath>

#include "app/textutil.h"
#include "cams/defced.h"
#include "graphics/primitives.h"
#include "model/geometry.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/scheme/symbols.h"
#include "platform/units.h"

namespace {

constexpr float DUEPI = 6.2831855f;

// The pen movements of one drawing device.
struct Penna {
  // move, draw and dash take absolute points, while mover and drawr take offsets from the current
  // pen position.
  void (*move)(float, float);
  void (*draw)(float, float);
  void (*dash)(float, float);
  void (*mover)(float, float);
  void (*drawr)(float, float);
  // Full circle of radius R about (X, Y); the pen ends at its last point.
  void (*cerchio)(float, float, float);
  bool schermo;
};

void dash_plot(float x, float y) { PDSHA(x, y, 33); }
void cerchio_schermo(float x, float y, float r) { CERCHI(x, y, r, 0, DUEPI, 10); }
void cerchio_plot(float x, float y, float r) {
  CERCH2(x, y, r, 0, DUEPI, 10);
  // Brings the pen to the circle's end point, from which disegna's next draw starts.
  PMOVE(x + r * std::cos(DUEPI), y + r * std::sin(DUEPI));
}

const Penna SCHERMO{MOVEA, DRAWA, DASHA, MOVER, DRAWR, cerchio_schermo, true};
const Penna PLOT{PMOVE, PDRAW, dash_plot, PMOVR, PDRWR, cerchio_plot, false};

// The roller circle: on the screen only when it has a size, with radius |R|.
void rotella(const Penna& p, float cx, float cy, float R) {
  if (p.schermo) {
    if (std::fabs(R) > 0.001f) p.cerchio(cx, cy, std::fabs(R));
  } else {
    p.cerchio(cx, cy, R);
  }
}

void disegna(const Penna& p, float X, float Y, float PSI) {
  int kind = GET_TIPO_CEDENTE();
  float R = 0, T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0;
  GET_OLD_COMMON(kind, R, T, AT, E, ANG, VERSO);
  // AT is stored in degrees, PSI arrives in radians. (ca, sa) is the unit vector along the frame
  // direction, (cpx, cpy) the one at right angles to it.
  const float al = RAD(AT);
  const float ca = std::cos(al), sa = std::sin(al);
  const float cpx = std::cos(al + 1.5707964f), cpy = std::sin(al + 1.5707964f);  // e⊥
  const float cn = std::cos(PSI), sn = std::sin(PSI);
  p.move(0, 0);
  // Kinds 0 and 5 pass this test and reach the default case, where nothing is drawn.
  if (kind > 5 || kind < 0) kind = 1;
  switch (kind) {
    case 1: {
      p.dash((T + 2 * R) * ca, (T + 2 * R) * sa);
      // The roller centre lies R back from the contact point along the normal.
      const float cx = X - R * cn, cy = Y - R * sn;
      rotella(p, cx, cy, R);
      const float gx = (T + 1.5f * R) * ca, gy = (T + 1.5f * R) * sa;
      p.draw(gx + E * cpx, gy + E * cpy);
      p.draw(gx + R / 10 * cpx, gy + R / 10 * cpy);
      // Two guide bars, R/2 long and R/5 apart, centred on the axis at T + 1.5R. With T = 40 and R
      // = 10 they are 5 long, 2 apart and 55 from the origin.
      p.mover(R / 4 * ca, R / 4 * sa);
      p.drawr(-R / 2 * ca, -R / 2 * sa);
      p.mover(-R / 5 * cpx, -R / 5 * cpy);
      p.drawr(R / 2 * ca, R / 2 * sa);
      break;
    }
    case 2: {
      p.dash(1.8f * T * ca, 1.8f * T * sa);
      const float fa = PSI + 1.5707964f;
      float ix = X, iy = Y, a = fa;
      // Parallel lines in any sense have no intersection: the face ends at P.
      if (std::fabs(al - fa) > 1.0e-4f && std::fabs(std::sin(al - fa)) > 1.0e-6f) {
        INTER(0, 0, 1.8f * T * ca, 1.8f * T * sa, X, Y, X + 0.3f * T * std::cos(fa), Y + 0.3f * T * std::sin(fa),
              ix, iy);
        a = ATAN2G(iy - Y, ix - X);
      }
      // The face starts 0.3T beyond P, on the side away from the intersection with the guide axis,
      // so that the line passes through the contact point.
      p.move(X - 0.3f * T * std::cos(a), Y - 0.3f * T * std::sin(a));
      p.draw(ix, iy);
      const float g = T / 5;
      p.mover(g / 4 * ca - g / 10 * cpx, g / 4 * sa - g / 10 * cpy);
      p.drawr(-g / 2 * ca, -g / 2 * sa);
      p.mover(2 * g / 10 * cpx, 2 * g / 10 * cpy);
      p.drawr(g / 2 * ca, g / 2 * sa);
      break;
    }
    case 3: {
      const float ax = T * ca, ay = T * sa;
      p.dash(ax, ay);
      const float cx = X - R * cn, cy = Y - R * sn;
      // The pen still stands on the rocker's pivot after the dashed frame line, so this draws the
      // arm. Its length follows from the contact point; the stored arm length E is not used.
      p.draw(cx, cy);
      rotella(p, cx, cy, R);
      break;
    }
    case 4: {
      const float ax = T * ca, ay = T * sa;
      p.dash(ax, ay);
      // The flat face is square to the normal and centred on P: with T = 50 it reaches 15 to each
      // side.
      const float fx = std::cos(PSI + 1.5707964f), fy = std::sin(PSI + 1.5707964f);
      p.move(X + 0.3f * T * fx, Y + 0.3f * T * fy);
      p.drawr(-0.6f * T * fx, -0.6f * T * fy);
      p.move(X, Y);
      p.draw(ax, ay);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void CEDENT(float X, float Y, float PSI) { disegna(SCHERMO, X, Y, PSI); }

void PCEDENT(float X, float Y, float PSI) { disegna(PLOT, X, Y, PSI); }
