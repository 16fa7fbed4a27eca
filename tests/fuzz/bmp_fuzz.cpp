// A picture named in the bitmap block of a mechanism file: the input is the picture
// file. A picture that loads is saved with the block and its picture file, read back
// as the same placement and saved again: both blocks and both pictures the same bytes. A picture that does
// not load leaves the level without one and no picture held.
#include <cstdint>
#include <string>

#include "graphics/bitmapfile.h"
#include "graphics/bitmaps.h"
#include "model/datab.h"
#include "roundtrip.h"
#include "wintoolkit/xbmp.h"

namespace {

constexpr int U = 92;

const std::string BLOCCO =
    "\n@++++++++++++++++++ Inizio Bitmap ++++++++++++++++++++\n\n@ Livello\n 2\n@ nome della bitmap\n"
    "  figura.bmp\n@ coordinate window\n  -10.50000  20.00000  110.2500  95.00000\n"
    "@++++++++++++++++++ Fine  Bitmap ++++++++++++++++++++\n";

void leggi(const std::string& file) {
  if (fio::open(U, file, "SEQUENTIAL", "FORMATTED", "OLD") != 0) std::abort();
  READ_BMP_SELTRO(U, '@');
  fio::close(U);
}

// The block and the picture written beside m.vrl.
std::string salva() {
  if (fio::open(U, "m.vrl", "SEQUENTIAL", "FORMATTED", "REPLACE") != 0) std::abort();
  WRITE_BMP_SELTRO(U, "m.vrl");
  fio::close(U);
  return giro::contenuto("m.vrl") + giro::contenuto(NOME_BMP_LIVELLO("m.vrl", 2));
}

// The placement of level 2's picture: its view and its window.
std::string posto() {
  int32_t v[4];
  float w[4];
  XDC_GETVIEW(MY_BMP(2).CONTESTO, v[0], v[1], v[2], v[3]);
  XDC_GETWINDOW(MY_BMP(2).CONTESTO, w[0], w[1], w[2], w[3]);
  return giro::valori(v[0], v[1], v[2], v[3], w[0], w[1], w[2], w[3], MY_BMP(2).PRIMA_VOLTA);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  RESET_BITMAPS();
  RESET_DATAB();
  DATAB.LIVELLO = 1;
  giro::scrivi("figura.bmp", data, size);
  giro::scrivi("blocco.vrl", BLOCCO);
  leggi("blocco.vrl");
  giro::richiedi(DATAB.LIVELLO == 1, "READ_BMP_SELTRO", "changed the current level");
  for (int l : {1, 3, 4}) giro::richiedi(!MY_BMP(l).CARICATA, "READ_BMP_SELTRO", "a level not named got a picture");
  if (!MY_BMP(2).CARICATA) {
    giro::richiedi(XBMP_LIVE_OBJECTS() == 0, "READ_BMP_SELTRO", "a picture that did not load is still held");
    return 0;
  }
  const std::string letto = posto();
  const std::string uno = salva();
  RESET_BITMAPS();
  leggi("m.vrl");
  giro::richiedi(MY_BMP(2).CARICATA, "READ_BMP_SELTRO", "the picture written back did not load");
  giro::richiedi(posto() == letto, "READ_BMP_SELTRO", "the block written back reads as another placement");
  giro::richiedi(salva() == uno, "WRITE_BMP_SELTRO", "the block and picture written back write as others");
  RESET_BITMAPS();
  return 0;
}
