#pragma once
// The chain of K four-bar loops of the kinematics benchmark, digitised as nodes for
// the model's own build: the four-bar 100/40/120/80 with its crank along x, then K - 1
// parallelograms in a row, each driven by the rocker of the loop before it.
// Nodes: 1 A(0,0), 2 B, 3 C_1, 4 D_1 (100,0); loop j > 1 adds C_(j-1) again (the
// start of its coupler), C_j and the frame pivot D_j at (100 j, 0).
#include <cmath>

#include "laws/leginp.h"
#include "model/datab.h"

namespace bench_chain {

inline void four_bar_chain_nodes(int K) {
  const double r = 40, c = 120, k = 80, g = 100;
  const double a = (c * c - k * k + (g - r) * (g - r)) / (2 * (g - r));
  const double cx = r + a, cy = std::sqrt(c * c - a * a);
  const int l = DATAB.LIVELLO;
  int i = 0;
  auto node = [&](double x, double y, int kod, int ipen) {
    ++i;
    DATAB.XM(i, l) = float(x);
    DATAB.YM(i, l) = float(y);
    DATAB.KOD(i, l) = kod;
    DATAB.IPEN(i, l) = ipen;
    DATAB.PUMEC(i, l) = 0;
    DATAB.PUUG(i, l) = 0;
    DATAB.ELEM(i, l) = 0;
    return i;
  };
  node(0, 0, 1, 0);
  node(r, 0, 4, 1);
  int prev_c = node(cx, cy, 4, 1);
  node(g, 0, 1, 1);
  for (int j = 2; j <= K; ++j) {
    const int again = node(cx + g * (j - 2), cy, 4, 0);
    DATAB.PUUG(prev_c, l) = again;  // the same joint: the chain of coincident nodes
    prev_c = node(cx + g * (j - 1), cy, 4, 1);
    node(g * j, 0, 1, 1);
  }
  DATAB.NNODI(l) = i;
  DATAB.VERCO(l) = 1;
  LEGINP.NINP(l) = 1;
  LEGINP.ITIPO(1, l) = 1;
  LEGINP.NODINP1(1, l) = 2;
  LEGINP.NODINP2(1, l) = 0;
}

}  // namespace bench_chain
