#include "forces/tabfile.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "files/directories.h"
#include "forces/datiforze.h"
#include "forces/spline.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_DEFINISCI = "File:Tabelle/[S]:definisci()";

std::string usato(std::string_view s) { return std::string(s.substr(0, std::size_t(std::max(0, BLEN(s))))); }

// The text up to its first NUL, without trailing blanks.
std::string fino_al_nul(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

void DEFINISCI(std::string_view FILEPATH, std::string_view NOME, int ITAB, bool& OK) {
  // 1. A free unit; none: nothing changes.
  OK = false;
  const int L = DATAB.LIVELLO;
  if (ITAB < 1 || ITAB > MAX_TAB + 1 || L < 0 || L > 4) return;
  const int u = GETUNIT();
  if (u == 0) return;
  // 2-3. The file must exist: a read creates nothing.
  const std::string path = fino_al_nul(FILEPATH);
  int ierr = 0;
  JOPEN(u, path, "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_DEFINISCI);
  if (ierr != 0) {
    ERRORE("Impossibile leggere il file " + path);
    return;
  }
  fio::rewind(u);
  // 4-5. The points, into a buffer of their own: the slot changes only once the file
  // has defined a table.
  static float xs[MAX_PUNTI_TAB], ys[MAX_PUNTI_TAB];
  int n = 0;
  while (n < MAX_PUNTI_TAB) {
    float x = std::numeric_limits<float>::quiet_NaN(), y = x;
    fio::ListRead r(u);
    r >> x >> y;
    const int ios = r.end();
    if (ios == fio::IOS_EOF) break;
    // A value that is not a number, or a point cut short by a slash.
    if (ios != 0 || std::isnan(x) || std::isnan(y)) {
      ERRORE("Attenzione File non letto in modo completo");
      break;
    }
    // A value beyond a 4-byte real (1e39 reads as infinite) could not be saved with
    // the mechanism: the file defines no table.
    if (!std::isfinite(x) || !std::isfinite(y)) {
      JCLOSE(u, TAG_DEFINISCI);
      ERRORE("Dati non validi :\nValore fuori campo nel punto " + std::to_string(n + 1));
      return;
    }
    if (n > 0 && xs[n - 1] >= x) break;
    xs[n] = x;
    ys[n] = y;
    ++n;
  }
  // 6. Closed.
  JCLOSE(u, TAG_DEFINISCI);
  // 7. At least three points.
  if (n < 3) {
    ERRORE("Dati non validi :\nAlmeno 3 punti per definire la tabella");
    return;
  }
  // 8. The table: points, name and second derivatives.
  RecTabella& t = DATIFORZE.TABELLA(ITAB, L);
  for (int i = 0; i < n; ++i) {
    t.X(i) = xs[i];
    t.Y(i) = ys[i];
  }
  t.NULTIMO = int16_t(n - 1);
  t.NOME = NOME;
  OK = true;
  CALCOLA_SPLINE(ITAB, L);
}

void NOME_FILE_TAB(bool& OK, int COL) {
  // 1-2. The file, from the archive folder.
  OK = false;
  const int L = DATAB.LIVELLO;
  if (L < 0 || L > 4) return;
  FText<20> chnome = std::string_view(" \0", 2);
  FText<128> percorso;
  bool scelto = false;
  ASK_FILEQN(0.0f, 0.0f, "NOME DEL FILE UTENTE ", chnome, percorso, GET_DIR_ARCH(), ".tab", scelto,
             "Forze/Coppie non lineari (*.tab)", true);
  // 3. The table's name: the base name, ".tab" and a NUL.
  FText<40> nfile(usato(chnome) + ".tab" + '\0');
  // 4-5. Cancelled, or a file that is not there.
  if (!scelto) return;
  if (!LEXIST(percorso)) {
    ERRORE("Il File " + usato(nfile) + " non e' in Archivio :\n\nTabella non generabile....   Premi un Tasto");
    return;
  }
  // 6. The slot: a new one while fewer than 20 are counted, else the first not in use.
  int& num = DATIFORZE.NUM_TAB(L);
  int slot = 0;
  if (num < MAX_TAB) {
    slot = num + 1;
  } else {
    for (int k = 1; k <= MAX_TAB && slot == 0; ++k)
      if (!DATIFORZE.TABELLA(k, L).IN_USO) slot = k;
    if (slot == 0) {
      ERRORE("Attenzione: Numero di tabelle eccessivo");
      return;
    }
  }
  DEFINISCI(percorso, nfile, slot, OK);
  if (!OK) return;
  if (slot > num) num = slot;
  RecTabella& t = DATIFORZE.TABELLA(slot, L);
  t.NOME = nfile;
  t.IN_USO = true;
  const int voce = DATIFORZE.TOTFORZE(L);
  if (voce >= 1 && voce <= MAX_FORZE && (COL == 4 || COL == 5)) DATIFORZE.MFORZE(voce, COL, L) = slot;
}
