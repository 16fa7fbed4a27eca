#pragma once
// A whole file's bytes, read and written by the tests, apart from the program's own file
// units: what a test reads back is what is on the disk.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_common {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace test_common
