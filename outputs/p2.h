#pragma once
// A point or vector of the drawing plane, for the scheme writers of the output files.
#include <cmath>

namespace outp {

struct P2 {
  float x = 0, y = 0;
};
inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(float k, P2 a) { return {k * a.x, k * a.y}; }
inline float lung(P2 a) { return std::hypot(a.x, a.y); }
// The unit vector at angle A and the one a quarter turn to its left.
inline P2 dir(float a) { return {std::cos(a), std::sin(a)}; }
inline P2 nor(float a) { return {-std::sin(a), std::cos(a)}; }

}  // namespace outp
