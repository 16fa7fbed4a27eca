#pragma once
// Mechanisms with sliders on guides, in the tables and through the model's own vector
// build, for the analysis tests, the allocation test and the benchmarks.
#include <cmath>

#include "../model/mech_fixtures.h"
#include "guides/builder.h"
#include "guides/geometry.h"
#include "guides/guide.h"
#include "laws/leginp.h"
#include "model/equaut.h"

namespace gmx {

inline constexpr double PI = 3.14159265358979323846;

// Crank 1-2 of 30 about (0, 0), rod 2-3 of 80, carriage 3 on the arc of centre
// (100, 0), R 60, from (100, 60) ccw 90 degrees; reference node 4. Crank at 0.
inline void carrello_su_arco() {
  const double ax = 30, dx = 70, d = 70;
  const double a = (80.0 * 80 - 60.0 * 60 + d * d) / (2 * d), h = std::sqrt(80.0 * 80 - a * a);
  fx::nodes({{0, 0, 1}, {30, 0, 4, 1}, {float(ax + a), float(h * dx / d), 5, 1, 4}, {100, 60, 11}});
  fx::driver(1, 1, 2);
  auto& P = PAR_TRATTO;
  P.ANGOLO_RADIALE = true;
  P.XI_ARCO = 100;
  P.YI_ARCO = 60;
  P.FI_ARCO = float(PI / 2);
  P.R_ARCO = 60;
  P.AMP_ARCO = float(PI / 2);
  P.VERSO_ARCO = 1;
  ARCO_CIRC(1);
  NODO_LETTO = 4;
  ++NUM_GUIDA(DATAB.LIVELLO);
  GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 1, true);
  P.ANGOLO_RADIALE = false;
  bool ok = false;
  EQUAUT(ok);
}

// A guide of N segments on the current level, lines of 10 and arcs of R 20 and span
// 0.5 turning alternately either way, from (0, 0) along x; reference node 1.
inline void guida_lunga(int N) {
  DATAB.NNODI(DATAB.LIVELLO) = 1;
  auto& P = PAR_TRATTO;
  P.XI_RETTA = 0;
  P.YI_RETTA = 0;
  P.ANG_RETTA = 0;
  P.LUN_RETTA = 10;
  RETTA();
  ++NUM_GUIDA(DATAB.LIVELLO);
  GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, false);
  for (int i = 2; i <= N; ++i) {
    TRATTO_CORR = GUIDA_CORR->TRATTO_SUP;
    if (i % 2 == 0) {
      P.R_ARCO = 20;
      P.AMP_ARCO = 0.5f;
      P.VERSO_ARCO = (i / 2) % 2 ? 1 : -1;
      ARCO_CIRC(1);
      GUIDA_INPUT_DLG(0, TIPO_ARCO, 1, 0, false);
    } else {
      P.LUN_RETTA = 10;
      RETTA();
      GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 0, false);
    }
  }
}

}  // namespace gmx
