/*
 * Turns world units, fractions of the drawing area and relative shifts into calls on
 * gfx::device(), with GFXSTATO as the shared record of sizes, viewport and world window. Order
 * matters: the text rows are stored before WRITEWINDOWSIZE derives the graphic height from them,
 * SWINDO then computes the viewport pixels from those sizes, and RWINDO fits a world window to
 * that viewport. The pen, colours and line style live in the device, so a relative move or a text
 * starts wherever the previous call left the pen.
 */
#include "graphics/primitives.h"

#include <cmath>
#include <string>

#include "graphics/device.h"

using gfx::device;

// Clears only this layer's copy; the device keeps its own viewport and window until they are set
// again.
void reset_gfxstato() { GFXSTATO = GfxStato{}; }

namespace {

// A single-precision product truncated toward zero and stored as a 2-byte integer;
// out-of-range values saturate instead of wrapping.
int16_t tronca16(float v) {
  // NaN is the one value that differs from itself; it becomes 0 because converting it to an
  // integer is undefined.
  if (!(v == v)) return 0;
  if (v >= 32767.0f) return 32767;
  if (v <= -32768.0f) return -32768;
  return int16_t(std::trunc(v));
}

int px_x(float fx) { return tronca16(fx * float(GFXSTATO.W)); }
// Fractions grow upward from the bottom of the graphic area while pixels grow downward: with HG
// 400, a fraction of 0.25 lands on pixel 300.
int px_y(float fy) { return tronca16((1.0f - fy) * float(GFXSTATO.HG)); }

// Text up to its first NUL.
std::string_view fino_a_nul(std::string_view s) {
  auto p = s.find('\0');
  return p == std::string_view::npos ? s : s.substr(0, p);
}

// Upward move of text written at the pen: the whole part of (Hg + 1)/60 pixels.
int salto_testo() { return tronca16(float(GFXSTATO.HG + 1) * -0.016666668f); }

// Text cell holding the pen (1-based), limited to the text window.
void cella_penna(int& riga, int& colonna) {
  int vx, vy;
  device().pen_v(vx, vy);
  // The pen is read in viewport pixels, and the text grid of 8 by 16 pixel cells covers the whole
  // drawing area, so the viewport origin is added back. Pixel (100, 50) gives row 4, column 13.
  int px = vx + GFXSTATO.VLEFT, py = vy + GFXSTATO.VTOP;
  riga = py / 16;
  colonna = px / 8;
  if (riga > GFXSTATO.R - 1) riga = GFXSTATO.R - 1;
  if (colonna > GFXSTATO.C - 1) colonna = GFXSTATO.C - 1;
  if (riga < 0) riga = 0;
  if (colonna < 0) colonna = 0;
  riga += 1;
  colonna += 1;
}

void imposta_finestra() {
  const GfxStato& s = GFXSTATO;
  device().set_window(s.XMIN, s.YMIN, s.XMIN + s.XRANGE, s.YMIN + s.YRANGE);
}

// Aspect widening shared by RWINDO and RWINDO2.
void allarga(float& xmin, float& xrange, float& ymin, float& yrange) {
  float pw = float(GFXSTATO.VRIGHT - GFXSTATO.VLEFT);
  float ph = float(GFXSTATO.VBOTTOM - GFXSTATO.VTOP);
  // The sign tells which range is too small for the viewport's shape. A 100 by 100 window at
  // origin 0 on a 200 by 100 viewport gives a negative k: x widens to 200 and starts at -50, so
  // the centre stays put. Ranges only grow, so nothing asked for is cut off.
  float k = xrange * ph - yrange * pw;
  if (k < 0) {
    float nuovo = yrange * pw / ph;
    xmin -= (nuovo - xrange) * 0.5f;
    xrange = nuovo;
  } else if (k > 0) {
    float nuovo = xrange * ph / pw;
    ymin -= (nuovo - yrange) * 0.5f;
    yrange = nuovo;
  }
}

}  // namespace

// ---- sizes and windows ----

void WRITEWINDOWSIZE(int16_t W, int16_t H) {
  GFXSTATO.W = W;
  GFXSTATO.H = H;
  // The strip below the graphics (one and a half text rows and 6 pixels) is the
  // prompt line's.
  float r = float(GFXSTATO.R);
  // With H 480 and 24 rows the factor is 0.9375, which gives 450, less 6 makes 444. R must already
  // be stored; with no rows only the 6 pixels are taken off. The viewport is not recomputed here,
  // so SWINDO has to follow a size change.
  GFXSTATO.HG = r > 0 ? int16_t(tronca16(float(H) * (1.0f - 1.5f / r)) - 6) : int16_t(H - 6);
}

void READWINDOWSIZE(int16_t& W, int16_t& H, int16_t& HG) {
  W = GFXSTATO.W;
  H = GFXSTATO.H;
  HG = GFXSTATO.HG;
}

void WRITEWINDOWTEXTROWCOL(int16_t R, int16_t C) {
  GFXSTATO.R = R;
  GFXSTATO.C = C;
}

void READWINDOWTEXTROWCOL(int16_t& R, int16_t& C) {
  R = GFXSTATO.R;
  C = GFXSTATO.C;
}

// Y0 is the lower edge, measured from the bottom. With HG 400, Y0 0.5 and H 0.25 the viewport runs
// from pixel 100 to pixel 200.
void SWINDO(float X0, float W, float Y0, float H) {
  GfxStato& s = GFXSTATO;
  s.SX0 = X0;
  s.SW = W;
  s.SY0 = Y0;
  s.SH = H;
  s.VLEFT = tronca16(X0 * float(s.W));
  s.VRIGHT = tronca16((X0 + W) * float(s.W));
  s.VTOP = tronca16((1.0f - Y0 - H) * float(s.HG));
  s.VBOTTOM = tronca16((1.0f - Y0) * float(s.HG));
  device().set_viewport(s.VLEFT, s.VTOP, s.VRIGHT, s.VBOTTOM);
}

void SEESW(float& X0, float& W, float& Y0, float& H) {
  X0 = GFXSTATO.SX0;
  W = GFXSTATO.SW;
  Y0 = GFXSTATO.SY0;
  H = GFXSTATO.SH;
}

void SEEDP1_P2(float& LEFT, float& RIGHT, float& TOP, float& BOTTOM) {
  LEFT = GFXSTATO.VLEFT;
  RIGHT = GFXSTATO.VRIGHT;
  TOP = GFXSTATO.VTOP;
  BOTTOM = GFXSTATO.VBOTTOM;
}

// Takes ranges, not maxima; DWINDO is the form for two limits.
void VWINDO(float XMIN, float XRANGE, float YMIN, float YRANGE) {
  SETWGLOB(XMIN, XRANGE, YMIN, YRANGE);
  imposta_finestra();
}

void DWINDO(float XMIN, float XMAX, float YMIN, float YMAX) {
  VWINDO(XMIN, XMAX - XMIN, YMIN, YMAX - YMIN);
}

// The widened window is handed back through the references, so the caller knows what is really
// shown. RWINDO2 widens its own copies instead. Both need the viewport set beforehand, since its
// pixel size gives the proportions.
void RWINDO(float& XMIN, float& XRANGE, float& YMIN, float& YRANGE) {
  allarga(XMIN, XRANGE, YMIN, YRANGE);
  VWINDO(XMIN, XRANGE, YMIN, YRANGE);
}

void RWINDO2(float XMIN, float XRANGE, float YMIN, float YRANGE) {
  allarga(XMIN, XRANGE, YMIN, YRANGE);
  VWINDO(XMIN, XRANGE, YMIN, YRANGE);
}

// Changes the record only. Until VWINDO passes a window to the device, SEEDW reports this one
// while world drawing still uses the device's.
void SETWGLOB(float XMIN, float XRANGE, float YMIN, float YRANGE) {
  GFXSTATO.XMIN = XMIN;
  GFXSTATO.XRANGE = XRANGE;
  GFXSTATO.YMIN = YMIN;
  GFXSTATO.YRANGE = YRANGE;
}

// Returns limits rather than ranges, so the result fits DWINDO, not VWINDO.
void SEEDW(float& XMIN, float& XMAX, float& YMIN, float& YMAX) {
  XMIN = float(GFXSTATO.XMIN);
  XMAX = float(GFXSTATO.XMIN + GFXSTATO.XRANGE);
  YMIN = float(GFXSTATO.YMIN);
  YMAX = float(GFXSTATO.YMIN + GFXSTATO.YRANGE);
}

// ---- modes, colours and clearing ----

void XORMODE() { device().set_xor(true); }
void SETMODE() { device().set_xor(false); }

// Shapes and text have separate colours in the device; both are set here, whereas SYMBOL and
// WRITE_TEST set the drawing colour alone.
void INK(int16_t COLORE) {
  device().set_color(COLORE);
  device().set_text_color(COLORE);
}

void PAPER(int32_t COLORE) { device().set_bk_color(COLORE); }
void NEWPAG() { device().clear_screen(); }

void PULISCI(int32_t COLORE) {
  PAPER(COLORE);
  NEWPAG();
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 100, 0, 100);
}

// Fills the current viewport only, in the background colour, and puts the previous drawing colour
// back. ERAS1 and ERAS2 fill with colour 0 instead, whatever the background is.
void ERASE() {
  gfx::Device& d = device();
  int prima = d.color();
  d.set_color(d.bk_color());
  d.rectangle_v(true, 0, 0, GFXSTATO.VRIGHT - GFXSTATO.VLEFT, GFXSTATO.VBOTTOM - GFXSTATO.VTOP);
  d.set_color(prima);
}

void ERAS1(float FX0, float FX1, float FY0, float FY1) {
  // The corners are screen fractions: they are taken to viewport coordinates so the
  // same screen rectangle is filled whatever the current viewport.
  gfx::Device& d = device();
  int prima = d.color();
  d.set_color(0);
  d.rectangle_v(true, px_x(FX0) - GFXSTATO.VLEFT, px_y(FY0) - GFXSTATO.VTOP,
                px_x(FX1) - GFXSTATO.VLEFT, px_y(FY1) - GFXSTATO.VTOP);
  d.set_color(prima);
}

void ERAS2(double X1, double X2, double Y1, double Y2) {
  gfx::Device& d = device();
  int prima = d.color();
  d.set_color(0);
  d.rectangle_w(true, X1, Y2, X2, Y1);
  d.set_color(prima);
}

void RIQUADRO() {
  const GfxStato& s = GFXSTATO;
  device().rectangle_w(false, s.XMIN, s.YMIN + s.YRANGE, s.XMIN + s.XRANGE, s.YMIN);
}

void RIQUADROS() {
  device().rectangle_v(false, 0, 0, GFXSTATO.VRIGHT - GFXSTATO.VLEFT, GFXSTATO.VBOTTOM - GFXSTATO.VTOP);
}

// X0 and Y0 give the lower left corner as fractions of the drawing area, so the icon's place does
// not depend on the current viewport. The border is drawn after the fill, which would otherwise
// cover it.
void AREA_ICONA(float X0, float W, float Y0, float H, int16_t BORDO, int16_t RIEMPI) {
  int x1 = px_x(X0) - GFXSTATO.VLEFT, y1 = px_y(Y0) - GFXSTATO.VTOP;
  int x2 = px_x(X0 + W) - GFXSTATO.VLEFT, y2 = px_y(Y0 + H) - GFXSTATO.VTOP;
  gfx::Device& d = device();
  d.set_color(RIEMPI);
  d.rectangle_v(true, x1, y1, x2, y2);
  INK(BORDO);
  d.rectangle_v(false, x1, y1, x2, y2);
}

// ---- pen in world coordinates ----

void MOVEA(float X, float Y) { device().move_to_w(X, Y); }
void DRAWA(float X, float Y) { device().line_to_w(X, Y); }

void DASHA(float X, float Y) {
  gfx::Device& d = device();
  d.set_line_style(STILE_TRATTEGGIO);
  d.line_to_w(X, Y);
  // Back to the continuous style, or every later line would come out dashed.
  d.set_line_style(STILE_CONTINUO);
}

// The pen is moved onto the point as well, so that relative calls continue from it.
void POINTA(float X, float Y) {
  device().pixel_w(X, Y);
  device().move_to_w(X, Y);
}

void MOVER(float DX, float DY) {
  double x, y;
  device().pen_w(x, y);
  device().move_to_w(x + DX, y + DY);
}

void DRAWR(float DX, float DY) {
  double x, y;
  device().pen_w(x, y);
  device().line_to_w(x + DX, y + DY);
}

void POINTR(float DX, float DY) {
  double x, y;
  device().pen_w(x, y);
  POINTA(float(x + DX), float(y + DY));
}

void DASHR(float DX, float DY) {
  gfx::Device& d = device();
  d.set_line_style(STILE_TRATTEGGIO);
  DRAWR(DX, DY);
  d.set_line_style(STILE_CONTINUO);
}

// Three floats per point, so point i starts at 3 * i. The array must hold N points; the FArray
// form limits N to its size before calling this one. Zero or negative N draws nothing.
void POLYLINE(const float* CLIST, int32_t N) {
  gfx::Device& d = device();
  for (int32_t i = 0; i < N; ++i) {
    const float* p = CLIST + 3 * i;
    if (p[2] == 0.0f)
      d.move_to_w(p[0], p[1]);
    else
      d.line_to_w(p[0], p[1]);
  }
}

// ---- pen in screen fractions ----

void MOVABS(float FX, float FY) { device().move_to_v(px_x(FX) - GFXSTATO.VLEFT, px_y(FY) - GFXSTATO.VTOP); }
// The fractions become drawing-area pixels, and taking off the viewport origin turns them into the
// viewport pixels that the device call expects.
void DRWABS(float FX, float FY) { device().line_to_v(px_x(FX) - GFXSTATO.VLEFT, px_y(FY) - GFXSTATO.VTOP); }

void PNTABS(float FX, float FY) {
  int x = px_x(FX) - GFXSTATO.VLEFT, y = px_y(FY) - GFXSTATO.VTOP;
  device().pixel_v(x, y);
  device().move_to_v(x, y);
}

// Shifts are truncated to whole pixels: with W 639, a DFX of 0.25 moves 160 pixels, and one under
// 1/640 does not move the pen at all. Y is subtracted because pixels grow downward.
void MOVREL(float DFX, float DFY) {
  int x, y;
  device().pen_v(x, y);
  device().move_to_v(x + tronca16(DFX * float(GFXSTATO.W + 1)), y - tronca16(DFY * float(GFXSTATO.HG + 1)));
}

void DRWREL(float DFX, float DFY) {
  // The vertical scale of the relative draw is the full height H.
  int x, y;
  device().pen_v(x, y);
  device().line_to_v(x + tronca16(DFX * float(GFXSTATO.W + 1)), y - tronca16(DFY * float(GFXSTATO.H)));
}

void PNTREL(float DFX, float DFY) {
  int x, y;
  device().pen_v(x, y);
  x += tronca16(DFX * float(GFXSTATO.W + 1));
  y -= tronca16(DFY * float(GFXSTATO.HG + 1));
  device().pixel_v(x, y);
  device().move_to_v(x, y);
}

void HOME() {
  device().set_text_position(0, 0);
  device().move_to_v(0 - GFXSTATO.VLEFT, 8 - GFXSTATO.VTOP);
}

// ---- arcs and circles ----

void CERCHI(float XC, float YC, float R, float A0, float A1, int32_t N) {
  gfx::Device& d = device();
  d.move_to_w(XC + R * std::cos(A0), YC + R * std::sin(A0));
  // With no segments the pen is still left at the start of the arc.
  if (N <= 0) return;
  // The step carries the sign of A1 - A0, so the arc can run either way. N segments join N + 1
  // points: a full turn with N 6 is a hexagon.
  float passo = (A1 - A0) / float(N);
  for (int32_t i = 1; i <= N; ++i) {
    float a = A0 + float(i) * passo;
    d.line_to_w(XC + R * std::cos(a), YC + R * std::sin(a));
  }
}

void CERCHI2(float XC, float YC, float R, float A0, float A1, int32_t N) { CERCHI(XC, YC, R, A0, A1, N); }

// The two diameters first, then a full circle in 20 segments: 20 times pi / 10 is one turn.
void CERCHI_X(float XC, float YC, float R) {
  MOVEA(XC + R, YC);
  DRAWA(XC - R, YC);
  MOVEA(XC, YC + R);
  DRAWA(XC, YC - R);
  CERCHI(XC, YC, R, 0.0f, 20.0f * (3.14159265f / 10.0f), 20);
}

// ---- text ----

void SYMBOL(int16_t, int16_t COLORE, std::string_view TESTO) {
  gfx::Device& d = device();
  int vx, vy;
  d.pen_v(vx, vy);
  // The pen is raised before the text cell is worked out, so the cell follows the raised position.
  // With HG 449 the lift is 7.5 cut to 7 pixels.
  d.move_to_v(vx, vy + salto_testo());
  int riga, colonna;
  cella_penna(riga, colonna);
  d.set_text_position(riga, colonna);
  d.set_color(COLORE);
  d.text(fino_a_nul(TESTO));
}

void WRITE_TEST(float X, float Y, float ANGOLO, std::string_view TESTO, float, int16_t COLORE) {
  gfx::Device& d = device();
  d.set_color(COLORE);
  d.move_to_w(X, Y);
  int vx, vy;
  d.pen_v(vx, vy);
  d.move_to_v(vx, vy + salto_testo());
  // The direction is a vector of whole numbers; the length of 200 keeps the angle fine enough. An
  // ANGOLO of pi / 6 radians gives (173, 100).
  d.set_text_direction(int(std::lround(200.0f * std::cos(ANGOLO))), int(std::lround(200.0f * std::sin(ANGOLO))));
  d.text(fino_a_nul(TESTO));
  // Horizontal again, since the direction would otherwise carry over to later texts.
  d.set_text_direction(1, 0);
}

// Puts the text position on the cell under the pen and reports that cell, counted from 1 and kept
// inside the text window.
void ANMODE2(int16_t& RIGA, int16_t& COLONNA) {
  int r, c;
  cella_penna(r, c);
  device().set_text_position(r, c);
  RIGA = int16_t(r);
  COLONNA = int16_t(c);
}

void ANMODE() {
  int16_t r, c;
  ANMODE2(r, c);
}
