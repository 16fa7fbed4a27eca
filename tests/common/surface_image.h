#pragma once
// The pixels of a drawing surface, row after row, to compare two pictures whole.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace test_common {

inline std::vector<uint32_t> surface_image(platform::Surface& s) {
  std::vector<uint32_t> v;
  s.read([&](const uint32_t* p, int w, int h, int stride) {
    v.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) v.insert(v.end(), p + std::ptrdiff_t(y) * stride, p + std::ptrdiff_t(y) * stride + w);
  });
  return v;
}

}  // namespace test_common
