#pragma once
// The client-area pixel of a world point in the windows in force, from the world
// points the device gives two corners of the view.
#include <cmath>

#include "graphics/device.h"
#include "graphics/primitives.h"

namespace test_common {

inline void world_pixel(double x, double y, int& px, int& py) {
  double ax, ay, bx, by;
  gfx::device().view_to_world(0, 0, ax, ay);
  gfx::device().view_to_world(1000, 1000, bx, by);
  px = GFXSTATO.VLEFT + int(std::lround((x - ax) / (bx - ax) * 1000));
  py = GFXSTATO.VTOP + int(std::lround((y - ay) / (by - ay) * 1000));
}

}  // namespace test_common
