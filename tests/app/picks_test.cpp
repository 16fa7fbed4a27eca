// Node and link picks on small mechanisms, through the scripted user's clicks.
#include "app/picks.h"
#include "pick_fixture.h"
#include "tests/model/mech_fixtures.h"

namespace {

struct Picks : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    fx::clear_all();
  }
  void TearDown() override {
    fx::clear_all();
    PickWindow::TearDown();
  }
};

}  // namespace

TEST_F(Picks, NodePickAsksAgainUntilItHitsANode) {
  fx::four_bar();
  int nodo = 99;
  char ch = 0;
  click_at(300, 300);  // nowhere
  click_at(21, 41);    // inside node 2's box
  PUNT_N(nodo, ch, 1);
  EXPECT_EQ(nodo, 2);
  EXPECT_EQ(static_cast<unsigned char>(ch), 128);
  // Escape leaves the node as the caller set it.
  nodo = 77;
  keys().ext("Esc");
  PUNT_N_DUE(nodo, ch, 2, "N> ");
  EXPECT_EQ(nodo, 77);
  EXPECT_EQ(ch, 27);
  // A node typed after Enter is the node picked.
  keys().ext("Enter");
  answer("3");
  PUNT_N(nodo, ch, 0);
  EXPECT_EQ(nodo, 3);
  EXPECT_EQ(ch, 'M');
}

TEST_F(Picks, ANodeOfACoincidentChainGivesItsHead) {
  fx::six_bar();  // 3 and 5 at (80, 60)
  int nodo = 0;
  char ch = 0;
  click_at(80, 60);
  PUNT_N(nodo, ch, 0);
  EXPECT_EQ(nodo, 3);
}

TEST_F(Picks, LinkPickGivesTheLinkListNumber) {
  fx::four_bar();
  fx::link_list();  // links 1: 1-2, 2: 2-3, 3: 3-4
  int asta = -1;
  char ch = 0;
  click_at(50, 50);  // middle of 2-3
  PUNT_E(asta, ch, 0);
  EXPECT_EQ(asta, 2);
  click_at(300, 300);
  click_at(90, 30);  // middle of 3-4
  PUNT_E_DUE(asta, ch, 2, "Q> ");
  EXPECT_EQ(asta, 3);
  keys().ext("Esc");
  PUNT_E(asta, ch, 1);
  EXPECT_EQ(asta, 0);
  EXPECT_EQ(ch, 27);
}

TEST_F(Picks, AFixedDirectionIsNoLinkAndZLeavesTheSpecialPrompt) {
  // Slider-crank whose carriage 3 runs along the fixed direction 3-4, drawn.
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {200, 10, 8, 1}});
  fx::link_list();  // links 1: 1-2, 2: 2-3
  int asta = -1;
  char ch = 0;
  click_at(160, 10);  // on the direction 3-4: asked again
  click_at(75, 25);   // middle of 2-3
  PUNT_E(asta, ch, 0);
  EXPECT_EQ(asta, 2);
  // With WHICH -1, Z leaves with no link; elsewhere it picks at the pointer, still
  // on the rod.
  keys().key('z');
  PUNT_E_DUE(asta, ch, -1, " ");
  EXPECT_EQ(asta, 0);
  EXPECT_EQ(ch, 'Z');
  keys().key('z');
  PUNT_E(asta, ch, 0);
  EXPECT_EQ(asta, 2);
  EXPECT_EQ(ch, 'Z');
}

TEST_F(Picks, TwoLinksAndTheNodeTheyShare) {
  struct Caso {
    void (*mech)();
    float x1, y1, x2, y2;  // the two picks
    int shared, end1, end2;
  } casi[] = {
      // Four-bar: 1-2 and 2-3 share node 2.
      {[] { fx::four_bar(); }, 10, 20, 50, 50, 2, 1, 3},
      // The reverse order: 2-3 then 1-2.
      {[] { fx::four_bar(); }, 50, 50, 10, 20, 2, 3, 1},
      // Six-bar: 2-3 and 5-6 meet at 3 = 5, the head of the chain.
      {[] { fx::six_bar(); }, 50, 50, 110, 75, 3, 2, 6},
      // No shared node: 1-2 and 3-4.
      {[] { fx::four_bar(); }, 10, 20, 90, 30, 0, 2, 4},
      // The carriage 3 of a slider-crank (reference node 4) and the rod 2-3.
      {[] { fx::slider_crank(); }, 120, 10, 75, 25, 3, 4, 2},
  };
  for (const Caso& c : casi) {
    fx::clear_all();
    keys().reset();
    RESET_KEYS();
    c.mech();
    click_at(c.x1, c.y1);
    click_at(c.x2, c.y2);
    bool fine = true;
    int s = -1, e1 = -1, e2 = -1;
    ASTE(fine, s, e1, e2);
    EXPECT_FALSE(fine);
    EXPECT_EQ(s, c.shared) << c.x1 << "," << c.y1;
    EXPECT_EQ(e1, c.end1) << c.x1 << "," << c.y1;
    EXPECT_EQ(e2, c.end2) << c.x1 << "," << c.y1;
  }
}

TEST_F(Picks, AsteLeavesWithWOrEscapeAndPassesOverOtherNodes) {
  fx::four_bar();
  int s = -1, e1 = -1, e2 = -1;
  bool fine = false;
  keys().key('w');
  ASTE(fine, s, e1, e2);
  EXPECT_TRUE(fine);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(e1, -1);
  // A hinge is not a carriage: the prompt repeats; then Escape.
  fine = false;
  click_at(20, 40);
  keys().ext("Esc");
  ASTE(fine, s, e1, e2);
  EXPECT_TRUE(fine);
  EXPECT_EQ(s, -1);
}
