/*
 * Runs the guide menu as a loop: pick a guide, read a one-letter command, carry it out on that
 * guide and ask again. The chosen guide lives in a local pointer and is copied to GUIDA_CORR
 * before a command that works on it, since the shared cursors change in between. Creating,
 * duplicating and erasing need no selection and can be called from the picking prompt.
 * EVIDENZIA_GUIDA holds 3 for the selected guide and 7 for the others.
 */
#include "guides/submenu.h"

#include "app/cursor.h"
#include "app/messages.h"
#include "graphics/scheme.h"
#include "guides/draw.h"
#include "guides/erase.h"
#include "guides/fillet.h"
#include "guides/guide.h"
#include "guides/move.h"
#include "guides/pick.h"
#include "guides/segcmd.h"
#include "guides/segdlg.h"
#include "model/datab.h"
#include "platform/ui.h"

namespace {

std::string con_nul(const char* s) { return std::string(s) + '\0'; }

// Takes the selection mark off the guides of the level; the second bound keeps the index within
// MAX_GUIDE.
void colori_normali(bool ridisegna) {
  const int L = DATAB.LIVELLO;
  for (int g = 1; g <= NUM_GUIDA(L) && g <= MAX_GUIDE; ++g) EVIDENZIA_GUIDA(g) = 7;
  if (ridisegna) {
    DISEGNA_GUIDE(-1, 0);
    NUMNOD(false);
  }
}

// G is compared and never read, so the test also works for a guide whose record has just been
// removed.
bool nella_lista(const REC_GUIDA* G) {
  for (REC_GUIDA* H = VETTINI_GUIDA(DATAB.LIVELLO); H != nullptr; H = H->SUCC)
    if (H == G) return true;
  return false;
}

// Whether a slider of the level runs on guide G.
bool con_carrello(const REC_GUIDA* G) {
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= DATAB.NNODI(L) && i <= MAXNODI; ++i) {
    // The range test on p comes before KOD is indexed with it, since PUMEC may hold a value that
    // is not a node number.
    const int p = DATAB.PUMEC(i, L);
    if (p >= 1 && p <= MAXNODI && DATAB.KOD(p, L) == KOD_GUIDA && p == G->NODO_RIF) return true;
  }
  return false;
}

}  // namespace

// The starred commands are the ones the picking prompt of SUB_GUIDA accepts without a selected
// guide; the two must be kept in step.
std::string TESTO_AIUTO_GUIDE() {
  const char* righe[] = {"I   : Inserisce una nuova guida(*)",
                         "A   : Aggiunge un tratto alla guida",
                         "M   : Modifica una guida",
                         "R   : Raccorda una guida",
                         "C   : Cancella un tratto di guida",
                         "E   : Elimina la guida(*)",
                         "D   : Duplica la guida(*)",
                         "______________________________________",
                         "ESC : Esce dal menu di inserimento guide",
                         "_______________________________________",
                         "H   : help ",
                         "_______________________________________",
                         "(*) : Comandi sempre attivi"};
  std::string s;
  for (const char* r : righe) s += std::string(r) + '\n';
  return s;
}

void SUB_GUIDA() {
  const int L = DATAB.LIVELLO;
  // Cleared on entry so that a true value found after a deletion comes from this run of the menu.
  LISTA_VUOTA = false;
  const std::string aiuto = TESTO_AIUTO_GUIDE() + '\0';
  // The selected guide, held here: every redraw moves the shared cursors.
  REC_GUIDA* scelta = nullptr;
  float x = 0, y = 0;
  for (;;) {
    char c = 0;
    // An empty level goes straight to creation. Giving up there leaves the menu, so this cannot
    // repeat endlessly.
    if (NUM_GUIDA(L) == 0) {
      c = 'I';
    } else if (scelta == nullptr) {
      // Selection of a guide, or one of the commands that need none.
      for (;;) {
        // With no current guide TROVA starts from the first one of the level; a cursor left by an
        // earlier command would shift the start of the search.
        GUIDA_CORR = nullptr;
        TRATTO_CORR = nullptr;
        GUIDA_TMP = nullptr;
        TRATTO_VIC = nullptr;
        char k = 0;
        VCURSR(1, con_nul("Seleziona una guida ('I' nuova guida, 'D' duplica guida,'E' elimina guida)"), x, y, k);
        if (k == 'I' || k == 'E' || k == 'D') {
          c = k;
          break;
        }
        if (k == 27) {
          colori_normali(true);
          return;
        }
        if (k == 'H') {
          MESSAG_HELP(con_nul("-Comandi guide-"), "Tasti abilitati:\n" + aiuto);
          continue;
        }
        // Capital H is the help key; the small letter is skipped here so that it is not taken for
        // a pick, as other keys are.
        if (k == 'h') continue;
        int trovato = 0, modo = 1, est = 0;
        TROVA(x, y, trovato, modo, est, false);
        if (trovato == 0 || GUIDA_CORR == nullptr) continue;
        if (con_carrello(GUIDA_CORR)) {
          platform::ui().message_box("Guida con carrello: modifica  possibile solo dal menu di MODIFCA",
                                     "SELEZIONA GUIDA", platform::MB_OK);
          continue;
        }
        scelta = GUIDA_CORR;
        if (scelta->NUMERO >= 1 && scelta->NUMERO <= MAX_GUIDE) EVIDENZIA_GUIDA(scelta->NUMERO) = 3;
        DISEGNA_GUIDE(-1, 0);
        break;
      }
    }
    // c is still 0 when a guide is selected and no command was given at the picking prompt, so the
    // command is asked for now.
    if (c == 0) {
      int nodo = 0;
      DAMMINODO(2, con_nul(" GUIDE >  "), x, y, nodo, c, 1);
    }
    const bool vuoto = NUM_GUIDA(L) == 0;
    switch (c) {
      case 'C':
        if (vuoto || scelta == nullptr) return;
        GUIDA_CORR = scelta;
        CANCELLA_GUIDA(false);
        NUMNOD(false);
        // With no guide left there is nothing to select, and going round again would open the
        // creation of a new guide.
        if (LISTA_VUOTA || NUM_GUIDA(L) == 0) return;
        if (!nella_lista(scelta)) scelta = nullptr;  // its last segment went with it
        break;
      case 'D': {
        if (vuoto) return;
        int annullato = 1;
        DUPLICA_GUIDA(annullato);
        if (annullato == 1) {
          colori_normali(true);
          return;
        }
        // The guide with the last number gets the unselected mark; scelta does not change, so the
        // selection stays where it was.
        if (NUM_GUIDA(L) >= 1 && NUM_GUIDA(L) <= MAX_GUIDE) EVIDENZIA_GUIDA(NUM_GUIDA(L)) = 7;
        NUMNOD(false);
        break;
      }
      case 'R':
        if (vuoto || scelta == nullptr) return;
        GUIDA_CORR = scelta;
        RACCORDA_GUIDA();
        break;
      case 'E': {
        if (vuoto) return;
        const char* testo = "Selezionare la guida da eliminare";
        if (platform::ui().message_box(testo, "ELIMINA TRATTO", platform::MB_OK) != platform::IDOK) return;
        char k = 0;
        VCURSR(1, con_nul(testo), x, y, k);
        if (k == 27) return;
        // Any guide can be erased, not just the selected one, so the pick starts from clean
        // cursors.
        GUIDA_CORR = nullptr;
        TRATTO_CORR = nullptr;
        int trovato = 0, modo = 2, est = 0;
        TROVA(x, y, trovato, modo, est, false);
        if (trovato != 0 && GUIDA_CORR != nullptr) SUB_ERASE_GUIDA(0, true);
        NUMNOD(false);
        // The menu ends after a hit or a miss, so scelta is not used again when it may be the
        // guide just erased.
        return;
      }
      case 'I': {
        if (NUM_GUIDA(L) >= MAX_GUIDE) {
          ERRORE("NUMERO MASSIMO DI GUIDE (100) SUPERATO: GUIDA NON CREATA");
          return;
        }
        // A guide needs one more node for its reference: with MAXNODI - 1 nodes there is room,
        // with MAXNODI there is not. A level with no nodes is refused too.
        if (DATAB.NNODI(L) < 1 || DATAB.NNODI(L) + 1 > MAXNODI) {
          ERRORE("NUMERO MASSIMO DI NODI (300) SUPERATO: GUIDA NON CREATA");
          return;
        }
        // The count is raised before the dialog, so the builder runs with the new guide included,
        // and lowered again if the user gives up.
        ++NUM_GUIDA(L);
        // DLG_SPLINE loads PAR_TRATTO just for a changed segment; without this reset a new guide
        // would start from the measures of the last one handled.
        AZZERA();
        int annullato = 1;
        DLG_SPLINE(1, 0, 1, annullato);
        if (annullato == 1) {
          --NUM_GUIDA(L);
          return;
        }
        if (NUM_GUIDA(L) <= MAX_GUIDE) EVIDENZIA_GUIDA(NUM_GUIDA(L)) = 3;
        DISEGNA_GUIDE(-1, 0);
        // The guide just created is the last of the list and becomes the selected one, so commands
        // can follow without a pick.
        scelta = VETTFIN_GUIDA(L);
        break;
      }
      case 'A':
        if (vuoto || scelta == nullptr) return;
        GUIDA_CORR = scelta;
        AGGIUNGI_CURVE();
        break;
      case 'M': {
        if (vuoto || scelta == nullptr) return;
        GUIDA_CORR = scelta;
        int annullato = 1;
        MOD_TRATTO(annullato);
        // Redrawn whether the change was made or given up, which also removes the highlighting
        // used for the pick.
        NUMNOD(false);
        break;
      }
      case 'H':
        MESSAG_HELP(con_nul("-Comandi guide-"), "Tasti abilitati:\n" + aiuto);
        break;
      case 27:
        // The guides and the level drawn again: markers of the commands go with it.
        colori_normali(NUM_GUIDA(L) > 0);
        return;
      default:
        break;
    }
  }
}
