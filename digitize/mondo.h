#pragma once
// The world window in force, for the picks and placements of the digitizing commands.
#include "graphics/primitives.h"
#include "model/geometry.h"

inline Mondo MONDO_DIG() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}
