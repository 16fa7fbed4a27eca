// The older form of the binary image.
#include "files/archivio.h"
#include "files/image.h"
#include "files/missing.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.m", data, size);
  const fuzz::Cartella prima_cartella = fuzz::prima_della_lettura();
  int u = 0;
  if (LEGGOOLD("prova.m", false, u) != 0) {
    fuzz::invariato("LEGGOOLD", prima_cartella);
    return 0;
  }
  // What was read in the older form is written in the present one.
  fuzz::stabile(
      "LEGGOOLD", "uno.mm", [] { int w = 0; return WRITC2("uno.mm", false, w) == 0; },
      [] { int r = 0; return READC2("uno.mm", false, r) == 0; });
  AZZERA_DATI_ASSENTI();
  fuzz::salvabile("LEGGOOLD");
  return 0;
}
