#include "forces/tabmodes.h"

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/valuedlg.h"
#include "forces/datiforze.h"
#include "forces/tables.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr char ESC = 27;
constexpr int UNITA_DEB = 55;
constexpr std::string_view TAG_DEB = "File:Tabelle/[S]:scrivi_spline()";

// One key of the box at (0.3, 0.4), upper-cased.
char chiedi(std::span<const char* const> righe) {
  char c = 0;
  MENU(0.3f, 0.4f, TESTO_MENU(righe), c, 0, 7, 5, 10);
  return c;
}

}  // namespace

void MODALITA_CALCOLO_TABELLA(int& INTERP, int& FUORI) {
  static const char* const interp[] = {" CALCOLO TABELLA :", " ", " 1 : INTERPOLAZIONE LINEARE (Def.)", " ",
                                       " 2 : SPLINE"};
  static const char* const fuori[] = {" Modalita' calcolo fuori campo:", "", "1 : Linearizzata", "2 : Periodica",
                                      "3 : Costante fuori campo"};
  INTERP = 0;
  FUORI = 0;
  // 1-2. The interpolation: 1 or 2; Escape drops both.
  int modo = 0;
  while (modo == 0) {
    const char c = chiedi(interp);
    if (c == ESC) return;
    if (c == '1' || c == '2') modo = c - '0';
  }
  // 3-4. The value outside the range: 1, 2 or 3; Escape drops the interpolation too.
  for (;;) {
    const char c = chiedi(fuori);
    if (c == ESC) return;
    if (c >= '1' && c <= '3') {
      INTERP = modo;
      FUORI = c - '0';
      return;
    }
  }
}

void SCRIVI_SPLINE() {
  // 1. The table: a slot of the current level that holds a counted table.
  const int L = DATAB.LIVELLO;
  int k = 1;
  bool annullato = false;
  ASKINT(0.0f, 1.0f, " NUMERO TABELLA DA SCRIVERE ", "", k, 0, annullato);
  if (annullato || L < 0 || L > 4 || k < 1 || k > DATIFORZE.NUM_TAB(L) || k > MAX_TAB) return;
  // 2. The step of the 101 values.
  const RecTabella& t = DATIFORZE.TABELLA(k, L);
  const int N = t.NULTIMO;
  const float passo = (t.X(N) - t.X(0)) / 100.0f;
  // 3. The records.
  int ierr = 0;
  JOPEN(UNITA_DEB, "tabella.deb", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_DEB);
  if (ierr != 0) {
    ERRORE("Impossibile scrivere il file tabella.deb");
    return;
  }
  fio::rewind(UNITA_DEB);
  fio::endfile(UNITA_DEB);
  int ios = 0;
  auto riga = [&](const fio::ListLine& l) {
    if (ios == 0) ios = fio::write_line(UNITA_DEB, l.str());
  };
  auto vuota = [&] { riga(fio::ListLine()); };
  riga(fio::ListLine() << "Livello attuale : " << L);
  riga(fio::ListLine() << "Numero tabella : " << k);
  vuota();
  riga(fio::ListLine() << "Modo  Periodo" << int(t.MODO_INTERP) << int(t.MODO_FUORI));
  vuota();
  for (int i = 0; i <= N; ++i) riga(fio::ListLine() << t.X(i) << t.Y(i));
  vuota();
  riga(fio::ListLine() << "Valori interpolazione");
  vuota();
  for (int i = 0; i <= 100; ++i) {
    const float x = t.X(0) + float(i) * passo;
    riga(fio::ListLine() << x << VAL_TABELLA(k, L, x));
  }
  // 4. Closed; a record that could not be written is said.
  JCLOSE(UNITA_DEB, TAG_DEB);
  if (ios != 0) ERRORE("Impossibile scrivere il file tabella.deb");
}
