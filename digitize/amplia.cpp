#include "digitize/amplia.h"

#include <memory>
#include <string>

#include "app/scratch.h"
#include "app/scratchnames.h"
#include "digitize/digita1.h"
#include "digitize/tablet.h"
#include "erase/copia.h"
#include "erase/purge.h"
#include "files/image.h"
#include "files/snapshot.h"
#include "forces/inerzia.h"
#include "gears/gearfile.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "kinetostatics/ricerca.h"
#include "model/datab.h"
#include "model/equaut.h"

std::string NOME_AMPLIA() {
  return SCRATCH_NAME(SCR_AMPLIA);
}

void AMPLIA() {
  const int L = DATAB.LIVELLO;
  // The whole mechanism kept in memory for a stop: the scratch copy holds no gears,
  // guides, forces or masses.
  static const std::unique_ptr<CopiaMeccanismo> prima = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*prima);
  // 1.-2.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  const std::string nome = NOME_AMPLIA();
  int u = 0;
  if (WRITC2(nome, false, u) != 0) {
    CANCELLA_FILE_SCRATCH(nome);
    return;
  }
  // 3.-5. The strip's calibration; the window in the work area's proportions.
  MNSET(false);
  float a1, b1, a2, b2;
  if (AREA_LAVORO("File: Assiema / [S]: Amplia()", false, a1, b1, a2, b2)) FINESTRA_AREA_LAVORO(a1, b1, a2, b2);
  // 6. Link ends, masses and forces into the spare level.
  SAVEMASS();
  COPY_DATI_FORZE(L, 0);
  // 7.
  for (;;) {
    const int n = ++DATAB.NNODI(L);
    if (n >= 1 && n <= MAXNODI) DATAB.KOD(n, L) = 0;
    bool accettato = false;
    DIGITA1(accettato);
    if (!accettato) {
      LEGGI_INGR2();
      READC2(nome, false, u);
      RIPRISTINA_COPIA(*prima);
      break;
    }
    CIN_RICERCA();
    DEF_IN();
    INITBAR();
    RECOVERMASS();
    AGGIORNACOPPIE(0);
    COPY_DATI_FORZE(0, L);
    PURGENODI();
    bool ok = false;
    EQUAUT(ok);
    if (!ok) continue;
    SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
    AUTOZOM(DATAB.NNODI(L));
    break;
  }
  // 8.
  CANCELLA_FILE_SCRATCH(nome);
  TABEND();
}
