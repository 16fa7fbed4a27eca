#pragma once
// The item chosen for the result diagrams, and the files that carry its time series
// to the diagram viewers.
//
// Diagram file NOMEVA (unit 3) and header file NOMETMP (unit 8): unformatted
// sequential, each record framed by its 4-byte byte count, every value 4 bytes.
//   node:  NOMEVA  t, sx, sy, vx, vy, ax, ay per step
//          NOMETMP six maxima |sx| |sy| |vx| |vy| |ax| |ay|, node (int32), 0, 0, 0
//   other: NOMEVA  t, s, v, a per step
//          NOMETMP three maxima |s| |v| |a|, each plus 0.0001
#include <cstdint>

#include "platform/ftable.h"

// Selection record: twelve 4-byte fields; logical fields hold -1 (true) or 0, and
// only their lowest bit is tested.
struct Datiscelta {
  int32_t FLAGREL = 0;    // motion of one link seen from another (command R)
  int32_t FLAGPATT = 0;   // the item slides: slider, carriage, or a linear driver's law
  int32_t FLAGASTA = 0;   // the item is a link
  int32_t FLAGLEGGE = 0;  // the item is a driver's motion law
  int32_t NMOV = 0;       // driver of the law
  FArray<int32_t, Dim<1, 2>> IVET;   // vector of the item (1), of the second link (2)
  FArray<int32_t, Dim<1, 2>> NODOI;  // first node of the item's element
  FArray<int32_t, Dim<1, 2>> NODOF;  // second node; the slider node for a slider
  int32_t NODORIF = 0;    // with NODOI(1) the sliding direction; the slider itself on a guide
};
inline Datiscelta DATISCELTA;
inline void RESET_DATISCELTA() { DATISCELTA = Datiscelta{}; }

inline bool LG(int32_t v) { return (v & 1) != 0; }
inline int32_t LOGICO(bool b) { return b ? -1 : 0; }
