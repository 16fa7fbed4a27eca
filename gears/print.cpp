/*
 * Writes the gear report in three framed blocks: the gears with a line per element, the gear rows,
 * and the system matrix. STAMPA_STRUTTURA walks the current level's list and uses vettore to find
 * each element's vector, from which it derives the column. The two matrices are printed from
 * DATIINGR as they stand, so they must have been filled beforehand; nothing is computed again
 * here.
 */
#include "gears/print.h"

#include <string>

#include "gears/gears.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// Nodes are compared through MINORE, not by their raw numbers. A number outside 1..300 has no
// entry and is passed through unchanged.
int minore(int n) { return n >= 1 && n <= 300 ? MINORE(n) : n; }

// The frame lines are 56 characters wide; titolo must bring its own side stars, since it is
// written as it is.
void riquadro(int U, const char* titolo) {
  const std::string stelle = " " + std::string(55, '*');
  const std::string vuota = " *" + std::string(53, ' ') + "*";
  fio::write_line(U, stelle);
  fio::write_line(U, vuota);
  fio::write_line(U, titolo);
  fio::write_line(U, vuota);
  fio::write_line(U, stelle);
}

// The element's vector as the printout looks for it; V is kept when none matches.
void vettore(const REC_RDP* P, int& V) {
  const auto& C = DATAC;
  if (P->TIPO == 'C') {
    const int n = P->NODO1;
    const int m = n >= 1 && n <= 300 ? DATAB.PUMEC(n, DATAB.LIVELLO) : 0;
    // The vector may start at NODO2 or at the other node of the pair m, m + 1. With m = 8, a NODO2
    // of 8 gives m1 = 9, and a NODO2 of 9 gives m1 = 8.
    const int m1 = P->NODO2 == m ? m + 1 : m;
    for (int v = 1; v <= C.NUMVET; ++v)
      if (C.MATEST(2, v) == minore(n) && (C.MATEST(1, v) == minore(P->NODO2) || C.MATEST(1, v) == minore(m1))) {
        V = v;
        return;
      }
    return;
  }
  const int e = minore(P->NODO1);
  for (int v = 1; v <= C.NUMVET; ++v)
    if (C.MATEST(2, v) == e && C.MATEST(1, v) == minore(e - 1)) {
      V = v;
      return;
    }
}

}  // namespace

void STAMPA_STRUTTURA(int UNIT) {
  const int L = DATAB.LIVELLO;
  const auto& C = DATAC;
  // The rows the printout counts: closures, sliders on guides, gears.
  const int M = 2 * C.NUMLOOP + KINSYS.NUMPG + NINGR(L);
  // Driver columns follow the M unknowns, so the gear rows are M + NINP columns wide.
  const int NINP = LEGINP.NINP(L);
  const std::string trattini = " " + std::string(55, '-');
  fio::write_line(UNIT, "");
  riquadro(UNIT, " *                    INGRNAGGI                        *");
  int v = 0, c = 0;
  for (const REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
    fio::ListLine l;
    l << "INGRANAGGIO:" << G->NUMERO << "TIPO:" << G->TIPO;
    fio::write_line(UNIT, l.str());
    fio::write_line(UNIT, "");
    fio::write_line(UNIT, trattini);
    fio::write_line(UNIT, "            TIPO     K      NODO1    NODO2    VETT   VAR");
    fio::write_line(UNIT, trattini);
    for (const REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
      vettore(P, v);
      if (v >= 1) {
        // The first nonzero entry decides the column. A driver number is shifted past the
        // unknowns: with M = 12, driver 2 is shown as column 14.
        if (C.KVETT(1, v) != 0) c = C.KVETT(1, v);
        else if (C.KVETT(2, v) != 0) c = C.KVETT(2, v);
        else if (C.NVINP(1, v) != 0) c = M + C.NVINP(1, v);
        else if (C.NVINP(2, v) != 0) c = M + C.NVINP(2, v);
      }
      fio::write_line(UNIT, "RUOTA" + fio::fmt_i(P->NUMRDP, 3) + "     " + std::string(1, P->TIPO) + "    " +
                                fio::fmt_e(P->K, 12, 5) + "     " + fio::fmt_i(P->NODO1, 2) + "      " +
                                fio::fmt_i(P->NODO2, 2) + "       " + fio::fmt_i(v, 2) + "      " + fio::fmt_i(c, 2));
    }
    // The separator goes between gears only, not after the last one.
    if (G->SUCC) {
      fio::write_line(UNIT, "");
      fio::write_line(UNIT, "");
      fio::write_line(UNIT, std::string(53, '*'));
    }
  }
  riquadro(UNIT, " *                     MATINGR                         *");
  fio::write_line(UNIT, "");
  // Row i belongs to gear i. Both limits keep the indices inside MATINGR, whatever the counts say.
  for (int i = 1; i <= NINGR(L) && i <= MAX_INGR; ++i) {
    std::string s;
    for (int j = 1; j <= M + NINP && j <= COL_MATINGR; ++j) s += fio::fmt_e(DATIINGR.MATINGR(i, j), 12, 5);
    fio::write_line(UNIT, s + " ");
    fio::write_line(UNIT, "");
  }
  riquadro(UNIT, " *                     JACOBIANO                       *");
  fio::write_line(UNIT, "");
  for (int i = 1; i <= M && i <= 230; ++i) {
    std::string s;
    // One column more than the M unknowns: the right-hand side.
    for (int j = 1; j <= M + 1 && j <= 231; ++j) s += fio::fmt_e(DATIINGR.JACINGR(i, j), 12, 5);
    fio::write_line(UNIT, s + " ");
    fio::write_line(UNIT, "");
  }
}
