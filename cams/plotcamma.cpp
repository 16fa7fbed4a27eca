/*
 * Draws the cam sheet from two files that the caller has already opened. PTRACA asks for the paper
 * format, starts the plot, copies its arguments into a Foglio and calls one area routine, or all
 * four in turn. Each routine sets its sheet window and then its user window before drawing in user
 * units, and rewinds the file it reads, because several areas share the same one. The profile,
 * pressure and radius routines report a read error, which stops the remaining areas but not the
 * closing of the plot. PRINCE1 supplies the follower text printed under the profile.
 */
#include "cams/plotcamma.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/textutil.h"
#include "app/valuedlg.h"
#include "cams/cedent.h"
#include "cams/defced.h"
#include "cams/prof2.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

using Finestre = FArray<float, Dim<1, 4>, Dim<1, 4>>;

// What the area routines share for one sheet. UMOTO and UPROF belong to the caller and are never
// closed here; H1 is H less the title strip, and areas are placed as fractions of W and H1.
struct Foglio {
  int W = 0, H = 0, H1 = 0;  // sheet and working height, tenths of a millimetre
  int UMOTO = 0, UPROF = 0;
  float SMAX = 1, VMAX = 1, AMAX = 1, WD = 0;
  bool FRESA = false;
  float RF = 0;
  int kind = 0;
  float R = 0;
};

std::string compatto(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

void etichetta(int x, int y, const std::string& t) {
  PMABS(x, y);
  LABEL(t);
}

// Guards a divisor: a curve whose maximum is 0 is divided by 1 and plots as a flat line.
float positivo(float m) { return m > 0 ? m : 1.0f; }

// Profile area. False after a read error of the profile file.
bool profilo(const Foglio& F, float x0f, float wf, const Finestre& V) {
  const int X0 = int(x0f * F.W), WA = int(wf * F.W);
  PWIND(X0, WA, 0, F.H1);
  SELEP(1);
  PRIQUADRO();
  MODTX(0, 0, 2, 0.7f);
  const std::string blocco = PRINCE1();
  int y = 230;
  std::size_t a = 0;
  while (a < blocco.size()) {
    std::size_t b = blocco.find('\n', a);
    if (b == std::string::npos) b = blocco.size();
    const std::string linea = blocco.substr(a, b - a);
    // The two-blank line that PRINCE1 puts before its closing question ends the loop, so the
    // question is not plotted. For kind 3 seven lines go from y = 230 down to 50, leaving y at 20
    // and the cutter line at 5.
    if (linea.size() <= 4) break;
    etichetta(X0 + 50, y, linea.substr(0, 100));
    y -= 30;
    a = b + 1;
  }
  if (F.FRESA) etichetta(X0 + 50, y - 15, "RAGGIO FRESA [mm] .......................  =" + fio::fmt_f(F.RF, 8, 3));
  // The drawing starts at 250, above the band used by the text.
  PWIND(X0, WA, 250, F.H1 - 250);
  // Column 1 of V holds origin and extent (x, width, y, height), whereas columns 2 to 4 hold
  // minimum and maximum, as cornice reads them.
  float wx0 = V(1, 1), ww = V(2, 1), wy0 = V(3, 1), wh = V(4, 1);
  RWINDP(wx0, ww, wy0, wh);
  int x0s = 0, x1s = 0, y0s = 0, y1s = 0;
  PSEEDW(x0s, x1s, y0s, y1s);
  // User millimetres per sheet millimetre; the 10 is there because the sheet counts in tenths. A
  // width of 200 over 1000 sheet units (100 mm) proposes 2, that is 1:2.
  float n0 = x1s > x0s ? 10 * ww / float(x1s - x0s) : 1.0f;
  ARROTO(n0);
  float N = n0;
  for (;;) {
    bool annullato = false;
    ASKREAL(0, 0, " scala del disegno [ 1 : scala ] ", "", N, 0, 0, annullato);
    // Cancelling takes the proposed scale, or 1 if that is too small, so it always leaves the
    // loop.
    if (annullato) N = n0 > 1.0e-5f ? n0 : 1.0f;
    if (N > 1.0e-5f) break;
  }
  const float cx = V(1, 1) + V(2, 1) / 2, cy = V(3, 1) + V(4, 1) / 2;
  // Inverse of the proposal above: 1000 sheet units at scale 2 show 200 mm. The window stays
  // centred on the middle of the cam window, whatever scale is typed.
  const float uw = float(x1s - x0s) * N / 10, uh = float(y1s - y0s) * N / 10;
  UWIND(cx - uw / 2, uw, cy - uh / 2, uh);
  PMABS(int(wf * F.W / 2 - 245), F.H1 - 80);
  MODTX(0, 0, 3, 0.7f);
  LABEL(" Scala  1: ");
  NUMB2(N, "(f8.2)");
  SELEP(1);
  PMOVE(-V(2, 1) / 8, 0);
  PDRAW(V(2, 1) / 8, 0);
  PMOVE(0, -V(4, 1) / 8);
  PDRAW(0, V(4, 1) / 8);
  fio::rewind(F.UPROF);
  RecordProfilo r{};
  int ios = 0, n = 0;
  double somma = 0, rmin = 0, rmax = 0;
  while (LEGGI_RECORD_PROFILO(F.UPROF, r, ios)) {
    const double d = std::hypot(r.X, r.Y);
    // The first point places the follower and starts the minimum and maximum; the pen then returns
    // to that point before the profile is drawn.
    if (n == 0) {
      SELEP(3);
      PCEDENT(float(r.X), float(r.Y), RAD(r.PSI));
      PMOVE(float(r.X), float(r.Y));
      SELEP(2);
      rmin = rmax = d;
    } else {
      PDRAW(float(r.X), float(r.Y));
    }
    rmin = std::min(rmin, d);
    rmax = std::max(rmax, d);
    somma += d;
    ++n;
  }
  // The loop ends both at the end of the file and on an error; only ios tells them apart.
  if (ios != fio::IOS_EOF) return false;
  MODTX(0, 0, 2, 0.7f);
  etichetta(X0 + 150, 330, "Raggio camma min, med, max [mm]: " + fio::fmt_f(rmin, 7, 2) +
                               fio::fmt_f(n > 0 ? somma / n : 0.0, 7, 2) + fio::fmt_f(rmax, 7, 2));
  if (F.FRESA) {
    fio::rewind(F.UPROF);
    SELEP(4);
    bool primo = true;
    while (LEGGI_RECORD_PROFILO(F.UPROF, r, ios)) {
      const float p = RAD(r.PSI);
      // The cutter centre lies RF away from the profile point, opposite to the direction PSI. With
      // point (30, 0), PSI 180 degrees and RF 10 it falls at (40, 0).
      const float x = float(r.X - F.RF * std::cos(p)), y2 = float(r.Y - F.RF * std::sin(p));
      if (primo) PMOVE(x, y2);
      else PDRAW(x, y2);
      primo = false;
    }
    if (ios != fio::IOS_EOF) return false;
  }
  return true;
}

// Frame, axis labels, title and plot box of a diagram area; the user window set.
void cornice(const Foglio& F, float x0f, float wf, float y0f, float hf, const Finestre& V, int k,
             const char* titolo, bool legge) {
  PWIND(int(x0f * F.W), int(wf * F.W), int(y0f * F.H1), int(hf * F.H1));
  SELEP(1);
  PRIQUADRO();
  MODTX(0, 0, 2, 0.7f);
  const float ymin = V(3, k), ymax = V(4, k);
  const int xl = int((x0f + 0.01f) * F.W);
  const int yb = int((y0f + 0.01f) * F.H1);
  etichetta(xl, yb, legge ? "  -MAX" : fio::fmt_i(std::lround(ymin), 6));
  if (k == 2) etichetta(xl, int(float(yb) + 0.5f * (hf - 0.06f) * F.H1), fio::fmt_i(std::lround((ymin + ymax) / 2), 6));
  etichetta(xl, int((y0f + hf - 0.04f) * F.H1), legge ? "   MAX" : fio::fmt_i(std::lround(ymax), 6));
  if (legge) {
    MODTX(90, 0, 2, 0.7f);
    // Kinds above 2 are rocker followers, whose motion is an angle: SMAX is in radians and is
    // printed in degrees, while velocity and acceleration stay in radians.
    const bool bil = F.kind > 2;
    const std::string t[3] = {
        "Smax= " + fio::fmt_f(bil ? DEG(F.SMAX) : F.SMAX, 9, 3) + (bil ? " gradi" : " mm"),
        "Vmax= " + fio::fmt_f(F.VMAX, 9, 3) + (bil ? " rad/sec" : " mm/sec"),
        "Amax= " + fio::fmt_f(F.AMAX, 9, 3) + (bil ? " rad/s**2" : " mm/s**2")};
    for (int i = 0; i < 3; ++i)
      etichetta(int((x0f + 0.01f) * F.W + 0.007f * F.W + float(i) * 0.015f * F.W), int((y0f + 0.05f) * F.H1), t[i]);
  }
  PMABS(int((x0f + 0.01f + wf / 5) * F.W), int((y0f + hf - 0.035f) * F.H1));
  MODTX(0, 0, 3, 0.7f);
  LABEL(titolo);
  MODTX(0, 0, 2, 0.7f);
  PWIND(int((x0f + 0.06f) * F.W), int((wf - 0.065f) * F.W), int((y0f + 0.01f) * F.H1), int((hf - 0.05f) * F.H1));
  PRIQUADRO();
  UWIND(V(1, k), V(2, k) - V(1, k), ymin, ymax - ymin);
}

bool pressione(const Foglio& F, float x0f, float wf, float y0f, float hf, const Finestre& V) {
  cornice(F, x0f, wf, y0f, hf, V, 2, " ANGOLO DI PRESSIONE   [gradi]", false);
  SELEP(2);
  PMOVE(V(1, 2), 45);
  PDRAW(V(2, 2), 45);
  PMOVE(V(1, 2), 45.5f);
  LABEL("45^");
  fio::rewind(F.UPROF);
  RecordProfilo r{};
  int ios = 0;
  bool primo = true;
  while (LEGGI_RECORD_PROFILO(F.UPROF, r, ios)) {
    if (primo) {
      // The curve uses the magnitude of the pressure angle, so a single 45 degree line serves both
      // signs.
      PMOVE(r.TETA, std::fabs(r.PRESS));
      SELEP(4);
    } else {
      PDRAW(r.TETA, std::fabs(r.PRESS));
    }
    primo = false;
  }
  return ios == fio::IOS_EOF;
}

bool raggio(const Foglio& F, float x0f, float wf, float y0f, float hf, const Finestre& V) {
  cornice(F, x0f, wf, y0f, hf, V, 3, "RAGGIO DI CURVATURA    [mm]", false);
  SELEP(1);
  PMOVE(V(1, 3), 0);
  PDRAW(V(2, 3), 0);
  // Kinds 2 and 4 have a flat face, and their R is an offset rather than a roller radius, so no
  // reference line is drawn.
  if (F.kind != 2 && F.kind != 4) {
    SELEP(2);
    PMOVE(V(1, 3), F.R);
    PDRAW(V(2, 3), F.R);
    PMOVE(V(1, 3), F.R);
    LABEL(compatto(fio::fmt_f(F.R, 10, 2)));
  }
  // A straight stretch (infinite radius) is drawn beyond the window's edge, clipped.
  const float span = std::fabs(V(4, 3) - V(3, 3)) + 1;
  const float lo = V(3, 3) - 10 * span, hi = V(4, 3) + 10 * span;
  fio::rewind(F.UPROF);
  RecordProfilo r{};
  int ios = 0;
  bool primo = true;
  while (LEGGI_RECORD_PROFILO(F.UPROF, r, ios)) {
    // NaN is tested first because clamp would let it through. For a window from -50 to 150 the
    // span is 201, giving limits of -2060 and 2160.
    const float v = std::isnan(r.RHO) ? hi : std::clamp(r.RHO, lo, hi);
    if (primo) {
      PMOVE(r.TETA, v);
      SELEP(3);
    } else {
      PDRAW(r.TETA, v);
    }
    primo = false;
  }
  return ios == fio::IOS_EOF;
}

void legge(const Foglio& F, float x0f, float wf, float y0f, float hf, const Finestre& V) {
  cornice(F, x0f, wf, y0f, hf, V, 4, " LEGGE DI MOTO ", true);
  const float xmin = V(1, 4), xmax = V(2, 4);
  SELEP(1);
  PMOVE(xmin, 0);
  PDRAW(xmax, 0);
  const std::string a = compatto(fio::fmt_f(xmin, 7, 1) + "^"), b = compatto(fio::fmt_f(xmax, 7, 1) + "^");
  PMOVE(xmin, 0);
  PMREL(10, 10);
  LABEL(a);
  PMOVE(xmax, 0);
  // Shifts the right-hand label back inside the box by 20 units a character plus 10: "360.0^" has
  // 6 characters and moves 130.
  PMREL(-(20 * int(b.size()) + 10), 10);
  LABEL(b);
  fio::rewind(F.UMOTO);
  float m1[4], m2[4];
  int n = 1;
  const bool due = fio::read_record_into(F.UMOTO, m1, sizeof m1) == 0 &&
                   fio::read_record_into(F.UMOTO, m2, sizeof m2) == 0;
  if (due) {
    const double d = double(m2[0] - m1[0]) * F.WD;
    // Number of records in a quarter of the window, used as the spacing of the curve letters. A
    // 360 degree window with 1 degree between records gives 90.
    if (d != 0) n = int(0.25 * (xmax - xmin) / d);
  }
  // Keeps the modulus below valid when the records are too far apart or fewer than two were read.
  if (n < 1) n = 1;
  const float mx[3] = {positivo(F.SMAX), positivo(F.VMAX), positivo(F.AMAX)};
  // Staggers the letters so that those of the three curves do not fall together. With n = 90 the
  // counters start at 15, 45 and 75 and first reach 0 at points 75, 45 and 15.
  const int inizio[3] = {n / 6, n / 2, 5 * n / 6};
  const char* lettere[3] = {"S", "V", "A"};
  for (int c = due ? 0 : 1; c < 3; ++c) {
    fio::rewind(F.UMOTO);
    SELEP(c + 2);
    int cont = inizio[c];
    bool primo = true;
    float m[4];
    while (fio::read_record_into(F.UMOTO, m, sizeof m) == 0) {
      cont = (cont + 1) % n;
      // Time becomes cam angle through the speed (0.5 s at 360 deg/s is 180), and each curve is
      // divided by its own maximum to share one scale.
      PTRAC1(m[0] * F.WD, m[c + 1] / mx[c], primo, cont == 0, lettere[c]);
    }
  }
}

}  // namespace

std::string PRINCE1() {
  const int kind = GET_TIPO_CEDENTE();
  float R = 0, T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0;
  GET_OLD_COMMON(kind, R, T, AT, E, ANG, VERSO);
  // These kinds have no text, so profilo prints no follower lines for them.
  if (kind == 0 || kind == 5) return "";
  const std::string telaio = "ANGOLO DEL TELAIO CON L`ORIZZ. [gr]  =";
  struct Riga {
    std::string testo;
    float v;
  };
  std::string titolo;
  std::vector<Riga> righe;
  switch (kind) {
    case 2:
      titolo = "CEDENTE A PUNTERIA A PIATTELLO";
      righe = {{"DISASS. DEL PIATTELLO [mm] ..............  =", R},
               {"ANGOLO DELLA DIREZIONE DI SCORRIMENTO [gr] =", AT},
               {"INCLINAZIONE DEL PIATTELLO [gr] .........  =", ANG}};
      break;
    case 3:
      titolo = "CEDENTE A BILANCIERE A ROTELLA";
      righe = {{"RAGGIO DELLA ROTELLA [mm] .........  =", R},
               {"LUNGHEZZA DEL BILANCIERE [mm] .....  =", E},
               {"ANGOLO INIZIALE DEL BILANCIERE [gr]  =", ANG},
               {"LUNGHEZZA DEL TELAIO [mm] .........  =", T},
               {telaio, AT}};
      break;
    case 4:
      titolo = "CEDENTE A BILANCIERE A PIATTELLO";
      righe = {{"DISASS. DEL PIATTELLO [mm] ........  =", R},
               {"ANGOLO INIZIALE DEL BILANCIERE [gr]  =", ANG},
               {"LUNGHEZZA DEL TELAIO [mm] .........  =", T},
               {telaio, AT}};
      break;
    // Takes kind 1 and any other value not handled above.
    default:
      titolo = "CEDENTE A PUNTERIA A ROTELLA";
      righe = {{"RAGGIO DELLA ROTELLA [mm]  ..............  =", R},
               {"ANGOLO DELLA DIREZIONE DI SCORRIMENTO [gr] =", AT},
               {"ECCENTRICITA` [mm] ......................  =", E},
               {"ANGOLO DELL`ECCENTRICITA` [gr]  .........  =", ANG}};
      break;
  }
  std::string t = titolo + "\n";
  for (const Riga& r : righe) t += r.testo + fio::fmt_f(r.v, 8, 3) + "\n";
  t += std::string(IS_ORARIA() ? "VERSO DI ROTAZIONE DELLA CAMMA ORARIO" : "VERSO DI ROTAZIONE DELLA CAMMA ANTIORARIO") +
       "\n" + "  " + "\n" + " TUTTO OK [S/N] ? > " + '\0';
  return t;
}

void PTRACA(float, float, float, int UMOTO, int UPROF, float SMAX, float VMAX, float AMAX, float WD, bool QUATTRO,
            bool FRESA, float RF, const Finestre& VSCRW, int AREA) {
  Foglio F;
  F.kind = GET_TIPO_CEDENTE();
  float T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0;
  GET_OLD_COMMON(F.kind, F.R, T, AT, E, ANG, VERSO);
  int formato = 4;
  for (;;) {
    bool annullato = false;
    ASKINT(0, 0, " formato a3,a4 [3/4]    ", "", formato, 0, annullato);
    // Nothing has been started yet, so cancelling leaves both files where they were.
    if (annullato) return;
    if (formato == 3 || formato == 4) break;
  }
  F.W = formato == 4 ? 2685 : 4000;
  F.H = formato == 4 ? 1830 : 2645;
  bool ok = false;
  PINIT(1, formato, "PROFILATURA CAMMA", 25, ok);
  if (!ok) return;
  PWIND(0, F.W, 0, F.H);
  PMABS(F.W / 2 - 650, F.H - 80);
  MODTX(0, 0, 4, 0.7f);
  LABEL(" VARLO  --  PROFILATURA CAMME -- ");
  F.H1 = F.H - 100;
  F.UMOTO = UMOTO;
  F.UPROF = UPROF;
  F.SMAX = SMAX;
  F.VMAX = VMAX;
  F.AMAX = AMAX;
  F.WD = WD;
  F.FRESA = FRESA;
  F.RF = RF;
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
  if (QUATTRO) {
    // Each area runs only if the one before it read its file to the end.
    if (profilo(F, 0, 0.5f, VSCRW) && pressione(F, 0.5f, 0.5f, 0, 0.3f, VSCRW) &&
        raggio(F, 0.5f, 0.5f, 0.3f, 0.3f, VSCRW))
      legge(F, 0.5f, 0.5f, 0.6f, 0.4f, VSCRW);
  } else if (AREA == 2) {
    pressione(F, 0, 1, 0, 1, VSCRW);
  } else if (AREA == 3) {
    raggio(F, 0, 1, 0, 1, VSCRW);
  } else if (AREA == 4) {
    legge(F, 0, 1, 0, 1, VSCRW);
  } else {
    profilo(F, 0, 1, VSCRW);
  }
  ENDPL();
  // Both files are left at their start for whoever reads them next.
  fio::rewind(UPROF);
  fio::rewind(UMOTO);
}
