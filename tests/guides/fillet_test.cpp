// Closing an open guide with fillet arcs, and the closures refused.
#include <gtest/gtest.h>

#include <cmath>

#include "guide_fixtures.h"
#include "guides/fillet.h"

using namespace gfx;

namespace {

class Raccordo : public ::testing::Test {
 protected:
  void SetUp() override { clear_all(); }
  void TearDown() override { clear_all(); }
  // Point of the guide at s, through the same search the solvers use.
  static void punto(REC_GUIDA* G, float s, float& x, float& y, float& t) {
    // The guide cursor selects what is searched, and clearing the segment cursor keeps an earlier
    // query, perhaps on another guide, from being the starting point.
    GUIDA_CORR = G;
    TRATTO_CORR = nullptr;
    int flag = 0;
    TROVA_ASCISSA(s, 1.0f, flag);
    GEO_GUIDA(s, 1, flag);
    x = GEOGUIDA.XP(1);
    y = GEOGUIDA.YP(1);
    // atan2 gives angles from -pi to pi, so two of these directions must be compared through
    // ang_diff, which wraps the turn.
    t = std::atan2(GEOGUIDA.TANG(2, 1), GEOGUIDA.TANG(1, 1));
  }
  // Walking SUP from the origin meets every segment once and comes back.
  static int giro(REC_GUIDA* G) {
    // Returns the number of segments in the ring, or -1 when the walk meets an open end or has not
    // come back after 1000 steps.
    int n = 0;
    REC_TRATTO* T = G->TRATTO_ORIG;
    do {
      ++n;
      T = T->SUP;
    } while (T && T != G->TRATTO_ORIG && n < 1000);
    return T == G->TRATTO_ORIG ? n : -1;
  }
};

}  // namespace

TEST_F(Raccordo, TwoQuarterArcsCloseWithOneArcOnTheSameCircle) {
  // Arcs R 50 ccw about (0, 0) from 0 to 270 degrees.
  primo_arco(50, 0, float(PI / 2), 50, float(PI / 2) * 1.5f, 1);
  // Each arc spans 135 degrees, so the pair ends at (0, -50) and a quarter turn is left to fill.
  // The whole ring is then 2 pi 50 = 314.16 long.
  aggiungi_arco(50, float(PI / 2) * 1.5f, 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  RACCORDA_GUIDA();
  // A successful closure clears the guide cursor, which is why G was taken beforehand.
  EXPECT_EQ(GUIDA_CORR, nullptr);
  ASSERT_EQ(G->CHIUSA, 1);
  EXPECT_EQ(NUM_CURVE(1, 1), 3);
  EXPECT_EQ(giro(G), 3);
  EXPECT_EQ(controlla(G), "");
  const float Lring = G->S_MAX - G->S_MIN;
  EXPECT_NEAR(Lring, 100 * PI, 1e-3);
  EXPECT_NEAR(G->TRATTO_INF->RAGGIO, 50, 1e-4);
  EXPECT_NEAR(G->TRATTO_INF->XC, 0, 1e-4);
  EXPECT_NEAR(G->TRATTO_INF->YC, 0, 1e-4);
  // Shifting each sample by a ring length either way also asks for abscissas outside S_MIN to
  // S_MAX, which a closed guide must wrap.
  for (float s = -70.0f; s < 300.0f; s += 13.7f) {
    for (float sh : {0.0f, Lring, -Lring}) {
      float x, y, t;
      punto(G, s + sh, x, y, t);
      EXPECT_NEAR(std::hypot(x, y), 50, 1e-3) << "s " << s + sh;
    }
  }
  // The same point a ring length apart.
  float x0, y0, t0, x1, y1, t1;
  punto(G, -40.0f, x0, y0, t0);
  punto(G, -40.0f + Lring, x1, y1, t1);
  EXPECT_NEAR(x0, x1, 1e-2);
  EXPECT_NEAR(y0, y1, 1e-2);
}

TEST_F(Raccordo, LineAndArcCloseWithTwoTangentArcs) {
  prima_retta(0, 0, 0, 100);
  // The arc turns 225 degrees and ends near (64.6, 85.4), heading down and left. Its tangent meets
  // the line's axis near (-20.7, 0), ahead of the upper end and behind the lower one, so a closure
  // exists. The distances to that point differ, about 120.7 and 20.7, and two arcs are expected.
  aggiungi_arco(50, float(PI) * 1.25f, 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  RACCORDA_GUIDA();
  ASSERT_EQ(G->CHIUSA, 1);
  EXPECT_EQ(NUM_CURVE(1, 1), 4);
  EXPECT_EQ(giro(G), 4);
  EXPECT_EQ(controlla(G), "");
  // Every joint, the seam of the ring included, is continuous in point and tangent.
  REC_TRATTO* T = G->TRATTO_ORIG;
  // The fourth round compares the last segment with the origin segment, so the wrap of the ring is
  // covered too.
  for (int i = 0; i < 4; ++i, T = T->SUP) {
    REC_TRATTO* N = T->SUP;
    EXPECT_NEAR(T->X2, N->X1, 1e-3) << i;
    EXPECT_NEAR(T->Y2, N->Y1, 1e-3) << i;
    EXPECT_LT(ang_diff(T->TAN2, N->TAN1), 1e-3) << i;
  }
  // Walking the ring by abscissa: no jump anywhere.
  const float Lring = G->S_MAX - G->S_MIN;
  float px, py, pt;
  punto(G, G->S_MIN, px, py, pt);
  // Running 1 past S_MAX crosses the seam. A step of 0.5 cannot move the point by more than 0.5,
  // and the angle limit of 0.1 rad allows radii down to 5.
  for (float s = G->S_MIN + 0.5f; s <= G->S_MAX + 1.0f; s += 0.5f) {
    float x, y, t;
    punto(G, s, x, y, t);
    EXPECT_LT(std::hypot(x - px, y - py), 0.51) << s;
    EXPECT_LT(ang_diff(t, pt), 0.5f / 5.0f) << s;
    px = x, py = y, pt = t;
  }
  EXPECT_GT(Lring, 0);
}

TEST_F(Raccordo, RefusedClosuresLeaveTheGuide) {
  struct Caso {
    const char* nome;
    void (*costruisci)();
    const char* testo;
  };
  const Caso casi[] = {
      {"one segment", [] { prima_retta(0, 0, 0, 100); },
       "La guida contiene un solo elemento:raccordo non effettuabile"},
      {"parallel ends", [] {
         prima_retta(0, 0, 0, 100);
         // The arc stops 0.001 rad short of a full turn, so the end tangents are nearly, not
         // exactly, parallel.
         aggiungi_arco(50, float(PI) * 2 - 0.001f, 1);
       }, "Raccordo non effettuabile"},
      {"tangents meet behind the upper end", [] {
         prima_retta(0, 0, 0, 100);
         // The arc ends at (150, 50) heading up, while the tangents cross at (150, 0), 50 behind
         // that end.
         aggiungi_arco(50, float(PI / 2), 1);
       }, "Raccordo non effettuabile"},
      {"half circle: opposite ends", [] {
         prima_retta(0, 0, 0, 100);
         // The arc ends at (100, 100) heading back along -x, parallel to the first line, so the
         // tangents never meet.
         aggiungi_arco(50, float(PI), 1);
       }, "Raccordo non effettuabile"},
  };
  for (const Caso& c : casi) {
    // SetUp runs once for the whole test, so each case clears the state itself; this also empties
    // the list of shown messages that is read below.
    clear_all();
    c.costruisci();
    REC_GUIDA* G = VETTINI_GUIDA(1);
    const int n = NUM_CURVE(1, 1);
    const float smax = G->S_MAX, smin = G->S_MIN;
    GUIDA_CORR = G;
    RACCORDA_GUIDA();
    EXPECT_EQ(G->CHIUSA, 0) << c.nome;
    EXPECT_EQ(NUM_CURVE(1, 1), n) << c.nome;
    // Exact comparison of floats is meant here: a refused closure must not write the range at all,
    // not even a rounded equal.
    EXPECT_EQ(G->S_MAX, smax) << c.nome;
    EXPECT_EQ(G->S_MIN, smin) << c.nome;
    EXPECT_EQ(G->TRATTO_SUP->SUP, nullptr) << c.nome;
    EXPECT_EQ(controlla(G), "") << c.nome;
    const auto& shown = platform::script_ui().shown;
    ASSERT_FALSE(shown.empty()) << c.nome;
    EXPECT_EQ(shown.back().text, c.testo) << c.nome;
    EXPECT_EQ(shown.back().caption, "AGGIUNGI TRATTO") << c.nome;
  }
}
