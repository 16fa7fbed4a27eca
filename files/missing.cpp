#include "files/missing.h"

#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "guides/copy.h"
#include "laws/leginp.h"
#include "model/datab.h"

void AZZERA_DATI_ASSENTI() {
  LEGINP.VI_VF.fill(0.0f);
  LEGINP.AI_AF.fill(0.0f);
  LEGINP.TYPELEG.fill(0);
  RESET_MASSE();
  RESET_DATIFORZE();
  INIZIAF();
  CANCELLA_INGR_GUIDE();
}

void CANCELLA_INGR_GUIDE() {
  for (int l = 1; l <= 4; ++l) ERASE_TUTTI_INGR(l);
  const int kept = DATAB.LIVELLO;
  for (int l = 1; l <= 4; ++l) {
    DATAB.LIVELLO = l;
    SVUOTA_GUIDE_LIVELLO();
  }
  DATAB.LIVELLO = kept;
}
