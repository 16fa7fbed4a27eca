/*
 * Fills corner and low entries of the shared tables and sets two flags, then runs the three resets
 * and checks that each entry is zero again, the current level 1 and both flags false.
 */
#include <gtest/gtest.h>

#include "app/state.h"
#include "model/datab.h"
#include "model/datac.h"

TEST(Tables, ResetPutsBackTheStartState) {
  DATAB.LIVELLO = 3;
  DATAB.NNODI(2) = 7;
  DATAB.XM(300, 4) = 1.5f;
  DATAC.NUMVET = 5;
  DATAC.MATLOP(100, 204) = -1;
  INCID.INC(300, 204) = 9;
  MODELLO_OK = true;
  CINEMATICA_OK = true;
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.NNODI(2), 0);
  EXPECT_EQ(DATAB.XM(300, 4), 0.0f);
  EXPECT_EQ(DATAC.NUMVET, 0);
  EXPECT_EQ(DATAC.MATLOP(100, 204), 0);
  EXPECT_EQ(INCID.INC(300, 204), 0);
  EXPECT_FALSE(MODELLO_OK);
  EXPECT_FALSE(CINEMATICA_OK);
}
