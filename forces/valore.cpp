#include "forces/valore.h"

#include <cmath>

#include "platform/format.h"

std::string fmt_valore(double X, int W, int D) {
  std::string f = fio::fmt_f(X, W, D);
  if (X == 0.0 || !std::isfinite(X)) return f;
  if (f.find('*') == std::string::npos && f.find_first_of("123456789") != std::string::npos) return f;
  // "0." and the digits, the letter, the sign and two exponent digits, and the minus.
  const int cifre = W - 6 - (X < 0.0 ? 1 : 0);
  if (cifre < 1) return f;
  return fio::fmt_e(X, W, cifre);
}
