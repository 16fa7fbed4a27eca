#pragma once
// The data file of the diagram viewer: one step a line, time, displacement, velocity
// and acceleration as numbers separated by blanks or commas; a line that does not
// start with four numbers, or holds one that is not finite, is passed over. A line
// longer than a text file may hold ends the file: it is not a step, and is not read.
#include <array>
#include <cmath>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/getline.h"

namespace tavo {

using Riga = std::array<double, 4>;

inline std::vector<Riga> leggi_righe(std::istream& in) {
  std::vector<Riga> righe;
  std::string line;
  while (fio::get_line(in, line) == 0) {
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
