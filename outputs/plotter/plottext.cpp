#include "outputs/plotter/plottext.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/textutil.h"
#include "files/vrlfields.h"
#include "outputs/plotter/plotfile.h"
#include "platform/format.h"

namespace {

// A number formatted with a layout of one field, "(iw)", "(fw.d)" or "(gw.d)", in a field of
// LARGO characters, stripped of its blanks.
std::string formatta(double v, bool intero, std::string_view f, std::size_t largo) {
  std::size_t i = 0;
  while (i < f.size() && !std::isalpha(static_cast<unsigned char>(f[i]))) ++i;
  const char tipo = i < f.size() ? char(std::tolower(static_cast<unsigned char>(f[i]))) : 'i';
  const std::string resto(f.substr(std::min(i + 1, f.size())));
  char* fine = nullptr;
  const int w = int(std::strtol(resto.c_str(), &fine, 10));
  const int d = *fine == '.' ? int(std::strtol(fine + 1, nullptr, 10)) : 0;
  std::string campo = tipo == 'f'   ? fio::fmt_f(v, w, d)
                      : tipo == 'g' ? fio::fmt_g(v, w, d)
                                    : fio::fmt_i(intero ? (long long)v : std::lround(v), w);
  campo.resize(std::max(campo.size(), largo), ' ');
  COMPAT(campo);
  return campo;
}

}  // namespace

void LABEL(std::string_view TEXT) {
  // A control character would end the label (ETX) or the line early, or reach the
  // plotter as a command: it is written as a blank, as the text files write it.
  const std::string t = VRL_TESTO(TEXT.substr(0, std::min(TEXT.find('\0'), TEXT.size())));
  std::size_t a = 0;
  do {
    POUT("LB" + std::string(t.substr(a, 100)) + HPGL.TERM);
    a += 100;
  } while (a < t.size());
}

void MODTX(float, float, float H, float R) {
  POUT("DI100,0");
  POUT("SL0.0");
  std::string si = "SI" + fio::fmt_f(0.1f * H * R, 7, 3) + "," + fio::fmt_f(0.1f * H, 7, 3);
  COMPAT(si);
  POUT(si);
}

void NUMB1(int V, std::string_view FORMATO) { LABEL(formatta(V, true, FORMATO, 14)); }

void NUMB2(float V, std::string_view FORMATO) { LABEL(formatta(V, false, FORMATO, 16)); }

void PNUMB(int V, std::span<char> A, int P, int& E) {
  std::string c = std::to_string(std::llabs((long long)V));
  if (c.size() > 5) return;
  if (V < 0) c = "-" + c;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const std::size_t pos = std::size_t(P - 1) + k;
    if (pos < A.size()) A[pos] = c[k];
  }
  E = P + int(c.size());
}
