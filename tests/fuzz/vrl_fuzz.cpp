// The mechanism text file with its appended sections.
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.vrl", data, size);
  if (!READC21("prova.vrl", true)) {
    fuzz::invariato("READC21");
    return 0;
  }
  fuzz::stabile(
      "READC21", "uno.vrl", [] { return SALVA_FILE_VRL("uno.vrl"); }, [] { return READC21("uno.vrl", true); });
  return 0;
}
