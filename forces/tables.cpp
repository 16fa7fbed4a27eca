#include "forces/tables.h"

#include <cmath>

#include "forces/datiforze.h"

namespace {

// The record, or null for a slot outside the table or one without three points.
const RecTabella* tabella(int ITAB, int LEV) {
  if (ITAB < 1 || ITAB > MAX_TAB + 1 || LEV < 0 || LEV > 4) return nullptr;
  const RecTabella& t = DATIFORZE.TABELLA(ITAB, LEV);
  if (t.NULTIMO < 2 || t.NULTIMO > MAX_PUNTI_TAB - 1) return nullptr;
  return &t;
}

// The first interval i (0..N-1) with X(i) <= x <= X(i+1); -1 when there is none.
int intervallo(const RecTabella& t, float x) {
  for (int i = 0; i < t.NULTIMO; ++i)
    if (t.X(i) <= x && x <= t.X(i + 1)) return i;
  return -1;
}

// Brings x outside the range back into it by whole periods at once, as the repeated
// shift by one period would end: above the range into (X(0), X(N)], below it into
// [X(0), X(N)). The remainder is exact in double, so a huge abscissa ends as well.
float riduci(const RecTabella& t, float x) {
  const double x0 = t.X(0), xn = t.X(t.NULTIMO), p = xn - x0;
  const double r = std::fmod(double(x) - x0, p);
  double v;
  if (x > xn)
    v = r == 0.0 ? xn : x0 + r;
  else
    v = r == 0.0 ? x0 : xn + r;
  float f = float(v);
  if (f < t.X(0)) f = t.X(0);
  if (f > t.X(t.NULTIMO)) f = t.X(t.NULTIMO);
  return f;
}

float lineare(const RecTabella& t, int i, float x) {
  return t.Y(i) + (t.Y(i + 1) - t.Y(i)) / (t.X(i + 1) - t.X(i)) * (x - t.X(i));
}

float spline(const RecTabella& t, int i, float x) {
  const float h = t.X(i + 1) - t.X(i), a = x - t.X(i), b = t.X(i + 1) - x;
  const float zi = t.Z(i), zj = t.Z(i + 1);
  return (b * b * b * zi + a * a * a * zj) / (6.0f * h) +
         ((t.Y(i + 1) - t.Y(i)) / h - (h / 6.0f) * (zj - zi)) * a + t.Y(i) - (h * h / 6.0f) * zi;
}

// Either interpolator: inside the range the interval's value, outside it the value of
// the outside mode (the spline is never extrapolated).
float valore(int ITAB, int LEV, float& X, float (*dentro)(const RecTabella&, int, float)) {
  const RecTabella* p = tabella(ITAB, LEV);
  if (p == nullptr || std::isnan(X)) return 0.0f;
  const RecTabella& t = *p;
  const int N = t.NULTIMO;
  int i = intervallo(t, X);
  if (i >= 0) return dentro(t, i, X);
  switch (t.MODO_FUORI) {
    case 1:
      if (X >= t.X(N)) return lineare(t, N - 1, X);
      return lineare(t, 0, X);
    case 2:
      if (!std::isfinite(X)) return 0.0f;
      X = riduci(t, X);
      i = intervallo(t, X);
      return i >= 0 ? dentro(t, i, X) : 0.0f;
    case 3:
      return X > t.X(N) ? t.Y(N) : t.Y(0);
    default:
      return 0.0f;
  }
}

}  // namespace

float VALORE_LN(int ITAB, int LEV, float& X) { return valore(ITAB, LEV, X, lineare); }

float VALORE_SP(int ITAB, int LEV, float& X) { return valore(ITAB, LEV, X, spline); }

float VAL_TABELLA(int ITAB, int LEV, float X) {
  if (ITAB < 1 || ITAB > MAX_TAB + 1 || LEV < 0 || LEV > 4) return 0.0f;
  float x = X;
  switch (DATIFORZE.TABELLA(ITAB, LEV).MODO_INTERP) {
    case 1:
      return VALORE_LN(ITAB, LEV, x);
    case 2:
      return VALORE_SP(ITAB, LEV, x);
    default:
      return 0.0f;
  }
}
