#pragma once
// Gear pairs of the mechanism levels, as the model and the solvers read them: each
// pair adds one constraint row to the kinematic system. The gear subsystem fills the
// lists.
#include "platform/ftable.h"

inline FArray<int, Dim<1, 4>> NINGR;  // gear pairs per level, at most 30

struct Datiingr {
  // Row j: coefficient of unknown k in column k, of driver d's displacement in N+d.
  FArray<double, Dim<1, 30>, Dim<1, 231>> MATINGR;
  // Snapshot of the kinematic system with its gear rows, for the gear report.
  FArray<double, Dim<1, 230>, Dim<1, 231>> JACINGR;
  FArray<char, Dim<1, 30>> TIPOINGR;  // kind letter of each gear found, 'C' a rack
  int NODO2_INGR = 0;                 // second node of the last first-node match
};
inline Datiingr DATIINGR;

// Highest unknown number in KVETT (0 without vectors).
void FIND_NVAR(int& N);
// MATINGR for the COUNT gears of the current level, rows copied (columns 1..N) into
// the gear rows of JAC.
void COMPILA_MATRIX(int COUNT, int N);
// Gears attached at NODE: their numbers in LIST, FOUND true when any.
void TROVA_INGR(int NODE, FArray<int, Dim<1, 30>>& LIST, bool& FOUND);

inline void RESET_GEARS() {
  static const Datiingr start{};
  NINGR.fill(0);
  DATIINGR = start;
}
