/*
 * Turns page and plotter coordinates into window and pen lines of the plot file, with all state
 * kept in the shared HPGL record. PWIND sets the plotter window from page coordinates, while UWIND
 * and RWINDP fit a user window to the plotter window in force, so that one has to be set first.
 * XYPLT takes a pen movement, tests or clips it against the same window and writes what remains
 * through XYPLT_OLD and POUT.
 */
#include "outputs/plotter/plotwindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "outputs/plotter/plotfile.h"
#include "platform/format.h"

namespace {
// A number of a movement or window line: decimal, no blanks; long ones whole.
std::string num(long long v) { return std::to_string(v); }
}  // namespace

int NINT(float X) { return int(std::lround(X)); }

void PWIND(int X, int W, int Y, int H) {
  Hpgl& P = HPGL;
  P.IWXMIN = P.IPX0 + NINT(float(X) * UNITA_DECIMO);
  // The scale uses the user window already in HPGL, so UW and UH must not be zero. With W 100 and
  // UW 50 it is 402 / 50 = 8.04 plotter units per user unit.
  P.SX = float(W) * UNITA_DECIMO / P.UW;
  P.IWXMAX = P.IWXMIN + NINT(float(W) * UNITA_DECIMO);
  P.IWYMIN = P.IPY0 + NINT(float(Y) * UNITA_DECIMO);
  P.SY = float(H) * UNITA_DECIMO / P.UH;
  P.IWYMAX = P.IWYMIN + NINT(float(H) * UNITA_DECIMO);
  IWSET();
}

void IWSET() {
  const Hpgl& P = HPGL;
  POUT("IW" + num(P.IWXMIN) + "," + num(P.IWYMIN) + "," + num(P.IWXMAX) + "," + num(P.IWYMAX));
}

void UWIND(float X0, float W, float Y0, float H) {
  Hpgl& P = HPGL;
  P.UX0 = X0;
  P.UW = W;
  P.UY0 = Y0;
  P.UH = H;
  // A zero extent keeps the previous scale instead of dividing by zero.
  if (W != 0) P.SX = float(P.IWXMAX - P.IWXMIN) / W;
  if (H != 0) P.SY = float(P.IWYMAX - P.IWYMIN) / H;
}

void RWINDP(float& X0, float& W, float& Y0, float& H) {
  Hpgl& P = HPGL;
  // The side that is too short for the plotter window's proportions is lengthened about its
  // centre, and the caller's variables receive the result. For a 2000 x 1000 window a is 2; a user
  // window of 100 x 100 becomes 200 wide, X0 moves back by 50, and both scales come out as 10.
  const float a = float(P.IWXMAX - P.IWXMIN) / float(P.IWYMAX - P.IWYMIN);
  const float d = W / H - a;
  if (d > 0) {
    const float h2 = W / a;
    Y0 = Y0 - (h2 - H) / 2;
    H = h2;
  } else if (d < 0) {
    const float w2 = H * a;
    X0 = X0 - (w2 - W) / 2;
    W = w2;
  }
  P.UX0 = X0;
  P.UW = W;
  P.UY0 = Y0;
  P.UH = H;
  if (W != 0) P.SX = float(P.IWXMAX - P.IWXMIN) / W;
  if (H != 0) P.SY = float(P.IWYMAX - P.IWYMIN) / H;
}

void PSEEDW(int& X1, int& X2, int& Y1, int& Y2) {
  const Hpgl& P = HPGL;
  // Counted from the plotter's zero, not from the page origin, and truncated: 410 / 4.02 = 101.99
  // gives 101.
  X1 = int(float(P.IWXMIN) / UNITA_DECIMO);
  X2 = int(float(P.IWXMAX) / UNITA_DECIMO);
  Y1 = int(float(P.IWYMIN) / UNITA_DECIMO);
  Y2 = int(float(P.IWYMAX) / UNITA_DECIMO);
}

void PRIQUADRO() {
  Hpgl& P = HPGL;
  auto c = [](int x, int y) { return fio::fmt_i(x, 6) + "," + fio::fmt_i(y, 6); };
  POUT("PU,PA" + c(P.IWXMIN, P.IWYMIN) + "PDPA" + c(P.IWXMIN, P.IWYMAX) + c(P.IWXMAX, P.IWYMAX) +
       c(P.IWXMAX, P.IWYMIN) + c(P.IWXMIN, P.IWYMIN) + ";");
  // The line above ends in absolute mode at the lower left corner, so the record must say the
  // same.
  P.IMODO = 0;
  P.PX = P.IWXMIN;
  P.PY = P.IWYMIN;
}

void XYPLT_OLD(double IX, double IY, const char* CMD) {
  // Exactly two characters of CMD are taken, so it needs no closing NUL. Fractions left by
  // clipping are cut towards zero.
  POUT(std::string(CMD, 2) + num((long long)IX) + "," + num((long long)IY));
}

int CLIP(double& X0, double& Y0, double& X1, double& Y1, double XMIN, double XMAX, double YMIN, double YMAX) {
  // 1-2. Wholly outside the bounding box, or wholly inside.
  if (XMIN > std::max(X0, X1) || std::min(X0, X1) > XMAX || std::min(Y0, Y1) > YMAX || YMIN > std::max(Y0, Y1))
    return -1;
  if (std::max(X0, X1) <= XMAX && std::min(X0, X1) >= XMIN && std::min(Y0, Y1) >= YMIN && std::max(Y0, Y1) <= YMAX)
    return 0;
  // 3-4. Cut at the vertical edges, the ends ordered by x.
  const bool primo_sinistro = !(X1 <= X0);
  // The work is done on copies, so a return of -1 further down still leaves the caller's ends
  // untouched.
  double lx = primo_sinistro ? X0 : X1, ly = primo_sinistro ? Y0 : Y1;
  double rx = primo_sinistro ? X1 : X0, ry = primo_sinistro ? Y1 : Y0;
  if (lx < XMIN) {
    // After the first test rx is at least XMIN, so rx - lx cannot be zero here. From (-10,0) to
    // (10,20) with XMIN 0, ly becomes 20 + 20 * (0 - 10) / 20 = 10.
    ly = ry + (ry - ly) * (XMIN - rx) / (rx - lx);
    lx = XMIN;
  }
  if (rx > XMAX) {
    ry = ly + (ry - ly) * (XMAX - lx) / (rx - lx);
    rx = XMAX;
  }
  // 5. What is left passes above or below the window.
  if (std::min(ly, ry) > YMAX || YMIN > std::max(ly, ry)) return -1;
  // 6-7. Cut at the horizontal edges, the ends ordered by y.
  const bool l_basso = !(ly > ry);
  // These are references: cutting the lower or upper end changes lx, ly, rx and ry directly.
  double& bx = l_basso ? lx : rx;
  double& by = l_basso ? ly : ry;
  double& tx = l_basso ? rx : lx;
  double& ty = l_basso ? ry : ly;
  if (by < YMIN) {
    bx = tx + (tx - bx) * (YMIN - ty) / (ty - by);
    by = YMIN;
  }
  if (ty > YMAX) {
    tx = bx + (tx - bx) * (YMAX - by) / (ty - by);
    ty = YMAX;
  }
  // 8. Back in their roles.
  if (primo_sinistro) {
    X0 = lx, Y0 = ly, X1 = rx, Y1 = ry;
  } else {
    X1 = lx, Y1 = ly, X0 = rx, Y0 = ry;
  }
  return 1;
}

void XYPLT(int IX, int IY, const char* CMD) {
  Hpgl& P = HPGL;
  // 1-2.
  const double ox = P.PX, oy = P.PY;
  const bool assoluto = P.IMODO == 0;
  // The base is zero in absolute mode and the old position in relative mode, so subtracting it at
  // the end gives the numbers the current mode expects.
  double bx = assoluto ? 0 : P.PX, by = assoluto ? 0 : P.PY;
  double tx = bx + IX, ty = by + IY;
  // The point asked for is stored before any dropping or clipping, so that the next relative
  // movement starts from it and not from the window's edge.
  P.PX = tx;
  P.PY = ty;
  if (CMD[1] == 'U') {
    // 3. Pen up: dropped outside the window, always written absolute.
    if (tx < P.IWXMIN || tx > P.IWXMAX || ty < P.IWYMIN || ty > P.IWYMAX) return;
    // After a dropped or clipped movement the real pen is not at the tracked position, and an
    // increment would start from the wrong place.
    if (!assoluto) {
      POUT("PA");
      P.IMODO = 0;
    }
    XYPLT_OLD(tx, ty, CMD);
    if (!assoluto) {
      POUT("PR");
      P.IMODO = 1;
    }
    return;
  }
  // 4. Pen down: clipped to the window.
  double x0 = ox, y0 = oy;
  const int r = CLIP(x0, y0, tx, ty, P.IWXMIN, P.IWXMAX, P.IWYMIN, P.IWYMAX);
  if (r == -1) return;
  if (r == 1) {
    if (!assoluto) {
      // The pen will stand at the cut start, so the increment is counted from there. From
      // (100,100) by (50,0) with the right edge at 120, the base stays 100 and the line written is
      // 20,0.
      bx = x0;
      by = y0;
      POUT("PA");
      P.IMODO = 0;
    }
    const char su[2] = {CMD[0], 'u'};
    XYPLT_OLD(x0, y0, su);
    if (!assoluto) {
      POUT("PR");
      P.IMODO = 1;
    }
  }
  XYPLT_OLD(tx - bx, ty - by, CMD);
}

bool GET_PLOT_MODE() { return HPGL.IMODO == 0; }
void GET_PLOTTER_LIMIT(double& XMIN, double& XMAX, double& YMIN, double& YMAX) {
  XMIN = HPGL.IWXMIN;
  XMAX = HPGL.IWXMAX;
  YMIN = HPGL.IWYMIN;
  YMAX = HPGL.IWYMAX;
}
void SET_PLOTTER_POINT(double X, double Y) {
  HPGL.PX = X;
  HPGL.PY = Y;
}
void GET_PLOTTER_POINT(double& X, double& Y) {
  X = HPGL.PX;
  Y = HPGL.PY;
}
bool INPLOTTERLIMIT(double X, double Y) {
  return HPGL.IWXMIN <= X && X <= HPGL.IWXMAX && HPGL.IWYMIN <= Y && Y <= HPGL.IWYMAX;
}
