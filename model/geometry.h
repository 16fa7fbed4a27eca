#pragma once
// Geometry helpers: guarded arc tangents, lines, points on segments, node and
// link measures. Angles in radians, lengths in mm.

// The limits of a world window (left, right, bottom, top), as SEEDW gives them.
// The routines whose tolerances scale with the window take it as their last
// argument; the caller passes the current world window of the graphics layer.
struct Mondo {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

float ATAN2G(float Y, float X);
double DATAN2G(double Y, double X);
float ATAN3(float Y, float X, float PREVIOUS);
double DATAN3(double Y, double X, double PREVIOUS);

void INTER(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4,
           float& XI, float& YI);
void PERP(float X1, float Y1, float X2, float Y2, float XP, float YP, float& XF, float& YF);
// Point strictly inside a segment (FLAG 0), tolerance a three-hundredth of the
// window width; RISE2 includes the ends, across tolerance a hundredth of its height.
void RISE(float X, float Y, float X1, float Y1, float X2, float Y2, int& FLAG, const Mondo& W);
void RISE2(float X, float Y, float X1, float Y1, float X2, float Y2, int& FLAG, const Mondo& W);

float GETDISTANCE(int N1, int N2, bool SOLVED);
float GETANG_NODI(int N1, int N2, bool SOLVED);
float GETANG(int K, bool SOLVED);
float GETLEN(int K, bool SOLVED);

// Components DELTAX, DELTAY, MODULO of every vector of the model from the digitized
// positions, and SVETT of the vectors whose tip runs on a guide (KINVET).
void DELTA();
