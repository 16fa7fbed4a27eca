#pragma once
// Bitmaps of the helper toolkit and off-screen drawing contexts: a bitmap record
// loaded from a ".bmp" file, drawn into a context, captured from a rectangle of a
// context, saved as a ".bmp" file and deleted; contexts that own a picture in
// memory. Handles are numbers of objects kept here; a handle that was deleted is
// simply not found, so a stale record draws nothing. Usable from both threads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "wintoolkit/xdc.h"

namespace platform {
struct Pixmap;
}

struct XBMP {
  int32_t HBMP = 0;  // bitmap handle; 0 none
  int32_t WIDTH = 0, HEIGHT = 0;
};

// Raster operations (the window system's values); the default is the plain copy.
inline constexpr int32_t SRCCOPY = 13369376;
inline constexpr int32_t SRCPAINT = 15597702;
inline constexpr int32_t SRCAND = 8913094;
inline constexpr int32_t SRCINVERT = 6684742;

using OptInt = std::optional<int32_t>;

// Loads a ".bmp" file, at its own size unless both W and H are given (then resized
// to them). The name ends at its first NUL, trailing blanks are not part of it.
// 1 with the record filled, 0 with an empty record.
int32_t XBMP_LOAD(XBMP& B, std::string_view FILE, OptInt FLAGS = {}, OptInt W = {}, OptInt H = {});
// Copies the bitmap into the context with its top-left corner at view pixel (X, Y),
// or stretched into the rectangle (X, Y) to (X2, Y2) when both are given (a
// negative size mirrors). The result of the copy: 0 when nothing was drawn.
int32_t XBMP_DRAW(XDC& D, const XBMP& B, int32_t X, int32_t Y, OptInt X2 = {}, OptInt Y2 = {}, OptInt ROP = {});
// A new bitmap from the view rectangle (X1, Y1)-(X2, Y2) of the context (corners in
// any order), stretched to W x H when both are given. A failed copy leaves the
// handle with width and height 0.
int32_t XBMP_CAPTURE(const XDC& D, XBMP& B, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, OptInt W = {},
                     OptInt H = {}, OptInt ROP = {});
// The same with the corners in the context's world coordinates (XDC_TOPIXEL).
int32_t XBMP_CAPTURE_W(const XDC& D, XBMP& B, float X1, float Y1, float X2, float Y2, OptInt W = {},
                       OptInt H = {}, OptInt ROP = {});
// Deletes the bitmap; on success empties the record. Non-zero on success.
int32_t XBMP_DELETE(XBMP& B);
// Writes the bitmap as a Windows ".bmp" file of BITS bits per pixel (absent: 24, the
// pictures' own depth), stored as 1, 4, 8, 16, 24 or 32 bits (the next of these at or
// above BITS), with a 40-byte information header and 2^bits table entries below 24
// bits: black and white, the sixteen screen colours, or those, a 6 x 6 x 6 cube and
// 24 greys, each pixel the nearest entry (a 16-bit table is left 0, its pixels are
// 5-5-5). True when the file was written whole.
bool XBMP_SAVE(const XBMP& B, std::string_view FILE, OptInt BITS = {});
// Loads a bitmap of the program's resources: NAME as it stands, else as a bitmap
// number ("111" is "bmp111.bmp").
int32_t XBMP_LOADRES(XBMP& B, std::string_view NAME, OptInt FLAGS = {}, OptInt W = {}, OptInt H = {},
                     OptInt MODULE = {});
// XBMP_DRAW with the corners in world coordinates.
int32_t XBMP_DRAW_W(XDC& D, const XBMP& B, float X, float Y, std::optional<float> X2 = {},
                    std::optional<float> Y2 = {}, OptInt ROP = {});

// A new off-screen context of W x H pixels (black), view (0, 0, W, H), world window
// (0, 0) - (W, H) so that world units are pixels with y down. The record is cleared
// first; when the picture cannot be made the handle stays 0.
XDC& XDC_CREATE(XDC& D, int32_t W, int32_t H, const XDC* REF = nullptr);
// Deletes the context and its picture and empties the handle; 1 on success, 0 when
// the record holds no live context.
int32_t XDC_RELEASE(XDC& D);
// Copies the view rectangle (X1, Y1)-(X2, Y2) of SRC to (DX1, DY1) of DST, or
// stretched into (DX1, DY1)-(DX2, DY2) when both are given.
int32_t XDC_COPY(const XDC& SRC, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, XDC& DST, int32_t DX1,
                 int32_t DY1, OptInt DX2 = {}, OptInt DY2 = {}, OptInt ROP = {});

// Runs F on the context's picture while no other thread draws into it; false when
// the record holds no live context.
bool XDC_WITH_PICTURE(const XDC& D, const std::function<void(platform::Pixmap&)>& F);
// A copy of the context's whole picture; false when the record holds no live context.
bool XDC_READ(const XDC& D, platform::Pixmap& OUT);

// XDC_COPY with each context's corners in its own world coordinates.
int32_t XDC_COPY_W(const XDC& SRC, float X1, float Y1, float X2, float Y2, XDC& DST, float DX1, float DY1,
                   std::optional<float> DX2 = {}, std::optional<float> DY2 = {}, OptInt ROP = {});

// Number of live bitmaps and contexts (tests look for leaks and dangling copies).
int XBMP_LIVE_OBJECTS();
