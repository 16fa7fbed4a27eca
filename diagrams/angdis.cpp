// The mechanism at the step of a pair's minimum transmission angle, on the screen
// and on a plotter page.
#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "diagrams/angolo.h"
#include "diagrams/stepreader.h"
#include "files/mechname.h"
#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Angolo / [S]: Angdis()";

std::string z(std::string_view s) { return std::string(s) + '\0'; }

// Shaft and head of the velocity arrow at (X, Y), direction TH, symbol size S: the
// tip, then the two corners of the head.
struct Freccia {
  float x[3], y[3];
};
Freccia freccia(float X, float Y, float TH, float S) {
  const float c = std::cos(TH), s = std::sin(TH), L = 5 * S;
  Freccia f;
  f.x[0] = X + L * c;
  f.y[0] = Y + L * s;
  f.x[1] = f.x[0] + S * (-1.5f * c - 0.5f * s);
  f.y[1] = f.y[0] + S * (-1.5f * s + 0.5f * c);
  f.x[2] = f.x[0] + S * (-1.5f * c + 0.5f * s);
  f.y[2] = f.y[0] + S * (-1.5f * s - 0.5f * c);
  return f;
}

std::string riga_angolo(float a) {
  return fio::fmt_a("ANGOLO DI TRASMISSIONE = ", 25) + fio::fmt_f(a, 10, 3) + " (gradi)" + '\0';
}

// The mechanism at the step as ANGDIS showed it: the nodes' places at the step, the
// pair, its angle and the direction of P's velocity.
struct Configurazione {
  bool mostrata = false;
  int nn = 0, P = 0, Q = 0;
  float angolo = 0, th = 0;
  FArray<float, Dim<1, 300>> X, Y;
};
Configurazione ultima;

// Steps 5-8: the nodes' places at the step stand in for the digitised ones while the
// mechanism is drawn; the digitised ones are given back.
void disegna(const Configurazione& c) {
  const int L = DATAB.LIVELLO;
  static FArray<float, Dim<1, 300>> xm, ym;
  for (int i = 1; i <= c.nn; ++i) {
    xm(i) = DATAB.XM(i, L);
    ym(i) = DATAB.YM(i, L);
    DATAB.XM(i, L) = c.X(i);
    DATAB.YM(i, L) = c.Y(i);
  }
  // 5.
  AUTOZOM(c.nn);
  NUMNOD(false);
  // 6-7.
  INK(3);
  MOVEA(c.X(c.Q), c.Y(c.Q));
  DRAWA(c.X(c.P), c.Y(c.P));
  const Freccia f = freccia(c.X(c.P), c.Y(c.P), c.th, DIM_SIMBOLO);
  for (int k : {0, 1, 2, 0}) DRAWA(f.x[k], f.y[k]);
  // 8.
  MOVABS(0.078f, 0.0128f);
  SYMBOL(15, 3, riga_angolo(c.angolo));
  for (int i = 1; i <= c.nn; ++i) {
    DATAB.XM(i, L) = xm(i);
    DATAB.YM(i, L) = ym(i);
  }
}

}  // namespace

void RIDISEGNA_ANGDIS() {
  if (ultima.mostrata) disegna(ultima);
}

void ANGDIS(float T, int P, int Q, float ANGOLO) {
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  // The step's record not found, or a file that fails: both files closed, the world
  // window back, the message, and the run's results dropped as a whole.
  auto fallito = [&] {
    if (ISOPEN_U(U_XY)) JCLOSE(U_XY, TAG);
    if (ISOPEN_U(U_SVN)) JCLOSE(U_SVN, TAG);
    DWINDO(x1, x2, y1, y2);
    ERRORE(z("errore nel file xy.dat"));
    CANCELLA_SCRATCH();
    CINEMATICA_OK = false;
    CINETOSTATICA_OK = false;
  };
  // 1.
  int ierr = 0;
  JOPEN(U_XY, NOMEXY.view(), "SEQUENTIAL ", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr == 0) JOPEN(U_SVN, NOMESVN.view(), "SEQUENTIAL ", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) return fallito();
  fio::rewind(U_XY);
  fio::rewind(U_SVN);
  ultima.mostrata = false;
  // 2.
  static FArray<float, Dim<1, 300>> XP1, YP1;
  for (int i = 1; i <= nn; ++i) {
    XP1(i) = DATAB.XM(i, L);
    YP1(i) = DATAB.YM(i, L);
  }
  ERASE();
  // 3-4. The first record within half a step of T.
  for (;;) {
    if (LEGGI_PASSO_U() != PASSO_LETTO) return fallito();
    if (std::fabs(TEMPO - T) <= 0.5f * LEGINP.PASSO(L)) break;
  }
  // 5-8, kept to be drawn again.
  Configurazione& c = ultima;
  c.nn = nn;
  for (int i = 1; i <= nn; ++i) {
    c.X(i) = DATAB.XSOL(i);
    c.Y(i) = DATAB.YSOL(i);
  }
  c.P = P;
  c.Q = Q;
  c.angolo = ANGOLO;
  const float vx = KINRIS.TAUX(P), vy = KINRIS.TAUY(P);
  c.th = std::fabs(vx) + std::fabs(vy) == 0 ? 1.5707964f : ATAN2G(vy, vx);
  c.mostrata = true;
  disegna(c);
  // 9. The question waits with the digitised places in the tables, as the scheme over
  // this mechanism is drawn from them; the plotter page is drawn from the step's.
  SWINDO(0, 1, 0, 1);
  char r = 'N';
  MESSAGGIONY(z(" PLOTTO [S/N]? > "), r);
  if (r == 'Y') {
    for (int i = 1; i <= nn; ++i) {
      DATAB.XM(i, L) = DATAB.XSOL(i);
      DATAB.YM(i, L) = DATAB.YSOL(i);
    }
    PLOT5P(P, Q, ANGOLO);
  }
  // 10.
  JCLOSE(U_XY, TAG);
  JCLOSE(U_SVN, TAG);
  DWINDO(x1, x2, y1, y2);
  for (int i = 1; i <= nn; ++i) {
    DATAB.XM(i, L) = XP1(i);
    DATAB.YM(i, L) = YP1(i);
  }
}

void PLOT5P(int P, int Q, float ANGOLO) {
  // 1.
  bool ok = false;
  PINIT(1, 4, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return;
  // 2.
  constexpr int W = 2685, H = 1830, W2 = W / 2;
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float xw = x1, ww = x2 - x1, yw = y1, hw = y2 - y1;
  PWIND(0, W, 0, H);
  // 3.
  MODTX(0, 0, 4.0f, 0.7f);
  PMABS(W2 - 1150, H - 70);
  LABEL(" VARLO - SCHEMA CINEMATICO DEL SISTEMA ARTICOLATO -");
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(W2 - 1300, H - 130);
  LABEL(fio::fmt_a("CONFIGURAZIONE CON ANGOLO DI TRASMISSIONE MINIMO AL NODO ", 57) + fio::fmt_i(P, 3) +
        " CON L'ASTA" + fio::fmt_i(P, 3) + " -" + fio::fmt_i(Q, 3) + '\0');
  PMABS(W2 - 410, H - 180);
  LABEL(fio::fmt_a("ANGOLO MINIMO=", 15) + fio::fmt_f(ANGOLO, 7, 3) + " [gradi]" + '\0');
  PMABS(W2 - 270, H - 230);
  LABEL("Livello N^ ");
  NUMB1(DATAB.LIVELLO, "(i4)");
  // 4. The scheme at the scale 1 : r.
  PWIND(0, W, 0, H - 120);
  RWINDP(xw, ww, yw, hw);
  int p1, p2, p3, p4;
  PSEEDW(p1, p2, p3, p4);
  const float sc = (float(p2 - p1) / ww) / 10;
  float r = 1 / sc;
  ARROTO(r);
  const float w2 = ww * sc * r, h2 = hw * sc * r;
  UWIND(xw - (w2 - ww) / 2, w2, yw - (h2 - hw) / 2, h2);
  // 5.
  MODTX(0, 0, 3.0f, 0.7f);
  RIDIPL(4, false, 1);
  // 6. The velocity arrow; a node at rest points along x here.
  const float vx = KINRIS.TAUX(P), vy = KINRIS.TAUY(P);
  const float th = std::fabs(vx) + std::fabs(vy) == 0 ? 0.0f : ATAN2G(vy, vx);
  const Freccia f = freccia(DATAB.XSOL(P), DATAB.YSOL(P), th, DIMSIMB);
  PMOVE(DATAB.XSOL(P), DATAB.YSOL(P));
  for (int k : {0, 1, 2, 0}) PDRAW(f.x[k], f.y[k]);
  // 7.
  ENDPL();
}
