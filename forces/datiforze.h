#pragma once
// Applied actions (forces, couples, springs, dampers, masses, motor) and numeric
// tables of the levels. Level 0 is the spare copy used while data are saved,
// restored or copied.
#include <cstdint>

#include "platform/ftable.h"
#include "platform/ftext.h"

inline constexpr int MAX_FORZE = 20, MAX_TAB = 20, MAX_PUNTI_TAB = 201;

// One numeric table: points 0..NULTIMO.
struct RecTabella {
  int16_t NULTIMO = 0;      // index of the last point, 0 = empty
  int16_t MODO_INTERP = 1;  // 1 linear, 2 cubic spline
  int16_t MODO_FUORI = 1;   // outside the range: 1 linearised, 2 periodic, 3 constant
  FText<30> NOME;
  FArray<float, Dim<0, 200>> X, Y, Z;  // abscissae, ordinates, spline second derivatives
  bool IN_USO = false;                 // the slot holds a table
};

struct Datiforze {
  FArray<int, Dim<0, 4>> TOTFORZE;
  // Entry i: 1 kind 1..28, 2 and 3 references, 4 and 5 tables, 6 active flag (1 active).
  FArray<int, Dim<1, 20>, Dim<1, 6>, Dim<0, 4>> MFORZE;
  FArray<float, Dim<1, 20>, Dim<1, 6>, Dim<0, 4>> MFORZE1;
  FArray<float, Dim<1, 20>, Dim<1, 4>> ANG;
  FArray<RecTabella, Dim<1, 21>, Dim<0, 4>> TABELLA;
  FArray<int, Dim<0, 4>> NUM_TAB;
  FArray<float, Dim<1, 300>, Dim<1, 2>> VETF;  // N, current level, current step
  FArray<float, Dim<1, 75>> VETC;              // N*m
  bool VIS_FORZE = true;
};

inline Datiforze DATIFORZE;

// Start state of the whole record (the start copy is static: the record is large).
inline void RESET_DATIFORZE() {
  static const Datiforze start{};
  DATIFORZE = start;
}

// Resets the force data of levels 1..4: no entries (kind 0, active flag 1), no
// tables of the current level, gravity 0, inertia flags false, results 0.
void INIZIAF();
