/*
 * Builds the plot page of the kinematic scheme. PLOTER asks for paper, extent and scale, sets up
 * plotter and world windows, and lets RIDIPL draw into them, once for a single level or once per
 * present level. PLOTPR adds the parameter table: scrivi_tabella writes it to a scratch file on
 * unit 15, which is then read back and drawn line by line as labels. The current level and the
 * world window are shared state that the drawing calls depend on, so their order matters.
 */
#include "outputs/scheme/ploter.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/report/inimj2.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Ploter / [S]:PlotPr()";
constexpr int UNIT_TABELLA = 15;
constexpr float GRADI = 180.0f / 3.14159265f;
constexpr float DUE_PI = 6.2831853f;

// Adds the closing NUL that the texts handed to the dialogs and to ERRORE carry.
std::string nul(std::string_view s) { return std::string(s) + '\0'; }

void riga(const std::string& s) { fio::write_line(UNIT_TABELLA, s); }

std::string i(int v, int w) { return fio::fmt_i(v, w); }
std::string f(float v, int w, int d) { return fio::fmt_f(v, w, d); }

// Measures on the current level; unlike the helpers of PRINTP, it never moves it.
float dist(int a, int b) {
  float xa, ya, xb, yb;
  COORD(xa, ya, a);
  COORD(xb, yb, b);
  return std::hypot(xb - xa, yb - ya);
}
float dir(int a, int b) {
  float xa, ya, xb, yb;
  COORD(xa, ya, a);
  COORD(xb, yb, b);
  return ATAN2G(yb - ya, xb - xa);
}

// The table's lines into the scratch file.
void scrivi_tabella(const TabellaAste& iasta, int naste) {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  auto kod = [l](int n) { return DATAB.KOD(n, l); };
  riga("COORDINATE DEI NODI  A TERRA ");
  riga("");
  riga("NODO        X           Y     ");
  for (int n = 1; n <= nn; ++n) {
    const int k = kod(n);
    // Keeps nodes with code 1, 2, 3 or 8, and each shared point once, under its MINORE number.
    if (MINORE(n) != n || !(k == 1 || k == 2 || k == 3 || k == 8)) continue;
    float x, y;
    COORD(x, y, n);
    riga(i(n, 4) + " " + f(x, 10, 2) + "  " + f(y, 10, 2) + " ");
  }
  riga("LUNGHEZZE ED INCLINAZIONE ASTE ");
  riga("");
  riga("SISTEMA  COMPOSTO DA " + i(naste, 3) + " ASTE");
  riga("");
  riga("ASTA   N1  N2    LUNGH.    ANGOLO ");
  for (int n = 1; n <= naste; ++n) {
    const int e = iasta(n);
    const int a = DATAC.MATEST(1, e), b = std::abs(DATAC.MATEST(2, e));
    riga(i(n, 4) + i(a, 5) + i(b, 4) + f(dist(a, b), 10, 2) + f(dir(a, b) * GRADI, 10, 2));
  }
  bool testa = false;
  for (int n = 1; n <= nn; ++n) {
    const int m = DATAB.ELEM(n, l);
    if (m == 0) continue;
    if (!testa) {
      riga("");
      riga("PUNTI SOLIDALI ");
      riga("");
      riga("NODO   N1  N2      RO       TETA    ");
      testa = true;
    }
    // The point is fixed to the link between m and m - 1; its angle is measured at m, from m - 1
    // towards the point.
    const int a = MINORE(m), b = MINORE(m - 1);
    float ti = dir(a, n), tb = dir(a, b);
    // Both directions are lifted above zero before the subtraction: -90 degrees becomes 270, and
    // less 30 degrees gives 240.
    if (ti <= 0) ti += DUE_PI;
    if (tb <= 0) tb += DUE_PI;
    riga(i(MINORE(n), 4) + i(a, 5) + i(b, 4) + f(dist(a, n), 10, 2) + f((ti - tb) * GRADI, 10, 2));
  }
  testa = false;
  for (int n = 1; n <= nn; ++n) {
    if (kod(n) != KOD_CARRELLO) continue;
    if (!testa) {
      riga("");
      riga(" CARRELLI");
      riga("");
      riga("NODO    N1     N2       RO     ");
      testa = true;
    }
    const int p = DATAB.PUMEC(n, l);
    const int a = MINORE(p), b = MINORE(p + 1), k = MINORE(n);
    riga(i(k, 4) + i(a, 6) + i(b, 7) + " " + f(dist(k, a), 10, 2));
  }
  testa = false;
  for (int n = 1; n <= nn; ++n) {
    if (kod(n) != KOD_PATTINO) continue;
    if (!testa) {
      riga("");
      riga(" PATTINI ");
      riga("");
      riga("        ASTA1    ASTA2");
      riga("NODO  NOD1 NOD2  N1 N2      RO      TETA");
      testa = true;
    }
    const int p = DATAB.PUMEC(n, l);
    int t = DATAB.IPEN(n, l) == 1 ? n - 1 : n + 1;
    // A neighbour that is itself fixed to a link is replaced by MASTER(t). The range test stands
    // first because n + 1 can pass MAXNODI and ELEM must not be read there.
    if (t >= 1 && t <= MAXNODI && DATAB.ELEM(t, l) != 0) t = MASTER(t);
    const int k = MINORE(n), t1 = MINORE(t), a = MINORE(p), b = MINORE(p + 1);
    // The guide direction is taken from p + 1 towards p, and fmod keeps the sign of the
    // difference.
    const float teta = std::fmod((dir(k, t1) - dir(b, a)) * GRADI, 360.0f);
    riga(i(k, 4) + i(k, 5) + i(t1, 5) + "  " + i(a, 3) + i(b, 3) + f(dist(k, a), 9, 2) + f(teta, 9, 2));
  }
}

}  // namespace

bool PLOTPR(float SIZE, int X, int YTOP) {
  // 1. The scratch file; when it cannot be opened the page goes on without the table.
  int ierr = 0;
  JOPEN(UNIT_TABELLA, NOMETMP.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(nul("ERR aprendo il file " + NOMETMP.str()));
    return true;
  }
  fio::rewind(UNIT_TABELLA);
  // Writing the end mark at the start drops an older, perhaps longer, table that would otherwise
  // be read back below.
  fio::endfile(UNIT_TABELLA);
  // 2.
  TabellaAste iasta;
  int naste = 0;
  if (!INIMJ2(iasta, naste)) {
    // The unit is released on this path too, so that the next call can open it again.
    JCLOSE(UNIT_TABELLA, TAG);
    return false;
  }
  // 3.
  scrivi_tabella(iasta, naste);
  // 4. Read back, one label per line; blank lines keep their place.
  fio::rewind(UNIT_TABELLA);
  // Line pitch of 16 page units per unit of SIZE: SIZE 2.0 gives 32. The step is taken before each
  // label, so with YTOP = 2445 the first line sits at 2413.
  const int passo = int(16 * SIZE);
  int y = YTOP;
  std::string s;
  while (fio::read_line(UNIT_TABELLA, s) == 0) {
    // Each line is brought to 50 characters and its trailing blanks become NULs, so the label ends
    // at the last visible character. A blank line turns wholly into NULs and only moves y down.
    s.resize(50, ' ');
    const std::size_t n = s.find_last_not_of(' ');
    for (std::size_t k = n == std::string::npos ? 0 : n + 1; k < s.size(); ++k) s[k] = '\0';
    y -= passo;
    PMABS(X, y);
    if (n != std::string::npos) LABEL(s);
  }
  // 5.
  JCLOSE(UNIT_TABELLA, TAG);
  return true;
}

void PLOTER() {
  // 1.
  const int livello = DATAB.LIVELLO;
  // 2. Paper.
  int formato = 4;
  bool annullato = false;
  // Repeats until the answer is 3 or 4, and offers 4 afresh each time.
  for (;;) {
    formato = 4;
    ASKINT(0, 0, nul(" formato a3,a4 [3/4]    "), "", formato, 0, annullato);
    if (formato == 3 || formato == 4) break;
  }
  // 3. One level or all; the table only on A3 for one level.
  char risposta = 'N';
  ASKOK(0, 0, nul(" plotto solo il livello corrente ?"), risposta);
  const bool solo = risposta == 'Y';
  bool tabella = false;
  if (solo && formato == 3) {
    ASKOK(0, 0, nul(" plotto i parametri geometrici ?"), risposta);
    tabella = risposta == 'Y';
  }
  // 4.
  bool ok = false;
  PINIT(1, formato, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return;
  // 5.
  const int pw = formato == 3 ? 4000 : 2685, ph = formato == 3 ? 2645 : 1830;
  const int hw = pw / 2, hh = formato == 3 ? 1322 : 915;
  float x1, x2, y1, y2;
  // The world window is kept in x1..y2: it is the view to be fitted when one level is drawn, and
  // the view to restore after AUTOZOM has worked on all levels.
  SEEDW(x1, x2, y1, y2);
  float w = x2 - x1, h = y2 - y1;
  PWIND(0, pw, 0, ph);

  if (solo) {
    PMABS(pw / 2 - 1250, ph - 80);
    MODTX(0, 0, 4.0f, 0.7f);
    LABEL("     VARLO  --  SCHEMA CINEMATICO DEL MECCANISMO -- ");
    PMABS(pw / 2 - 200, ph - 130);
    MODTX(0, 0, 3.0f, 0.7f);
    LABEL(" Livello N^ ");
    NUMB1(DATAB.LIVELLO, "(i4)");
    PWIND(0, pw, 0, ph - 120);
    if (tabella) {
      MODTX(0, 0, 2.0f, 0.7f);
      if (!PLOTPR(2.0f, 20, ph - 200)) {
        // The plot has been opened by PINIT, so it must be ended before the page is abandoned.
        ENDPL();
        DATAB.LIVELLO = livello;
        return;
      }
      // The drawing gives up the leftmost 800 units, where the table stands; on A3 it spans 800 to
      // 4000.
      PWIND(800, pw - 800, 0, ph - 90);
      MODTX(0, 0, 3.0f, 0.7f);
    }
    // The screen window fitted into the plotter window, proportions kept.
    RWINDP(x1, w, y1, h);
    int px1, px2, py1, py2;
    PSEEDW(px1, px2, py1, py2);
    // Page units per world unit, divided by ten. A plotter window 3200 wide over a world width of
    // 640 gives 5, so r = 0.5 and the proposed scale is 1 : 2.
    const float r = float(px2 - px1) / w / 10;
    float s = 1 / r;
    ARROTO(s);
    // A zero or negative scale would give an empty or reversed window, so the question is
    // repeated.
    do {
      ASKREAL(0, 0, nul(" scala del disegno [ 1 : scala ] "), "", s, 0, 0, annullato);
    } while (s <= 1e-5f);
    // The window grows with the scale about its own centre: r = 0.5, w = 640 and s = 4 give w2 =
    // 1280, and the left edge moves out by 320.
    const float w2 = r * w * s, h2 = r * h * s;
    UWIND(x1 - (w2 - w) / 2, w2, y1 - (h2 - h) / 2, h2);
    PMABS(pw / 2 - 225, ph - 180);
    LABEL(" Scala  1: ");
    NUMB2(s, "(f6.2)");
    MODTX(0, 0, 2.0f, 0.7f);
    RIDIPL(formato, false, 1);
  } else {
    PMABS(pw / 2 - 1310, ph - 50);
    MODTX(0, 0, 4.0f, 0.7f);
    LABEL("     VARLO  -- SCHEMI DEI MECCANISMI ANALIZZATI --");
    MODTX(0, 0, 3.0f, 0.7f);
    // A strip of 80 units is left on top for the title, and each quarter gives up half of it: on
    // A3, hh1 = 1322 - 40 = 1282.
    const int ph1 = ph - 80, hh1 = hh - 40;
    PMABS(0, 0);
    PDABS(pw, 0);
    PDABS(pw, ph1);
    PDABS(0, ph1);
    PDABS(0, 0);
    PMABS(0, hh1);
    PDABS(pw, hh1);
    PMABS(hw, 0);
    PDABS(hw, ph1);
    SELEP(1);
    // Lower left corners of the quarters, indexed by level with entry 0 unused: 1 and 2 on top, 3
    // and 4 below. MAXLIV must not exceed 4 unless these arrays grow.
    const int X0[5] = {0, 0, hw, 0, hw}, Y0[5] = {0, hh1, hh1, 0, 0};
    for (int l = 1; l <= MAXLIV; ++l) {
      if (DATAB.VERCO(l) == 0) continue;
      // Set before AUTOZOM and RIDIPL, which are not told the level; RIDIPL draws whichever one is
      // current.
      DATAB.LIVELLO = l;
      // The caption sits 10 units above its quarter, so the whole page is opened for it and the
      // quarter's window is set only afterwards.
      PWIND(0, pw, 0, ph);
      PMABS(X0[l] + hw / 2 - 200, Y0[l] + hh1 + 10);
      MODTX(0, 0, 3.0f, 0.7f);
      LABEL(" Livello N^ ");
      NUMB1(l, "(i4)");
      PWIND(X0[l], hw, Y0[l], hh1);
      AUTOZOM(DATAB.NNODI(l));
      float a1, a2, b1, b2;
      SEEDW(a1, a2, b1, b2);
      float aw = a2 - a1, bh = b2 - b1;
      RWINDP(a1, aw, b1, bh);
      MODTX(0, 0, 2.0f, 0.7f);
      RIDIPL(formato, false, 1);
    }
    DWINDO(x1, x2, y1, y2);
  }
  ENDPL();
  DATAB.LIVELLO = livello;
}
