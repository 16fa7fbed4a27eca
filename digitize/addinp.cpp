#include "digitize/addinp.h"

#include "app/messages.h"
#include "digitize/digstate.h"
#include "digitize/mondo.h"
#include "gears/draw.h"
#include "graphics/scheme.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

void rifiuto(std::string_view testo, int& MODE) {
  ERRORE(testo);
  TIPO_MOV_DIG = 0;
  MODE = -1;
}

}  // namespace

void ADDINP(float X, float Y, int& MODE, bool) {
  const int L = DATAB.LIVELLO;
  // 1. The table is full.
  if (MODE == 0 && LEGINP.NINP(L) >= 40) {
    rifiuto(" TROPPI MOVENTI ??? ", MODE);
    return;
  }
  if (MODE != 0 || TIPO_MOV_DIG != 1) {
    TIPO_MOV_DIG = 0;
    MODE = -1;
    return;
  }
  // 2. The link under the point.
  int n1 = 0, manca = 1;
  CEAP1(X, Y, n1, manca, MONDO_DIG());
  if (n1 == 0) {
    rifiuto("  ASTA NON RICONOSCIUTA ", MODE);
    return;
  }
  const int k = DATAB.KOD(n1, L);
  if (k == KOD_DIREZIONE_TERRA || k == KOD_DIREZIONE_ASTA) {
    rifiuto("ASTA NON AMMESSA ", MODE);
    return;
  }
  for (int j = 1; j <= LEGINP.NINP(L) && j <= 40; ++j)
    if (LEGINP.ITIPO(j, L) != 2 && LEGINP.NODINP1(j, L) == n1) {
      rifiuto(" MOVENTE GIA' ASSEGNATO ", MODE);
      return;
    }
  // 5. The new driver with the default law.
  const int j = ++LEGINP.NINP(L);
  LEGINP.NODINP2(j, L) = 0;
  LEGINP.ITIPO(j, L) = TIPO_MOV_DIG;
  LEGINP.NODINP1(j, L) = n1;
  DEFLEG(j);
  DISE3(j);
  DISEGNA_INGR();
  TIPO_MOV_DIG = 0;
}
