/*
 * Looks up the unknowns of a gear contact in the INCOGNITE tables, where 0 means that none is
 * assigned.
 */
#include "gears/trovavaringr.h"

#include "kinetostatics/incognite.h"

void TROVAVARINGR(int GEAR, int ELEM, int GENERE, int& INC_C1, int& INC_C2, int& INC_R, bool& TROVATO) {
  const Incognite& I = INCOGNITE;
  TROVATO = true;
  if (GENERE != 0 && GENERE != 1) return;
  TROVATO = false;
  // An index out of range gives TROVATO false and leaves the numbers as they were.
  if (GEAR < 1 || GEAR > 30) return;
  if (GENERE == 1) {
    if (ELEM < 1 || ELEM > 300) return;
    INC_C1 = I.SIS_INGR_C(ELEM, GEAR, 1);
    INC_C2 = I.SIS_INGR_C(ELEM, GEAR, 2);
    TROVATO = INC_C1 != 0 && INC_C2 != 0;
  } else {
    if (ELEM < 1 || ELEM > CIN_MAXELEM) return;
    INC_R = I.SIS_INGR_R(ELEM, GEAR);
    TROVATO = INC_R != 0;
  }
}
