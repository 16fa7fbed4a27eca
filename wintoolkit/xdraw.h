#pragma once
// Drawing primitives of the helper toolkit on a drawing context (xdc.h): colours,
// pens, brushes, fonts through a six-slot cache, and every primitive in a pixel form
// (integers relative to the view) and a world form ("_W", the context's world
// window). Colours are the window system's values, red + 256 green + 65536 blue.
// A pen is (style, width, colour), a brush (style, colour, hatch); style -1 means the
// colour field holds a ready pen or brush handle. The primitives draw through the
// platform's drawing services (platform/bitmap.h) into off-screen contexts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wintoolkit/xdc.h"

using OptInt = std::optional<int32_t>;
using OptBool = std::optional<bool>;

struct XPEN {
  int32_t STYLE = 0, WIDTH = 0, COLOR = 0;
};
struct XBRUSH {
  int32_t STYLE = 0, COLOR = 0, HATCH = 0;
};
// A full font description, as the window system's logical font.
struct XLOGFONT {
  int32_t HEIGHT = 0, WIDTH = 0, ESCAPEMENT = 0, ORIENTATION = 0, WEIGHT = 0;
  bool ITALIC = false, UNDERLINE = false, STRIKEOUT = false;
  int32_t CHARSET = 1, OUTPRECISION = 0, CLIPPRECISION = 0, QUALITY = 0, PITCHANDFAMILY = 0;
  std::string FACE;
  friend bool operator==(const XLOGFONT&, const XLOGFONT&) = default;
};

int32_t XRGB(int32_t R, int32_t G, int32_t B);

// Window x, y and its size from the view: S -1 pixels, -2 millimetres, -3 inches, -4
// points, else a factor (SY for y, |S| when absent). The device's pixels per inch (96).
int32_t XDC_SETSCALE(XDC& D, float X, float Y, float S, std::optional<float> SY = {});
void XDC_TOPIXELS(const XDC& D, int32_t N, std::span<const float> XY, std::span<int32_t> P);
void XDC_TOWORLDS(const XDC& D, int32_t N, std::span<const int32_t> P, std::span<float> XY);
void XDC_FROMDEVICE(const XDC& D, int32_t DX, int32_t DY, int32_t& PX, int32_t& PY);
void XDC_WORLDTODEVICE(const XDC& D, float X, float Y, int32_t& DX, int32_t& DY);
void XDC_DEVICETOWORLD(const XDC& D, int32_t DX, int32_t DY, float& X, float& Y);

void XDC_SETPEN(XDC& D, int32_t COLOR, OptInt STYLE = {}, OptInt WIDTH = {});
void XDC_SETPENDESC(XDC& D, const XPEN& PEN);
void XDC_SETPENHANDLE(XDC& D, int32_t PEN);
void XDC_SETBRUSH(XDC& D, int32_t COLOR, OptInt STYLE = {}, OptInt HATCH = {});
void XDC_SETBRUSHDESC(XDC& D, const XBRUSH& BRUSH);
void XDC_SETBRUSHHANDLE(XDC& D, int32_t BRUSH);
void XDC_SETTEXTCOLOR(XDC& D, int32_t COLOR);
// Height, width in pixels; angle in tenths of a degree. 1 when the face exists.
int32_t XDC_SETFONT(XDC& D, std::string_view FACE, int32_t HEIGHT, OptInt ANGLE = {}, OptInt WIDTH = {},
                    OptInt WEIGHT = {}, OptBool ITALIC = {}, OptBool UNDERLINE = {}, OptBool STRIKEOUT = {});
int32_t XDC_SETFONT_W(XDC& D, std::string_view FACE, float HEIGHT, OptInt ANGLE = {}, std::optional<float> WIDTH = {},
                      OptInt WEIGHT = {}, OptBool ITALIC = {}, OptBool UNDERLINE = {}, OptBool STRIKEOUT = {});
// The pen of one primitive: a cosmetic pen below width 2, a plain wide pen for solid
// and null styles, else a geometric pen. Ready handles (style -1) are used as they
// are and never deleted.
int32_t XPEN_CREATE(const XPEN& PEN);
void XPEN_DELETE(int32_t PEN);
bool XPEN_GEOMETRIC(int32_t PEN);  // the pen is a geometric one
int32_t XBRUSH_CREATE(const XBRUSH& BRUSH);
void XBRUSH_DELETE(int32_t BRUSH);
// The font handle through the cache of six fonts: a request like a cached font gets
// that font; a new one takes a free slot or the oldest one's, whose font goes. 0 when
// the face does not exist.
int32_t XFONT_CREATE(const XLOGFONT& F);
bool XFONT_LIVE(int32_t FONT);
// Background mode (1 transparent, 2 opaque), line raster operation, background colour.
int32_t XDC_SETBKMODE(XDC& D, int32_t MODE);
int32_t XDC_SETROP(XDC& D, int32_t ROP);
int32_t XDC_SETBKCOLOR(XDC& D, int32_t COLOR);

int32_t XDC_MOVETO(XDC& D, int32_t X, int32_t Y);
int32_t XDC_MOVETO_W(XDC& D, float X, float Y);
int32_t XDC_MOVEREL(XDC& D, int32_t DX, int32_t DY);
int32_t XDC_GETPOS(const XDC& D, int32_t& X, int32_t& Y);
int32_t XDC_LINETO(XDC& D, int32_t X, int32_t Y, const XPEN* PEN = nullptr);
int32_t XDC_LINETO_W(XDC& D, float X, float Y, const XPEN* PEN = nullptr);
int32_t XDC_LINEREL(XDC& D, int32_t DX, int32_t DY, const XPEN* PEN = nullptr);
int32_t XDC_LINE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN = nullptr);
int32_t XDC_LINE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN = nullptr);
int32_t XDC_RECTANGLE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN = nullptr,
                      const XBRUSH* BRUSH = nullptr);
int32_t XDC_RECTANGLE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN = nullptr,
                        const XBRUSH* BRUSH = nullptr);
int32_t XDC_FILLRECT(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XBRUSH* BRUSH = nullptr);
int32_t XDC_FILLRECT_W(XDC& D, float X1, float Y1, float X2, float Y2, const XBRUSH* BRUSH = nullptr);
int32_t XDC_CLEAR(XDC& D, const XBRUSH* BRUSH = nullptr);
int32_t XDC_ELLIPSE(XDC& D, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const XPEN* PEN = nullptr,
                    const XBRUSH* BRUSH = nullptr);
int32_t XDC_ELLIPSE_W(XDC& D, float X1, float Y1, float X2, float Y2, const XPEN* PEN = nullptr,
                      const XBRUSH* BRUSH = nullptr);
// Points as (x, y) pairs.
int32_t XDC_POLYGON(XDC& D, int32_t N, std::span<const int32_t> XY, const XPEN* PEN = nullptr,
                    const XBRUSH* BRUSH = nullptr);
int32_t XDC_POLYGON_W(XDC& D, int32_t N, std::span<const float> XY, const XPEN* PEN = nullptr,
                      const XBRUSH* BRUSH = nullptr);
int32_t XDC_POLYLINE(XDC& D, int32_t N, std::span<const int32_t> XY, const XPEN* PEN = nullptr);
int32_t XDC_POLYLINE_W(XDC& D, int32_t N, std::span<const float> XY, const XPEN* PEN = nullptr);
int32_t XDC_FLOODFILL(XDC& D, int32_t X, int32_t Y, int32_t COLOR, OptBool SURFACE = {}, const XBRUSH* BRUSH = nullptr);
int32_t XDC_FLOODFILL_W(XDC& D, float X, float Y, int32_t COLOR, OptBool SURFACE = {}, const XBRUSH* BRUSH = nullptr);
int32_t XDC_SETPIXEL(XDC& D, int32_t X, int32_t Y, int32_t COLOR);
int32_t XDC_SETPIXEL_W(XDC& D, float X, float Y, int32_t COLOR);
// The colour of a pixel; -1 (CLR_INVALID) outside the picture.
int32_t XDC_GETPIXEL(const XDC& D, int32_t X, int32_t Y);
int32_t XDC_GETPIXEL_W(const XDC& D, float X, float Y);
// Clips to the rectangle; with any corner absent, removes the clipping.
int32_t XDC_CLIP(XDC& D, OptInt X1 = {}, OptInt Y1 = {}, OptInt X2 = {}, OptInt Y2 = {});
int32_t XDC_CLIP_W(XDC& D, std::optional<float> X1 = {}, std::optional<float> Y1 = {}, std::optional<float> X2 = {},
                   std::optional<float> Y2 = {});
// One line of text; FULL writes its trailing blanks too.
int32_t XDC_TEXT(XDC& D, int32_t X, int32_t Y, std::string_view TEXT, OptInt COLOR = {}, OptBool OPAQUE = {},
                 OptInt ALIGN = {}, OptBool FULL = {});
int32_t XDC_TEXT_W(XDC& D, float X, float Y, std::string_view TEXT, OptInt COLOR = {}, OptBool OPAQUE = {},
                   OptInt ALIGN = {}, OptBool FULL = {});
// Word-wrapped text below the current position down to the view's bottom; true when
// it fitted and was drawn (the current position then moves below it).
bool XDC_TEXTBOX(XDC& D, std::string_view TEXT, OptInt COLOR = {}, OptBool OPAQUE = {}, OptInt FORMAT = {});
int32_t XDC_TEXTSIZE(const XDC& D, std::string_view TEXT, int32_t& W, int32_t& H, OptBool FULL = {});
int32_t XDC_TEXTSIZE_W(const XDC& D, std::string_view TEXT, float& W, float& H, OptBool FULL = {});
