// The motion-law file of one driver: a law that reads is written back by the program's
// writer and read again as the same mechanism, every value, and written again as the
// same bytes; a law that does not read leaves the mechanism as it was, every byte of
// the drivers' table included, and the folder's files.
#include <cstring>

#include "app/fileio.h"
#include "harness.h"
#include "laws/ldmfile.h"
#include "laws/leginp.h"
#include "roundtrip.h"

namespace {

bool leggi(const char* file) {
  const int u = GETUNIT();
  if (u == 0 || fio::open(u, file, "SEQUENTIAL", "FORMATTED", "OLD") != 0) std::abort();
  const bool ok = READFILELDM(u, 1);
  fio::close(u);
  return ok;
}

std::string scrivi(const char* file) {
  const int u = GETUNIT();
  if (u == 0 || fio::open(u, file, "SEQUENTIAL", "FORMATTED", "REPLACE") != 0) std::abort();
  giro::richiedi(WRITEFILELDM(u, 1), "WRITEFILELDM", "refused the law the reader gave");
  fio::close(u);
  return giro::contenuto(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.ldm", data, size);
  const fuzz::Cartella prima_cartella = fuzz::prima_della_lettura();
  static Leginp prima;
  prima = LEGINP;
  if (!leggi("prova.ldm")) {
    fuzz::invariato("READFILELDM", prima_cartella);
    giro::richiedi(std::memcmp(&LEGINP, &prima, sizeof prima) == 0, "READFILELDM", "failed and changed the drivers' table");
    return 0;
  }
  static fuzz::Foto letto, due;
  fuzz::tenuto(letto);
  const std::string uno = scrivi("uno.ldm");
  giro::richiedi(leggi("uno.ldm"), "READFILELDM", "refused the law written back");
  fuzz::tenuto(due);
  if (!fuzz::uguali(due, letto)) fuzz::trovato("READFILELDM", "read back the law it wrote as another", fuzz::dove(due, letto));
  giro::richiedi(scrivi("due.ldm") == uno, "WRITEFILELDM", "the law written back writes as another");
  return 0;
}
