// The plotter pen file of the program directory: the pens that read are written as
// the file's pairs (logical pen, physical pen), read again and written again, both the
// same; no pen outside 1..6 is ever taken.
#include <string>

#include "outputs/plotter/plotfile.h"
#include "roundtrip.h"

namespace {

std::string penne() {
  std::string s;
  for (int i = 1; i <= 6; ++i) {
    giro::richiedi(HPGL.PENCOL(i) >= 1 && HPGL.PENCOL(i) <= 6, "SETMYCOLORSPLT", "a pen outside 1..6 taken");
    s += std::to_string(i) + " " + std::to_string(HPGL.PENCOL(i)) + "\n";
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  RESET_HPGL();
  giro::scrivi("colorplt.cfg", data, size);
  SETMYCOLORSPLT();
  const std::string uno = penne();
  giro::scrivi("colorplt.cfg", uno);
  RESET_HPGL();
  SETMYCOLORSPLT();
  giro::richiedi(penne() == uno, "SETMYCOLORSPLT", "the pens written back read as others");
  return 0;
}
