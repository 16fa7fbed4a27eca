/*
 * Draws lines, shapes, text and single pixels into the picture of a device context, and keeps the
 * pens, brushes and fonts used for it. World coordinates are turned into view pixels by px, and
 * view pixels into device pixels by dev, so the _W drawing calls only convert and hand over to
 * their integer counterparts. The chosen pen, brush, font and text colour live in the XDC, while
 * the current position, background, raster operation and clip are kept here per HDC. Drawing calls
 * resolve their tools first and then work through on_picture, which holds the lock. XDC_LINETO and
 * XDC_TEXTBOX start at the current position and move it, so their order matters.
 */
#include "wintoolkit/xdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/bitmap.h"
#include "wintoolkit/xbmp.h"

namespace {

// What a device context keeps besides its picture: the current position (device
// pixels), background mode and colour, line raster operation, text alignment, clip.
struct DcState {
  int x = 0, y = 0;
  int bkmode = 2, bkcolor = 0xFFFFFF;
  platform::DrawState draw;
};

// Guards the maps, the handle counter and the font cache below. Being recursive, it can be taken
// again by the thread that already holds it.
std::recursive_mutex lock;
using Guard = std::lock_guard<std::recursive_mutex>;
std::map<int32_t, DcState> states;
struct PenObj {
  platform::DrawPen pen;
  // Set for thick pens of a style other than 0 or 5, and reported by XPEN_GEOMETRIC.
  bool geometric = false;
};
std::map<int32_t, PenObj> pens;
std::map<int32_t, platform::DrawBrush> brushes;
std::map<int32_t, platform::DrawFont> fonts;
// One counter serves pens, brushes and fonts, so their handles do not coincide. It is raised
// before use: the first handle is 0x10001, and 0 is left free to mean no font.
int32_t next_object = 0x10000;

// The font cache: six slots of a description, its handle and its age.
struct Slot {
  XLOGFONT desc;
  // A used slot with handle 0 stands for a font that could not be made. The age counts the
  // successful requests since the slot was last asked for.
  int32_t handle = 0, age = 0;
  bool used = false;
};
Slot cache[6];
int slots_used = 0;

int32_t new_handle() { return ++next_object; }

// The first use of a context creates its entry with the defaults. References stay valid when
// others are added, because a std::map does not move its elements.
DcState& state(int32_t hdc) { return states[hdc]; }

// Swaps the red and blue bytes between the caller's order, red lowest, and the picture's, red
// highest: 0x0000FF becomes 0xFF0000. The top byte is dropped.
uint32_t rgb(int32_t c) {
  uint32_t v = uint32_t(c);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
// The same swap in the other direction, for colours read from the picture.
int32_t colorref(uint32_t p) { return int32_t(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF)); }

PenObj make_pen(const XPEN& d) {
  PenObj o;
  o.pen.rgb = rgb(d.COLOR);
  o.pen.style = d.STYLE;
  o.pen.width = std::max(d.WIDTH, 1);
  // A width below 2 makes a one-pixel cosmetic pen even when dashed: style 1 with width 1 is
  // cosmetic, with width 3 geometric.
  if (d.WIDTH < 2 && d.STYLE >= 0) {
    o.pen.cosmetic = true;
  } else {
    o.pen.cosmetic = false;
    o.geometric = !(d.STYLE == 0 || d.STYLE == 5);  // thick dashed or dotted lines
  }
  return o;
}

// A pen passed with the call takes the place of the context's own. Style -1 means that COLOR holds
// a handle from XPEN_CREATE; a handle no longer in the map gives a default pen and no error.
platform::DrawPen pen_of(const XDC& D, const XPEN* given) {
  XPEN d = given ? *given : XPEN{D.PEN_STYLE, D.PEN_WIDTH, D.PEN_COLOR};
  Guard g(lock);
  if (d.STYLE == -1) {
    auto it = pens.find(d.COLOR);
    return it == pens.end() ? platform::DrawPen{} : it->second.pen;
  }
  return make_pen(d).pen;
}

platform::DrawBrush brush_of(const XDC& D, const XBRUSH* given) {
  XBRUSH d = given ? *given : XBRUSH{D.BRUSH_STYLE, D.BRUSH_COLOR, D.BRUSH_HATCH};
  Guard g(lock);
  if (d.STYLE == -1) {
    auto it = brushes.find(d.COLOR);
    // An unknown handle gives a brush of style 1, not the context's colour.
    return it == brushes.end() ? platform::DrawBrush{0, 1, 0} : it->second;
  }
  return {rgb(d.COLOR), d.STYLE, d.HATCH};
}

// The font may have left the cache since it was chosen; the text is then drawn with a default
// font.
platform::DrawFont font_of(const XDC& D) {
  Guard g(lock);
  auto it = fonts.find(D.FONT);
  return it == fonts.end() ? platform::DrawFont{} : it->second;
}

// Runs f on the context's picture with its state; 0 when the context is not live.
template <class F>
int32_t on_picture(const XDC& D, F&& f) {
  Guard g(lock);
  DcState& s = state(D.HDC);
  int32_t r = 0;
  if (!XDC_WITH_PICTURE(D, [&](platform::Pixmap& p) { r = f(p, s); })) return 0;
  return r;
}

// Goes through int32_t locals because the callers keep device coordinates as int, the type the
// platform calls take.
void dev(const XDC& D, int32_t x, int32_t y, int& dx, int& dy) {
  int32_t a, b;
  XDC_TODEVICE(D, x, y, a, b);
  dx = a, dy = b;
}

void px(const XDC& D, float x, float y, int32_t& a, int32_t& b) { XDC_TOPIXEL(D, x, y, a, b); }

// Trailing blanks are padding and are cut unless the caller asks for the full text.
std::string used(std::string_view t, OptBool full) {
  if (full && *full) return std::string(t);
  std::size_t n = t.size();
  while (n > 0 && t[n - 1] == ' ') --n;
  return std::string(t.substr(0, n));
}

}  // namespace

// Clamps each part to 0..255 and puts red in the lowest byte: XRGB(300, -5, 16) is 255 + 0 + 16 *
// 65536 = 1048831.
int32_t XRGB(int32_t R, int32_t G, int32_t B) {
  return std::clamp(R, 0, 255) + 256 * std::clamp(G, 0, 255) + 65536 * std::clamp(B, 0, 255);
}

// Sizes the world window from the view, so the view size must be set beforehand and the scale set
// again after it changes. For a view 960 pixels wide, S = -1 gives 960 (pixels), -2 gives 254
// (millimetres), -3 gives 10 (inches) and -4 gives 720 (points), all at 96 pixels per inch.
int32_t XDC_SETSCALE(XDC& D, float X, float Y, float S, std::optional<float> SY) {
  constexpr float DPI = 96.0f;
  D.WINDOW_X = X;
  D.WINDOW_Y = Y;
  const float vw = float(D.VIEW_WIDTH), vh = float(D.VIEW_HEIGHT);
  if (S == -1.0f) {
    D.WINDOW_WIDTH = vw, D.WINDOW_HEIGHT = vh;
  } else if (S == -2.0f) {
    D.WINDOW_WIDTH = vw * 25.4f / DPI, D.WINDOW_HEIGHT = vh * 25.4f / DPI;
  } else if (S == -3.0f) {
    D.WINDOW_WIDTH = vw / DPI, D.WINDOW_HEIGHT = vh / DPI;
  } else if (S == -4.0f) {
    D.WINDOW_WIDTH = vw * 72.0f / DPI, D.WINDOW_HEIGHT = vh * 72.0f / DPI;
  } else {
    // Any other S is the number of world units per pixel, its sign ignored: 0.5 makes 960 pixels
    // 480 units wide. SY gives the height a scale of its own.
    D.WINDOW_WIDTH = vw * std::fabs(S);
    D.WINDOW_HEIGHT = vh * std::fabs(SY ? *SY : S);
  }
  return int32_t(DPI);
}

void XDC_TOPIXELS(const XDC& D, int32_t N, std::span<const float> XY, std::span<int32_t> P) {
  // Stops quietly at the shorter span: with N = 3 and five floats only two points are converted,
  // as the third lacks its y.
  for (int32_t i = 0; i < N && std::size_t(2 * i + 1) < XY.size() && std::size_t(2 * i + 1) < P.size(); ++i)
    XDC_TOPIXEL(D, XY[std::size_t(2 * i)], XY[std::size_t(2 * i + 1)], P[std::size_t(2 * i)], P[std::size_t(2 * i + 1)]);
}

void XDC_TOWORLDS(const XDC& D, int32_t N, std::span<const int32_t> P, std::span<float> XY) {
  for (int32_t i = 0; i < N && std::size_t(2 * i + 1) < XY.size() && std::size_t(2 * i + 1) < P.size(); ++i)
    XDC_TOWORLD(D, P[std::size_t(2 * i)], P[std::size_t(2 * i + 1)], XY[std::size_t(2 * i)], XY[std::size_t(2 * i + 1)]);
}

void XDC_FROMDEVICE(const XDC& D, int32_t DX, int32_t DY, int32_t& PX, int32_t& PY) {
  PX = DX - D.VIEW_LEFT;
  PY = DY - D.VIEW_TOP;
}

// The view offset is added after scaling; XDC_DEVICETOWORLD takes it off before scaling back.
void XDC_WORLDTODEVICE(const XDC& D, float X, float Y, int32_t& DX, int32_t& DY) {
  XDC_TOPIXEL(D, X, Y, DX, DY);
  DX += D.VIEW_LEFT;
  DY += D.VIEW_TOP;
}

void XDC_DEVICETOWORLD(const XDC& D, int32_t DX, int32_t DY, float& X, float& Y) {
  int32_t a, b;
  XDC_FROMDEVICE(D, DX, DY, a, b);
  XDC_TOWORLD(D, a, b, X, Y);
}

// A missing style or width is reset to 0, not kept from the previous pen.
void XDC_SETPEN(XDC& D, int32_t COLOR, OptInt STYLE, OptInt WIDTH) {
  D.PEN_STYLE = STYLE.value_or(0);
  D.PEN_WIDTH = WIDTH.value_or(0);
  D.PEN_COLOR = COLOR;
}
void XDC_SETPENDESC(XDC& D, const XPEN& PEN) { XDC_SETPEN(D, PEN.COLOR, PEN.STYLE, PEN.WIDTH); }
// Style -1 marks the colour field as a handle. It is looked up at each drawing call, so the pen
// has to exist for as long as it is selected.
void XDC_SETPENHANDLE(XDC& D, int32_t PEN) { XDC_SETPEN(D, PEN, -1, 0); }
void XDC_SETBRUSH(XDC& D, int32_t COLOR, OptInt STYLE, OptInt HATCH) {
  D.BRUSH_STYLE = STYLE.value_or(0);
  D.BRUSH_COLOR = COLOR;
  D.BRUSH_HATCH = HATCH.value_or(0);
}
void XDC_SETBRUSHDESC(XDC& D, const XBRUSH& BRUSH) { XDC_SETBRUSH(D, BRUSH.COLOR, BRUSH.STYLE, BRUSH.HATCH); }
void XDC_SETBRUSHHANDLE(XDC& D, int32_t BRUSH) { XDC_SETBRUSH(D, BRUSH, -1, 0); }
void XDC_SETTEXTCOLOR(XDC& D, int32_t COLOR) { D.TEXT_COLOR = COLOR; }

int32_t XDC_SETFONT(XDC& D, std::string_view FACE, int32_t HEIGHT, OptInt ANGLE, OptInt WIDTH, OptInt WEIGHT,
                    OptBool ITALIC, OptBool UNDERLINE, OptBool STRIKEOUT) {
  XLOGFONT f;
  // Stored negative, the Windows way of giving the character height without internal leading.
  f.HEIGHT = -HEIGHT;
  if (ANGLE) f.ESCAPEMENT = f.ORIENTATION = *ANGLE;
  if (WIDTH) f.WIDTH = -std::abs(*WIDTH);
  if (WEIGHT) f.WEIGHT = *WEIGHT;
  f.ITALIC = ITALIC && *ITALIC;
  f.UNDERLINE = UNDERLINE && *UNDERLINE;
  f.STRIKEOUT = STRIKEOUT && *STRIKEOUT;
  std::size_t n = FACE.size();
  while (n > 0 && FACE[n - 1] == ' ') --n;
  f.FACE = std::string(FACE.substr(0, n));
  int32_t h = XFONT_CREATE(f);
  // On failure the context keeps the font it had.
  if (h == 0) return 0;
  D.FONT = h;
  return 1;
}

// Scales world sizes to pixels and rounds them: a height of 12 in a window 300 high over a 600
// pixel view gives 24. A window of size 0 gives 0 and avoids the division.
int32_t XDC_SETFONT_W(XDC& D, std::string_view FACE, float HEIGHT, OptInt ANGLE, std::optional<float> WIDTH,
                      OptInt WEIGHT, OptBool ITALIC, OptBool UNDERLINE, OptBool STRIKEOUT) {
  auto scale = [](float v, int32_t view, float window) {
    return window == 0 ? 0 : int32_t(std::lround(std::fabs(v * float(view) / window)));
  };
  OptInt w;
  if (WIDTH) w = scale(*WIDTH, D.VIEW_WIDTH, D.WINDOW_WIDTH);
  return XDC_SETFONT(D, FACE, scale(HEIGHT, D.VIEW_HEIGHT, D.WINDOW_HEIGHT), ANGLE, w, WEIGHT, ITALIC, UNDERLINE,
                     STRIKEOUT);
}

int32_t XPEN_CREATE(const XPEN& PEN) {
  // A description that already wraps a handle returns that handle, so no second object exists and
  // deleting either name deletes the same pen.
  if (PEN.STYLE == -1) return PEN.COLOR;
  Guard g(lock);
  int32_t h = new_handle();
  pens[h] = make_pen(PEN);
  return h;
}

void XPEN_DELETE(int32_t PEN) {
  Guard g(lock);
  pens.erase(PEN);
}

bool XPEN_GEOMETRIC(int32_t PEN) {
  Guard g(lock);
  auto it = pens.find(PEN);
  return it != pens.end() && it->second.geometric;
}

int32_t XBRUSH_CREATE(const XBRUSH& BRUSH) {
  if (BRUSH.STYLE == -1) return BRUSH.COLOR;
  Guard g(lock);
  int32_t h = new_handle();
  brushes[h] = {rgb(BRUSH.COLOR), BRUSH.STYLE, BRUSH.HATCH};
  return h;
}

void XBRUSH_DELETE(int32_t BRUSH) {
  Guard g(lock);
  brushes.erase(BRUSH);
}

// Returns the handle of a font matching F, from the cache if possible, or 0 when the face does not
// exist. At most six fonts are alive at a time, so a later request can end the life of an earlier
// handle; XFONT_LIVE tells whether one still counts.
int32_t XFONT_CREATE(const XLOGFONT& F) {
  Guard g(lock);
  // 1. A cached font like the request.
  for (Slot& s : cache) {
    if (!s.used || !(s.desc == F) || s.handle == 0) continue;
    // Every used slot grows older and the one just hit then returns to 0, so the highest age marks
    // the font unused for longest.
    for (Slot& o : cache)
      if (o.used) ++o.age;
    s.age = 0;
    return s.handle;
  }
  // 2. A free slot, else the oldest (the first of equals), whose font goes.
  Slot* slot = nullptr;
  if (slots_used < 6) {
    slot = &cache[slots_used++];
  } else {
    slot = &cache[0];
    for (Slot& s : cache)
      if (s.age > slot->age) slot = &s;
    // A slot left by a failed request has handle 0, which is not in the map, so erasing it does
    // nothing.
    fonts.erase(slot->handle);
  }
  // 3. The new font; one that cannot be made leaves the slot to be taken first.
  slot->used = true;
  if (!platform::font_exists(F.FACE)) {
    slot->handle = 0;
    slot->desc = XLOGFONT{};
    slot->desc.FACE = std::string("\x01", 1);  // matches no request
    slot->age = 2147483635;
    return 0;
  }
  platform::DrawFont f;
  f.face = F.FACE;
  // Drops the sign that XDC_SETFONT puts on height and width, so the platform font holds plain
  // sizes.
  f.height = std::abs(F.HEIGHT);
  f.width = std::abs(F.WIDTH);
  f.escapement = F.ESCAPEMENT;
  f.weight = F.WEIGHT > 0 ? F.WEIGHT : 400;
  f.italic = F.ITALIC;
  f.underline = F.UNDERLINE;
  f.strike = F.STRIKEOUT;
  slot->handle = new_handle();
  fonts[slot->handle] = f;
  slot->desc = F;
  // The loop ages the new slot too, so its age may be set to 0 only afterwards.
  for (Slot& o : cache)
    if (o.used) ++o.age;
  slot->age = 0;
  return slot->handle;
}

bool XFONT_LIVE(int32_t FONT) {
  Guard g(lock);
  return fonts.count(FONT) != 0;
}

// Returns the former mode so that the caller can restore it; XDC_SETROP and XDC_SETBKCOLOR do
// likewise.
int32_t XDC_SETBKMODE(XDC& D, int32_t MODE) {
  Guard g(lock);
  int32_t before = state(D.HDC).bkmode;
  state(D.HDC).bkmode = MODE;
  return before;
}

int32_t XDC_SETROP(XDC& D, int32_t ROP) {
  Guard g(lock);
  int32_t before = state(D.HDC).draw.rop;
  state(D.HDC).draw.rop = ROP;
  return before;
}

int32_t XDC_SETBKCOLOR(XDC& D, int32_t COLOR) {
  Guard g(lock);
  int32_t before = state(D.HDC).bkcolor;
  state(D.HDC).bkcolor = COLOR;
  return before;
}

int32_t XDC_MOVETO(XDC& D, int32_t X, int32_t Y) {
  Guard g(lock);
  DcState& s = state(D.HDC);
  // The position is stored in device pixels, so moving the view afterwards leaves it where it was
  // on the picture.
  dev(D, X, Y, s.x, s.y);
  return 1;
}

int32_t XDC_MOVETO_W(XDC& D, float X, float Y) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_MOVETO(D, a, b);
}

int32_t XDC_MOVEREL(XDC& D, int32_t DX, int32_t DY) {
  Guard g(lock);
  DcState& s = state(D.HDC);
  // A distance needs no view offset, so it is added directly to the device position.
  s.x += DX;
  s.y += DY;
  return 1;
}

int32_t XDC_GETPOS(const XDC& D, int32_t& X, int32_t& Y) {
  Guard g(lock);
  DcState& s = state(D.HDC);
  XDC_FROMDEVICE(D, s.x, s.y, X, Y);
  return 1;
}

// Draws from the current position and leaves it at the end point, so successive calls form a
// connected line. If the context is not live the position does not move.
int32_t XDC_LINETO(XDC& D, int32_t X, int32_t Y, const XPEN* PEN) {
  const platform::DrawPen pen = pen_of(D, PEN);
  int x, y;
  dev(D, X, Y, x, y);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    platform::draw_line(p, s.draw, s.x, s.y, x, y, pen);
    s.x = x, s.y = y;
    return 1;
  });
}

int32_t XDC_LINETO_W(XDC& D, float X, float Y, const XPEN* PEN) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_LINETO(D, a, b, PEN);
}

int32_t XDC_LINEREL(XDC& D, int32_t DX, int32_t DY, const XPEN* PEN) {
  int32_t x, y;
  // XDC_GETPOS takes the view offset off and XDC_LINETO adds it again, so the two cancel out.
  XDC_GETPOS(D, x, y);
  return XDC_LINETO(D, x + DX, y + DY, PEN);
}

int32_t XDC_LINE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN) {
  XDC_MOVETO(D, X1, Y1);
  return XDC_LINETO(D, X2, Y2, PEN);
}

int32_t XDC_LINE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN) {
  XDC_MOVETO_W(D, X1, Y1);
  return XDC_LINETO_W(D, X2, Y2, PEN);
}

int32_t XDC_RECTANGLE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN, const XBRUSH* BRUSH) {
  const platform::DrawPen pen = pen_of(D, PEN);
  const platform::DrawBrush brush = brush_of(D, BRUSH);
  int l, t, r, b;
  // The corners are sorted first, so callers may give any two opposite ones in either order.
  dev(D, std::min(X1, X2), std::min(Y1, Y2), l, t);
  dev(D, std::max(X1, X2), std::max(Y1, Y2), r, b);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    platform::draw_rect(p, s.draw, l, t, r, b, &pen, &brush);
    return 1;
  });
}

int32_t XDC_RECTANGLE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN, const XBRUSH* BRUSH) {
  int32_t a, b, c, d;
  px(D, X1, Y1, a, b);
  px(D, X2, Y2, c, d);
  return XDC_RECTANGLE(D, a, b, c, d, PEN, BRUSH);
}

int32_t XDC_FILLRECT(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XBRUSH* BRUSH) {
  const platform::DrawBrush brush = brush_of(D, BRUSH);
  int l, t, r, b;
  dev(D, std::min(X1, X2), std::min(Y1, Y2), l, t);
  dev(D, std::max(X1, X2), std::max(Y1, Y2), r, b);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    // The null pen leaves out the outline, the only difference from XDC_RECTANGLE.
    platform::draw_rect(p, s.draw, l, t, r, b, nullptr, &brush);
    return 1;
  });
}

int32_t XDC_FILLRECT_W(XDC& D, float X1, float Y1, float X2, float Y2, const XBRUSH* BRUSH) {
  int32_t a, b, c, d;
  px(D, X1, Y1, a, b);
  px(D, X2, Y2, c, d);
  return XDC_FILLRECT(D, a, b, c, d, BRUSH);
}

int32_t XDC_CLEAR(XDC& D, const XBRUSH* BRUSH) {
  // The corners name pixels inside the view: a view of 100 by 50 is filled from 0, 0 to 99, 49.
  return XDC_FILLRECT(D, 0, 0, D.VIEW_WIDTH - 1, D.VIEW_HEIGHT - 1, BRUSH);
}

int32_t XDC_ELLIPSE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN, const XBRUSH* BRUSH) {
  const platform::DrawPen pen = pen_of(D, PEN);
  const platform::DrawBrush brush = brush_of(D, BRUSH);
  int l, t, r, b;
  dev(D, std::min(X1, X2), std::min(Y1, Y2), l, t);
  dev(D, std::max(X1, X2), std::max(Y1, Y2), r, b);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    platform::draw_ellipse(p, s.draw, l, t, r, b, pen, brush);
    return 1;
  });
}

int32_t XDC_ELLIPSE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN, const XBRUSH* BRUSH) {
  int32_t a, b, c, d;
  px(D, X1, Y1, a, b);
  px(D, X2, Y2, c, d);
  return XDC_ELLIPSE(D, a, b, c, d, PEN, BRUSH);
}

namespace {
// Shared by polygons and polylines. XY holds x, y pairs, and a count below 1 or beyond the span is
// refused before anything is drawn.
int32_t poly(XDC& D, int32_t N, std::span<const int32_t> XY, const XPEN* PEN, const XBRUSH* BRUSH, bool closed) {
  if (N < 1 || std::size_t(2 * N) > XY.size()) return 0;
  const platform::DrawPen pen = pen_of(D, PEN);
  const platform::DrawBrush brush = brush_of(D, BRUSH);
  std::vector<int> pts(std::size_t(2 * N));
  for (int32_t i = 0; i < N; ++i) dev(D, XY[std::size_t(2 * i)], XY[std::size_t(2 * i + 1)], pts[std::size_t(2 * i)], pts[std::size_t(2 * i + 1)]);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    // An open line is signalled by the null brush, not by a flag of its own.
    platform::draw_polygon(p, s.draw, pts, pen, closed ? &brush : nullptr);
    return 1;
  });
}
std::vector<int32_t> to_pixels(const XDC& D, int32_t N, std::span<const float> XY) {
  // A negative count gives an empty vector here, and poly then refuses it.
  std::vector<int32_t> p(std::size_t(std::max(N, 0)) * 2);
  XDC_TOPIXELS(D, N, XY, p);
  return p;
}
}  // namespace

int32_t XDC_POLYGON(XDC& D, int32_t N, std::span<const int32_t> XY, const XPEN* PEN, const XBRUSH* BRUSH) {
  return poly(D, N, XY, PEN, BRUSH, true);
}
int32_t XDC_POLYGON_W(XDC& D, int32_t N, std::span<const float> XY, const XPEN* PEN, const XBRUSH* BRUSH) {
  // The temporary vector lives until poly returns, so the span made from it stays valid throughout
  // the call.
  return poly(D, N, to_pixels(D, N, XY), PEN, BRUSH, true);
}
int32_t XDC_POLYLINE(XDC& D, int32_t N, std::span<const int32_t> XY, const XPEN* PEN) {
  return poly(D, N, XY, PEN, nullptr, false);
}
int32_t XDC_POLYLINE_W(XDC& D, int32_t N, std::span<const float> XY, const XPEN* PEN) {
  return poly(D, N, to_pixels(D, N, XY), PEN, nullptr, false);
}

int32_t XDC_FLOODFILL(XDC& D, int32_t X, int32_t Y, int32_t COLOR, OptBool SURFACE, const XBRUSH* BRUSH) {
  const platform::DrawBrush brush = brush_of(D, BRUSH);
  int x, y;
  dev(D, X, Y, x, y);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    // COLOR is brought into the picture's byte order before the comparison, and a missing SURFACE
    // counts as false.
    return platform::flood_fill(p, s.draw, x, y, rgb(COLOR), SURFACE && *SURFACE, brush) ? 1 : 0;
  });
}

int32_t XDC_FLOODFILL_W(XDC& D, float X, float Y, int32_t COLOR, OptBool SURFACE, const XBRUSH* BRUSH) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_FLOODFILL(D, a, b, COLOR, SURFACE, BRUSH);
}

int32_t XDC_SETPIXEL(XDC& D, int32_t X, int32_t Y, int32_t COLOR) {
  int x, y;
  dev(D, X, Y, x, y);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    // The pixel is written directly and not through a platform drawing call, so bounds and clip
    // are checked here, and the raster operation plays no part. The right and bottom clip edges
    // are exclusive: a clip from 10 to 20 admits 10 to 19.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    if (s.draw.clip && (x < s.draw.clip_l || x >= s.draw.clip_r || y < s.draw.clip_t || y >= s.draw.clip_b)) return 0;
    p.at(x, y) = rgb(COLOR);
    return 1;
  });
}

int32_t XDC_SETPIXEL_W(XDC& D, float X, float Y, int32_t COLOR) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_SETPIXEL(D, a, b, COLOR);
}

int32_t XDC_GETPIXEL(const XDC& D, int32_t X, int32_t Y) {
  int x, y;
  dev(D, X, Y, x, y);
  // -1 is the answer for a point outside the picture or a context that is not live. It cannot be
  // mistaken for a colour, as those use only the low 24 bits.
  int32_t c = -1;
  XDC_WITH_PICTURE(D, [&](platform::Pixmap& p) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) c = colorref(p.at(x, y));
  });
  return c;
}

int32_t XDC_GETPIXEL_W(const XDC& D, float X, float Y) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_GETPIXEL(D, a, b);
}

int32_t XDC_CLIP(XDC& D, OptInt X1, OptInt Y1, OptInt X2, OptInt Y2) {
  Guard g(lock);
  DcState& s = state(D.HDC);
  // Leaving out any one corner value removes the clip altogether.
  if (!X1 || !Y1 || !X2 || !Y2) {
    s.draw.clip = false;
    return 1;
  }
  int l, t, r, b;
  dev(D, std::min(*X1, *X2), std::min(*Y1, *Y2), l, t);
  dev(D, std::max(*X1, *X2), std::max(*Y1, *Y2), r, b);
  s.draw.clip = true;
  // The edges are fixed in device pixels at this moment, so a later move of the view does not
  // carry the clip along.
  s.draw.clip_l = l, s.draw.clip_t = t, s.draw.clip_r = r, s.draw.clip_b = b;
  return 1;
}

int32_t XDC_CLIP_W(XDC& D, std::optional<float> X1, std::optional<float> Y1, std::optional<float> X2,
                   std::optional<float> Y2) {
  if (!X1 || !Y1 || !X2 || !Y2) return XDC_CLIP(D);
  int32_t a, b, c, d;
  px(D, *X1, *Y1, a, b);
  px(D, *X2, *Y2, c, d);
  return XDC_CLIP(D, a, b, c, d);
}

int32_t XDC_TEXT(XDC& D, int32_t X, int32_t Y, std::string_view TEXT, OptInt COLOR, OptBool OPAQUE, OptInt ALIGN,
                 OptBool FULL) {
  const platform::DrawFont f = font_of(D);
  const std::string t = used(TEXT, FULL);
  int x, y;
  dev(D, X, Y, x, y);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    // A missing COLOR falls back to the context's text colour. Whether the background is painted
    // depends on the OPAQUE argument, and its colour on XDC_SETBKCOLOR.
    platform::draw_text(p, s.draw, x, y, t, f, rgb(COLOR ? *COLOR : D.TEXT_COLOR), OPAQUE && *OPAQUE, rgb(s.bkcolor),
                        ALIGN.value_or(0));
    return 1;
  });
}

int32_t XDC_TEXT_W(XDC& D, float X, float Y, std::string_view TEXT, OptInt COLOR, OptBool OPAQUE, OptInt ALIGN,
                   OptBool FULL) {
  int32_t a, b;
  px(D, X, Y, a, b);
  return XDC_TEXT(D, a, b, TEXT, COLOR, OPAQUE, ALIGN, FULL);
}

bool XDC_TEXTBOX(XDC& D, std::string_view TEXT, OptInt COLOR, OptBool OPAQUE, OptInt) {
  const platform::DrawFont f = font_of(D);
  // An empty text goes in as one blank, so the platform call still has something to lay out.
  const std::string t = TEXT.empty() ? std::string(" ") : std::string(TEXT);
  return on_picture(D, [&](platform::Pixmap& p, DcState& s) {
    const int right = D.VIEW_LEFT + D.VIEW_WIDTH, bottom = D.VIEW_TOP + D.VIEW_HEIGHT;
    const uint32_t c = rgb(COLOR ? *COLOR : D.TEXT_COLOR);
    // The first call serves to find the height in the width left between the current x and the
    // right edge of the view. If the box does not fit, nothing is painted and the position stays:
    // at y 80 a height of 30 passes a bottom of 100, so the result is false.
    const int h = platform::draw_text_box(p, s.draw, s.x, s.y, right - s.x, t, f, c, false, 0, false);
    if (s.y + h > bottom) return 0;
    platform::draw_text_box(p, s.draw, s.x, s.y, right - s.x, t, f, c, OPAQUE && *OPAQUE, rgb(s.bkcolor), true);
    // Moves the position below the box but keeps x, so the next box continues underneath.
    s.y += h;
    return 1;
  }) != 0;
}

int32_t XDC_TEXTSIZE(const XDC& D, std::string_view TEXT, int32_t& W, int32_t& H, OptBool FULL) {
  int w = 0, h = 0;
  // Measures without a picture, so it also works for a context that is not live. Trailing blanks
  // count only with FULL.
  platform::text_size(used(TEXT, FULL), font_of(D), w, h);
  W = w;
  H = h;
  return 1;
}

int32_t XDC_TEXTSIZE_W(const XDC& D, std::string_view TEXT, float& W, float& H, OptBool FULL) {
  int32_t w = 0, h = 0;
  XDC_TEXTSIZE(D, TEXT, w, h, FULL);
  // The reverse of the scaling in XDC_SETFONT_W: 24 pixels in a 600 pixel view over a 300 unit
  // window are 12 units. A view without size gives 0 and avoids the division.
  W = D.VIEW_WIDTH == 0 ? 0.0f : float(w) * D.WINDOW_WIDTH / float(D.VIEW_WIDTH);
  H = D.VIEW_HEIGHT == 0 ? 0.0f : float(h) * D.WINDOW_HEIGHT / float(D.VIEW_HEIGHT);
  return 1;
}
