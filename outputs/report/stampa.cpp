/*
 * Asks which sections to print, writes them to a spool file on unit 2 and hands the closed file to
 * STAMPA2. The link list from INIMJ2 comes first, because PRINTP needs it and a failure there ends
 * the run before any file is opened. The flag scritto records whether a section has been written:
 * it places the page breaks and decides whether the spool is offered at all.
 */
#include "outputs/report/stampa.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "model/datab.h"
#include "outputs/report/inimj2.h"
#include "outputs/report/lines.h"
#include "outputs/report/print1.h"
#include "outputs/report/priinp.h"
#include "outputs/report/printp.h"
#include "platform/units.h"

namespace {
constexpr int SPOOL = 2;
constexpr std::string_view TAG = "File: Stampa / [S]: Stampa()";

char chiedi(std::string_view testo) {
  char r = 'N';
  ASKOK(0.0f, 0.0f, std::string(testo) + '\0', r);
  return r;
}
}  // namespace

void STAMPA() {
  TabellaAste IASTA{};
  int N = 0;
  if (!INIMJ2(IASTA, N)) return;

  const std::string nome = NOMESTAM.str();
  int ierr = 0;
  JOPEN(SPOOL, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    // Without its spool the report has nowhere to go. Told at every failure, with the
    // reason (FILE_NON_SCRITTO tells a scratch file once a run).
    MESSAGGIO("Impossibile aprire il file di stampa " + nome + "\n" + TESTO_NON_SCRITTO(nome) + '\0');
    return;
  }
  fio::rewind(SPOOL);
  // Status UNKNOWN also accepts an existing file, so the end mark written at the start drops what
  // an earlier report left.
  fio::endfile(SPOOL);

  SALTOPAG = "\f    ";
  const std::string bianco10(10, ' '), bianco20(20, ' ');
  bool scritto = false;

  report::libera(SPOOL, bianco20);
  if (chiedi(" stampo la struttura dati ?") == 'Y') {
    PRINT1(SPOOL);
    scritto = true;
  }
  if (chiedi(" stampo le leggi di moto ?") == 'Y') {
    // The break belongs between sections, so the first one chosen does not start with an empty
    // page.
    if (scritto) report::salto(SPOOL);
    PRIINP(SPOOL);
    scritto = true;
  }
  // Here anything but N counts as yes, whereas the two questions above need an exact Y.
  if (chiedi(" stampo i parametri geometrici ?") != 'N') {
    if (scritto) report::salto(SPOOL);
    const int corrente = DATAB.LIVELLO;
    int primo = 1, ultimo = 4;
    if (chiedi("STAMPA SOLO IL LIVELLO CORRENTE ?") != 'N') primo = ultimo = corrente;
    PRINTP(SPOOL, IASTA, N, primo, ultimo);
    // PRINTP leaves its base level current, and its helpers move the level on the way, so the
    // caller's level is put back here.
    DATAB.LIVELLO = corrente;
    scritto = true;
  }
  report::libera(SPOOL, bianco10);

  JCLOSEERR(SPOOL, ierr, TAG);
  if (ierr != 0) {
    MESSAGGIO("Errore chiudendo il file di stampa " + nome + "\nNiente e` stato stampato." + '\0');
    return;
  }
  if (scritto) STAMPA2(nome, true);
}
