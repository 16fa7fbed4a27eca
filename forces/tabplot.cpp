#include "forces/tabplot.h"

#include <algorithm>
#include <cmath>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/textutil.h"
#include "forces/datiforze.h"
#include "forces/tables.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_PLOT = "File:Tabelle/[S]:write _and_plot()";
constexpr std::string_view TAG_CURVL = "File:Tabelle/[S]:curvL()";

// The value the diagram shows at a: by the table's interpolation mode, on a copy of a.
float campione(int ITAB, int L, int modo, float a) {
  float x = a;
  if (modo == 1) return VALORE_LN(ITAB, L, x);
  if (modo == 2) return VALORE_SP(ITAB, L, x);
  return 0.0f;
}

std::string nome_file(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string NOMETAB() { return SCRATCH_NAME(SCR_TAB); }

void ESTREMI_TAB(const RecTabella& T, float& XLO, float& XHI) {
  const int N = std::clamp<int>(T.NULTIMO, 0, MAX_PUNTI_TAB - 1);
  const float margine = (T.X(N) - T.X(0)) * 0.2f;
  XLO = T.X(0) - margine;
  XHI = T.X(N) + margine;
}

float SEMIALTEZZA_TAB(float YMIN, float YMAX) {
  const float yb = std::max(std::fabs(YMIN), std::fabs(YMAX));
  return yb > 0.0f ? yb : 1.0f;
}

bool DEB_PUNTI_TAB(int ITAB) {
  if (ITAB < 1 || ITAB > MAX_TAB + 1 || DATAB.LIVELLO < 0 || DATAB.LIVELLO > 4) return false;
  const RecTabella& t = DATIFORZE.TABELLA(ITAB, DATAB.LIVELLO);
  if (t.NULTIMO > 0 && t.NULTIMO <= MAX_PUNTI_TAB - 1) return true;
  ERRORE("Errore nel numero punti della tabella " + std::string(t.NOME.view().substr(0, std::size_t(std::max(0, BLEN(t.NOME))))));
  return false;
}

bool WRITE_AND_PLOT(int ITAB, std::string_view FILE) {
  const int L = DATAB.LIVELLO;
  if (ITAB < 1 || ITAB > MAX_TAB + 1 || L < 0 || L > 4) return false;
  const std::string file = nome_file(FILE);
  // 1-2. A unit, and a table that has points.
  const int u = GETUNIT();
  if (u == 0) return false;
  if (!DEB_PUNTI_TAB(ITAB)) return false;
  // 3. The sample file, rewritten from its start.
  int ierr = 0;
  JOPEN(u, file, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_PLOT);
  if (ierr != 0) {
    ERRORE("Errore nella apertur del file " + file + "\n    Premi un tasto...");
    return false;
  }
  fio::rewind(u);
  // 4. The sampled range.
  const RecTabella& t = DATIFORZE.TABELLA(ITAB, L);
  float xlo, xhi;
  ESTREMI_TAB(t, xlo, xhi);
  const float passo = (xhi - xlo) / 200.0f;
  // 5-7. 201 samples, the last one exactly at the end.
  const int modo = t.MODO_INTERP;
  float x = xlo, y = campione(ITAB, L, modo, x);
  float ymin = y, ymax = y;
  int ios = fio::write_line(u, (fio::ListLine() << x << y).str());
  for (int k = 1; k <= 200; ++k) {
    x = std::min(x + passo, xhi);
    y = campione(ITAB, L, modo, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
    if (ios == 0) ios = fio::write_line(u, (fio::ListLine() << x << y).str());
  }
  // 8-9. A sample that could not be written ends the plot.
  if (ios != 0) {
    ERRORE("Errore nella scrittura del file " + file + "\n    Premi un tasto...");
    JCLOSE(u, TAG_PLOT);
    return false;
  }
  JCLOSE(u, TAG_PLOT);
  const float yb = SEMIALTEZZA_TAB(ymin, ymax);
  // 10. The whole screen, framed.
  NEWPAG();
  SWINDO(0, 1, 0, 1);
  ERASE();
  INK(3);
  RIQUADRO();
  INK(1);
  // 11-12. Axis, marks and curve.
  ASF1(xlo, xhi);
  CURVL(file, yb, xlo, xhi, t);
  // 13. The ends of the table's range.
  INK(7);
  const int N = t.NULTIMO;
  MOVEA(t.X(0), -yb);
  DRAWA(t.X(0), yb);
  MOVEA(t.X(N), -yb);
  DRAWA(t.X(N), yb);
  return true;
}

void ASF1(float XLO, float XHI) {
  // 1-3. Ticks and axis in fractions of the viewport.
  VWINDO(0, 1, 0, 1);
  INK(4);
  for (int k = 0; k <= 10; ++k) {
    const float x = 0.04f + 0.092f * float(k);
    POINTA(x, 0.52f);
    DRAWA(x, 0.48f);
  }
  MOVEA(0, 0.5f);
  DRAWA(1, 0.5f);
  // 4. The two end abscissae.
  MOVEA(0.05f, 0.45f);
  ANMODE();
  SYMBOL(1, 7, fio::fmt_f(XLO, 6, 1) + '\0');
  MOVEA(0.9f, 0.45f);
  ANMODE();
  SYMBOL(1, 7, fio::fmt_f(XHI, 6, 1) + '\0');
}

void CURVL(std::string_view FILE, float YB, float XLO, float XHI, const RecTabella& T) {
  // 1. The samples, which must be there.
  const int u = GETUNIT();
  if (u == 0) return;
  int ierr = 0;
  JOPEN(u, nome_file(FILE), "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_CURVL);
  if (ierr != 0) return;
  fio::rewind(u);
  // 2. The diagram's window: the samples with a 25th of the range on each side, the
  // half-height with a 25th more.
  SWINDO(0, 1, 0, 1);
  const float yt = YB + YB / 25.0f, dx = (XHI - XLO) / 25.0f;
  VWINDO(XLO - dx, (XHI - XLO) + 2.0f * dx, -yt, 2.0f * yt);
  // 3. A diamond with its cross at every point.
  const float hy = YB / 40.0f, hx = (XHI - XLO) / 60.0f;
  INK(9);
  const int N = std::clamp<int>(T.NULTIMO, 0, MAX_PUNTI_TAB - 1);
  for (int i = 0; i <= N; ++i) {
    const float p = T.X(i), q = T.Y(i);
    MOVEA(p, q - hy);
    DRAWA(p + hx, q);
    DRAWA(p, q + hy);
    DRAWA(p - hx, q);
    DRAWA(p, q - hy);
    MOVEA(p, q - hy);
    DRAWA(p, q + hy);
    MOVEA(p - hx, q);
    DRAWA(p + hx, q);
  }
  // 4. The curve through the samples.
  INK(8);
  bool primo = true;
  for (;;) {
    float x = 0, y = 0;
    fio::ListRead r(u);
    r >> x >> y;
    if (r.end() != 0) break;
    if (primo)
      MOVEA(x, y);
    else
      DRAWA(x, y);
    primo = false;
  }
  // 5. Closed.
  JCLOSE(u, TAG_CURVL);
}
