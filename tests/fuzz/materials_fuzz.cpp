// The materials file of the program directory: buttons that read are written in the
// file's own form (a keyword line, its value on the next), read again and written
// again, both the same and every value the same; a file that is refused leaves every
// button as it was.
#include <string>

#include "cams/defced.h"
#include "platform/format.h"
#include "roundtrip.h"

namespace {

std::string bottoni() {
  std::string s;
  for (int i = 1; i <= DEFCED.NUM_BUTT; ++i) {
    const MaterialeButt& b = DEFCED.MATERIALI(i);
    // The name as held, up to its NUL: a name line of a NUL alone is an empty name.
    std::string n(b.NOME.view());
    if (const auto z = n.find('\0'); z != std::string::npos) n.resize(z + 1);
    s += "@BUTTONNAME\n" + n + "\n";
    const float v[5] = {b.E_CAM, b.E_CED, b.M_CAM, b.M_CED, b.P_LIM};
    const char* k[5] = {"@MODULOELASTCAMMA", "@MODULOELASTCEDENTE", "@MODULOPOISSONCAMMA", "@MODULOPOISSONCEDENTE",
                        "@PLIMITE"};
    for (int j = 0; j < 5; ++j) s += std::string(k[j]) + "\n" + fio::list_real_exact(v[j]) + "\n";
  }
  s += "@DEFAULTBUTTON\n" + std::to_string(DEFCED.DEFAULT_BUTT) + "\n";
  return s;
}

// Every value of the buttons: their count, the default and the six buttons (the
// cursor of the read is no value of them).
std::string valori() {
  std::string s = giro::valori(DEFCED.NUM_BUTT, DEFCED.DEFAULT_BUTT);
  for (int i = 1; i <= 6; ++i) {
    const MaterialeButt& b = DEFCED.MATERIALI(i);
    s.append(b.NOME.view());
    s += giro::valori(b.E_CAM, b.E_CED, b.M_CAM, b.M_CED, b.P_LIM);
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  DEFCED = Defced{};
  INITALLBUTT_MATERIALICONTATTO();
  const std::string prima = giro::byte_di(DEFCED);
  giro::scrivi("varlo.mtr", data, size);
  LOADFILEMATERIALI();
  if (giro::messaggio()) {
    giro::richiedi(giro::byte_di(DEFCED) == prima, "LOADFILEMATERIALI", "refused the file and changed the buttons");
    return 0;
  }
  const std::string uno = bottoni();
  const std::string letti = valori();
  giro::scrivi("varlo.mtr", uno);
  LOADFILEMATERIALI();
  giro::richiedi(!giro::messaggio(), "LOADFILEMATERIALI", "refused the buttons written back");
  giro::richiedi(valori() == letti, "LOADFILEMATERIALI", "the buttons written back read as other values");
  giro::richiedi(bottoni() == uno, "LOADFILEMATERIALI", "the buttons written back read as others");
  return 0;
}
