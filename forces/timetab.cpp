/*
 * Evaluates forces and torques whose values come from tables, looked up at the time T or at the
 * relative position and speed of a node pair. Columns 4 and 5 of MFORZE name the tables and column
 * 1 the kind, which selects each table's abscissa. The double-table functions multiply two
 * looked-up values, so a zero factor cancels the result.
 */
#include <cmath>

#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/evaluators.h"
#include "forces/pairgeom.h"
#include "forces/tables.h"
#include "model/datab.h"

void FORZA_DIP_TEMPO(int I, float T, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  FX = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, T);
  FY = VAL_TABELLA(DATIFORZE.MFORZE(I, 5, L), L, T);
}

void COPPIA_DIP_TEMPO(int I, float T, float& C) {
  const int L = DATAB.LIVELLO;
  C = VAL_TABELLA(DATIFORZE.MFORZE(I, 4, L), L, T);
}

void FORZA_TABELLE_DOPPIE(int I, float T, float& FX, float& FY) {
  const int L = DATAB.LIVELLO;
  // 1-3. Elongation, direction and elongation rate of the pair.
  const Coppia_nodi g = COPPIA_NODI(I);
  // Positive when the pair is longer than its reference length: with g.l 12 and a reference of 10,
  // the table is read at 2.
  const float s = g.l - DATIFORZE.MFORZE1(I, 2, L);
  // 4. The two factors by the kind.
  const int t4 = DATIFORZE.MFORZE(I, 4, L), t5 = DATIFORZE.MFORZE(I, 5, L);
  // A kind not listed below keeps both factors at 0 and so gives no force.
  float f1 = 0, f2 = 0;
  switch (DATIFORZE.MFORZE(I, 1, L)) {
    case 17:
      f1 = VAL_TABELLA(t4, L, s);
      f2 = VAL_TABELLA(t5, L, g.vr);
      break;
    case 18:
      f1 = VAL_TABELLA(t4, L, T);
      f2 = VAL_TABELLA(t5, L, s);
      break;
    case 19:
      f1 = VAL_TABELLA(t4, L, T);
      f2 = VAL_TABELLA(t5, L, g.vr);
      break;
    default:
      break;
  }
  // 5. Positive pushes node 1 away from node 2.
  LUNGO_LINEA(I, f1 * f2, FX, FY);
}

void COPPIA_TAB_DOPPIE(int I, float T, float& C) {
  const int L = DATAB.LIVELLO;
  // 1. The relative angle is followed for all three kinds.
  float d = 0;
  DELTA_ROTAZ(I, d);
  // The table is entered with the opposite sign: d = 0.3 is looked up at -0.3.
  const float s = -d;
  // 2. Relative angular velocity.
  const float w = VEL_RELATIVA(I);
  // 3-4. The two factors.
  const int t4 = DATIFORZE.MFORZE(I, 4, L), t5 = DATIFORZE.MFORZE(I, 5, L);
  float f1 = 0, f2 = 0;
  switch (DATIFORZE.MFORZE(I, 1, L)) {
    case 23:
      f1 = VAL_TABELLA(t4, L, s);
      f2 = VAL_TABELLA(t5, L, w);
      break;
    case 24:
      f1 = VAL_TABELLA(t4, L, T);
      f2 = VAL_TABELLA(t5, L, s);
      break;
    case 25:
      f1 = VAL_TABELLA(t4, L, T);
      f2 = VAL_TABELLA(t5, L, w);
      break;
    default:
      break;
  }
  C = f1 * f2;
}
