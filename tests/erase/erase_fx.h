#pragma once
// Shared start of the erasure tests: every table back to its start state, the
// spare copy and the saved link ends empty, in the test's own directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../common/tempdir.h"
#include "../model/mech_fixtures.h"
#include "erase/estremi.h"
#include "erase/remove.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/estremi_ingr.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "model/datab.h"

namespace efx {

// A guide list of the current level by hand: records numbered 1.. with the given
// nodes, chained both ways, head and tail set; no segments.
inline std::vector<REC_GUIDA*> guide_list(const std::vector<int>& nodes) {
  std::vector<REC_GUIDA*> g;
  for (int n : nodes) {
    auto* r = new REC_GUIDA;
    r->NUMERO = int(g.size()) + 1;
    r->NODO_RIF = n;
    if (!g.empty()) {
      g.back()->SUCC = r;
      r->PREC = g.back();
    }
    g.push_back(r);
  }
  const int L = DATAB.LIVELLO;
  VETTINI_GUIDA(L) = g.empty() ? nullptr : g.front();
  VETTFIN_GUIDA(L) = g.empty() ? nullptr : g.back();
  return g;
}

inline void reset_all() {
  fx::clear_all();
  RESET_DATIFORZE();
  RESETESTREMI();
  NODONEW.fill(0);
  PUUG2.fill(0);
  RESET_GUIDE();
}

class EraseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_erase_");
    reset_all();
  }
  void TearDown() override {
    reset_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  std::filesystem::path old_, dir_;
};

// Entry I of level L: type, the two references, the two tables.
inline void forza(int L, int i, int type, int a, int b = 0, int t1 = 0, int t2 = 0) {
  if (DATIFORZE.TOTFORZE(L) < i) DATIFORZE.TOTFORZE(L) = i;
  DATIFORZE.MFORZE(i, 1, L) = type;
  DATIFORZE.MFORZE(i, 2, L) = a;
  DATIFORZE.MFORZE(i, 3, L) = b;
  DATIFORZE.MFORZE(i, 4, L) = t1;
  DATIFORZE.MFORZE(i, 5, L) = t2;
  DATIFORZE.MFORZE(i, 6, L) = 1;
  DATIFORZE.MFORZE1(i, 1, L) = float(10 * i + type);  // tells the entries apart
}

// Table T of level L with a few points, named by its first abscissa.
inline void tabella(int L, int t, float x0) {
  if (DATIFORZE.NUM_TAB(L) < t) DATIFORZE.NUM_TAB(L) = t;
  RecTabella& r = DATIFORZE.TABELLA(t, L);
  r.NULTIMO = 2;
  r.IN_USO = true;
  for (int k = 0; k <= 2; ++k) {
    r.X(k) = x0 + float(k);
    r.Y(k) = float(k);
  }
}

}  // namespace efx
