/*
 * Lets the user add actions to the current level by keys, picks on the scheme and value dialogs.
 * INTRODUCI_FORZE redraws, reads a key, reserves a row with nuova_voce and has voce fill it, then
 * activates the row or gives it back. The helpers of namespace ingresso wrap the dialogs and turn
 * ESC on a pick into false. Rows are written in place in DATIFORZE, so an entry dropped halfway
 * has to be undone by the caller.
 */
#include "forces/entry.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/picks.h"
#include "app/valuedlg.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/describe.h"
#include "forces/drawforces.h"
#include "forces/entrycommon.h"
#include "forces/forcop.h"
#include "forces/marks.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"
#include "platform/units.h"

namespace ingresso {

std::string z(std::string_view s) { return std::string(s) + '\0'; }

bool nuova_voce(int KIND, int& n) {
  const int L = DATAB.LIVELLO;
  // The row is reserved by raising the count before anything is filled in. On a full level n comes
  // back as 21 and must not be used; the count is put back here, so the caller has nothing to
  // undo.
  n = ++DATIFORZE.TOTFORZE(L);
  if (n > MAX_FORZE) {
    --DATIFORZE.TOTFORZE(L);
    ERRORE(z(" HO PIU' DI MAX_FORZE SUL SISTEMA..\n Non posso metterne altre..\n .... Premi un tasto ...."));
    return false;
  }
  // Just the kind is set. The other fields keep what the row held, and voce offers several of them
  // as the starting values of its prompts.
  DATIFORZE.MFORZE(n, 1, L) = KIND;
  return true;
}

bool nodo(std::string_view titolo, int modo, int& N, int colore) {
  char ch = ' ';
  N = 0;
  PUNT_N_DUE(N, ch, modo, z(titolo));
  // 27 is ESC: N is then not a valid choice and nothing is circled.
  if (ch == 27) return false;
  CERCHIANODO(N, colore);
  return true;
}

bool due_nodi(std::string_view t1, std::string_view t2, int& N1, int& N2) {
  if (!nodo(t1, 1, N1)) return false;
  do {
    // Picking the first node again repeats the question, as a force needs two different ends; ESC
    // still leaves the loop.
    if (!nodo(t2, 2, N2)) return false;
  } while (N2 == N1);
  return true;
}

bool asta(std::string_view titolo, int modo, int& K, bool freccia) {
  char ch = ' ';
  K = 0;
  PUNT_E_DUE(K, ch, modo, z(titolo));
  if (ch == 27) return false;
  if (freccia)
    DISEGNA_ASTA_FRECCIA(K, 1);
  else
    DISEGNA_ASTA(K, 1);
  return true;
}

float reale(std::string_view prompt, std::string_view unita, float v) {
  // The cancel flag is not passed on. Callers judge by the value returned, and for constants a 0
  // drops the entry.
  bool annullato = false;
  ASKREAL(0.0f, 0.0f, z(prompt), z(unita), v, 0, 0, annullato);
  return v;
}

int intero(std::string_view prompt, std::string_view unita, int v) {
  bool annullato = false;
  ASKINT(0.0f, 0.0f, z(prompt), z(unita), v, 0, annullato);
  return v;
}

void tasto_vista(char c) {
  if (c == 'W') {
    // The actions' display switched: off clears them from the scheme at once.
    if (DATIFORZE.VIS_FORZE) {
      DATIFORZE.VIS_FORZE = false;
      NUMNOD(false);
      MARCA();
    } else {
      // Switching on just sets the flag; INTRODUCI_FORZE draws the actions at its next pass.
      DATIFORZE.VIS_FORZE = true;
    }
  } else if (c == 'K') {
    TABEL1();
  } else if (c == 'Z') {
    NUMNOD(true);
    MARCA();
  }
}

}  // namespace ingresso

using namespace ingresso;

namespace {

// The entry of each key; false when the entry was dropped (DECNUMFORZE done here).
bool voce(char key, int n) {
  const int L = DATAB.LIVELLO;
  // M and M1 are references into row n, so each assignment is stored at once, before the entry is
  // known to be complete.
  auto M = [&](int c) -> int& { return DATIFORZE.MFORZE(n, c, L); };
  auto M1 = [&](int c) -> float& { return DATIFORZE.MFORZE1(n, c, L); };
  int a = 0, b = 0;
  switch (key) {
    case 'D': {
      if (!nodo(" FORZA COSTANTE : ", 3, a)) return false;
      M(2) = a;
      M1(3) = reale("Forza costante: COMP. ORIZZ.", "[N]", M1(3));
      M1(4) = reale("Forza costante: COMP.VERTICALE", "[N]", M1(4));
      // One component may be 0, but with both at 0 the force has no direction to draw.
      if (M1(3) == 0.0f && M1(4) == 0.0f) return false;
      float x = 0, y = 0;
      GETCOORNODO(a, x, y, false);
      FRECCIAB(x, y, std::atan2(M1(4), M1(3)), 6.0f * DIM_SIMBOLO, DIM_SIMBOLO, 3);
      return true;
    }
    case 'M':
      if (!nodo(" MASSA CONCENTRATA IN UN NODO :  ", 3, a)) return false;
      M(2) = a;
      M1(1) = reale("massa concentrata : ", "[kg]", M1(1));
      // A negative mass is refused too, while the constants of the other kinds are tested against
      // 0 alone.
      return M1(1) > 0.0f;
    case 'N':
      if (!due_nodi(" FORZA ELASTICA LINEARE : ", " FORZA ELASTICA LINEARE :  ", a, b)) return false;
      M(2) = a;
      M(3) = b;
      M1(1) = reale("Forza elastica: COSTANTE ELASTICA ?", " [N/m] ", M1(1));
      if (M1(1) == 0.0f) return false;
      // The present distance of the nodes is offered as the undeformed length, which makes a
      // spring without initial tension. It is divided by 1000 to match the metres of the prompt:
      // 250 becomes 0.25.
      M1(2) = reale("Forza elastica: PREALLUNGAMENTO MOLLA ?", "[m]", GETDISTANCE(a, b, false) / 1000.0f);
      DISFOR(a, b, 6, n);
      return true;
    case 'B':
      if (!due_nodi(" FORZA VISCOSA LINEARE :  ", " FORZA VISCOSA LINEARE :  ", a, b)) return false;
      M(2) = a;
      M(3) = b;
      M1(1) = reale("Forza viscosa: COSTANTE VISCOSA ?", " [N s/m]", M1(1));
      if (M1(1) == 0.0f) return false;
      DISFOR(a, b, 9, n);
      return true;
    case 'C':
      if (!asta(" COPPIA COSTANTE :  ", 3, a, false)) return false;
      M(2) = a;
      M1(3) = reale("Coppia costante: COPPIA ? ", "[N*m]", M1(3));
      if (M1(3) == 0.0f) return false;
      DISCOPB(a, 3, 0);
      return true;
    case 'L':
    case 'V': {
      const bool el = key == 'L';
      const char* t = el ? " COPPIA ELASTICA LINEARE :  " : " COPPIA VISCOSA LINEARE :  ";
      if (!asta(t, 1, a, el) || !asta(t, 2, b, el)) return false;
      M(2) = a;
      // The same link picked twice means a couple against the frame, stored as link 0.
      M(3) = b == a ? 0 : b;
      // The elastic constant multiplies a deformation in degrees.
      M1(1) = el ? reale("Coppia elastica: COSTANTE ELASTICA ?", "[N*m/grad]", M1(1))
                 : reale("Coppia viscosa: COSTANTE VISCOSA ?", " [N m s/rad]", M1(1));
      if (M1(1) == 0.0f) return false;
      const int colore = el ? 6 : 9;
      if (el) {
        float ang = 0.0f;
        // It reads the kind and both links from the row, so fields 2 and 3 must be stored by now.
        // It also seeds the angles that DELTA_ROTAZ later follows.
        INIT_DELTA_ANG(n, ang);
        char riga[64];
        std::snprintf(riga, sizeof riga, " Angolo iniziale [gradi] =%11.6f\n", double(ang));
        std::string r40(riga);
        // The label takes 26 characters, the number 11 and the line feed 1; padding the 38 to 40
        // puts two blanks before the question on the second line.
        r40.resize(40, ' ');
        // Accepting the offered angle leaves the spring undeformed in the initial geometry.
        M1(2) = reale("Coppia elastica: " + r40 + "ANGOLO INDEFORMATA ?", "[gradi]", ang);
      }
      if (M(3) == 0)
        DISCOPB(a, colore, 0);
      else
        DISREL(a, b, colore, 0);
      return true;
    }
    case 'A': {
      if (!asta(" MOTORE ASINCRONO :  ", 3, a, false)) return false;
      M(2) = a;
      M(6) = 1;
      M(3) = intero("Numero di poli ?", "", M(3));
      // The number of poles is a divisor in the speed test below, so 0 must be turned away here.
      if (M(3) <= 0) return false;
      M1(1) = reale("Coppia nominale ?", "[N*m]", M1(1));
      if (M1(1) == 0.0f) return false;
      M1(2) = reale("Velocita' nominale ?", "[giri/min]", M1(2));
      if (M1(2) == 0.0f) return false;
      // A nominal speed not below the synchronous speed leaves the motor without a slip law.
      if (M1(2) >= float(6000 / M(3))) {
        // The limit is a whole-number division: 4 poles give 1500, so 1450 passes and 1500 is
        // refused.
        ERRORE(z(" Dati del motore non validi:\n poli >= 1, velocita' nominale < 6000/poli,\n coppia nominale diversa da 0"));
        return false;
      }
      M1(3) = reale("Rapporto di trasmissione ?", "", 1.0f);
      if (M1(3) == 0.0f) return false;
      DISCOPB(a, 10, 0);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void INTRODUCI_FORZE() {
  static const char* const aiuto[] = {" Introduzione forze/coppie > ",
                                      " ",
                                      " TASTI ABILITATI:",
                                      " H :  Help",
                                      " ",
                                      " Z :  ZOOM ",
                                      " W :  Attiva/Disat. visualiz. forze e coppie",
                                      " K :  tabulazione forze e coppie",
                                      " ",
                                      " D :  forze costanti (Giallo)",
                                      " N :    \"   elastiche (Grigio)",
                                      " B :    \"   viscose (Verde)",
                                      " ",
                                      " C :  coppie costanti (Giallo)",
                                      " L :     \"   elastiche (Grigio)",
                                      " V :     \"   viscose (Verde)",
                                      " ",
                                      " M :  massa concentrata in un nodo (Rosso)",
                                      " A :  motore asincrono (Blu Scuro)",
                                      " ",
                                      " G | [ESC] :  fine",
                                      " "};
  for (;;) {
    // Redrawing at each pass also wipes the circles and link marks left by the picks of a dropped
    // entry.
    DISEGNA_FORZE_COPPIE(DATIFORZE.VIS_FORZE);
    char c = ' ';
    PROMPT("Introduzione forze/coppie >", c);
    // The switch below works on what c holds after the menu; a c that is still H falls to the
    // default and the loop starts again.
    if (c == 'H') MENU(0.0f, 1.0f, TESTO_MENU(aiuto), c, 0, 7, 5, 10);
    switch (c) {
      case '0':
        SCRIVI_STRUTTURA_DATI();
        break;
      case 'W':
      case 'K':
      case 'Z':
        tasto_vista(c);
        break;
      case 'D':
      case 'M':
      case 'N':
      case 'B':
      case 'C':
      case 'L':
      case 'V':
      case 'A': {
        // The two arrays go together by position: M is at index 1 and gives kind 16. The find
        // succeeds because the case labels above list the same letters; a new key needs a label, a
        // letter, a kind and a branch in voce.
        static const char tasti[] = "DMNBCLVA";
        static const int tipi[] = {1, 16, 2, 3, 4, 5, 6, 7};
        int n = 0;
        if (!nuova_voce(tipi[std::string_view(tasti).find(c)], n)) break;
        // voce reports a dropped entry by false, and the row taken by nuova_voce is then given
        // back here.
        if (voce(c, n))
          DATIFORZE.MFORZE(n, 6, DATAB.LIVELLO) = 1;
        else
          DECNUMFORZE();
        break;
      }
      case 'G':
      case 27:
        return;
      default:
        break;
    }
  }
}

void SCRIVI_STRUTTURA_DATI() {
  constexpr int U = 123;
  const int L = DATAB.LIVELLO;
  // If the file cannot be opened, the listing is skipped and there is no unit to close.
  if (!JOPEN_DA_CAPO(U, "tabelle.DEB", "FORMATTED", "SCRIVI_STRUTTURA_DATI")) return;
  auto riga = [&](const fio::ListLine& l) { fio::write_line(U, l.str()); };
  riga(fio::ListLine() << "Struttura dati");
  riga(fio::ListLine());
  riga(fio::ListLine() << "Livello attuale " << L);
  riga(fio::ListLine());
  riga(fio::ListLine() << "Numero tabelle : " << DATIFORZE.NUM_TAB(L));
  // The stored count is printed as it is, but the loop also stops at MAX_TAB, so a count that is
  // too high does not lead past the slots.
  for (int i = 1; i <= DATIFORZE.NUM_TAB(L) && i <= MAX_TAB; ++i) {
    const RecTabella& t = DATIFORZE.TABELLA(i, L);
    riga(fio::ListLine() << i << int(t.NULTIMO) << t.NOME.view());
  }
  riga(fio::ListLine());
  JCLOSE(U, "SCRIVI_STRUTTURA_DATI");
}

