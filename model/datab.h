#pragma once
// The node table of the four mechanism levels, and the solved node positions of
// the current analysis step (current level only).
#include "platform/ftable.h"

struct Datab {
  // Per node and level: digitized position (mm), guide tangent of a node on a guide.
  FArray<float, Dim<1, 300>, Dim<1, 4>> XM, YM;
  FArray<double, Dim<1, 300>, Dim<1, 4>, Dim<1, 2>> TANGUI;
  // Kind, reference node, next coincident node, owning link, pen flag.
  FArray<int, Dim<1, 300>, Dim<1, 4>> KOD, PUMEC, PUUG, ELEM, IPEN;
  FArray<int, Dim<1, 4>> VERCO;  // level present
  FArray<int, Dim<1, 4>> NNODI;  // nodes per level
  int LIVELLO = 1;               // current level
  // Solved positions of the current step, stored in single precision.
  FArray<float, Dim<1, 300>> XSOL, YSOL;
};

inline Datab DATAB;

// Node kinds.
inline constexpr int KOD_CERNIERA_TERRA = 1, KOD_CARRELLO_TERRA = 2, KOD_PATTINO_TERRA = 3,
                     KOD_CERNIERA = 4, KOD_CARRELLO = 5, KOD_PATTINO = 6, KOD_NODO = 7,
                     KOD_DIREZIONE_TERRA = 8, KOD_DIREZIONE_ASTA = 9, KOD_GUIDA = 11;
inline constexpr int MAXNODI = 300, MAXLIV = 4;

// Puts the node table back to its start state: empty levels, level 1 current.
// (The start copy is static: the tables are too large for a thread's stack.)
inline void RESET_DATAB() {
  static const Datab start{};
  DATAB = start;
}
