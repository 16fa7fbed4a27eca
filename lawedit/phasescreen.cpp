/*
 * Draws the phasing screen, with the scheme in the left 40% of the width and up to eight law
 * windows in the rest. FAS_INIZIO must run first: it saves the caller's world window, stores the
 * scheme's own window and gives each law window its law and corner, all in FASATURA, which the
 * later drawings read. FAS_FINESTRA reads a tabulation, scales it into a Vista and draws from
 * that. FAS_SCHERMO can then repeat the whole screen from FASATURA, the law tables and the kept
 * Vista entries without opening a tabulation.
 */
#include "lawedit/phasescreen.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/state.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "laws/allpos.h"
#include "laws/cooinp.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG = "File: Legge / [S]: Plot3D()";

std::string z(std::string s) { return s + '\0'; }

int livello() { return DATAB.LIVELLO; }

// What a law window showed when it was last drawn: its corner, its label and its curve
// (the first point is where the pen starts), so that the screen can be drawn again
// without reading the tabulations.
struct Vista {
  bool mostrata = false;
  float x0 = 0, y0 = 0;
  std::string etichetta;
  std::vector<std::pair<float, float>> curva;
};
// Window W keeps its picture in entry W - 1.
Vista viste[8];

void disegna_vista(const Vista& v) {
  SWINDO(v.x0, FAS_LARGO, v.y0, FAS_ALTO);
  // The arguments are origin and extent, so x runs from -0.01 to 1.01 and y from -1.3 to 1. The
  // curve is scaled to the maximum displacement, and the strip below -1 leaves room for the label.
  VWINDO(-0.01f, 1.02f, -1.3f, 2.3f);
  MOVABS(v.x0 + 0.001f, v.y0 + 0.002f);
  SYMBOL(10, 2, v.etichetta);
  INK(6);
  MOVEA(0, 0);
  DRAWA(1, 0);
  MOVEA(0, -1);
  DRAWA(0, 1);
  // Ticks at each quarter of TMAX.
  for (float x : {0.25f, 0.5f, 0.75f, 1.0f}) {
    MOVEA(x, -0.1f);
    DRAWA(x, 0.1f);
  }
  if (v.curva.empty()) return;
  INK(1);
  MOVEA(v.curva.front().first, v.curva.front().second);
  for (std::size_t k = 1; k < v.curva.size(); ++k) DRAWA(v.curva[k].first, v.curva[k].second);
}

// The scheme and every driver's number beside its mark, the marks' places in XC, YC.
void schema_e_numeri(FArray<float, Dim<1, 40>>& XC, FArray<float, Dim<1, 40>>& YC) {
  RIDIS2(false, 7);
  const int L = livello();
  for (int i = 1; i <= LEGINP.NINP(L); ++i) {
    COOINP(i, XC(i), YC(i), DIM_SIMBOLO);
    MOVEA(XC(i) - 2.0f * DIM_SIMBOLO, YC(i));
    // The number is formatted two wide, so its leading blank is cut: driver 7 gives "7", not " 7".
    SYMBOL(10, 3, z(fio::fmt_i(i, 2).substr(fio::fmt_i(i, 2).find_first_not_of(' '))));
  }
}

}  // namespace

void FAS_APRI_LEGGE(int I, const char* TAG_) {
  const int u = UNITINP.NUNIT(I);
  const std::string nome = UNITINP.NOMEFILE(I).str();
  if (u < 1 || nome.empty() || !LEXIST(nome)) {
    ALLPOS(false, I);
    CINEMATICA_OK = false;
    return;
  }
  int ierr = 0;
  // A unit that is already open is only rewound, so callers get the first record in either case.
  if (!ISOPEN_U(u)) JOPEN(u, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG_);
  fio::rewind(u);
}

void FAS_STATO(int16_t COLORE) {
  const int L = livello();
  MOVABS(0.01f, 0.05f);
  SYMBOL(10, COLORE,
         z("N^ " + fio::fmt_i(LEGINP.NINP(L), 2) + " leggi con PASS0=" + fio::fmt_f(LEGINP.PASSO(L), 7, 3) +
           " e TMAX=" + fio::fmt_f(LEGINP.TMAX(L), 6, 1) + " sec"));
}

void FAS_AGGIORNA_STATO(float& CAMPO, float VALORE) {
  // The old text is overwritten in colour 0 while CAMPO still holds the old value. Storing VALORE
  // first would draw different digits and leave the old ones on the screen.
  FAS_STATO(0);
  CAMPO = VALORE;
  FAS_STATO(1);
}

void FAS_SCHEMA(bool ALL) {
  if (ALL) {
    ERASE();
    INK(3);
    RIQUADRO();
  }
  schema_e_numeri(FASATURA.XC, FASATURA.YC);
  if (ALL) FAS_STATO(1);
}

void FAS_INIZIO() {
  float* e = FASATURA.ingresso;
  // Must come before any window change, since PLOT3D puts this world window back when it ends.
  SEEDW(e[0], e[1], e[2], e[3]);
  NEWPAG();
  SWINDO(0, 0.4f, 0, 1);
  INK(3);
  RIQUADRO();
  const int L = livello();
  // The window the mechanism asks for; each drawing widens it to the area's aspect.
  float x0, w, y0, h;
  FINESTRA_AUTOZOM(DATAB.NNODI(L), x0, w, y0, h);
  float* s = FASATURA.schema;
  // Kept as limits, before RWINDO2 adapts the window to the area, so that a redraw starts from the
  // same request.
  s[0] = x0, s[1] = x0 + w, s[2] = y0, s[3] = y0 + h;
  RWINDO2(x0, w, y0, h);
  FAS_SCHEMA(false);
  FAS_STATO(1);
  const int n = LEGINP.NINP(L);
  for (int w = 1; w <= 8; ++w) {
    FASATURA.NPLEG(w) = w <= n ? w : 0;
    FASATURA.POSX(w) = 0.402f;
    // Windows stack downwards: the first has its lower edge at 0.8675, the eighth at 0.01.
    FASATURA.POSY(w) = 0.99f - FAS_ALTO * float(w);
  }
  FAS_PANNELLO(1, std::min(n, 8));
  SWINDO(0, 1, 0, 1);
}

void FAS_PANNELLO(int A, int B) {
  SWINDO(0.4f, 0.6f, 0, 1);
  ERASE();
  // ERASE wiped the whole panel, so all eight pictures are forgotten, even those outside A..B;
  // otherwise FAS_SCHERMO would bring them back.
  for (Vista& v : viste) v = Vista{};
  INK(3);
  RIQUADRO();
  for (int w = A; w <= B; ++w) FAS_FINESTRA(w);
  SWINDO(0, 1, 0, 1);
}

void FAS_RIDISEGNA(int W) {
  if (W < 1 || W > 8) return;
  SWINDO(0, 1, 0, 1);
  ERAS1(FASATURA.POSX(W), FASATURA.POSX(W) + FAS_LARGO, FASATURA.POSY(W), FASATURA.POSY(W) + FAS_ALTO);
  FAS_FINESTRA(W);
  SWINDO(0, 1, 0, 1);
}

void FAS_FINESTRA(int W) {
  const int L = livello();
  if (W < 1 || W > 8) return;
  Vista& v = viste[W - 1];
  // Cleared before the checks, so a window with no valid law is not redrawn later from an old
  // picture.
  v = Vista{};
  if (W > LEGINP.NINP(L)) return;
  const int i = FASATURA.NPLEG(W);
  if (i < 1 || i > LEGINP.NINP(L)) return;
  FAS_APRI_LEGGE(i, TAG);
  const int u = UNITINP.NUNIT(i);
  v.x0 = FASATURA.POSX(W);
  v.y0 = FASATURA.POSY(W);
  std::string etichetta(1, ' ');
  etichetta += fio::fmt_i(i, 3);
  v.etichetta = z(etichetta + "^ LEGGE" + " TINIZ =" + fio::fmt_f(LEGINP.TINIZ(i, L), 7, 2) + " TFINE =" +
                  fio::fmt_f(LEGINP.TFINE(i, L), 7, 2) + " n^ cicli =" + fio::fmt_i(LEGINP.NCICLI(i, L), 3) +
                  " tciclo =" + fio::fmt_f(LEGINP.TCICLO(i, L), 8, 4));
  const float smax = UNITINP.SPOMAX(i), tmax = LEGINP.TMAX(L);
  int ios = 0;
  // Both values are divisors below; if either is not positive the window shows only label and
  // axes.
  if (smax > 0.0f && tmax > 0.0f) {
    fio::rewind(u);
    LawRecord r;
    while ((ios = read_law_record(u, r)) == 0 && r.t < LEGINP.TINIZ(i, L)) {
    }
    if (ios == 0) {
      // The curve rises from the axis at the law's start. With TMAX 10, start 2, maximum 50 and
      // first displacement 5, it begins (0.2, 0), (0.2, 0.1).
      v.curva.push_back({r.t / tmax, 0});
      v.curva.push_back({r.t / tmax, r.s / smax});
      LawRecord p = r;
      while ((ios = read_law_record(u, r)) == 0) {
        // A change of sign between two records that are both clear of zero is drawn as a vertical
        // stroke at the earlier time, not as a slanted line. From 40 to -40 with maximum 50, the
        // pen first drops to -0.8 at p.t and then moves on to r.t.
        if (std::fabs(r.s) > 1e-5f && std::fabs(p.s) > 1e-5f && (r.s > 0) != (p.s > 0))
          v.curva.push_back({p.t / tmax, r.s / smax});
        v.curva.push_back({r.t / tmax, r.s / smax});
        p = r;
      }
    }
  }
  v.mostrata = true;
  // Drawn before the read status is examined, so the points read ahead of a damaged record still
  // appear.
  disegna_vista(v);
  if (ios != 0 && ios != fio::IOS_EOF) {
    // A damaged tabulation ends this drawing; the mechanism stays as it is.
    JCLOSE(u, TAG);
    SWINDO(0, 1, 0, 1);
    ERRORE(z(" ERRORE NELLA LETTURA DEL FILE \n SUBROUTINE plot3d"));
    return;
  }
  JCLOSE(u, TAG);
}

void FAS_SCHERMO() {
  SWINDO(0, 0.4f, 0, 1);
  INK(3);
  RIQUADRO();
  const float* s = FASATURA.schema;
  RWINDO2(s[0], s[1] - s[0], s[2], s[3] - s[2]);
  // Local arrays take the mark positions, which leaves those in FASATURA untouched.
  FArray<float, Dim<1, 40>> xc, yc;
  schema_e_numeri(xc, yc);
  FAS_STATO(1);
  SWINDO(0.4f, 0.6f, 0, 1);
  INK(3);
  RIQUADRO();
  for (const Vista& v : viste)
    if (v.mostrata) disegna_vista(v);
  SWINDO(0, 1, 0, 1);
}
