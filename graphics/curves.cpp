#include "graphics/curves.h"

#include "graphics/primitives.h"
#include "platform/ftable.h"

namespace {

template <int M>
using Lista = FArray<float, Dim<1, 3>, Dim<1, M>>;

template <int M>
void metti(Lista<M>& l, int k, float x, float y, float pen) {
  l(1, k) = x;
  l(2, k) = y;
  l(3, k) = pen;
}

// Draws the list and keeps its last point as the move that starts the next piece.
template <int M>
void disegna(Lista<M>& l, int& n) {
  POLYLINE(l, n);
  metti(l, 1, l(1, n), l(2, n), 0.0f);
  n = 1;
}

// One set of up to three curves that advance together.
struct Curve3 {
  Lista<150> lista[3];
  int npunti = 0;
  int nsegn[3] = {0, 0, 0};
};

// The common work of PTRAC0 and PTRACD; with LETTERE empty no letter is written.
void traccia3(Curve3& c, const int colori[3], float x, const float* y, int n, bool& first, int& k,
              std::string_view lettere, bool scrivi, bool last) {
  if (n > 3) n = 3;
  if (k < 1) k = 1;
  if (!last) {
    if (first) {
      for (int i = 0; i < n; ++i) {
        c.nsegn[i] = (i + 1) * k / 5;
        metti(c.lista[i], 1, x, y[i], 0.0f);
      }
      c.npunti = 1;
    } else {
      for (int i = 0; i < n; ++i) {
        c.nsegn[i] = (c.nsegn[i] + 1) % k;
        if (scrivi && c.nsegn[i] == 0) {
          MOVEA(x, y[i]);
          char t[3] = {' ', std::size_t(i) < lettere.size() ? lettere[std::size_t(i)] : ' ', '\0'};
          SYMBOL(10, int16_t(i + 1), std::string_view(t, 3));
        }
        metti(c.lista[i], c.npunti + 1, x, y[i], 1.0f);
      }
      c.npunti += 1;
    }
  }
  // The last piece of a curve is drawn as soon as it holds a segment.
  if (c.npunti == 150 || (last && c.npunti >= 2)) {
    for (int i = 0; i < n; ++i) {
      INK(int16_t(colori[i]));
      int np = c.npunti;
      disegna(c.lista[i], np);
    }
    c.npunti = 1;
  } else if (last) {
    return;
  }
  first = false;
}

Lista<500> lista_ptrac;
int npunti_ptrac = 0;
Curve3 curve_ptrac0, curve_ptracd;

}  // namespace

void PTRAC(float X, float Y, bool& FIRST, bool LAST) {
  if (!LAST) {
    if (FIRST) {
      metti(lista_ptrac, 1, X, Y, 0.0f);
      npunti_ptrac = 1;
      FIRST = false;
      return;
    }
    metti(lista_ptrac, ++npunti_ptrac, X, Y, 1.0f);
    if (npunti_ptrac < 500) {
      FIRST = false;
      return;
    }
  } else if (npunti_ptrac < 2) {
    // A closing call with a single point has nothing left to draw.
    return;
  }
  disegna(lista_ptrac, npunti_ptrac);
  FIRST = false;
}

void PTRAC0(float X, const float* YCURV, int N, bool& FIRST, int& K, std::string_view LETTERE, bool LAST) {
  static const int colori[3] = {1, 2, 3};
  traccia3(curve_ptrac0, colori, X, YCURV, N, FIRST, K, LETTERE, true, LAST);
}

void PTRACD(float X, const float* YCURV, int N, bool& FIRST, int& K, std::string_view, bool LAST) {
  static const int colori[3] = {8, 9, 11};
  traccia3(curve_ptracd, colori, X, YCURV, N, FIRST, K, {}, false, LAST);
}
