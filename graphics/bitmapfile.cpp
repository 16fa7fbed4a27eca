// First forms for levels without pictures: the bitmap module replaces each with its
// full routine. The
// reader walks the level groups of a block and loads no picture.
#include "graphics/bitmapfile.h"

#include <string>

#include "app/fileio.h"
#include "platform/units.h"

void WRITE_BMP_SELTRO(int U, std::string_view) {
  fio::write_line(U, "");
  fio::write_line(U, "@++++++++++++++++++ Inizio Bitmap ++++++++++++++++++++");
  fio::write_line(U, "@++++++++++++++++++ Fine  Bitmap ++++++++++++++++++++");
}

void READ_BMP_SELTRO(int U, char C) {
  for (;;) {
    if (!SKIPCOMMENT(U, C)) return;
    std::string word;
    {
      fio::ListRead r(U);
      r >> word;
      if (r.end() != 0) return;
    }
    if (word == "INGRANAGGI") return;
    fio::backspace(U);
    int level = 0;
    {
      fio::ListRead r(U);
      r >> level;
      if (r.end() != 0 || level < 1 || level > 4) return;
    }
    std::string path;
    if (!SKIPCOMMENT(U, C) || fio::read_line(U, path) != 0) return;
    if (!SKIPCOMMENT(U, C)) return;
    float v[4] = {0, 0, 0, 0};
    fio::ListRead r(U);
    r >> v[0] >> v[1] >> v[2] >> v[3];
    if (r.end() != 0) return;
  }
}
