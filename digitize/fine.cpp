// The end and stop buttons of the digitizing loop, and the tables they print.
#include <cmath>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/textutil.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "digitize/mondo.h"
#include "graphics/scheme.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/gradi.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int SPOOL = 2;

int liv() { return DATAB.LIVELLO; }
bool carrello(int k) { return k == 2 || k == 3 || k == 5 || k == 6; }

void riga(const std::string& s) { fio::write_line(SPOOL, s); }

// Has to run after FINE_DIG has filled in the reference nodes of the linear drivers, or the N2
// column would show them unset.
void tabella_moventi() {
  const int L = liv();
  for (int i = 0; i < 4; ++i) riga("");
  riga("    MOVENTI DEL MECCANISMO ");
  fio::ListLine l;
  l << "    N^  TIPO    N1    N2 ";
  riga(l.str());
  for (int j = 1; j <= LEGINP.NINP(L) && j <= 40; ++j)
    riga(fio::fmt_i(j, 6) + fio::fmt_i(LEGINP.ITIPO(j, L), 6) + fio::fmt_i(LEGINP.NODINP1(j, L), 6) +
         fio::fmt_i(LEGINP.NODINP2(j, L), 6));
}

}  // namespace

// Lists NNODI rows as the count stands at the call. FINE_DIG calls it with the pending slot
// already taken off, so that slot is not printed.
void TABELLA_DIG(int J) {
  const int L = liv();
  const int c = DATAB.NNODI(L);
  fio::ListLine l;
  l << " NUMERO NODI =" << c << "J=" << J << " LIVEL=" << L << " kod1 = " << KOD_DIG << " kod2 = " << MODO_DIG
    << " kodul = " << STATO_DIG;
  riga(l.str());
  riga(" N" + std::string(8, ' ') + "X" + std::string(10, ' ') + "Y" + std::string(11, ' ') +
       "KOD   PUMEC   PUUG   ELEM   IPEN ");
  for (int i = 1; i <= c && i <= MAXNODI; ++i)
    riga(fio::fmt_i(i, 3) + " " + fio::fmt_f(DATAB.XM(i, L), 10, 2) + " " + fio::fmt_f(DATAB.YM(i, L), 10, 2) +
         "    " + fio::fmt_i(DATAB.KOD(i, L), 7) + fio::fmt_i(DATAB.PUMEC(i, L), 7) + fio::fmt_i(DATAB.PUUG(i, L), 7) +
         fio::fmt_i(DATAB.ELEM(i, L), 7) + fio::fmt_i(DATAB.IPEN(i, L), 7));
}

// Works on the true node count c, one less than NNODI at entry, and each path that returns to
// drawing must put the pending slot back. With 5 nodes NNODI goes from 6 to 5, stays 5 if the
// mechanism is accepted and returns to 6 otherwise.
SeguitoDig FINE_DIG(int J, bool& ACCETTATO) {
  const int L = liv();
  // 1. The pending slot goes.
  const int n = DATAB.NNODI(L);
  if (n >= 1 && n <= MAXNODI) DATAB.PUMEC(n, L) = 0;
  const int c = n - 1;
  DATAB.NNODI(L) = c;
  // 2. No bar between coincident nodes; carriages find their segment.
  std::vector<int> irrisolti;
  for (int i = 1; i <= c && i <= MAXNODI; ++i) {
    // IPEN 1 on node i + 1 joins it to node i; when PUUG says the two coincide, that bar would
    // have no length.
    if (i + 1 <= MAXNODI && DATAB.PUUG(i, L) == i + 1 && DATAB.IPEN(i + 1, L) == 1) DATAB.IPEN(i + 1, L) = 0;
    if (!carrello(DATAB.KOD(i, L)) || DATAB.PUMEC(i, L) > 0) continue;
    // The failures are collected rather than stopping at the first, so one message names them all.
    // Carriages that did find a segment stay moved even if others fail.
    if (!CARRELLO_SU_ASTA(i)) irrisolti.push_back(i);
  }
  // 3. Carriages on nothing: listed, and the drawing goes on.
  if (!irrisolti.empty()) {
    NUMNOD(false);
    std::string t = "   ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AI NODI    ";
    for (int i : irrisolti) {
      t += ' ';
      t += fio::fmt_i(i, 5);
    }
    ERRORE(t);
    TABELLA_DIG(J);
    for (int i : irrisolti) riga(" ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AL NODO" + fio::fmt_i(i, 5));
    riga(" PUNT. CASI NON RISOLTI");
    DATAB.NNODI(L) = c + 1;
    return SeguitoDig::VISTA;
  }
  // 4.2. A linear driver of a carriage runs from the reference node of its segment,
  // with a stroke of a third of their distance.
  for (int j = 1; j <= LEGINP.NINP(L) && j <= 40; ++j) {
    // A driver that already has a second node is skipped, so pressing the end button again does
    // not overwrite its law.
    if (LEGINP.ITIPO(j, L) != 2 || LEGINP.NODINP2(j, L) >= 1) continue;
    const int m = LEGINP.NODINP1(j, L);
    if (m < 1 || m > c || m > MAXNODI) continue;
    const int r = DATAB.PUMEC(m, L);
    // A reference node of kind KOD_GUIDA belongs to a guide, not to a link segment, so no distance
    // is measured from it.
    if (r < 1 || r > MAXNODI || DATAB.KOD(r, L) == KOD_GUIDA) continue;
    LEGINP.NODINP2(j, L) = r;
    const float d = std::hypot(DATAB.XM(r, L) - DATAB.XM(m, L), DATAB.YM(r, L) - DATAB.YM(m, L));
    // For a distance of 90 the stroke starts as 30; if ARROTO leaves it so, DAL 1 is 30, DAL 3
    // about 9.55 and DAL 4 the full 90. DAL 4 takes d itself, untouched by ARROTO.
    float corsa = d / 3.0f;
    ARROTO(corsa);
    LEGINP.DAL(1, 4, j, L) = corsa;
    LEGINP.DAL(2, 4, j, L) = 0.0f;
    LEGINP.DAL(3, 4, j, L) = corsa / 3.1415927f;
    LEGINP.DAL(4, 4, j, L) = d;
  }
  // 4.3. The tables.
  TABELLA_DIG(J);
  tabella_moventi();
  // 4.4. Nothing drawn.
  if (c == 0) {
    ERRORE("Non hai digitato ancora niente");
    // With no nodes c + 1 is 1, the pending slot alone; returning here keeps GRADI from running on
    // an empty level.
    DATAB.NNODI(L) = 1;
    return SeguitoDig::CORTA;
  }
  // 4.5. The mobility decides.
  bool ok = false;
  GRADI(ok);
  if (ok) {
    int ierr = 0;
    JCLOSEERR(SPOOL, ierr, "File: Diglib_N / [S]: 3Digita1()");
    ACCETTATO = true;
    DATAB.NNODI(L) = c;
    return SeguitoDig::FINITO;
  }
  // 4.6. The tables may be printed; the drawing goes on.
  char risposta = 'N';
  ASKOK(0, 0, " STAMPO ?", risposta);
  if (risposta == 'Y') {
    // The unit is closed before STAMPA2 takes the spool by its file name, then opened again
    // because the loop goes on and expects it open.
    JCLOSE(SPOOL, "File: Diglib_N / [S]: 2Digita1()");
    STAMPA2(NOMESTAM.view(), false);
    int ierr = 0;
    JOPENSTD(SPOOL, NOMESTAM.view(), ierr, "File: Diglib_N / [S]: Digita1()");
  }
  // Rewound so that the tables of the next attempt start at the head of the spool instead of
  // following these.
  fio::rewind(SPOOL);
  DATAB.NNODI(L) = c + 1;
  return SeguitoDig::CAMPO;
}

// Any answer but Y changes nothing. After a Y the counts drop to 0, pending slot included, while
// the table entries themselves keep their values.
SeguitoDig STOP_DIG(bool& ACCETTATO) {
  char risposta = 'N';
  ASKOK(0, 0, " TERMINO LA DIGITALIZZAZIONE ? ", risposta);
  if (risposta != 'Y') return SeguitoDig::CORTA;
  const int L = liv();
  DATAB.NNODI(L) = 0;
  LEGINP.NINP(L) = 0;
  JCLOSE(SPOOL, "File: Diglib_N / [S]: 1Digita1()");
  ACCETTATO = false;
  return SeguitoDig::FINITO;
}
