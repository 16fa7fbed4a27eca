// Re-assembly: closed-form checks of the stepping on a four-bar and a slider-crank,
// the predictors' edge cases, the loop ends and the recovery menu text.
#include <gtest/gtest.h>

#include <cmath>

#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "model/geometry.h"
#include "kinematics/guideslide.h"
#include "kinematics/unknowns.h"
#include "modify/reassembly.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Each case builds a mechanism, changes one length or driver angle inside the callback given to
// passo, and compares the result with a closed form worked out here. The last cases call the
// predictors, the loop-end search and the menu text directly on hand-filled tables.
class Rimontaggio : public mfx::MnwTest {
 protected:
  // Four-bar: ground 1-4 of 100, crank 1-2 of 40 at TH degrees, coupler 2-3 of 120,
  // rocker 3-4 of 80, C on the upper branch.
  static void quadrilatero(double th) {
    const double t = th * PI / 180.0;
    const double bx = 40 * std::cos(t), by = 40 * std::sin(t);
    double cx, cy;
    // At 60 degrees B is (20, 34.64) and the distance B-D is 87.18, which puts C at about (133.9,
    // 72.5). The mirror solution below B-D has the same link lengths, so the branch has to be
    // fixed here.
    intersezione(bx, by, 120, 100, 0, 80, cx, cy);
    fx::nodes({{0, 0, 1}, {float(bx), float(by), 4, 1}, {float(cx), float(cy), 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    bool ok = false;
    EQUAUT(ok);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ok);
  }
  // The intersection of circle (B, r1) and (D, r2) left of the direction B -> D.
  static void intersezione(double bx, double by, double r1, double dx, double dy, double r2, double& x, double& y) {
    // a is the signed distance from B along B-D to the line joining the two intersections, h the
    // distance from there to either of them. The circles must meet: otherwise r1 * r1 - a * a is
    // negative and the results are NaN.
    const double ex = dx - bx, ey = dy - by, d = std::hypot(ex, ey);
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(r1 * r1 - a * a);
    x = bx + a * ex / d - h * ey / d;
    y = by + a * ey / d + h * ex / d;
  }
  // Finds the position in the link list, not the vector number, of the link joining a and b in
  // either order. The second end is compared without its sign. 0 means no such link, so callers
  // check for it before indexing LUNG_ASTE.
  static int cerca(int a, int b) {
    for (int i = 1; i <= MNW.NA; ++i) {
      const int v = MNW.VETT_ASTE(i);
      const int p = DATAC.MATEST(1, v), q = std::abs(DATAC.MATEST(2, v));
      if ((p == a && q == b) || (p == b && q == a)) return i;
    }
    return 0;
  }
};

TEST_F(Rimontaggio, CouplerLengthenedKeepsCrankAndBranch) {
  quadrilatero(60);
  ASSERT_TRUE(passo([] {
    const int k = cerca(2, 3);
    ASSERT_GT(k, 0);
    MNW.LUNG_ASTE(k) = 130;
  }));
  EXPECT_NEAR(dist(1, 2), 40, 1e-3);
  EXPECT_NEAR(dist(2, 3), 130, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
  EXPECT_NEAR(dist(1, 4), 100, 1e-4);
  EXPECT_NEAR(angolo(1, 2), 60, 1e-3);
  double cx, cy;
  // C is expected from the crank end actually reached. The three lengths alone would also accept C
  // on the other side of B-D.
  intersezione(DATAB.XM(2, 1), DATAB.YM(2, 1), 130, 100, 0, 80, cx, cy);
  EXPECT_NEAR(DATAB.XM(3, 1), cx, 1e-3);
  EXPECT_NEAR(DATAB.YM(3, 1), cy, 1e-3);
}

TEST_F(Rimontaggio, CrankDriverTurnedMatchesFreudenstein) {
  quadrilatero(60);
  ASSERT_TRUE(passo([] {
    ASSERT_EQ(MNW.NR, 1);
    // The driver angle is read in degrees and already holds the drawn 60, so adding 40 asks for a
    // crank at 100.
    EXPECT_NEAR(MNW.ANG_MOV_ANG(1), 60, 1e-3);
    MNW.ANG_MOV_ANG(1) += 40;
  }));
  EXPECT_NEAR(angolo(1, 2), 100, 1e-4);
  // Rocker angle from the closed form (circle intersection on the same branch).
  double cx, cy;
  const double t = 100 * PI / 180;
  intersezione(40 * std::cos(t), 40 * std::sin(t), 120, 100, 0, 80, cx, cy);
  // Rocker angle about node 4, hence cx - 100. With the crank at 100 degrees C lies near (106.1,
  // 79.8), which gives about 85.7 degrees.
  const double psi = std::atan2(cy, cx - 100) * 180 / PI;
  EXPECT_NEAR(angolo(4, 3), psi, 1e-3);
  EXPECT_NEAR(dist(2, 3), 120, 1e-3);
  EXPECT_NEAR(dist(3, 4), 80, 1e-3);
}

TEST_F(Rimontaggio, NoChangeKeepsTheGeometry) {
  quadrilatero(60);
  float x[5], y[5];
  for (int n = 1; n <= 4; ++n) x[n] = DATAB.XM(n, 1), y[n] = DATAB.YM(n, 1);
  ASSERT_TRUE(passo([] {}));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_NEAR(DATAB.XM(n, 1), x[n], 1e-3);
    EXPECT_NEAR(DATAB.YM(n, 1), y[n], 1e-3);
  }
  // Slots beyond the four nodes must stay zero: the step may not write past the node count.
  for (int n = 5; n <= 300; ++n) EXPECT_EQ(DATAB.XM(n, 1), 0.0f);
}

TEST_F(Rimontaggio, LinkTooLongFailsAtTheFirstStep) {
  quadrilatero(60);
  float x3 = DATAB.XM(3, 1), y3 = DATAB.YM(3, 1);
  EXPECT_FALSE(passo([] {
    const int k = cerca(2, 3);
    ASSERT_GT(k, 0);
    // With the crank at 60 degrees C can be at most 87.2 + 80 = 167.2 from B, so a coupler of 300
    // cannot close.
    MNW.LUNG_ASTE(k) = 300;
  }));
  // Compared exactly, not within a tolerance: a failed step must leave the joint as it was.
  EXPECT_EQ(DATAB.XM(3, 1), x3);
  EXPECT_EQ(DATAB.YM(3, 1), y3);
}

TEST_F(Rimontaggio, SliderCrankFollowsTheClosedForm) {
  // Crank 1-2 of 30, rod 2-3 of 100, slider 3 along the line through 4 (x axis).
  fx::nodes({{0, 0, 1}, {30, 0, 4, 1}, {130, 0, 5, 1, 4}, {200, 0, 8}});
  fx::driver(1, 1, 2);
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(passo([] { MNW.ANG_MOV_ANG(1) = 60; }));
  const double th = 60 * PI / 180;
  // The crank's projection plus the rod's: 15 + sqrt(10000 - 675) = 111.57.
  const double x = 30 * std::cos(th) + std::sqrt(100.0 * 100.0 - 900 * std::sin(th) * std::sin(th));
  EXPECT_NEAR(DATAB.XM(3, 1), x, 1e-3);
  EXPECT_NEAR(DATAB.YM(3, 1), 0, 1e-3);
}

TEST_F(Rimontaggio, PredictorOfACrankAndOfALengthThroughZero) {
  DATAB.LIVELLO = 1;
  LEGINP.NINP(1) = 2;
  DATAC.NUMVET = 2;
  DATAC.KODE(1) = 6;
  DATAC.NVINP(1, 1) = 1;
  DATAC.KODE(2) = 9;
  DATAC.NVINP(2, 2) = 2;
  auto& V = KINVET;
  V.MODULO_I(1) = V.MODULO(1) = 40;
  V.ANGOLO_I(1) = 0.5;
  V.DELTAX(1) = 40 * std::cos(0.5);
  V.DELTAY(1) = 40 * std::sin(0.5);
  V.MODULO_I(2) = V.MODULO(2) = 50;
  V.DELTAX(2) = 50;
  V.DELTAY(2) = 0;
  // Driver 1 turns vector 1 from 0.5 to 0.6 rad at constant length; driver 2 takes vector 2 from
  // 50 to 50 - 70 = -20. MODULO stays positive at 20, and the minus sign shows up as a reversed
  // direction.
  KINAZ.POSIZ(1) = 0.1f;
  KINAZ.POSIZ(2) = -70;
  STEEP2(2);
  EXPECT_NEAR(std::atan2(V.DELTAY(1), V.DELTAX(1)), 0.6, 1e-6);
  EXPECT_NEAR(V.MODULO(1), 40, 1e-9);
  EXPECT_NEAR(V.MODULO(2), 20, 1e-5);
  EXPECT_NEAR(V.DELTAX(2), -20, 1e-5);
  EXPECT_NEAR(V.DELTAY(2), 0, 1e-5);
  // 50 - 75 = -25: the position counts from the starting length MODULO_I, not from what the
  // previous call left.
  KINAZ.POSIZ(2) = -75;
  STEEP2(3);
  EXPECT_NEAR(V.DELTAX(2), -25, 1e-5);
}

TEST_F(Rimontaggio, GearIncrementTurnsAndStretches) {
  DATAB.LIVELLO = 1;
  LEGINP.NINP(1) = 1;
  DATAC.NUMVET = 2;
  auto& V = KINVET;
  V.MODULO_I(1) = V.MODULO(1) = 40;
  V.DELTAX(1) = 40 * std::cos(1.0);
  V.DELTAY(1) = 40 * std::sin(1.0);
  V.MODULO_I(2) = V.MODULO(2) = 10;
  V.DELTAX(2) = 10;
  V.DELTAY(2) = 0;
  KINAZ.POSIZ(1) = 0.25f;
  KINAZ.POSIZ(2) = 0.05f;
  KINAZ.POSIZ(3) = -15;
  STEEP3(2, 1, 'R', 1);
  // 1.0 + 0.05 from POSIZ(2); the 0.25 of POSIZ(1) does not enter the angle.
  EXPECT_NEAR(std::atan2(V.DELTAY(1), V.DELTAX(1)), 1.05, 1e-6);
  EXPECT_NEAR(V.MODULO(1), 40, 1e-9);
  // A float widens to double exactly, so equality holds; the double literal 0.05 would differ from
  // 0.05f.
  EXPECT_EQ(KINAZ.POSOLD1(1), double(0.25f));
  EXPECT_EQ(KINAZ.POSOLD1(2), double(0.05f));
  STEEP3(3, 2, 'C', 2);
  // 10 - 15 = -5: length 5, vector reversed.
  EXPECT_NEAR(V.MODULO(2), 5, 1e-6);
  EXPECT_NEAR(V.DELTAX(2), -5, 1e-5);
  // Another code keeps angle and length, but the negative recorded length turns it.
  STEEP3(4, 2, 'X', 2);
  EXPECT_NEAR(V.DELTAX(2), 5, 1e-5);
  EXPECT_NEAR(V.MODULO(2), 5, 1e-6);
}

TEST_F(Rimontaggio, LoopEnds) {
  DATAB.LIVELLO = 1;
  DATAB.NNODI(1) = 4;
  auto& C = DATAC;
  C.NUMLOOP = 2;
  C.NUMVET = 3;
  int e[3][2] = {{1, 2}, {2, 3}, {3, 4}};
  // Loop 1 is the chain 1-2, 2-3, 3-4. Nodes 2 and 3 belong to two vectors each, while 1 and 4
  // occur once and are its open ends.
  for (int v = 1; v <= 3; ++v) C.MATEST(1, v) = e[v - 1][0], C.MATEST(2, v) = e[v - 1][1], C.MATLOP(1, v) = 1;
  C.MATLOP(2, 1) = 1;  // a single vector: two open ends
  FArray<int, Dim<1, 2>, Dim<1, 100>> T;
  T(1, 2) = T(2, 2) = 0;
  EST_TEL(T);
  EXPECT_EQ(T(1, 1), 1);
  EXPECT_EQ(T(2, 1), 4);
  EXPECT_EQ(T(1, 2), 1);
  EXPECT_EQ(T(2, 2), 2);
  // A closed loop leaves its entries as they were.
  C.NUMLOOP = 1;
  // The third vector now runs from 3 back to 1, so every node of the loop occurs twice.
  C.MATEST(2, 3) = 1;
  // 7 and 8 lie beyond the four nodes, so any write to these entries would show.
  T(1, 1) = 7;
  T(2, 1) = 8;
  EST_TEL(T);
  EXPECT_EQ(T(1, 1), 7);
  EXPECT_EQ(T(2, 1), 8);
}

TEST_F(Rimontaggio, RecoveryMenuText) {
  const std::string t = MENU_RECUPERO();
  EXPECT_EQ(t.size(), 205u);
  EXPECT_EQ(t.substr(0, 21), " TASTI ABILITATI:  \n ");
  // The text ends in a NUL that counts towards the 205 characters. It is appended separately
  // because a string built from a literal stops at the first NUL.
  EXPECT_EQ(t.substr(t.size() - 9), "  \n Q > " + std::string(1, '\0'));
  EXPECT_EQ(t, std::string(" TASTI ABILITATI:  \n  \n P   STAMPA LE LUNGHEZZE ASTE  \n C   CAMBIA LE LUNGHEZZE  \n"
                           " R   RESET     \n D   modifica parametri NW-RPH    \n     e ricalcola la posizione\n"
                           "  \n E   END ANNULLA LA MODIFICA \n  \n Q > ") +
                   '\0');
}

}  // namespace
