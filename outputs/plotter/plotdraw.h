#pragma once
// Pen moves and draws of the HP-GL driver in user coordinates (reals) or page
// coordinates (tenths of a millimetre), absolute or relative, point marks, arcs made
// of chords and dashed draws. Each hands one movement to XYPLT.

void PMOVE(float X, float Y);
void PDRAW(float X, float Y);
void PMOVR(float DX, float DY);
void PDRWR(float DX, float DY);
void PMABS(int IX, int IY);
void PDABS(int IX, int IY);
void PMREL(int IX, int IY);
void PDREL(int IX, int IY);
void PXY(char UPDN, float X, float Y);
void DXY(char UPDN, int IX, int IY);
void PPNTA(float X, float Y);
void PPNTR(float DX, float DY);
void PPABS(int IX, int IY);
void PPREL(int IX, int IY);
// N chords from angle A1 to A2 (radians) about (XC, YC), after a mark at A1.
void PCERCHI(float XC, float YC, float R, float A1, float A2, int N);
void PTRIANGOLI(float XC, float YC, float R);
// Dashed draws: the line type of dash code N, the draw, solid lines again.
void PDSHA(float X, float Y, int N);
void PDSHR(float DX, float DY, int N);
void APLOT();
void RPLOT();
void PENUP();
void PDNUP();
void PATTERN(int N);
