#pragma once
// Graphics start and end, the drawing layer's window size, the main window's
// caption, and the display toggles switched by F1, F2 and F3 at any text-menu
// prompt, with the pending-redraw flag.
#include <cstdint>
#include <string_view>

inline bool OK_NODI = true;   // F1: node numbers on the scheme
inline bool OK_BELL = true;   // F2: bell (makes no sound)
inline bool OK_FRAME = true;  // F3: absolute frame in the relative-motion display
inline bool RIDIS = false;    // a redraw of the scheme is pending

void INITT(int32_t SFONDO);
void FINITT();
void GETWINDOWSIZE(int32_t QUALE);
void SETTITOLO(std::string_view TITOLO);
// Function-key switch with the scan-code character of an extended key; true when it
// was F1, F2 or F3.
bool SET_FLAGS(char C);
void RESETFLAGS();
void SET_RIDIS();
bool GET_OK_NODI();
bool GET_OK_FRAME();
bool GET_RIDIS();
bool GET_OK_BELL();
void SET_NODI();
void SET_FRAME();
void SET_BELL();
void SHOWCOORDORIGINE(float X, float Y, bool MOSTRA);
void BELL();
void SET_ECHO(int32_t);
void SVSTAT();
void RESTAT();
void ALLOCABUFFER();
void LIBERABUFFER();
