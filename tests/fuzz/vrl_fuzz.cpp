// The mechanism text file with its appended sections.
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "harness.h"

// Hands the input to READC21 as a file. A refusal must pass fuzz::invariato against the state
// taken beforehand; an accepted mechanism is saved and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.vrl", data, size);
  const fuzz::Cartella prima_cartella = fuzz::prima_della_lettura();
  if (!READC21("prova.vrl", true)) {
    fuzz::invariato("READC21", prima_cartella);
    return 0;
  }
  fuzz::stabile(
      "READC21", "uno.vrl", [] { return SALVA_FILE_VRL("uno.vrl"); }, [] { return READC21("uno.vrl", true); });
  return 0;
}
