#pragma once
// The phasing screen: the scheme on the left with every driver's number, the status
// line, and up to eight law windows on the right, each showing one driver's
// displacement over the analysis time from its tabulation file.
#include <cstdint>

#include "platform/ftable.h"

struct Fasatura {
  FArray<int, Dim<1, 8>> NPLEG;  // law of each window, 0 none
  FArray<float, Dim<1, 8>> POSX, POSY;  // window corners, screen fractions
  FArray<float, Dim<1, 40>> XC, YC;     // driver marks in the scheme, mm
  float ingresso[4] = {0, 1, 0, 1};     // world window at the command's start
  float schema[4] = {0, 1, 0, 1};       // the scheme area's world window, before it is
                                        // widened to the area's aspect
};
inline Fasatura FASATURA;

inline constexpr float FAS_LARGO = 0.58f, FAS_ALTO = 0.1225f;

// Screen set-up at the command's start; ends on the whole-screen viewport.
void FAS_INIZIO();
// The scheme area in the viewport and window in force: with ALL the area cleared and
// framed first and the status line written after; otherwise scheme and numbers only.
void FAS_SCHEMA(bool ALL);
// The status line in colour COLORE.
void FAS_STATO(int16_t COLORE);
// The status line written again with VALORE stored into CAMPO (PASSO or TMAX).
void FAS_AGGIORNA_STATO(float& CAMPO, float VALORE);
// The law panel cleared and windows A..B drawn.
void FAS_PANNELLO(int A, int B);
// Window W cleared and drawn again.
void FAS_RIDISEGNA(int W);
// Window W: its law's label, axes and displacement curve. A damaged tabulation file
// is reported and ends the drawing.
void FAS_FINESTRA(int W);
// The phasing screen drawn again, in the graphics window in force, from what its
// drawings kept (the scheme in its window, the status line, the law windows as last
// drawn): it reads no file and changes no table. Ends on the whole-screen viewport.
void FAS_SCHERMO();
// The tabulation file of law I open at its start: tabulated when missing (the
// kinematic results then invalid), else opened with the caller tag TAG.
void FAS_APRI_LEGGE(int I, const char* TAG);
