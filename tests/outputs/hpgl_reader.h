#pragma once
// An independent reader of the plot files: follows the pen through absolute and
// relative moves as a plotter does and collects the pen-down segments, the labels
// and the input windows, in plotter units.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace hpgl {

struct Seg {
  double x0, y0, x1, y1;
  int pen;
  bool dashed;
  double len() const { return std::hypot(x1 - x0, y1 - y0); }
};
struct Label {
  double x, y;
  std::string text;
};

struct Plot {
  std::vector<Seg> segs;
  std::vector<Label> labels;
  std::vector<std::string> windows;  // "IW..." lines
  std::vector<int> pens;             // SP selections in order
};

inline std::vector<double> numbers(const std::string& s) {
  std::vector<double> v;
  std::string t;
  for (char c : s) t += (c == ',' || c == ';') ? ' ' : c;
  std::istringstream is(t);
  double x;
  while (is >> x) v.push_back(x);
  return v;
}

inline Plot read(const std::vector<std::string>& lines) {
  Plot p;
  double x = 0, y = 0;
  bool rel = false, dashed = false;
  int pen = 1;
  for (const std::string& l : lines) {
    if (l.empty() || l[0] == '\x1b') continue;
    if (l.rfind("LB", 0) == 0) {
      std::string t = l.substr(2);
      if (!t.empty() && t.back() == '\x03') t.pop_back();
      p.labels.push_back({x, y, t});
      continue;
    }
    if (l.rfind("IW", 0) == 0) {
      if (l != "IWPUPA") p.windows.push_back(l);
      continue;
    }
    if (l.rfind("SP", 0) == 0 && l.size() >= 3 && std::isdigit(static_cast<unsigned char>(l[2]))) {
      if (l.size() == 4) {  // a pen selection; the border lines are longer
        pen = l[2] - '0';
        p.pens.push_back(pen);
      }
      continue;
    }
    if (l.rfind("LT", 0) == 0) {
      dashed = l.size() > 2;
      continue;
    }
    if (l == "PA") {
      rel = false;
      continue;
    }
    if (l == "PR") {
      rel = true;
      continue;
    }
    if (l.find("PDPA") != std::string::npos || l.find("IW") != std::string::npos) continue;  // frames, resets
    const std::string cmd = l.substr(0, 2);
    if (cmd == "PA") {  // an absolute move with coordinates (the page start)
      const auto v = numbers(l.substr(2));
      if (v.size() == 2) x = v[0], y = v[1];
      rel = false;
      continue;
    }
    if (cmd != "PU" && cmd != "Pu" && cmd != "PD") continue;
    const auto v = numbers(l.substr(2));
    if (v.size() != 2) continue;  // "PU" alone, "PDPU"
    const double nx = rel ? x + v[0] : v[0], ny = rel ? y + v[1] : v[1];
    if (cmd == "PD") p.segs.push_back({x, y, nx, ny, pen, dashed});
    x = nx;
    y = ny;
  }
  return p;
}

}  // namespace hpgl
