// The tablet menu file "menu_pos.dat": a record that reads is written back by the
// program's own writer, read again as the same values and written again as the same
// bytes; a record that does not read leaves the menu values and the work area as
// they were.
#include <array>

#include "digitize/tablet.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  RESET_MENU_POS();
  MENU_POS.CELLA = 7;
  const std::string prima = giro::byte_di(MENU_POS);
  giro::scrivi(std::string(FILE_MENU_POS), data, size);
  std::array<float, 4> a = {-5, -5, -5, -5};
  const std::string area_prima = giro::byte_di(a);
  if (!AREA_LAVORO("giro", true, a[0], a[1], a[2], a[3])) {
    giro::richiedi(giro::byte_di(MENU_POS) == prima && giro::byte_di(a) == area_prima, "AREA_LAVORO",
                   "failed and changed the menu or the area");
    return 0;
  }
  const auto letto = [&] {
    const MenuPos& m = MENU_POS;
    return giro::valori(m.CELLA, m.OX, m.OY, m.LUNGO, m.TRAVERSO, m.SENO, m.COSENO, a[0], a[1], a[2], a[3]);
  };
  const std::string valori = letto();
  SCRIVI_MENU_POS(a[0], a[1], a[2], a[3]);
  const std::string uno = giro::contenuto(std::string(FILE_MENU_POS));
  RESET_MENU_POS();
  giro::richiedi(AREA_LAVORO("giro", true, a[0], a[1], a[2], a[3]), "AREA_LAVORO", "refused the record written back");
  giro::richiedi(letto() == valori, "AREA_LAVORO", "read back the record written as other values");
  SCRIVI_MENU_POS(a[0], a[1], a[2], a[3]);
  giro::richiedi(giro::contenuto(std::string(FILE_MENU_POS)) == uno, "SCRIVI_MENU_POS",
                 "the record written back writes as another");
  return 0;
}
