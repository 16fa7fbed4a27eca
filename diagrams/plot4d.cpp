// The transmission angle of one pair against time: the diagram, its query with the
// mechanism at a time, the printed list, the text file, new time ranges and the
// plotter page.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/angolo.h"
#include "diagrams/plot1d.h"
#include "diagrams/stepreader.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "lawedit/lawservices.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/ftext.h"
#include "platform/runtime.h"
#include "platform/units.h"

namespace {

// Computes an angle for each stored mechanism step, files the time and angle pairs on unit 1, and
// then serves the key loop from them. The same pairs are kept in memory, so drawing and redrawing
// need no file, while the query, the list and the text export read unit 1 again. Setup has to
// finish first: all steps are read, the two step files are closed, and the first record gives the
// start time. Later commands change only the time range shown.
constexpr std::string_view TAG = "File: Angolo / [S]: Plot4d()";
constexpr int U_DIA = 1, U_LISTA = 8, U_TESTO = 9;

// Appends a terminating zero that counts as part of the string's length.
std::string z(std::string_view s) { return std::string(s) + '\0'; }

struct Diagramma {
  int p = 0, q = 0;
  // Starting at 90 means only smaller angles register: if no step falls below 90, the minimum
  // stays 90 at time 0.
  float amin = 90, tmin = 0;  // smallest angle and its time
  float t0 = 0;               // time of the first record
  float t1 = 0, t2 = 0;       // time range shown
  float x1 = 0, x2 = 1, y1 = 0, y2 = 1;  // world window at entry
  std::vector<std::pair<float, float>> angoli;  // time and angle of every step, as filed
};

// The diagram as last drawn, to be drawn again; none until one is drawn.
bool mostrato = false;
// A full copy, points included, so a redraw shows the last drawn diagram even while key S is
// changing the caller's range.
Diagramma ultimo;

// The diagram box's window; a single instant is shown over a unit range.
void area(const Diagramma& D) {
  // Other drawing code changes the window, so this is called again before each use of time and
  // angle coordinates. An empty range is widened by one: t1 = t2 = 0.5 gives an axis from 0.5 to
  // 1.5.
  SWINDO(0.02f, 0.96f, 0.003f, 0.5f);
  DWINDO(D.t1, D.t2 > D.t1 ? D.t2 : D.t1 + 1, 0, 90);
}

std::string titolo(const Diagramma& D) {
  return fio::fmt_a("ANGOLO DI TRASMISSIONE AL NODO ", 31) + fio::fmt_i(D.p, 3) + " PER L'ASTA" + fio::fmt_i(D.p, 3) +
         " -" + fio::fmt_i(D.q, 3);
}

// Steps 1-10 but the step's check, from the angles kept.
void figura(const Diagramma& D) {
  // 1-3.
  SWINDO(0, 1, 0, 0.595f);
  ERASE();
  INK(3);
  RIQUADRO();
  MOVABS(0.03f, 0.562f);
  SYMBOL(15, 7, z(titolo(D)));
  MOVABS(0.05f, 0.52f);
  SYMBOL(15, 3,
         z(fio::fmt_a("  ANGOLO DI TRASMISSIONE MINIMO =", 35) + fio::fmt_f(D.amin, 7, 3) +
           fio::fmt_a("[gradi]  per T =", 17) + fio::fmt_f(D.tmin, 10, 3) + " [sec]"));
  // 4-5.
  area(D);
  INK(5);
  RIQUADRO();
  // Goes to a point in time and angle, then shifts by dx. The end time uses 0.002 - 0.1 = -0.098,
  // which starts its text to the left of the right edge.
  auto etichetta = [](float t, float a, float dx, const std::string& s) {
    MOVEA(t, a);
    MOVREL(dx, 0);
    SYMBOL(10, 7, z(s));
  };
  etichetta(D.t1, 2.0f, 0.002f, std::string(" ").append(fio::fmt_f(D.t1, 7, 2)));
  etichetta(D.t1, 45.0f, 0.002f, " 45.0");
  // Placed at 86 rather than 90 so that the text lies below the top of the box.
  etichetta(D.t1, 86.0f, 0.002f, " 90.0");
  etichetta(D.t2, 2.0f, 0.002f - 0.1f, std::string(" ").append(fio::fmt_f(D.t2, 7, 2)));
  // 6-7.
  INK(2);
  MOVEA(D.t1, 45);
  DRAWA(D.t2, 45);
  INK(6);
  MOVEA(D.t1, 0);
  DRAWA(D.t2, 0);
  for (int k = 1; k <= 3; ++k) {
    // Ticks at the quarters of the range: from 0 to 2 seconds they fall at 0.5, 1 and 1.5, each
    // one degree high.
    MOVEA(D.t1 + float(k) * (D.t2 - D.t1) / 4, 1.0f);
    DRAWR(0, -1.0f);
  }
  // 9.
  INK(1);
  bool primo = true;
  for (const auto& [t, a] : D.angoli) {
    // Points are in time order, so the first one past the valid end stops the curve.
    if (t > TFINE_RIS) break;
    // The first point only positions the pen; drawing to it would add a line from wherever the pen
    // was last.
    if (primo)
      MOVEA(t, a);
    else
      DRAWA(t, a);
    primo = false;
  }
  // 10.
  INK(7);
}

// The diagram, kept to be drawn again; then the step's check (8), which may ask.
void disegna(const Diagramma& D) {
  // Stored before the step check, which may open a dialog: a resize during that dialog then
  // already redraws this diagram.
  ultimo = D;
  mostrato = true;
  figura(D);
  SETPASSO_PATCH();
}

// v carries the proposed value in and the answer out; false means the dialog was cancelled.
bool chiedi(const char* prompt, float& v) {
  bool annullato = false;
  ASKREAL(0, 0, prompt, "sec", v, 0, 0, annullato);
  return !annullato;
}

// Key S: a new time range; a cancelled dialog keeps what was set before it.
void scale(Diagramma& D) { CHIEDI_INTERVALLO(D.t0, TFINE_RIS, D.t1, D.t2); }

void interroga(const Diagramma& D) {
  for (;;) {
    // 1-2.
    area(D);
    float t = (D.t1 + D.t2) / 2, y = 45;
    // Takes the full height for the cursor but keeps the box's horizontal limits, so a horizontal
    // position still reads as the same time. Only t is used afterwards.
    SWINDO(0.02f, 0.96f, 0, 1);
    char k = 0;
    VCURSR(1, z("INDICA LA POSIZIONE ( [ESC] termina | [T] assegna il tempo ) "), t, y, k);
    SWINDO(0, 1, 0, 1);
    if (k == 27) return;
    if (k == 'T') {
      // The dialog works on a copy, so cancelling it keeps the time under the cursor.
      float v = t;
      if (chiedi(" TEMPO", v)) t = v;
    }
    // 3.
    fio::rewind(U_DIA);
    float r[2];
    bool trovato = false;
    while (fio::read_record_into(U_DIA, r, sizeof r) == 0) {
      // Takes the first record within half a step. With a step of 0.01, a pick at 0.234 finds the
      // record at 0.23, which is 0.004 away.
      if (std::fabs(r[0] - t) <= 0.5f * LEGINP.PASSO(DATAB.LIVELLO)) {
        trovato = true;
        break;
      }
    }
    fio::rewind(U_DIA);
    // A time with no record near it ends the query, as escape does.
    if (!trovato) return;
    // 4-7.
    auto marca = [&] {
      area(D);
      // In exclusive-or mode a second identical line erases the first, so marca runs once before
      // the scheme and once after it. The ends at 0.9 and 89.1 keep the line off the frame.
      XORMODE();
      INK(7);
      MOVEA(r[0], 0.9f);
      DRAWA(r[0], 89.1f);
      SETMODE();
      SWINDO(0, 1, 0, 1);
    };
    marca();
    const std::string testo = fio::fmt_a(" TEMPO  = ", 10) + fio::fmt_f(r[0], 10, 3) + fio::fmt_a(" [sec]      ", 13) +
                              "\n" + fio::fmt_a(" ANGOLO = ", 10) + fio::fmt_f(r[1], 10, 3) +
                              fio::fmt_a(" [gradi]    ", 13) + '\0';
    // The scheme is shown at the time of the record found, so it matches the angle in the box.
    DIS_SCHEMA2(r[0], D.x1, D.x2, D.y1, D.y2, testo);
    marca();
  }
}

// Key L: the printed list, every N-th record.
void lista(const Diagramma& D) {
  int ierr = 0;
  // The list is built in the scratch file NOMETMP, while the diagram stays open on unit 1.
  JOPEN(U_LISTA, NOMETMP.view(), "SEQUENTIAL ", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE_APERTURA(NOMETMP.str());
    return;
  }
  fio::rewind(U_LISTA);
  const int passo = passo_lista();
  titolo_lista(U_LISTA);
  auto libera = [](fio::ListLine& l) {
    fio::write_line(U_LISTA, l.str());
    l.clear();
  };
  fio::ListLine l;
  for (const char* s : {" -- analisi cinematica --", " ", " ", " "}) {
    l << s;
    libera(l);
  }
  l << "  ANGOLO DI TRASMISSIONE AL NODO" << D.p << " PER L'ASTA " << D.p << " -" << D.q;
  libera(l);
  l << " ";
  libera(l);
  fio::write_line(U_LISTA, fio::fmt_a("  ANGOLO DI TRASMISSIONE MINIMO=", 33) + fio::fmt_f(D.amin, 7, 3) +
                               fio::fmt_a("[gradi]  per T=", 16) + fio::fmt_f(D.tmin, 10, 3) + " [sec]");
  for (const char* s : {" ", "        tempo          angolo   ", "        [ sec ]      [ gradi ] ", " ", " "}) {
    l << s;
    libera(l);
  }
  fio::rewind(U_DIA);
  float r[2];
  for (int k = 1; fio::read_record_into(U_DIA, r, sizeof r) == 0; ++k) {
    if (r[0] > TFINE_RIS) break;
    // Counting starts at 1, so a stride of 5 prints records 5, 10, 15 up to the valid end.
    if (k % passo == 0) fio::write_line(U_LISTA, std::string(" ").append(fio::fmt_f(r[0], 15, 4)).append(fio::fmt_f(r[1], 15, 4)));
  }
  // The list is closed before its file name goes to STAMPA2.
  JCLOSE(U_LISTA, TAG);
  STAMPA2(NOMETMP.view(), false);
  fio::rewind(U_DIA);
}

// Key R: the values as text, one line of time and angle per record.
void salva() {
  FText<21> cpar;
  FText<256> percorso;
  bool ok = false;
  ASK_FILEQN(0, 0, "NOME DEL FILE ", cpar.span(), percorso.span(), "", ".txt", ok, "File  *.txt", false);
  // Cancelling leaves before unit 1 is touched.
  if (!ok) return;
  const std::string nome = percorso.str();
  int ierr = 0;
  JOPEN(U_TESTO, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE_APERTURA(nome);
    return;
  }
  fio::rewind(U_TESTO);
  fio::rewind(U_DIA);
  float r[2];
  // Each record is exported, with no stride and no stop at the valid end, unlike the printed list.
  while (fio::read_record_into(U_DIA, r, sizeof r) == 0) {
    fio::ListLine l;
    l << r[0] << r[1];
    fio::write_line(U_TESTO, l.str());
  }
  fio::endfile(U_TESTO);
  JCLOSE(U_TESTO, TAG);
  fio::rewind(U_DIA);
}

std::string testo_menu() {
  const char* righe[] = {"P: Plotta il Grafico",
                         "R: Salva su file l'angolo di Trasmissione",
                         "L: Stampa l'angolo di Trasmissione",
                         " ",
                         "?: Richiesta valore relativo ad una posizione",
                         "S: Cambia le scale dei grafici",
                         " ",
                         "U: Ritorna al programma angolo",
                         "G: Gestore",
                         "H: Help "};
  return TESTO_MENU(righe);
}

}  // namespace

void RIDISEGNA_PLOT4D() {
  // Calls figura and not disegna, so a redraw does not run the step check and cannot raise a
  // dialog.
  if (mostrato) figura(ultimo);
}

void PLOT4D(int P, int Q, bool& BACK) {
  // 1.
  const std::string menu = testo_menu();
  BACK = false;
  // Cleared on entry so that a call that fails early does not leave the previous pair's diagram to
  // be redrawn.
  mostrato = false;
  Diagramma D;
  D.p = P;
  D.q = Q;
  SEEDW(D.x1, D.x2, D.y1, D.y2);
  auto ritorna = [&] {
    // Restores the full screen and the entry window; VWINDO takes an origin and a width for each
    // axis, hence the differences.
    SWINDO(0, 1, 0, 1);
    VWINDO(D.x1, D.x2 - D.x1, D.y1, D.y2 - D.y1);
  };
  // 2.
  int ierr = 0;
  JOPEN(U_DIA, NOMEVA.view(), "SEQUENTIAL ", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  // Each open depends on the one before. The diagram file may be new, but the two step files must
  // already exist.
  if (ierr == 0) JOPEN(U_XY, NOMEXY.view(), "SEQUENTIAL ", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr == 0) JOPEN(U_SVN, NOMESVN.view(), "SEQUENTIAL ", "UNFORMATTED", "OLD", ierr, TAG);
  auto fallito = [&] {
    // Serves failures at different stages, so it closes only the units still open: after the step
    // files are closed, just the diagram file remains.
    for (int u : {U_DIA, U_XY, U_SVN})
      if (ISOPEN_U(u)) JCLOSE(u, TAG);
    platform::console_write("  ERRORE NELL\" APERTURA DEL FILE \"VA.DAT\"");
    ritorna();
  };
  if (ierr != 0) return fallito();
  fio::rewind(U_DIA);
  fio::rewind(U_XY);
  fio::rewind(U_SVN);
  // 3.
  int st;
  while ((st = LEGGI_PASSO_U()) == PASSO_LETTO) {
    const float a = ANGOLO_TRASMISSIONE(P, Q);
    // The strict comparison keeps the earliest time of a repeated minimum: 40, 35, 35 records the
    // first 35.
    if (a < D.amin) {
      D.amin = a;
      D.tmin = TEMPO;
    }
    // One pair goes both to the file and to memory, which keeps the redrawn curve and the
    // file-based commands in agreement.
    const float r[2] = {TEMPO, a};
    fio::write_record(U_DIA, r, sizeof r);
    D.angoli.push_back({r[0], r[1]});
  }
  // The loop ends both at the end of the steps and on a read error; only the error abandons the
  // diagram.
  if (st == PASSO_ERRORE) return fallito();
  // 4.
  JCLOSE(U_XY, TAG);
  JCLOSE(U_SVN, TAG);
  fio::endfile(U_DIA);
  fio::rewind(U_DIA);
  float r[2];
  // With no step filed there is no start time, so the command fails here instead of showing an
  // empty diagram.
  if (fio::read_record_into(U_DIA, r, sizeof r) != 0) return fallito();
  D.t0 = r[0];
  D.t1 = D.t0;
  D.t2 = TFINE_RIS;
  fio::rewind(U_DIA);
  disegna(D);
  // A change of the frame's size shows the command's scheme and this diagram anew.
  RidisegnoComando ridisegno([&ridisegno] {
    ridisegno.esterno();
    RIDISEGNA_PLOT4D();
  });
  for (;;) {
    ritorna();
    MENUCOM(z("Comandi Diagrammi Angolo"), menu);
    char k = 0;
    PROMPT(z(" D > "), k);
    MENUCOM_OFF();
    if (k == 'U' || k == 'G') {
      JCLOSE(U_DIA, TAG);
      BACK = k == 'G';
      // Only G resets the full window; after U the entry window set by ritorna stays in force.
      if (BACK) SWINDO(0, 1, 0, 1);
      return;
    }
    // Handled ahead of the shared rewind, as salva rewinds unit 1 itself.
    if (k == 'R') {
      salva();
      continue;
    }
    fio::rewind(U_DIA);
    switch (k) {
      case 'P':
        // The minimum passed is the one found over all steps; narrowing the range with S does not
        // recompute it.
        PLOT4P(D.t1, D.t2, P, Q, D.amin, D.tmin, U_DIA);
        break;
      case 'H':
        MESSAG_HELP(z("Comandi Ammessi"), menu);
        break;
      case 'S':
        scale(D);
        // Redraws even after a cancelled dialog, since the start time may have been accepted
        // before the cancel.
        disegna(D);
        break;
      case '?':
        interroga(D);
        break;
      case 'L':
        lista(D);
        break;
      default:
        break;
    }
  }
}
