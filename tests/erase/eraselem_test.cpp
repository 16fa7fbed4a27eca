// The erase button of digitizing: one pointer pick erases a node with its chain, or
// a link; the slot of the node being placed takes no part and ends empty.
#include <gtest/gtest.h>

#include <vector>

#include "../app/pick_fixture.h"
#include "erase/eraselem.h"
#include "erase_fx.h"
#include "guides/guide.h"

namespace {

struct Eraselem : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_eraselem_");
    efx::reset_all();
  }
  void TearDown() override {
    efx::reset_all();
    test_common::leave_temp_dir(old_, dir_);
    PickWindow::TearDown();
  }
  // The mechanism, then the slot of the node being placed, holding leftovers.
  static void digitizing(std::vector<fx::N> list) {
    list.push_back({300, 300, 4, 1, 1, 2, 3});
    fx::nodes(list);
  }
  static std::vector<float> xs() {
    std::vector<float> v;
    for (int i = 1; i < DATAB.NNODI(1); ++i) v.push_back(DATAB.XM(i, 1));
    return v;
  }
  std::filesystem::path old_, dir_;
};

const std::vector<fx::N> FOUR_BAR = {{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}};

TEST_F(Eraselem, WhatAPickErases) {
  struct Case {
    const char* what;
    std::vector<fx::N> nodes;
    float x, y;
    bool erased;
    std::vector<float> left;  // abscissae of the nodes left, the slot apart
  };
  const Case cases[] = {
      {"a node on a link: the node goes first", FOUR_BAR, 21, 41, true, {0, 80, 100}},
      {"a link", FOUR_BAR, 50, 50, true, {0, 20, 80, 100}},
      {"the nearer of two nodes", {{100, 100, 1}, {104, 100, 1}, {0, 0, 1}}, 103, 100, true, {100, 0}},
      {"the lower node on a tie", {{100, 100, 1}, {104, 100, 1}, {0, 0, 1}}, 102, 100, true, {104, 0}},
      {"the lower of two overlapping links",
       {{0, 0, 1}, {100, 0, 4, 1}, {20, 0, 1}, {80, 0, 4, 1}}, 50, 0, true, {20, 80}},
      {"a link of the frame is never picked", {{0, 0, 1}, {100, 0, 1, 3}}, 50, 0, false, {0, 100}},
      {"nothing under the point", FOUR_BAR, 200, 200, false, {0, 20, 80, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    efx::reset_all();
    digitizing(c.nodes);
    const int before = DATAB.NNODI(1);
    click_at(c.x, c.y);
    bool erased = !c.erased;
    ERASELEM(erased);
    EXPECT_EQ(erased, c.erased);
    EXPECT_EQ(xs(), c.left);
    // The slot of the node being placed is the last again, and empty.
    const int s = DATAB.NNODI(1);
    EXPECT_EQ(s, int(c.left.size()) + 1);
    if (c.erased) {
      EXPECT_EQ(DATAB.KOD(s, 1), 0);
      EXPECT_EQ(DATAB.IPEN(s, 1), 0);
      EXPECT_EQ(DATAB.ELEM(s, 1), 0);
      EXPECT_EQ(DATAB.PUUG(s, 1), 0);
      EXPECT_EQ(DATAB.PUMEC(s, 1), 0);
    } else {
      EXPECT_EQ(s, before);
      EXPECT_EQ(DATAB.KOD(s, 1), 4);  // untouched
      EXPECT_FLOAT_EQ(DATAB.XM(s, 1), 300.0f);
    }
  }
}

TEST_F(Eraselem, AGuidesNodeErasesTheGuideFirst) {
  // Guides 1 and 2 stand at nodes 1 and 3; node 3 picked.
  digitizing({{0, 0, 11}, {40, 0, 5, 1, 1}, {100, 100, 11}, {140, 100, 5, 1, 3}});
  NUM_GUIDA(1) = 2;
  REC_GUIDA* g1 = efx::guide_list({1, 3})[0];
  click_at(100, 100);
  bool erased = false;
  ERASELEM(erased);
  EXPECT_TRUE(erased);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  ASSERT_EQ(VETTINI_GUIDA(1), g1);
  EXPECT_EQ(g1->SUCC, nullptr);
  EXPECT_EQ(g1->NODO_RIF, 1);
  EXPECT_EQ(xs(), (std::vector<float>{0, 40, 140}));
  EXPECT_EQ(DATAB.PUMEC(3, 1), 0);  // its slider lost the guide's node
}

TEST_F(Eraselem, AGuidesNodeWithoutItsGuideInTheListStillGoes) {
  digitizing({{0, 0, 11}, {40, 0, 5, 1, 1}, {100, 100, 11}});
  NUM_GUIDA(1) = 1;
  REC_GUIDA* g1 = efx::guide_list({1})[0];
  click_at(100, 100);
  bool erased = false;
  ERASELEM(erased);
  EXPECT_TRUE(erased);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  EXPECT_EQ(VETTINI_GUIDA(1), g1);
  EXPECT_EQ(xs(), (std::vector<float>{0, 40}));
}

TEST_F(Eraselem, ThePromptOfThePick) {
  digitizing(FOUR_BAR);
  click_at(200, 200);
  bool erased = true;
  ERASELEM(erased);
  bool said = false;
  for (const auto& s : ui().shown)
    if (s.text.find("INDICA IL NODO / ASTA DA CANCELLARE") != std::string::npos) said = true;
  EXPECT_TRUE(said);
}

}  // namespace
