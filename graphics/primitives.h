#pragma once
// Drawing vocabulary of the whole program: the drawing-area size, a screen window
// given as fractions of the drawing area, a world window in the user's units, a pen
// that moves and draws in world coordinates, in screen fractions or by relative
// fractions, dashed lines, polylines with pen flags, arcs as polylines, text at the
// pen, frames, filled areas, clearing, colours and the write mode.
// Everything is drawn through gfx::device().
#include <cstdint>
#include <string_view>

#include "platform/ftable.h"

// The layer's own copy of the sizes and windows, so callers can read them back.
struct GfxStato {
  int16_t W = 0, H = 0, HG = 0;   // drawing-area width, full height, graphic height
  int16_t R = 0, C = 0;           // text rows and columns
  float SX0 = 0, SW = 0, SY0 = 0, SH = 0;         // screen window (fractions)
  int16_t VLEFT = 0, VTOP = 0, VRIGHT = 0, VBOTTOM = 0;  // its viewport pixels
  double XMIN = 0, XRANGE = 0, YMIN = 0, YRANGE = 0;      // world window
};
inline GfxStato GFXSTATO;
void reset_gfxstato();

// Line-style masks.
inline constexpr uint16_t STILE_TRATTEGGIO = 0x9999;
inline constexpr uint16_t STILE_CONTINUO = 0xFFFF;

// Sizes and windows.
void WRITEWINDOWSIZE(int16_t W, int16_t H);
void READWINDOWSIZE(int16_t& W, int16_t& H, int16_t& HG);
void WRITEWINDOWTEXTROWCOL(int16_t R, int16_t C);
void READWINDOWTEXTROWCOL(int16_t& R, int16_t& C);
void SWINDO(float X0, float W, float Y0, float H);
void SEESW(float& X0, float& W, float& Y0, float& H);
void SEEDP1_P2(float& LEFT, float& RIGHT, float& TOP, float& BOTTOM);
void VWINDO(float XMIN, float XRANGE, float YMIN, float YRANGE);
void DWINDO(float XMIN, float XMAX, float YMIN, float YMAX);
void RWINDO(float& XMIN, float& XRANGE, float& YMIN, float& YRANGE);
void RWINDO2(float XMIN, float XRANGE, float YMIN, float YRANGE);
void SETWGLOB(float XMIN, float XRANGE, float YMIN, float YRANGE);
void SEEDW(float& XMIN, float& XMAX, float& YMIN, float& YMAX);

// Modes, colours and clearing.
void XORMODE();
void SETMODE();
void INK(int16_t COLORE);
void PAPER(int32_t COLORE);
void NEWPAG();
void PULISCI(int32_t COLORE);
void ERASE();
void ERAS1(float FX0, float FX1, float FY0, float FY1);
void ERAS2(double X1, double X2, double Y1, double Y2);
void RIQUADRO();
void RIQUADROS();
void AREA_ICONA(float X0, float W, float Y0, float H, int16_t BORDO, int16_t RIEMPI);

// Pen in world coordinates.
void MOVEA(float X, float Y);
void DRAWA(float X, float Y);
void DASHA(float X, float Y);
void POINTA(float X, float Y);
void MOVER(float DX, float DY);
void DRAWR(float DX, float DY);
void POINTR(float DX, float DY);
void DASHR(float DX, float DY);
// CLIST: N points of three reals (x, y, pen) back to back; pen exactly 0 moves,
// any other value draws.
void POLYLINE(const float* CLIST, int32_t N);
template <int M>
void POLYLINE(const FArray<float, Dim<1, 3>, Dim<1, M>>& CLIST, int32_t N) {
  POLYLINE(CLIST.data(), N > M ? M : N);
}

// Pen in screen fractions.
void MOVABS(float FX, float FY);
void DRWABS(float FX, float FY);
void PNTABS(float FX, float FY);
void MOVREL(float DFX, float DFY);
void DRWREL(float DFX, float DFY);
void PNTREL(float DFX, float DFY);
void HOME();

// Arcs and circles (radians).
void CERCHI(float XC, float YC, float R, float A0, float A1, int32_t N);
void CERCHI2(float XC, float YC, float R, float A0, float A1, int32_t N);
void CERCHI_X(float XC, float YC, float R);

// Text. A text ends at its first NUL.
void SYMBOL(int16_t SIZE, int16_t COLORE, std::string_view TESTO);
void WRITE_TEST(float X, float Y, float ANGOLO, std::string_view TESTO, float ALTEZZA, int16_t COLORE);
void ANMODE2(int16_t& RIGA, int16_t& COLONNA);
void ANMODE();
