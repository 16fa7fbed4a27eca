#include "app/comandod.h"

#include <string>

#include "app/state.h"
#include "app/ui_standins.h"
#include "digitize/digita.h"
#include "files/asksalva.h"
#include "files/missing.h"
#include "forces/datiforze.h"
#include "forces/inerzia.h"
#include "gears/gears.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "kinetostatics/ricerca.h"
#include "laws/leginp.h"
#include "model/datab.h"

bool COMANDO_D(bool ESISTE) {
  // 1. The mechanism present may be saved first.
  if (ESISTE) {
    bool avanti = false;
    ASK_SALVA(std::string(" FASE DI DIGITALIZZAZIONE") + '\0', avanti);
    if (!avanti) return false;
  }
  // 2.-3. The gears and guides of every level erased.
  CANCELLA_INGR_GUIDE();
  // 4.
  LEGINP.VI_VF.fill(0.0f);
  LEGINP.AI_AF.fill(0.0f);
  LEGINP.TYPELEG.fill(0);
  NINGR.fill(0);
  NOMECORRENTE = "";
  // 5.-6.
  SETTITOLO(std::string("D > Digitalizza nuovo Meccanismo") + '\0');
  DIGITA();
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  DINAMICA_OK = false;
  // 7. The new mechanism on the whole screen, with its default masses.
  const int L = DATAB.LIVELLO;
  if (DATAB.NNODI(L) >= 2) {
    SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
    AUTOZOM(DATAB.NNODI(L));
    INIZIAF();
    CIN_RICERCA();
    INITBAR();
    DEF_IN();
    DATIFORZE.TOTFORZE(L) = 0;
  }
  return true;
}
