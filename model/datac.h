#pragma once
// The vector model of the closure equations of the current level, and the
// incidence tables the build hands to the loop search.
#include "platform/ftable.h"

// Limits of the vector model: arrays of 204 vectors of which 202 are accepted,
// 100 closure loops, 310 rows of the node succession, 230 equations.
inline constexpr int MAXVET_DIM = 204, MAXVET = 202, MAXLOOP = 100, MAXSN = 310, MAXEQ = 230;

struct Datac {
  FArray<int, Dim<1, 2>, Dim<1, 204>> MATEST;    // start (1) and end (2) node of each vector
  FArray<int, Dim<1, 100>, Dim<1, 204>> MATLOP;  // sign of vector v in loop i
  FArray<int, Dim<1, 204>> KODE;                 // vector code 1..11
  FArray<int, Dim<1, 2>, Dim<1, 204>> NVINP;     // rotary (1) and linear (2) driver of a vector
  FArray<int, Dim<1, 204>> INDDIP;               // dependency class
  FArray<int, Dim<1, 2>, Dim<1, 310>> SN;        // node succession: node (1), loop (2)
  int NUMLOOP = 0;
  int NUMVET = 0;
  int NUMSN = 0;
  FArray<int, Dim<1, 2>, Dim<1, 204>> KVETT;     // unknown numbers: angle (1), length (2)
};

inline Datac DATAC;

// Incidence of the vectors on the nodes, built by EQUAUT and consumed by LOOP;
// MOLT2/INC2 are the copies kept for the model report.
struct Incid {
  FArray<int, Dim<1, 300>> MOLT, MOLT2;
  FArray<int, Dim<1, 300>, Dim<1, 204>> INC, INC2;
};

inline Incid INCID;

// True when the last build of the vector model succeeded and the model is within
// the table limits; an analysis must not run while it is false.
inline bool MODELLO_OK = false;

inline void RESET_DATAC() {
  static const Datac start_c{};
  static const Incid start_i{};
  DATAC = start_c;
  INCID = start_i;
  MODELLO_OK = false;
}
