/*
 * Exports the current level's scheme as a DXF file. The menu callback leaves a request and posts a
 * key; SERVI_DXF picks the request up in the program thread and runs SALVA_DXF, which asks for a
 * name, opens the unit and frames the entities that RIDIPL_DXF draws. Lines go out through riga,
 * which keeps a write failure in a flag, so the drawing code carries on and SALVA_DXF looks at the
 * flag once at the end. Colour, text height and unit are shared globals, set before the entities
 * that use them.
 */
#include "outputs/dxf/dxf.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/keys.h"
#include "app/messages.h"
#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: save_mecc_dxf";
bool errore_scrittura = false;

void riga(std::string_view t) {
  if (fio::write_line(IUDXF, std::string(t) + '\r') != 0) errore_scrittura = true;
}
void gruppo(std::string_view codice, std::string_view valore) {
  riga(codice);
  riga(valore);
}
void reale(std::string_view codice, float v) { gruppo(codice, fio::fmt_f(v, 20, 8)); }
void testa(std::string_view entita) {
  gruppo("0", entita);
  gruppo("8", "0");
  gruppo("62", fio::fmt_i(IPENDXF, 3));
}

constexpr float PIG = 3.1415927f;

}  // namespace

void NODI_DXF(float X, float Y, int N) {
  testa("TEXT");
  reale("10", X);
  reale("20", Y);
  gruppo("30", "0.0");
  reale("40", HDXF);
  gruppo("1", fio::fmt_i(N, 3));
  gruppo("72", "0");
}

void PDRAW_DXF(float& X1, float& Y1, float X2, float Y2) {
  testa("LINE");
  reale("10", X1);
  reale("20", Y1);
  gruppo("30", "0.0");
  reale("11", X2);
  reale("21", Y2);
  gruppo("31", "0.0");
  X1 = X2;
  Y1 = Y2;
}

// The file takes degrees, the callers give radians. The end loses 0.01 degrees, so a full circle
// from 0 to 2 pi goes out as 0 to 359.99 and its two ends do not coincide.
void CERCHIO_DXF(float XC, float YC, float R, float A1, float A2) {
  testa("ARC");
  reale("10", XC);
  reale("20", YC);
  gruppo("30", "0.0");
  reale("40", R);
  reale("50", A1 * 180.0f / PIG);
  reale("51", A2 * 180.0f / PIG - 0.01f);
}

void CERCH2_DXF(float XC, float YC, float R, float A1, float A2, int) { CERCHIO_DXF(XC, YC, R, A1, A2); }

void RIDIPL_DXF() {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  const float S = (y2 - y1) / 150.0f;
  DIMSIMB = S;
  // Driver numbers take the height of the node numbers even when none is written.
  HDXF = S;
  const float xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  if (nn == 0) return;

  const float T = 2 * S;
  for (int i = 1; i <= nn; ++i) {
    IPENDXF = 40;
    if (DATAB.PUUG(i, l) != 0) continue;
    const int k = MINORE(i);
    float x = 0, y = 0;
    COORD(x, y, k);
    if (x < x1 || x > x2 || y < y1 || y > y2) continue;
    // The label moves towards the window centre by whole units, the fraction cut off: with S =
    // 2.4, a node right of and above the centre has dx 4 and dy 2, one left of and below it has -4
    // for both.
    const float dx = x > xc ? std::trunc(T) : std::trunc(-T);
    const float dy = y > yc ? std::trunc(S) : std::trunc(-T);
    HDXF = S;
    NODI_DXF(x - dx, y - dy, k);
  }
  for (int i = 1; i <= nn; ++i) DISEPL2_DXF(i);
  for (int d = 1; d <= LEGINP.NINP(l); ++d) PLOINP_DXF(d);
  for (int k = 1; k <= nn; ++k)
    if (MINORE(k) == k) DISEPL_DXF(k);
  // The guides once per drawing.
  DISEGNA_GUIDE_DXF();
}

bool SALVA_DXF() {
  std::string file_c = "MECCANISMO";
  file_c.resize(50, ' ');
  std::string percorso(4096, ' ');
  bool ok = false;
  const std::string filtri = std::string("Disegno vrl. (*.dxf)") + '\0' + "*.dxf" + '\0' + "*.dxf" + '\0' + '\0';
  ASK_FILEQNJ(0.0f, 0.0f, " NOME DEL FILE ", file_c, percorso, "", "dxf", ok, filtri, false);
  if (!ok) return false;
  std::string nome = percorso.substr(0, percorso.find('\0'));
  while (!nome.empty() && nome.back() == ' ') nome.pop_back();

  IUDXF = 9;
  int ierr = 0;
  JOPEN(IUDXF, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    MESSAGGIO("Impossibile aprire il file " + nome + "\n" + TESTO_NON_SCRITTO(nome) + '\0');
    return false;
  }
  // UNKNOWN also opens a file that exists already; ending it at its start drops the old contents
  // before the first group is written.
  fio::rewind(IUDXF);
  fio::endfile(IUDXF);
  errore_scrittura = false;
  gruppo("0", "SECTION");
  gruppo("2", "ENTITIES");
  RIDIPL_DXF();
  gruppo("0", "ENDSEC");
  gruppo("0", "EOF");
  const bool scritto = !errore_scrittura;
  JCLOSEERR(IUDXF, ierr, TAG);
  if (!scritto || ierr != 0) {
    MESSAGGIO("Errore scrivendo il file " + nome + "\n" + TESTO_NON_SCRITTO(nome) + '\0');
    return false;
  }
  return true;
}

void PLOT_DXF() {
  RICHIESTA_DXF = true;
  CHPRES(char(TASTO_DXF));
}

bool SERVI_DXF() {
  // Reading and clearing in one step serves a request once; requests made before this point merge
  // into one export. The result is true even when the dialog was cancelled.
  if (!RICHIESTA_DXF.exchange(false)) return false;
  SALVA_DXF();
  return true;
}
