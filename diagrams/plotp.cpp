// Plotter pages of the node and link diagram viewers: one A4 page with the subject's
// header, the normalised curves over the viewer's time range, the principal driver's
// positions under the time axis and, on request, the mechanism in one of nine cells.
#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "diagrams/plot1d.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "lawedit/lawservices.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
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

using fio::fmt_a;
using fio::fmt_f;
using fio::fmt_g;
using fio::fmt_i;

const std::string MANCA_VA = "ERRORE NELL\" APERTURA DEL FILE \"VA.DAT\"";

// The place of the mechanism drawing: 0 none, 1 to 9 a cell of the page.
int chiedi_cella() {
  const std::string t = std::string("Vuoi il disegno del meccanismo [1-9] N= no >") + '\0';
  char k = 0;
  do COMANDO(t, k);
  while (k != 'N' && (k < '0' || k > '9'));
  return k == 'N' ? 0 : k - '0';
}

bool inizia_pagina() {
  bool ok = false;
  PINIT(1, 4, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return false;
  PWIND(0, 2685, 0, 1840);
  MODTX(0, 0, 4.0f, 0.7f);
  PMABS(350, 1795);
  LABEL("  VARLO   -- ANALISI CINEMATICA -- ");
  MODTX(0, 0, 3.0f, 0.7f);
  return true;
}

void altezza(float h) { MODTX(0, 0, h, 0.7f); }

// A composed line with its blank runs collapsed to one blank, as one label.
void label_compatta(const std::string& s) {
  MENU_STRING = s + '\0';
  COMPAT2(MENU_STRING.span());
  LABEL(MENU_STRING.view());
}

// Ordinate labels, the diagram box with its dashed top (and bottom) line; BASSO is
// the ordinate of the bottom border (0 for the moduli, -1 otherwise).
void cornice(float BASSO) {
  const Grafview& G = GRAFVIEW;
  altezza(2);
  PWIND(0, 2685, 20, 1560);
  const char* const centrate[] = {" MAX", " 0.5", " 0.0", "-0.5", "-MAX"};
  const char* const moduli[] = {" MAX", "0.75", "0.50", "0.25", "0.00"};
  const int y[] = {1520, 1145, 770, 395, 20};
  for (int i = 0; i < 5; ++i) {
    PMABS(30, y[i]);
    LABEL(BASSO == 0 ? moduli[i] : centrate[i]);
  }
  PWIND(130, 2500, 20, 1500);
  UWIND(G.TMIN, G.TMAX - G.TMIN, BASSO, 1 - BASSO);
  PMOVE(G.TMIN, 1);
  PDSHR(G.TMAX - G.TMIN, 0, 34);
  if (BASSO != 0) {
    PMOVE(G.TMIN, -1);
    PDSHR(G.TMAX - G.TMIN, 0, 34);
  }
}

// Borders with their ticks, time labels and the time axis.
void assi(float BASSO) {
  const Grafview& G = GRAFVIEW;
  SELEP(1);
  const int n = BASSO == 0 ? 4 : 8;
  const float passo = (1 - BASSO) / float(n);
  const float bordi[] = {G.TMIN, G.TMAX};
  for (int b = 0; b < 2; ++b) {
    PMOVE(bordi[b], BASSO);
    PDRAW(bordi[b], 1);
    for (int i = 1; i < n; ++i) {
      const float yt = 1 - float(i) * passo;
      if (std::fabs(yt) <= 0.01f) continue;
      PMOVE(bordi[b], yt);
      PDREL(b == 0 ? 20 : -20, 0);
    }
  }
  const float yl = BASSO == 0 ? 0.005f : -0.05f;
  PMOVE(G.TMIN, yl);
  PMREL(20, 0);
  NUMB2(G.TMIN, "(f8.3)");
  PMOVE(G.TMAX, yl);
  PMREL(-140, 0);
  NUMB2(G.TMAX, "(f8.3)");
  PMOVE((G.TMIN + G.TMAX) / 2, yl);
  LABEL("t  [ sec ]");
  PMOVE(G.TMIN, 0);
  PDRAW(G.TMAX, 0);
}

// Nine time ticks, with the principal driver's position at each when one is set.
void tacche_movente(int MOVENTE) {
  const Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  const bool mov = MOVENTE >= 1 && MOVENTE <= LEGINP.NINP(L);
  int u = 0;
  if (mov) {
    OPENINP();
    u = UNITINP.NUNIT(MOVENTE);
    fio::rewind(u);
  }
  bool fine = !mov;
  const float c = (G.TMAX - G.TMIN) / 102.0f;
  for (int k = 0; k <= 8; ++k) {
    const float t = G.TMIN + float(k) * 0.125f * (G.TMAX - G.TMIN);
    SELEP(1);
    PMOVE(t, 0.025f);
    PDRAW(t, -0.025f);
    if (fine) continue;
    float pos = 0;
    if (!movente_al_tempo(u, MOVENTE, t, pos)) {
      fine = true;
      continue;
    }
    // The label without its blanks, as COMPAT leaves it.
    std::string s = fmt_f(pos, 7, 2);
    std::erase(s, ' ');
    const float m = float(s.size());
    float x = t - m * c / 2;
    if (k == 0) x = t + c / 2;
    if (k == 8) x = t - (m + 0.5f) * c;
    PMOVE(x, 0.03f);
    LABEL(s);
  }
  if (mov) CLOSINP();
  altezza(3);
}

int passo_lettere() {
  SETPASSO_PATCH();
  const float p = LEGINP.PASSO(DATAB.LIVELLO);
  const int w = p > 0 ? int(GRAFVIEW.TMAX / p * 0.25f) : 1;
  return w < 1 ? 1 : w;
}

// One curve over every record of the diagram file: Y gives the ordinate of a record
// of N reals.
template <class F>
void curva(int N, int PENNA, char LETTERA, int FASE, int W, F Y) {
  fio::rewind(U_DIAGRAMMA);
  SELEP(PENNA);
  bool primo = true;
  int conta = FASE;
  float r[7] = {};
  const std::string lettera(1, LETTERA);
  while (fio::read_record_into(U_DIAGRAMMA, r, std::size_t(N) * sizeof(float)) == 0) {
    TEMPO = r[0];
    ++conta;
    PTRAC1(r[0], Y(r), primo, conta % W == 0, lettera);
  }
}

// The mechanism in cell P of the page (1, 2, 3 along the bottom row).
void meccanismo(int P) {
  if (P < 1 || P > 9) return;
  const int c = P % 3 == 0 ? 3 : P % 3;
  PWIND(c * 833 - 703, 833, (P - 1) / 3 * 500 + 20, 500);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float x0 = x1, w = x2 - x1, y0 = y1, h = y2 - y1;
  RWINDP(x0, w, y0, h);
  MODTX(0, 0, 2.0f, 0.6f);
  RIDIPL(4, false, 1);
}

// True when the diagram file holds a record (rewound after); otherwise the page is
// ended and the error shown, the viewer going on.
bool dati_presenti(int N, std::string_view MSG) {
  float r[7];
  fio::rewind(U_DIAGRAMMA);
  const bool ok = fio::read_record_into(U_DIAGRAMMA, r, std::size_t(N) * sizeof(float)) == 0;
  fio::rewind(U_DIAGRAMMA);
  if (ok) return true;
  ENDPL();
  ERRORE(std::string(MSG) + '\0');
  return false;
}

}  // namespace

void PLOT1P(int NODO, int MOVENTE) {
  Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  const int cella = chiedi_cella();
  if (!inizia_pagina()) return;
  const char tipo = G.TIPO;
  const int o = tipo == 'D' ? 3 : 0;
  // Header.
  PMABS(20, 1735);
  LABEL("     ANALISI RELATIVA AL NODO : ");
  NUMB1(NODO, "(i3)");
  if (tipo == 'M') {
    LABEL("      --       sono diagrammati i moduli ");
  } else if (tipo == 'D') {
    LABEL(" --  diagrammi secondo la direzione a ");
    NUMB2(G.DIREZ_GRADI, "(f6.1)");
  } else {
    LABEL("      --    diagrammi delle acc. tang. e norm. ");
  }
  PMABS(20, 1680);
  SELEP(2);
  if (tipo == 'T') {
    LABEL("    accelerazione tangenziale    ");
    SELEP(3);
    LABEL("                 accelerazione normale ");
    PMABS(20, 1625);
    SELEP(1);
    LABEL("  Acc.Max(modulo) = ");
    NUMB2(G.FS(3), "(f10.4)");
    altezza(2);
    LABEL(" mm/sec**2 ");
    altezza(3);
  } else {
    const char* const nomi[] = {"Spost. Max = ", " Vel. Max = ", " Acc. Max = "};
    const char* const unita[] = {" mm ", " mm/sec ", " mm/sec**2 "};
    for (int i = 0; i < 3; ++i) {
      if (i > 0) SELEP(i + 2);
      LABEL(nomi[i]);
      NUMB2(G.FS(i + 1 + o), "(G10.4)");
      altezza(2);
      LABEL(unita[i]);
      altezza(3);
    }
  }
  PMABS(420, 1570);
  SELEP(1);
  LABEL(" Livello N^ ");
  NUMB1(L, "(i4)");
  LABEL(" Passo = ");
  NUMB2(LEGINP.PASSO(L), "(f8.4)");
  LABEL(" [ sec ] ");
  // Frame, axes, ticks.
  const float basso = tipo == 'M' ? 0.0f : -1.0f;
  cornice(basso);
  if (!dati_presenti(7, MANCA_VA)) return;
  assi(basso);
  tacche_movente(MOVENTE);
  const int W = passo_lettere();
  // Curves; the viewer's previous angles are its own.
  const float phiv = G.PHIV, phia = G.PHIA;
  auto valore = [](int i) {
    return [i](const float* r) {
      float y[3];
      int n = 0;
      VALORI_NODO(r, y, n);
      return y[i];
    };
  };
  if (tipo == 'T') {
    G.PHIV = G.PHIA = 0;
    curva(7, 2, 'T', W / 3, W, valore(0));
    G.PHIV = G.PHIA = 0;
    curva(7, 3, 'N', 2 * W / 3, W, valore(1));
  } else {
    curva(7, 2, 'S', W / 6, W, valore(0));
    curva(7, 3, 'V', W / 2, W, valore(1));
    curva(7, 4, 'A', 5 * W / 6, W, valore(2));
  }
  G.PHIV = phiv;
  G.PHIA = phia;
  fio::rewind(U_DIAGRAMMA);
  meccanismo(cella);
  ENDPL();
}

void PLOT2P(bool ASTA, bool PATT, bool RELATIVO, int P, int Q, int R, int S, bool ANGOLARE, int MOVENTE) {
  const Grafview& G = GRAFVIEW;
  const int L = DATAB.LIVELLO;
  const int cella = chiedi_cella();
  if (!inizia_pagina()) return;
  // Header.
  PMABS(20, 1735);
  if (RELATIVO)
    label_compatta(TITOLO_MOTO_RELATIVO(P, Q, R, S));
  else if (PATT)
    label_compatta(fmt_a(" Analisi relativa al carrello n^ ", 35) + fmt_i(S, 3) +
                   fmt_a("  -- estremi vettore ni = ", 27) + fmt_i(R, 3) + fmt_a(" nf = ", 6) + fmt_i(S, 3));
  else if (ASTA)
    label_compatta(fmt_a(" Analisi relativa all'asta n^ ", 30) + fmt_i(Q, 3) + fmt_a("  -- estremi asta ni = ", 27) +
                   fmt_i(R, 3) + fmt_a(" nf = ", 6) + fmt_i(S, 3));
  else
    label_compatta(fmt_a(" LEGGE DI MOTO  n^ ", 30) + fmt_i(P, 3) + fmt_a("  --  vettore n^  ", 27) + fmt_i(Q, 3) +
                   fmt_a(" -- nodi ni = ", 16) + fmt_i(R, 3) + fmt_a(" nf = ", 6) + fmt_i(S, 3));
  const char* const nomi[] = {"Spost. Max = ", "Vel. Max = ", "Acc. Max = "};
  const char* const ua[] = {" gradi ", " rad/sec ", " rad/sec**2 "};
  const char* const ul[] = {" mm ", " mm/sec ", " mm/sec**2 "};
  const int xn[] = {20, 850, 1620}, xu[] = {650, 1410, 2160};
  for (int i = 0; i < 3; ++i) {
    SELEP(i + 2);
    PMABS(xn[i], 1680);
    label_compatta(fmt_a(nomi[i], 15) + fmt_g(G.FS(i + 1), 10, 4));
    altezza(2);
    PMABS(xu[i], 1680);
    label_compatta(ANGOLARE ? ua[i] : ul[i]);
    altezza(3);
  }
  PMABS(420, 1625);
  SELEP(1);
  label_compatta(fmt_a(" Livello N^ ", 15) + fmt_i(L, 4) + fmt_a(" Passo = ", 10) + fmt_f(LEGINP.PASSO(L), 8, 4) +
                 fmt_a(" [ sec ]  ", 10));
  // Frame, axes, ticks.
  cornice(-1.0f);
  if (!dati_presenti(4, MANCA_VA + " ")) return;
  assi(-1.0f);
  tacche_movente(MOVENTE);
  const int W = passo_lettere();
  // Curves with a full scale that can be drawn.
  const float fs1 = G.FS(1), fs2 = G.FS(2), fs3 = G.FS(3);
  if (fs1 >= 1e-4f) curva(4, 2, 'S', W / 6, W, [&](const float* r) { return (ANGOLARE ? DEG(r[1]) : r[1]) / fs1; });
  if (fs2 >= 1e-4f) curva(4, 3, 'V', W / 2, W, [&](const float* r) { return r[2] / fs2; });
  if (fs3 >= 1e-4f) curva(4, 4, 'A', 5 * W / 6, W, [&](const float* r) { return r[3] / fs3; });
  fio::rewind(U_DIAGRAMMA);
  meccanismo(cella);
  ENDPL();
}
