#pragma once
// Small mechanisms written straight into the tables, on the current level.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "forces/masse.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "app/state.h"
#include "platform/script/script_ui.h"

namespace fx {

inline void clear_all() {
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  RESET_MASSE();
  RESET_GEARS();
  RESET_GUIDE();
  reset_leginp();
  platform::script_ui().reset();
}

struct N {
  float x, y;
  int kod, ipen = 0, pumec = 0, puug = 0, elem = 0;
};

// The node table of the current level: the COUNT nodes from FIRST on.
inline void nodes(const N* first, std::size_t count) {
  const int l = DATAB.LIVELLO;
  int i = 0;
  for (const N* p = first; p != first + count; ++p) {
    const N& n = *p;
    ++i;
    DATAB.XM(i, l) = n.x;
    DATAB.YM(i, l) = n.y;
    DATAB.KOD(i, l) = n.kod;
    DATAB.IPEN(i, l) = n.ipen;
    DATAB.PUMEC(i, l) = n.pumec;
    DATAB.PUUG(i, l) = n.puug;
    DATAB.ELEM(i, l) = n.elem;
  }
  DATAB.NNODI(l) = i;
  DATAB.VERCO(l) = 1;
}
inline void nodes(std::initializer_list<N> list) { nodes(list.begin(), list.size()); }
inline void nodes(const std::vector<N>& list) { nodes(list.data(), list.size()); }

// Driver d of the current level with its nodes and law times.
inline void driver(int d, int itipo, int n1, int n2 = 0, float tiniz = 0, float tciclo = 1,
                   int ncicli = 1) {
  const int l = DATAB.LIVELLO;
  if (LEGINP.NINP(l) < d) LEGINP.NINP(l) = d;
  LEGINP.ITIPO(d, l) = itipo;
  LEGINP.NODINP1(d, l) = n1;
  LEGINP.NODINP2(d, l) = n2;
  LEGINP.TINIZ(d, l) = tiniz;
  LEGINP.TCICLO(d, l) = tciclo;
  LEGINP.NCICLI(d, l) = ncicli;
}

// The link list the mass modules keep: every node from the second on with a pen
// flag of 1, kinds 8 and 9 skipped.
inline void link_list() {
  const int l = DATAB.LIVELLO;
  MASSE.NELEM(l) = 0;
  for (int n = 2; n <= DATAB.NNODI(l); ++n) {
    int k = DATAB.KOD(n, l);
    if (k == 8 || k == 9 || DATAB.IPEN(n, l) != 1) continue;
    int e = ++MASSE.NELEM(l);
    MASSE.NP(e) = n;
    MASSE.NP2(e) = n - 1;
  }
}

// Four-bar: frame hinges 1 and 4, crank 1-2 driven, coupler 2-3, rocker 3-4.
inline void four_bar(bool driven = true) {
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
  if (driven) driver(1, 1, 2);
}

// Offset slider-crank: crank 1-2, rod 2-3, carriage 3 running along the fixed
// direction through point 4 (kind 8), 10 mm above the crank pivot.
inline void slider_crank() {
  nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {200, 10, 8}});
  driver(1, 1, 2);
}

// Six-bar: four-bar 1-2-3-4, and a second chain from node 5 (coincident with 3)
// through node 6 to frame hinge 7.
inline void six_bar() {
  nodes({{0, 0, 1},
         {20, 40, 4, 1},
         {80, 60, 4, 1, 0, 5},
         {100, 0, 1, 1},
         {80, 60, 4, 0},
         {140, 90, 4, 1},
         {180, 20, 1, 1}});
  driver(1, 1, 2);
}

// Four-bar with a coupler point 5 fixed to the coupler (the link ending at 3).
inline void coupler_point() {
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}, {60, 90, 7, 0, 0, 0, 3}});
  driver(1, 1, 2);
}

// Four-bar whose coupler-rocker joint is digitized as two coincident nodes 3 and 4
// (the rocker drawn from node 4 to frame hinge 5).
inline void coincident_joint() {
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4, 0}, {100, 0, 1, 1}});
  driver(1, 1, 2);
}

}  // namespace fx
