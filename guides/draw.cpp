/*
 * Draws the guides of the current level and measures their extent. One walk, percorri, serves both
 * jobs: it goes from the origin segment upwards and then, for an open guide, downwards, passing
 * the segments to segmento. The walk moves GUIDA_TMP and TRATTO_VIC even when nothing is drawn,
 * and EVIDENZIA moves TRATTO_CORR. Symbol and chord sizes follow DIM_SIMBOLO, so it must be set
 * before drawing.
 */
#include "guides/draw.h"

#include <cmath>

#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "guides/geometry.h"
#include "model/datab.h"

namespace {

void cerchietto(float x, float y, float r) { CERCHI(x, y, r, 0.0f, PIG_2PI, 10); }

// Reference symbol: a circle at the point, a needle to its right and an arrow in the
// direction of increasing abscissa.
void simbolo_riferimento(float X, float Y, float t) {
  const float d = DIM_SIMBOLO;
  INK(7);
  cerchietto(X, Y, d / 1.5f);
  INK(1);
  // For t = 0, d = 1 and the point at (0, 0), the needle runs down to (0, -2), the shaft goes
  // right to (2.5, -2), and the head has its base corners at (1, -2.5) and (1, -1.5).
  float n = t - PIG_MEZZI;
  KPIG(n);
  const float cn = std::cos(n), sn = std::sin(n), ct = std::cos(t), st = std::sin(t);
  const float p1x = X + 2.0f * d * cn, p1y = Y + 2.0f * d * sn;
  MOVEA(X, Y);
  DRAWA(p1x, p1y);
  const float p2x = p1x + 2.5f * d * ct, p2y = p1y + 2.5f * d * st;
  DRAWA(p2x, p2y);
  const float qx = p2x - 1.5f * d * ct, qy = p2y - 1.5f * d * st;
  FArray<float, Dim<1, 3>, Dim<1, 4>> punta;
  const float px[4] = {p2x, qx + 0.5f * d * cn, qx - 0.5f * d * cn, p2x};
  const float py[4] = {p2y, qy + 0.5f * d * sn, qy - 0.5f * d * sn, p2y};
  for (int i = 1; i <= 4; ++i) {
    punta(1, i) = px[i - 1];
    punta(2, i) = py[i - 1];
    punta(3, i) = 1.0f;
  }
  POLYLINE(punta, 4);
}

void segmento(const REC_GUIDA* G, const REC_TRATTO* T, int SEL, bool disegna) {
  if (SEL != 0 && T->INDICE != SEL) return;
  if (disegna && (T->TIPO == TIPO_ARCO || T->TIPO == TIPO_RETTA)) {
    const int g = G->NUMERO;
    INK(int16_t(g >= 1 && g <= MAX_GUIDE ? EVIDENZIA_GUIDA(g) : 7));
    // Above the reference point an arc is drawn from its lower end, below it from its upper end,
    // since VERSO gives the sense of rotation going away from that point.
    if (T->TIPO == TIPO_ARCO)
      DISEGNA_CIRC(T->XC, T->YC, T->AMPIEZZA, T->INDICE > 0 ? T->FI1 : T->FI2, T->RAGGIO, int(T->VERSO));
    else
      DISEGNA_RETTA(T->X1, T->Y1, T->TAN1, T->S2 - T->S1);
  }
  auto& E = ESTENSIONE_GUIDE;
  E.XMIN = std::fmin(E.XMIN, T->X2);
  E.XMAX = std::fmax(E.XMAX, T->X2);
  E.YMIN = std::fmin(E.YMIN, T->Y2);
  E.YMAX = std::fmax(E.YMAX, T->Y2);
}

}  // namespace

void DISEGNA_CIRC(float XC, float YC, float SPAN, float A0, float R, int K) {
  if (!(DIM_SIMBOLO > 0.0f)) return;
  // The number of chords is the arc length over a tenth of the symbol unit: span 2, radius 5 and
  // unit 1 give 100. Arcs shorter than one chord or needing over a million are not drawn, and the
  // negated test also rejects a NaN.
  const double n = std::fabs(double(SPAN) * double(R)) * 10.0 / double(DIM_SIMBOLO);
  if (!(n >= 1.0) || n > 1.0e6) return;
  const int N = int(n);
  const float passo = SPAN / float(N);
  for (int i = 0; i <= N; ++i) {
    const float a = A0 + float(K) * passo * float(i);
    const float x = XC + R * std::cos(a), y = YC + R * std::sin(a);
    if (i == 0)
      MOVEA(x, y);
    else
      DRAWA(x, y);
  }
}

void DISEGNA_RETTA(float X0, float Y0, float ANG, float LEN) {
  MOVEA(X0, Y0);
  DRAWA(X0 + std::fabs(LEN) * std::cos(ANG), Y0 + std::fabs(LEN) * std::sin(ANG));
}

namespace {

// The walk of every guide of the level: the reference symbol and the segments drawn
// when DISEGNA, the extent recorded in any case.
void percorri(int SEL, bool disegna) {
  ESTENSIONE_GUIDE = EstensioneGuide{};
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  for (REC_GUIDA* G = VETTINI_GUIDA(L); G != nullptr; G = G->SUCC) {
    GUIDA_TMP = G;
    REC_TRATTO* O = G->TRATTO_ORIG;
    if (O == nullptr) break;
    if (disegna) simbolo_riferimento(G->X_RIF, G->Y_RIF, G->TAN_RIF);
    for (REC_TRATTO* T = O; T;) {
      TRATTO_VIC = T;
      segmento(G, T, SEL, disegna);
      T = T->SUP;
      if (T == O || (G->CHIUSA == 1 && T && T->INDICE == O->INDICE)) break;
    }
    // The upward walk has already gone round the ring.
    if (G->CHIUSA == 1) continue;
    for (REC_TRATTO* T = O->INF; T && T != O; T = T->INF) {
      TRATTO_VIC = T;
      segmento(G, T, SEL, disegna);
    }
  }
}

}  // namespace

void DISEGNA_GUIDE(int, int SEL) { percorri(SEL, true); }

void ESTENSIONE_GUIDE_LIVELLO() { percorri(0, false); }

void EVIDENZIA() {
  REC_GUIDA* G = GUIDA_CORR;
  if (G == nullptr) return;
  const float r = DIM_SIMBOLO / 1.5f;
  INK(1);
  cerchietto(G->X_RIF, G->Y_RIF, r);
  REC_TRATTO* O = G->TRATTO_ORIG;
  if (O == nullptr) return;
  INK(4);
  TRATTO_CORR = O;
  // Segments are marked at the end farther from the reference point, which already has its own
  // circle. An origin below that point has nothing above it, so one downward walk is enough.
  if (O->INDICE > 0) {
    cerchietto(O->X2, O->Y2, r);
    for (REC_TRATTO* T = O->SUP; T && T != O; T = T->SUP) {
      if (G->CHIUSA == 1 && T->INDICE == O->INDICE) break;
      cerchietto(T->X2, T->Y2, r);
      TRATTO_CORR = T;
    }
    for (REC_TRATTO* T = O->INF; T && T != O; T = T->INF) {
      if (G->CHIUSA == 1 && T->INDICE > 0) break;
      cerchietto(T->X1, T->Y1, r);
      TRATTO_CORR = T;
    }
  } else {
    cerchietto(O->X1, O->Y1, r);
    for (REC_TRATTO* T = O->INF; T && T != O; T = T->INF) {
      cerchietto(T->X1, T->Y1, r);
      TRATTO_CORR = T;
    }
  }
}
