// Plotter page of the transmission-angle diagram, with the mechanism scheme in one
// of nine cells of the diagram area on request.
#include <string>

#include "app/menu.h"
#include "diagrams/angolo.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

void PLOT4P(float T1, float T2, int P, int Q, float AMIN, float TMIN, int U) {
  // 1. Where the scheme goes: 1..9, 0 or N none.
  int pos = 0;
  for (;;) {
    char k = 0;
    COMANDO(std::string(" Vuoi il disegno del S. A. [1-9] N= no") + '\0', k);
    if (k == 'N') break;
    if (k >= '0' && k <= '9') {
      pos = k - '0';
      break;
    }
  }
  // 2-3.
  bool ok = false;
  PINIT(1, 4, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return;
  constexpr int W = 2685, H = 1840;
  PWIND(0, W, 0, H);
  // 4. Headings.
  MODTX(0, 0, 4.0f, 0.7f);
  PMABS(350, H - 45);
  LABEL("  VARLO   -- ANALISI CINEMATICA -- ");
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(370, H - 105);
  LABEL(fio::fmt_a("ANGOLO DI TRASMISSIONE AL NODO ", 31) + fio::fmt_i(P, 3) + " PER L'ASTA" + fio::fmt_i(P, 3) + " -" +
        fio::fmt_i(Q, 3) + '\0');
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(100, H - 165);
  LABEL(fio::fmt_a("  ANGOLO DI TRASMISSIONE MINIMO =", 35) + fio::fmt_f(AMIN, 7, 3) +
        fio::fmt_a("[gradi]  per T =", 17) + fio::fmt_f(TMIN, 10, 3) + " [sec]" + '\0');
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(470, H - 220);
  LABEL(" Livello N^ ");
  NUMB1(DATAB.LIVELLO, "(i4)");
  LABEL(" Passo = ");
  NUMB2(LEGINP.PASSO(DATAB.LIVELLO), "(f8.4)");
  LABEL(" [ sec ] ");
  // 5. Angle labels.
  MODTX(0, 0, 2.0f, 0.7f);
  PWIND(0, W, 20, 1560);
  PMABS(30, 1520);
  LABEL(" 90^");
  PMABS(30, 770);
  LABEL(" 45^");
  PMABS(30, 20);
  LABEL("  0^");
  // 6. The diagram box; a single instant is shown over a unit range.
  const float dt = T2 > T1 ? T2 - T1 : 1.0f;
  PWIND(130, 2500, 20, 1500);
  UWIND(T1, dt, 0, 90);
  // 7-8. Frame with its ticks.
  PMOVE(T1, 90);
  PDSHR(dt, 0, 34);
  SELEP(1);
  for (int lato = 0; lato < 2; ++lato) {
    const float t = lato == 0 ? T1 : T1 + dt;
    PMOVE(t, 0);
    PDRAW(t, 90);
    for (int k = 1; k <= 7; ++k) {
      PMOVE(t, 90 - 11.25f * float(k));
      PDREL(lato == 0 ? 20 : -20, 0);
    }
  }
  // 9. Time labels.
  PMOVE(T1, 1.0f);
  PMREL(20, 0);
  NUMB2(T1, "(f8.3)");
  PMOVE(T1 + dt, 1.0f);
  PMREL(-140, 0);
  NUMB2(T2, "(f8.3)");
  PMOVE((T1 + T2) / 2, 0.5f);
  LABEL("t  [ sec ]");
  // 10. Time axis and its quarter ticks.
  PMOVE(T1, 0);
  PDRAW(T1 + dt, 0);
  for (int k = 1; k <= 3; ++k) {
    PMOVE(T1 + float(k) * dt / 4, 1.0f);
    PDRWR(0, -1.0f);
  }
  // 11. The 45-degree line and the curve from every record.
  SELEP(3);
  PMOVE(T1, 45);
  PDRAW(T1 + dt, 45);
  SELEP(2);
  fio::rewind(U);
  float r[2];
  for (bool primo = true; fio::read_record_into(U, r, sizeof r) == 0; primo = false) {
    if (primo)
      PMOVE(r[0], r[1]);
    else
      PDRAW(r[0], r[1]);
  }
  fio::rewind(U);
  // 12. The scheme in cell POS, numbered from the bottom left.
  if (pos >= 1 && pos <= 9) {
    AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
    const int c = pos % 3 == 0 ? 3 : pos % 3, w = (pos - 1) / 3;
    PWIND(833 * c - 703, 833, 500 * w + 20, 500);
    float x1, x2, y1, y2;
    SEEDW(x1, x2, y1, y2);
    float ww = x2 - x1, hh = y2 - y1;
    RWINDP(x1, ww, y1, hh);
    MODTX(0, 0, 2.0f, 0.6f);
    RIDIPL(4, false, 1);
  }
  // 13.
  ENDPL();
}
