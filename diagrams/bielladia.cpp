// The two diagrams of a coupler point under the scheme, and the queries and measures
// of the coupler-point command.
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/biella.h"
#include "diagrams/interp.h"
#include "graphics/curves.h"
#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "lawedit/lawservices.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

std::string z(std::string_view s) { return std::string(s) + '\0'; }

// A zero range (a single step, a radius of 0 everywhere) is shown over a unit range.
float estremo(float da, float a) { return a > da ? a : da + 1; }

std::string etichetta_tempo(float t, bool compatta) {
  std::string s = std::string(" ").append(fio::fmt_f(t, 7, 2)) + '\0';
  if (compatta) COMPAT(std::span<char>(s.data(), s.size()));
  return s;
}

// Writes the two end times along the axis at world height h. The caller picks h to suit its
// window: -0.12 lies below the zero line of the left box, rmax / 30 just above the bottom of the
// right one.
void tempi(float tend, float h) {
  INK(7);
  MOVEA(0, h);
  MOVREL(0.002f, 0);
  SYMBOL(10, 7, etichetta_tempo(0, true));
  MOVEA(tend, h);
  MOVREL(-0.1f, 0);
  SYMBOL(10, 7, etichetta_tempo(tend, false));
}

std::string riga(const char* a, float x, const char* u, bool fisso) {
  return std::string(a) + (fisso ? fio::fmt_f(x, 18, 6) : fio::fmt_g(x, 18, 6)) + u;
}

}  // namespace

// Draws the records ANALISI_PUNTO left on U_PUNTO, so that must have run first; with B.BASE the
// base point's records on U_BASE are drawn as well. The scales in EST already cover both points,
// which is why one window serves the two curves.
void DIAGRAMMI_BIELLA() {
  const Biella& B = BIELLA;
  const Estremi& E = B.EST;
  const float tend = estremo(0, B.TEND);
  // 1-5. Left box: S, V, A normalised.
  SWINDO(0, 0.5f, 0, 0.345f);
  ERASE();
  INK(3);
  RIQUADRO();
  MOVABS(0.005f, 0.32f);
  SYMBOL(10, 7, z(fio::fmt_a("Diagrammi secondo la direz. a ", 32) + fio::fmt_f(B.DIRG, 6, 1) + "^"));
  MOVABS(0.01f, 0.295f);
  SYMBOL(10, 1, z("S=" + fio::fmt_f(E.S, 8, 2) + " mm"));
  MOVABS(0.18f, 0.295f);
  SYMBOL(10, 2, z("V=" + fio::fmt_f(E.V, 8, 2) + " mm/s"));
  MOVABS(0.33f, 0.295f);
  SYMBOL(10, 3, z("A=" + fio::fmt_f(E.A, 8, 2) + " mm/s*2"));
  SWINDO(0.01f, 0.48f, 0.005f, 0.28f);
  DWINDO(0, tend, -1, 1);
  INK(5);
  RIQUADRO();
  INK(6);
  MOVEA(0, 0);
  DRAWA(tend, 0);
  tempi(B.TEND, -0.12f);
  // 6-7.
  SETPASSO_PATCH();
  // A quarter of the number of steps, and at least 1: an end time of 2 s at steps of 0.01 s gives
  // 50, while three steps would give 0 and are raised to 1.
  int d = std::max(int(B.TEND / LEGINP.PASSO(DATAB.LIVELLO) * 0.25f), 1);
  auto curve = [&](int u, bool base) {
    fio::rewind(u);
    float r[9], y[3] = {0, 0, 0};
    bool primo = true;
    while (fio::read_record_into(u, r, sizeof r) == 0) {
      // ANALISI_PUNTO raises S, V and A to at least 1.0e-4 before rounding them, so a point that
      // stays still does not bring a zero divisor here.
      y[0] = r[1] / E.S;
      y[1] = r[2] / E.V;
      y[2] = r[3] / E.A;
      if (base)
        PTRACD(r[0], y, 3, primo, d, "", false);
      else
        PTRAC0(r[0], y, 3, primo, d, "SVA", false);
    }
    if (base)
      PTRACD(0, y, 3, primo, d, "", true);
    else
      PTRAC0(0, y, 3, primo, d, "SVA", true);
    fio::rewind(u);
  };
  curve(U_PUNTO, false);
  // 8.
  if (B.BASE) curve(U_BASE, true);
  // 9-13. Right box: the radius of curvature.
  const float rmax = estremo(0, E.RMAX);
  SWINDO(0.5f, 0.5f, 0, 0.345f);
  ERASE();
  INK(3);
  RIQUADRO();
  MOVABS(0.55f, 0.32f);
  SYMBOL(10, 7, z("Raggio di curvatura traiettoria "));
  MOVABS(0.51f, 0.295f);
  SYMBOL(10, 1, z("Rmax=" + fio::fmt_f(E.RMAX, 10, 3) + " mm"));
  MOVABS(0.75f, 0.295f);
  SYMBOL(10, 2, z("Rmin=" + fio::fmt_f(E.RMIN, 10, 3) + " mm"));
  SWINDO(0.51f, 0.48f, 0.005f, 0.28f);
  DWINDO(0, tend, 0, rmax);
  INK(5);
  RIQUADRO();
  INK(6);
  MOVEA(0, 0);
  DRAWA(tend, 0);
  tempi(B.TEND, rmax / 30);
  // 14.
  auto raggio = [&](int u, bool base) {
    fio::rewind(u);
    float r[9], y[1] = {0};
    bool primo = true;
    int k = 1000000;
    while (fio::read_record_into(u, r, sizeof r) == 0) {
      // Where the path is straight or the point stands still the record holds radius 0, so the
      // curve drops to the axis instead of running off towards infinity.
      y[0] = r[4];
      if (base)
        PTRACD(r[0], y, 1, primo, k, "", false);
      else
        PTRAC0(r[0], y, 1, primo, k, " ", false);
    }
    if (base)
      PTRACD(0, y, 1, primo, k, "", true);
    else
      PTRAC0(0, y, 1, primo, k, " ", true);
    fio::rewind(u);
  };
  raggio(U_PUNTO, false);
  if (B.BASE) raggio(U_BASE, true);
  INK(7);
}

// Each turn reads one cursor position in a 0 to 1 window and answers by where it fell: from y =
// 0.35 up the scheme, below it the two diagrams. ESC ends the command, and so does a failed
// interpolation.
void RICHIESTA_BIELLA() {
  Biella& B = BIELLA;
  for (;;) {
    // 15.
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 1, 0, 1);
    float x = 0.5f, y = 0.5f;
    char k = 0;
    VCURSR(1, z("INDICA LA POSIZIONE ( [ESC] termina | [T] assegna il tempo ) "), x, y, k);
    if (k == 27) return;
    // 16. In the scheme: its coordinates at once.
    if (y >= 0.35f) {
      // The scheme takes the upper 0.65 of the screen: y = 0.675 gives 0.325 / 0.65, the middle of
      // the height RH.
      const float X = B.RX + x * B.RW, Y = B.RY + (y - 0.35f) * B.RH / 0.65f;
      std::string s = fio::fmt_a("POSIZIONE PUNTO : X= ", 23) + fio::fmt_f(X, 10, 2) + fio::fmt_a(" -- Y= ", 8) +
                      fio::fmt_f(Y, 10, 2) + '\0';
      COMPAT2(std::span<char>(s.data(), s.size()));
      MESSAGGIO(s);
      continue;
    }
    // 17-18. In the diagrams: the time across either band.
    if (!B.ANALIZZATO) continue;
    const float tmax = LEGINP.TMAX(DATAB.LIVELLO);
    // Both bands are 0.48 wide, so x = 0.25 and x = 0.75 each give half of tmax. Outside them, as
    // in the gap from 0.49 to 0.51, TQ keeps the time it had.
    if (x >= 0.01f && x <= 0.49f) B.TQ = (x - 0.01f) * tmax / 0.48f;
    if (x >= 0.51f && x <= 0.99f) B.TQ = (x - 0.51f) * tmax / 0.48f;
    if (k == 'T') {
      // Edited in a copy, so a cancelled dialog leaves TQ as it was.
      float t = B.TQ;
      bool annullato = false;
      ASKREAL(0, 0, " TEMPO", "sec", t, 0, 0, annullato);
      if (!annullato) B.TQ = t;
    }
    // 19.
    float v[8], vb[8];
    // v and vb follow the record without its time: displacement, velocity and acceleration at 0 to
    // 2, radius at 3, centre at 4 and 5, point at 6 and 7.
    bool ok = false;
    // The time is moved onto the records when it lies beyond them.
    fio::rewind(U_PUNTO);
    INTERPOLAT2(U_PUNTO, B.TQ, v, 8, ok);
    fio::rewind(U_PUNTO);
    if (!ok) return;
    if (B.BASE) {
      // A copy, so that a shift onto the base's records leaves the TQ shown in the message alone.
      float tb = B.TQ;
      fio::rewind(U_BASE);
      INTERPOLAT2(U_BASE, tb, vb, 8, ok);
      fio::rewind(U_BASE);
      if (!ok) return;
    }
    // 20.
    const bool f = B.BASE;
    std::string m = riga("TEMPO = ", B.TQ, " [sec]", f) + "\n Posizione \n" + riga("XT  = ", v[6], " [mm]    ", f) +
                    riga("YT  = ", v[7], " [mm]    ", f) + "\n";
    if (f) m += riga("XTb = ", vb[6], " [mm]    ", f) + riga("YTb = ", vb[7], " [mm]    ", f) + "\n";
    m += "Centro e raggio di curv.\n" + riga("XK  = ", v[4], " [mm]    ", false) +
         riga("YK  = ", v[5], " [mm]    ", false) + riga("R   = ", v[3], " [mm]    ", false) + "\n";
    if (f)
      m += riga("XKb = ", vb[4], " [mm]    ", false) + riga("YKb = ", vb[5], " [mm]    ", false) +
           riga("Rb  = ", vb[3], " [mm]    ", false) + "\n";
    m += " \n" + riga(" S  = ", v[0], " [mm]    ", false) + riga(" V  = ", v[1], " [mm/s]  ", false) +
         riga(" A  = ", v[2], " [mm/s*2]", false);
    if (f)
      m.append("\n").append(riga(" Sb = ", vb[0], " [mm]    ", false)).append(riga(" Vb = ", vb[1], " [mm/s]  ", false))
          .append(riga(" Ab = ", vb[2], " [mm/s*2]", false));
    m += '\0';
    // 21. Marks in exclusive-or mode, drawn again to erase them.
    auto segni = [&] {
      // The windows are set on each call because the vertical marks are in cursor coordinates,
      // while the lines further down are in those of the mechanism.
      SWINDO(0, 1, 0, 1);
      VWINDO(0, 1, 0, 1);
      INK(7);
      MOVEA(x, 0.007f);
      DRAWA(x, 0.279f);
      // The same instant in the other box, half a screen away: 0.25 gives 0.75 and the reverse.
      const float x2 = x > 0.5f ? x - 0.5f : x + 0.5f;
      MOVEA(x2, 0.007f);
      DRAWA(x2, 0.279f);
      schema_biella();
      INK(3);
      MOVEA(v[4], v[5]);
      DRAWA(v[6], v[7]);
      if (f) {
        INK(1);
        DRAWA(vb[6], vb[7]);
      }
    };
    // Both calls of segni must draw the same lines, so nothing it captures may change between
    // them.
    XORMODE();
    segni();
    MESSAGGIO(m);
    segni();
    SETMODE();
  }
}

// No window is set here, so the one in force at the call decides the units of the points. For dx =
// 3 and dy = 4 the distance is 5.000 and the angle 53.130.
void DISTANZA_BIELLA() {
  float x1 = 0, y1 = 0;
  char k = 0;
  VCURSR(1, z("INDICA IL PRIMO PUNTO"), x1, y1, k);
  if (k == 27) return;
  float x2 = x1, y2 = y1;
  VCURSR(4, z(" INDICA IL SECONDO PUNTO "), x2, y2, k);
  if (k == 27) return;
  const float dx = x2 - x1, dy = y2 - y1;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float a = ATAN2G(dy, dx) / 3.1415927f * 180;
  using fio::fmt_f;
  MESSAGGIO(std::string(" DIST.  = ") + fmt_f(d, 10, 3) + " [mm]   \n" + " ANGOLO = " + fmt_f(a, 10, 3) + " [gradi]\n" +
            " DX     = " + fmt_f(dx, 10, 3) + " [mm]   \n" + " DY     = " + fmt_f(dy, 10, 3) + " [mm]   " + '\0');
}

// Both rays start from the vertex, and the angle runs from the first to the second. Rays at 170
// and -170 degrees give -340, not 20.
void ANGOLO_BIELLA() {
  float xv = 0, yv = 0;
  char k = 0;
  VCURSR(1, z("INDICA IL VERTICE"), xv, yv, k);
  if (k == 27) return;
  float x1 = xv, y1 = yv;
  VCURSR(4, z("INDICA IL PRIMO PUNTO"), x1, y1, k);
  if (k == 27) return;
  float x2 = xv, y2 = yv;
  VCURSR(4, z(" INDICA IL SECONDO PUNTO "), x2, y2, k);
  if (k == 27) return;
  // No folding: from -360 to 360 degrees.
  const float a = (ATAN2G(y2 - yv, x2 - xv) - ATAN2G(y1 - yv, x1 - xv)) / 3.1415927f * 180;
  MESSAGGIO(std::string(" ANGOLO = ") + fio::fmt_f(a, 10, 3) + " [gradi]" + '\0');
}
