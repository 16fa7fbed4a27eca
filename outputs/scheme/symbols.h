#pragma once
// The kinematic scheme of the current level drawn into the open plot file: links,
// drivers, node symbols and node numbers, in the configuration stored in XM, YM and
// scaled to the plotter's user window. Symbol sizes are multiples of DIMSIMB, set
// from the screen's world window at the start of every drawing.
#include <string_view>

// NONUM true draws only the moving parts (links and the symbols of kinds 4 to 7 and
// 9); PEN is the pen of the links. Leaves pen 5 selected.
void RIDIPL(int FORMATO, bool NONUM, int PEN);
// An arc about (XC, YC) from A1 to A2 in |N| chords, then back to the centre, pen up.
void CERCH2(float XC, float YC, float R, float A1, float A2, int N);
// One vertex of a polyline: the first moves there, the others draw; MARK labels the
// first character of TEXT at the vertex.
void PTRAC1(float X, float Y, bool& FIRST, bool MARK, std::string_view TEXT);

void DISEPL2(int I);
void PLOINP(int J);
void PLOMAN(int P, int Q);
void PLOCAR(int J);
void DISEPL(int I, bool NONUM);
void PATTI2(float X, float Y, int I);
