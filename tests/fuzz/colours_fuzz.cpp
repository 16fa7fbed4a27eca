// The colour file of the program directory: every line that reads sets one entry,
// and no other table moves.
#include "app/palette.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("color.cfg", data, size);
  LOADMYCOLORS();
  fuzz::invariato("LOADMYCOLORS");
  return 0;
}
