// The binary image with the law blocks of its archive form.
#include "files/archivio.h"
#include "files/image.h"
#include "files/missing.h"
#include "harness.h"

namespace {
// The archive read as the command does it: the image, then its law blocks; a refused
// law block refuses the read.
bool leggi(const char* file) {
  int u = 0;
  if (READC2(file, true, u) != 0) return false;
  return READ_LDM(u) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.mm", data, size);
  const fuzz::Cartella prima_cartella = fuzz::prima_della_lettura();
  if (!leggi("prova.mm")) {
    fuzz::invariato("READC2", prima_cartella);
    return 0;
  }
  fuzz::stabile(
      "READC2", "uno.mm", [] { return SALVA_FILE("uno.mm", 0); }, [] { return leggi("uno.mm"); });
  AZZERA_DATI_ASSENTI();
  fuzz::salvabile("READC2");
  return 0;
}
