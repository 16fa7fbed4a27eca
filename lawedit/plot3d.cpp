/*
 * Runs the phasing command as a loop of one-key choices until G is typed. Keys that change times
 * or steps check the answer, store it in LEGINP, have ALLPOS tabulate again, mark the kinematic
 * results invalid and redraw either one window or the whole panel. FASATURA links laws to windows
 * and is filled by FAS_INIZIO, which must therefore run before the loop. The law last chosen for
 * editing or printing is carried from key to key as the next default. On leaving, the tabulations
 * are closed and the world window found at entry is restored.
 */
#include "lawedit/plot3d.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "lawedit/modtciclo.h"
#include "lawedit/phasescreen.h"
#include "lawedit/plot3p.h"
#include "laws/allpos.h"
#include "laws/lawrecord.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG = "File: Legge / [S]: Plot3D()";
constexpr int U_STAMPA = 2;

std::string z(std::string s) { return s + '\0'; }

const char* const COMANDI[] = {"C: Modifica il tempo ciclo",
                               "F: Modifica il tempo di fine legge",
                               "I: Modifica il tempo di inizio legge",
                               "P: Modifica il passo  di analisi",
                               "T: Modifica il tempo  massimo di analisi (tmax)",
                               " ",
                               "S: stampa la Legge di Moto",
                               "O: Plotta le Leggi di Moto",
                               " ",
                               "L: Modifica il lay-out delle leggi di moto",
                               " ",
                               "H: Help",
                               "Z: Zoom",
                               "G: Gestore"};

std::string lista() {
  std::string t;
  // Entries are parted by line breaks with none after the last; the closing NUL is added once for
  // the whole list.
  for (std::size_t k = 0; k < std::size(COMANDI); ++k) t += std::string(COMANDI[k]) + (k + 1 < std::size(COMANDI) ? "\n" : "");
  return z(t);
}

// An integer 1..NINP; false when cancelled.
bool chiedi_legge(const std::string& prompt, int& legge) {
  const int n = LEGINP.NINP(DATAB.LIVELLO);
  for (;;) {
    // Each round starts again from the caller's value, so a rejected number is not offered back;
    // legge changes only on a valid answer.
    int v = legge;
    bool annullato = false;
    ASKINT(0, 0, z(prompt), std::string(1, '\0'), v, 0, annullato);
    if (annullato) return false;
    if (v >= 1 && v <= n) {
      legge = v;
      return true;
    }
  }
}

// A time answer: taken when not negative and more than 1 ms from the present value.
bool chiedi_tempo(const char* prompt, float attuale, float& v) {
  v = attuale;
  bool annullato = false;
  ASKREAL(0, 0, z(prompt), z("[s]"), v, 0, 0, annullato);
  // A cancel and an unchanged value look the same to the caller, which then does nothing. With
  // 2.000 present, 2.0005 is ignored and 2.010 is taken.
  return !annullato && v >= 0.0f && std::fabs(v - attuale) > 0.001f;
}

void ridisegna_tutto() {
  // Needed when TMAX or PASSO changes: TMAX is the horizontal scale of every window, so redrawing
  // a single one would leave the others on the old scale.
  ALLPOS(true, 0);
  CINEMATICA_OK = false;
  FAS_PANNELLO(1, 8);
}

// Keys I, F and C on one law.
void modifica_legge(char key, int& corrente) {
  const int L = DATAB.LIVELLO;
  int i = corrente;
  if (!chiedi_legge("LEGGE DA MODIFICARE [ 1-" + fio::fmt_i(LEGINP.NINP(L), 3) + " ]", i)) return;
  int w = 0;
  for (int k = 1; k <= 8 && w == 0; ++k)
    if (FASATURA.NPLEG(k) == i) w = k;
  // A law shown in no window is not edited; key L can assign it to one first.
  if (w == 0) return;
  corrente = i;
  float v = 0;
  if (key == 'I') {
    if (!chiedi_tempo("TEMPO DI INIZIO LEGGE ", LEGINP.TINIZ(i, L), v)) return;
    // The end moves with the start so the duration is kept, and it must be computed before TINIZ
    // is overwritten. A law from 1 to 4 moved to 2.5 ends at 2.5 + 4 - 1 = 5.5.
    LEGINP.TFINE(i, L) = v + LEGINP.TFINE(i, L) - LEGINP.TINIZ(i, L);
    LEGINP.TINIZ(i, L) = v;
  } else if (key == 'F') {
    if (!chiedi_tempo("TEMPO DI FINE LEGGE ", LEGINP.TFINE(i, L), v)) return;
    LEGINP.TFINE(i, L) = v;
    const float tc = LEGINP.TCICLO(i, L);
    int k = 0;
    if (tc != 0.0f) {
      // Cycles are rounded up, so a started cycle counts as one: 5 s with a cycle of 2 s gives
      // 2.5, hence 3. An excess up to 1e-5 is taken as rounding noise and adds nothing. An end
      // before the start gives 0, as does a zero cycle time.
      const float n = (LEGINP.TFINE(i, L) - LEGINP.TINIZ(i, L)) / tc;
      k = int(n);
      if (n - float(k) > 1e-5f) ++k;
      if (k < 0) k = 0;
    }
    LEGINP.NCICLI(i, L) = k;
  } else {
    if (!chiedi_tempo("TEMPO DI CICLO LEGGE ", LEGINP.TCICLO(i, L), v)) return;
    // Starts as a failure; only a status of zero from MOD_TCICLO lets the redraw go on.
    int st = 1;
    MOD_TCICLO(i, v, st);
    if (st != 0) return;
  }
  // A law ending after TMAX stretches the analysis time to its own end, which affects all the
  // laws. Otherwise only this law is tabulated and its window redrawn.
  if (LEGINP.TFINE(i, L) > LEGINP.TMAX(L)) {
    FAS_AGGIORNA_STATO(LEGINP.TMAX(L), LEGINP.TFINE(i, L));
    ridisegna_tutto();
  } else {
    ALLPOS(false, i);
    CINEMATICA_OK = false;
    FAS_RIDISEGNA(w);
  }
}

// Keys T and P: the analysis time and step, within the limits of the step settings.
void modifica_analisi(char key) {
  const int L = DATAB.LIVELLO;
  float v = 0;
  if (key == 'T') {
    if (!chiedi_tempo("TEMPO MASSIMO DI ANALISI", LEGINP.TMAX(L), v)) return;
    // At least two steps must fit in the analysis time: with a step of 0.02, 0.03 is refused and
    // 0.04 accepted.
    if (v < 2.0f * LEGINP.PASSO(L) || v <= 0.0f) {
      ERRORE(z("Il tempo massimo deve essere almeno il doppio \ndel passo -> [" +
               fio::fmt_g(LEGINP.PASSO(L), 12, 5) + " s]"));
      return;
    }
    FAS_AGGIORNA_STATO(LEGINP.TMAX(L), v);
  } else {
    if (!chiedi_tempo("PASSO DI ANALISI", LEGINP.PASSO(L), v)) return;
    // The same limit seen from the step, with a floor that also rejects zero.
    if (v > LEGINP.TMAX(L) / 2 || v < 1.0e-7f) {
      ERRORE(z("Il passo deve essere minore della meta' \ndel tempo massimo -> [" +
               fio::fmt_g(LEGINP.TMAX(L), 12, 5) + " s]\ne non minore di 1.0e-7 s"));
      return;
    }
    FAS_AGGIORNA_STATO(LEGINP.PASSO(L), v);
  }
  ridisegna_tutto();
}

void layout() {
  const int L = DATAB.LIVELLO;
  int w = 0;
  bool annullato = false;
  ASKINT(0, 0, z(" NUMERO FINESTRA [1..8] "), std::string(1, '\0'), w, 0, annullato);
  if (annullato || w < 1 || w > 8) return;
  int i = FASATURA.NPLEG(w);
  ASKINT(0, 0, z(" LEGGE DI MOTO DA VISUALIZZARE "), std::string(1, '\0'), i, 0, annullato);
  if (annullato || i < 1 || i > LEGINP.NINP(L)) return;
  // Stored only after both answers have passed, so a cancel at either prompt leaves the layout
  // alone.
  FASATURA.NPLEG(w) = i;
  FAS_RIDISEGNA(w);
}

void stampa(int& corrente) {
  const int L = DATAB.LIVELLO;
  int i = corrente;
  if (!chiedi_legge("LEGGE DA STAMPARE ", i)) return;
  corrente = i;
  const std::string spool = NOMESTAM.str();
  int ierr = 0;
  JOPEN(U_STAMPA, spool, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z("Impossibile aprire il file di stampa " + spool));
    return;
  }
  // An existing spool file is opened as it is; rewinding and marking the end here drops the
  // previous print.
  fio::rewind(U_STAMPA);
  fio::endfile(U_STAMPA);
  const bool lineare = LEGINP.ITIPO(i, L) == 2;
  auto riga = [](const std::string& s) { fio::write_line(U_STAMPA, " " + s); };
  riga(" LEGGE DI MOTO N^" + fio::fmt_i(i, 12));
  riga("");
  riga("      TEMPO       spostamento     velocita'  accelerazione ");
  riga(lineare ? "      [ sec ]         [ mm ]      [ mm/sec ]   [ mm/sec**2 ]"
               : "      [ sec ]       [ gradi ]    [ rad/sec ]   [ rad/sec**2 ]");
  riga("");
  FAS_APRI_LEGGE(i, TAG);
  const int u = UNITINP.NUNIT(i);
  fio::rewind(u);
  // Degrees per radian, applied to the displacement only: 0.5 rad prints as 28.6479, while
  // velocity and acceleration stay in radians as the headings say.
  const float f = lineare ? 1.0f : 57.2957763671875f;
  LawRecord r;
  while (read_law_record(u, r) == 0)
    fio::write_line(U_STAMPA, fio::fmt_f(r.t, 15, 4) + fio::fmt_f(r.s * f, 15, 4) + fio::fmt_f(r.v, 15, 4) +
                                  fio::fmt_f(r.a, 15, 4));
  // Both files are closed before the spool is handed to STAMPA2.
  JCLOSE(U_STAMPA, TAG);
  JCLOSE(u, TAG);
  STAMPA2(spool, true);
}

void zoom() {
  float* s = FASATURA.schema;
  // ZOOM acts on the viewport and window in force, so the scheme's own are set first. The window
  // it leaves is stored back in FASATURA.schema, where FAS_SCHERMO finds it on later redraws.
  SWINDO(0, 0.4f, 0, 1);
  RWINDO2(s[0], s[1] - s[0], s[2], s[3] - s[2]);
  ZOOM();
  SEEDW(s[0], s[1], s[2], s[3]);
  FAS_SCHEMA(true);
  SWINDO(0, 1, 0, 1);
}

}  // namespace

void PLOT3D() {
  const int L = DATAB.LIVELLO;
  FAS_INIZIO();
  int corrente = 1;
  // The default is the law in the highest filled window. Windows start with laws in order, so
  // three laws give 3 and ten give 8; with no laws it stays 1.
  for (int w = std::min(LEGINP.NINP(L), 8); w >= 1; --w)
    if (FASATURA.NPLEG(w) > 0) {
      corrente = FASATURA.NPLEG(w);
      break;
    }
  const std::string menu = lista();
  // A change of the frame's size shows the phasing screen anew.
  RidisegnoComando ridisegno([] { FAS_SCHERMO(); });
  for (;;) {
    MENUCOM(z("Comandi Fasatura"), menu);
    char k = ' ';
    PROMPT(z(" F > "), k);
    // The menu is taken down before the command runs and comes back on the next round; a key with
    // no branch just shows it again.
    MENUCOM_OFF();
    if (k == 'G') break;
    if (k == 'I' || k == 'F' || k == 'C') {
      modifica_legge(k, corrente);
    } else if (k == 'T' || k == 'P') {
      modifica_analisi(k);
    } else if (k == 'L') {
      layout();
    } else if (k == 'S') {
      stampa(corrente);
    } else if (k == 'O') {
      PLOT3P();
    } else if (k == 'H') {
      // The list's closing NUL is cut off, because z adds one after the joined text.
      MESSAG_HELP(z("- Comandi Modulo Fasatura -"), z("Tasti Abilitati:\n" + menu.substr(0, menu.size() - 1)));
    } else if (k == 'Z') {
      zoom();
    }
  }
  // The tabulations of laws no window showed are still open.
  CLOSINP();
  SWINDO(0, 1, 0, 1);
  // The saved limits are turned into origin and extent, the form VWINDO takes.
  const float* e = FASATURA.ingresso;
  VWINDO(e[0], e[1] - e[0], e[2], e[3] - e[2]);
}
