#include "graphics/bitmapfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/fileio.h"
#include "app/textutil.h"
#include "graphics/bitmaps.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"
#include "wintoolkit/xbmp.h"

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

constexpr std::string_view INIZIO = "@++++++++++++++++++ Inizio Bitmap ++++++++++++++++++++";
constexpr std::string_view FINE = "@++++++++++++++++++ Fine  Bitmap ++++++++++++++++++++";

std::string senza_blank(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// The plain file name of a stored picture path: what follows its last folder
// separator. A stored path names its picture only; the picture is looked for beside
// the mechanism file, so that a file cannot send the reader to other folders.
std::string nome_semplice(const std::string& percorso) {
  std::size_t p = percorso.find_last_of("/\\");
  std::string n = p == std::string::npos ? percorso : percorso.substr(p + 1);
  if (n == "." || n == "..") return {};
  return n;
}

// Folder of the file open on unit u, as this machine names it; empty for the
// working directory.
std::filesystem::path cartella_unita(int u) {
  fio::UnitInfo info;
  if (fio::inquire_unit(u, info) != 0 || !info.opened) return {};
  return std::filesystem::path(fio::host_path(info.name)).parent_path();
}

}  // namespace

std::string NOME_BMP_LIVELLO(std::string_view FILE_VRL, int LIVELLO) {
  std::string v(FILE_VRL.substr(0, std::min(FILE_VRL.find('\0'), FILE_VRL.size())));
  std::string d(v.size() + 1, ' '), n(v.size() + 1, ' '), e(v.size() + 1, ' ');
  STNAMFQN(v, d, n, e);
  return senza_blank(d) + "__L" + std::to_string(LIVELLO) + "_" + senza_blank(n) + ".bmp";
}

void WRITE_BMP_SELTRO(int U, std::string_view FILE_VRL) {
  Guard g(BITMAP_LOCK());
  fio::write_line(U, "");
  fio::write_line(U, INIZIO);
  for (int l = 1; l <= 4; ++l) {
    const MyBmp& b = MY_BMP(l);
    if (!b.CARICATA) continue;
    float wx1, wy1, wx2, wy2;
    XDC_GETWINDOW(b.CONTESTO, wx1, wy1, wx2, wy2);
    // A placement the reader would refuse is not written: the level is left out.
    if (!(std::isfinite(wx1) && std::isfinite(wy1) && std::isfinite(wx2) && std::isfinite(wy2))) continue;
    // The whole picture at its own size.
    int32_t x1, y1, x2, y2;
    XDC_GETVIEW(b.CONTESTO, x1, y1, x2, y2);
    XBMP tutta;
    const std::string nome = NOME_BMP_LIVELLO(FILE_VRL, l);
    bool salvata = XBMP_CAPTURE(b.CONTESTO, tutta, x1, y1, x2, y2) != 0 && XBMP_SAVE(tutta, nome);
    if (tutta.HBMP != 0) XBMP_DELETE(tutta);
    if (!salvata) continue;
    fio::write_line(U, "");
    fio::write_line(U, "@ Livello");
    std::string riga = " ";
    riga += std::to_string(l);
    fio::write_line(U, riga);
    fio::write_line(U, "@ nome della bitmap");
    riga = "  ";
    riga += nome;
    fio::write_line(U, riga);
    fio::write_line(U, "@ coordinate window");
    // xL, yT, xR and yT plus the picture's world height.
    fio::ListLine r;
    r.exact(wx1).exact(wy1).exact(wx2).exact(wy2);
    fio::write_line(U, r.str());
  }
  fio::write_line(U, FINE);
}

void READ_BMP_SELTRO(int U, char C) {
  Guard g(BITMAP_LOCK());
  const int livello_prima = DATAB.LIVELLO;
  const std::filesystem::path cartella = cartella_unita(U);
  // 1.
  RELEASEALLBITMAP();
  for (;;) {
    // 2.
    if (!SKIPCOMMENT(U, C)) break;
    // 3. The gear section's keyword ends the block.
    std::string riga;
    if (fio::read_line(U, riga) != 0) break;
    {
      std::string primo;
      std::size_t a = riga.find_first_not_of(" \t");
      if (a != std::string::npos) primo = riga.substr(a, riga.find_first_of(" \t,", a) - a);
      if (primo.size() > 30) primo.resize(30);
      for (char& ch : primo) ch = char(std::toupper(static_cast<unsigned char>(ch)));
      if (primo == "INGRANAGGI") break;
    }
    // 4. The same line as the level number.
    fio::backspace(U);
    int livello = 0;
    {
      fio::ListRead r(U);
      r >> livello;
      if (r.end() != 0) break;
    }
    if (livello < 1 || livello > 4) break;
    // 5. The picture's path.
    if (!SKIPCOMMENT(U, C)) break;
    if (fio::read_line(U, riga) != 0) break;
    std::string percorso(riga.size() + 1, ' ');
    STROPTIMIZE(riga, percorso);
    percorso = senza_blank(percorso);
    // 6. The placement.
    if (!SKIPCOMMENT(U, C)) break;
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    {
      fio::ListRead r(U);
      r >> v1 >> v2 >> v3 >> v4;
      if (r.end() != 0) break;
    }
    // A placement beyond a 4-byte real could not be shown nor saved: the block ends.
    if (!(std::isfinite(v1) && std::isfinite(v2) && std::isfinite(v3) && std::isfinite(v4))) break;
    // 7. Loaded at the saved placement; a missing picture leaves the level empty.
    const std::string nome = nome_semplice(percorso);
    if (nome.empty()) continue;
    DATAB.LIVELLO = livello;
    CARICABITMAP((cartella / nome).string());
    MyBmp& b = MY_BMP(livello);
    if (b.CARICATA) {
      XDC_SETWINDOW(b.CONTESTO, v1, v2, v3, v4);
      b.PRIMA_VOLTA = false;
    }
    DATAB.LIVELLO = livello_prima;
  }
  DATAB.LIVELLO = livello_prima;
}
