/*
 * Builds every icon from pen moves, strokes and circles scaled to the cell, so one size value
 * resizes the whole strip. MENU_VIDEO takes the window and the cell size from FINESTRA_STRIP and
 * CELLA_STRIP, draws the grid, the words and then the icons, and puts back the window it found.
 * The drawing routines share the current ink: the triangle, hinge and slider helpers set it
 * themselves, so a caller must choose its own colour again after using one. ERASEFV clears the
 * screen before running the same drawing.
 */
#include "digitize/strip.h"

#include <cmath>

#include "digitize/getpn.h"
#include "graphics/primitives.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float GIRO = 2.0f * PI;

void linea(float x1, float y1, float x2, float y2) {
  MOVEA(x1, y1);
  DRAWA(x2, y2);
}
// Takes a displacement where linea takes an end point; the two are not interchangeable.
void tratto(float x, float y, float dx, float dy) {
  MOVEA(x, y);
  DRAWR(dx, dy);
}

// Frame triangle with its apex at (px, py).
void triangolo(float px, float py, float d) {
  // The apex is the joint itself and the base lies 1.7 d below it, so a hinge drawn later at the
  // same point sits on the apex.
  INK(4);
  MOVEA(px, py);
  DRAWA(px + 0.85f * d, py - 1.7f * d);
  DRAWA(px - 0.85f * d, py - 1.7f * d);
  DRAWA(px, py);
}
void cerniera(float px, float py, float d) {
  INK(2);
  CERCHI(px, py, 0.8f * d, 0.0f, GIRO, 15);
}
// The two sides of a slider block about (px, py).
void lati_pattino(float px, float py, float d) {
  // With a about 0.514 d, each side runs at 45 degrees from offset (-3a, -a) to (a, 3a) or its
  // mirror image, which puts it 1.414 a, about 0.73 d, from the centre.
  const float a = 0.8f * d / 1.1f * 0.70710677f;
  // Triples of x, y and a flag: 0 starts a new stroke, 1 draws to the point. The last triple only
  // brings the pen back to the centre.
  const float p[15] = {px - 3 * a, py - a,     0, px + a, py + 3 * a, 1, px - a, py - 3 * a,
                       0,          px + 3 * a, py + a,    1, px,     py,         0};
  INK(1);
  POLYLINE(p, 5);
}
void cerchio(float cx, float cy, float r, int passi) { CERCHI(cx, cy, r, 0.0f, GIRO, passi); }

// Icon 4: two links from a hinge between links.
void casella4(float X, float Y, float g) {
  // With d a sixth of the cell, the cell reaches 3 d either way from its centre, and the icon's
  // offsets have to stay within that.
  const float d = g / 6, px = X + g / 2 - 1.5f * d, py = Y + g / 2, r = 0.7f * d;
  INK(2);
  cerchio(px, py, r, 15);
  INK(7);
  // 0.707107 r along both axes is the point of the circle at 45 degrees, so the links start on the
  // rim and leave the hinge open.
  tratto(px + 0.707107f * r, py + 0.707107f * r, 4 * r, 3 * r);
  tratto(px + 0.707107f * r, py - 0.707107f * r, 4 * r, -3 * r);
}
// Icon 5 and 6: a carriage or slider on a link.
void carrello_asta(float X, float Y, float g, bool cerchio_su) {
  const float d = g / 6, px = X + g / 2 - d, py = Y + g / 2 - d;
  if (cerchio_su) cerniera(px, py, d);
  lati_pattino(px, py, d);
  // Needed because lati_pattino leaves ink 1 in force.
  INK(7);
  // The bar passes through the joint: it starts 1.697 d before it and ends 3.103 d after it on
  // each axis, that is from -2.697 d to 2.103 d about the cell centre.
  tratto(px - 1.697f * d, py - 1.697f * d, 4.8f * d, 4.8f * d);
  tratto(px, py, -0.8f * d, 3.6f * d);
}
// Icon 2 and 3: a carriage or slider on the frame.
void carrello_terra(float X, float Y, float g, bool cerchio_su) {
  const float d = g / 6, px = X + g / 2 - 0.7f * d, py = Y + g / 2 - 0.7f * d;
  triangolo(px, py, d);
  if (cerchio_su) cerniera(px, py, d);
  lati_pattino(px, py, d);
  INK(7);
  tratto(px - 1.414f * d, py - 1.414f * d, 4 * d, 4 * d);
}
void casella7(float X, float Y, float g) {
  const float d = g / 6, px = X + g / 2 + 1.3f * d, py = Y + g / 2 + 2.2f * d;
  INK(2);
  cerchio(px, py, 0.6f * d, 15);
  cerchio(px, py, 0.3f * d, 15);
  INK(1);
  tratto(px, py, -4.2f * d, -4.2f * d);
}
void casella11(float X, float Y, float g) {
  const float d = g / 6, px = X + 3.5f * d, py = Y + 2.5f * d;
  INK(6);
  // The 45 degree line has the joint at its middle, and the next stroke leaves the joint at a
  // right angle to it.
  tratto(px - 2.2f * d, py - 2.2f * d, 4.4f * d, 4.4f * d);
  tratto(px, py, -3 * d, 3 * d);
  // Both ends of this corner mark lie on the 45 degree line and its corner on the perpendicular.
  MOVEA(px - d, py - d);
  DRAWR(0, 2 * d);
  DRAWR(2 * d, 0);
}
void casella12(float X, float Y, float g) {
  const float d = g / 6, x = X + g / 2, y = Y + g / 2 + 2.5f * d;
  INK(2);
  tratto(x, y, 0, -5 * d);
  MOVEA(x, y);
  // The three relative strokes add up to zero, so the arrow head closes on its tip; a change to
  // one must be balanced in the others.
  DRAWR(0.3f * d, -d);
  DRAWR(-0.6f * d, 0);
  DRAWR(0.3f * d, d);
}
void casella28(float X, float Y, float g) {
  const float d = g / 6;
  WRITE_TEST(X + g / 2 - 2.2f * d, Y + g / 2, 0.0f, "Zoom", 1.1f * d, 6);
}

}  // namespace

void CASELLA1(float X, float Y, float G) {
  const float d = G / 6, px = X + G / 2 - 0.7f * d, py = Y + G / 2 - 0.7f * d;
  triangolo(px, py, d);
  cerniera(px, py, d);
  INK(7);
  // 0.566 is 0.8 times 0.7071: the link starts on the rim of the hinge, whose radius is 0.8 d.
  tratto(px + 0.566f * d, py + 0.566f * d, 2.4f * d, 2.4f * d);
}
void CASELLA2(float X, float Y, float G) { carrello_terra(X, Y, G, true); }
void CASELLA3(float X, float Y, float G) { carrello_terra(X, Y, G, false); }
void CASELLA5(float X, float Y, float G) { carrello_asta(X, Y, G, true); }

void CASELLA8(float X, float Y, float G) {
  const float d = G / 6, cx = X + G / 2, cy = Y + G / 2;
  // The link ends are the inner corners of the two squares, which extend outwards by d to 2.5 d
  // from the centre.
  const float ax = cx - 1.5f * d, ay = cy - 1.5f * d, bx = cx + 1.5f * d, by = cy + 1.5f * d;
  INK(4);
  MOVEA(ax, ay);
  DRAWA(ax - d, ay);
  DRAWA(ax - d, ay - d);
  DRAWA(ax, ay - d);
  DRAWA(ax, ay);
  INK(7);
  linea(ax, ay, bx, by);
  INK(4);
  MOVEA(bx, by);
  DRAWA(bx + d, by);
  DRAWA(bx + d, by + d);
  DRAWA(bx, by + d);
  DRAWA(bx, by);
}

void CASELLA9(float X, float Y, float G) {
  const float d = G / 6, cx = X + G / 2, cy = Y + G / 2;
  INK(2);
  for (float s : {-1.0f, 1.0f}) {
    cerchio(cx + s * 2.2f * d, cy + s * 2.2f * d, 0.6f * d, 15);
    cerchio(cx + s * 2.2f * d, cy + s * 2.2f * d, 0.3f * d, 15);
  }
  linea(cx - 2.2f * d, cy - 2.2f * d, cx + 2.2f * d, cy + 2.2f * d);
  INK(1);
  tratto(cx, cy, 1.8f * d, -1.8f * d);
  tratto(cx - 0.1f * d, cy - 1.8f * d, 2.8f * d, 0);
}

void CASELLA10(float X, float Y, float G) {
  const float d = G / 6, cx = X + G / 2, cy = Y + G / 2;
  INK(7);
  linea(cx - 2.5f * d, cy - 2.5f * d, cx + d, cy + d);
  // Only the first flag is 0, so the five points form one unbroken outline.
  const float p[15] = {cx + 2.5f * d, cy + 2.5f * d, 0, cx + 1.5f * d, cy + 1.5f * d, 1, cx + 0.5f * d, cy + 2.5f * d,
                       1,             cx - 2 * d,    cy, 1, cx - 1.5f * d, cy - 0.5f * d, 1};
  POLYLINE(p, 5);
  INK(1);
  linea(cx - 0.75f * d, cy + 0.25f * d, cx - 2.25f * d, cy - 1.25f * d);
  linea(cx + 0.25f * d, cy - 0.75f * d, cx - 1.25f * d, cy - 2.25f * d);
}

void CASELLA13(float X, float Y, float G) {
  const float d = G / 6, cx = X + G / 2, cy = Y + G / 2;
  INK(7);
  MOVEA(cx, cy - 2.5f * d);
  DRAWR(0, 5 * d);
  MOVEA(cx, cy - 2.5f * d);
  DRAWR(0.3f * d, d);
  DRAWR(-0.6f * d, 0);
  DRAWR(0.3f * d, -d);
  const char* lettere[5] = {"R", "E", "S", "E", "T"};
  // The letters go downwards 1.15 d apart, from 1.9 d above the centre to 2.7 d below it.
  for (int i = 0; i < 5; ++i) WRITE_TEST(cx - 2.2f * d, cy + 1.9f * d - i * 1.15f * d, 0.0f, lettere[i], 1.1f * d, 6);
}

void CASELLA14(float X, float Y, float G) {
  const float d = G / 6, px = X + G / 2 - 2.7f * d, py = Y + G / 2 - 2.7f * d;
  INK(5);
  tratto(px, py, 4.5f * d, 5.1f * d);
  // The arc ends at a quarter turn, straight above (px, py), which is where the arrow head has its
  // tip.
  CERCHI(px, py, 4.2f * d, 0.55f, PI / 2, 10);
  MOVEA(px, py + 4.2f * d);
  DRAWR(1.7f * d, 0.25f * d);
  DRAWR(-0.25f * d, -0.8f * d);
  DRAWA(px, py + 4.2f * d);
}

void CASELLA15(float X, float Y, float G) {
  const float b = G / 10, cx = X + G / 2, cy = Y + G / 2;
  INK(5);
  tratto(cx, cy, -4.5f * b, -4.5f * b);
  // This half starts at 0.707 b on each axis, b from the centre, so its end lies midway along the
  // 2 b channel drawn next.
  linea(cx + 0.707f * b, cy + 0.707f * b, cx + 3.5f * b, cy + 3.5f * b);
  // Half the channel width, 0.5 b, taken at right angles to the 45 degree axis: 0.5 times 0.7071
  // gives 0.354.
  const float qx = cx + 0.354f * b, qy = cy - 0.354f * b;
  tratto(qx, qy, 1.414f * b, 1.414f * b);
  MOVEA(qx, qy);
  DRAWR(-0.707f * b, 0.707f * b);
  DRAWR(1.414f * b, 1.414f * b);
}

void CASELLA16(float X, float Y, float G) {
  const float b = G / 10, px = X + G / 2 - 3 * b, py = Y + G / 2;
  INK(5);
  // 0.644 radians is the slope angle of the two sides below, which run 4 b across and 3 b up or
  // down.
  CERCHI(px, py, 3 * b, -0.644f, 0.644f, 10);
  // 2.121 b is 3 b times 0.7071: the tip keeps the arc's radius, at 45 degrees.
  MOVEA(px + 2.121f * b, py + 2.121f * b);
  DRAWR(0.8f * b, -0.6f * b);
  DRAWR(-0.6f * b, -0.5f * b);
  DRAWA(px + 2.121f * b, py + 2.121f * b);
  INK(6);
  cerchio(px, py, b, 15);
  tratto(px + 0.707f * b, py + 0.707f * b, 4 * b, 3 * b);
  tratto(px + 0.707f * b, py - 0.707f * b, 4 * b, -3 * b);
}

void CASELLA17(float X, float Y, float G) {
  const float cx = X + G / 2, cy = Y + G / 2;
  INK(2);
  // The centres lie G/8 and G/4 from the cell centre on opposite sides of one diagonal. Their
  // distance, 3G/8, equals the sum of the radii G/4 and G/8, so the circles just touch; changing a
  // radius means moving a centre too.
  cerchio(cx - 0.125f * G / 1.414214f, cy + 0.125f * G / 1.414214f, G / 4, 15);
  cerchio(cx + 0.25f * G / 1.414214f, cy - 0.25f * G / 1.414214f, G / 8, 15);
}

void MENU_VIDEO() {
  float x1, x2, y1, y2;
  FINESTRA_STRIP(x1, x2, y1, y2);
  // The window in force comes back after the strip.
  const GfxStato in_vigore = GFXSTATO;
  // Only the left edge is compared to decide whether the window must be switched. The copy of
  // GFXSTATO has to be taken before VWINDO changes it.
  const bool altra = float(in_vigore.XMIN) != x1;
  if (altra) VWINDO(x1, x2 - x1, y1, y2 - y1);
  const float g = CELLA_STRIP(x1, x2, y1, y2);
  const float XL = x2 - 2 * g, YT = y2, t = g / 4.5f;
  // 1. Outline.
  INK(14);
  MOVEA(XL, YT);
  DRAWA(XL + 2 * g, YT);
  DRAWA(XL + 2 * g, YT - 16 * g + g / 100);
  // The hundredth of a cell lifts the bottom line just inside the window when sixteen cells fill
  // its whole height.
  DRAWA(XL, YT - 16 * g + g / 100);
  DRAWA(XL, YT);
  // 2. The nine pictogram rows and their middle divider.
  for (int i = 1; i <= 9; ++i) linea(XL, YT - i * g, XL + 2 * g, YT - i * g);
  linea(XL + g, YT, XL + g, YT - 9 * g);
  // 3. The word column of the erase group.
  linea(XL + g / 2, YT - 9 * g, XL + g / 2, YT - 12 * g);
  // Half-cell steps: the lines at 9.5 to 11.5 cells divide the span from 9 to 12 into six buttons.
  for (int i = 1; i <= 5; ++i) linea(XL + g / 2, YT - (9 + i / 2.0f) * g, XL + 2 * g, YT - (9 + i / 2.0f) * g);
  // 4. The buttons below it.
  for (int i = 24; i <= 31; ++i) linea(XL, YT - (i / 2.0f) * g, XL + 2 * g, YT - (i / 2.0f) * g);
  // 5. The vertical word.
  const char* parola[9] = {" ", "C", "A", "N", "C", "E", "L", "L", "A"};
  // The leading blank only takes up a step. As t is g / 4.5, the last letter lands at 9 + 1.3 * 9
  // / 4.5 = 11.6 cells, inside the group that ends at 12.
  for (int i = 0; i < 9; ++i) WRITE_TEST(XL + t / 2, YT - 9 * g - 1.3f * t * float(i + 1), 0.0f, parola[i], 1.25f * t, 1);
  // 6. Button labels.
  struct Etichetta {
    const char* testo;
    float x, y;
    int colore;
    float h;
  };
  const float xs = XL + (g + t) / 2, xb = XL + 0.1f * t;
  // Six labels for the erase group, then eight for the buttons below. Each y must fall in its own
  // half cell: "Ridisegna" at 12.9 belongs to the button from 12.5 to 13.
  const Etichetta etichette[14] = {
      {"Ultimo", xs, YT - 9.3f * g, 1, 1.3f * t},
      {"Movente", xs, YT - 9.8f * g, 1, 1.3f * t},
      {"Nodo/Asta", xs, YT - 10.3f * g, 1, 1.3f * t},
      {"Telaio", xs, YT - 10.8f * g, 1, 1.3f * t},
      {"Ingranaggio", xs, YT - 11.3f * g, 1, 1.3f * t},
      {"Tutto", xs, YT - 11.8f * g, 1, 1.3f * t},
      {"Mod. Ingranaggi", xb, YT - 12.4f * g, 6, 1.35f * t},
      {"Ridisegna", xb, YT - 12.9f * g, 6, 1.35f * t},
      {" Telaio", xb, YT - 13.4f * g, 6, 1.35f * t},
      {" Assiema", xb, YT - 13.9f * g, 6, 1.35f * t},
      {" Cambio Vincolo", xb, YT - 14.4f * g, 6, 1.35f * t},
      {"   FINE", xb, YT - 14.9f * g, 2, 1.35f * t},
      {"Guide", XL + 0.25f * g - 0.5f * t, YT - 15.4f * g, 2, 1.35f * t},
      {"  STOP", XL + 0.1f * g, YT - 15.9f * g, 1, 1.45f * t},
  };
  for (const Etichetta& e : etichette) WRITE_TEST(e.x, e.y, 0.0f, e.testo, e.h, int16_t(e.colore));
  // 7. Pictograms, row k with its lower edge at YT - k g.
  const float XR = XL + g;
  // The icons take their lower left corner, so row 1 starts one cell below the top, not at it.
  auto y = [&](int k) { return YT - float(k) * g; };
  CASELLA1(XL, y(1), g);
  casella4(XR, y(1), g);
  CASELLA2(XL, y(2), g);
  CASELLA5(XR, y(2), g);
  CASELLA3(XL, y(3), g);
  carrello_asta(XR, y(3), g, false);
  casella7(XL, y(4), g);
  CASELLA10(XR, y(4), g);
  CASELLA8(XL, y(5), g);
  CASELLA9(XR, y(5), g);
  casella11(XL, y(6), g);
  CASELLA17(XR, y(6), g);
  casella12(XL, y(7), g);
  CASELLA13(XR, y(7), g);
  CASELLA14(XL, y(8), g);
  CASELLA16(XR, y(8), g);
  CASELLA15(XL, y(9), g);
  casella28(XR, y(9), g);
  // The strip leaves ink 7 behind, whatever colour was in force before; only the window is
  // restored.
  INK(7);
  if (altra)
    VWINDO(float(in_vigore.XMIN), float(in_vigore.XRANGE), float(in_vigore.YMIN), float(in_vigore.YRANGE));
}

void ERASEFV() {
  // Clearing has to come first, or it would wipe the strip just drawn.
  ERASE();
  MENU_VIDEO();
}
