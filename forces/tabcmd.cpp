#include "forces/tabcmd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/archlist.h"
#include "files/directories.h"
#include "forces/datiforze.h"
#include "forces/tabfile.h"
#include "forces/tabplot.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/zoom.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr char ESC = 27;
constexpr int UNITA_QUERY = 17;
constexpr std::string_view TAG_QUERY = "File:Tabelle/[S]:Rich_val()";
constexpr int SLOT_FILE = MAX_TAB + 1;

std::string usato(std::string_view s) { return std::string(s.substr(0, std::size_t(std::max(0, BLEN(s))))); }

// A box of the table commands: text colour 7, frame 5, the fill given; one key back.
char box(float x, float y, std::span<const char* const> righe, int fondo = 10) {
  char c = 0;
  MENU(x, y, TESTO_MENU(righe), c, 0, 7, 5, fondo);
  return c;
}

// One sample of the sample file; false at its end or on a line that is not one.
bool leggi_campione(int u, float& x, float& y) {
  fio::ListRead r(u);
  r >> x >> y;
  return r.end() == 0;
}

}  // namespace

void PLOT_TAB() {
  static const char* const scelta[] = {"Traccia grafico di una tabella :", " ", " F : Plotta file su disco  ", " ",
                                       " T : Plotta tabella in memoria "};
  static const char* const prompt[] = {"P> "};
  static const char* const aiuto[] = {" Comandi :", "", " ? :  Interroga il Grafico ", " H :  Help ", "",
                                      " G / Esc per terminare "};
  // 1. A file or a table in memory; Escape leaves the screen as it is.
  char c = 0;
  do {
    c = box(0.3f, 0.3f, scelta);
    if (c == ESC) return;
  } while (c != 'F' && c != 'T');
  const int L = DATAB.LIVELLO;
  bool ok = false;
  int slot = 0;
  if (c == 'F') {
    // 2. A table file, through the spare slot.
    ELENCA_FIL(" Elenco dei file *.TAB presenti su disco : \n\n     Files : \n", GET_DIR_ARCH(), ".tab");
    PLFILE(ok);
    slot = SLOT_FILE;
  } else {
    // 3. A table of the level, by its number.
    ELENCA_TAB();
    int n = 0;
    bool annullato = false;
    ASKINT(0.0f, 1.0f, " Numero Tabella da Tracciare ", "", n, 0, annullato);
    if (!annullato && n >= 1 && n <= DATIFORZE.NUM_TAB(L) && n <= MAX_TAB) {
      ok = WRITE_AND_PLOT(n, NOMETAB());
      slot = n;
    }
  }
  // 4. Readings off the diagram.
  if (ok) {
    float xlo, xhi;
    ESTREMI_TAB(DATIFORZE.TABELLA(slot, L), xlo, xhi);
    c = box(0.0f, 1.0f, prompt, 9);
    for (;;) {
      if (c == 'G' || c == ESC) break;
      if (c == '?') {
        RICH_VAL_NL(xlo, xhi);
      } else if (c == 'H') {
        // The key that closes the help is the next command.
        c = box(0.0f, 1.0f, aiuto);
        continue;
      }
      c = box(0.0f, 1.0f, prompt, 9);
    }
  }
  // 5. The scheme again.
  SWINDO(0, 1, 0, 1);
  AUTOZOM(DATAB.NNODI(std::clamp(L, 1, 4)));
  NUMNOD(false);
  MARCA();
}

void PLFILE(bool& OK) {
  static const char* const modo_box[] = {"MODALITA DI CALCOLO:", "", " 1 : INTERPOLAZIONE LINEARE (Def.)",
                                         " 2 : SPLINE", ""};
  // 1-2. The file, from the archive folder.
  OK = false;
  FText<20> chnome = std::string_view(" \0", 2);
  FText<128> percorso;
  bool scelto = false;
  ASK_FILEQN(0.0f, 0.0f, "NOME DEL FILE DA PLOTTARE", chnome, percorso, GET_DIR_ARCH(), ".tab", scelto,
             "File (*.tab)", true);
  if (!scelto) return;
  // 3-4. Its name, and the file itself.
  const std::string nfile = usato(chnome) + ".tab";
  if (!LEXIST(percorso)) {
    MESSAGGIO("Il File " + nfile + " NON ESISTE ");
    return;
  }
  // 5-6. The interpolation of the plot.
  int modo = 0;
  while (modo == 0) {
    const char c = box(0.3f, 0.4f, modo_box);
    if (c == ESC) return;
    if (c == '1' || c == ' ') modo = 1;
    if (c == '2') modo = 2;
  }
  const int L = DATAB.LIVELLO;
  if (L < 0 || L > 4) return;
  DATIFORZE.TABELLA(SLOT_FILE, L).MODO_INTERP = int16_t(modo);
  // 7. Read and plotted; a file that defines no table has shown its message.
  bool definita = false;
  DEFINISCI(percorso, nfile, SLOT_FILE, definita);
  if (definita) OK = WRITE_AND_PLOT(SLOT_FILE, NOMETAB());
}

void ELENCA_TAB() {
  // 1-3. One line a table, then the prompt to go on.
  const int L = DATAB.LIVELLO;
  std::string lista = "\n";
  const int n = (L >= 0 && L <= 4) ? std::min(DATIFORZE.NUM_TAB(L), MAX_TAB) : 0;
  for (int i = 1; i <= n; ++i) {
    const RecTabella& t = DATIFORZE.TABELLA(i, L);
    const char* modo = t.MODO_INTERP == 1 ? "  -> Lineare a tratti " : t.MODO_INTERP == 2 ? "  -> spline " : "  -> ????? ";
    lista += "tabella n. " + fio::fmt_i(i, 2) + "   nome : " + "  " + usato(t.NOME.view()) + modo + "\n";
  }
  lista += "\n .... premere un tasto ";
  MENU_STRING = lista + '\0';
  // 4. Shown under the heading.
  char c = 0;
  MENU(0.0f, 1.0f, "Elenco Tabelle disponibili in memoria \n\n" + lista + '\0', c, 0, 7, 5, 10);
}

void RICH_VAL_NL(float XLO, float XHI) {
  // 1. The samples of the diagram on screen.
  std::string risposta;
  int ierr = 0;
  JOPEN(UNITA_QUERY, NOMETAB(), "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_QUERY);
  if (ierr != 0) return;
  // 2-3. The abscissa the user points at, in the diagram's world window.
  SWINDO(0, 1, 0, 1);
  float xc = 0.5f * (XLO + XHI), yc = 0.0f;
  char k = 0;
  VCURSR(1, " Indica la Posizione..", xc, yc, k);
  if (k == ESC) {
    JCLOSE(UNITA_QUERY, TAG_QUERY);
    return;
  }
  // 4. The first sample at or right of it, as the file holds it.
  fio::rewind(UNITA_QUERY);
  float xf = 0.0f, yf = 0.0f, x, y;
  while (leggi_campione(UNITA_QUERY, x, y)) {
    if (x >= xc) {
      xf = x;
      yf = y;
      risposta = " Ascissa = " + fio::fmt_g(xf, 8, 3) + "\n" + " Ordinata = " + fio::fmt_g(yf, 8, 3);
      break;
    }
  }
  // 5. The half-height of the diagram, from all the samples.
  fio::rewind(UNITA_QUERY);
  float ymin = 100000.0f, ymax = -100000.0f;
  while (leggi_campione(UNITA_QUERY, x, y)) {
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  float h = SEMIALTEZZA_TAB(ymin, ymax);
  h += h / 25.0f;
  // 6-8. The line at the sample and the box, on the side away from the pick.
  INK(7);
  MOVEA(xf, -h);
  DRAWA(xf, h);
  if (risposta.empty()) risposta = "NON POSSO LEGGERE..";
  char c = 0;
  MENU(xc > (XHI - XLO) * 0.5f ? 0.0f : 0.5f, 0.495f, risposta + '\0', c, 0, 7, 5, 10);
  // 9. The line goes again.
  INK(0);
  MOVEA(xf, -h);
  DRAWA(xf, h);
  JCLOSE(UNITA_QUERY, TAG_QUERY);
}
