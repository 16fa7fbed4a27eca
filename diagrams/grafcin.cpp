/*
 * Turns two-column files of forces against time into time curves and polar paths on the screen,
 * with a panel of titles and statistics. Reading and drawing are kept apart: LEGGI_CURVA and
 * LEGGI_POLARE fill vectors through LEGGI_RIGA, TRACCIA_CURVA and TRACCIA_POLARE draw them, and
 * CURVE, CURVEP and DISEGNAGRAFPOLARI join the two steps. Time range, tolerance and statistics
 * come from the shared GRAFFORZE, which must be filled beforehand. SCR_OUT and DISEGNA_POLARI set
 * their own viewports, while the curve routines use the current one.
 */
#include "diagrams/grafcin.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "graphics/primitives.h"
#include "kinetostatics/grafforze.h"
#include "model/accessors.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG_CURVE = "File: Grafcin2/[S]: curve()";
constexpr const char* TAG_CURVEP = "File: Grafcin2/[S]: curvep()";
constexpr float PI2 = 6.2831853f;
// Times are stored in single precision: a step that falls on a band's boundary (0.9 s
// read back as 0.89999998) still opens the next band.
constexpr float BANDA_TOLL = 1.0e-4f;
// The colours of the ten time bands of a polar path on the screen.
constexpr int COLORI_POLARI[10] = {7, 2, 4, 12, 13, 3, 11, 9, 8, 6};

void inchiostro(int c) { INK(int16_t(c)); }

std::string i3(int v) { return fio::fmt_i(v, 3); }
std::string g12(float v) { return fio::fmt_g(v, 12, 3); }

// Only the maximum changes sign with neg; an RMS has none. Row 1 of STATGRAF is the maximum and
// row 4 the RMS, and q picks the quantity: x, y, modulus or couple.
std::string maxrms(const char* testa, int q, bool neg, const char* coda) {
  const float s = neg ? -1.0f : 1.0f;
  return std::string(testa) + g12(s * GRAFFORZE.STATGRAF(1, q)) + "   RMS:" + g12(GRAFFORZE.STATGRAF(4, q)) + coda;
}

}  // namespace

int LEGGI_RIGA(int U, float& T, float& V) {
  fio::ListRead r(U);
  float t = 0, v = 0;
  r >> t >> v;
  const int ios = r.end();
  // A value beyond a 4-byte real (a damaged file) cannot be scaled or drawn: the line
  // is passed as one that cannot be read.
  if (ios == 0 && !(std::isfinite(t) && std::isfinite(v))) return -1;
  if (ios == 0) {
    T = t;
    V = v;
    return 1;
  }
  // A line too long to read cannot be passed over: the file ends there.
  return ios == fio::IOS_EOF || ios == fio::IOS_LONG_LINE ? 0 : -1;
}

// The fullest kinds write five lines, the title and four statistics, and R must have room for
// them; SCR_OUT gives eight.
void RIGHE_SCR_OUT(int NODE, int LINK, float FSMOD, float FSM, RigaGraf* R, int& N) {
  const Grafforze& G = GRAFFORZE;
  const int t = GETTIPOGRAF();
  const bool neg = GETGRAFFLAG();
  const bool mom = G.TIPOSERIE == 3;
  N = 0;
  auto riga = [&](float x, float y, int c, std::string s) { R[N++] = {x, y, c, std::move(s)}; };
  constexpr float XT = 0.05f, YT = 0.56f, XA = 0.05f, XB = 0.5f, Y1 = 0.53f, Y2 = 0.51f;
  // Title.
  switch (t) {
    case 1: riga(XT, YT, 7, "AZIONI MOVENTE LINEARE    nodo " + i3(NODE)); break;
    case 2: riga(XT, YT, 7, "AZIONI RELATIVE MOVENTE LINEARE:  nodo " + i3(NODE) + "   Asta " + i3(LINK)); break;
    case 3: riga(XT, YT, 7, "COPPIA MOVENTE ROTANTE ASSOLUTO   asta : " + i3(LINK)); break;
    case 4: riga(XT, YT, 7, "COPPIA MOVENTE ROTANTE RELATIVO   asta :" + i3(LINK)); break;
    case 5: case 7: riga(XT, YT, 7, "REAZIONI VINCOLARI    nodo " + i3(NODE) + "      Asta " + i3(LINK)); break;
    case 6: case 8: riga(XT, YT, 7, "REAZIONI  VINCOLARI RELATIVE      nodo" + i3(NODE) + " Asta" + i3(LINK)); break;
    case 9:
      riga(XT, YT, 7,
           "Assolute             < COORDINATE POLARI  nodo " + i3(NODE) +
               " >                               Relative All'asta");
      break;
    case 10: riga(XT, YT, 7, "REAZIONI VINCOLARI nodo " + i3(NODE) + " - TELAIO"); break;
    case 11: riga(XT, YT, 7, "AZIONI CREMAGLIERA: " + i3(G.INGR_GRAF) + " Su nodo " + i3(NODE)); break;
    case 12:
      riga(XT, YT, 7, "AZIONI RELATIVE INGRANAGGIO:" + i3(G.INGR_GRAF) + " nodo " + i3(NODE) + "   Asta " + i3(LINK));
      break;
    case 13: riga(XT, YT, 7, "COPPIA INGRANAGGIO" + i3(G.INGR_GRAF) + " su asta : " + i3(LINK)); break;
    // An unknown kind leaves N at 0, so the panel stays framed but empty.
    default: return;
  }
  // Statistics.
  switch (t) {
    case 1: case 5: case 7: case 10: case 11:
      riga(XA, Y1, 1, maxrms("Comp X (rosso)  Max:", 1, neg, "  [N]"));
      riga(XB, Y1, 9, maxrms("Comp Y (verde)  Max:", 2, neg, "  [N]"));
      riga(XA, Y2, 7, maxrms("Modulo  Forza  Max:", 3, false, "  [N]"));
      // Kinds 1 and 11 share the lines above but show no couple, whatever the series.
      if (mom && (t == 5 || t == 7 || t == 10))
        riga(XB, Y2, 6, maxrms("Coppia (grigio)   Max:", 4, false, "  [N*m]"));
      break;
    case 2: case 12:
      riga(XA, Y1, 1, maxrms("Lungo l'Asta (rosso)  Max:", 1, neg, "  [N]"));
      riga(XB, Y1, 9, maxrms("Normale  Asta (verde)  Max:", 2, neg, "  [N]"));
      riga(XA, Y2, 7, maxrms("Modulo  Forza  Max:", 3, false, "  [N]"));
      break;
    case 6: case 8:
      riga(XA, Y1, 1, maxrms("Lungo l'Asta (rosso)  Max:", 1, neg, "  [N]"));
      riga(XB, Y1, 9, maxrms("Normale Asta (verde)  Max:", 2, neg, "  [N]"));
      riga(XA, Y2, 7, maxrms("Forza  in  Modulo     Max:", 3, false, "  [N]"));
      if (mom) {
        riga(XB, Y2, 6,
             "Coppia    (grigio)    Max:" + g12(G.STATGRAF(1, 4)) + "     RMS:" + g12(G.STATGRAF(4, 4)) + "  [N*m]");
      }
      break;
    case 3: case 4: case 13:
      riga(XA, Y1, 3,
           "Fondo scala       Coppia Min.       Coppia Max.     Coppia Media      Coppia Rms       [N*m]");
      // Five fields of 16 in the order of the headings: full scale, minimum, maximum, mean, RMS.
      riga(XA, Y2, 7,
           fio::fmt_g(FSM, 16, 3) + fio::fmt_g(G.STATGRAF(2, 4), 16, 3) + fio::fmt_g(G.STATGRAF(1, 4), 16, 3) +
               fio::fmt_g(G.STATGRAF(3, 4), 16, 3) + fio::fmt_g(G.STATGRAF(4, 4), 16, 3));
      break;
    case 9: {
      riga(XA, Y1, 7,
           "Modulo Forza :  Max:" + g12(G.STATGRAF(1, 3)) + "   Min:" + g12(G.STATGRAF(2, 3)) +
               "  Med:" + g12(G.STATGRAF(3, 3)) + "   RMS:" + g12(G.STATGRAF(4, 3)) + "  [N]");
      riga(XA, Y2, 8, "Fondo scala (rosso)" + fio::fmt_g(FSMOD, 15, 3) + " [ N ]");
      float m = 0;
      CALCOLAMODULOMEDIO(m);
      riga(XB, Y2, 10, "50% Fondo Scala (blu)" + fio::fmt_g(m, 15, 3) + " [ N ]");
      break;
    }
  }
}

void SCR_OUT(int& NODE, int LINK, float FSMOD, float FSM) {
  // 1-2.
  NODE = MINORE(NODE);
  // NODE is replaced before the texts are built, so the title shows the smallest coincident node
  // and the caller receives it too.
  SWINDO(0, 1, 0, 0.59f);
  ERASE();
  INK(3);
  RIQUADROS();
  // 3-5.
  RigaGraf righe[8];
  int n = 0;
  RIGHE_SCR_OUT(NODE, LINK, FSMOD, FSM, righe, n);
  for (int i = 0; i < n; ++i) {
    MOVABS(righe[i].x, righe[i].y);
    SYMBOL(1, int16_t(righe[i].colore), righe[i].testo + '\0');
  }
}

bool LEGGI_CURVA(std::string_view FILE, std::vector<PuntoCurva>& P) {
  // 1-2.
  P.clear();
  const int u = GETUNIT();
  if (u == 0) return false;
  int ierr = 0;
  JOPEN(u, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_CURVE);
  if (ierr != 0) return false;
  // 3-5. Unreadable lines are passed over.
  fio::rewind(u);
  for (;;) {
    float t = 0, v = 0;
    const int k = LEGGI_RIGA(u, t, v);
    // 0 ends the file while -1 is only skipped, so the points on either side of a bad line are
    // joined directly.
    if (k == 0) break;
    if (k > 0) P.push_back({t, v});
  }
  // 6.
  JCLOSE(u, TAG_CURVE);
  return true;
}

void TRACCIA_CURVA(const std::vector<PuntoCurva>& P, float TMIN, float TMAX, float FS, bool REVERSE) {
  // REVERSE turns the values over and not the window, which is symmetric and so fits both cases.
  DWINDO(TMIN, TMAX, -FS, FS);
  const float s = REVERSE ? -1.0f : 1.0f;
  // The first point starts the curve.
  for (std::size_t k = 0; k < P.size(); ++k) {
    if (k == 0) POINTA(P[k].t, s * P[k].v);
    else DRAWA(P[k].t, s * P[k].v);
  }
}

void CURVE(std::string_view FILE, float TMIN, float TMAX, float FS, bool REVERSE) {
  // Tested before the file is opened. With a tolerance of 0 it also keeps out a full scale of 0,
  // whose window would have no height.
  if (GRAFFORZE.TOLL_GRAF >= FS) return;
  std::vector<PuntoCurva> p;
  if (LEGGI_CURVA(FILE, p)) TRACCIA_CURVA(p, TMIN, TMAX, FS, REVERSE);
}

void ASF() {
  // The axis is drawn in fractions of the width, not in seconds: over a range of 0 to 5 s the tick
  // at 0.3 stands for 1.5 s.
  VWINDO(0, 1, 0, 1);
  INK(4);
  for (int i = 0; i <= 10; ++i) {
    const float x = 0.1f * float(i);
    POINTA(x, 0.53f);
    DRAWA(x, 0.47f);
  }
  MOVEA(0, 0.5f);
  DRAWA(1, 0.5f);
  INK(7);
  MOVEA(0.02f, 0.5f);
  SYMBOL(1, 7, fio::fmt_f(GRAFFORZE.TMIN_GRAF, 4, 1) + '\0');
  MOVEA(0.95f, 0.5f);
  SYMBOL(1, 7, fio::fmt_f(GRAFFORZE.TMAX_GRAF, 4, 1) + '\0');
}

void GET_T_MINMAX(float& TMIN, float& TMAX) {
  TMIN = GRAFFORZE.TMIN_GRAF;
  TMAX = GRAFFORZE.TMAX_GRAF;
}

// A file that cannot be opened leaves its vector empty, so that panel is drawn without a path and
// the other is not affected.
void DISEGNAGRAFPOLARI(float FS) {
  std::vector<PuntoPolare> ass, rel;
  LEGGI_POLARE("comx.dat", "comy.dat", ass);
  LEGGI_POLARE("relx.dat", "rely.dat", rel);
  DISEGNA_POLARI(FS, ass, rel);
}

void DISEGNA_POLARI(float FS, const std::vector<PuntoPolare>& ASS, const std::vector<PuntoPolare>& REL) {
  constexpr float X0[2] = {0.03f, 0.52f};
  constexpr float Y0 = 0.03f, S = 0.44f;
  float m = 0;
  CALCOLAMODULOMEDIO(m);
  for (int p = 0; p < 2; ++p) {
    const float x0 = X0[p];
    // 1-2.
    SWINDO(x0, S, Y0, S);
    INK(3);
    RIQUADROS();
    INK(1);
    // The axes are placed in screen fractions and need no world window, which lets them come
    // before the test on FS.
    PNTABS(x0, Y0 + S / 2);
    DRWABS(x0 + S, Y0 + S / 2);
    INK(2);
    PNTABS(x0 + S / 2, Y0);
    DRWABS(x0 + S / 2, Y0 + S);
    // A full scale of 0 (zoomed to nothing) has no world window: frame and axes only.
    if (!(FS > 0)) continue;
    // 3-4.
    RWINDO2(-FS, 2 * FS, -FS, 2 * FS);
    // The centre is worked out from the window SEEDW reports after RWINDO2 rather than assumed to
    // be 0, 0.
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    SEEDW(x1, x2, y1, y2);
    const float xc = 0.5f * (x1 + x2), yc = 0.5f * (y1 + y2);
    INK(8);
    CERCHI(xc, yc, GRAFFORZE.FONDOSCALA_MOD, 0, PI2, 25);
    INK(10);
    CERCHI(xc, yc, GRAFFORZE.MODULOMEDIO, 0, PI2, 25);
    // 5.
    TRACCIA_POLARE(p == 0 ? ASS : REL, 10, COLORI_POLARI, inchiostro, POINTA, DRAWA);
  }
  SWINDO(0.005f, 0.99f, 0.005f, 0.49f);
}

bool LEGGI_POLARE(std::string_view FX, std::string_view FY, std::vector<PuntoPolare>& P) {
  // 1.
  P.clear();
  const int u1 = GETUNIT();
  if (u1 == 0) return false;
  int ierr = 0;
  JOPEN(u1, FX, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_CURVEP);
  if (ierr != 0) return false;
  const int u2 = GETUNIT();
  if (u2 != 0) JOPEN(u2, FY, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_CURVEP);
  // u1 is already open here, so it must be closed on either failure.
  if (u2 == 0 || ierr != 0) {
    JCLOSE(u1, TAG_CURVEP);
    return false;
  }
  // 2-5. The pairs up to the first line of either file that cannot be read.
  fio::rewind(u1);
  fio::rewind(u2);
  for (;;) {
    float t = 0, x = 0, ty = 0, y = 0;
    // Lines are paired by position, and the time kept is that of the first file. Skipping a bad
    // line, as LEGGI_CURVA does, would match an x with the y of another instant, so the reading
    // stops instead.
    if (LEGGI_RIGA(u1, t, x) != 1 || LEGGI_RIGA(u2, ty, y) != 1) break;
    P.push_back({t, x, y});
  }
  // 6.
  JCLOSE(u2, TAG_CURVEP);
  JCLOSE(u1, TAG_CURVEP);
  return true;
}

void TRACCIA_POLARE(const std::vector<PuntoPolare>& P, int BANDE, const int* COLORI, void (*COLORE)(int),
                    void (*PUNTO)(float, float), void (*LINEA)(float, float)) {
  if (P.empty()) return;
  // Bands are counted from the first point's time, not from TMIN_GRAF. A range of 0 makes dt 0,
  // and the colour then moves on at each point until the last one is reached.
  const float dt = (GRAFFORZE.TMAX_GRAF - GRAFFORZE.TMIN_GRAF) / float(BANDE);
  const float t0 = P[0].t;
  int k = 1;
  COLORE(COLORI[0]);
  for (std::size_t i = 0; i < P.size(); ++i) {
    // The pen is placed again although the previous line ended here, so each segment starts afresh
    // after a change of colour.
    PUNTO(P[i].x, P[i].y);
    if (i + 1 == P.size()) break;
    LINEA(P[i + 1].x, P[i + 1].y);
    // With a range of 3 s, ten bands and a start at 0, dt is 0.3. At k = 3 a point at 0.89999998 s
    // still meets 0.9 through the tolerance of 0.00003, and the next segment takes the fourth
    // colour. A segment moves on by one band at most, even if it spans several, and the test on
    // BANDE keeps the index inside COLORI.
    if (float(k) * dt <= P[i + 1].t - t0 + BANDA_TOLL * dt && k + 1 <= BANDE) {
      ++k;
      COLORE(COLORI[k - 1]);
    }
  }
}

// The callbacks leave the output device to the caller; CURVEP passes the screen routines and ten
// colours.
void PERCORSO_POLARE(std::string_view FX, std::string_view FY, int BANDE, const int* COLORI, void (*COLORE)(int),
                     void (*PUNTO)(float, float), void (*LINEA)(float, float)) {
  std::vector<PuntoPolare> p;
  if (LEGGI_POLARE(FX, FY, p)) TRACCIA_POLARE(p, BANDE, COLORI, COLORE, PUNTO, LINEA);
}

void CURVEP(std::string_view FX, std::string_view FY) {
  PERCORSO_POLARE(FX, FY, 10, COLORI_POLARI, inchiostro, POINTA, DRAWA);
}
