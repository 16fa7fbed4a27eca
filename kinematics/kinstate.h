#pragma once
// Shared state of the kinematic analysis of the current level: the vector state
// that the Newton-Raphson steps move, the kinematic system with its pivot record,
// the sliders on guides, the drivers of the current step and the per-step results.
// The modification command, the kinetostatic analysis and the dynamics work on the
// same tables.
#include <cstdint>

#include "gears/gears.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/ftable.h"

inline constexpr int KIN_MAXEQ = 230;   // equations of the kinematic system
inline constexpr int KIN_MAXVET = 204;  // vector arrays
inline constexpr int KIN_MAXDRV = 40;   // drivers

// Vector state (lengths mm, angles rad). (DELTAX, DELTAY) = MODULO x unit vector of
// the vector's angle; MODULO may be negative for a sliding length.
struct Kinvet {
  FArray<double, Dim<1, 204>> DELTAX, DELTAY, MODULO;
  FArray<double, Dim<1, 204>> MODULO_I, ANGOLO_I;      // reference geometry
  FArray<double, Dim<1, 2>, Dim<1, 204>> MATINC;       // last angle (1) / length (2) increment
  FArray<double, Dim<1, 2>, Dim<1, 204>> SPOSTINGR;    // increments of the step, for the gear rows
  FArray<double, Dim<1, 204>> ANGLE;                   // current angle of each vector
  FArray<double, Dim<1, 204>> DETAX0, DETAY0;          // components of the reference geometry
  FArray<float, Dim<1, 204>> SVETT;                    // tip position along its guide, mm
  FArray<float, Dim<1, 204>> SVETTOLD;                 // pushed guide slider: position of the step
  FArray<float, Dim<1, 2>, Dim<1, 204>> TANOLD;        // pushed guide slider: tangent of the last step
  FArray<float, Dim<1, 204>> DELTAM;                   // pushed guide slider: turn of the tangent
};
inline Kinvet KINVET;

// The kinematic system. JAC: rows 1..NUMLOOP loop x components, NUMLOOP+1..2 NUMLOOP
// y components, then one row per slider on a guide, then one per gear; columns
// 1..N the unknowns, N+1 the right-hand side and, after MRG2L, the solution.
struct Kinsys {
  FArray<double, Dim<1, 230>, Dim<1, 231>> JAC;
  FArray<int, Dim<1, 460>> ITEMP;                      // pivot record of MRG2L
  FArray<double, Dim<1, 230>> TEL0;                    // closure sums of the reference geometry
  int NUMPG = 0;                                       // sliders on guides
  FArray<int, Dim<1, 204>> NEQUAZPG, NVETT2PG;         // per guide vector: equation, link vector
  FArray<int, Dim<-300, 0>> VETTPATTIN;                // shared angle unknown of a guide class
  // Set when a vector of length 0 is met where its direction is needed (Jacobian,
  // exact-length correction); the analysis treats the step as failed.
  bool MODULO_NULLO = false;
};
inline Kinsys KINSYS;

// Drivers of the current step (rad or mm, per s, per s^2).
struct Kinaz {
  FArray<float, Dim<1, 40>> POSIZ, VELOC, ACC, DELTAQ;
  FArray<double, Dim<1, 40>> POSOLD, POSOLD1;
};
inline Kinaz KINAZ;

// Results of the current step, stored in single precision as the result files hold
// them. SOLVEL/SOLACC are sized for the whole system (230 unknowns).
struct Kinris {
  FArray<float, Dim<1, 230>> SOLVEL, SOLACC;
  FArray<float, Dim<1, 300>> TAUX, TAUY, GAMMAX, GAMMAY;
  FArray<float, Dim<1, 300>> SNODO;                    // node position along its guide
};
inline Kinris KINRIS;

inline float TEMPO = 0.0f;  // time of the current step, s

// System size of the current level: 2 NUMLOOP + NUMPG + NINGR.
inline int KIN_NEQ() { return 2 * DATAC.NUMLOOP + KINSYS.NUMPG + NINGR(DATAB.LIVELLO); }

inline void RESET_KIN() {
  static const Kinvet v{};
  static const Kinsys s{};
  KINVET = v;
  KINSYS = s;
  KINAZ = Kinaz{};
  KINRIS = Kinris{};
  TEMPO = 0.0f;
}
