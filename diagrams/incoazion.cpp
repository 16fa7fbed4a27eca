/*
 * Looks up the numbers of the driver unknowns in the index tables SIS_R and SIS_L of the
 * kinetostatic solution. ALIN waits for a key and sends the node either to the reaction pick or to
 * GETINCO_LINEARI. GETINCO_ROTANTI works on its own, for rotary drivers.
 */
#include "diagrams/incoazion.h"

#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "kinetostatics/fout.h"
#include "kinetostatics/incognite.h"
#include "model/accessors.h"
#include "model/datab.h"

void GETINCO_ROTANTI(int LINK, int LINK2, int REL, int& IX, int& IY, int& IM, int& FOUND) {
  const Incognite& I = INCOGNITE;
  IX = 0;
  IY = 0;
  FOUND = 0;
  if (LINK < 1 || LINK > CIN_MAXELEM) return;
  if (REL != 1) {
    // IM is written only together with FOUND = 1; otherwise it keeps the caller's value.
    IM = I.SIS_R(LINK, 1);
    FOUND = 1;
    return;
  }
  if (LINK2 < 1 || LINK2 > CIN_MAXELEM || I.NCOL_AZROT < 2) return;
  // The search starts at column 2, and the first column in which both links are marked wins.
  for (int k = 2; k <= I.NCOL_AZROT && k <= 20; ++k) {
    if (I.AZROT(LINK, k) == 1 && I.AZROT(LINK2, k) == 1) {
      IM = I.SIS_R(LINK, k);
      FOUND = 1;
      return;
    }
  }
}

void GETINCO_LINEARI(int& NODE, int& IX, int& IY, int& IM) {
  const Incognite& I = INCOGNITE;
  NODE = ILAST(NODE);
  int nn = DATAB.NNODI(DATAB.LIVELLO);
  if (nn > 300) nn = 300;
  // Row nn + 1 of SIS_L holds the node of each driver.
  int d = 0;
  for (int i = 1; i <= I.NLINAZ && i <= CIN_MAXLIN; ++i)
    if (I.SIS_L(nn + 1, i, 1) == NODE) d = i;
  IM = 0;
  if (d == 0 || NODE < 1 || NODE > 300) {
    ERRORE(std::string("Debug -> in getInco_lineari") + '\0');
    IX = IY = 0;
    return;
  }
  IX = I.SIS_L(NODE, d, 1);
  IY = I.SIS_L(NODE, d, 2);
}

void ALIN(int& NODE, int& LINK, int& IX, int& IY, int& IM, int& SCELTA) {
  LINK = 0;
  for (;;) {
    char k = 0;
    COMANDO(std::string("SCEGLI OPZIONE\n R : Reazioni Vincolari\n M : Incognite Movente") + '\0', k);
    if (k == 27) return;
    if (k == 'R') {
      SCELTA = 1;
      bool esc = false;
      RVINC(NODE, LINK, IX, IY, IM, esc);
      if (esc) SCELTA = -1;
      return;
    }
    if (k == 'M') {
      SCELTA = 0;
      GETINCO_LINEARI(NODE, IX, IY, IM);
      return;
    }
  }
}
