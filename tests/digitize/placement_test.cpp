// Placement of digitized nodes on small fixtures, in a window of 640 x 450 world
// units, one per pixel: the snap box of a node is 6.4 units, the band of a link 2.13.
#include <gtest/gtest.h>

#include <string>

#include "../app/pick_fixture.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "digitize/icona.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {

struct Placement : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    RESET_DIGSTATE();
    reset_leginp();
    DATAB.NNODI(1) = 1;
    DATAB.VERCO(1) = 1;
  }
  // The point placed as the next node, with the kind and mode given.
  static SeguitoDig punto(float x, float y, int kind, int modo = -1) {
    KOD_DIG = kind;
    if (modo >= 0) MODO_DIG = modo;
    const int n = DATAB.NNODI(1);
    if (n >= 1 && n <= 300) DATAB.KOD(n, 1) = 0;
    return PIAZZA_NODO(x, y);
  }
  static int nn() { return DATAB.NNODI(1); }
  static int kod(int i) { return DATAB.KOD(i, 1); }
  static int ipen(int i) { return DATAB.IPEN(i, 1); }
  static float xm(int i) { return DATAB.XM(i, 1); }
  static float ym(int i) { return DATAB.YM(i, 1); }
  int errori(const std::string& t) const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) ++k;
    return k;
  }
};

TEST_F(Placement, TheFirstNodeStartsAChainAndAHingeAfterAHingeIsJoined) {
  punto(100, 100, 1);
  EXPECT_EQ(nn(), 2);
  EXPECT_EQ(kod(1), 1);
  EXPECT_EQ(ipen(1), 0);
  EXPECT_EQ(MODO_DIG, 0);
  punto(150, 160, 4);
  EXPECT_EQ(nn(), 3);
  EXPECT_EQ(kod(2), 4);
  EXPECT_EQ(ipen(2), 1);
  EXPECT_FLOAT_EQ(xm(2), 150);
  EXPECT_FLOAT_EQ(ym(2), 160);
}

TEST_F(Placement, FrameCarriagesAndDirectionPairsStartNewChains) {
  // A frame carriage is never joined, and the node after it starts a new chain.
  punto(100, 100, 1);
  punto(200, 100, 2);
  EXPECT_EQ(ipen(2), 0);
  EXPECT_EQ(MODO_DIG, 12);
  punto(250, 200, 4, 0);  // even with the join mode asked for
  EXPECT_EQ(ipen(3), 0);
  EXPECT_EQ(MODO_DIG, 0);
  // In the new-chain mode a hinge is not joined either.
  punto(300, 300, 4, 12);
  EXPECT_EQ(ipen(4), 0);
}

TEST_F(Placement, AHingeNearAHingeOfItsKindLandsOnItNearAnotherKindKeepsItsPoint) {
  punto(100, 100, 1);
  punto(200, 100, 4);
  // Within the box of frame hinge 1: on it, and the end of its chain.
  punto(104, 97, 1, 12);
  EXPECT_FLOAT_EQ(xm(3), 100);
  EXPECT_FLOAT_EQ(ym(3), 100);
  EXPECT_EQ(DATAB.PUUG(1, 1), 3);
  // Within the box of hinge 2, but a frame hinge: its own point, no chain.
  punto(204, 103, 1, 12);
  EXPECT_FLOAT_EQ(xm(4), 204);
  EXPECT_FLOAT_EQ(ym(4), 103);
  EXPECT_EQ(DATAB.PUUG(2, 1), 0);
}

TEST_F(Placement, APairAttachedToALinkNeedsTwoNodesBeforeIt) {
  for (int first : {1, 2}) {
    if (first == 2) punto(100, 100, 1);
    const int before = nn();
    EXPECT_EQ(punto(300, 300, 9), SeguitoDig::CORTA);
    EXPECT_EQ(nn(), before);
    EXPECT_EQ(kod(before), 0);
  }
  EXPECT_TRUE(ui().shown.empty());
}

TEST_F(Placement, ANodeAttachedToTheLinkTheUserIndicates) {
  punto(100, 100, 1);
  punto(300, 100, 4);
  // A hinge attached to link 1-2, its point on that link: onto the link's line.
  FLAG_DIG = 1;
  click_at(200, 100);
  punto(200, 101.5f, 4, 12);
  EXPECT_EQ(nn(), 4);
  EXPECT_EQ(DATAB.ELEM(3, 1), 2);
  EXPECT_EQ(ipen(3), 0);
  EXPECT_FLOAT_EQ(ym(3), 100);
  EXPECT_EQ(FLAG_DIG, 0);
  // An icon instead of the link: the node is dropped.
  FLAG_DIG = 1;
  click_at(600, 440);
  EXPECT_EQ(punto(400, 300, 4, 12), SeguitoDig::CAMPO);
  EXPECT_EQ(nn(), 4);
  EXPECT_EQ(kod(4), 0);
  // A point on no link: the node stays unplaced.
  FLAG_DIG = 1;
  click_at(450, 350);
  EXPECT_EQ(punto(400, 300, 4, 12), SeguitoDig::CORTA);
  EXPECT_EQ(nn(), 4);
}

TEST_F(Placement, ACarriageIsNotPutOnTheBarTowardsItsOwnSlot) {
  // The pending slot still holds (0, 0): the bar from node 1 towards it would pass
  // through the carriage's point.
  punto(100, 100, 1);
  punto(50, 50, 5, 0);
  EXPECT_EQ(DATAB.PUMEC(2, 1), 0);
  EXPECT_FLOAT_EQ(xm(2), 50);
  EXPECT_FLOAT_EQ(ym(2), 50);
  EXPECT_EQ(ipen(2), 1);
}

TEST_F(Placement, ACarriageOnALinkRunsOnIt) {
  punto(100, 100, 1);
  punto(300, 100, 4);
  punto(200, 101, 5, 12);
  EXPECT_EQ(DATAB.PUMEC(3, 1), 1);
  EXPECT_FLOAT_EQ(ym(3), 100);
}

TEST_F(Placement, TheNodeLimit) {
  // 299 hinges between links in a grid, apart from each other.
  for (int i = 1; i <= 299; ++i) {
    DATAB.XM(i, 1) = float(20 + (i - 1) % 20 * 30);
    DATAB.YM(i, 1) = float(10 + (i - 1) / 20 * 28);
    DATAB.KOD(i, 1) = 4;
  }
  DATAB.NNODI(1) = 300;
  // A pair started at node 300 has no room for its second point.
  EXPECT_EQ(punto(5, 5, 8), SeguitoDig::CORTA);
  EXPECT_EQ(errori("Troppi nodi digitalizzati "), 1);
  EXPECT_EQ(nn(), 300);
  EXPECT_EQ(kod(300), 0);
  // The 300th node is placed, with the message.
  punto(5, 5, 1, 12);
  EXPECT_EQ(kod(300), 1);
  EXPECT_EQ(nn(), 301);
  EXPECT_EQ(errori("Troppi nodi digitalizzati "), 2);
  // Every further point is refused; the panel and the repair pass stay inside.
  int modo = 0;
  float x = 0, y = 0;
  ICONA(modo, x, y);
  EXPECT_FALSE(RIPARA_DIG());
  EXPECT_EQ(punto(15, 15, 1), SeguitoDig::CORTA);
  EXPECT_EQ(nn(), 301);
  EXPECT_EQ(errori("Troppi nodi digitalizzati "), 3);
}

}  // namespace
