/*
 * Turns pen movements in user or page coordinates into plotter units and hands them to XYPLT. A
 * movement first puts the absolute or relative mode in force, then sets the pen letter, then
 * converts its numbers as that mode requires. Mode and pen command live in the shared HPGL state,
 * so this order matters.
 */
#include "outputs/plotter/plotdraw.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/format.h"

namespace {

// Puts mode M (0 absolute, 1 relative) in force.
void modo(int m) {
  // The mode command is sent only on a change, so IMODO must agree with what the plotter was last
  // told.
  if (HPGL.IMODO == m) return;
  POUT(m == 0 ? "PA" : "PR");
  HPGL.IMODO = m;
}

void penna(char updn) { HPGL.CMDPENNA[1] = updn == 'U' ? 'U' : 'D'; }

// A user point or displacement, as IMODO says, then the movement.
void utente(float x, float y) {
  const Hpgl& P = HPGL;
  int ix, iy;
  if (P.IMODO == 0) {
    // With UX0 = 10, SX = 40 and IWXMIN = 100, x = 12 becomes 180. A relative displacement is only
    // scaled, without origin or offset.
    ix = NINT((x - P.UX0) * P.SX) + P.IWXMIN;
    iy = NINT((y - P.UY0) * P.SY) + P.IWYMIN;
  } else {
    ix = NINT(x * P.SX);
    iy = NINT(y * P.SY);
  }
  XYPLT(ix, iy, HPGL.CMDPENNA);
}

// A page point or displacement, as IMODO says, then the movement.
void pagina(int x, int y) {
  const Hpgl& P = HPGL;
  int ix = NINT(float(x) * UNITA_DECIMO), iy = NINT(float(y) * UNITA_DECIMO);
  if (P.IMODO == 0) {
    ix += P.IPX0;
    iy += P.IPY0;
  }
  XYPLT(ix, iy, HPGL.CMDPENNA);
}

void u_mossa(int m, char updn, float x, float y) {
  modo(m);
  penna(updn);
  utente(x, y);
}
void p_mossa(int m, char updn, int x, int y) {
  modo(m);
  penna(updn);
  pagina(x, y);
}

}  // namespace

void PMOVE(float X, float Y) { u_mossa(0, 'U', X, Y); }
void PDRAW(float X, float Y) { u_mossa(0, 'D', X, Y); }
void PMOVR(float DX, float DY) { u_mossa(1, 'U', DX, DY); }
void PDRWR(float DX, float DY) { u_mossa(1, 'D', DX, DY); }
void PMABS(int IX, int IY) { p_mossa(0, 'U', IX, IY); }
void PDABS(int IX, int IY) { p_mossa(0, 'D', IX, IY); }
void PMREL(int IX, int IY) { p_mossa(1, 'U', IX, IY); }
void PDREL(int IX, int IY) { p_mossa(1, 'D', IX, IY); }

void PXY(char UPDN, float X, float Y) {
  // The mode is left alone here, so the numbers count as absolute or relative according to the
  // last mode set.
  penna(UPDN);
  utente(X, Y);
}
void DXY(char UPDN, int IX, int IY) {
  penna(UPDN);
  pagina(IX, IY);
}

void PPNTA(float X, float Y) {
  PMOVE(X, Y);
  // The mark is a stroke of a tenth of a millimetre. The move after it returns to the point and
  // restores absolute mode.
  PDREL(0, 1);
  PMOVE(X, Y);
}
void PPNTR(float DX, float DY) {
  PMOVR(DX, DY);
  POUT("PDPU");
}
void PPABS(int IX, int IY) {
  PMABS(IX, IY);
  POUT("PDPU");
}
void PPREL(int IX, int IY) {
  PMREL(IX, IY);
  POUT("PDPU");
}

void PCERCHI(float XC, float YC, float R, float A1, float A2, int N) {
  // With N = 0 only the mark at A1 is drawn.
  const float da = N != 0 ? (A2 - A1) / float(N) : 0.0f;
  PPNTA(XC + R * std::cos(A1), YC + R * std::sin(A1));
  for (int i = 1; i <= N; ++i) {
    // Each angle is computed from A1 and not from the previous one, so rounding errors do not add
    // up along the arc.
    const float a = A1 + float(i) * da;
    PDRAW(XC + R * std::cos(a), YC + R * std::sin(a));
  }
}

void PTRIANGOLI(float XC, float YC, float R) { PCERCHI(XC, YC, R, 0.0f, 6.2831855f, 3); }

void PATTERN(int N) {
  const int a = std::abs(N);
  // Code 8 gives line type 8 % 7 = 1 and length 8 / 6 + 1 = 2; the sign of N is ignored.
  const int l = a / 6 + 1;
  // A length of three digits or more is written whole.
  POUT("LT" + std::to_string(a % 7) + "," + (l < 100 ? fio::fmt_i(l, 2) : std::to_string(l)));
}

void PDSHA(float X, float Y, int N) {
  PATTERN(N);
  PDRAW(X, Y);
  POUT("LT");
}
void PDSHR(float DX, float DY, int N) {
  PATTERN(N);
  PDRWR(DX, DY);
  POUT("LT");
}

void APLOT() { modo(0); }
void RPLOT() { modo(1); }
void PENUP() { POUT("PU"); }
void PDNUP() { POUT("PDPU"); }
