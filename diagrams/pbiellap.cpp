// Plotter page of the coupler-point analysis: the scheme at 1 : n with the point and
// its trajectory, the normalised S, V, A against time and the radius of curvature.
#include <algorithm>
#include <string>

#include "app/menu.h"
#include "app/textutil.h"
#include "diagrams/biella.h"
#include "files/mechname.h"
#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "lawedit/lawservices.h"
#include "model/datab.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

std::string z(std::string_view s) { return std::string(s) + '\0'; }

// The y value follows the x value in fixed fields of 8 characters with 2 decimals; testo has to
// end with the label of x.
std::string posizione(const char* testo, float x, float y) {
  return z(testo + fio::fmt_f(x, 8, 2) + " -- Y= " + fio::fmt_f(y, 8, 2) + " mm");
}

// The start and end time labels of a curve area at height H.
void tempi(float tmax, float h) {
  // The labels are placed by user coordinates and then shifted in page units: 20 to the right of
  // the start, and 200 back from the end so that the text finishes inside the box.
  PMOVE(0, h);
  PMREL(20, 0);
  std::string s = std::string(" ").append(fio::fmt_f(0, 7, 2)) + '\0';
  COMPAT(std::span<char>(s.data(), s.size()));
  LABEL(s);
  PMOVE(tmax, h);
  PMREL(-200, 0);
  LABEL(z(std::string(" ").append(fio::fmt_f(tmax, 7, 2))));
}

}  // namespace

// Draws the whole page from values already computed by the caller and from two unformatted units
// that must be open: UP for the point and UB for the base point. Each curve rewinds its unit and
// reads it from the start, so the drawing order is free of any read position. Both units are left
// rewound when the page is completed.
void PBIELLAP(int UP, int UB, int NB, int NF, float X, float Y, float XB, float YB, bool BASE, float RMIN,
              float RMAX, float SMAX, float VMAX, float AMAX, float DIRG) {
  const int L = DATAB.LIVELLO;
  // 1.
  bool ok = false;
  PINIT(1, 4, TITOLO_LAVORO.view(), 25, ok);
  // Nothing has been drawn or read yet, so the return leaves both units where they were.
  if (!ok) return;
  // A point at rest, or a single step, is shown over unit ranges.
  const float tmax = LEGINP.TMAX(L) > 0 ? LEGINP.TMAX(L) : 1.0f;
  const float smax = SMAX > 0 ? SMAX : 1.0f, vmax = VMAX > 0 ? VMAX : 1.0f, amax = AMAX > 0 ? AMAX : 1.0f;
  const float rmax = RMAX > 0 ? RMAX : 1.0f;
  // 2-3.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float W = x2 - x1, H = y2 - y1;
  // The title starts left of the page window (its leading blanks): the window is
  // widened for it, since a move outside the window would not be written.
  PWIND(2740 / 2 - 1450, 2740 - (2740 / 2 - 1450), 0, 1870);
  MODTX(0, 0, 3.5f, 0.7f);
  PMABS(2740 / 2 - 1450, 1870 - 60);
  LABEL("     VARLO  --  SCHEMA CINEMATICO DEL MECCANISMO -- ");
  PWIND(0, 2740, 0, 1870);
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(2200, 1810);
  LABEL(" Livello N^ ");
  NUMB1(L, "(i4)");
  // 4.
  PWIND(20, 2700, 600, 1200);
  PRIQUADRO();
  RWINDP(x1, W, y1, H);
  // 5. The scale 1 : n.
  int ix1, ix2, iy1, iy2;
  PSEEDW(ix1, ix2, iy1, iy2);
  // Page units are tenths of a millimetre, so g is millimetres of paper per unit of the model, and
  // its inverse is the n of a scale 1 : n.
  const float g = float(ix2 - ix1) / W / 10;
  float n = 1 / g;
  ARROTO(n);
  // The window is resized about its centre so that the scale is exactly the n left by ARROTO. With
  // 270 mm of paper for W = 540, g is 0.5 and n is 2; if n becomes 2.5, w2 is 675 and the left
  // edge moves out by 67.5.
  const float w2 = g * W * n, h2 = g * H * n;
  UWIND(x1 - (w2 - W) / 2, w2, y1 - (h2 - H) / 2, h2);
  MODTX(0, 0, 2.0f, 0.7f);
  PMABS(2740 / 2 - 225, 1870 - 100);
  LABEL(" Scala  1: ");
  NUMB2(n, "(f6.2)");
  MODTX(0, 0, 2.0f, 0.7f);
  // 6-7.
  RIDIPL(4, false, 1);
  const float r = DIMSIMB * 2 / 3;
  // Midpoint of the link NB - NF. The dashes run from the point to this midpoint and, with BASE,
  // on to the base point, which is why that circle comes after its line.
  const float xm = (DATAB.XM(NB, L) + DATAB.XM(NF, L)) / 2, ym = (DATAB.YM(NB, L) + DATAB.YM(NF, L)) / 2;
  CERCH2(X, Y, r, 0, 6.2831855f, 10);
  PDSHA(xm, ym, 33);
  if (BASE) {
    PDSHA(XB, YB, 33);
    CERCH2(XB, YB, r, 0, 6.2831855f, 10);
  }
  // 8-9. The point and its trajectory.
  SELEP(2);
  PMABS(50, 610);
  LABEL(posizione("Posizione punto: X=", X, Y));
  fio::rewind(UP);
  // Fields used on this page: 0 is the time, 1 to 3 are S, V and A, 4 is the radius of curvature,
  // 7 and 8 are the position.
  float rec[9];
  // The first record only moves the pen, otherwise a line would join the previous drawing to the
  // trajectory. A read that returns anything but 0 ends the curve.
  for (bool primo = true; fio::read_record_into(UP, rec, sizeof rec) == 0; primo = false) {
    if (primo)
      PMOVE(rec[7], rec[8]);
    else
      PDRAW(rec[7], rec[8]);
  }
  // 10. The base point's trajectory as marks.
  if (BASE) {
    SELEP(1);
    PMABS(1400, 610);
    LABEL(posizione("Posizione punto base: X=", XB, YB));
    fio::rewind(UB);
    while (fio::read_record_into(UB, rec, sizeof rec) == 0) PPNTA(rec[7], rec[8]);
  }
  // 11-12. Left box.
  PWIND(20, 1350, 0, 600);
  SELEP(1);
  PRIQUADRO();
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(20, 555);
  LABEL(z(fio::fmt_a("Diagrammi secondo la direz. a ", 32) + fio::fmt_f(DIRG, 6, 1) + "^"));
  MODTX(0, 0, 2.0f, 0.7f);
  SELEP(2);
  PMABS(35, 520);
  // The texts print the true maxima, not the replaced ones: a point at rest reads 0.00 although
  // its curve is divided by 1.
  LABEL(z("S=" + fio::fmt_f(SMAX, 8, 2) + " mm"));
  SELEP(3);
  PMABS(410, 520);
  LABEL(z("V=" + fio::fmt_f(VMAX, 8, 2) + " mm/s"));
  SELEP(4);
  PMABS(880, 520);
  LABEL(z("A=" + fio::fmt_f(AMAX, 8, 2) + " mm/s*2"));
  // 13.
  PWIND(30, 1330, 10, 500);
  // UWIND takes origin and extent, DWINDO the two limits: both calls describe heights from -1 to
  // 1, the range of the normalised curves.
  UWIND(0, tmax, -1, 2);
  DWINDO(0, tmax, -1, 1);
  SELEP(1);
  PRIQUADRO();
  PMOVE(0, 0);
  PDRAW(tmax, 0);
  tempi(tmax, -0.15f);
  // 14-15.
  SETPASSO_PATCH();
  // A quarter of the number of steps, and at least 1 because it is used as a divisor below. With
  // tmax = 1 and a step of 0.01 it is 25.
  const int passo = std::max(int(tmax / LEGINP.PASSO(L) * 0.25f), 1);
  int conta = 0;
  const float scale[3] = {smax, vmax, amax};
  const char* lettere[3] = {"S", "V", "A"};
  for (int j = 0; j < 3; ++j) {
    SELEP(2 + j);
    fio::rewind(UP);
    bool primo = true;
    while (fio::read_record_into(UP, rec, sizeof rec) == 0) {
      TEMPO = rec[0];
      // The letter falls on the records where the count returns to 0. The count runs on from one
      // curve to the next: with passo = 25 and 101 records, S has its first letter at record 25
      // and V at record 24, so the letters are staggered.
      conta = (conta + 1) % passo;
      PTRAC1(rec[0], rec[1 + j] / scale[j], primo, conta == 0, lettere[j]);
    }
  }
  // 16.
  if (BASE) {
    for (int j = 0; j < 3; ++j) {
      SELEP(2 + j);
      fio::rewind(UB);
      while (fio::read_record_into(UB, rec, sizeof rec) == 0) PPNTA(rec[0], rec[1 + j] / scale[j]);
    }
  }
  // 17. Right box.
  PWIND(1370, 1350, 0, 600);
  SELEP(1);
  PRIQUADRO();
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(1550, 555);
  LABEL(z("Raggio di curvatura traiettoria "));
  MODTX(0, 0, 2.0f, 0.7f);
  SELEP(2);
  PMABS(1400, 520);
  LABEL(z("Rmax=" + fio::fmt_f(RMAX, 10, 3) + " mm"));
  SELEP(3);
  PMABS(2100, 520);
  LABEL(z("Rmin=" + fio::fmt_f(RMIN, 10, 3) + " mm"));
  // 18-19.
  PWIND(1380, 1330, 10, 500);
  // The radius is drawn in its own units from 0 to rmax, unlike the normalised curves. The time
  // labels therefore sit at a twentieth of rmax above the axis.
  UWIND(0, tmax, 0, rmax);
  SELEP(1);
  PRIQUADRO();
  PMOVE(0, 0);
  PDRAW(tmax, 0);
  tempi(tmax, rmax / 20);
  SELEP(2);
  fio::rewind(UP);
  for (bool primo = true; fio::read_record_into(UP, rec, sizeof rec) == 0; primo = false) {
    if (primo)
      PMOVE(rec[0], rec[4]);
    else
      PDRAW(rec[0], rec[4]);
  }
  if (BASE) {
    fio::rewind(UB);
    while (fio::read_record_into(UB, rec, sizeof rec) == 0) PPNTA(rec[0], rec[4]);
  }
  // 20.
  ENDPL();
  MENU_OFF();
  fio::rewind(UP);
  fio::rewind(UB);
}
