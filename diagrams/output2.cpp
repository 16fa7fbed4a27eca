/*
 * Lets the user pick two links on the scheme, replays the stored analysis step by step and writes
 * the rotation, angular velocity and angular acceleration of the first link relative to the
 * second. OUTPUT2 runs this as a cycle: open the result files, pick, write the diagram records,
 * write their maxima to a separate file, close the files and pass control to PLOT2D. The result
 * files are opened again at the top of each cycle, so reading starts from their first record. The
 * step reader and the helpers communicate through shared state, with node positions in DATAB and
 * the time in TEMPO.
 */
#include "diagrams/output2.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "diagrams/datiscelta.h"
#include "diagrams/output1.h"
#include "diagrams/plot1d.h"
#include "diagrams/stepreader.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "laws/lawunits.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Output / [S]: Output2()";
// 4-byte constants widened to double.
constexpr double DUEPI = 6.2831854820251465, TREPIMEZZI = 4.71238899230957, PIMEZZI = 1.5707963705062866;

// The added NUL is part of the string and counts in its size, so a callee that stops at a
// terminator finds one inside the view it is given.
std::string z(std::string_view s) { return std::string(s) + '\0'; }

struct Finestra {
  float x0 = 0, dx = 1, y0 = 0, dy = 1;
};

// SEEDW returns the two limits of each axis, while a Finestra holds origin and extent, the form in
// which the window is later handed back. Limits of -50 and 150 become x0 = -50 and dx = 200.
Finestra salva() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  return {x1, x2 - x1, y1, y2 - y1};
}

// Opens one result file and places it at its first record. On failure nothing is reported here:
// the caller shows the message and ends through errore.
bool apri(int U, const FText<15>& nome, std::string_view status) {
  int ierr = 0;
  JOPEN(U, nome.view(), "SEQUENTIAL ", "UNFORMATTED ", status, ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(U);
  return true;
}

void chiudi_risultati() {
  JCLOSE(U_XY, TAG);
  CLOSINP();
  JCLOSE(U_SVA, TAG);
  JCLOSE(U_SVN, TAG);
}

void chiudi_e_torna(const Finestra& w) {
  chiudi_risultati();
  SWINDO(0, 1, 0, 1);
  // The window goes to RWINDO through copies, so w keeps its values whatever the call does with
  // its arguments.
  float a = w.x0, b = w.dx, c = w.y0, d = w.dy;
  RWINDO(a, b, c, d);
}

// Error path: every unit closed, this run's scratch files deleted and the results
// marked invalid, so that the next result command analyses again.
void errore(const Finestra& w) {
  PAPER(0);
  if (ISOPEN_U(U_VA)) JCLOSE(U_VA, TAG);
  if (ISOPEN_U(U_TMP)) JCLOSE(U_TMP, TAG);
  chiudi_risultati();
  CANCELLA_SCRATCH();
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  chiudi_e_torna(w);
}

// Direction from node a to node b, brought into the range 0 to 2 pi: a result of -pi/2 becomes 3
// pi/2. giri relies on this range to recognise a passage through zero.
float angolo(int a, int b) {
  const float dx = DATAB.XSOL(b) - DATAB.XSOL(a), dy = DATAB.YSOL(b) - DATAB.YSOL(a);
  double t = DATAN2G(double(dy), double(dx));
  if (t < 0) t += DUEPI;
  return float(t);
}

// Keeps the count of full turns of an angle that jumps at 2 pi. Going from 6.2 to 0.1 adds a turn,
// and going from 0.1 to 6.2 takes one away. The passage is seen only between the last and the
// first quadrant, so the steps must be small enough to land in both.
void giri(double prec, double nuovo, int& n) {
  if (prec > TREPIMEZZI && nuovo <= PIMEZZI)
    ++n;
  else if (prec <= PIMEZZI && nuovo > TREPIMEZZI)
    --n;
}

// Running maximum of the magnitude: the sign of v is dropped. The callers start m below zero, so
// the first value replaces it even when it is 0.
float massimo(float m, float v) {
  const float a = std::fabs(v);
  return a >= m ? a : m;
}

// The vector of a picked link; 0 when the model has none.
int vettore(int ni, int nf) {
  const int j = NVETT(ni, nf);
  if (j < 1 || j > 204) return 0;
  // A vector that depends on another one is replaced by that one when the latter has an input and
  // the code of j is not 7. Otherwise j itself serves.
  const int dip = DATAC.INDDIP(j);
  if (dip > 0 && dip <= 204 && DATAC.KODE(j) != 7 && DATAC.NVINP(1, dip) > 0) return dip;
  return j;
}

}  // namespace

void OUTPUT2(std::string_view CAPTION) {
  Datiscelta& S = DATISCELTA;
  // 1. Caption, command text, window, unknown numbers.
  SETTITOLO(CAPTION);
  const char* righe[] = {"H: Help", "Z: Zoom", "G: Gestore"};
  const std::string comandi = TESTO_MENU(righe);
  Finestra w = salva();
  NEWPAG();
  SKVETT();
  S.FLAGPATT = 0;
  S.FLAGLEGGE = 0;
  S.FLAGREL = -1;
  bool zoom = false;
  const int L = DATAB.LIVELLO;

  for (;;) {
    // 2. Result files.
    if (!apri(U_XY, NOMEXY, "OLD")) {
      ERRORE_APERTURA(NOMEXY.str());
      return errore(w);
    }
    if (!apri(U_SVA, NOMESVA, "OLD")) {
      ERRORE_APERTURA(NOMESVA.str());
      return errore(w);
    }
    if (!apri(U_SVN, NOMESVN, "UNKNOWN")) {
      ERRORE_APERTURA(NOMESVN.str());
      return errore(w);
    }
    OPENINP();
    // 3. Scheme in the top band.
    for (;;) {
      // The scheme takes the upper part of the screen, from 0.6 to 1, which leaves the lower 0.6
      // free.
      SWINDO(0, 1, 0.6f, 0.4f);
      float a = w.x0, b = w.dx, c = w.y0, d = w.dy;
      RWINDO(a, b, c, d);
      NUMNOD(zoom);
      // NUMNOD(true) may have changed the window, so w is read again. Without this the cursor
      // would start at the centre of the old window, and the old window would come back on exit.
      if (zoom) {
        zoom = false;
        w = salva();
      }
      // 4-7. The two links.
      bool ridisegna = false, scelto = false;
      while (!ridisegna && !scelto) {
        MENUCOM(z("Comandi Moti Relativi"), comandi);
        float x = w.x0 + w.dx / 2, y = w.y0 + w.dy / 2;
        char ch = 0;
        VCURSR_B(1, z("R > INDICA LA PRIMA ASTA "), x, y, ch);
        MENUCOM_OFF();
        if (ch == 'G') return chiudi_e_torna(w);
        if (ch == 'Z') {
          zoom = true;
          ridisegna = true;
          break;
        }
        if (ch == 'H') {
          MESSAG_HELP(z("- Comandi Moti Relativi -"), " Tasti Abilitati:\n" + comandi);
          continue;
        }
        // A rejected pick returns here through continue, so both links are cleared and a half-made
        // choice never mixes with the next one.
        S.FLAGPATT = S.FLAGASTA = S.FLAGLEGGE = 0;
        for (int k = 1; k <= 2; ++k) S.IVET(k) = S.NODOI(k) = S.NODOF(k) = 0;
        Mondo m;
        SEEDW(m.x1, m.x2, m.y1, m.y2);
        int e = 0, nf = 1;
        CEAP1(x, y, e, nf, m);
        // A pick counts when CEAP1 leaves nf at 0 and gives an element number of at least 1.
        if (nf != 0 || e < 1) {
          ERRORE(z(" ELEMENTO NON RICONOSCIUTO "));
          continue;
        }
        S.FLAGASTA = -1;
        S.NODOF(1) = e;
        // The element number doubles as the link's end node, and IFIRST supplies the node at the
        // other end.
        S.NODOI(1) = IFIRST(e);
        for (;;) {
          x = w.x0 + w.dx / 2;
          y = w.y0 + w.dy / 2;
          VCURSR(1, z("R > indica la SECONDA asta **"), x, y, ch);
          if (ch == 'O' || ch == 'G' || ch == 'E') return chiudi_e_torna(w);
          SEEDW(m.x1, m.x2, m.y1, m.y2);
          CEAP1(x, y, e, nf, m);
          if (nf != 0 || e < 1) {
            ERRORE(z(" ELEMENTO NON RICONOSCIUTO"));
            continue;
          }
          if (DATAB.KOD(e, L) == 8) {
            ERRORE(z("ASTA A TERRA: ripetere selezione"));
            continue;
          }
          S.NODOF(2) = e;
          S.NODOI(2) = IFIRST(e);
          break;
        }
        // Node numbers go through MINORE before the vector is looked up. If either link has no
        // vector, the choice starts again from the first link.
        bool ok = true;
        for (int k = 1; k <= 2 && ok; ++k) {
          S.NODOI(k) = MINORE(S.NODOI(k));
          S.NODOF(k) = MINORE(S.NODOF(k));
          S.IVET(k) = vettore(S.NODOI(k), S.NODOF(k));
          ok = S.IVET(k) != 0;
        }
        if (!ok) {
          ERRORE(z(" ELEMENTO NON RICONOSCIUTO "));
          continue;
        }
        scelto = true;
      }
      // Reached with ridisegna set after key Z: the band is set up again and NUMNOD runs with zoom
      // on before the links are asked for.
      if (ridisegna) continue;
      break;
    }

    // 8. Diagram file.
    int ierr = 0;
    JOPEN(U_VA, NOMEVA.view(), "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
    if (ierr != 0) {
      ERRORE(z(" ERRORE NELL\"APERTURA DI \"VA.DAT\""));
      return errore(w);
    }
    fio::rewind(U_VA);
    for (int d = 1; d <= LEGINP.NINP(L); ++d) fio::rewind(UNITINP.NUNIT(d));
    float mx[3] = {-10000.0f, -10000.0f, -10000.0f};
    bool primo = true;
    double precA = 0, precB = 0, d0 = 0;
    int giriA = 0, giriB = 0;
    // 9. One record per step.
    for (;;) {
      const int st = LEGGI_PASSO_R();
      if (st == PASSO_FINE) break;
      // The diagram file is still open at this point; errore closes it before the scratch files
      // are deleted.
      if (st == PASSO_ERRORE) return errore(w);
      if (primo) {
        INK(1);
        MOVEA(DATAB.XSOL(S.NODOI(1)), DATAB.YSOL(S.NODOI(1)));
        DRAWA(DATAB.XSOL(S.NODOF(1)), DATAB.YSOL(S.NODOF(1)));
        MOVEA(DATAB.XSOL(S.NODOI(2)), DATAB.YSOL(S.NODOI(2)));
        DRAWA(DATAB.XSOL(S.NODOF(2)), DATAB.YSOL(S.NODOF(2)));
        // The first step supplies its own previous angles, so giri finds no passage on it and the
        // turn counts start from 0.
        precB = angolo(S.NODOI(2), S.NODOF(2));
        precA = angolo(S.NODOI(1), S.NODOF(1));
        giriA = giriB = 0;
        // The initial angle between the links is subtracted from all the steps, so the rotation
        // starts at 0.
        d0 = precA - precB;
      }
      const double tB = angolo(S.NODOI(2), S.NODOF(2));
      const double tA = angolo(S.NODOI(1), S.NODOF(1));
      giri(precB, tB, giriB);
      giri(precA, tA, giriA);
      const float gB = float(giriB) * 6.2831855f, gA = float(giriA) * 6.2831855f;
      // Change of the angle between the links since the first step, with full turns put back.
      // Starting from A = 6.0 and B = 1.0, d0 is 5.0; at A = 0.2 after one turn and B = 1.1 the
      // result is 0.2 - 5.0 - 1.1 + 6.283 = 0.383, which is A's 0.483 less B's 0.1.
      const float rot = float(((tA - d0) - tB) - double(gB) + double(gA));
      float w1, a1, w2, a2;
      VEL_ANGOLARE(S.IVET(1), w1, a1);
      VEL_ANGOLARE(S.IVET(2), w2, a2);
      precB = tB;
      precA = tA;
      // Record layout: time, rotation, relative velocity, relative acceleration. The maxima below
      // skip the time, hence the index i + 1.
      const float rec[4] = {TEMPO, rot, w1 - w2, a1 - a2};
      fio::write_record(U_VA, rec, sizeof rec);
      for (int i = 0; i < 3; ++i) mx[i] = massimo(mx[i], rec[i + 1]);
      primo = false;
    }
    // 10. Header file.
    JCLOSE(U_VA, TAG);
    JOPEN(U_TMP, NOMETMP.view(), "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
    if (ierr != 0) {
      ERRORE_APERTURA(NOMETMP.str());
      return errore(w);
    }
    fio::rewind(U_TMP);
    // The small addition keeps a maximum above zero when a quantity is 0 at all the steps.
    const float h[3] = {mx[0] + 0.0001f, mx[1] + 0.0001f, mx[2] + 0.0001f};
    fio::write_record(U_TMP, h, sizeof h);
    JCLOSE(U_TMP, TAG);
    chiudi_risultati();
    // 11. The diagram.
    S.FLAGLEGGE = -1;
    bool leave = false;
    PLOT2D(LG(S.FLAGASTA), LG(S.FLAGPATT), LG(S.FLAGLEGGE), true, S.NODOI(1), S.NODOF(1), S.NODOI(2), S.NODOF(2),
           leave, CAPTION);
    if (leave) return chiudi_e_torna(w);
    // PLOT2D has drawn in its own window, so the user window is set back before the cycle opens
    // the files and shows the scheme again.
    VWINDO(w.x0, w.dx, w.y0, w.dy);
  }
}
