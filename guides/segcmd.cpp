#include "guides/segcmd.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "guides/geometry.h"
#include "guides/segdlg.h"
#include "guides/draw.h"
#include "guides/erase.h"
#include "guides/pick.h"
#include "model/datab.h"
#include "platform/ui.h"

namespace {

std::string con_nul(const char* s) { return std::string(s) + '\0'; }

int curve(const REC_GUIDA* G) {
  const int L = DATAB.LIVELLO;
  return G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE ? NUM_CURVE(G->NUMERO, L) : 0;
}

// A cursor point and the segment under it (GUIDA_CORR, TRATTO_CORR); false on Escape
// or a miss (after a redraw).
bool scegli_tratto(const char* prompt, bool& fuga) {
  float x = 0, y = 0;
  char k = 0;
  fuga = false;
  VCURSR(1, con_nul(prompt), x, y, k);
  if (k == 27) {
    fuga = true;
    return false;
  }
  int trovato = 0, modo = 2, est = 0;
  TROVA(x, y, trovato, modo, est, false);
  if (trovato == 0 || GUIDA_CORR == nullptr || TRATTO_CORR == nullptr) {
    NUMNOD(false);
    return false;
  }
  return true;
}

}  // namespace

void CANCELLA_GUIDA(bool TIENI_UNO) {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr || G->TRATTO_ORIG == nullptr) return;
  const int n = curve(G);
  if (TIENI_UNO && n == 1) return;
  if (n == 1) {
    TRATTO_CORR = G->TRATTO_ORIG;
  } else {
    const char* testo = "Selezionare il tratto della guida da eliminare ";
    if (platform::ui().message_box(testo, "ELIMINA TRATTO", platform::MB_OK) != platform::IDOK) return;
    EVIDENZIA();
    bool fuga = false;
    if (!scegli_tratto(testo, fuga)) return;
  }
  bool ultimo = false;
  if (GUIDA_CORR->CHIUSA != 0)
    APRI_GUIDA(false);
  else
    ELIMINA_TRATTO(ultimo, false);
  if (ultimo) SUB_ERASE_GUIDA(0, true);
  NUMNOD(false);
}

void AGGIUNGI_CURVE() {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr || G->TRATTO_ORIG == nullptr) return;
  // 1. A closed guide takes no segment.
  if (G->CHIUSA == 1) {
    platform::ui().message_box("Guida chiusa: modifica non consentita", "AGGIUNGI TRATTO", platform::MB_OK);
    return;
  }
  // 2. The segment next to which the new one goes.
  if (curve(G) > 1) {
    EVIDENZIA();
    bool fuga = false;
    if (!scegli_tratto("Selezionare il tratto della guida adiacente al tratto da aggiungere", fuga)) return;
  } else {
    TRATTO_CORR = G->TRATTO_ORIG;
  }
  REC_TRATTO* T = TRATTO_CORR;
  // 3.-4. Its two ends marked; the side asked until a pick falls in one's square.
  const float r = DIM_SIMBOLO / 1.5f;
  INK(1);
  CERCHI(T->X1, T->Y1, r, 0.0f, PIG_2PI, 10);
  INK(2);
  CERCHI(T->X2, T->Y2, r, 0.0f, PIG_2PI, 10);
  int lato = 0;
  while (lato == 0) {
    float x = T->X2, y = T->Y2;
    char k = 0;
    VCURSR(1, con_nul("Selezionare il lato"), x, y, k);
    if (k == 27) {
      NUMNOD(false);  // the markers go with the abandoned command
      return;
    }
    if (std::fabs(x - T->X2) <= r && std::fabs(y - T->Y2) <= r)
      lato = 1;
    else if (std::fabs(x - T->X1) <= r && std::fabs(y - T->Y1) <= r)
      lato = -1;
  }
  // 5. The new segment in the dialog.
  int annullato = 0;
  DLG_SPLINE(lato, 0, 0, annullato);
  if (annullato != 0) NUMNOD(false);  // a segment added redraws the level itself
}

void MOD_TRATTO(int& RESULT) {
  RESULT = 1;
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr || G->TRATTO_ORIG == nullptr) return;
  if (curve(G) == 1 || G->CHIUSA != 0) {
    // One segment, or a closed guide: only its origin segment can change.
    TRATTO_CORR = G->TRATTO_ORIG;
  } else {
    EVIDENZIA();
    bool fuga = false;
    if (!scegli_tratto("Selezionare il tratto della guida da modificare", fuga)) return;
  }
  // The side follows the segment's own sign (also for a guide's only segment when it
  // lies below the reference point).
  const int lato = TRATTO_CORR->INDICE < 1 ? -1 : 1;
  DLG_SPLINE(lato, TRATTO_CORR->TIPO, 2, RESULT);
}
