#include <gtest/gtest.h>

#include <cmath>

#include "model/picking.h"
#include "tests/model/mech_fixtures.h"

namespace {
const Mondo W{0, 300, 0, 200};  // pick box half-width 3, link band 1
}

class Picking : public ::testing::Test {
 protected:
  void SetUp() override { fx::clear_all(); }
};

TEST_F(Picking, NodePickGivesTheChainHead) {
  // Joint of three coincident nodes 2, 4, 5 at (50, 50); node 4 digitized a hair off.
  fx::nodes({{0, 0, 1}, {50, 50, 4, 1, 0, 4}, {100, 0, 1}, {50.5f, 50, 4, 1, 0, 5}, {50, 50.2f, 4, 1}});
  int node = -1, nf = -1;
  GUSE(50.6f, 50, node, nf, W);  // nearest is node 4
  EXPECT_EQ(node, 2);
  EXPECT_EQ(nf, 0);
  GUSE(103, 3, node, nf, W);  // box edges are inclusive
  EXPECT_EQ(node, 3);
  GUSE(103.1f, 0, node, nf, W);
  EXPECT_EQ(node, 0);
  EXPECT_EQ(nf, 1);
  fx::clear_all();
  fx::nodes({{0, 0, 1}});
  GUSE(0, 0, node, nf, W);  // fewer than two nodes
  EXPECT_EQ(nf, 1);
}

TEST_F(Picking, LinkPicks) {
  // Links 1-2 and 2-3 along x; link 4-5 overlaps 1-2.
  fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {200, 0, 4, 1}, {0, 0, 1}, {100, 0, 4, 1}});
  struct Case { float x, y; int link; } cases[] = {
      {50, 0.5f, 2}, {150, -0.5f, 3}, {0.5f, 0, 0}, {99.5f, 0, 0}, {50, 1.5f, 0}};
  for (const Case& c : cases) {
    int link = -1, nf = -1;
    CEAP1(c.x, c.y, link, nf, W);
    EXPECT_EQ(link, c.link) << c.x << " " << c.y;
    EXPECT_EQ(nf, c.link == 0 ? 1 : 0);
  }
  // CEAP2 finds the same links; the ends it passes over lie outside every band.
  int link = -1, nf = -1;
  CEAP2(150, 0.5f, link, nf, W);
  EXPECT_EQ(link, 3);
  CEAP2(100, 0, link, nf, W);
  EXPECT_EQ(link, 0);
  EXPECT_EQ(nf, 1);
}

TEST_F(Picking, CarriageOnALinkRightAfterItsEndNode) {
  // Links 1-2 ... 7-8; carriage 9, digitized right after node 8, on the middle of 7-8:
  // no link 8 -> 9, reference node 7, placed at the foot of the perpendicular.
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1}, {30, 0, 4, 1}, {40, 0, 4, 1}, {50, 0, 4, 1},
             {60, 0, 4, 1}, {160, 40, 4, 1}, {0, 0, 5, 1}});
  SETMC(110, 20.5f, 9, W);
  EXPECT_EQ(DATAB.PUMEC(9, 1), 7);
  EXPECT_EQ(DATAB.IPEN(9, 1), 0);
  // Foot of the perpendicular from (110, 20.5) on the line through (60, 0), (160, 40).
  double t = ((110 - 60) * 100 + 20.5 * 40) / (100.0 * 100 + 40 * 40);
  EXPECT_NEAR(DATAB.XM(9, 1), 60 + 100 * t, 1e-3);
  EXPECT_NEAR(DATAB.YM(9, 1), 40 * t, 1e-3);
  // Carriage 10 after node 9 on the same link keeps its link from node 9.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1}, {30, 0, 4, 1}, {40, 0, 4, 1}, {50, 0, 4, 1},
             {60, 0, 4, 1}, {160, 0, 4, 1}, {200, 50, 4, 0}, {0, 0, 5, 1}});
  SETMC(110, 0.5f, 10, W);
  EXPECT_EQ(DATAB.PUMEC(10, 1), 7);
  EXPECT_EQ(DATAB.IPEN(10, 1), 1);
  EXPECT_FLOAT_EQ(DATAB.XM(10, 1), 110);
  EXPECT_FLOAT_EQ(DATAB.YM(10, 1), 0);
}

TEST_F(Picking, CarriageOnCoincidentLinkNodesKeepsThePickedPoint) {
  // Link 1-2 of zero length (its two nodes coincide) under every window: the carriage
  // is placed at the picked point, never at a foot that is not a number.
  for (const Mondo& w : {W, Mondo{0, 0, 0, 0}, Mondo{5, 5, 5, 5}}) {
    fx::clear_all();
    fx::nodes({{5, 5, 1}, {5, 5, 4, 1}, {0, 0, 5, 1}});
    SETMC(5, 5.0001f, 3, w);
    EXPECT_EQ(DATAB.XM(3, 1), 5);
    EXPECT_EQ(DATAB.YM(3, 1), 5.0001f);
    EXPECT_EQ(DATAB.PUMEC(3, 1), 0);
  }
}

TEST_F(Picking, JoiningAJointOfTheSameKind) {
  // Node 3 digitized on hinge 2 joins its chain; the zero-length link 2 -> 3 is cleared.
  fx::nodes({{0, 0, 1}, {50, 50, 4, 1}, {0, 0, 4, 1}});
  int node = -1, flag = -1;
  COPUG(51, 49, node, flag, W);
  EXPECT_EQ(node, 2);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(DATAB.PUUG(2, 1), 3);
  EXPECT_EQ(DATAB.IPEN(3, 1), 0);
  EXPECT_EQ(DATAB.XM(3, 1), 50);
  EXPECT_EQ(DATAB.YM(3, 1), 50);
  // A hinge digitized on the frame hinge 1 (another kind) stays separate.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {50, 50, 4, 1}, {0, 0, 4, 1}});
  COPUG(1, 1, node, flag, W);
  EXPECT_EQ(node, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(DATAB.PUUG(1, 1), 0);
  EXPECT_EQ(DATAB.XM(3, 1), 1);
}

TEST_F(Picking, JointPositionsFollowTheirFixedPoint) {
  // Chain 2 -> 4 -> 5 at slightly different places; node 4 is fixed to link 1-2... use
  // ELEM on node 4: the chain takes node 4's position. Chain 6 -> 7: node 7, the last.
  fx::nodes({{0, 0, 1}, {10, 10, 4, 1, 0, 4}, {20, 0, 1, 1}, {11, 10, 7, 0, 0, 5, 3}, {12, 10, 4},
             {40, 40, 4, 0, 0, 7}, {41, 41, 4}});
  SETOK();
  for (int n : {2, 4, 5}) {
    EXPECT_EQ(DATAB.XM(n, 1), 11) << n;
    EXPECT_EQ(DATAB.YM(n, 1), 10) << n;
  }
  EXPECT_EQ(DATAB.XM(6, 1), 41);
  SETALL(5, 6, 4);
  EXPECT_EQ(DATAB.XM(2, 1), 5);
  EXPECT_EQ(DATAB.YM(5, 1), 6);
}
