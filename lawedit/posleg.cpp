/*
 * Draws the law icons of the current level and turns a cursor pick into a law number. POSLEG
 * redraws first, so the centres it compares with the pick are fresh.
 */
#include "lawedit/posleg.h"

#include <cmath>

#include "app/cursor.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "laws/cooinp.h"
#include "laws/leginp.h"
#include "model/datab.h"

void ICONE_LEGGI(Posleg& P) {
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i) {
    COOINP(i, P.XC(i), P.YC(i), DIM_SIMBOLO);
    const int k = LEGINP.ISOTTP(i, L);
    INK(static_cast<int16_t>(k >= 1 && k <= 4 ? COL_LEG[k - 1] : COL_LEG[0]));
    CERCHI(P.XC(i), P.YC(i), DIM_SIMBOLO, 0.0f, 6.2831855f, 6);
  }
}

void POSLEG(std::string_view PROMPT, int& LEGGE, char& KEY) {
  const int L = DATAB.LIVELLO;
  LEGGE = 0;
  ICONE_LEGGI(POSLEG_STATO);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float x = (x1 + x2) / 2, y = (y1 + y2) / 2;
  VCURSR_B(1, PROMPT, x, y, KEY);
  if (KEY == 27) return;
  const float R = DIM_SIMBOLO;
  // Where icons overlap the lowest index wins; the bound of 40 is the size of XC and YC.
  for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i)
    if (std::fabs(POSLEG_STATO.XC(i) - x) <= R && std::fabs(POSLEG_STATO.YC(i) - y) <= R) {
      LEGGE = i;
      return;
    }
}
