/*
 * Runs the key loop of the table command and builds action entries whose force or couple comes
 * from tables read from file. For T, N, B, L, V and S an entry is created first, then a sequence
 * of steps fills it: nodes or links in columns 2 and 3, table slots in columns 4 and 5, while the
 * evaluation modes go into the tables themselves. The steps must work on the level's last entry,
 * because the table reader links its slot there. A step that is cancelled or fails makes the loop
 * undo the entry and its tables together.
 */
#include <cstdio>
#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "app/picks.h"
#include "files/archlist.h"
#include "files/directories.h"
#include "forces/cancella.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/describe.h"
#include "forces/drawforces.h"
#include "forces/entry.h"
#include "forces/entrycommon.h"
#include "forces/forcop.h"
#include "forces/marks.h"
#include "forces/tabcmd.h"
#include "forces/tabdoppie.h"
#include "forces/tabfile.h"
#include "forces/tabmodes.h"
#include "graphics/scheme.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace ingresso {

void abbandona(int N, int NT0) {
  const int L = DATAB.LIVELLO;
  // A table read for the entry goes with it: its slot must not stay in use.
  for (int c = 4; c <= 5; ++c) {
    // Columns are read before the entry is dropped; a value outside 1..MAX_TAB names no table and
    // is skipped.
    const int t = DATIFORZE.MFORZE(N, c, L);
    if (t >= 1 && t <= MAX_TAB) AZZERA_TABELLA(DATIFORZE.TABELLA(t, L));
  }
  // NT0 is the count from before the entry: with 5 tables, a T entry that read slots 6 and 7 goes
  // back to 5. If a free slot was reused at a full count, the count had not moved and stays the
  // same.
  DATIFORZE.NUM_TAB(L) = NT0;
  DECNUMFORZE();
}

// Asks the modes once and writes them to each table the entry links, so the X and Y tables of a T
// entry share them. Escape leaves interp at 0: no table is touched and the caller abandons the
// entry.
bool modi(int N) {
  const int L = DATAB.LIVELLO;
  int interp = 0, fuori = 0;
  MODALITA_CALCOLO_TABELLA(interp, fuori);
  if (interp == 0) return false;
  for (int c = 4; c <= 5; ++c) {
    const int t = DATIFORZE.MFORZE(N, c, L);
    if (t < 1 || t > MAX_TAB) continue;
    DATIFORZE.TABELLA(t, L).MODO_INTERP = int16_t(interp);
    DATIFORZE.TABELLA(t, L).MODO_FUORI = int16_t(fuori);
  }
  return true;
}

}  // namespace ingresso

using namespace ingresso;

namespace {

// Only the column is passed on: the slot lands in the entry numbered TOTFORZE, so no other entry
// may be added between nuova_voce and this call.
bool tabella(int col) {
  bool ok = false;
  NOME_FILE_TAB(ok, col);
  return ok;
}

// The steps of each key for entry n; false when the entry is to be abandoned.
bool voce(char key, int n) {
  const int L = DATAB.LIVELLO;
  auto M = [&](int c) -> int& { return DATIFORZE.MFORZE(n, c, L); };
  auto M1 = [&](int c) -> float& { return DATIFORZE.MFORZE1(n, c, L); };
  int a = 0, b = 0;
  switch (key) {
    case 'T': {
      char ch = ' ';
      PUNT_N(a, ch, 3);
      if (ch == 27) return false;
      M(2) = a;
      M(3) = a;
      CERCHIANODO(a, 1);
      MESSAGGIO(z(" Introdurre la tabella della componente X"));
      if (!tabella(4)) return false;
      MESSAGGIO(z(" Introdurre la tabella della componente Y"));
      // A cancel here comes after the X table is already linked in column 4; abbandona finds it
      // there and clears it too.
      if (!tabella(5)) return false;
      M(6) = 1;
      return modi(n);
    }
    case 'N':
    case 'B': {
      const bool el = key == 'N';
      const char* t = el ? " FORZA ELASTICA NON LINEARE :  " : " FORZA VISCOSA NON LINEARE :  ";
      if (!nodo(t, 1, a, 1)) return false;
      M(2) = a;
      do {
        // The second node is asked again until it differs from the first; a cancel still leaves at
        // once.
        if (!nodo(t, 2, b, 1)) return false;
      } while (b == a);
      M(3) = b;
      if (!tabella(4)) return false;
      M(6) = 1;
      if (!modi(n)) return false;
      DISFOR(a, b, el ? 6 : 9, n);
      // The distance is divided by 1000 to be offered in m, so 250 becomes 0.25. Only the elastic
      // key stores this value.
      if (el) M1(2) = reale("Forza elastica NL: PREALLUNGAMENTO ?", "m", GETDISTANCE(a, b, false) / 1000.0f);
      return true;
    }
    case 'L':
    case 'V': {
      const bool el = key == 'L';
      const char* t = el ? " COPPIA ELASTICA NON LINEARE :  " : " COPPIA VISCOSA NON LINEARE :  ";
      if (!asta(t, 1, a, el)) return false;
      M(2) = a;
      if (!asta(t, 2, b, el)) return false;
      // The same link picked twice is stored as 0 in column 3, which selects the single-link
      // drawing below.
      M(3) = b == a ? 0 : b;
      if (!tabella(4)) return false;
      M(6) = 1;
      if (!modi(n)) return false;
      if (el) {
        float ang = 0.0f;
        // Receives the entry number and not the links, so columns 2 and 3 are filled before it.
        INIT_DELTA_ANG(n, ang);
        char riga[64];
        std::snprintf(riga, sizeof riga, "Angolo iniziale [gradi] =%11.6f\n", double(ang));
        M1(2) = reale(std::string("Coppia elastica: ") + riga + "ANGOLO INDEFORMATA ?", "gradi", ang);
      }
      if (M(3) == 0)
        DISCOPB(a, el ? 6 : 9, 0);
      else
        DISREL(a, M(3), el ? 6 : 9, 0);
      return true;
    }
    case 'S': {
      if (!asta(" ", 3, a, false)) return false;
      M(2) = a;
      M(3) = 0;
      if (!tabella(4)) return false;
      M(6) = 1;
      if (!modi(n)) return false;
      DISCOPB(a, 4, 0);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void INTRODUCI_FORZE_DA_TABELLA() {
  static const char* const aiuto[] = {" Introduzione tabelle > ",
                                      " ",
                                      " TASTI ABILITATI:",
                                      " H :  Help",
                                      " Z :  ZOOM ",
                                      " W :  Attiva/Disat. visualiz. forze e coppie",
                                      " K :  tabulazione forze e coppie",
                                      " ",
                                      " P :  Plotta il grafico di una tabella",
                                      " E :  elenco delle tabelle su file o in memoria",
                                      " ",
                                      " N :  Forze elastiche (Grigio)",
                                      " B :    \"   viscose (Verde)",
                                      " ",
                                      " L :  Coppie elastiche (Grigio)",
                                      " V :     \"   viscose (Verde)",
                                      " ",
                                      " D :  Tabelle doppie - Forze e Coppie",
                                      " ",
                                      " T :  forze dipendenti dal tempo (Blu)",
                                      " S :  coppie dipendenti dal tempo (Blu)",
                                      " ",
                                      " M :  Masse Concentrate non costanti (Blu)",
                                      " J  :  Momenti d'inerzia non costanti (Blu)",
                                      " ",
                                      " G | [ESC] :  fine",
                                      " "};
  const int L = DATAB.LIVELLO;
  DISEGNA_FORZE_COPPIE(DATIFORZE.VIS_FORZE);
  char c = 'H';
  for (;;) {
    // The menu puts the pressed key in c, and the switch acts on it in the same pass; starting
    // from 'H' shows the menu on entry.
    if (c == 'H') MENU(0.0f, 1.0f, TESTO_MENU(aiuto), c, 0, 7, 5, 10);
    switch (c) {
      case 'W':
      case 'K':
      case 'Z':
        tasto_vista(c);
        break;
      case 'E':
        ELENCA_FIL(" Elenco dei file *.TAB presenti su disco : \n\n     Files : \n", GET_DIR_ARCH(), ".tab");
        ELENCA_TAB();
        break;
      case 'P':
        PLOT_TAB();
        break;
      case '!':
        SCRIVI_SPLINE();
        break;
      case 'M':
        INTRO_MASSE_DIPENDENTI();
        break;
      case 'J':
        INTRO_MOM_INERZ_DIP();
        break;
      case 'D':
        INTRO_TAB_DOPPIE_SW();
        break;
      case 'T':
      case 'N':
      case 'B':
      case 'L':
      case 'V':
      case 'S': {
        static const char tasti[] = "TNBLVS";
        // Runs parallel to tasti: 'B' is at index 2 and gives type 9. The case labels are the same
        // six keys, so find always succeeds.
        static const int tipi[] = {14, 8, 9, 10, 11, 15};
        // Taken before any table is read, as abbandona needs the earlier count.
        const int nt0 = DATIFORZE.NUM_TAB(L);
        int n = 0;
        // Without a new entry there is nothing to undo; the break leaves the switch, not the loop.
        if (!nuova_voce(tipi[std::string_view(tasti).find(c)], n)) break;
        if (!voce(c, n)) abbandona(n, nt0);
        break;
      }
      case 'G':
      case 27:
        return;
      default:
        break;
    }
    // Redrawn after every key that does not end the command, so an abandoned entry's marks are not
    // left to the next prompt.
    DISEGNA_FORZE_COPPIE(DATIFORZE.VIS_FORZE);
    PROMPT("Introduzione tabelle >", c);
  }
}
