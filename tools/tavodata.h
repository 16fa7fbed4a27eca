#pragma once
// The data file of the diagram viewer: one step a line, time, displacement, velocity
// and acceleration as numbers separated by blanks or commas; a line that does not
// start with four numbers, or holds one that is not finite, is passed over. A line
// longer than LINEA_MAX ends the file: it is not a step, and is not read.
#include <array>
#include <cmath>
#include <cstddef>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace tavo {

using Riga = std::array<double, 4>;

constexpr std::size_t LINEA_MAX = 4096;

inline std::vector<Riga> leggi_righe(std::istream& in) {
  std::vector<Riga> righe;
  std::string line;
  // The line end and a CR before it fit too.
  char buf[LINEA_MAX + 3];
  for (;;) {
    in.getline(buf, sizeof buf);
    if (in.gcount() == 0 && !in.good()) break;
    if (in.fail() && !in.eof()) break;  // longer than the buffer
    line.assign(buf, std::size_t(in.eof() ? in.gcount() : in.gcount() - 1));
    if (line.size() > LINEA_MAX + 1 || (line.size() == LINEA_MAX + 1 && line.back() != '\r')) break;
    for (char& c : line)
      if (c == ',' || c == '\r') c = ' ';
    std::istringstream is(line);
    Riga r;
    if (!(is >> r[0] >> r[1] >> r[2] >> r[3])) continue;
    if (std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]) && std::isfinite(r[3])) righe.push_back(r);
  }
  return righe;
}

}  // namespace tavo
