// Point picking on the icon strip: the cell geometry from the world window, every
// cell of the strip's layout, and the picks through the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../app/pick_fixture.h"
#include "../graphics/recorder.h"
#include "digitize/getpn.h"
#include "digitize/strip.h"
#include "graphics/primitives.h"

namespace {

// The strip's layout, typed from its picture: rows from the top, the left and right
// halves of the nine pictogram rows, then the fourteen half-height buttons.
struct Riga {
  int left, right;
};
const Riga PITTOGRAMMI[9] = {{1, 4}, {2, 5}, {3, 6}, {7, 10}, {8, 9}, {11, 32}, {12, 13}, {14, 16}, {15, 28}};
const int PULSANTI[14] = {18, 17, 20, 21, 34, 19, 33, 27, 22, 23, 24, 25, 35, 26};

TEST(StripCells, CellSizeIsASixteenthOfTheSmallerSide) {
  EXPECT_FLOAT_EQ(CELLA_STRIP(0, 400, 0, 300), 18.75f);
  EXPECT_FLOAT_EQ(CELLA_STRIP(0, 300, 0, 400), 18.75f);
  EXPECT_FLOAT_EQ(CELLA_STRIP(-50, 350, 100, 400), 18.75f);
}

TEST(StripCells, EveryCellOfTheLayoutGivesItsCode) {
  // Window 400 x 300: g = 18.75, the strip from x = 362.5 and over the whole height.
  const float x1 = 0, x2 = 400, y1 = 0, y2 = 300, g = 18.75f, XL = 362.5f;
  for (int r = 0; r < 9; ++r) {
    const float y = y2 - (r + 0.5f) * g;
    EXPECT_EQ(CODICE_STRIP(XL + 0.25f * g, y, x1, x2, y1, y2), PITTOGRAMMI[r].left) << "row " << r + 1;
    EXPECT_EQ(CODICE_STRIP(XL + 0.75f * g, y, x1, x2, y1, y2), PITTOGRAMMI[r].left) << "row " << r + 1;
    EXPECT_EQ(CODICE_STRIP(XL + 1.25f * g, y, x1, x2, y1, y2), PITTOGRAMMI[r].right) << "row " << r + 1;
    EXPECT_EQ(CODICE_STRIP(XL + 1.75f * g, y, x1, x2, y1, y2), PITTOGRAMMI[r].right) << "row " << r + 1;
  }
  for (int r = 0; r < 14; ++r) {
    const float y = y2 - 9 * g - (r + 0.5f) * g / 2;
    // The whole width, the quarter under the word "CANCELLA" included.
    for (float f : {0.1f, 0.4f, 0.6f, 1.0f, 1.5f, 1.9f})
      EXPECT_EQ(CODICE_STRIP(XL + f * g, y, x1, x2, y1, y2), PULSANTI[r]) << "row " << r + 10 << " at " << f;
  }
}

TEST(StripCells, LeftAndBottomEdgesAreInsideRightAndTopOutside) {
  const float x1 = 0, x2 = 400, y1 = 0, y2 = 300, g = 18.75f;
  struct Caso {
    float x, y;
    int code;
  } casi[] = {
      {x2 - 2 * g, y2 - g / 4, 1},          // left edge, top row
      {x2 - 2 * g, y2 - 16 * g, 26},        // bottom-left corner: the last button
      {x2 - 2 * g - 0.01f, y2 - g / 4, 0},  // just left of the strip
      {x2, y2 - g / 4, 0},                  // the right edge
      {x2 - g / 4, y2, 0},                  // the top edge
      {x2 - g / 4, y2 - 16 * g - 0.01f, 0}, // below the strip
      {100, 100, 0},
  };
  for (const Caso& c : casi) EXPECT_EQ(CODICE_STRIP(c.x, c.y, x1, x2, y1, y2), c.code) << c.x << " " << c.y;
  // A window higher than wide: the strip spans 16 g from the top only.
  EXPECT_EQ(CODICE_STRIP(290, 400 - 16 * 18.75f + 1, 0, 300, 0, 400), 26);
  EXPECT_EQ(CODICE_STRIP(290, 400 - 16 * 18.75f - 1, 0, 300, 0, 400), 0);
}

// Picks through the cursor in a window of 640 x 450 world units, one per pixel: the
// strip from x = 640 - 2 (450 / 16) = 583.75 over the whole height.
struct Getpn : PickWindow {};

TEST_F(Getpn, AClickOnTheStripGivesTheIconAClickElsewhereThePoint) {
  bool icona = false;
  float x = 0, y = 0;
  click_at(600, 440);  // row 1, left half: icon 1
  GETPN(2, "", icona, x, y);
  EXPECT_TRUE(icona);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(static_cast<unsigned char>(TASTO_GETPN), 128);
  click_at(200, 100);
  GETPN(2, "", icona, x, y);
  EXPECT_FALSE(icona);
  EXPECT_FLOAT_EQ(x, 200);
  EXPECT_FLOAT_EQ(y, 100);
}

TEST_F(Getpn, EscapeOverAnIconGivesTheIconElsewhereThePoint) {
  bool icona = false;
  float x = 0, y = 0;
  keys().move(px(630), py(5));  // the last button, "  STOP"
  keys().ext("Esc");
  GETPN(2, "", icona, x, y);
  EXPECT_TRUE(icona);
  EXPECT_EQ(x, 26.0f);
  EXPECT_EQ(TASTO_GETPN, 27);
  keys().move(px(300), py(200));
  keys().ext("Esc");
  GETPN(2, "", icona, x, y);
  EXPECT_FALSE(icona);
  EXPECT_FLOAT_EQ(x, 300);
  EXPECT_FLOAT_EQ(y, 200);
  EXPECT_EQ(TASTO_GETPN, 27);
}

TEST_F(Getpn, APointTypedAfterAControlKeyIsAPointEvenOnTheStrip) {
  bool icona = false;
  float x = 0, y = 0;
  keys().move(px(600), py(440));
  keys().ext("Ctrl+A");
  answer("0");    // no node: the coordinates
  answer("600");  // on icon 1
  answer("440");
  GETPN(2, "", icona, x, y);
  EXPECT_FALSE(icona);
  EXPECT_FLOAT_EQ(x, 600);
  EXPECT_FLOAT_EQ(y, 440);
  EXPECT_EQ(TASTO_GETPN, 1);
}

// The strip as drawn, from the same window as the picks.
struct StripDrawing : ::testing::Test, ConRegistratore {
  void SetUp() override {
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
  }
  bool segmento(double x1, double y1, double x2, double y2, int colore) const {
    for (const Segmento& s : reg.segmenti)
      if (s.colore == colore && std::fabs(s.x1 - x1) < 1e-3 && std::fabs(s.y1 - y1) < 1e-3 &&
          std::fabs(s.x2 - x2) < 1e-3 && std::fabs(s.y2 - y2) < 1e-3)
        return true;
    return false;
  }
  const Scritta* scritta(const std::string& t) const {
    for (const Scritta& s : reg.scritte)
      if (s.testo == t) return &s;
    return nullptr;
  }
  // Outline and labels of the strip of the window in force.
  // Texts are placed on whole pixels of the 1024-pixel-wide area.
  void verifica(float x1, float x2, float y2, float g) {
    const double pixel = (x2 - x1) / 1024.0;
    const float XL = x2 - 2 * g, YT = y2, t = g / 4.5f;
    EXPECT_TRUE(segmento(XL, YT, XL + 2 * g, YT, 14));
    EXPECT_TRUE(segmento(XL + 2 * g, YT, XL + 2 * g, YT - 16 * g + g / 100, 14));
    EXPECT_TRUE(segmento(XL, YT - 16 * g + g / 100, XL, YT, 14));
    EXPECT_TRUE(segmento(XL + g, YT, XL + g, YT - 9 * g, 14));  // the divider of the pictograms
    struct Etichetta {
      const char* testo;
      float x;
      int colore;
    } attese[] = {{"Ultimo", XL + (g + t) / 2, 1},   {"Tutto", XL + (g + t) / 2, 1},
                  {"Ridisegna", XL + 0.1f * t, 6}, {"   FINE", XL + 0.1f * t, 2},
                  {"Guide", XL + 0.25f * g - 0.5f * t, 2}, {"  STOP", XL + 0.1f * g, 1},
                  {"Zoom", XL + g + g / 2 - 2.2f * g / 6, 6}};
    for (const Etichetta& e : attese) {
      const Scritta* s = scritta(e.testo);
      ASSERT_NE(s, nullptr) << e.testo;
      EXPECT_NEAR(s->x, e.x, pixel) << e.testo;
      EXPECT_EQ(s->colore, e.colore) << e.testo;
    }
    // The vertical word in the left quarter of the erase group.
    std::string parola;
    for (const Scritta& s : reg.scritte)
      if (s.testo.size() == 1 && std::fabs(s.x - (XL + t / 2)) <= pixel) parola += s.testo;
    EXPECT_EQ(parola, " CANCELLA");
  }
};

TEST_F(StripDrawing, OutlineAndLabelsAtTheRightEdgeAndAgainAfterAZoom) {
  VWINDO(0, 400, 0, 300);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  MENU_VIDEO();
  verifica(x1, x2, y2, CELLA_STRIP(x1, x2, y1, y2));
  // A new window: the strip follows its right edge and its cell size.
  reg.pulisci();
  VWINDO(-200, 800, 50, 600);
  SEEDW(x1, x2, y1, y2);
  ERASEFV();
  verifica(x1, x2, y2, CELLA_STRIP(x1, x2, y1, y2));
  EXPECT_FLOAT_EQ(CELLA_STRIP(x1, x2, y1, y2), std::fmin(x2 - x1, y2 - y1) / 16);
}

}  // namespace
