// Centres of mass of links: the conversions between the stored fractions and link,
// polar and absolute coordinates, on the digitised and on the solved geometry; the
// angle of a node pair and the lever arm about a centre; the three editors driven by
// the scripted user.
#include <cmath>
#include <random>

#include "efx.h"
#include "app/cursor.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "forces/centres.h"
#include "forces/inerzia.h"
#include "graphics/primitives.h"
#include "platform/surface.h"

namespace {

// Stores centres of mass as fractions of the link length and checks that every way of reading them
// back agrees with hand-computed geometry. A centre set with SETBAR on the digitised link is read
// as link, polar or absolute coordinates, and the last argument of the GETBAR calls chooses
// digitised (false) or solved (true) nodes. The fixture also scripts the user: keys, clicks and
// dialog answers are queued first, in the order the editor will ask for them, and the editor call
// then uses them up. The editors return true only when the centre has changed.
class Centri : public efx::Finestra {
 protected:
  // One call answers one value dialog, so an editor that asks for two values needs two calls.
  static void answer(const std::string& v) {
    ui().dialog_set_text(ID_VALORE, v);
    ui().dialog_press(platform::IDOK);
  }
  static void cancel() { ui().dialog_press(platform::IDCANCEL); }
  // Link K of the current level from (x0, y0) to (x1, y1) mm, digitised and solved alike.
  static void asta(int K, float x0, float y0, float x1, float y1) {
    // The qualifier is needed: a plain asta would find this member and call itself without end.
    afx::asta(K, x0, y0, x1, y1);
    DATAB.KOD(2 * K - 1, 1) = 1;
    DATAB.KOD(2 * K, 1) = 4;
  }
};

// The bound is absolute and inclusive, and a NaN on either side gives false, so it fails the
// check.
bool vicino(float a, float b, float tol = 1e-3f) { return std::fabs(a - b) <= tol; }

TEST_F(Centri, HandComputedConversionsOfAnUprightLink) {
  asta(1, 10.0f, 20.0f, 10.0f, 120.0f);
  // The point is 50 mm along the link and 10 mm to its left, seen from the first node to the
  // second. Divided by the length of 100 mm this gives 0.5 and 0.1, so YG is positive on the left.
  SETBAR(1, 0.0f, 70.0f);
  EXPECT_TRUE(vicino(MASSE.XG(1, 1), 0.5f, 1e-6f));
  EXPECT_TRUE(vicino(MASSE.YG(1, 1), 0.1f, 1e-6f));
  float x = -1, y = -1;
  GETBARRELXY(1, x, y, false);
  EXPECT_TRUE(vicino(x, 50.0f) && vicino(y, 10.0f)) << x << " " << y;
  float r = -1, a = -1;
  // The angle is in radians and measured from the link's direction: sqrt(50² + 10²) = 50.990 and
  // atan(10 / 50) = 11.31 degrees.
  GETBARPOL(1, r, a, false);
  EXPECT_TRUE(vicino(r, 50.990f)) << r;
  EXPECT_TRUE(vicino(a * 180.0f / 3.1415927f, 11.31f, 5e-3f)) << a;
  GETBARABSXY(1, x, y, false);
  EXPECT_TRUE(vicino(x, 0.0f) && vicino(y, 70.0f)) << x << " " << y;
}

TEST_F(Centri, DefaultCentreOriginCentreAndZeroLength) {
  asta(1, 10.0f, 20.0f, 70.0f, 100.0f);  // 100 mm
  asta(2, 5.0f, 5.0f, 5.0f, 5.0f);       // zero length
  INITBAR();
  float x = 0, y = 0, r = 0, a = 1;
  GETBARABSXY(1, x, y, false);
  EXPECT_TRUE(vicino(x, 40.0f) && vicino(y, 60.0f));
  GETBARPOL(1, r, a, false);
  EXPECT_TRUE(vicino(r, 50.0f) && vicino(a, 0.0f, 1e-6f));
  // Zero fractions put the centre on the first node, where the direction is undefined; both
  // outputs must still be written as 0, replacing the 7.
  MASSE.XG(1, 1) = 0.0f;
  MASSE.YG(1, 1) = 0.0f;
  r = a = 7;
  GETBARPOL(1, r, a, false);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(a, 0.0f);
  // There is no length to divide by, so both fractions become 0 and the centre falls on the link's
  // only point.
  SETBAR(2, 30.0f, 40.0f);
  EXPECT_EQ(MASSE.XG(2, 1), 0.0f);
  EXPECT_EQ(MASSE.YG(2, 1), 0.0f);
  GETBARABSXY(2, x, y, false);
  EXPECT_TRUE(vicino(x, 5.0f) && vicino(y, 5.0f));
  // An invalid link leaves the outputs as they were.
  x = y = 123.0f;
  GETBARABSXY(3, x, y, false);
  GETBARRELXY(0, x, y, false);
  GETBARPOL(76, x, y, false);
  EXPECT_EQ(x, 123.0f);
  EXPECT_EQ(y, 123.0f);
}

TEST_F(Centri, RandomPointsGoThroughSetbarAndBack) {
  asta(1, -30.0f, 45.0f, 80.0f, -15.0f);
  std::mt19937 g(7);
  std::uniform_real_distribution<float> u(-200.0f, 200.0f);
  for (int i = 0; i < 100; ++i) {
    const float px = u(g), py = u(g);
    // Many of these points lie beyond the ends of the link, so fractions below 0 or above 1 must
    // survive the round trip as well.
    SETBAR(1, px, py);
    float x = 0, y = 0;
    GETBARABSXY(1, x, y, false);
    EXPECT_TRUE(vicino(x, px, 1e-4f) && vicino(y, py, 1e-4f)) << px << " " << py << " -> " << x << " " << y;
  }
}

TEST_F(Centri, TheCentreFollowsTheSolvedLink) {
  asta(1, 0.0f, 0.0f, 100.0f, 0.0f);
  // The fractions 0.3 and 0.2 come from the digitised link. Only the solved nodes are moved
  // afterwards, so a read that took the wrong geometry would return the old position.
  SETBAR(1, 30.0f, 20.0f);
  // The link moved by (50, -10) and turned by 40 degrees.
  const float t = 40.0f * 3.1415927f / 180.0f, ox = 50.0f, oy = -10.0f;
  DATAB.XSOL(1) = ox;
  DATAB.YSOL(1) = oy;
  DATAB.XSOL(2) = ox + 100.0f * std::cos(t);
  DATAB.YSOL(2) = oy + 100.0f * std::sin(t);
  float x = 0, y = 0;
  GETBARABSXY(1, x, y, true);
  EXPECT_TRUE(vicino(x, ox + 30.0f * std::cos(t) - 20.0f * std::sin(t)));
  EXPECT_TRUE(vicino(y, oy + 30.0f * std::sin(t) + 20.0f * std::cos(t)));
  GETBARRELXY(1, x, y, true);
  EXPECT_TRUE(vicino(x, 30.0f) && vicino(y, 20.0f));
}

TEST_F(Centri, LeverArmGivesTheMomentAboutTheCentre) {
  asta(1, 10.0f, 20.0f, 90.0f, 80.0f);
  SETBAR(1, 40.0f, 60.0f);
  float gx = 0, gy = 0;
  GETBARABSXY(1, gx, gy, true);
  std::mt19937 g(3);
  std::uniform_real_distribution<float> u(-100.0f, 100.0f);
  for (int i = 0; i < 50; ++i) {
    afx::nodo(5, u(g), u(g));
    const float fx = u(g), fy = u(g);
    // Component 1 multiplies Fx and component 2 multiplies Fy, so they must equal -(y - gy) and x
    // - gx for the sum to be the moment.
    const float m = fx * CIN_BRACCIO(1, 5, 1) + fy * CIN_BRACCIO(1, 5, 2);
    const float cross = (DATAB.XSOL(5) - gx) * fy - (DATAB.YSOL(5) - gy) * fx;
    // The tolerance grows with the moment, since single precision loses absolute accuracy on large
    // products: a moment of 999 allows a difference of 1.
    EXPECT_TRUE(vicino(m, cross, 1e-3f * (1.0f + std::fabs(cross))));
  }
  afx::nodo(5, gx, gy);
  EXPECT_TRUE(vicino(CIN_BRACCIO(1, 5, 1), 0.0f, 1e-5f));
  EXPECT_TRUE(vicino(CIN_BRACCIO(1, 5, 2), 0.0f, 1e-5f));
}

TEST_F(Centri, AngleOfANodePair) {
  afx::nodo(1, 0.0f, 0.0f);
  afx::nodo(2, 3.0f, 3.0f);
  afx::nodo(3, 3.0f, 3.0f);
  EXPECT_TRUE(vicino(ALFA(2, 1, 9.0f), 3.1415927f / 4.0f, 1e-6f));
  // The reversed pair points the opposite way, and -135 and 225 degrees are both accepted for it.
  EXPECT_TRUE(vicino(ALFA(1, 2, 0.0f), -3.0f * 3.1415927f / 4.0f, 1e-5f) ||
              vicino(ALFA(1, 2, 0.0f), 5.0f * 3.1415927f / 4.0f, 1e-5f));
  // Nodes 2 and 3 coincide and give no direction, so the third argument comes back unchanged.
  EXPECT_EQ(ALFA(2, 3, 1.25f), 1.25f);
}

// The editors on an upright link of 100 mm from node 1 (100, 100) to node 2 (100, 200).
class Editori : public Centri {
 protected:
  void SetUp() override {
    Centri::SetUp();
    asta(1, 100.0f, 100.0f, 100.0f, 200.0f);
    // The starting centre is the midpoint, (100, 150), or fractions 0.5 and 0; the results
    // expected below are worked out from it.
    INITBAR();
  }
  // A tolerance of 1e-5 on the fractions is 0.001 mm on this link.
  void centro(float xg, float yg) const {
    EXPECT_TRUE(vicino(MASSE.XG(1, 1), xg, 1e-5f)) << MASSE.XG(1, 1);
    EXPECT_TRUE(vicino(MASSE.YG(1, 1), yg, 1e-5f)) << MASSE.YG(1, 1);
  }
};

TEST_F(Editori, CartesianAbsoluteAndTinyChanges) {
  keys("A");
  // Each coordinate is only 0.0005 mm from the current centre, too little to count as a change.
  answer("100.0005");
  answer("150.0005");
  EXPECT_FALSE(MOD_XY(1, true));
  centro(0.5f, 0.0f);
  keys("XA");  // another key rings and asks again
  answer("90");
  // From node 1 this is 60 mm along the link and 10 mm to its left, hence 0.6 and 0.1.
  answer("160");
  EXPECT_TRUE(MOD_XY(1, true));
  centro(0.6f, 0.1f);
  // In the link frame: x along the link, y across.
  keys("A");
  answer("20");
  answer("-5");
  EXPECT_TRUE(MOD_XY(1, false));
  centro(0.2f, -0.05f);
}

TEST_F(Editori, CartesianFromABaseSnappedToANode) {
  keys("R");
  // The offsets count from the node and not from the click; from (103, 198) itself the result
  // would be 0.78 and -0.08.
  click_at(103, 198);  // near node 2
  answer("5");
  answer("-20");
  EXPECT_TRUE(MOD_XY(1, true));
  centro(0.8f, -0.05f);  // (105, 180)
  // In the link frame the base is node 2 at (100, 0): 10 along and 3 across.
  keys("R");
  click_at(101, 199);
  answer("10");
  answer("3");
  EXPECT_TRUE(MOD_XY(1, false));
  // The centre may lie past the end of the link: 100 + 10 mm along it gives 1.1.
  centro(1.1f, 0.03f);
}

TEST_F(Editori, PolarAbsoluteRelativeAndNoChange) {
  keys("A");
  answer("50");
  // The 30 degrees are added to the link's own 90, with the radius taken from node 1.
  answer("30");
  EXPECT_TRUE(MOD_POL(1));
  // (100 + 50 cos 120, 100 + 50 sin 120)
  float x = 0, y = 0;
  GETBARABSXY(1, x, y, false);
  EXPECT_TRUE(vicino(x, 75.0f) && vicino(y, 143.3013f)) << x << " " << y;
  const float xg = MASSE.XG(1, 1), yg = MASSE.YG(1, 1);
  keys("D");
  answer("0");
  answer("0");
  EXPECT_FALSE(MOD_POL(1));
  centro(xg, yg);
  // Q is not a choice and is passed over. D adds to the current polar values: 50 + 10 = 60 mm and
  // 30 - 30 = 0 degrees, which puts the centre on the link's axis.
  keys("QD");
  answer("10");
  answer("-30");
  EXPECT_TRUE(MOD_POL(1));
  centro(0.6f, 0.0f);
}

TEST_F(Editori, CursorMovesTheCentreFartherThanTheTolerance) {
  click_at(130, 170);
  EXPECT_TRUE(MOD_CURS(1));
  centro(0.7f, -0.3f);
  // The same click again finds the centre already there, so nothing is stored.
  click_at(130, 170);
  EXPECT_FALSE(MOD_CURS(1));
  centro(0.7f, -0.3f);
}

TEST_F(Editori, EscapeOrCancelAnywhereKeepsTheCentre) {
  auto esc = [] { platform::script_keys().ext("Esc"); };
  esc();
  EXPECT_FALSE(MOD_XY(1, true));
  keys("A");
  cancel();
  EXPECT_FALSE(MOD_XY(1, true));
  keys("A");
  // A first value already confirmed must not be stored when the second is cancelled.
  answer("10");
  cancel();
  EXPECT_FALSE(MOD_XY(1, false));
  keys("R");
  esc();
  EXPECT_FALSE(MOD_XY(1, true));
  keys("R");
  click_at(100, 100);
  answer("3");
  cancel();
  EXPECT_FALSE(MOD_XY(1, true));
  esc();
  EXPECT_FALSE(MOD_POL(1));
  keys("A");
  answer("80");
  cancel();
  EXPECT_FALSE(MOD_POL(1));
  keys("D");
  cancel();
  EXPECT_FALSE(MOD_POL(1));
  esc();
  EXPECT_FALSE(MOD_CURS(1));
  // One check at the end covers all the exits above, as any value stored on the way would still
  // show here.
  centro(0.5f, 0.0f);
}

}  // namespace
