/*
 * Checks the geometry of the mechanism symbols by recording the strokes they draw instead of
 * looking at pixels. Nodes and drivers are written straight into the global model tables, a symbol
 * routine is called, and the recorded segments are compared in number, order, length, direction
 * and colour. Symbol size is fixed at 1, so expected lengths are plain numbers. The recorder
 * accumulates strokes, so a test that draws twice clears it in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "recorder.h"

namespace {

constexpr double TOL = 1e-4;

double lunghezza(const Segmento& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

struct Simboli : ::testing::Test, ConRegistratore {
  void SetUp() override {
    RESET_DATAB();
    reset_leginp();
    DIM_SIMBOLO = 1;
  }
  // The node count only grows here, so nodes may be set in any order or set again without losing
  // the higher ones.
  void nodo(int i, float x, float y, int kod, int ipen = 0) {
    DATAB.XM(i, 1) = x;
    DATAB.YM(i, 1) = y;
    DATAB.KOD(i, 1) = kod;
    DATAB.IPEN(i, 1) = ipen;
    if (DATAB.NNODI(1) < i) DATAB.NNODI(1) = i;
  }
};

}  // namespace

// With a = 2.667 the base corners are at (-1.133, -2.267) and (1.133, -2.267), and the third
// stroke returns to the point, which closes the outline.
TEST_F(Simboli, FrameTriangleHangsUnderThePoint) {
  TRIANG(0, 0);
  ASSERT_EQ(reg.segmenti.size(), 3u);
  const double a = 4.0 / 1.5;
  const double attesi[3][2] = {{-0.425 * a, -0.85 * a}, {0.425 * a, -0.85 * a}, {0, 0}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(reg.segmenti[k].x2, attesi[k][0], TOL);
    EXPECT_NEAR(reg.segmenti[k].y2, attesi[k][1], TOL);
  }
  EXPECT_NEAR(reg.segmenti[0].x1, 0, TOL);
}

TEST_F(Simboli, SquareIsCentredAndPenComesBack) {
  SQUARE(3, 4);
  ASSERT_EQ(reg.segmenti.size(), 4u);
  for (const Segmento& s : reg.segmenti) EXPECT_NEAR(lunghezza(s), 2 / 1.5, TOL);
  EXPECT_EQ(reg.px, 3);
  EXPECT_EQ(reg.py, 4);
}

TEST_F(Simboli, SliderWithoutReferenceShowsItsLinesAt45Degrees) {
  nodo(1, 0, 0, 3);
  PATTIN(0, 0, 1);
  ASSERT_EQ(reg.segmenti.size(), 2u);
  const double f = 1 / 1.5;
  for (int k = 0; k < 2; ++k) {
    const Segmento& s = reg.segmenti[k];
    EXPECT_NEAR(std::atan2(s.y2 - s.y1, s.x2 - s.x1), M_PI / 4, TOL);
    EXPECT_NEAR(lunghezza(s), 4 * f, TOL);
    // Each line is f to one side of the point.
    double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    EXPECT_NEAR(std::hypot(mx, my), f, TOL);
  }
  EXPECT_EQ(reg.px, 0);
}

TEST_F(Simboli, SliderLinesFollowTheReferenceSegment) {
  nodo(1, 0, 0, 1);
  // Node 2 is placed so that the segment from node 1 rises at exactly 0.3 radians, the angle the
  // slider lines must take.
  nodo(2, 10, 10 * std::tan(0.3f), 4, 1);
  nodo(3, 5, 1, 6);
  DATAB.PUMEC(3, 1) = -2;  // the segment from node 1 to node 2
  PATTIN(5, 1, 3);
  ASSERT_EQ(reg.segmenti.size(), 2u);
  const Segmento& s = reg.segmenti[0];
  EXPECT_NEAR(std::atan2(s.y2 - s.y1, s.x2 - s.x1), 0.3, TOL);
}

TEST_F(Simboli, RotaryDriverArcCrossesTheLinkAtThreeQuarters) {
  DISMAN(0, 0, 10, 0);
  // One stroke for the link, six chords for the arc, three for the arrowhead.
  ASSERT_EQ(reg.segmenti.size(), 1u + 6u + 3u);
  EXPECT_EQ(reg.segmenti[0].colore, 5);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(std::hypot(reg.segmenti[k].x2, reg.segmenti[k].y2), 7.5, TOL);
  // The arc has radius 7.5, three quarters of the link's 10, and its last chord ends at atan(4 /
  // 7.5), about 0.49 radians above the link.
  const double phi = std::atan(4 / 7.5);
  EXPECT_NEAR(std::atan2(reg.segmenti[6].y2, reg.segmenti[6].x2), phi, TOL);
}

TEST_F(Simboli, ActuatorCylinderIsAQuarterOfItsLengthUpToFourUnits) {
  // A quarter of 12 is 3, so the cylinder spans x = 4.5 to 7.5. A quarter of 40 would be 10, so
  // the limit of 4 applies and it starts at x = 18.
  struct Caso {
    float lunghezza, cilindro;
  } casi[] = {{12, 3}, {40, 4}};
  for (const Caso& c : casi) {
    // SetUp runs once per test, not once per case, so the tables and the recorder are cleared
    // here. Leftover strokes would break the count of 7 and the indices below.
    RESET_DATAB();
    reset_leginp();
    reg.pulisci();
    nodo(1, 0, 0, 1);
    nodo(2, c.lunghezza, 0, 5, 1);
    LEGINP.NINP(1) = 1;
    LEGINP.ITIPO(1, 1) = 2;
    LEGINP.NODINP1(1, 1) = 2;
    LEGINP.NODINP2(1, 1) = 1;
    DISCAR(1);
    ASSERT_EQ(reg.segmenti.size(), 7u);
    // Offsets of 2S beside both nodes, away from node n + 1 (none here: upward).
    EXPECT_NEAR(reg.segmenti[0].y2 - reg.segmenti[0].y1, 2, TOL);
    EXPECT_NEAR(reg.segmenti[1].x1, c.lunghezza, TOL);
    // The U of the cylinder: w, 2S, w, centred on the middle of the rod.
    EXPECT_NEAR(lunghezza(reg.segmenti[4]), c.cilindro, TOL);
    EXPECT_NEAR(lunghezza(reg.segmenti[5]), 2, TOL);
    EXPECT_NEAR(lunghezza(reg.segmenti[6]), c.cilindro, TOL);
    EXPECT_NEAR(reg.segmenti[5].x1, (c.lunghezza - c.cilindro) / 2, TOL);
    EXPECT_NEAR(reg.segmenti[2].y1, 2, TOL);  // rod from M' to the cylinder
    EXPECT_NEAR(reg.segmenti[2].x2, (c.lunghezza - c.cilindro) / 2, TOL);
    EXPECT_NEAR(reg.segmenti[3].x2, c.lunghezza, TOL);  // piston rod to N'
    for (const Segmento& s : reg.segmenti) EXPECT_EQ(s.colore, 5);
  }
}

TEST_F(Simboli, LinearDriverWithCloseSecondNodeIsAnArrowAlongTheCarriage) {
  nodo(1, 0, 0, 1);
  nodo(2, 10, 10, 4, 1);
  nodo(3, 1, 1, 5);
  DATAB.PUMEC(3, 1) = 1;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.NODINP1(1, 1) = 3;
  LEGINP.NODINP2(1, 1) = 1;  // 1.41 S away: no cylinder; k = m + 1 = 2
  DISCAR(1);
  ASSERT_EQ(reg.segmenti.size(), 5u);
  const Segmento& fusto = reg.segmenti[1];
  // The carriage runs on the segment from node 1 to node 2, which rises at 45 degrees, and the
  // shaft must follow it.
  EXPECT_NEAR(std::atan2(fusto.y2 - fusto.y1, fusto.x2 - fusto.x1), M_PI / 4, TOL);
  EXPECT_NEAR(lunghezza(fusto), 5, TOL);
  // Head half-angle of 20 degrees.
  const Segmento& lato = reg.segmenti[2];
  // The head is 1.5 deep along the shaft, so its slanted side is 1.5 / cos 20 degrees, about
  // 1.596.
  EXPECT_NEAR(lunghezza(lato), 1.5 / std::cos(20 * M_PI / 180), TOL);
}

TEST_F(Simboli, FrameCarriageIsHexagonThenTriangleThenSliderLines) {
  nodo(1, 0, 0, 2);
  DISE2(1, false, 7);
  // The strokes come in a fixed order, so the first of each symbol is at index 0, 6 and 9, and its
  // colour tells which symbol was drawn there.
  ASSERT_EQ(reg.segmenti.size(), 6u + 3u + 2u);
  EXPECT_EQ(reg.segmenti[0].colore, 2);
  EXPECT_EQ(reg.segmenti[6].colore, 4);
  EXPECT_EQ(reg.segmenti[9].colore, 1);
  reg.pulisci();
  DISE2(1, true, 7);  // frame symbols left out
  EXPECT_TRUE(reg.segmenti.empty());
}
