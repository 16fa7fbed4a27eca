/*
 * Enters actions that depend on numeric tables: products of two tables, and a point mass or a
 * moment of inertia governed by one. Each command reserves the next entry of the current level and
 * notes the table count, then shows a menu and takes the picks, the table files and the modes. The
 * kind, the nodes or links and the constants go into DATIFORZE under the reserved number. A
 * refusal after the reservation ends in abbandona, which gets that number and the earlier table
 * count.
 */
#include "forces/tabdoppie.h"

#include <string>

#include "app/menu.h"
#include "app/picks.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/entrycommon.h"
#include "forces/marks.h"
#include "forces/tabfile.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "model/geometry.h"

using namespace ingresso;

namespace {

constexpr char ESC = 27;

// A box of two lines at (X, Y) that waits for a key.
char avviso(float x, float y, const char* riga, int fondo) {
  const char* const righe[] = {riga, "  Premi un Tasto..."};
  char c = ' ';
  MENU(x, y, TESTO_MENU(righe), c, 0, 7, 1, fondo);
  return c;
}

char scelta(std::span<const char* const> righe) {
  char c = ' ';
  MENU(0.0f, 1.0f, TESTO_MENU(righe), c, 0, 7, 1, 6);
  return c;
}

// The reserved entry NEWI and the tables counted before it.
struct Voce {
  int n = 0, nt0 = 0;
  bool piena = false;
};

// Reserves the entry; false (the box shown, the entry given back) at either limit.
bool riserva(Voce& v, int tabelle, const char* limite) {
  const int L = DATAB.LIVELLO;
  // The count goes up before any question, so the later steps can already write to entry v.n. The
  // table count must be noted here, before a file is read.
  v.n = ++DATIFORZE.TOTFORZE(L);
  v.nt0 = DATIFORZE.NUM_TAB(L);
  if (v.n > MAX_FORZE) {
    avviso(0.3f, 0.4f, limite, 8);
    // Only the counter has changed at this point, so lowering it by one is enough.
    DATIFORZE.TOTFORZE(L) = v.n - 1;
    return false;
  }
  // With room for 20 tables and 19 in use, an entry that needs two is refused while one that needs
  // a single table goes on.
  if (MAX_TAB - v.nt0 < tabelle) {
    avviso(0.3f, 0.4f, " Limite tabelle ammissibili raggiunto", 8);
    abbandona(v.n, v.nt0);
    return false;
  }
  return true;
}

// col is 4 for the first table and 5 for the second, the same fields of MFORZE from which the
// table numbers are read elsewhere.
bool tabella(const char* prompt, int col) {
  avviso(0.0f, 1.0f, prompt, 6);
  bool ok = false;
  NOME_FILE_TAB(ok, col);
  return ok;
}

bool pick_nodo(const char* titolo, int modo, int& N) {
  char ch = ' ';
  N = 0;
  PUNT_N_DUE(N, ch, modo, z(titolo));
  // The key decides, not the number: anything but Escape lets the entry go on.
  return ch != ESC;
}

bool pick_asta(const char* titolo, int modo, int& K) {
  char ch = ' ';
  K = 0;
  PUNT_E_DUE(K, ch, modo, z(titolo));
  return ch != ESC;
}

// Kinds 17..19, 23..25 for entry n; false to abandon.
bool doppia(int kind, int n) {
  const int L = DATAB.LIVELLO;
  const bool forza = kind <= 19;
  static const char* const titoli[] = {" TABELLA DOPPIA F=F1(s)*F2(v) :  ", " TABELLA DOPPIA F=F1(t)*F2(s) :  ",
                                       " TABELLA DOPPIA F=F1(t)*F2(v) :  ", " TABELLA DOPPIA C=F1(s)*F2(v) :  ",
                                       " TABELLA DOPPIA C=F1(t)*F2(s) :  ", " TABELLA DOPPIA C=F1(t)*F2(v) :  "};
  // Kinds 17 to 19 give titles 0 to 2 and kinds 23 to 25 give titles 3 to 5; kind 24, for example,
  // gives 4.
  const int k = forza ? kind - 17 : kind - 20;
  INK(8);
  int a = 0, b = 0;
  if (forza) {
    if (!pick_nodo(titoli[k], 1, a)) return false;
    CERCHIANODO(a, 10);
    if (!pick_nodo(titoli[k], 2, b)) return false;
    CERCHIANODO(b, 10);
    // A force acts along the line between its two nodes, so they must differ.
    if (a == b) {
      avviso(0.3f, 0.4f, " Nodi coincidenti !!! ", 8);
      return false;
    }
  } else {
    if (!pick_asta(titoli[k], 1, a)) return false;
    DISEGNA_ASTA(a, 10);
    if (!pick_asta(titoli[k], 2, b)) return false;
    DISEGNA_ASTA(b, 10);
    // Picking the same link twice is allowed for a couple and is stored as 0, meaning no second
    // link.
    if (b == a) b = 0;
  }
  // s1 says that the first table depends on position, s2 that the second does. Kind 18 therefore
  // asks for F1(t) and F2(p2-p1), while kind 19 has neither and asks for F1(t) and F2(v2-v1).
  const bool s1 = kind == 17 || kind == 23, s2 = kind == 18 || kind == 24;
  if (!tabella(s1 ? " Introdurre la tabella per F1(p2-p1) " : " Introdurre la tabella per F1(t) ", 4)) return false;
  if (!tabella(s2 ? " Introdurre la tabella per F2(p2-p1) " : " Introdurre la tabella per F2(v2-v1) ", 5)) return false;
  if (!modi(n)) return false;
  if (forza) {
    // The circles are extra marks and are drawn over in colour 0, whereas the links belong to the
    // scheme and are redrawn in 7.
    CERCHIANODO(a, 0);
    CERCHIANODO(b, 0);
  } else {
    DISEGNA_ASTA(a, 7);
    if (b != 0) DISEGNA_ASTA(b, 7);
  }
  // Only the position kinds need a free length. The present distance is proposed, turned from mm
  // to m: nodes 250 mm apart propose 0.25.
  if (kind == 17 || kind == 18)
    DATIFORZE.MFORZE1(n, 2, L) =
        reale("Tabella posiz.: PREALLUNGAMENTO ?", "m", GETDISTANCE(a, b, false) / 1000.0f);
  if (kind == 23 || kind == 24) {
    // INIT_DELTA_ANG is given only the entry number, so the kind and both links must be in the
    // entry before the call.
    DATIFORZE.MFORZE(n, 1, L) = kind;
    DATIFORZE.MFORZE(n, 2, L) = a;
    DATIFORZE.MFORZE(n, 3, L) = b;
    float ang = 0.0f;
    INIT_DELTA_ANG(n, ang);
    DATIFORZE.MFORZE1(n, 2, L) = reale("Tabella Posiz.: ANGOLO INDEFORMATA ?", "gradi", ang);
  }
  DATIFORZE.MFORZE(n, 1, L) = kind;
  DATIFORZE.MFORZE(n, 2, L) = a;
  DATIFORZE.MFORZE(n, 3, L) = b;
  // Field 6 at 1 makes the action active; the editor suspends it by setting 0.
  DATIFORZE.MFORZE(n, 6, L) = 1;
  return true;
}

// k follows the menu order of the single-table commands: 0 time, 1 position, 2 velocity.
const char* prompt_f(int k) {
  static const char* const p[] = {" Introdurre la tabella per F(t) ", " Introdurre la tabella per F(p2-p1) ",
                                  " Introdurre la tabella per F(v2-v1) "};
  return p[k];
}

}  // namespace

void INTRO_TAB_DOPPIE_SW() {
  Voce v;
  if (!riserva(v, 2, " Limite forze ammissibili raggiunto")) return;
  static const char* const menu[] = {" Tabelle doppie",
                                     " Forze e Coppie dipendenti da due variabili ",
                                     "",
                                     " 1 :     F=f1(s)*f2(v)   (Rosso)",
                                     " 2 :     F=f1(t)*f2(s)    (Rosso)",
                                     " 3 :     F=f1(t)*f2(v)    (Rosso)",
                                     "",
                                     " 4 :     C=f1(s)*f2(v)   (Rosso)",
                                     " 5 :     C=f1(t)*f2(s)    (Rosso)",
                                     " 6 :     C=f1(t)*f2(v)    (Rosso)",
                                     ""};
  const char c = scelta(menu);
  static const int tipi[] = {17, 18, 19, 23, 24, 25};
  // The range test comes first and guards the index: key '4' gives tipi[3], kind 23, while Escape
  // or another key abandons the entry.
  if (c < '1' || c > '6' || !doppia(tipi[c - '1'], v.n)) abbandona(v.n, v.nt0);
}

void INTRO_MASSE_DIPENDENTI() {
  Voce v;
  if (!riserva(v, 1, " Limite forze ammissibili raggiunto")) return;
  static const char* const menu[] = {" Massa concentrata dipendente da una tabella ", "", "  1 : Dipendente dal tempo",
                                     "  2 : Dipendente dalla posizione", "  3 : Dipendente dalla velocita'", ""};
  const char c = scelta(menu);
  const int L = DATAB.LIVELLO, n = v.n;
  // The lambda turns every refusal into one false result, so the entry is given back in a single
  // place.
  auto fatto = [&]() -> bool {
    if (c < '1' || c > '3') return false;
    const int k = c - '1', kind = 20 + k;
    int a = 0, b = 0;
    if (!pick_nodo(" MASSA CONCENTRATA IN UN NODO :  ", 3, a)) return false;
    const float m = reale("massa concentrata : ", "kg", 0.0f);
    // The proposed value is 0, so accepting it unchanged abandons the entry.
    if (m <= 0.0f) return false;
    // A mass that depends on time needs no reference node, and b stays 0.
    if (kind != 20) {
      if (!pick_nodo(" Secondo nodo di riferimento :  ", 3, b)) return false;
      CERCHIANODO(b, 10);
      if (b == a) {
        avviso(0.3f, 0.4f, " Nodi coincidenti !!! ", 8);
        return false;
      }
    }
    if (!tabella(prompt_f(k), 4)) return false;
    if (!modi(n)) return false;
    CERCHIANODO(a, 0);
    if (b != 0) CERCHIANODO(b, 0);
    if (kind == 21)
      DATIFORZE.MFORZE1(n, 2, L) =
          reale("Tabella posiz.: PREALLUNGAMENTO ?", "m", GETDISTANCE(a, b, false) / 1000.0f);
    DATIFORZE.MFORZE(n, 1, L) = kind;
    DATIFORZE.MFORZE(n, 2, L) = a;
    DATIFORZE.MFORZE(n, 3, L) = b;
    // These kinds use one table, so the field of the second is cleared and can't keep a number
    // from an earlier use of the entry.
    DATIFORZE.MFORZE(n, 5, L) = 0;
    DATIFORZE.MFORZE(n, 6, L) = 1;
    DATIFORZE.MFORZE1(n, 1, L) = m;
    return true;
  };
  if (!fatto()) abbandona(v.n, v.nt0);
}

void INTRO_MOM_INERZ_DIP() {
  Voce v;
  if (!riserva(v, 1, " Limite coppie ammissibili raggiunto")) return;
  static const char* const menu[] = {" Momento di inerzia dipendente da una tabella ", "", "  1 : Dipendente dal tempo",
                                     "  2 : Dipendente dalla posizione", "  3 : Dipendente dalla velocita'", ""};
  const char c = scelta(menu);
  const int L = DATAB.LIVELLO, n = v.n;
  auto fatto = [&]() -> bool {
    if (c < '1' || c > '3') return false;
    // Keys 1 to 3 give kinds 26 to 28; key 2, for example, gives 27, the one that also asks for an
    // undeformed angle.
    const int k = c - '1', kind = 26 + k;
    int a = 0, b = 0;
    if (!pick_asta(" Momento di inerzia su un asta : ", 3, a)) return false;
    DISEGNA_ASTA(a, 10);
    const float j = reale("Momento di inerzia : ", "kg m^2", 0.0f);
    if (j <= 0.0f) return false;
    if (kind != 26) {
      if (!pick_asta(" Seconda asta di riferimento :  ", 3, b)) return false;
      DISEGNA_ASTA(b, 10);
      // Unlike the two nodes of a mass, the same link twice is accepted and becomes 0.
      if (b == a) b = 0;
    }
    if (!tabella(prompt_f(k), 4)) return false;
    if (!modi(n)) return false;
    if (kind == 27) {
      // Written ahead of the general assignments below because the initial angle is worked out
      // from the stored entry.
      DATIFORZE.MFORZE(n, 1, L) = kind;
      DATIFORZE.MFORZE(n, 2, L) = a;
      DATIFORZE.MFORZE(n, 3, L) = b;
      float ang = 0.0f;
      INIT_DELTA_ANG(n, ang);
      DATIFORZE.MFORZE1(n, 2, L) = reale("Tabella Posiz.: ANGOLO INDEFORMATA ?", "gradi", ang);
    }
    DATIFORZE.MFORZE(n, 1, L) = kind;
    DATIFORZE.MFORZE(n, 2, L) = a;
    DATIFORZE.MFORZE(n, 3, L) = b;
    DATIFORZE.MFORZE(n, 5, L) = 0;
    DATIFORZE.MFORZE(n, 6, L) = 1;
    DATIFORZE.MFORZE1(n, 1, L) = j;
    return true;
  };
  if (!fatto()) abbandona(v.n, v.nt0);
}
