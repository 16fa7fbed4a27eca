// The colour file of the program directory: every line that reads sets one entry and
// no other table moves; the palette saved, read again and saved again writes the same
// bytes.
#include "app/palette.h"
#include "harness.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::da_capo();
  fuzz::scrivi("color.cfg", data, size);
  LOADMYCOLORS();
  fuzz::invariato("LOADMYCOLORS");
  SAVEMYCOLORS();
  const std::string uno = giro::contenuto("color.cfg");
  const std::string tavolozza = giro::byte_di(VARLOCOLOR.VARLOPALETTE);
  LOADMYCOLORS();
  giro::richiedi(giro::byte_di(VARLOCOLOR.VARLOPALETTE) == tavolozza, "LOADMYCOLORS",
                 "the palette written back reads as another");
  SAVEMYCOLORS();
  giro::richiedi(giro::contenuto("color.cfg") == uno, "SAVEMYCOLORS", "the palette written back writes as another");
  return 0;
}
