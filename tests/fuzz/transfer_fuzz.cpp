// The transfer file.
#include "files/missing.h"
#include "files/transfer.h"
#include "harness.h"

// Hands the input to READC2ASC as a file. A refusal must pass fuzz::invariato against the state
// taken beforehand; an accepted file is written and read again, then tried for saving.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.t", data, size);
  const fuzz::Cartella prima_cartella = fuzz::prima_della_lettura();
  int u = 0;
  if (READC2ASC("prova.t", false, u) != 0) {
    fuzz::invariato("READC2ASC", prima_cartella);
    return 0;
  }
  fuzz::stabile(
      "READC2ASC", "uno.t", [] { int w = 0; return WRITC2ASC("uno.t", false, w) == 0; },
      [] { int r = 0; return READC2ASC("uno.t", false, r) == 0; });
  AZZERA_DATI_ASSENTI();
  fuzz::salvabile("READC2ASC");
  return 0;
}
