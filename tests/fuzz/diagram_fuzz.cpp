// The diagram data files read back: the two-column result files of the diagrams
// (one line of time and value after another) and the four-column file of the viewer
// stand-in. What reads is written back with the digits that read back the same, read
// again as the same values and written again as the same lines; no value read is
// beyond its real.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "diagrams/grafcin.h"
#include "platform/format.h"
#include "roundtrip.h"
#include "tools/tavodata.h"

namespace {

constexpr int U = 91;

// The lines read, written back with the digits that read back the same, and their
// values into VALORI.
std::string righe_diagramma(const std::string& file, std::string& valori) {
  valori.clear();
  if (fio::open(U, file, "SEQUENTIAL", "FORMATTED", "OLD") != 0) std::abort();
  std::string s;
  for (;;) {
    float t = 0, v = 0;
    const int k = LEGGI_RIGA(U, t, v);
    if (k == 0) break;
    if (k < 0) continue;
    giro::richiedi(std::isfinite(t) && std::isfinite(v), "LEGGI_RIGA", "a value beyond a 4-byte real read");
    fio::ListLine l;
    l.exact(t).exact(v);
    valori += giro::valori(t, v);
    s += l.str() + "\n";
  }
  fio::close(U);
  return s;
}

std::string righe_tavo(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string s;
  for (const tavo::Riga& r : tavo::leggi_righe(in)) {
    char b[128];
    std::snprintf(b, sizeof b, "%.17g %.17g %.17g %.17g\n", r[0], r[1], r[2], r[3]);
    s += b;
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  giro::scrivi("d.txt", data, size);
  std::string valori, valori1;
  const std::string uno = righe_diagramma("d.txt", valori);
  giro::scrivi("d1.txt", uno);
  giro::richiedi(righe_diagramma("d1.txt", valori1) == uno, "LEGGI_RIGA", "the lines written back write as others");
  giro::richiedi(valori1 == valori, "LEGGI_RIGA", "the lines written back read as other values");
  const std::string tuno = righe_tavo("d.txt");
  giro::scrivi("t1.txt", tuno);
  giro::richiedi(righe_tavo("t1.txt") == tuno, "tavo", "the lines written back read as others");
  return 0;
}
