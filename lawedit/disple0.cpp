/*
 * Draws a driver's motion law as three curves on one time axis, with a heading and, for the
 * segment editor, a coloured band of segments. DIAGRAMMA_LEGGE first collects the scales, segments
 * and samples in a Diagramma, stores it in ultimo and then has disegna draw it.
 * RIDISEGNA_DIAGRAMMA_LEGGE repeats that last step alone, so anything the drawing needs must be
 * held in the structure. DISPLE0 is the segment editor's entry and adds the error message.
 */
#include "lawedit/disple0.h"

#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

std::string z(std::string s) { return s + '\0'; }

// A time label: one blank and F7.2.
std::string etichetta(float t) {
  std::string s(1, ' ');
  s += fio::fmt_f(t, 7, 2);
  s += '\0';
  return s;
}

// Colour of a segment in the band, by family of shapes. Shapes without a case of their own, 6 and
// 15 among them, get 14.
int16_t colore_tratto(int shape) {
  if (shape >= 1 && shape <= 5) return 9;
  if (shape >= 7 && shape <= 11) return 8;
  if (shape == 12) return 10;
  if (shape == 13) return 6;
  if (shape == 14) return 5;
  return 14;
}

}  // namespace

// Expects the caller to have set a world window that covers -1..1 vertically; it sets none itself.
void ASSE_TEMPI_LEGGE(float T0, float TC) {
  INK(5);
  MOVEA(T0, 1);
  DRAWA(TC, 1);
  DRAWA(TC, -1);
  DRAWA(T0, -1);
  DRAWA(T0, 1);
  INK(6);
  MOVEA(T0, 0);
  DRAWA(TC, 0);
  MOVEA(T0, -0.1f);
  MOVREL(0.002f, 0);
  SYMBOL(10, 6, etichetta(T0));
  MOVEA(TC, -0.1f);
  MOVREL(-0.1f, 0);
  SYMBOL(10, 6, etichetta(TC));
  MOVEA((T0 + TC) * 0.5f, -0.1f);
  SYMBOL(10, 6, z("[sec]"));
  INK(6);
  for (int k = 1; k <= 3; ++k) {
    // The ticks stand at the quarters of the axis: from 0 to 2 s they fall at 0.5, 1 and 1.5. Each
    // runs from 0.025 above the zero line to 0.025 below it.
    MOVEA(T0 + float(k) * 0.25f * (TC - T0), 0.025f);
    DRAWR(0, -0.05f);
  }
  MOVEA(T0, 0);
  DRAWA(TC, 0);
}

namespace {

// The heading of a law diagram of driver I with full scales already raised.
void testata(int I, bool lineare, float SMAX, float VMAX, float AMAX) {
  SWINDO(0, 1, 0, 1);
  ERASE();
  SWINDO(0, 1, 0, 0.923f);
  INK(4);
  RIQUADRO();
  MOVABS(0.312f, 0.884f);
  SYMBOL(10, 7, z(fio::fmt_a(" LEGGE DI MOTO N^ ", 20) + fio::fmt_i(I, 3)));
  // Only the printed displacement scale is turned into degrees: 1.5708 rad is shown as 90. SMAX
  // itself stays in radians like the samples that are divided by it, and velocity and acceleration
  // are labelled in radians.
  const float fs = lineare ? SMAX : SMAX * 180.0f / 3.1415927f;
  MOVABS(0.05f, 0.852f);
  SYMBOL(10, 1, z(" Fondo scala Spost.=" + fio::fmt_f(fs, 10, 4)));
  MOVABS(0.35f, 0.852f);
  SYMBOL(10, 2, z("Fondo scala Vel.=" + fio::fmt_f(VMAX, 12, 5)));
  MOVABS(0.66f, 0.852f);
  SYMBOL(10, 3, z("Fondo scala Acc.=" + fio::fmt_f(AMAX, 12, 5)));
  MOVABS(0.146f, 0.8328f);
  SYMBOL(10, 7, z(lineare ? "[ mm ] " : "[ gradi ] "));
  MOVABS(0.44f, 0.8328f);
  SYMBOL(10, 7, z(lineare ? "[ mm/sec ]" : "[ rad/sec ]"));
  MOVABS(0.732f, 0.8328f);
  SYMBOL(10, 7, z(lineare ? "[ mm/sec**2 ]" : "[ rad/sec**2 ]"));
}

// The scales become divisors in disegna, so a law without motion, whose maxima are 0, must not
// leave them at zero. TC gets the same floor.
void alza(float& v) {
  if (v < 1.0e-4f) v = 1.0e-4f;
}

// A law diagram as it was drawn: what the drawing took from the law's tables and the
// samples it read from the file, so that it can be drawn again without reading either.
struct Diagramma {
  int I = 0;
  bool lineare = false;
  float T0 = 0, TC = 0, SMAX = 0, VMAX = 0, AMAX = 0;
  float ymin = -1, ymax = 1;
  struct Tratto {
    float ta, tb;
    int16_t colore;
  };
  std::vector<Tratto> tratti;  // the band of segments, over the segment editor's diagram
  std::vector<LawRecord> campioni;
  bool guasto = false;  // the file failed: the first curve only, up to the fault
};

// Replaced as a whole by each DIAGRAMMA_LEGGE call, also after a read fault, so a redraw shows the
// same partial curve.
Diagramma ultimo;

void disegna(const Diagramma& d) {
  // The heading comes first because it clears the screen and leaves its own window in force; the
  // diagram's windows are set after it.
  testata(d.I, d.lineare, d.SMAX, d.VMAX, d.AMAX);
  SWINDO(0.02f, 0.96f, 0.0128f, 0.794f);
  DWINDO(d.T0, d.TC, d.ymin, d.ymax);
  for (std::size_t k = 0; k < d.tratti.size(); ++k) {
    const Diagramma::Tratto& t = d.tratti[k];
    // The band lies above the curves, between 1.0 and 1.05, and is visible only because ymax was
    // raised to 1.051 together with the filling of tratti.
    RETTANG(t.ta, t.tb, 1.0f, 1.05f, t.colore, 15);
    MOVEA((t.ta + t.tb) * 0.5f, 1.01f);
    SYMBOL(10, 3, z(fio::fmt_i(int(k + 1), 2)));
  }
  ASSE_TEMPI_LEGGE(d.T0, d.TC);
  const float valmax[3] = {d.SMAX, d.VMAX, d.AMAX};
  for (int c = 0; c < (d.guasto ? 1 : 3); ++c) {
    INK(int16_t(c + 1));
    bool primo = true;
    for (const LawRecord& r : d.campioni) {
      // Each curve is scaled to its own maximum, so a sample at full scale reaches 1 or -1.
      const float v = (c == 0 ? r.s : c == 1 ? r.v : r.a) / valmax[c];
      if (primo)
        MOVEA(r.t, v);
      else
        DRAWA(r.t, v);
      primo = false;
    }
  }
}

}  // namespace

void TESTATA_LEGGE(int I, float& TC, float& SMAX, float& VMAX, float& AMAX) {
  for (float* v : {&TC, &SMAX, &VMAX, &AMAX}) alza(*v);
  testata(I, LEGINP.ITIPO(I, DATAB.LIVELLO) == 2, SMAX, VMAX, AMAX);
}

bool DIAGRAMMA_LEGGE(float T0, float& TC, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT, bool TRATTI) {
  const int L = DATAB.LIVELLO;
  // The scales must be raised before they are copied into d, since the drawing divides by the
  // copies. The caller sees the raised values too.
  for (float* v : {&TC, &SMAX, &VMAX, &AMAX}) alza(*v);
  Diagramma d;
  d.I = I;
  d.lineare = LEGINP.ITIPO(I, L) == 2;
  d.T0 = T0, d.TC = TC, d.SMAX = SMAX, d.VMAX = VMAX, d.AMAX = AMAX;
  if (TRATTI) {
    d.ymin = -1.01f, d.ymax = 1.051f;
    // TEFG holds end times, so a segment starts where the previous one ends and the first starts
    // at 0.
    for (int k = 1; k <= LEGINP.NTRAT(I, L); ++k)
      d.tratti.push_back({k == 1 ? 0.0f : LEGINP.TEFG(k - 1, I, L), LEGINP.TEFG(k, I, L),
                          colore_tratto(LEGINP.ISOTTPT(k, I, L))});
  }
  // The segment editor's diagram ends at the law's end time.
  const float tfine = TRATTI ? LEGINP.TFINE(I, L) : 0.0f;
  fio::rewind(UNIT);
  for (;;) {
    LawRecord r;
    const int ios = read_law_record(UNIT, r);
    if (ios == fio::IOS_EOF) break;
    if (ios != 0) {
      d.guasto = true;
      break;
    }
    // Reading stops at the first sample past the end time, which relies on ascending times in the
    // file. A sample exactly at the end time is kept.
    if (TRATTI && r.t > tfine) break;
    d.campioni.push_back(r);
  }
  // The move empties d, so the drawing and the result use ultimo from here on.
  ultimo = std::move(d);
  disegna(ultimo);
  return !ultimo.guasto;
}

void RIDISEGNA_DIAGRAMMA_LEGGE() { disegna(ultimo); }

void DISPLE0(float T0, float& TC, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT) {
  const bool letto = DIAGRAMMA_LEGGE(T0, TC, SMAX, VMAX, AMAX, I, UNIT, true);
  // The full window is restored before the message, as the drawing leaves the diagram's window in
  // force.
  INK(7);
  SWINDO(0, 1, 0, 1);
  // A damaged tabulation ends the drawing, not the program.
  if (!letto) ERRORE(z(" ERRORE NELLA LETTURA DEL FILE DELLA LEGGE\n SUBROUTINE DISPLE"));
}
