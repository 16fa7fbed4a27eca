#pragma once
// The lowest layer of the ME10 macro export: command lines built in a line buffer and
// written to the macro file (CR LF), the pen position, the small symbols drawn as
// lines, and the names and table of the ME10 parts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ftable.h"

inline int UNIT_ME10 = 1;      // unit of the open macro file; 0: lines are built, not written
inline bool ERRORE_ME10 = false;  // a line could not be written since the flag was cleared
inline std::string STRINGA;    // the line being built
inline float XPEN_ME10 = 0, YPEN_ME10 = 0;  // end of the last line drawn
inline float UME10 = 0;        // symbol unit: a hundredth of the world window's width
inline std::string PREFIX;     // mechanism-name part of the part names, ending with "_"
inline constexpr int MAXPARTI = 100;
inline int NPARTI = 0;
inline FArray<std::string, Dim<1, MAXPARTI>> NOMEPARTI;
inline FArray<int, Dim<1, MAXPARTI>> NI, NF;

// One point of a polyline: a line is drawn to it only when F is exactly 1.
struct PuntoMe10 {
  float X = 0, Y = 0, F = 0;
};

// Writes STRINGA up to its first NUL (all of it when there is none).
void WRITE_STRINGA();
// Writes one line of the macro file as it stands.
void ME10_RIGA(std::string_view T);
void ME10_MOVEA(float X, float Y);
void ME10_DRAWA(float X, float Y);
void ME10_DRAWR(float DX, float DY);
void ME10_DASHA(float X, float Y);
// Arc about (XC, YC) from A1 to A2 (radians, written in degrees); the pen stays.
void ME10_CERCHI(float XC, float YC, float R, float A1, float A2);
void ME10_INK(int C);
void ME10_POLYLINE(const std::vector<PuntoMe10>& CLIST, int N);
void ME10_TRIANG(float X, float Y);
void ME10_SQUARE(float X, float Y);
void ME10_PATTIN(float X, float Y, int I);
// The part name of nodes I and J: "'" + prefix + "P_" + I + "_" + J + "'".
void GENERA_PARTE(int I, int J, std::string& NAME);
// Records a part; false, recording nothing, when the table is full.
bool ADD_PARTE(const std::string& NOMEPARTE, int I, int J);
