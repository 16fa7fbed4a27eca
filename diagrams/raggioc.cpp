/*
 * Computes the radius and centre of curvature of a picked node's path at each instant, then shows
 * the radius against time. RAGGIOC reads positions, velocities and accelerations step by step,
 * writes one record per step to NOMEVA, closes it and calls PLOTRO with the node and the radius
 * range. PLOTRO reads that file back through U_LETTI and keeps the diagram's limits in a
 * Diagramma, from which its helpers redraw, rescale, list and query. U_LETTI stays open while the
 * diagram is up, and the helpers share its position, so each of them rewinds it before reading.
 */
#include "diagrams/raggioc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/interp.h"
#include "diagrams/plot1d.h"
#include "files/mechname.h"
#include "graphics/curves.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Traiett / [S]: RaggioC()";
constexpr int U_POS = 2, U_NODI = 10, U_SERIE = 3, U_LETTI = 1, U_STAMPA = 8;

int GRAFNODO = 0;  // node of the diagram shown, for the printed table

// The closing zero is part of the string itself, so it counts in the size and travels with a view
// of it.
std::string z(std::string_view s) { return std::string(s) + '\0'; }

struct Finestra {
  float x1 = 0, x2 = 1, y1 = 0, y2 = 1;
};

Finestra leggi_finestra() {
  Finestra w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

// The viewport starts at height 0.4, just above the diagram page, which ends at 0.398. RWINDO
// takes origin and extent rather than two limits: x1 = -50 and x2 = 150 are passed as -50 and 200.
void schema(const Finestra& w) {
  SWINDO(0, 1, 0.4f, 0.6f);
  float a = w.x1, b = w.x2 - w.x1, c = w.y1, d = w.y2 - w.y1;
  RWINDO(a, b, c, d);
}

// On success the unit stands at its first record, so the caller can read at once; on failure no
// message is given here.
bool apri(int U, const FText<15>& nome, std::string_view status, std::string_view form = "UNFORMATTED ") {
  int ierr = 0;
  JOPEN(U, nome.view(), "SEQUENTIAL ", form, status, ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(U);
  return true;
}

void errore_apertura(std::string_view nome) { ERRORE(z(std::string(" ERRORE NELL\"APERTURA DI \"") + std::string(nome) + "\"")); }

// State of one diagram.
struct Diagramma {
  int nodo = 0;
  // Diagram limits in seconds and millimetres. scale() can change all four, zoom() the two times
  // alone.
  float t0 = 0, tend = 0, rmin = 0, rmax = 1;
  Finestra w;
};

// From here on MOVEA, DRAWA and cursor picks work in seconds across and millimetres up, until
// another window is set.
void area(const Diagramma& D) {
  SWINDO(0.01f, 0.98f, 0.005f, 0.33f);
  DWINDO(D.t0, D.tend, D.rmin, D.rmax);
}

// Redraws everything from D, so a change of limits shows only after this is called. The window is
// set back to the scheme's before returning.
void pagina(const Diagramma& D) {
  SWINDO(0, 1, 0, 0.398f);
  ERASE();
  INK(3);
  RIQUADRO();
  MOVABS(0.2f, 0.365f);
  SYMBOL(15, 7, z("Raggio di curvatura nodo: " + fio::fmt_i(D.nodo, 2)));
  MOVABS(0.15f, 0.335f);
  SYMBOL(15, 1, z(" Raggio max=" + fio::fmt_f(D.rmax, 10, 3) + " mm"));
  MOVABS(0.65f, 0.335f);
  SYMBOL(15, 2, z("  Raggio min=" + fio::fmt_f(D.rmin, 10, 3) + " mm"));
  area(D);
  INK(5);
  RIQUADRO();
  // A thirtieth of the radius range serves as lift for the time labels and as tick height: with
  // limits 0 and 300 it is 10 mm, whatever the scale chosen.
  const float h = (D.rmax - D.rmin) / 30;
  INK(6);
  MOVEA(D.t0, 0);
  DRAWA(D.tend, 0);
  MOVEA(D.t0, h);
  MOVREL(0.002f, 0);
  SYMBOL(10, 7, z(std::string(" ").append(fio::fmt_f(D.t0, 7, 2))));
  MOVEA(D.tend, h);
  MOVREL(-0.1f, 0);
  SYMBOL(10, 7, z(std::string(" ").append(fio::fmt_f(D.tend, 7, 2))));
  INK(6);
  for (int i = 1; i <= 3; ++i) {
    const float t = D.t0 + float(i) * (D.tend - D.t0) / 4;
    MOVEA(t, h);
    DRAWA(t, 0);
  }
  fio::rewind(U_LETTI);
  bool primo = true;
  int k = 1000000;
  float r[6] = {}, y[1] = {};
  while (fio::read_record_into(U_LETTI, r, sizeof r) == 0) {
    // Relies on the records being in time order: past the first one beyond tend there is nothing
    // left to draw.
    if (r[0] > D.tend) break;
    y[0] = r[3];
    PTRAC0(r[0], y, 1, primo, k, " ", false);
  }
  PTRAC0(r[0], y, 1, primo, k, " ", true);
  fio::rewind(U_LETTI);
  INK(7);
  SWINDO(0, 1, 0, 1);
  VWINDO(D.w.x1, D.w.x2 - D.w.x1, D.w.y1, D.w.y2 - D.w.y1);
}

// The table covers the whole file, not just the time range on display, and takes the node number
// from GRAFNODO because no Diagramma is passed in.
void stampa() {
  if (!apri(U_STAMPA, NOMESTAM, "UNKNOWN", "FORMATTED ")) return;
  const int n = passo_lista();
  titolo_lista(U_STAMPA);
  fio::ListLine l;
  auto riga = [&] {
    fio::write_line(U_STAMPA, l.str());
    l.clear();
  };
  l << " -- analisi cinematica --";
  riga();
  l << " ";
  riga();
  l << " analisi raggio di curvatura del nodo :" << GRAFNODO;
  riga();
  l << " ";
  riga();
  l << "   tempo        xp         yp         ro         xk         yk";
  riga();
  l << " ";
  riga();
  l << "    [sec]      [mm]       [mm]       [mm]       [mm]       [mm]";
  riga();
  l << " ";
  riga();
  fio::rewind(U_LETTI);
  float r[6];
  for (int i = 1; fio::read_record_into(U_LETTI, r, sizeof r) == 0; ++i) {
    // Counting starts at 1, so with n = 5 the records listed are the 5th, 10th, 15th and so on;
    // the first is listed only when n is 1.
    if (i % n != 0) continue;
    std::string s = " ";
    for (float v : r) s += fio::fmt_f(v, 11, 3);
    fio::write_line(U_STAMPA, s);
  }
  // The listing is closed before STAMPA2 gets its name, so that the text is complete on file by
  // then.
  JCLOSE(U_STAMPA, TAG);
  fio::rewind(U_LETTI);
  STAMPA2(NOMESTAM.view(), false);
}

// Cancelling at the second question keeps the maximum already entered, since each answer goes
// straight into D.
void scale(Diagramma& D) {
  bool annullato = false;
  ASKREAL(0, 0, "raggio max.", "mm", D.rmax, 0, 0, annullato);
  if (annullato) return;
  ASKREAL(0, 0, "raggio min. ", "mm", D.rmin, 0, 0, annullato);
  if (annullato) return;
  // The start of the analysis is read from the file because D.t0 may already have been moved by a
  // zoom; D.t0 is only the fallback when no record can be read.
  float primo = D.t0;
  {
    float r[6];
    fio::rewind(U_LETTI);
    if (fio::read_record_into(U_LETTI, r, sizeof r) == 0) primo = r[0];
    fio::rewind(U_LETTI);
  }
  CHIEDI_INTERVALLO(primo, TFINE_RIS, D.t0, D.tend);
}

// Only the times are narrowed; the radius limits stay as they are, and the picked heights serve
// just to reject a degenerate rectangle. False means D is unchanged and no redraw is needed.
bool zoom(Diagramma& D) {
  area(D);
  float t1 = (D.t0 + D.tend) / 2, y1 = (D.rmin + D.rmax) / 2;
  char k = 0;
  VCURSR(1, " PRIMO PUNTO   ", t1, y1, k);
  if (k == 'W') return false;
  float t2 = t1, y2 = y1;
  VCURSR(5, " SECONDO PUNTO   ", t2, y2, k);
  if (k == 'W') return false;
  if (std::fabs(t2 - t1) <= 0.01f || std::fabs(y2 - y1) <= 0.001f) return false;
  D.t0 = std::min(t1, t2);
  D.tend = std::max(t1, t2);
  return true;
}

void valori(const Diagramma& D) {
  for (;;) {
    area(D);
    float t = (D.t0 + D.tend) / 2, y = 0;
    // The horizontal extent is the same as in area(), so the cursor still reads true times, while
    // the full height lets the user point over the scheme too.
    SWINDO(0.01f, 0.98f, 0, 1);
    char k = 0;
    VCURSR(1, "INDICA LA POSIZIONE ( [ESC] termina | [T] assegna il tempo ) ", t, y, k);
    SWINDO(0, 1, 0, 1);
    if (k == 27) return;
    if (k == 'T') {
      const float tc = t;
      bool annullato = false;
      ASKREAL(0, 0, " TEMPO", "sec", t, 0, 0, annullato);
      if (annullato) t = tc;
    }
    // Picks outside the diagram and typed times alike are brought back to the displayed range
    // before interpolating.
    t = std::clamp(t, D.t0, D.tend);
    // The five values after the time in a record: path point x and y in v[0] and v[1], radius in
    // v[2], centre x and y in v[3] and v[4].
    float v[5];
    bool ok = false;
    fio::rewind(U_LETTI);
    INTERPOLAT2(U_LETTI, t, v, 5, ok);
    fio::rewind(U_LETTI);
    if (!ok) return;
    auto riga = [](const char* a, float x, const char* u) { return std::string(a) + fio::fmt_g(x, 15, 6) + u; };
    const std::string testo = riga(" TEMPO  = ", t, " [sec]") + "\n" + riga(" RAGGIO = ", v[2], " [mm] ") + "\n" +
                              riga(" XC     = ", v[3], " [mm] ") + "\n" + riga(" YC     = ", v[4], " [mm] ") + "\n" +
                              riga(" XT     = ", v[0], " [mm] ") + "\n" + riga(" YT     = ", v[1], " [mm] ") + '\0';
    // Marks the instant twice: a vertical line in the diagram, one hundredth of the range short of
    // either border, and on the scheme the segment from the centre of curvature to the path point.
    auto linee = [&] {
      area(D);
      INK(7);
      const float dr = (D.rmax - D.rmin) / 100;
      MOVEA(t, D.rmin + dr);
      DRAWA(t, D.rmax - dr);
      schema(D.w);
      INK(3);
      MOVEA(v[3], v[4]);
      DRAWA(v[0], v[1]);
    };
    // In exclusive-or mode the second identical pass removes the first, so nothing that linee()
    // uses may change between the two calls.
    XORMODE();
    linee();
    MESSAGGIO(testo);
    linee();
    SETMODE();
    RIDIS2(true, 7);
    SWINDO(0, 1, 0, 1);
  }
}

}  // namespace

void PLOTRO(int NODE, bool& RET, bool& BACK, float RMIN, float RMAX) {
  RET = false;
  BACK = false;
  Diagramma D;
  D.nodo = NODE;
  GRAFNODO = NODE;
  D.w = leggi_finestra();
  float r[6];
  // The read is tried only if the open succeeded, hence the test below before closing. An empty
  // file is treated like a missing one, and RET and BACK stay false, which sends RAGGIOC back to
  // the choice of a node.
  if (!apri(U_LETTI, NOMEVA, "OLD") || fio::read_record_into(U_LETTI, r, sizeof r) != 0) {
    if (ISOPEN_U(U_LETTI)) JCLOSE(U_LETTI, TAG);
    ERRORE(z("ERRORE NELL\" APERTURA DEL FILE VA.DAT"));
    return;
  }
  D.t0 = r[0];
  fio::rewind(U_LETTI);
  D.tend = TFINE_RIS;
  // The small addition keeps the range from being empty before rounding when every radius is 0, as
  // on a straight path.
  D.rmax = RMAX + 1.0e-4f;
  ARROTO(D.rmax);
  D.rmin = RMIN;
  ARROTO(D.rmin);
  const char* righe[] = {"R: Cambia il punto", "L: Stampa i dati", "?: Richiesta valori", " ",
                         "S: Cambia le Scale dei grafici", "Z: Zoom dei grafici", " ", "H: Help",
                         "T: Traiettorie", "G: Gestore"};
  const std::string comandi = TESTO_MENU(righe);
  bool ridisegna = true;
  for (;;) {
    if (ridisegna) pagina(D);
    ridisegna = false;
    MENUCOM(z("Comandi Raggio"), comandi);
    char k = 0;
    PROMPT(z(" R > "), k);
    MENUCOM_OFF();
    if (k == 'R' || k == 'T' || k == 'G') {
      // The file must be released on every way out, because choosing another node makes RAGGIOC
      // open NOMEVA again for writing.
      JCLOSE(U_LETTI, TAG);
      RET = k != 'R';
      BACK = k == 'T';
      return;
    }
    fio::rewind(U_LETTI);
    if (k == 'H') {
      MESSAG_HELP(z("- Comandi Modulo Raggio Curvatura -"), " Tasti Abilitati:\n" + comandi);
    } else if (k == 'L') {
      stampa();
    } else if (k == 'S') {
      scale(D);
      ridisegna = true;
    } else if (k == 'Z') {
      ridisegna = zoom(D);
      // zoom() leaves the diagram's window active even when it is cancelled, so the scheme's
      // window is set again in either case.
      SWINDO(0, 1, 0, 1);
      VWINDO(D.w.x1, D.w.x2 - D.w.x1, D.w.y1, D.w.y2 - D.w.y1);
    } else if (k == '?') {
      valori(D);
    }
  }
}

// Each turn of the outer loop opens the result files afresh, lets the user pick a node, builds its
// series and shows it. A zoom or a return from the diagram with R starts a new turn.
void RAGGIOC(bool& RET) {
  RET = false;
  Finestra w = leggi_finestra();
  const char* righe[] = {"H: Help", "Z: Zoom", "T: Traiettorie", "G: Gestore"};
  const std::string comandi = TESTO_MENU(righe);
  NEWPAG();
  SKVETT();
  bool zoom = false;
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L);
  // Common way out: it closes whichever result files are still open and restores the window. It
  // captures w by reference, so after a zoom the zoomed window is the one restored.
  auto fine = [&] {
    if (ISOPEN_U(U_POS)) JCLOSE(U_POS, TAG);
    if (ISOPEN_U(U_NODI)) JCLOSE(U_NODI, TAG);
    SWINDO(0, 1, 0, 1);
    float a = w.x1, b = w.x2 - w.x1, c = w.y1, d = w.y2 - w.y1;
    RWINDO(a, b, c, d);
  };
  for (;;) {
    // A result file that cannot be opened: the message, back to the trajectories.
    if (!apri(U_POS, NOMEXY, "OLD")) {
      errore_apertura("XY.DAT");
      return fine();
    }
    if (!apri(U_NODI, NOMESVN, "UNKNOWN")) {
      errore_apertura("SOLVAN.DAT");
      return fine();
    }
    schema(w);
    // A zoom asked for in the previous turn is carried out here, after which w must be read again,
    // as drawing and picking both depend on it.
    NUMNOD(zoom);
    if (zoom) {
      zoom = false;
      w = leggi_finestra();
    }
    int nodo = 0;
    for (;;) {
      MENUCOM(z("Comandi Raggio"), comandi);
      float x = (w.x1 + w.x2) / 2, y = (w.y1 + w.y2) / 2;
      char k = 0;
      VCURSR(1, z("INDICA IL NODO "), x, y, k);
      MENUCOM_OFF();
      if (k == 'G' || k == 'T') {
        RET = k == 'G';
        return fine();
      }
      if (k == 'Z') {
        zoom = true;
        break;
      }
      if (k == 'H') {
        MESSAG_HELP(z("- Comandi Modulo Raggio Curvatura -"), " Tasti Abilitati:\n" + comandi);
        continue;
      }
      Mondo m{w.x1, w.x2, w.y1, w.y2};
      // The pick counts only if GUSE brings this to 0; otherwise the question is put again.
      int manca = 1;
      GUSE(x, y, nodo, manca, m);
      if (manca != 0 || nodo < 1) continue;
      const int kod = DATAB.KOD(nodo, L);
      if (kod == 1 || kod == 8) {
        ERRORE(z(" ERRORE NODO A TERRA "));
        continue;
      }
      break;
    }
    if (zoom) {
      JCLOSE(U_POS, TAG);
      JCLOSE(U_NODI, TAG);
      continue;
    }
    if (!apri(U_SERIE, NOMEVA, "UNKNOWN")) {
      errore_apertura("VA.DAT");
      return fine();
    }
    // Radii are never negative, so starting from 0 keeps rmin at 0 and the diagram's range begins
    // there.
    float rmin = 0, rmax = 0;
    bool primo = true;
    float xp = 0, yp = 0;
    static float pos[2 + 2 * 300], nod[1 + 4 * 300];
    for (;;) {
      if (fio::read_record_into(U_POS, pos, std::size_t(2 + 2 * nn) * sizeof(float)) == fio::IOS_EOF) break;
      fio::read_record_into(U_NODI, nod, std::size_t(1 + 4 * nn) * sizeof(float));
      TEMPO = pos[1];
      // pos holds the time in element 1 and then x, y per node, so node 3 is at 6 and 7. nod holds
      // four values per node from element 1, so node 3 is at 9 to 12.
      for (int i = 1; i <= nn; ++i) {
        DATAB.XSOL(i) = pos[2 * i];
        DATAB.YSOL(i) = pos[2 * i + 1];
        KINRIS.TAUX(i) = nod[4 * i - 3];
        KINRIS.TAUY(i) = nod[4 * i - 2];
        KINRIS.GAMMAX(i) = nod[4 * i - 1];
        KINRIS.GAMMAY(i) = nod[4 * i];
      }
      const double x = DATAB.XSOL(nodo), y = DATAB.YSOL(nodo);
      const double vx = KINRIS.TAUX(nodo), vy = KINRIS.TAUY(nodo);
      const double ax = KINRIS.GAMMAX(nodo), ay = KINRIS.GAMMAY(nodo);
      // With speed v and acceleration a, d is their cross product, the radius is |v|^3 / |d| and
      // the centre lies on the normal to the path. For v = (2, 0) and a = (0, 4): d = 8, v2 = 4,
      // the radius is 1 and the centre is one unit above the point.
      const double d = double(float(vx * ay - vy * ax));
      double r = 0, xc = x, yc = y;
      // A straight stretch or a node at rest gives d near 0 and no finite centre: the record then
      // carries radius 0 and the node's own position as centre.
      if (std::fabs(d) >= 1.0e-7) {
        const double v2 = vx * vx + vy * vy;
        xc = x - vy * v2 / d;
        yc = y + vx * v2 / d;
        r = std::sqrt(v2 * v2 * v2) / std::fabs(d);
      }
      if (!primo) {
        INK(2);
        POINTA(float(xc), float(yc));
        INK(6);
        MOVEA(xp, yp);
        DRAWA(float(x), float(y));
      }
      const float rec[6] = {TEMPO, float(x), float(y), float(r), float(xc), float(yc)};
      fio::write_record(U_SERIE, rec, sizeof rec);
      rmin = std::min(rmin, rec[3]);
      rmax = std::max(rmax, rec[3]);
      xp = float(x);
      yp = float(y);
      primo = false;
    }
    // The series has to be closed here, since PLOTRO opens the same file through another unit.
    JCLOSE(U_SERIE, TAG);
    JCLOSE(U_POS, TAG);
    JCLOSE(U_NODI, TAG);
    // Nearly straight stretches give huge radii that would flatten the rest of the curve; the cap
    // limits the scale, not the records.
    rmax = std::min(rmax, RAGGIO_MASSIMO);
    bool back = false;
    PLOTRO(nodo, RET, back, rmin, rmax);
    if (!RET) {
      VWINDO(w.x1, w.x2 - w.x1, w.y1, w.y2 - w.y1);
      continue;
    }
    // T leaves the diagram with both flags set, but for this routine's caller a return to the
    // trajectories is RET false.
    if (back) RET = false;
    return fine();
  }
}
