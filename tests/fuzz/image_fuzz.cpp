// The binary image with the law blocks of its archive form.
#include "files/image.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("prova.mm", data, size);
  int u = 0;
  if (READC2("prova.mm", true, u) != 0)
    fuzz::invariato("READC2");
  else
    READ_LDM(u);
  return 0;
}
