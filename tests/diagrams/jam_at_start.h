#pragma once
// A four-bar that jams at its first step: ground 100, crank 60, coupler 50, rocker 60,
// so that the crank cannot pass the angle where coupler and rocker stand in line; its
// law, read from a value file, puts the crank 1.5 rad past its digitised 0.2 rad at
// t = 0, beyond that angle. The analysis stops at once: "IMPUNTATO PER t = 0.000".
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "../kinematics/kin_fixtures.h"
#include "dfx.h"
#include "kinematics/speed.h"

namespace jam {

inline constexpr float TMAX = 0.5f, PASSO = 0.05f;

// The four-bar, its law and the analysis; the run's boxes take their default answers.
inline void analyse() {
  const double g = 100, r = 60, c = 50, k = 60, th0 = 0.2;
  const double bx = r * std::cos(th0), by = r * std::sin(th0);
  const double dx = g - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (c * c - k * k + d * d) / (2 * d), h = std::sqrt(c * c - a * a);
  kfx::nodes({{g, 0, 1, 0, 0, 5},
              {0, 0, 1, 3},
              {bx, by, 4, 1},
              {bx + a * dx / d - h * dy / d, by + a * dy / d + h * dx / d, 4, 1},
              {g, 0, 1, 1}});
  kfx::vectors({{2, 3, 6, 1}, {3, 4, 2}, {4, 1, 2}, {2, 1, 1}});
  kfx::loop(1, {1, 1, 1, -1});
  kfx::succession({{2, 1}, {3, 1}, {4, 1}, {1, 1}});
  kfx::rotary_driver(1, 3, 2, 1);
  MODELLO_OK = true;
  // The law's value file: 1.5 rad from the start to the end of its cycle.
  {
    std::ofstream f("avvio.leg", std::ios::binary);
    dfx::put(f, {0.0f, 1.5f, 0.0f, 0.0f});
    dfx::put(f, {TMAX, 1.5f, 0.0f, 0.0f});
  }
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "avvio.leg";
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = TMAX;
  LEGINP.TFINE(1, 1) = TMAX + PASSO;
  LEGINP.NCICLI(1, 1) = -1;
  int result = -1, maxit = 30;
  float toll = 1e-4f;
  bool interrupted = true, esc = true;
  SPEED(result, toll, maxit, interrupted, esc);
  ASSERT_EQ(result, SPEED_OK);
  ASSERT_FALSE(interrupted);
  ASSERT_TRUE(IMPUNTATO);
  ASSERT_EQ(TFINE_RIS, 0.0f);
  CINEMATICA_OK = true;
}

// Joint C, node 4, at its digitised place.
inline void joint(float& x, float& y) {
  x = DATAB.XM(4, 1);
  y = DATAB.YM(4, 1);
}

}  // namespace jam
