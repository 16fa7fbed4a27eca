#include <gtest/gtest.h>

#include "model/gradi.h"
#include "tests/model/mech_fixtures.h"

class Gradi : public ::testing::Test {
 protected:
  void SetUp() override { fx::clear_all(); }
  // Runs the check; returns the text of the one box shown, "" when none.
  std::string run(bool expect_ok) {
    bool ok = !expect_ok;
    GRADI(ok);
    EXPECT_EQ(ok, expect_ok);
    auto& shown = platform::script_ui().shown;
    if (shown.empty()) return "";
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, " ------ Errore -----");
    return shown[0].text;
  }
};

// The refusal text: first line, then the counts right-aligned in three columns.
static std::string counts(const char* first, const char* nodes, const char* members, const char* c,
                          const char* drivers, const char* diff) {
  return std::string(first) + "\n IL SISTEMA ARTICOLATO SI COMPONE DI: \n         " + nodes +
         " NODI      \n         " + members + " MEMBRI    \n         " + c + " VINCOLI   \n         " +
         drivers + " MOVENTI   \n         " + diff + " differenza n.vincoli";
}

TEST_F(Gradi, DrivenFourBarIsDetermined) {
  fx::four_bar();  // Gruebler: 3*3 - (2+2+2+2) - 1 = 0
  EXPECT_EQ(run(true), "");
}

TEST_F(Gradi, FourBarWithoutDriver) {
  fx::four_bar(false);
  EXPECT_EQ(run(false), counts(" VINCOLI INSUFFICIENTI   ", "  4", "  3", "  8", "  0", " -1"));
}

TEST_F(Gradi, DyadWithoutDriver) {
  fx::nodes({{0, 0, 1}, {20, 40, 4, 1}, {60, 0, 1, 1}});
  EXPECT_EQ(run(false), counts(" MANCA L'ELEMENTO MOTORE ", "  3", "  2", "  6", "  0", "  0"));
}

TEST_F(Gradi, SliderCrankOnTheFrame) {
  // Carriage of kind 2 on the frame: 3*2 - (2+2+1) - 1 = 0.
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 2, 1, 4}, {200, 10, 8}});
  fx::driver(1, 1, 2);
  EXPECT_EQ(run(true), "");
  // A slider of kind 3 adds one constraint too many.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 3, 1, 4}, {200, 10, 8}});
  fx::driver(1, 1, 2);
  EXPECT_EQ(run(false), counts(" VINCOLI SOVRABBONDANTI  ", "  4", "  2", "  6", "  1", "  1"));
}

TEST_F(Gradi, AcceptedFixtures) {
  for (auto build : {fx::slider_crank, fx::six_bar, fx::coupler_point}) {
    fx::clear_all();
    build();
    EXPECT_EQ(run(true), "");
  }
}

TEST_F(Gradi, DanglingHingeStopsWithoutCounts) {
  fx::nodes({{0, 0, 1}, {20, 40, 4, 1}, {60, 40, 4, 1}});
  fx::driver(1, 1, 2);
  EXPECT_EQ(run(false), " MANCA IL COLLEGAMENTO AL NODO :   3");
}

TEST_F(Gradi, ThreeCoincidentHingesCountOnTheirHead) {
  // Three links from frame hinges 1, 3, 5 meet at one joint digitized as nodes 2, 4, 6.
  // Members 3; constraints 2+2+2 on the frame and 2*(3-1) at the joint: F = 9-10 = -1
  // without drivers, so the joint alone is over-constrained by one.
  fx::nodes({{0, 0, 1}, {50, 50, 4, 1, 0, 4}, {100, 0, 1}, {50, 50, 4, 1, 0, 6}, {50, 100, 1},
             {50, 50, 4, 1}});
  EXPECT_EQ(run(false), counts(" VINCOLI SOVRABBONDANTI  ", "  6", "  3", " 10", "  0", "  1"));
}

TEST_F(Gradi, EachGearPairRemovesAFreedom) {
  fx::four_bar(false);
  NINGR(1) = 1;
  EXPECT_EQ(run(false), counts(" MANCA L'ELEMENTO MOTORE ", "  4", "  3", "  9", "  0", "  0"));
}
