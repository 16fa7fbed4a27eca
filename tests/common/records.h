#pragma once
// Independent reader of the analysis result files: records framed by their byte count.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_common {

inline std::vector<std::vector<float>> records(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::vector<std::vector<float>> out;
  for (;;) {
    int32_t n = 0, m = 0;
    if (!f.read(reinterpret_cast<char*>(&n), 4)) break;
    std::vector<float> r(std::size_t(n) / 4);
    f.read(reinterpret_cast<char*>(r.data()), n);
    f.read(reinterpret_cast<char*>(&m), 4);
    out.push_back(r);
  }
  return out;
}

}  // namespace test_common
