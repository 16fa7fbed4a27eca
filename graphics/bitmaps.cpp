#include "graphics/bitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/keys.h"
#include "app/cursor.h"
#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/bitmap.h"
#include "platform/readfile.h"
#include "platform/units.h"
#include "wintoolkit/xbmp.h"

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;


bool livello_valido(int l) { return l >= 1 && l <= 4; }

void dimensioni(const XDC& c, int32_t& bw, int32_t& bh) {
  int32_t x1, y1, x2, y2;
  XDC_GETVIEW(c, x1, y1, x2, y2);
  bw = x2 - x1;
  bh = y2 - y1;
}

void rilascia(int l) {
  MyBmp& b = MY_BMP(l);
  if (b.CARICATA) XDC_RELEASE(b.CONTESTO);
  b.CONTESTO = XDC{};
  b.CARICATA = false;
}

// Placement of a level's picture from its context's world window.
void posizione(const XDC& c, float& xl, float& xr, float& yb, float& yt) {
  float x1, y1, x2, y2;
  XDC_GETWINDOW(c, x1, y1, x2, y2);
  xl = x1;
  xr = x2;
  yt = y1;
  yb = 2 * y1 - y2;
}

std::string nome_file(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// A picture file whose header reads but claims a picture beyond the limits.
bool troppo_grande(std::string_view file) {
  std::string testa;
  if (fio::read_file(nome_file(file), testa, 64) != 0) return false;
  int w = 0, h = 0, bits = 0;
  return platform::bmp_header(testa, w, h, bits) &&
         (w > platform::BMP_LATO_MAX || h > platform::BMP_LATO_MAX ||
          static_cast<long long>(w) * h > platform::BMP_PIXEL_MAX);
}

}  // namespace

std::recursive_mutex& BITMAP_LOCK() {
  static std::recursive_mutex m;
  return m;
}

void VIEW2WND(int32_t PX, int32_t PY, float& X, float& Y) {
  double x, y;
  gfx::device().view_to_world(PX, PY, x, y);
  X = float(x);
  Y = float(y);
}

void WND2VIEW(float X, float Y, int32_t& PX, int32_t& PY) {
  int vx, vy;
  gfx::device().world_to_view(X, Y, vx, vy);
  PX = vx;
  PY = vy;
}

void CARICABITMAP(std::string_view FILE) {
  Guard g(BITMAP_LOCK());
  const int l = DATAB.LIVELLO;
  if (!livello_valido(l)) return;
  MyBmp& b = MY_BMP(l);
  // 1.-2.
  b.PRIMA_VOLTA = true;
  rilascia(l);
  // 3. A header claiming a picture beyond the limits is refused before any pixel is
  // decoded.
  if (troppo_grande(FILE)) {
    ERRORE("Bitmap troppo grande: al massimo " + std::to_string(platform::BMP_PIXEL_MAX) + " pixel, " +
           std::to_string(platform::BMP_LATO_MAX) + " per lato\n" + nome_file(FILE));
    return;
  }
  XBMP bmp;
  if (XBMP_LOAD(bmp, FILE) == 0) {
    FILE_NON_LETTO(nome_file(FILE));
    return;
  }
  // 4.-5.
  XDC_CREATE(b.CONTESTO, bmp.WIDTH, bmp.HEIGHT);
  if (b.CONTESTO.HDC != 0) {
    XBMP_DRAW(b.CONTESTO, bmp, 0, 0);
    b.CARICATA = true;
  }
  // 6. From now on only the context holds the picture.
  XBMP_DELETE(bmp);
}

void RELEASEBITMAP() {
  Guard g(BITMAP_LOCK());
  if (livello_valido(DATAB.LIVELLO)) rilascia(DATAB.LIVELLO);
}

void RELEASEALLBITMAP() {
  Guard g(BITMAP_LOCK());
  for (int l = 1; l <= 4; ++l) rilascia(l);
}

// Each level owns its picture: the target gets a context of its own with a copy of
// the source's pixels, so that releasing either level leaves the other intact.
void COPYBITMAP(int32_t SORGENTE, int32_t DESTINAZIONE) {
  Guard g(BITMAP_LOCK());
  if (!livello_valido(SORGENTE) || !livello_valido(DESTINAZIONE) || SORGENTE == DESTINAZIONE) return;
  const MyBmp& s = MY_BMP(SORGENTE);
  MyBmp& d = MY_BMP(DESTINAZIONE);
  rilascia(DESTINAZIONE);
  d.PRIMA_VOLTA = s.PRIMA_VOLTA;
  if (!s.CARICATA) return;
  int32_t bw, bh;
  dimensioni(s.CONTESTO, bw, bh);
  XDC_CREATE(d.CONTESTO, bw, bh);
  if (d.CONTESTO.HDC == 0) return;
  XDC origine = s.CONTESTO;  // copied pixel for pixel, whatever the placement
  XDC_SETWINDOW(origine, 0, 0, float(bw), float(bh));
  XDC_COPY(origine, 0, 0, bw, bh, d.CONTESTO, 0, 0);
  float x1, y1, x2, y2;
  XDC_GETWINDOW(s.CONTESTO, x1, y1, x2, y2);
  XDC_SETWINDOW(d.CONTESTO, x1, y1, x2, y2);
  d.CARICATA = true;
}

void PRENDI_BITMAP(FArray<MyBmp, Dim<1, 4>>& TENUTE) {
  Guard g(BITMAP_LOCK());
  for (int l = 1; l <= 4; ++l) {
    TENUTE(l) = MY_BMP(l);
    MY_BMP(l) = MyBmp{};
  }
}

void RIMETTI_BITMAP(FArray<MyBmp, Dim<1, 4>>& TENUTE) {
  Guard g(BITMAP_LOCK());
  for (int l = 1; l <= 4; ++l) {
    rilascia(l);
    MY_BMP(l) = TENUTE(l);
    TENUTE(l) = MyBmp{};
  }
}

void SETBITMAPFIRST(bool PRIMA) {
  Guard g(BITMAP_LOCK());
  if (livello_valido(DATAB.LIVELLO)) MY_BMP(DATAB.LIVELLO).PRIMA_VOLTA = PRIMA;
}

bool POSIZIONE_BMP(float& XL, float& XR, float& YB, float& YT) {
  Guard g(BITMAP_LOCK());
  const int l = DATAB.LIVELLO;
  if (!livello_valido(l) || !MY_BMP(l).CARICATA) return false;
  posizione(MY_BMP(l).CONTESTO, XL, XR, YB, YT);
  return true;
}

void DISPLAYBITMAP() {
  Guard g(BITMAP_LOCK());
  const int l = DATAB.LIVELLO;
  if (!livello_valido(l) || !MY_BMP(l).CARICATA) return;
  MyBmp& b = MY_BMP(l);
  XDC& c = b.CONTESTO;
  int32_t bw, bh;
  dimensioni(c, bw, bh);
  if (bw <= 0 || bh <= 0) return;
  // 1. The view in pixels.
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  int32_t p1x, p1y, p2x, p2y;
  WND2VIEW(xmin, ymin, p1x, p1y);
  WND2VIEW(xmax, ymax, p2x, p2y);
  const int32_t VW = std::abs(p2x - p1x), VH = std::abs(p2y - p1y);
  XBMP mostra;
  int32_t sx = 0, sy = 0;  // destination, viewport pixels
  bool fatta = false;
  if (b.PRIMA_VOLTA || BLOCCA_BMP) {
    // 2. A new placement from the current view.
    b.PRIMA_VOLTA = false;
    float xl, yt, xr, yb;
    if (TIPO_VIS_BMP == 0) {
      const float sxs = float(VW) / float(bw), sys = float(VH) / float(bh);
      const float s = sys > sxs ? sxs : sys;
      const int32_t u = int32_t(float(bw) * s), t = int32_t(float(bh) * s);
      const int32_t ox = (VW - u) / 2, oy = (VH - t) / 2;
      VIEW2WND(ox, oy, xl, yt);
      VIEW2WND(ox + u, oy + t, xr, yb);
      XDC_SETWINDOW(c, xl, yt, xr, 2 * yt - yb);
      fatta = XBMP_CAPTURE(c, mostra, 0, 0, bw, bh, u, t) != 0;
      sx = ox;
      sy = oy;
    } else {
      VIEW2WND(0, 0, xl, yt);
      VIEW2WND(bw, bh, xr, yb);
      XDC_SETWINDOW(c, xl, yt, xr, 2 * yt - yb);
      fatta = XBMP_CAPTURE(c, mostra, 0, 0, std::min(VW, bw), std::min(VH, bh)) != 0;
    }
  } else {
    // 3. The stored placement: the part of the picture inside the view, so that the
    // picture follows the mechanism through zoom and pan. A placement wholly outside
    // the view shows nothing.
    float xL, xR, yB, yT;
    posizione(c, xL, xR, yB, yT);
    const float xl = std::max(xmin, xL), xr = std::min(xmax, xR);
    const float yt = std::min(ymax, yT), yb = std::max(ymin, yB);
    if (!(xl < xr) || !(yb < yt)) return;
    int32_t ax, ay, cx, cy;
    WND2VIEW(xl, yt, ax, ay);
    WND2VIEW(xr, yb, cx, cy);
    sx = std::min(ax, cx);
    sy = std::min(ay, cy);
    const int32_t w = std::abs(cx - ax), h = std::abs(cy - ay);
    if (w <= 0 || h <= 0) return;
    fatta = XBMP_CAPTURE_W(c, mostra, xl, 2 * yT - yt, xr, 2 * yT - yb, w, h) != 0;
  }
  // 4. Shown through the scratch file; with the pictures hidden only the placement
  // is kept.
  if (fatta && VISUALIZZA_BMP) {
    // The picture to show is handed to the run-time's image display through a scratch
    // file of the run in the working directory.
    const std::string file = SCRATCH_NAME(SCR_BMP);
    const bool salvata = SCRATCH_FREE(file) && XBMP_SAVE(mostra, file);
    if (salvata) SCRATCH_LISTED(file);
    XBMP_DELETE(mostra);
    if (salvata) gfx::device().show_bitmap_file(file, sx, sy);
  }
  if (mostra.HBMP != 0) XBMP_DELETE(mostra);
}

// The request is recorded before the key wakes the program thread, which reads it.
void SETSCALEBMPFLAG() {
  SCALA_BMP = true;
  CHPRES(char(TASTO_SCALA_BMP));
}

void RESETSCALEBMPFLAG() { SCALA_BMP = false; }

void SCALEBITMAP(bool& FATTO) {
  FATTO = false;
  // 1.
  {
    Guard g(BITMAP_LOCK());
    const int l = DATAB.LIVELLO;
    if (!SCALA_BMP || !livello_valido(l) || !MY_BMP(l).CARICATA) return;
    SCALA_BMP = false;
  }
  constexpr char ESC = 27;
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  // 2.-3. The point P of the picture and its new position Q.
  float px = (xmin + xmax) / 2, py = (ymin + ymax) / 2;
  char k = 0;
  VCURSR(1, "SELEZIONA IL PUNTO DELLA BITMAP", px, py, k);
  if (k == ESC) return;
  float qx = px, qy = py;
  VCURSR(6, "SELEZIONA LA NUOVA POSIZIONE DEL PUNTO", qx, qy, k);
  if (k == ESC) return;
  FATTO = true;
  // 4.-5. A segment on the picture and its new length; Escape gives a pure move.
  float s = 1.0f;
  for (;;) {
    float ax = px, ay = py;
    VCURSR(1, "SCALA: I ESTREMO SEGMENTO DELLA BMP", ax, ay, k);
    if (k == ESC) break;
    float bx = ax, by = ay;
    VCURSR(6, "SCALA: II ESTREMO SEGMENTO DELLA BMP", bx, by, k);
    if (k == ESC) break;
    const float ab = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    if (ab <= 1e-6f) continue;
    float cx = ax, cy = ay;
    VCURSR(1, "SCALA: I ESTREMO NUOVO SEGMENTO DELLA BMP", cx, cy, k);
    if (k == ESC) break;
    float dx = cx, dy = cy;
    VCURSR(6, "SCALA: II ESTREMO NUOVO SEGMENTO DELLA BMP", dx, dy, k);
    if (k == ESC) break;
    s = std::sqrt(((dx - cx) * (dx - cx) + (dy - cy) * (dy - cy)) / ab);
    break;
  }
  // 6. Scaled by s about P, P carried to Q.
  Guard g(BITMAP_LOCK());
  const int l = DATAB.LIVELLO;
  if (!livello_valido(l) || !MY_BMP(l).CARICATA) return;  // released meanwhile
  float xL, xR, yB, yT;
  posizione(MY_BMP(l).CONTESTO, xL, xR, yB, yT);
  const float nxL = qx - s * (px - xL), nxR = qx + s * (xR - px);
  const float nyT = qy - s * (py - yT), nyB = qy + s * (yB - py);
  XDC_SETWINDOW(MY_BMP(l).CONTESTO, nxL, nyT, nxR, 2 * nyT - nyB);
}

void RESET_BITMAPS() {
  Guard g(BITMAP_LOCK());
  for (int l = 1; l <= 4; ++l) {
    rilascia(l);
    MY_BMP(l).PRIMA_VOLTA = true;
  }
  VISUALIZZA_BMP = true;
  BLOCCA_BMP = false;
  TIPO_VIS_BMP = 0;
  SCALA_BMP = false;
}
