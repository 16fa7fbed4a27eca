#pragma once
// Key B of the trajectories: points fixed to one link (coupler points), their
// trajectories, radius and centre of curvature and their motion along a direction,
// with a base point for comparison, measures on the scheme, the insertion of the
// point as a node and the plotter page.
//
// Files of the command: the link-motion file on unit 3 ("va." + PID: time, x, y of
// node B, the line's angle B-F as an 8-byte real, B's velocity and acceleration, the
// link's angular velocity and acceleration); the point file on unit 1 ("pbie." +
// PID) and the base-point file on unit 8 ("pbas." + PID), one record of 9 reals per
// step: time, S, V, A along the direction, R, XK, YK, XT, YT.
#include "platform/ftable.h"
#include "platform/ftext.h"

inline constexpr int U_PUNTO = 1, U_MOTO = 3, U_BASE = 8;

// Extremes of one point, rounded for the scales.
struct Estremi {
  float S = 0, V = 0, A = 0;  // largest |S|, |V|, |A|
  float RMAX = 0, RMIN = 0;   // largest and smallest radius of curvature
};

struct Biella {
  FText<20> NOMEPB, NOMEPBAS;     // point and base-point files
  float SX = 0, SW = 1, SY = 0, SH = 1;  // scheme window: origin, width, height
  float RX = 0, RW = 1, RY = 0, RH = 1;  // the same as last fitted to the viewport
  int B = 0, F = 0, V = 0;        // the link's nodes and its rotation's vector
  double TETA0 = 0;               // the link's angle in the digitised geometry
  float PX = 0, PY = 0;           // current point, digitised geometry
  bool ANALIZZATO = false;        // a point has been analysed since the link choice
  float DIRG = 0;                 // projection direction, degrees
  double DIRR = 0;                // the same in radians
  Estremi EST;                    // current point
  bool BASE = false;              // base point set
  float BX = 0, BY = 0;           // base point
  Estremi ESTB;                   // base point's extremes as saved by key B
  float TEND = 0;                 // time of the last record of the point file
  float TQ = 0;                   // time of the query, kept from one pick to the next
};
inline Biella BIELLA;
inline void RESET_BIELLA() { BIELLA = Biella{}; }

// The command; BACK true when the user asked for the main loop (or a node was
// inserted), false to go on with the trajectories.
void BIELLAP(bool& BACK);

// The link's motion from the result files into the link-motion file, one record per
// step; false after a read failure (already reported).
bool MOTO_BIELLA();
// The point (X, Y) of the digitised geometry over the analysis: point file, its
// trajectory drawn in the scheme's window, the extremes rounded for the scales.
void ANALISI_PUNTO(float X, float Y);
// The scheme viewport with the saved window fitted to it.
void schema_biella();
// The two diagrams under the scheme, from the point file (and the base-point file).
void DIAGRAMMI_BIELLA();
// Keys ?, K and A of the command.
void RICHIESTA_BIELLA();
void DISTANZA_BIELLA();
void ANGOLO_BIELLA();
// Plotter page of the analysis.
void PBIELLAP(int UP, int UB, int NB, int NF, float X, float Y, float XB, float YB, bool BASE, float RMIN,
              float RMAX, float SMAX, float VMAX, float AMAX, float DIRG);
