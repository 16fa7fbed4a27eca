#include "lawedit/disple0.h"

#include <string>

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

int16_t colore_tratto(int shape) {
  if (shape >= 1 && shape <= 5) return 9;
  if (shape >= 7 && shape <= 11) return 8;
  if (shape == 12) return 10;
  if (shape == 13) return 6;
  if (shape == 14) return 5;
  return 14;
}

}  // namespace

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
    MOVEA(T0 + float(k) * 0.25f * (TC - T0), 0.025f);
    DRAWR(0, -0.05f);
  }
  MOVEA(T0, 0);
  DRAWA(TC, 0);
}

void TESTATA_LEGGE(int I, float& TC, float& SMAX, float& VMAX, float& AMAX) {
  const bool lineare = LEGINP.ITIPO(I, DATAB.LIVELLO) == 2;
  SWINDO(0, 1, 0, 1);
  ERASE();
  if (TC < 1.0e-4f) TC = 1.0e-4f;
  if (SMAX < 1.0e-4f) SMAX = 1.0e-4f;
  if (VMAX < 1.0e-4f) VMAX = 1.0e-4f;
  if (AMAX < 1.0e-4f) AMAX = 1.0e-4f;
  SWINDO(0, 1, 0, 0.923f);
  INK(4);
  RIQUADRO();
  MOVABS(0.312f, 0.884f);
  SYMBOL(10, 7, z(fio::fmt_a(" LEGGE DI MOTO N^ ", 20) + fio::fmt_i(I, 3)));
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

void DISPLE0(float T0, float& TC, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT) {
  const int L = DATAB.LIVELLO;
  fio::rewind(UNIT);
  TESTATA_LEGGE(I, TC, SMAX, VMAX, AMAX);

  SWINDO(0.02f, 0.96f, 0.0128f, 0.794f);
  DWINDO(T0, TC, -1.01f, 1.051f);
  for (int k = 1; k <= LEGINP.NTRAT(I, L); ++k) {
    const float ta = k == 1 ? 0.0f : LEGINP.TEFG(k - 1, I, L), tb = LEGINP.TEFG(k, I, L);
    RETTANG(ta, tb, 1.0f, 1.05f, colore_tratto(LEGINP.ISOTTPT(k, I, L)), 15);
    MOVEA((ta + tb) * 0.5f, 1.01f);
    SYMBOL(10, 3, z(fio::fmt_i(k, 2)));
  }
  ASSE_TEMPI_LEGGE(T0, TC);

  const float valmax[3] = {SMAX, VMAX, AMAX};
  const float tfine = LEGINP.TFINE(I, L);
  for (int c = 0; c < 3; ++c) {
    INK(int16_t(c + 1));
    fio::rewind(UNIT);
    bool primo = true;
    for (;;) {
      LawRecord r;
      const int ios = read_law_record(UNIT, r);
      if (ios == fio::IOS_EOF) break;
      if (ios != 0) {
        // A damaged tabulation ends the drawing, not the program.
        INK(7);
        SWINDO(0, 1, 0, 1);
        ERRORE(z(" ERRORE NELLA LETTURA DEL FILE DELLA LEGGE\n SUBROUTINE DISPLE"));
        return;
      }
      if (r.t > tfine) break;
      const float v = (c == 0 ? r.s : c == 1 ? r.v : r.a) / valmax[c];
      if (primo)
        MOVEA(r.t, v);
      else
        DRAWA(r.t, v);
      primo = false;
    }
  }
  INK(7);
  SWINDO(0, 1, 0, 1);
}
