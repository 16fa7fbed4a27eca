// J of the modify command: the guide sub-menu. The user selects a guide of the
// current level, then edits it; every edit that changes it is followed by a
// re-assembly that carries the sliders from the old shape to the new one, with the
// old shape put back in the level and the edited one in the scratch list.
#include <string>
#include <utility>

#include "app/cursor.h"
#include "app/messages.h"
#include "graphics/scheme.h"
#include "guides/copy.h"
#include "guides/draw.h"
#include "guides/info.h"
#include "guides/fillet.h"
#include "guides/segcmd.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "modify/modme.h"
#include "modify/modstate.h"
#include "modify/undo.h"
#include "platform/ui.h"

namespace {

std::string con_nul(std::string s) { return s + '\0'; }

void colore_normale() {
  const int L = DATAB.LIVELLO;
  for (int g = 1; g <= NUM_GUIDA(L) && g <= MAX_GUIDE; ++g) EVIDENZIA_GUIDA(g) = 7;
  DISEGNA_GUIDE(-1, 0);
}

// The re-assembly after an edit: the level gets back the guides of the undo copy,
// the scratch list keeps the edited ones.
Dopo rimonta(int nodo) {
  StatoModifica& S = MODSTATO;
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= 204; ++i) std::swap(KINVET.SVETT(i), DATIUNDO.SVETTUNDO(i));
  if (NUM_GUIDA(L) > 0) {
    SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
    GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
    METTI_GUIDE_LIVELLO(GUIDE_UNDO);
  }
  S.TORNA_GUIDE = true;
  return RIMONTAGGIO(nodo, S.NODO2, 0.0f, 0.0f);
}

}  // namespace

Dopo MOD_CMD_J(bool RIENTRO) {
  StatoModifica& S = MODSTATO;
  const int L = DATAB.LIVELLO;
  if (!RIENTRO) {
    S.NODO = 0;
    S.NODO2 = 0;
    S.GUIDA_TROVATA = false;
  }
  for (;;) {
    // Re-entry point.
    if (S.TORNA_GUIDE) {
      S.GUIDA = nullptr;
      for (REC_GUIDA* g = VETTINI_GUIDA(L); g != nullptr; g = g->SUCC)
        if (g->NUMERO == S.INDICE_GUIDA) {
          S.GUIDA = g;
          break;
        }
    } else if (!S.GUIDA_TROVATA) {
      GUIDA_CORR = nullptr;
      TRATTO_CORR = TRATTO_VIC = nullptr;
      GUIDA_TMP = nullptr;
      for (;;) {
        float x = S.XC, y = S.YC;
        char k = ' ';
        VCURSR(1, con_nul("Selezionare una guida"), x, y, k);
        if (k == 27) {
          S.TORNA_GUIDE = false;
          colore_normale();
          return Dopo::Menu;
        }
        int trovato = 0, modo = 1, est = 0;
        TROVA(x, y, trovato, modo, est, true);
        if (trovato == 0 || GUIDA_CORR == nullptr) {
          platform::ui().message_box("Selezionare una guida", "SELEZIONA GUIDA", platform::MB_OK);
          continue;
        }
        S.GUIDA = GUIDA_CORR;
        S.INDICE_GUIDA = GUIDA_CORR->NUMERO;
        if (S.INDICE_GUIDA >= 1 && S.INDICE_GUIDA <= MAX_GUIDE) EVIDENZIA_GUIDA(S.INDICE_GUIDA) = 3;
        DISEGNA_GUIDE(-1, 0);
        S.GUIDA_TROVATA = true;
        break;
      }
    }
    // Prompt.
    float x = S.XC, y = S.YC;
    int nodo = 0;
    char c = ' ';
    DAMMINODO(2, con_nul(" GUIDE >  "), x, y, nodo, c, 1);
    S.XC = x;
    S.YC = y;
    S.NODO = nodo;
    switch (c) {
      case 27:
        S.TORNA_GUIDE = false;
        colore_normale();
        return Dopo::Menu;
      case 'I':
        GUIDA_CORR = S.GUIDA;
        GUIDA_INFO();
        break;
      case 'M': {
        SALVUNDO(true);
        GUIDA_CORR = S.GUIDA;
        int esito = 1;
        MOD_TRATTO(esito);
        if (S.GUIDA != nullptr) S.NODO2 = S.GUIDA->NODO_RIF;
        if (esito == 0) return rimonta(nodo);
        NUMNOD(false);
        break;
      }
      case 'A':
        SALVUNDO(true);
        GUIDA_CORR = S.GUIDA;
        AGGIUNGI_CURVE();
        return rimonta(nodo);
      case 'C':
        SALVUNDO(true);
        GUIDA_CORR = S.GUIDA;
        CANCELLA_GUIDA(true);
        return rimonta(nodo);
      case 'R':
        SALVUNDO(true);
        GUIDA_CORR = S.GUIDA;
        RACCORDA_GUIDA();
        return rimonta(nodo);
      case 'H':
        MESSAG_HELP(con_nul("-Comandi guide-"), "Tasti abilitati:\n" + TASTI_GUIDE());
        break;
      case 'U':
        RIPUNDO();
        NUMNOD(false);
        break;
      default:
        break;
    }
  }
}
