// The mechanism text file with its appended sections.
#include "files/vrlread.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.vrl", data, size);
  if (!READC21("prova.vrl", true)) fuzz::invariato("READC21");
  return 0;
}
