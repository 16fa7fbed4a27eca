#pragma once
// Shared tables of the direct dynamics: the variables of the vector model (the free
// lengths and angles, MVAR), the vector paths of the nodes, the node velocity
// coefficients and bias accelerations of the current evaluation, the reduced
// equations of motion, and the velocities of the run. Everything is SI (m, rad, s).
// Matrices are column-major with the declared leading dimension 100 (300 for the
// node tables); the routines use only their leading part.
#include <stdexcept>

#include "platform/ftable.h"

inline constexpr int DIN_MAXVAR = 100, DIN_LD = 100, DIN_MAXLOOP = 50;

struct Dinam {
  FArray<int, Dim<1, 2>, Dim<1, 204>> MVAR;  // variable of vector j's length (1), angle (2)
  int NVAR = 0;
  FArray<int, Dim<1, 300>, Dim<1, 300>> MPATH;            // sign of vector i in node n's path
  FArray<double, Dim<1, 300>, Dim<1, 100>> VXNOD, VYNOD;  // node velocity per independent velocity
  FArray<double, Dim<1, 300>> AXNOD, AYNOD;                // node bias accelerations
  FArray<double, Dim<1, 100>, Dim<1, 100>> RMATM;         // mass matrix, forces in column NI + 1
  FArray<double, Dim<1, 100>> TXG, TYG, TA;                // one link's centre and rotation coefficients
  FArray<double, Dim<1, 100>> VEL;                         // velocities of the run, by variable
  FArray<double, Dim<1, 100>> DACC;                        // accelerations of the run, by variable
  // Velocities of the evaluation in progress: the velocity-product terms (closure
  // equations, node and link bias accelerations) are taken at these.
  FArray<double, Dim<1, 100>> VELV;
  // Set when a vector whose length is a variable has length 0: it has no direction,
  // and the step that meets it ends the run as a jam.
  bool MODULO_NULLO = false;
};
inline Dinam DINAM;

inline void RESET_DINAM() {
  static const Dinam start{};
  DINAM = start;
}

// An inconsistency of the vector model found inside a run (" errore in CVETT",
// " errore in IFINDV"): shown by the routine that found it, then the run is
// abandoned with the mechanism kept.
struct DinStop : std::runtime_error {
  explicit DinStop(const char* what) : std::runtime_error(what) {}
};

// Column-major view of a declared matrix: A(i, j), 1-based.
struct DMat {
  double* p;
  int ld;
  double& operator()(int i, int j) const { return p[(i - 1) + std::size_t(j - 1) * std::size_t(ld)]; }
};
