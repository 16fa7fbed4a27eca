// The one-step undo: the exchange with the live data, its level and node count, and
// the initial position of constant-velocity laws checked against the geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "modify/undo.h"

namespace {

using mfx::ModTest;

// The crank 1-2 of 40 at A degrees, a constant-velocity law from Q over the stroke S.
void manovella(float a_deg, float Q, float S, int isottp = 3, int itipo = 1) {
  const float a = a_deg * 3.14159265f / 180.0f;
  fx::nodes({{0, 0, 1}, {40 * std::cos(a), 40 * std::sin(a), 4, 1}, {100, 0, 1}});
  fx::driver(1, itipo, 2);
  LEGINP.ISOTTP(1, 1) = isottp;
  LEGINP.DAL(1, 4, 1, 1) = S;
  LEGINP.DAL(4, 4, 1, 1) = Q;
  LEGINP.TSIN(1, 1) = 0.25f;
  mfx::un_vettore(1, 2, 1);
}

TEST_F(ModTest, TwoUndosGiveBackEveryExchangedFieldBitForBit) {
  fx::four_bar();
  LEGINP.NTRAT(1, 1) = 2;
  LEGINP.TEFG(2, 1, 1) = 0.5f;
  LEGINP.ISOTTPT(2, 1, 1) = 7;
  LEGINP.DAL(3, 2, 1, 1) = 0.125f;
  LEGINP.FILEIN(1, 1) = "legge.ldm";
  LEGINP.PASSO(1) = 0.01f;
  SALVUNDO(true);
  // The edit: a node moved, a kind changed, a second driver, another law.
  DATAB.XM(3, 1) = 81.5f;
  DATAB.KOD(2, 1) = 7;
  DATAB.PUUG(4, 1) = 1;
  fx::driver(2, 2, 3);
  LEGINP.ISOTTPT(2, 1, 1) = 3;
  LEGINP.DAL(3, 2, 1, 1) = 0.75f;
  LEGINP.FILEIN(1, 1) = "altra.ldm";
  LEGINP.PASSO(1) = 0.02f;
  const auto datab = mfx::copia(DATAB);
  const auto leginp = mfx::copia(LEGINP);

  RIPUNDO();
  EXPECT_EQ(DATAB.XM(3, 1), 80.0f);
  EXPECT_EQ(DATAB.KOD(2, 1), 4);
  EXPECT_EQ(DATAB.PUUG(4, 1), 0);
  EXPECT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(2, 1, 1), 7);
  EXPECT_EQ(LEGINP.DAL(3, 2, 1, 1), 0.125f);
  EXPECT_EQ(LEGINP.FILEIN(1, 1).view().substr(0, 9), "legge.ldm");
  EXPECT_EQ(LEGINP.PASSO(1), 0.01f);

  RIPUNDO();
  EXPECT_TRUE(mfx::uguale(DATAB, *datab));
  EXPECT_TRUE(mfx::uguale(LEGINP, *leginp));
}

TEST_F(ModTest, UndoOnAnotherLevelChangesNothing) {
  fx::four_bar();
  SALVUNDO(false);
  DATAB.LIVELLO = 2;
  fx::nodes({{5, 5, 1}, {6, 6, 4, 1}});
  const auto datab = mfx::copia(DATAB);
  RIPUNDO();
  EXPECT_TRUE(mfx::uguale(DATAB, *datab));
}

TEST_F(ModTest, UndoAcrossAChangeOfNodeCountExchangesTheCount) {
  fx::four_bar();
  SALVUNDO(false);
  // As a purge would leave it: node 2 gone, the others moved down.
  fx::nodes({{0, 0, 1}, {80, 60, 4, 0}, {100, 0, 1, 1}});
  DATAB.XM(4, 1) = DATAB.YM(4, 1) = 0;
  DATAB.KOD(4, 1) = DATAB.IPEN(4, 1) = 0;
  RIPUNDO();
  ASSERT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(DATAB.XM(2, 1), 20.0f);
  EXPECT_EQ(DATAB.XM(4, 1), 100.0f);
  EXPECT_EQ(DATAB.KOD(4, 1), 1);
  RIPUNDO();
  ASSERT_EQ(DATAB.NNODI(1), 3);
  EXPECT_EQ(DATAB.XM(3, 1), 100.0f);
  EXPECT_EQ(DATAB.KOD(4, 1), 0);  // the slot beyond the count is empty again
}

// A save without guides checks a constant-velocity law's initial position against
// the crank's angle: kept when the crank lies on the law's range, else moved there.
TEST_F(ModTest, ConstantVelocityLawStartCheckedAgainstTheGeometry) {
  struct Caso {
    float angolo, Q, S;
    bool tenuto;
  } casi[] = {
      {30, 0, 90, true},     {120, 0, 90, false}, {0, 90, -90, true}, {45, 90, -90, true},
      {90, 90, -90, true},   {100, 90, -90, false},
      {5, 10, 360, true},    // a full turn covers every angle
      {350, -20, 40, true},  // the range taken modulo a turn
      {200, -20, 40, false},
  };
  for (const Caso& c : casi) {
    mfx::reset_all();
    manovella(c.angolo, c.Q, c.S);
    SALVUNDO(false);
    SCOPED_TRACE(c.angolo);
    EXPECT_EQ(DATIUNDO.OLDPOS(1), c.Q);
    if (c.tenuto) {
      EXPECT_EQ(LEGINP.DAL(4, 4, 1, 1), c.Q);
      EXPECT_EQ(LEGINP.TSIN(1, 1), 0.25f);
    } else {
      EXPECT_NEAR(LEGINP.DAL(4, 4, 1, 1), c.angolo, 1e-3);
      EXPECT_EQ(LEGINP.TSIN(1, 1), 0.0f);
    }
    EXPECT_EQ(LEGINP.DAL(1, 4, 1, 1), c.S);
  }
}

TEST_F(ModTest, SegmentedAndFileLawsAreNeverChangedBySaving) {
  for (int tipo : {1, 2}) {
    mfx::reset_all();
    manovella(120, 0, 90, tipo);
    DATIUNDO.OLDPOS(1) = 7;
    SALVUNDO(false);
    EXPECT_EQ(DATIUNDO.OLDPOS(1), 0.0f);
    EXPECT_EQ(LEGINP.DAL(4, 4, 1, 1), 0.0f);
    EXPECT_EQ(LEGINP.TSIN(1, 1), 0.25f);
  }
}

TEST_F(ModTest, LinearDriverComparesTheLinkLength) {
  manovella(0, 10, 20, 3, 2);  // the vector 1-2 is 40 long, beyond 10..30
  SALVUNDO(false);
  EXPECT_NEAR(LEGINP.DAL(4, 4, 1, 1), 40.0f, 1e-4);
}

TEST_F(ModTest, SaveWithGuidesLeavesTheLawAlone) {
  manovella(120, 0, 90);
  SALVUNDO(true);
  EXPECT_EQ(LEGINP.DAL(4, 4, 1, 1), 0.0f);
  EXPECT_EQ(LEGINP.TSIN(1, 1), 0.25f);
}

// The adjusted initial position goes back and forth with the rest: no third state.
TEST_F(ModTest, AdjustedInitialPositionAlternatesUnderUndo) {
  manovella(120, 0, 90);
  SALVUNDO(false);
  ASSERT_NEAR(LEGINP.DAL(4, 4, 1, 1), 120.0f, 1e-3);
  LEGINP.DAL(4, 4, 1, 1) = 50.0f;  // the edit
  const float dopo = LEGINP.DAL(4, 4, 1, 1);
  RIPUNDO();
  const float prima = LEGINP.DAL(4, 4, 1, 1);
  EXPECT_NEAR(prima, 120.0f, 1e-3);
  for (int k = 0; k < 4; ++k) {
    RIPUNDO();
    EXPECT_EQ(LEGINP.DAL(4, 4, 1, 1), k % 2 == 0 ? dopo : prima) << k;
  }
}

// A relative rotary driver measures the angle between its two links.
TEST_F(ModTest, RelativeDriverAngleIsBetweenTheTwoLinks) {
  // Links 1-2 along x and 2-3 turned 60 degrees up: the joint at 2.
  fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40 + 20.0f, 34.641016f, 4, 1}});
  fx::driver(1, 3, 3, 2);
  mfx::un_vettore(2, 3, 1);
  SALVUNDO(false);
  const float a = DATIUNDO.ANGOLO(1) * 180.0f / 3.141593f;
  // Centre 2, first arm 1 (at 180 degrees), second arm 3 (at 60): counter-clockwise
  // from the first arm to the second.
  EXPECT_NEAR(a, 240.0f, 1e-3);
}

}  // namespace
