/*
 * Keeps pictures in memory behind integer handles, and loads, draws, captures, copies and saves
 * them. Calls look their handles up in one of two maps under a single lock, turn coordinates into
 * pixels with XDC_TODEVICE, and leave clipping, stretching and the raster operation to copia. The
 * variants taking real coordinates first convert them with XDC_TOPIXEL and then call their integer
 * counterparts. A picture lives from the call that stores it until XBMP_DELETE or XDC_RELEASE
 * erases its entry, so a caller must pair them.
 */
#include "wintoolkit/xbmp.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/units.h"

namespace {

// The objects behind the handles: bitmaps, and the pictures of off-screen contexts.
std::recursive_mutex oggetti_lock;
using Guard = std::lock_guard<std::recursive_mutex>;
// Both maps and the counter below are touched only with oggetti_lock held.
std::map<int32_t, platform::Pixmap> bitmaps;
std::map<int32_t, platform::Pixmap> contesti;
int32_t prossimo = 0;

// Bitmaps and contexts share this counter. It restarts before an int32_t could overflow, and as it
// is raised before it is returned, 0 is never handed out.
int32_t nuovo_handle() {
  if (prossimo >= 2000000000) prossimo = 0;
  return ++prossimo;
}

// Checked before a picture is resized to a size the caller gave, so a wild value fails the call
// instead of asking for a huge allocation.
constexpr int32_t LATO_MAX = 16384;  // largest picture side this toolkit makes

// The pointer leads into the map itself: it holds while other entries are added, but not once this
// one is erased, so use it only under the lock. Null for an unknown handle.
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

// The three combining operations clear the top byte and keep the 24 colour bits; any other code
// acts as a plain copy and passes the source through unchanged.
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
  // Only the destination may have a negative size; a source without a positive width and height is
  // refused.
  if (sw <= 0 || sh <= 0 || dw == 0 || dh == 0) return false;
  const int aw = std::abs(dw), ah = std::abs(dh);
  // A negative size extends left or up from the given point: dx 50 with dw -10 covers columns 40
  // to 49.
  const int x0 = dw < 0 ? dx + dw : dx, y0 = dh < 0 ? dy + dh : dy;
  for (int j = 0; j < ah; ++j) {
    const int ty = y0 + j;
    // Clipping skips the write but j keeps counting, so a picture partly off the destination keeps
    // its scale and position.
    if (ty < 0 || ty >= d.height) continue;
    const int jj = dh < 0 ? ah - 1 - j : j;
    // Samples at the middle of each destination pixel. Stretching 2 rows to 4 gives (1*2)/8,
    // (3*2)/8, (5*2)/8 and (7*2)/8, that is source rows 0, 0, 1, 1. The 64-bit product keeps large
    // sizes from overflowing.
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

// B is reset first, so a failed load leaves it empty. A bitmap it held before is not freed here:
// delete it first, or its handle is lost.
int32_t XBMP_LOAD(XBMP& B, std::string_view FILE, OptInt, OptInt W, OptInt H) {
  B = XBMP{};
  std::string n = nome(FILE);
  if (n.empty()) return 0;
  platform::Pixmap p;
  if (!platform::read_bmp_file(fio::host_path(n), p) || p.empty()) return 0;
  // Stretching needs both sizes given and positive; otherwise the picture keeps its own size.
  if (W && H && *W > 0 && *H > 0 && (*W != p.width || *H != p.height)) {
    if (*W > LATO_MAX || *H > LATO_MAX) return 0;
    platform::Pixmap q;
    q.resize(*W, *H);
    copia(p, 0, 0, p.width, p.height, q, 0, 0, q.width, q.height, SRCCOPY);
    p = std::move(q);
  }
  // The lock is taken only now, so reading and stretching the file do not hold up other threads.
  Guard g(oggetti_lock);
  B.HBMP = nuovo_handle();
  B.WIDTH = p.width;
  B.HEIGHT = p.height;
  bitmaps[B.HBMP] = std::move(p);
  return 1;
}

// Without a second corner the bitmap is drawn at its own pixel size. With one, the size is the
// difference of the two converted corners, so a second corner left of or above the first mirrors
// the picture.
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
  // Both W and H are needed to stretch; otherwise the bitmap takes the size of the rectangle. The
  // far corner is left out: X1 10 and X2 30 capture 20 columns.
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

// B is cleared only when a picture was really erased, so a second delete of the same B returns 0.
int32_t XBMP_DELETE(XBMP& B) {
  Guard g(oggetti_lock);
  if (bitmaps.erase(B.HBMP) == 0) return 0;
  B = XBMP{};
  return 1;
}

namespace {

// The colour tables of the pictures written below 24 bits, our own: black and white;
// the sixteen colours of the screen palette; those sixteen, a 6 x 6 x 6 cube and 24
// greys. Entries as the file holds them: 0x00RRGGBB.
std::vector<uint32_t> colour_table(int bits) {
  static const uint32_t SIXTEEN[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::vector<uint32_t> t;
  if (bits == 1) {
    t = {0x000000, 0xFFFFFF};
  } else if (bits == 4) {
    t.assign(SIXTEEN, SIXTEEN + 16);
  } else if (bits == 8) {
    t.assign(SIXTEEN, SIXTEEN + 16);
    // 16 screen colours, 216 cube entries and 24 greys fill exactly 256 places. The cube steps by
    // 51, so 5 * 51 reaches 255; the greys run from 8 to 238.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) t.push_back(uint32_t(r * 51) << 16 | uint32_t(g * 51) << 8 | uint32_t(b * 51));
    for (int k = 0; k < 24; ++k) {
      uint32_t v = uint32_t(8 + k * 10);
      t.push_back(v << 16 | v << 8 | v);
    }
  } else if (bits == 16) {
    t.assign(65536, 0);  // a 16-bit picture's table is left unfilled
  }
  return t;
}

// Squared distance over red, green and blue, scanning the whole table for each pixel. The first of
// equal matches wins: black in the 8-bit table is 0, although the cube holds it again at 16. An
// empty table gives 0.
int nearest(const std::vector<uint32_t>& t, uint32_t c) {
  int best = 0;
  long best_d = -1;
  for (std::size_t i = 0; i < t.size(); ++i) {
    long dr = long((c >> 16) & 255) - long((t[i] >> 16) & 255), dg = long((c >> 8) & 255) - long((t[i] >> 8) & 255),
         db = long(c & 255) - long(t[i] & 255);
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) best = int(i), best_d = d;
  }
  return best;
}

// Low byte first, as the BMP format wants on any host: 0x1234 is written as 34 12.
void le16(std::string& o, uint32_t v) {
  o += char(v & 255);
  o += char((v >> 8) & 255);
}
void le32(std::string& o, uint32_t v) {
  le16(o, v & 0xFFFF);
  le16(o, v >> 16);
}

}  // namespace

bool XBMP_SAVE(const XBMP& B, std::string_view FILE, OptInt BITS) {
  std::string n = nome(FILE);
  if (n.empty()) return false;
  platform::Pixmap pic;
  {
    // The picture is copied under the lock, so the slow encoding below works on a stable copy
    // while others go on drawing.
    Guard g(oggetti_lock);
    platform::Pixmap* b = bitmap_di(B.HBMP);
    if (!b || b->empty()) return false;
    pic = *b;
  }
  // 1.-3. The stored depth, colours and sizes.
  const int depth = BITS ? *BITS : platform::PIXMAP_BITS;
  // Rounds up to a depth the file can hold: 5 becomes 8, 17 becomes 24, and anything above 24
  // becomes 32.
  const int bits = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : depth <= 16 ? 16 : depth <= 24 ? 24 : 32;
  const std::vector<uint32_t> table = colour_table(bits);
  // Number of colour table entries, 2 to the power of bits; 24 and 32 bits have no table.
  const uint32_t c = bits < 24 ? uint32_t(1) << bits : 0;
  const uint32_t W = uint32_t(pic.width), H = uint32_t(pic.height);
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits need 15 bytes, and (120 + 31) /
  // 32 * 4 gives 16.
  const uint32_t row = ((W * uint32_t(bits) + 31) / 32) * 4, image = row * H;
  // 4. The headers, the colour table and the pixel rows, bottom row first.
  std::string head, info, px;
  head += "BM";
  // File size: 14 bytes of file header, 40 of picture header, the table at 4 bytes an entry, then
  // the pixels. The offset written below is the same sum without the pixels, so both must change
  // with the layout.
  le32(head, 14 + 40 + 4 * c + image);
  le16(head, 0);
  le16(head, 0);
  le32(head, 14 + 40 + 4 * c);
  le32(info, 40);
  le32(info, W);
  // A positive height tells readers that the rows are stored bottom up, which the loop over y
  // below must match.
  le32(info, H);
  le16(info, 1);
  le16(info, uint32_t(bits));
  le32(info, 0);
  le32(info, image);
  le32(info, 3780);
  le32(info, 3780);
  le32(info, c);
  le32(info, 0);
  for (uint32_t k = 0; k < c; ++k) le32(info, k < table.size() ? table[k] : 0);
  px.reserve(image);
  for (int y = int(H) - 1; y >= 0; --y) {
    // Starts zeroed: the padding and the fourth byte of a 32-bit pixel are never written, and the
    // 4-bit and 1-bit cases OR their bits in.
    std::string r(row, '\0');
    for (uint32_t x = 0; x < W; ++x) {
      const uint32_t v = pic.at(int(x), y) & 0xFFFFFF;
      switch (bits) {
        case 24: case 32: {
          const std::size_t at = std::size_t(x) * std::size_t(bits / 8);
          // Stored blue, green, red.
          r[at] = char(v & 255), r[at + 1] = char((v >> 8) & 255), r[at + 2] = char((v >> 16) & 255);
          break;
        }
        case 16: {
          // Keeps the top five bits of each colour, red highest: white 0xFFFFFF becomes 0x7FFF.
          const uint32_t w = ((v >> 19) & 31) << 10 | ((v >> 11) & 31) << 5 | ((v >> 3) & 31);
          r[2 * x] = char(w & 255), r[2 * x + 1] = char(w >> 8);
          break;
        }
        case 8: r[x] = char(nearest(table, v)); break;
        // Two pixels a byte, the even one in the high half.
        case 4: r[x / 2] = char(r[x / 2] | (nearest(table, v) << (x % 2 ? 0 : 4))); break;
        default:
          // Eight pixels a byte, the leftmost in the highest bit; a set bit means table entry 1,
          // white.
          if (nearest(table, v)) r[x / 8] = char(r[x / 8] | (0x80 >> (x % 8)));
          break;
      }
    }
    px += r;
  }
  // 5.-6. The file, replaced when it exists.
  // Written whole: a failed write keeps the file it replaces.
  return fio::write_file(n, head + info + px) == 0;
}

int32_t XBMP_LOADRES(XBMP& B, std::string_view NAME, OptInt, OptInt W, OptInt H, OptInt) {
  B = XBMP{};
  std::string n = nome(NAME);
  bool found = false;
  // The name is tried as given, then in the form bitmap_resource_name makes of it. From there on
  // the steps are those of XBMP_LOAD.
  std::string_view bytes = platform::find_resource(n, found);
  if (!found) bytes = platform::find_resource(platform::bitmap_resource_name(n), found);
  platform::Pixmap p;
  if (!found || !platform::read_bmp_bytes(bytes, p) || p.empty()) return 0;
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

int32_t XBMP_DRAW_W(XDC& D, const XBMP& B, float X, float Y, std::optional<float> X2, std::optional<float> Y2,
                    OptInt ROP) {
  int32_t a, b;
  XDC_TOPIXEL(D, X, Y, a, b);
  if (X2 && Y2) {
    int32_t c, d;
    XDC_TOPIXEL(D, *X2, *Y2, c, d);
    return XBMP_DRAW(D, B, a, b, c, d, ROP);
  }
  return XBMP_DRAW(D, B, a, b, {}, {}, ROP);
}

// For a size out of range D comes back reset, with no picture stored, so callers must check the
// handle. The last argument is not used.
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
  // View and window start with the same extent, W by H from the origin.
  XDC_SETVIEW(D, 0, 0, W, H);
  XDC_SETWINDOW(D, 0.0f, 0.0f, float(W), float(H));
  return D;
}

// Only the handle is cleared; the other fields of D stay as they were.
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
  // The corners are sorted before conversion, so the order in which the caller gives them does not
  // matter. The size is taken after conversion, in device pixels.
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
  // Otherwise an overlapping copy would read pixels it has just written: moving a row right by one
  // would smear its first pixel along it.
  if (s == d) {  // a copy within one picture reads a snapshot of it
    platform::Pixmap copia_sorgente = *s;
    return copia(copia_sorgente, sx, sy, sw, sh, *d, dx, dy, dw, dh, ROP.value_or(SRCCOPY)) ? 1 : 0;
  }
  return copia(*s, sx, sy, sw, sh, *d, dx, dy, dw, dh, ROP.value_or(SRCCOPY)) ? 1 : 0;
}

int32_t XDC_COPY_W(const XDC& SRC, float X1, float Y1, float X2, float Y2, XDC& DST, float DX1, float DY1,
                   std::optional<float> DX2, std::optional<float> DY2, OptInt ROP) {
  int32_t a, b, c, d, e, f;
  XDC_TOPIXEL(SRC, X1, Y1, a, b);
  XDC_TOPIXEL(SRC, X2, Y2, c, d);
  XDC_TOPIXEL(DST, DX1, DY1, e, f);
  if (DX2 && DY2) {
    int32_t g, h;
    XDC_TOPIXEL(DST, *DX2, *DY2, g, h);
    return XDC_COPY(SRC, a, b, c, d, DST, e, f, g, h, ROP);
  }
  return XDC_COPY(SRC, a, b, c, d, DST, e, f, {}, {}, ROP);
}

// Counts bitmaps and contexts together, so the count returns to its earlier value once everything
// made since has been deleted.
int XBMP_LIVE_OBJECTS() {
  Guard g(oggetti_lock);
  return int(bitmaps.size() + contesti.size());
}

// OUT receives a copy of its own, free to use after the lock is released; on failure it is left
// untouched.
bool XDC_READ(const XDC& D, platform::Pixmap& OUT) {
  Guard g(oggetti_lock);
  platform::Pixmap* c = contesto_di(D.HDC);
  if (!c) return false;
  OUT = *c;
  return true;
}

// F works on the stored picture itself with the lock held, so other threads wait until it returns.
// The lock is recursive, so F may call the functions here on the same thread, but it must not
// release this context or keep the reference.
bool XDC_WITH_PICTURE(const XDC& D, const std::function<void(platform::Pixmap&)>& F) {
  Guard g(oggetti_lock);
  platform::Pixmap* c = contesto_di(D.HDC);
  if (!c) return false;
  F(*c);
  return true;
}
