#pragma once
// Geometry along the current guide: the segment that holds an abscissa, the point,
// tangent, normal and curvature there, and the small angle and segment routines the
// builder, the file reader and the drawing share.
#include "guides/guide.h"

// Makes current (TRATTO_CORR) the segment of GUIDA_CORR that holds S. DIR > 0 walks
// towards increasing abscissa first, < 0 towards decreasing, 0 tests only the current
// segment; without a current segment the walk starts at the origin going down. FLAG
// -1 when S lies beyond an end of an open guide (the end segment is made current).
void TROVA_ASCISSA(float S, float DIR, int& FLAG);
// Point, tangent, normal and curvature of GUIDA_CORR at S on TRATTO_CORR, into the
// results of node I (1..300) and TANGUI(I, LIVELLO); FLAG -1 (bit 0 set) continues the
// guide straight along its end tangent. The segment is remembered for node I.
void GEO_GUIDA(float S, int I, int FLAG);
// Completes the arc of PAR_TRATTO laid from its given point towards increasing
// (DIR +1) or decreasing (DIR -1) abscissa: centre, end point, length and, unless
// ANGOLO_RADIALE, the polar angle of the start point in FI_ARCO.
void ARCO_CIRC(int DIR);
// Completes the end point of the line of PAR_TRATTO.
void RETTA();
// Reduces A into [0, 2pi] in place and returns it.
float KPIG(float& A);
// Radians to degrees, in place.
void GRADI_GUIDA(float& A);

// Angle constants of the guide data, held in single precision.
constexpr float PIG_2PI = 6.2831855f;
constexpr float PIG_MEZZI = 1.5707964f;
constexpr float PIG = 3.1415927f;
