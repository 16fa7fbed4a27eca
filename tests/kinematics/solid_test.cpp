#include <gtest/gtest.h>

#include <cmath>

#include "kinematics/solid.h"
#include "tests/model/mech_fixtures.h"

// Link 1-2 of length D = 100 along x; node 3 fixed to it. A point at (50, h) has
// E = 2 sqrt(50^2 + h^2); h is chosen for E = f D.
static float height_for(double f) { return float(std::sqrt(std::pow(f * 100 / 2, 2) - 2500)); }

TEST(SolidNodo, OnePercentBandOfTheTwoDistanceSum) {
  struct Case { double f; bool want; } cases[] = {{1.0, true}, {1.0099, true}, {1.0101, false}, {1.2, false}};
  for (const Case& c : cases) {
    fx::clear_all();
    fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {50, height_for(c.f), 7, 0, 0, 0, 2}});
    EXPECT_EQ(SOLID_NODO(2, 3), c.want) << c.f;
  }
}

TEST(SolidNodo, MembershipAndEnds) {
  fx::clear_all();
  // Node 4 sits on link 1-2 but is fixed to link 2-3; node 5 coincides with node 6,
  // which is fixed to link 1-2; node 7 fixed to 1-2 at its end node 2.
  fx::nodes({{0, 0, 1},
             {100, 0, 4, 1},
             {100, 50, 4, 1},
             {40, 0, 7, 0, 0, 0, 3},
             {60, 0, 7, 0, 0, 6, 0},
             {60, 0, 7, 0, 0, 0, 2},
             {100, 0, 7, 0, 0, 0, 2}});
  EXPECT_FALSE(SOLID_NODO(2, 4));
  EXPECT_TRUE(SOLID_NODO(2, 5));
  EXPECT_TRUE(SOLID_NODO(2, 6));
  EXPECT_TRUE(SOLID_NODO(2, 7));
  EXPECT_FALSE(SOLID_NODO(3, 6));
}

TEST(SolidNodo, LinkOfLengthZero) {
  fx::clear_all();
  fx::nodes({{5, 5, 1}, {5, 5, 4, 1}, {5, 5, 7, 0, 0, 0, 2}, {5, 5.01f, 7, 0, 0, 0, 2}});
  EXPECT_TRUE(SOLID_NODO(2, 3));
  EXPECT_FALSE(SOLID_NODO(2, 4));
}
