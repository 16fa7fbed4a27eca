#include "files/asksalva.h"

#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "erase/purge.h"
#include "files/archwrite.h"
#include "files/vrlfields.h"
#include "files/vrlwrite.h"
#include "platform/units.h"

namespace {

// The previous-run file could not be written (its save said so): the person decides
// whether the command goes on without it. No, the default, keeps the mechanism held.
bool senza_ultimo(const std::string& fase) {
  // A value the file cannot hold, or a refusal of the file or its folder, is known
  // before any write; else the failed open, write, flush or close left its reason.
  std::string perche = "un valore che il file non puo' contenere";
  if (VRL_NON_SCRIVIBILE(true) == 0) {
    int e = fio::may_replace(NOME_ULTIMO);
    perche = fio::error_text(e != 0 ? e : fio::last_error());
  }
  std::string q = "Il file " + std::string(NOME_ULTIMO) + " non e' stato scritto (" + perche +
                  "):\nil meccanismo corrente non vi e' salvato.\n\n" + fase + " senza salvarlo?";
  q += "\n\n[S]i  ->  PROSEGUE senza il file " + std::string(NOME_ULTIMO);
  q += "\n[N]o  ->  ritorna al Gestore";
  char answer = 'N';
  MESSAGGIONY(q, answer);
  return answer == 'Y';
}

}  // namespace

void ASK_SALVA(std::string_view TESTO, bool& GO, bool* ULTIMO) {
  GO = false;
  if (ULTIMO) *ULTIMO = false;
  // The caller's text up to its last non-blank character or an earlier NUL.
  int n = BLEN(TESTO);
  std::string fase(TESTO.substr(0, std::size_t(n > 0 ? n : 0)));
  std::string q = fase;
  q += "\n\n[S]i  ->  SALVA il meccanismo corrente";
  q += "\n[N]o  ->  NON SALVA il meccanismo corrente";
  q += "\n[ESC] ->  ANNULLA e ritorna al Gestore";
  char answer = 'C';
  MESSAGGIOYNC(q, answer);
  if (answer == 'C') return;
  if (answer == 'Y' || answer == 'S') {
    PURGENODI();
    SALVA_FILE_VRL(NOME_BACKUP);
    // A cancelled or failed archive save abandons the command.
    GO = ARCH_WRITE_VRL();
  } else {
    GO = true;
  }
  const bool scritto = SALVA_FILE_VRL(NOME_ULTIMO);
  if (ULTIMO) *ULTIMO = scritto;
  // The mechanism left behind lives on only in the previous-run file (and, after Yes,
  // the archive): without that file the command goes on only when the person says so.
  if (GO && !scritto) GO = senza_ultimo(fase);
}
