#pragma once
// Guides of the mechanism levels, as the model reads them. The guide subsystem
// fills the lists; until a level has guides every query here answers "none".
#include "platform/ftable.h"

// Number of guides of each level.
inline FArray<int, Dim<1, 4>> NUM_GUIDA;
// Shared position along the current guide (mm), left by TROVA and TROVA2.
inline float ASCISSA_GUIDA = 0.0f;

// Makes current the guide of the current level whose origin node is NODO;
// false when the level has no such guide.
bool SET_GUIDA_ORIGINE(int NODO);
// Whether (X, Y) lies on a guide; when it does, (X, Y) moves onto it, NODO is the
// guide's origin node and FLAG becomes 0. FLAG is 1 on entry.
void TEST_POSIZIONE(float& X, float& Y, int& NODO, int& FLAG);
// Point search on the current guide (MODE 2: A5 true when found), and the nearest
// point within TOL; both leave the position in ASCISSA_GUIDA.
void TROVA(float X, float Y, bool& A3, int MODE, bool& A5, int OPTION);
void TROVA2(float X, float Y, float TOL, float& W, int FLAG);

// Guide geometry at a node on a guide, written by GEO_GUIDA and read by the solvers:
// guide point (mm), unit tangent, unit normal (the tangent turned left) and signed
// curvature (1/mm, 0 on line segments).
struct Geoguida {
  FArray<float, Dim<1, 300>> XP, YP;
  FArray<float, Dim<1, 2>, Dim<1, 300>> TANG, NORM;
  FArray<float, Dim<1, 300>> CURVATURA;
};
inline Geoguida GEOGUIDA;

// Makes current the segment of the current guide that holds S, the search starting
// in the direction of the sign of DIR; OUT -1 beyond an end of an open guide, else 0.
void TROVA_ASCISSA(float S, float DIR, int& OUT);
// Guide point, tangent, normal and curvature at S on the current segment, for NODE.
void GEO_GUIDA(float S, int NODE, int& OUT);

inline void RESET_GUIDE() {
  NUM_GUIDA.fill(0);
  ASCISSA_GUIDA = 0.0f;
  GEOGUIDA = Geoguida{};
}
