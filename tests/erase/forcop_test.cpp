// Reference class and table count of every applied-action type.
#include <gtest/gtest.h>

#include "forces/forcop.h"

TEST(Forcop, ClassAndTablesOfEveryType) {
  // Types 0..29: class (1 node, 2 two nodes, 3 link, 4 two links) and tables read.
  const int classe[30] = {0, 1, 2, 2, 3, 4, 4, 3, 2, 2, 4, 4, 1, 3, 1,
                          3, 1, 2, 2, 2, 1, 2, 2, 4, 4, 4, 3, 4, 4, 0};
  const int tabelle[30] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2,
                           1, 0, 2, 2, 2, 1, 1, 1, 2, 2, 2, 1, 1, 1, 0};
  for (int t = 0; t < 30; ++t) {
    EXPECT_EQ(GETFORCOP(t), classe[t]) << "type " << t;
    EXPECT_EQ(NUMERO_TABELLE(t), tabelle[t]) << "type " << t;
  }
  EXPECT_EQ(GETFORCOP(-1), 0);
  EXPECT_EQ(NUMERO_TABELLE(-1), 0);
}
