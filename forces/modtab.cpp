/*
 * Replaces a numeric table of the current level in stages, with record MAX_TAB + 1 as a staging
 * area. The user sees which action uses which table and picks a number; the file is then read into
 * the work record, its modes are asked, and one assignment puts it over the chosen table. Until
 * that assignment each early return leaves the chosen table untouched.
 */
#include "forces/modtab.h"

#include <algorithm>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "forces/datiforze.h"
#include "forces/describe.h"
#include "forces/forcop.h"
#include "forces/tabfile.h"
#include "forces/tabmodes.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {

constexpr char ESC = 27;
constexpr int LUNGO_ELENCO = 500;
constexpr int LAVORO = MAX_TAB + 1;

// A number outside the records gives 12 blanks, so the listing never indexes the tables with it.
std::string nome12(int t, int L) {
  if (t < 1 || t > LAVORO) return std::string(12, ' ');
  return std::string(DATIFORZE.TABELLA(t, L).NOME.view().substr(0, 12));
}

}  // namespace

// NTAB is not range-checked here, so the caller must pass a valid record. OK starts false, so each
// early return reports failure.
void CARICA_TABELLA(bool& OK, int NTAB) {
  // 1-2. A file of the archive, no name proposed.
  OK = false;
  FText<20> chnome;
  FText<128> percorso;
  bool scelto = false;
  ASK_FILEQN(0.0f, 0.0f, "NOME DEL FILE UTENTE ", chnome, percorso, GET_DIR_ARCH(), ".tab", scelto, "File (*.tab)",
             true);
  // 3-4.
  const std::string nfile = chnome.str() + ".tab";
  if (!scelto) return;
  // 5.
  if (!LEXIST(percorso)) {
    ERRORE("Il File " + nfile + " non e' in Archivio :\n\nTabella non generabile....   Premi un Tasto");
    return;
  }
  // 6.
  const int L = DATAB.LIVELLO;
  DEFINISCI(percorso.str(), nfile, NTAB, OK);
  if (OK) {
    // Set only after a successful read. The name is the file name with its extension, which the
    // listing later shows cut to 12 characters.
    DATIFORZE.TABELLA(NTAB, L).IN_USO = true;
    DATIFORZE.TABELLA(NTAB, L).NOME = nfile;
  }
}

void MODIFICA_TABELLA() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  // 1. Which action uses which table.
  std::string elenco = "\n";
  int totale = 0;
  const int tot = std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE);
  for (int i = 1; i <= tot; ++i) {
    // Field 4 holds the first table number and field 5 the second; field 5 is read into the
    // listing only for kinds that use two tables.
    const int n = NUMERO_TABELLE(DATIFORZE.MFORZE(i, 1, L));
    totale += n;
    if (n < 1) continue;
    const int t1 = DATIFORZE.MFORZE(i, 4, L), t2 = DATIFORZE.MFORZE(i, 5, L);
    PULISCI_NOME_TABELLA(t1, L);
    elenco += " Forza n." + fio::fmt_i(i, 3) + " -> tabella " + fio::fmt_i(t1, 3) + " " + nome12(t1, L) + "\n";
    if (n == 2) {
      PULISCI_NOME_TABELLA(t2, L);
      elenco += "                   -> tabella " + fio::fmt_i(t2, 3) + " " + nome12(t2, L) + "\n";
    }
  }
  // 2.
  if (totale == 0) {
    ERRORE("Non somo presenti tabelle sul meccanismo");
    return;
  }
  // 3-4. The listing holds 500 characters.
  elenco += "\nC : modifica una tabella\nQ : Torna al menu' precedente\n";
  if (elenco.size() > LUNGO_ELENCO) elenco.resize(LUNGO_ELENCO);
  for (;;) {
    char c = 0;
    COMANDO("Modifica Tabelle >\n" + elenco + '\0', c);
    if (c == 'C') break;
    if (c == 'Q' || c == ESC) return;
  }
  // 5. The number of the table.
  const int ntab = std::min(DATIFORZE.NUM_TAB(L), MAX_TAB);
  int n = 0;
  bool annullato = false;
  ASKINT(0.0f, 0.0f, " Numero Tabella da Modificare ", "Max " + fio::fmt_i(ntab, 3) + " ", n, 0, annullato);
  if (annullato || n < 1 || n > ntab) return;
  // 6. The file into the work record.
  bool ok = false;
  CARICA_TABELLA(ok, LAVORO);
  if (!ok) return;
  // 7. Its modes; Escape abandons the replacement.
  int interp = 0, fuori = 0;
  MODALITA_CALCOLO_TABELLA(interp, fuori);
  if (interp == 0 || fuori == 0) return;
  RecTabella& w = DATIFORZE.TABELLA(LAVORO, L);
  w.MODO_INTERP = int16_t(interp);
  w.MODO_FUORI = int16_t(fuori);
  // 8. The whole work record over the chosen one.
  DATIFORZE.TABELLA(n, L) = w;
}
