#include "wintoolkit/xbmp.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/bitmap.h"
#include "platform/units.h"

namespace {

// The objects behind the handles: bitmaps, and the pictures of off-screen contexts.
std::recursive_mutex oggetti_lock;
using Guard = std::lock_guard<std::recursive_mutex>;
std::map<int32_t, platform::Pixmap> bitmaps;
std::map<int32_t, platform::Pixmap> contesti;
int32_t prossimo = 0;

int32_t nuovo_handle() {
  if (prossimo >= 2000000000) prossimo = 0;
  return ++prossimo;
}

constexpr int32_t LATO_MAX = 16384;  // largest picture side this toolkit makes

platform::Pixmap* bitmap_di(int32_t h) {
  auto it = bitmaps.find(h);
  return it == bitmaps.end() ? nullptr : &it->second;
}
platform::Pixmap* contesto_di(int32_t h) {
  auto it = contesti.find(h);
  return it == contesti.end() ? nullptr : &it->second;
}

// A file name as the callers hold it: up to its first NUL, without trailing blanks.
std::string nome(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

uint32_t combina(uint32_t src, uint32_t dst, int32_t rop) {
  switch (rop) {
    case SRCPAINT: return (src | dst) & 0xFFFFFF;
    case SRCAND: return src & dst & 0xFFFFFF;
    case SRCINVERT: return (src ^ dst) & 0xFFFFFF;
    default: return src;
  }
}

// Copies the source rectangle (sx, sy, sw x sh, pixels outside the source read as
// black) into the destination rectangle (dx, dy, dw x dh), stretched by nearest
// pixel; a negative dw or dh mirrors. Pixels outside the destination are skipped.
// False when a size is 0.
bool copia(const platform::Pixmap& s, int sx, int sy, int sw, int sh, platform::Pixmap& d, int dx, int dy,
           int dw, int dh, int32_t rop) {
  if (sw <= 0 || sh <= 0 || dw == 0 || dh == 0) return false;
  const int aw = std::abs(dw), ah = std::abs(dh);
  const int x0 = dw < 0 ? dx + dw : dx, y0 = dh < 0 ? dy + dh : dy;
  for (int j = 0; j < ah; ++j) {
    const int ty = y0 + j;
    if (ty < 0 || ty >= d.height) continue;
    const int jj = dh < 0 ? ah - 1 - j : j;
    const int fy = sy + int((int64_t(2 * jj + 1) * sh) / (2 * int64_t(ah)));
    for (int i = 0; i < aw; ++i) {
      const int tx = x0 + i;
      if (tx < 0 || tx >= d.width) continue;
      const int ii = dw < 0 ? aw - 1 - i : i;
      const int fx = sx + int((int64_t(2 * ii + 1) * sw) / (2 * int64_t(aw)));
      uint32_t v = (fx >= 0 && fy >= 0 && fx < s.width && fy < s.height) ? s.at(fx, fy) : 0;
      d.at(tx, ty) = combina(v, d.at(tx, ty), rop);
    }
  }
  return true;
}

}  // namespace

int32_t XBMP_LOAD(XBMP& B, std::string_view FILE, OptInt, OptInt W, OptInt H) {
  B = XBMP{};
  std::string n = nome(FILE);
  if (n.empty()) return 0;
  platform::Pixmap p;
  if (!platform::read_bmp_file(fio::host_path(n), p) || p.empty()) return 0;
  if (W && H && *W > 0 && *H > 0 && (*W != p.width || *H != p.height)) {
    if (*W > LATO_MAX || *H > LATO_MAX) return 0;
    platform::Pixmap q;
    q.resize(*W, *H);
    copia(p, 0, 0, p.width, p.height, q, 0, 0, q.width, q.height, SRCCOPY);
    p = std::move(q);
  }
  Guard g(oggetti_lock);
  B.HBMP = nuovo_handle();
  B.WIDTH = p.width;
  B.HEIGHT = p.height;
  bitmaps[B.HBMP] = std::move(p);
  return 1;
}

int32_t XBMP_DRAW(XDC& D, const XBMP& B, int32_t X, int32_t Y, OptInt X2, OptInt Y2, OptInt ROP) {
  Guard g(oggetti_lock);
  platform::Pixmap* c = contesto_di(D.HDC);
  platform::Pixmap* b = bitmap_di(B.HBMP);
  if (!c || !b) return 0;
  int32_t dx, dy;
  XDC_TODEVICE(D, X, Y, dx, dy);
  int dw = b->width, dh = b->height;
  if (X2 && Y2) {
    int32_t ex, ey;
    XDC_TODEVICE(D, *X2, *Y2, ex, ey);
    dw = ex - dx;
    dh = ey - dy;
  }
  return copia(*b, 0, 0, b->width, b->height, *c, dx, dy, dw, dh, ROP.value_or(SRCCOPY)) ? 1 : 0;
}

int32_t XBMP_CAPTURE(const XDC& D, XBMP& B, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, OptInt W, OptInt H,
                     OptInt ROP) {
  Guard g(oggetti_lock);
  B = XBMP{};
  platform::Pixmap* c = contesto_di(D.HDC);
  if (!c) return 0;
  const bool stira = W && H;
  const int sw = std::abs(X2 - X1), sh = std::abs(Y2 - Y1);
  const int bw = stira ? *W : sw, bh = stira ? *H : sh;
  if (bw <= 0 || bh <= 0 || bw > LATO_MAX || bh > LATO_MAX) return 0;
  platform::Pixmap nuova;
  nuova.resize(bw, bh);
  int32_t ax, ay;
  XDC_TODEVICE(D, std::min(X1, X2), std::min(Y1, Y2), ax, ay);
  bool ok = copia(*c, ax, ay, sw, sh, nuova, 0, 0, bw, bh, ROP.value_or(SRCCOPY));
  B.HBMP = nuovo_handle();
  if (ok) {
    B.WIDTH = bw;
    B.HEIGHT = bh;
  }
  bitmaps[B.HBMP] = std::move(nuova);
  return ok ? 1 : 0;
}

int32_t XBMP_CAPTURE_W(const XDC& D, XBMP& B, float X1, float Y1, float X2, float Y2, OptInt W, OptInt H,
                       OptInt ROP) {
  int32_t a, b, c, d;
  XDC_TOPIXEL(D, X1, Y1, a, b);
  XDC_TOPIXEL(D, X2, Y2, c, d);
  return XBMP_CAPTURE(D, B, a, b, c, d, W, H, ROP);
}

int32_t XBMP_DELETE(XBMP& B) {
  Guard g(oggetti_lock);
  if (bitmaps.erase(B.HBMP) == 0) return 0;
  B = XBMP{};
  return 1;
}

bool XBMP_SAVE(const XBMP& B, std::string_view FILE, OptInt) {
  std::string n = nome(FILE);
  if (n.empty()) return false;
  Guard g(oggetti_lock);
  platform::Pixmap* b = bitmap_di(B.HBMP);
  if (!b || b->empty()) return false;
  return platform::write_bmp_file(fio::host_path(n), *b);
}

XDC& XDC_CREATE(XDC& D, int32_t W, int32_t H, const XDC*) {
  D = XDC{};
  if (W <= 0 || H <= 0 || W > LATO_MAX || H > LATO_MAX) return D;
  platform::Pixmap p;
  p.resize(W, H);
  {
    Guard g(oggetti_lock);
    D.HDC = nuovo_handle();
    contesti[D.HDC] = std::move(p);
  }
  XDC_SETVIEW(D, 0, 0, W, H);
  XDC_SETWINDOW(D, 0.0f, 0.0f, float(W), float(H));
  return D;
}

int32_t XDC_RELEASE(XDC& D) {
  Guard g(oggetti_lock);
  if (contesti.erase(D.HDC) == 0) return 0;
  D.HDC = 0;
  return 1;
}

int32_t XDC_COPY(const XDC& SRC, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, XDC& DST, int32_t DX1,
                 int32_t DY1, OptInt DX2, OptInt DY2, OptInt ROP) {
  Guard g(oggetti_lock);
  platform::Pixmap* s = contesto_di(SRC.HDC);
  platform::Pixmap* d = contesto_di(DST.HDC);
  if (!s || !d) return 0;
  int32_t sx, sy, ex, ey;
  XDC_TODEVICE(SRC, std::min(X1, X2), std::min(Y1, Y2), sx, sy);
  XDC_TODEVICE(SRC, std::max(X1, X2), std::max(Y1, Y2), ex, ey);
  const int sw = ex - sx, sh = ey - sy;
  int32_t dx, dy;
  int dw = sw, dh = sh;
  if (DX2 && DY2) {
    int32_t fx, fy;
    XDC_TODEVICE(DST, std::min(DX1, *DX2), std::min(DY1, *DY2), dx, dy);
    XDC_TODEVICE(DST, std::max(DX1, *DX2), std::max(DY1, *DY2), fx, fy);
    dw = fx - dx;
    dh = fy - dy;
  } else {
    XDC_TODEVICE(DST, DX1, DY1, dx, dy);
  }
  if (s == d) {  // a copy within one picture reads a snapshot of it
    platform::Pixmap copia_sorgente = *s;
    return copia(copia_sorgente, sx, sy, sw, sh, *d, dx, dy, dw, dh, ROP.value_or(SRCCOPY)) ? 1 : 0;
  }
  return copia(*s, sx, sy, sw, sh, *d, dx, dy, dw, dh, ROP.value_or(SRCCOPY)) ? 1 : 0;
}

int XBMP_LIVE_OBJECTS() {
  Guard g(oggetti_lock);
  return int(bitmaps.size() + contesti.size());
}

bool XDC_READ(const XDC& D, platform::Pixmap& OUT) {
  Guard g(oggetti_lock);
  platform::Pixmap* c = contesto_di(D.HDC);
  if (!c) return false;
  OUT = *c;
  return true;
}
