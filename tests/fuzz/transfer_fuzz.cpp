// The transfer file.
#include "files/transfer.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.t", data, size);
  int u = 0;
  if (READC2ASC("prova.t", false, u) != 0) fuzz::invariato("READC2ASC");
  return 0;
}
