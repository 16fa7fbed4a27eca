#include "files/asksalva.h"

#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "erase/purge.h"
#include "files/archwrite.h"
#include "files/vrlwrite.h"

void ASK_SALVA(std::string_view TESTO, bool& GO) {
  GO = false;
  // The caller's text up to its last non-blank character or an earlier NUL.
  int n = BLEN(TESTO);
  std::string q(TESTO.substr(0, std::size_t(n > 0 ? n : 0)));
  q += "\n\n[S]i  ->  SALVA il meccanismo corrente";
  q += "\n[N]o  ->  NON SALVA il meccanismo corrente";
  q += "\n[ESC] ->  ANNULLA e ritorna al Gestore";
  char answer = 'C';
  MESSAGGIOYNC(q, answer);
  if (answer == 'Y' || answer == 'S') {
    PURGENODI();
    SALVA_FILE_VRL(NOME_BACKUP);
    GO = ARCH_WRITE_VRL();
    GO = SALVA_FILE_VRL(NOME_ULTIMO) && GO;
  } else if (answer == 'N') {
    // The mechanism left behind lives on only in the previous-run file: when that
    // cannot be written (its save said why), the command does not go on.
    GO = SALVA_FILE_VRL(NOME_ULTIMO);
  }
}
