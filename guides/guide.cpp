/*
 * Returns the guide data to its start state: first the levels are emptied, then the two saved
 * lists, and last the counts, cursors and results are cleared.
 */
#include "guides/guide.h"

#include "guides/copy.h"
#include "guides/erase.h"
#include "model/datab.h"

void RESET_GUIDE() {
  const int kept = DATAB.LIVELLO;
  for (int l = 1; l <= 4; ++l) {
    DATAB.LIVELLO = l;
    SVUOTA_GUIDE_LIVELLO();
  }
  DATAB.LIVELLO = kept;
  for (REC_GUIDA** lista : {&GUIDE_UNDO, &GUIDE_SCAMBIO}) {
    const int sel = lista == &GUIDE_UNDO ? 2 : 3;
    // The guard ends the loop after 100000 passes should an erasure ever leave the head in place.
    for (int guard = 0; *lista && guard < 100000; ++guard) {
      GUIDA_CORR = *lista;
      SUB_ERASE_GUIDA(sel, false);
    }
  }
  NUM_GUIDA.fill(0);
  NUM_CURVE.fill(0);
  EVIDENZIA_GUIDA.fill(0);
  GUIDA_CORR = GUIDA_ULTIMA = GUIDA_TMP = GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  TRATTO_CORR = TRATTO_VIC = TRATTO_NUOVO = nullptr;
  PAR_TRATTO = ParTratto{};
  NODO_LETTO = 0;
  S_GUIDA = 0.0f;
  NODO_GUIDA = 0;
  LISTA_VUOTA = false;
  GEOGUIDA = Geoguida{};
  OBLIA_TRATTI_NODI();
}
