#include <cmath>

#include "laws/cooinp.h"
#include "laws/defleg.h"
#include "lawtest.h"

namespace {

void node(int n, float x, float y, int kod = 4) {
  DATAB.XM(n, 1) = x;
  DATAB.YM(n, 1) = y;
  DATAB.KOD(n, 1) = kod;
}

}  // namespace

TEST(Defleg, DefaultLawsByDriverType) {
  reset_law_tables();
  DATAB.NNODI(1) = 4;
  node(1, 0, 0, 1);
  node(2, 0, -20);  // crank pointing down: 270 degrees
  node(3, 30, 0);
  node(4, 60, 0);
  LEGINP.NINP(1) = 3;
  LEGINP.PASSO(1) = 0.5f;
  LEGINP.TMAX(1) = 9.0f;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
  LEGINP.ITIPO(2, 1) = 2;
  LEGINP.NODINP1(2, 1) = 3;
  LEGINP.NODINP2(2, 1) = 4;  // 30 mm apart
  LEGINP.ITIPO(3, 1) = 2;
  LEGINP.NODINP1(3, 1) = 3;
  LEGINP.NODINP2(3, 1) = -1;  // no second node: 10 mm
  LEGINP.FILEIN(1, 1) = "x.bin";
  for (int i = 1; i <= 3; ++i) DEFLEG(i);
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 3);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 6.2831855f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 6.2831855f);
  EXPECT_EQ(LEGINP.FILEIN(1, 1).trimmed(), "");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.03141593f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 6.2831855f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 4, 1, 1), 360.0f);
  EXPECT_NEAR(LEGINP.DAL(4, 4, 1, 1), 270.0f, 1e-3f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 4, 2, 1), 10.0f);
  EXPECT_NEAR(LEGINP.DAL(3, 4, 2, 1), 3.1831f, 1e-4f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(4, 4, 2, 1), 30.0f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 4, 3, 1), 3.5f);
  EXPECT_NEAR(LEGINP.DAL(3, 4, 3, 1), 3.5f / 3.1415927f, 1e-5f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(4, 4, 3, 1), 10.0f);
  // Out of range: nothing changes.
  LEGINP.PASSO(1) = 0.5f;
  DEFLEG(0);
  DEFLEG(4);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.5f);
}

TEST(Defleg, CopiesOfLawsAndLevels) {
  reset_law_tables();
  LEGINP.NINP(1) = 2;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.ITIPO(2, 1) = 2;
  LEGINP.NODINP1(2, 1) = 7;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 2;
  LEGINP.DAL(10, 30, 1, 1) = 4.5f;
  LEGINP.VI_VF(1, 1, 2, 1) = 9.0f;
  LEGINP.VI_VF(1, 1, 1, 1) = 3.0f;
  LEGINP.AI_AF(2, 2, 1, 1) = -4.0f;
  LEGINP.TYPELEG(2, 1, 1) = 1;
  LEGINP.FILEIN(1, 1) = "a.bin";
  LEGINP.AI_AF(2, 30, 1, 1) = -3.0f;
  LEGINP.TYPELEG(30, 1, 1) = 1;
  DUPLEG(1, 2);
  EXPECT_EQ(LEGINP.ITIPO(2, 1), 2);
  EXPECT_EQ(LEGINP.NODINP1(2, 1), 7);
  EXPECT_EQ(LEGINP.ISOTTP(2, 1), 1);
  EXPECT_EQ(LEGINP.DAL(10, 30, 2, 1), 4.5f);
  EXPECT_EQ(LEGINP.FILEIN(2, 1).trimmed(), "a.bin");
  // The segments' end conditions go with the law: the copy is the same law.
  EXPECT_EQ(LEGINP.VI_VF(1, 1, 2, 1), 3.0f);
  EXPECT_EQ(LEGINP.AI_AF(2, 2, 2, 1), -4.0f);
  EXPECT_EQ(LEGINP.TYPELEG(2, 2, 1), 1);
  EXPECT_EQ(LEGINP.AI_AF(2, 30, 2, 1), -3.0f);
  EXPECT_EQ(LEGINP.TYPELEG(30, 2, 1), 1);
  // A level copy takes every slot, beyond NINP and NTRAT too, but not the boundary values.
  LEGINP.ITIPO(40, 1) = 3;
  LEGINP.VI_VF(2, 5, 1, 1) = 1.0f;
  LEGINP.VI_VF(2, 5, 1, 3) = 2.0f;
  DUPINP(1, 3);
  EXPECT_EQ(LEGINP.NINP(3), 2);
  EXPECT_EQ(LEGINP.ITIPO(40, 3), 3);
  EXPECT_EQ(LEGINP.DAL(10, 30, 1, 3), 4.5f);
  EXPECT_EQ(LEGINP.VI_VF(2, 5, 1, 3), 2.0f);
}

TEST(Cooinp, MarkerPlaces) {
  reset_law_tables();
  DATAB.NNODI(1) = 6;
  node(1, 0, 0, 1);
  node(2, 100, 0);
  node(3, 0, 50, 1);
  node(4, 100, 50);
  node(5, 0, 100);
  node(6, 5, 100);
  LEGINP.NINP(1) = 3;
  // Crank of 100 mm, u = 2: 75 mm from the pivot, turned by atan(8/75).
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
  float x = 0, y = 0;
  COOINP(1, x, y, 2.0f);
  EXPECT_NEAR(std::hypot(x, y), 75.0f, 1e-3f);
  EXPECT_NEAR(std::atan2(y, x), std::atan(8.0f / 75.0f), 1e-5f);
  // Linear driver of 100 mm: 46 mm from NODINP2 towards NODINP1, 4 mm to the side.
  LEGINP.ITIPO(2, 1) = 2;
  LEGINP.NODINP1(2, 1) = 4;
  LEGINP.NODINP2(2, 1) = 3;
  COOINP(2, x, y, 2.0f);
  EXPECT_NEAR(x, 46.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(y - 50.0f), 4.0f, 1e-3f);
  // Linear driver 5 mm long (shorter than 4u): 4 mm from NODINP1.
  LEGINP.ITIPO(3, 1) = 2;
  LEGINP.NODINP1(3, 1) = 6;
  LEGINP.NODINP2(3, 1) = 5;
  COOINP(3, x, y, 2.0f);
  EXPECT_NEAR(std::hypot(x - 5.0f, y - 100.0f), 4.0f, 1e-3f);
  // Unknown type: unchanged.
  LEGINP.ITIPO(3, 1) = 0;
  x = -7;
  COOINP(3, x, y, 2.0f);
  EXPECT_EQ(x, -7.0f);
}
