/*
 * Puts the current kinetostatic diagram on a plotter page, using the type, scales, time range and
 * statistics held in GRAFFORZE. PGRAF_DIS opens the page, has PSCR_OUT write the heading in the
 * text window, then switches to the graph window and draws either time curves through PCURVE or
 * two polar squares through PLOTTAGRAFPOLARI. The curves come from data files that must already
 * have been written. The page window is shared state of the plot driver, so it has to be chosen
 * before the drawing routines, which set their own user windows inside it.
 */
#include "diagrams/pgrafdis.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "diagrams/grafcin.h"
#include "files/mechname.h"
#include "kinetostatics/grafforze.h"
#include "model/accessors.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG_PCURVE = "File: Plot_c/[S]: pcurve()";

std::string i3(int v) { return fio::fmt_i(v, 3); }
std::string f12(float v) { return fio::fmt_f(v, 12, 3); }

// One line of text at a position given as fractions of the text window, as set by PSCR_OUT. The
// label needs its closing NUL.
void riga(float x, float y, int pen, const std::string& s) {
  SELEP(pen);
  PMOVE(x, y);
  LABEL(s + '\0');
}

// Row 1 of STATGRAF holds the maximum and row 4 the RMS; q is 1 for X, 2 for Y, 3 for the modulus,
// 4 for the couple. Reversal negates the maximum, so 12.5 prints as -12.500, while the RMS has no
// sign to change.
std::string maxrms(const char* testa, int q, bool neg, const char* coda) {
  const float s = neg ? -1.0f : 1.0f;
  return std::string(testa) + f12(s * GRAFFORZE.STATGRAF(1, q)) + "/ RMS:" + f12(GRAFFORZE.STATGRAF(4, q)) + coda;
}

// The text window and the graph window of the page.
void finestra_testo() { PWIND(0, 2685, 0, 1840); }
// Its top is at 50 + 1500 = 1550. The lowest heading line lies at 0.88 x 1840, about 1619, so text
// and curves do not overlap.
void finestra_grafico() { PWIND(100, 2485, 50, 1500); }

// Both components use one full scale and can be compared by eye; the couple has a scale of its
// own. Pens 2, 3 and 4 are those of the matching statistics lines.
void curve(const char* fx, const char* fy, bool mom, bool neg) {
  const Grafforze& G = GRAFFORZE;
  SELEP(2);
  PCURVE(fx, G.FONDOSCALA_XY, neg);
  SELEP(3);
  PCURVE(fy, G.FONDOSCALA_XY, neg);
  if (mom) {
    SELEP(4);
    PCURVE("mom.dat", G.FONDOSCALA_M, neg);
  }
}

}  // namespace

void PGRAF_DIS() {
  const Grafforze& G = GRAFFORZE;
  // 1-2.
  const int t = GETTIPOGRAF();
  const bool neg = GETGRAFFLAG();
  // Checked before PINIT, so an unknown kind does not start a page.
  if (t < 1 || t > 13) return;
  bool ok = false;
  PINIT(1, 4, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return;
  // 3-4.
  finestra_testo();
  // PSCR_OUT rewrites its node argument, so it gets a copy and the shared NODO_GRAF stays as it
  // is.
  int nodo = G.NODO_GRAF;
  PSCR_OUT(nodo, G.ASTA_GRAF, G.FONDOSCALA_MOD, G.FONDOSCALA_M);
  finestra_grafico();
  // 5. Racks and gears are drawn as the absolute, relative and couple kinds.
  const bool mom = G.TIPOSERIE == 3;
  switch (t) {
    case 9:
      PLOTTAGRAFPOLARI(G.FONDOSCALA_MOD);
      // The polar drawing leaves the page window on the right-hand square; the frame needs the
      // whole graph area again. There is no time axis for this kind.
      finestra_grafico();
      PASF(false);
      break;
    case 3: case 4: case 13:
      SELEP(4);
      PCURVE("mom.dat", G.FONDOSCALA_M, neg);
      break;
    case 1: case 11: curve("comx.dat", "comy.dat", false, neg); break;
    case 2: curve("relx.dat", "rely.dat", false, neg); break;
    case 12: curve("relx.dat", "rely.dat", mom, neg); break;
    case 5: case 7: case 10: curve("comx.dat", "comy.dat", mom, neg); break;
    case 6: case 8: curve("relx.dat", "rely.dat", mom, neg); break;
  }
  if (t != 9) PASF(true);
  // 6.
  ENDPL();
}

// Writes the heading for the current kind and replaces NODE with the number MINORE gives for it,
// even when the kind is out of range. The page window must already be the text window, since
// positions are fractions of it.
void PSCR_OUT(int& NODE, int LINK, float FSMOD, float FSM) {
  const Grafforze& G = GRAFFORZE;
  // 1-2.
  NODE = MINORE(NODE);
  const int t = GETTIPOGRAF();
  if (t < 1 || t > 13) return;
  MODTX(0, 0, 3.0f, 0.7f);
  UWIND(0, 1, 0, 1);
  SELEP(1);
  // 3. Title.
  std::string titolo;
  switch (t) {
    case 1: titolo = "AZIONI MOVENTE LINEARE    nodo " + i3(NODE); break;
    case 2: titolo = "AZIONI RELATIVE MOVENTE LINEARE:  nodo " + i3(NODE) + "   Asta " + i3(LINK); break;
    case 3: titolo = "COPPIA MOVENTE ROTANTE ASSOLUTO   asta : " + i3(LINK); break;
    case 4: titolo = "COPPIA MOVENTE ROTANTE RELATIVO    asta :" + i3(LINK); break;
    case 5: case 7: titolo = "REAZIONI VINCOLARI    nodo " + i3(NODE) + "      Asta " + i3(LINK); break;
    case 6: case 8: titolo = "REAZIONI  VINCOLARI RELATIVE      nodo" + i3(NODE) + " Asta" + i3(LINK); break;
    case 9:
      titolo = "Assolute                <COORDINATE POLARI  nodo " + i3(NODE) + ">        Relative All'asta";
      break;
    case 10: titolo = "REAZIONI VINCOLARI nodo " + i3(NODE) + " - TELAIO"; break;
    // The rack and gear pages carry the screen's titles.
    case 11: titolo = "AZIONI CREMAGLIERA: " + i3(G.INGR_GRAF) + " Su nodo " + i3(NODE); break;
    case 12: titolo = "AZIONI RELATIVE INGRANAGGIO:" + i3(G.INGR_GRAF) + " nodo " + i3(NODE) + "   Asta " + i3(LINK); break;
    case 13: titolo = "COPPIA INGRANAGGIO" + i3(G.INGR_GRAF) + " su asta : " + i3(LINK); break;
  }
  riga(0.01f, 0.96f, 1, titolo);
  MODTX(0, 0, 2.0f, 0.7f);
  // 4. Statistics; the reversed kinds show negated extremes, as on the screen. The
  // rack and gear kinds take the lines of the kinds they are drawn as (1, 2, 3).
  const bool neg = GETGRAFFLAG();
  const bool mom = G.TIPOSERIE == 3;
  switch (t) {
    case 1: case 5: case 7: case 10: case 11:
      riga(0.01f, 0.92f, 2, maxrms("Comp X (rosso) Max:", 1, neg, " [N]"));
      riga(0.5f, 0.92f, 3, maxrms("Comp Y (verde)  Max:", 2, neg, " [N]"));
      riga(0.01f, 0.88f, 5, maxrms("Modulo  Forza  Max:", 3, false, " [N]"));
      // The couple has a line only when the series contains it (TIPOSERIE 3), and not for the two
      // kinds whose couple curve is not drawn in PGRAF_DIS.
      if (mom && t != 1 && t != 11) riga(0.5f, 0.88f, 4, maxrms("Coppia (giallo) Max:", 4, false, " [N*m]"));
      break;
    case 2: case 12:
      riga(0.01f, 0.92f, 2, maxrms("Lungo l'Asta (rosso)  Max:", 1, neg, " [N]"));
      riga(0.5f, 0.92f, 3, maxrms("Normale  Asta (verde)  Max:", 2, neg, " [N]"));
      riga(0.01f, 0.88f, 5, maxrms("Modulo  Forza  Max:", 3, false, " [N]"));
      break;
    case 6: case 8:
      riga(0.01f, 0.92f, 2, maxrms("Lungo l'Asta (rosso) Max:", 1, neg, " [N]"));
      riga(0.5f, 0.92f, 3, maxrms("Normale Asta (verde) Max:", 2, neg, " [N]"));
      riga(0.01f, 0.88f, 5, maxrms("Forza in Modulo      Max:", 3, false, "[N]"));
      if (mom) riga(0.5f, 0.88f, 4, maxrms("Coppia (giallo) Max:", 4, false, " [N*m]"));
      break;
    case 3: case 4: case 13:
      riga(0.01f, 0.92f, 2, "Fondo scala     Coppia Min.   Coppia Max.     Coppia Media    Coppia Rms    [N*m]");
      // The columns of the next line follow this order: full scale, minimum (row 2), maximum (row
      // 1), mean (row 3), RMS (row 4). The field widths of 12 and 14 line up with these captions,
      // so the two change together.
      riga(0.01f, 0.88f, 5,
           f12(FSM) + f12(G.STATGRAF(2, 4)) + fio::fmt_f(G.STATGRAF(1, 4), 14, 3) +
               fio::fmt_f(G.STATGRAF(3, 4), 14, 3) + fio::fmt_f(G.STATGRAF(4, 4), 14, 3));
      break;
    case 9: {
      riga(0.01f, 0.92f, 2,
           "Modulo Forza :  Max:" + f12(G.STATGRAF(1, 3)) + "   Min:" + f12(G.STATGRAF(2, 3)) + "  Med:" +
               f12(G.STATGRAF(3, 3)) + "   RMS:" + f12(G.STATGRAF(4, 3)) + "  [N]");
      riga(0.01f, 0.88f, 1, "Fondo scala " + fio::fmt_f(FSMOD, 15, 3) + " [ N ]");
      float m = 0;
      CALCOLAMODULOMEDIO(m);
      riga(0.5f, 0.88f, 6, "50% Fondo Scala " + fio::fmt_f(m, 15, 3) + " [ N ]");
      break;
    }
  }
}

// Draws the file's curve against time, with heights from -FS to FS. A full scale not above the
// tolerance, no free unit or a failed open leaves the page without this curve and without a
// message.
void PCURVE(std::string_view FILE, float FS, bool REVERSE) {
  const Grafforze& G = GRAFFORZE;
  // 1.
  if (!(FS > G.TOLL_GRAF)) return;
  const int u = GETUNIT();
  if (u == 0) return;
  int ierr = 0;
  JOPEN(u, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_PCURVE);
  if (ierr != 0) return;
  // 2.
  fio::rewind(u);
  UWIND(G.TMIN_GRAF, G.TMAX_GRAF - G.TMIN_GRAF, -FS, 2 * FS);
  // The sign is applied to the drawn value alone. The limits are symmetric about 0, so the test on
  // the magnitude holds for both directions.
  const float s = REVERSE ? -1.0f : 1.0f;
  // 3-4. A stroke starts with a point marker at the first record inside.
  bool tratto = false;
  for (;;) {
    float t = 0, v = 0;
    const int k = LEGGI_RIGA(u, t, v);
    if (k == 0) break;
    // A negative result skips the line without lifting the pen, so the stroke continues at the
    // next good record.
    if (k < 0) continue;
    // Stopping here relies on times that increase through the file.
    if (t > G.TMAX_GRAF) break;
    const bool dentro = t >= G.TMIN_GRAF && std::fabs(v) <= FS;
    if (!dentro) {
      // With FS = 10 and values 4, 8, 12, 9, the curve has a marker at 4, a line to 8, nothing at
      // 12 and a new marker at 9. Without the reset a line would join 8 to 9 across the gap.
      tratto = false;
      continue;
    }
    if (!tratto) PPNTA(t, s * v);
    else PDRAW(t, s * v);
    tratto = true;
  }
  // 5.
  JCLOSE(u, TAG_PCURVE);
}

// Works in fractions of the current page window. Height 0.5 is the zero line of the curves,
// because PCURVE places zero half-way up.
void PASF(bool ASSE) {
  const Grafforze& G = GRAFFORZE;
  MODTX(0, 0, 2.0f, 0.7f);
  UWIND(0, 1, 0, 1);
  SELEP(1);
  PMOVE(0, 0);
  PDSHA(0, 1, 34);
  PDSHA(1, 1, 34);
  PDSHA(1, 0, 34);
  PDSHA(0, 0, 34);
  if (!ASSE) return;
  // Eleven ticks divide the time range into tenths: from 0 to 2 seconds they stand 0.2 seconds
  // apart. Just the two ends carry a value.
  for (int i = 0; i <= 10; ++i) {
    const float x = 0.1f * float(i);
    PMOVE(x, 0.51f);
    PDRAW(x, 0.49f);
  }
  PMOVE(0, 0.5f);
  PDRAW(1, 0.5f);
  PMOVE(0.01f, 0.46f);
  LABEL(fio::fmt_f(G.TMIN_GRAF, 4, 1) + '\0');
  PMOVE(0.48f, 0.46f);
  LABEL(std::string("t [sec]") + '\0');
  PMOVE(0.95f, 0.46f);
  LABEL(fio::fmt_f(G.TMAX_GRAF, 4, 1) + '\0');
}

// Draws two squares side by side, the left from the com files and the right from the rel files.
// Each is 1100 units wide and high, so a circle stays round, and the left one ends at 1300, before
// the right one starts at 1385.
void PLOTTAGRAFPOLARI(float FS) {
  const int X0[2] = {200, 1385};
  float m = 0;
  CALCOLAMODULOMEDIO(m);
  for (int p = 0; p < 2; ++p) {
    // 1-2.
    PWIND(X0[p], 1100, 250, 1100);
    UWIND(0, 1, 0, 1);
    SELEP(1);
    PRIQUADRO();
    SELEP(2);
    PPNTA(0, 0.5f);
    PDRAW(1, 0.5f);
    SELEP(3);
    PPNTA(0.5f, 0);
    PDRAW(0.5f, 1);
    // A full scale of 0 has no user window: frame and axes only.
    if (!(FS > 0)) continue;
    // 3-5.
    UWIND(-FS, 2 * FS, -FS, 2 * FS);
    SELEP(1);
    PCERCHI(0, 0, GRAFFORZE.FONDOSCALA_MOD, 0, 6.2831853f, 25);
    SELEP(6);
    PCERCHI(0, 0, GRAFFORZE.MODULOMEDIO, 0, 6.2831853f, 25);
    if (p == 0) PCURVEP("comx.dat", "comy.dat");
    else PCURVEP("relx.dat", "rely.dat");
  }
}

// The walk through the two files is done by PERCORSO_POLARE; handing it the plotter's pen, marker
// and line routines makes it draw on the page. The user window must be set by the caller first.
void PCURVEP(std::string_view FX, std::string_view FY) {
  static const int PENNA[6] = {1, 2, 3, 4, 5, 6};
  PERCORSO_POLARE(FX, FY, 6, PENNA, SELEP, PPNTA, PDRAW);
}
