#include "model/equaut.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/shell.h"
#include "app/state.h"
#include "gears/gears.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"
#include "model/inddip.h"
#include "model/loop.h"
#include "outputs/report/print1.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {
// Incidence table as text on the dump unit (a scratch file of the run).
void dump_incidence() {
  constexpr int U = 123;
  constexpr std::string_view TAG = "File: Equilib / [S]: Equat()";
  const int nn = DATAB.NNODI(DATAB.LIVELLO);
  const int nv = DATAC.NUMVET;
  int ierr = 0;
  JOPEN(U, SCRATCH_NAME(SCR_INCID), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) return;
  fio::rewind(U);
  fio::write_line(U, " matrice di incidenza,   N=nodo, *=molteplicita'");
  fio::write_line(U, "         [----vettore--->");
  // Header: 60 vector numbers to a line; rows: 62 fields to a line.
  std::string line = "   N   *";
  for (int v = 1; v <= nv; ++v) {
    if (v > 1 && (v - 1) % 60 == 0) {
      fio::write_line(U, " " + line);
      line = "        ";
    }
    line += fio::fmt_i(v, 4);
  }
  fio::write_line(U, " " + line);
  for (int n = 1; n <= nn; ++n) {
    line = fio::fmt_i(n, 4) + fio::fmt_i(INCID.MOLT(n), 4);
    int fields = 2;
    for (int v = 1; v <= nv; ++v) {
      if (fields == 62) {
        fio::write_line(U, line);
        line = "        ";
        fields = 2;
      }
      line += fio::fmt_i(INCID.INC(n, v), 4);
      ++fields;
    }
    fio::write_line(U, line);
  }
  JCLOSE(U, TAG);
}
}  // namespace

void EQUAUT(bool& ok) {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);

  // 1. The kinematic results no longer hold; the model is valid only once built.
  CINEMATICA_OK = false;
  MODELLO_OK = false;

  // 2. Clear the vector arrays and the incidence.
  DATAC.NVINP.fill(0);
  DATAC.KODE.fill(0);
  DATAC.INDDIP.fill(0);
  DATAC.MATEST.fill(0);
  DATAC.SN.fill(0);
  DATAC.MATLOP.fill(0);
  INCID.INC.fill(0);
  INCID.MOLT.fill(0);

  // 3. Vectors.
  ESTREM(ok);
  if (!ok) return;

  // 4. Canonical ends, incidence, one-level shortening of the dependencies.
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    int b = MINORE(DATAC.MATEST(2, v));
    int a = MINORE(DATAC.MATEST(1, v));
    DATAC.MATEST(2, v) = b;
    DATAC.MATEST(1, v) = a;
    ++INCID.MOLT(a);
    ++INCID.MOLT(b);
    INCID.INC(b, v) = a;
    INCID.INC(a, v) = -b;
    ACCORCIA_INDDIP(v);
  }

  // 5, 6. Dependency classes.
  AGGIORNAINDDIP();
  RERADICA_INDDIP();

  // 7. Variable vectors: one quantity each.
  int nvar = 0;
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    int c = DATAC.KODE(v);
    if ((c == 2 && DATAC.INDDIP(v) == 0) || (c != 1 && c != 2 && c != 4)) ++nvar;
  }

  // 8. Nodes reached by a single vector.
  for (int n = 1; n <= nn; ++n) {
    int k = DATAB.KOD(n, l);
    if (INCID.MOLT(n) != 1) continue;
    if (k == 1 || k == 2 || k == 3 || k == 7 || k == 8 || k == 9 || k == 11) continue;
    if ((k == 5 || k == 6) && DATAB.PUMEC(n, l) != 0) continue;
    MESSAGGIO("  manca un collegamento al nodo:" + fio::fmt_i(n, 5));
  }

  // 9. Copies for the model report.
  for (int n = 1; n <= nn; ++n) {
    INCID.MOLT2(n) = INCID.MOLT(n);
    for (int v = 1; v <= DATAC.NUMVET; ++v) INCID.INC2(n, v) = INCID.INC(n, v);
  }

  // 10. Incidence dump.
  dump_incidence();

  // 11. Loops.
  LOOP(INCID.INC, INCID.MOLT, ok);
  if (!ok) return;

  // 12. Two equations per loop and one per gear pair against the unknowns.
  const int ninp = LEGINP.NINP(l);
  const int ningr = NINGR(l);
  if (nvar - ninp != 2 * DATAC.NUMLOOP + ningr) {
    MESSAGGIO(" errore nel numero di loop\n numero loop           = " + fio::fmt_i(DATAC.NUMLOOP, 5) +
              "\n numero ingranaggi     = " + fio::fmt_i(ningr, 5) + "\n numero vettori indip. = " + fio::fmt_i(nvar, 5) +
              "\n numero moventi        = " + fio::fmt_i(ninp, 5));
    char cmd = 'N';
    MESSAGGIONY("STAMPO LA STRUTTURA DATI ?", cmd);
    if (cmd == 'Y') {
      int ierr = 0;
      JOPEN(2, NOMESTAM.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "File: Equilib/[S]:Equat()");
      fio::rewind(2);
      PRINT1(2);
      JCLOSE(2, "File: Equilib / [S]: Equat()");
      STAMPA2(NOMESTAM.str(), false);
    }
    ok = false;
    return;
  }

  // 13. Built and consistent.
  MODELLO_OK = true;
}
