#pragma once
// The dimensioned sketch of a follower kind shown behind the follower dialog, and the
// angular and linear dimensions and the closed arrowhead it is drawn with.
#include <string_view>

// Clears the graphics window and draws the sketch of KIND (1..4; other kinds the
// rocking flat face; 0 the roller of the rocking (ALT) or translating family).
void DISEGNACED(int KIND, bool ALT);
// Angular dimension about (XC, YC) from the direction of point 1 to that of point 2.
void QUOTAA(float XC, float YC, float X1, float Y1, float X2, float Y2, int COLORE, std::string_view LABEL);
// Linear dimension between points 1 and 2 along the line through (XD, YD) at ANGOLO.
void QUOTAL(float X1, float Y1, float X2, float Y2, float XD, float YD, float ANGOLO, int COLORE,
            std::string_view LABEL);
// Closed arrowhead with its tip at (X, Y).
void FRECC(float X, float Y, float LUNG, float ANGOLO, int COLORE);
