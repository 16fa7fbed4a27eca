// The older form of the binary image.
#include "files/image.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.m", data, size);
  int u = 0;
  if (LEGGOOLD("prova.m", false, u) != 0) fuzz::invariato("LEGGOOLD");
  return 0;
}
