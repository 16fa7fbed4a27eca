/*
 * Runs the key loop of the forces command: each pass draws the actions as VIS_FORZE directs, reads
 * a key and takes it through a chain of tests that start the entry, editing, listing and deletion
 * routines. The level is read once at the start and serves gravity and deletion throughout.
 * Branches that may alter the loads clear CINETOSTATICA_OK.
 */
#include "forces/intrf.h"

#include <algorithm>
#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "forces/cancella.h"
#include "forces/datiforze.h"
#include "forces/describe.h"
#include "forces/drawforces.h"
#include "forces/entry.h"
#include "forces/masse.h"
#include "forces/modf.h"
#include "graphics/scheme.h"
#include "model/datab.h"

const char* const TASTI_INTRF =
    " Q >\n"
    " TASTI ABILITATI:\n"
    " H :  Help\n"
    " Z :  ZOOM \n"
    " \n"
    " K :  tabulazione forze e coppie\n"
    " W :  Attiva/Disat. visualiz. forze e coppie\n"
    " \n"
    " @ :  campo gravitazionale\n"
    "  I :  introduzione forze e coppie standard\n"
    " T :  introduzione forze e coppie da tabella\n"
    " \n"
    " M :  modifica/cancella forze e coppie\n"
    " X :  cancella tutte le forze e coppie agenti\n"
    " \n"
    " G :  fine\n"
    " ";

namespace {

// Gravity of level L, each component asked with its present value.
void gravita(int L) {
  SHOWGRAVOFF();
  float g = MASSE.GRAVX(L);
  bool annullato = false;
  ASKREAL(0.0f, 0.0f, "Accelerazione Gravitazionale:Comp.Orizz.", "[m/s^2]", g, 0, 0, annullato);
  if (!annullato) {
    MASSE.GRAVX(L) = g;
    CINETOSTATICA_OK = false;
    // The horizontal component is already stored here, so cancelling the second question keeps it;
    // g is loaded again to offer the present vertical value.
    g = MASSE.GRAVY(L);
    ASKREAL(0.0f, 0.0f, "Accelerazione Gravitazionale:Comp. Vert.", "[m/s^2]", g, 0, 0, annullato);
    if (!annullato) {
      MASSE.GRAVY(L) = g;
      CINETOSTATICA_OK = false;
    }
  }
  SHOWGRAVON();
}

// Every action and table of level L, after a yes; gravity, masses and the other
// levels stay.
void cancella_tutto(int L) {
  char si = 'N';
  MESSAGGIONY(std::string("Cancello tutte le Forze e le Coppie ?") + '\0', si);
  if (si != 'Y') return;
  CINETOSTATICA_OK = false;
  // Clamped so that a count out of range cannot carry the loop past the arrays: a total of 25
  // would clear 20 rows.
  const int tot = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  for (int i = 1; i <= tot; ++i) {
    for (int k = 1; k <= 6; ++k) {
      DATIFORZE.MFORZE(i, k, L) = 0;
      DATIFORZE.MFORZE1(i, k, L) = 0.0f;
    }
    DATIFORZE.ANG(i, L) = 0.0f;
  }
  DATIFORZE.TOTFORZE(L) = 0;
  const int ntab = std::clamp(DATIFORZE.NUM_TAB(L), 0, MAX_TAB);
  for (int t = 1; t <= ntab; ++t) AZZERA_TABELLA(DATIFORZE.TABELLA(t, L));
  DATIFORZE.NUM_TAB(L) = 0;
  NUMNOD(false);
  SHOWGRAVON();
  MESSAGGIO(std::string("Tutte le forze e coppie sono state cancellate") + '\0');
}

}  // namespace

void INTRF() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  char c = ' ';
  for (;;) {
    // 1-2.
    DISEGNA_FORZE_COPPIE(DATIFORZE.VIS_FORZE);
    PROMPT(" Q > ", c);
    // 3. The tests in their order; a key left by an earlier one is served by the later.
    if (c == 'H') MENU(0.0f, 1.0f, std::string(TASTI_INTRF) + '\0', c, 0, 7, 5, 10);
    if (c == 'I') {
      INTRODUCI_FORZE();
      CINETOSTATICA_OK = false;
    }
    if (c == 'T') {
      INTRODUCI_FORZE_DA_TABELLA();
      CINETOSTATICA_OK = false;
    }
    if (c == 'Z') {
      NUMNOD(true);
      MARCA();
    }
    if (c == '@') gravita(L);
    if (c == 'W') {
      if (!DATIFORZE.VIS_FORZE) {
        // Drawn again at once by the next pass.
        DATIFORZE.VIS_FORZE = true;
        continue;
      }
      // Switching off needs the scheme redrawn here to remove the actions already drawn; the next
      // pass then calls DISEGNA_FORZE_COPPIE with false.
      DATIFORZE.VIS_FORZE = false;
      NUMNOD(false);
      MARCA();
    }
    if (c == 'K') TABEL1();
    if (c == 'X') cancella_tutto(L);
    if (c == 'M') {
      // The test for G comes after this one, so a G left in c ends the command without another
      // prompt.
      MODF(c);
      CINETOSTATICA_OK = false;
    }
    // 4.
    if (c == 'G') return;
  }
}
