/*
 * Applies one file operation to the law file of each driver on the current level, with units and
 * names taken from UNITINP. Drivers without a valid unit number are passed over.
 */
#include "laws/lawunits.h"

#include "app/fileio.h"
#include "app/messages.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

void OPENINP() {
  const int n = LEGINP.NINP(DATAB.LIVELLO);
  for (int i = 1; i <= n; ++i) {
    const int u = UNITINP.NUNIT(i);
    const std::string name = UNITINP.NOMEFILE(i).trimmed();
    // A driver the last tabulation did not produce has no file to reopen.
    if (u < 1 || name.empty()) continue;
    int ierr = 0;
    JOPEN(u, name, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "File: Defleg / [S]: OpenInp()");
    if (ierr != 0) {
      // A file that cannot be opened is reported and skipped, so the remaining drivers still get
      // theirs.
      ERRORE("Impossibile aprire il file " + name);
      continue;
    }
    fio::rewind(u);
  }
}

void CLOSINP() {
  const int n = LEGINP.NINP(DATAB.LIVELLO);
  for (int i = 1; i <= n; ++i) {
    const int u = UNITINP.NUNIT(i);
    // The open check lets this run after some files failed to open.
    if (u > 0 && ISOPEN_U(u)) JCLOSE(u, "File: Defleg / [S]: CloseInp()");
  }
}

void REWINP() {
  const int n = LEGINP.NINP(DATAB.LIVELLO);
  for (int i = 1; i <= n; ++i)
    if (UNITINP.NUNIT(i) > 0) fio::rewind(UNITINP.NUNIT(i));
}
