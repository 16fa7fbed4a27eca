#pragma once
// The DXF drawing of the current level's scheme: the export command of the menu bar,
// the drawing driver and the writers of the three entities (LINE, ARC, TEXT). Every
// entity goes into the one ENTITIES section of the file, lines ended by CR LF.
#include <atomic>

inline int IPENDXF = 0;     // colour (group 62) of the entities that follow
inline float HDXF = 0;      // text height (group 40)
inline int IUDXF = 9;       // unit of the open file

// Key that the menu entry posts to wake the waiting prompt, and the request it leaves.
inline constexpr unsigned char TASTO_DXF = 164;
inline std::atomic<bool> RICHIESTA_DXF{false};

// Menu-bar callback (window thread): asks the program thread for the export.
void PLOT_DXF();
// Serves a pending request in the program thread; true when there was one.
bool SERVI_DXF();
// The export: file dialog, file, drawing, end. False when nothing was written.
bool SALVA_DXF();
// Writes every entity of the drawing to unit IUDXF.
void RIDIPL_DXF();

void NODI_DXF(float X, float Y, int N);
// One LINE from (X1, Y1) to (X2, Y2); then X1, Y1 take the end, so calls on the same
// pair draw a connected path.
void PDRAW_DXF(float& X1, float& Y1, float X2, float Y2);
// One ARC about (XC, YC), counter-clockwise from A1 to A2 (radians).
void CERCHIO_DXF(float XC, float YC, float R, float A1, float A2);
void CERCH2_DXF(float XC, float YC, float R, float A1, float A2, int N);

// Symbols (dxfsymbols.cpp).
void DISEPL2_DXF(int I);
void DISEPL_DXF(int I);
void PATTI2_DXF(float X, float Y, int I);
void PLOINP_DXF(int D);
void PLOMAN_DXF(float X1, float Y1, float X2, float Y2, int D);
void PLOCAR_DXF(int D);
void DISEGNA_GUIDE_DXF();
