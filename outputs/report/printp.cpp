/*
 * Prints the geometry tables with one group of columns per level, side by side. Which nodes,
 * links, fixed points and sliders get a row is decided by the tables of the base level, the one
 * current at the call; the other levels only supply coordinates. The helpers pass the level
 * through the global DATAB.LIVELLO: xy moves it to the level being measured and minore moves it
 * back to the base. A line count c runs through the sections and decides the page breaks. The gear
 * sections come last, after the level is set back to the base.
 */
#include "outputs/report/printp.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "gears/print.h"
#include "kinetostatics/ingr.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "outputs/report/lines.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr float PIG = 3.1415927f;
constexpr float GRADI = 180.0f / PIG;

// The levels of the report and the level whose tables every section walks.
struct Livelli {
  // Present levels in ascending order; each adds one group of columns to every row. When it is
  // empty the rows carry node numbers only.
  std::vector<int> lista;
  int base = 1;
};

// Levels may hold different numbers of nodes, so a base level node has to be checked against each
// level before it is measured there; a failed check prints blanks.
bool esiste(int nodo, int l) { return nodo >= 1 && nodo <= DATAB.NNODI(l); }

// COORD takes no level argument, so the current level is set first. It stays changed on return.
void xy(int nodo, int l, float& x, float& y) {
  DATAB.LIVELLO = l;
  COORD(x, y, nodo);
}

// Direction in radians from node da towards node a; swapping the two turns it by half a turn.
float angolo(int da, int a, int l) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  xy(da, l, x1, y1);
  xy(a, l, x2, y2);
  return ATAN2G(y2 - y1, x2 - x1);
}

float distanza(int da, int a, int l) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  xy(da, l, x1, y1);
  xy(a, l, x2, y2);
  return std::hypot(x2 - x1, y2 - y1);
}

// Returns to the base level first, because xy may have left another one current. Numbers outside
// 1..300 come back unchanged, so a zero or negative reference reaches esiste and is refused there.
int minore(const Livelli& L, int n) {
  DATAB.LIVELLO = L.base;
  return n >= 1 && n <= 300 ? MINORE(n) : n;
}

void intestazione(int unit, const Livelli& L, int lead) {
  std::string r(std::size_t(lead), ' ');
  // Each heading is 18 characters wide, the same as two F9.2 fields and as the blanks put in for a
  // missing node.
  for (int l : L.lista) r += "    LIVELLO : " + fio::fmt_i(l, 2) + "  ";
  fio::write_line(unit, r);
}

void didascalia(int unit, const Livelli& L, std::string_view testa, std::string_view colonne) {
  std::string r(testa);
  for (std::size_t k = 0; k < L.lista.size(); ++k) r += colonne;
  fio::write_line(unit, r);
}

// The page break of the tables counted row by row.
void riga_contata(int unit, int& c, int ripresa) {
  // Call it before writing the row: at c = 66 the count becomes 67, the page breaks, and c =
  // ripresa then counts the row about to be written.
  if (++c > 66) {
    report::salto(unit);
    c = ripresa;
  }
}

}  // namespace

void PRINTP(int UNIT, const TabellaAste& IASTA, int N, int FIRST, int LAST) {
  Livelli L;
  // Taken before any helper runs, since xy overwrites the current level.
  L.base = DATAB.LIVELLO;
  for (int l = std::max(1, FIRST); l <= std::min(4, LAST); ++l)
    if (DATAB.VERCO(l) != 0) L.lista.push_back(l);
  const int nn = DATAB.NNODI(L.base);
  const std::string vuoto18(18, ' '), vuoto16(16, ' ');

  report::testata(UNIT);
  report::libera(UNIT, "");

  // Node coordinates.
  report::riquadro(UNIT, " *                COORDINATE DEI NODI                  *");
  intestazione(UNIT, L, 7);
  fio::write_line(UNIT, "");
  didascalia(UNIT, L, " NODO", "     X        Y   ");
  report::libera(UNIT, " ");
  // The count starts at 17 for the headings, so the first break comes after 50 rows (17 + 50 = 67)
  // and the later ones after 66.
  int c = 17;
  for (int i = 1; i <= nn; ++i) {
    // Nodes that share a point are listed once, under the number MINORE gives them.
    if (minore(L, i) != i) continue;
    std::string r = "  " + fio::fmt_i(i, 3);
    for (int l : L.lista) {
      if (!esiste(i, l)) {
        r += vuoto18;
        continue;
      }
      float x = 0, y = 0;
      xy(i, l, x, y);
      r += fio::fmt_f(x, 9, 2) + fio::fmt_f(y, 9, 2);
    }
    fio::write_line(UNIT, r);
    if (++c > 66) {
      report::salto(UNIT);
      c = 1;
    }
  }

  // Links.
  if (c + N > 45) {
    report::salto(UNIT);
    // The table is reckoned at N + 21 lines and kept whole: c + N > 45 is the same as c + N + 21 >
    // 66. With c = 30 and N = 16 the sum is 46, so it opens a new page and c becomes 37.
    c = N + 21;
  } else {
    c += N + 21;
  }
  fio::write_line(UNIT, "");
  report::riquadro(UNIT, " *         LUNGHEZZE ED INCLINAZIONE ASTE              *", false);
  fio::write_line(UNIT, "");
  fio::write_line(UNIT, " IL SISTEMA ARTICOLATO E` COMPOSTO DA " + fio::fmt_i(N, 3) + " ASTE");
  fio::write_line(UNIT, "");
  intestazione(UNIT, L, 14);
  fio::write_line(UNIT, std::string(14, ' '));
  didascalia(UNIT, L, " ASTA  ESTREMI", "   LUNGH.   ANGOLO");
  report::libera(UNIT, "      N1   N2 ");
  report::libera(UNIT, "     (*)");
  fio::write_line(UNIT, "");
  fio::write_line(UNIT, "");
  for (int n = 1; n <= N; ++n) {
    const int j = IASTA(n);
    // The second end can carry a minus sign, which is dropped to get the node number.
    const int n1 = DATAC.MATEST(1, j), n2 = std::abs(DATAC.MATEST(2, j));
    std::string r = fio::fmt_i(n, 3) + "   " + fio::fmt_i(n1, 3) + fio::fmt_i(n2, 5);
    for (int l : L.lista) {
      if (!esiste(n1, l) || !esiste(n2, l)) {
        r += vuoto18;
        continue;
      }
      r += fio::fmt_f(distanza(n1, n2, l), 9, 2) + fio::fmt_f(angolo(n1, n2, l) * GRADI, 9, 2);
    }
    fio::write_line(UNIT, r);
  }
  report::libera(UNIT, " ");
  report::libera(UNIT, " (*) N1=ESTREMO DI RIFERIMENTO !");

  // Points fixed to a link.
  bool primo = true;
  for (int i = 1; i <= nn; ++i) {
    // A nonzero ELEM marks a node fixed to the link between nodes e and e - 1; e becomes N1, the
    // centre of the angle, and e - 1 becomes N2.
    const int e = DATAB.ELEM(i, L.base);
    if (e == 0) continue;
    // The heading waits for the first matching node, so a mechanism without such points gets no
    // empty table. With c at 41 or less, the 15 heading lines still leave room for at least 10
    // rows.
    if (primo) {
      primo = false;
      if (c > 41) {
        report::salto(UNIT);
        c = 15;
      } else {
        c += 15;
      }
      fio::write_line(UNIT, "");
      report::riquadro(UNIT, " *                 PUNTI SOLIDALI                      *");
      report::libera(UNIT, " RO  = distanza da N1");
      report::libera(UNIT, "TETA = angolo (gradi) antiorario da N2 verso NODO");
      report::libera(UNIT, "                      [con centro su \"N1\"]");
      report::libera(UNIT, "N1,N2= estremi asta a cui e\" solidale \"NODO\"");
      fio::write_line(UNIT, "");
      intestazione(UNIT, L, 14);
      fio::write_line(UNIT, std::string(14, ' '));
      didascalia(UNIT, L, " NODO  N1   N2 ", "     RO     TETA ");
    }
    const int n1 = minore(L, e), n2 = minore(L, e - 1), nodo = minore(L, i);
    riga_contata(UNIT, c, 1);
    std::string r = fio::fmt_i(nodo, 3) + "   " + fio::fmt_i(n1, 3) + fio::fmt_i(n2, 5);
    for (int l : L.lista) {
      if (!esiste(i, l) || !esiste(n1, l) || !esiste(n2, l)) {
        r += vuoto18;
        continue;
      }
      float a1 = angolo(n1, i, l), a2 = angolo(n1, n2, l);
      // Directions of zero or below gain a full turn before they are subtracted: N1 to node at -90
      // degrees becomes 270, and with N2 at 30 degrees TETA prints 240.
      if (a1 <= 0) a1 += 2 * PIG;
      if (a2 <= 0) a2 += 2 * PIG;
      r += fio::fmt_f(distanza(n1, i, l), 9, 2) + fio::fmt_f((a1 - a2) * GRADI, 9, 2);
    }
    fio::write_line(UNIT, r);
  }

  // Sliders running on a link.
  primo = true;
  for (int i = 1; i <= nn; ++i) {
    if (DATAB.KOD(i, L.base) != KOD_PATTINO) continue;
    if (primo) {
      primo = false;
      if (c > 44) {
        report::salto(UNIT);
        c = 18;
      } else {
        c += 18;
      }
      fio::write_line(UNIT, "");
      report::riquadro(UNIT, " *                 PATTINI                             *");
      report::libera(UNIT, "ASTA1 : asta cui e\" solidale il pattino");
      report::libera(UNIT, "ASTA2 : asta  su cui scorre  il pattino");
      report::libera(UNIT, "  RO  : distanza da \"NODO\" ad \"N1\"");
      report::libera(UNIT, "TETA  : angolo antiorario da \"ASTA1\" verso \"ASTA2\"");
      report::libera(UNIT, "        con centro su \"NODO\" da \"N1\" verso \"NODO2\"");
      fio::write_line(UNIT, "");
      fio::write_line(UNIT, vuoto16);
      fio::write_line(UNIT, "");
      intestazione(UNIT, L, 0);
      fio::write_line(UNIT, vuoto16);
      fio::write_line(UNIT, "        ASTA1    ASTA2");
      didascalia(UNIT, L, " NODO  E1  E2   N1  N2", "     RO    TETA ");
    }
    const int nodo = minore(L, i);
    // IPEN 1 means that the slider's own link comes from the node before it; otherwise the node
    // after it is taken.
    const int nodo2 = DATAB.IPEN(i, L.base) == 1 ? minore(L, i - 1) : minore(L, i + 1);
    const int p = DATAB.PUMEC(i, L.base);
    // The guide runs through nodes p and p + 1. A zero or negative p fails esiste below and leaves
    // the columns of that level blank.
    const int n1 = minore(L, p), n2 = minore(L, p + 1);
    // After a page break the count restarts at 1, as in the other tables.
    riga_contata(UNIT, c, 1);
    std::string r = std::string(" ").append(fio::fmt_i(nodo, 4)) + fio::fmt_i(nodo, 4) + fio::fmt_i(nodo2, 4) + " " +
                    fio::fmt_i(n1, 4) + fio::fmt_i(n2, 4);
    for (int l : L.lista) {
      if (!esiste(nodo, l) || !esiste(nodo2, l) || !esiste(n1, l) || !esiste(n2, l)) {
        r += vuoto16;
        continue;
      }
      const float a1 = angolo(nodo, nodo2, l), a2 = angolo(n2, n1, l);
      // fmod keeps the sign of the difference: 370 prints as 10, while -90 stays -90.
      const float teta = std::fmod((a1 - a2) * GRADI, 360.0f);
      r += fio::fmt_f(distanza(nodo, n1, l), 8, 1) + fio::fmt_f(teta, 8, 1);
    }
    fio::write_line(UNIT, r);
  }

  // The gears of the level the report walks.
  DATAB.LIVELLO = L.base;
  STAMPA_STRUTTURA(UNIT);
  STAMPA_CINETOINGR(UNIT);
}
