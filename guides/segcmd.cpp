#include "guides/segcmd.h"

#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "graphics/scheme.h"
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

void AGGIUNGI_CURVE() { MESSAGGIO(std::string("Aggiungi un tratto alla guida: non ancora disponibile.") + '\0'); }

void MOD_TRATTO(int& RESULT) {
  MESSAGGIO(std::string("Modifica guida: non ancora disponibile.") + '\0');
  RESULT = 1;
}
