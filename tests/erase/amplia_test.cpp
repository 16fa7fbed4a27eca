// The extension of a mechanism by re-digitizing, on the six-bar: its second dyad
// erased with two pointer picks, the links rebuilt, masses and couples found again,
// the forces copied back and the level purged. The four-bar is left, and everything
// that survives names elements at the same points as before.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "../app/pick_fixture.h"
#include "app/scratch.h"
#include "erase/copia.h"
#include "erase/eraselem.h"
#include "erase/purge.h"
#include "erase_fx.h"
#include "forces/forcop.h"
#include "forces/inerzia.h"
#include "kinetostatics/ricerca.h"
#include "laws/leginp.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "platform/units.h"

namespace {

using efx::forza;
using P = std::pair<float, float>;

P punto(int n) { return {DATAB.XM(n, 1), DATAB.YM(n, 1)}; }
// A link of the current list by the points of its end node and first node.
std::pair<P, P> asta(int k) { return {punto(MASSE.NP(k)), punto(MASSE.NP2(k))}; }

// An entry of level 1 by what it acts on: the points of its nodes or of its link's
// ends, and the first abscissa of each table it reads.
struct Voce {
  int type = 0;
  std::vector<P> dove;
  std::vector<float> tab;
  bool operator==(const Voce&) const = default;
};

Voce voce(int i) {
  Voce v;
  v.type = DATIFORZE.MFORZE(i, 1, 1);
  const int c = GETFORCOP(v.type);
  for (int f = 2; f <= 3; ++f) {
    const int r = DATIFORZE.MFORZE(i, f, 1);
    if (r == 0) continue;
    if (c == 1 || c == 2) {
      EXPECT_LE(r, DATAB.NNODI(1));
      v.dove.push_back(punto(r));
    } else {
      EXPECT_LE(r, MASSE.NELEM(1));
      auto [a, b] = asta(r);
      v.dove.push_back(a);
      v.dove.push_back(b);
    }
  }
  for (int f = 4; f < 4 + NUMERO_TABELLE(v.type); ++f) {
    const int t = DATIFORZE.MFORZE(i, f, 1);
    EXPECT_GE(t, 1);
    EXPECT_LE(t, DATIFORZE.NUM_TAB(1));
    v.tab.push_back(DATIFORZE.TABELLA(t, 1).X(0));
  }
  return v;
}

struct Amplia : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_amplia_");
    fio::close_all();
    efx::reset_all();
    PID = "111";
    NOMESTAM = "stam.111";
  }
  void TearDown() override {
    fio::close_all();
    efx::reset_all();
    test_common::leave_temp_dir(old_, dir_);
    PickWindow::TearDown();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(Amplia, TheSixBarLosesItsSecondDyadAndTheFourBarIsLeft) {
  // Six-bar: four-bar 1-2-3-4, dyad 5-6-7 from node 5 (at node 3) to the hinge 7.
  // Links: 1 = 1-2, 2 = 2-3, 3 = 3-4 (the rocker), 4 = 5-6, 5 = 6-7.
  fx::six_bar();
  fx::driver(1, 1, 7, 0, 0.25f);  // the driver of link 6-7, ahead of the crank's
  fx::driver(2, 1, 2, 0, 0.5f, 2.0f, 3);
  LEGINP.ISOTTP(2, 1) = 1;
  LEGINP.NTRAT(2, 1) = 2;
  for (int s = 1; s <= 2; ++s) {
    LEGINP.TEFG(s, 2, 1) = 1.0f * s;
    LEGINP.HF(s, 2, 1) = 3.0f * s;
    LEGINP.ISOTTPT(s, 2, 1) = 12;
    LEGINP.DAL(7, s, 2, 1) = 0.7f * s;
    LEGINP.VI_VF(2, s, 2, 1) = 4.0f * s;
    LEGINP.AI_AF(1, s, 2, 1) = -5.0f * s;
    LEGINP.TYPELEG(s, 2, 1) = 1;
  }
  const Leginp before_laws = LEGINP;
  CIN_RICERCA();
  ASSERT_EQ(MASSE.NELEM(1), 5);
  for (int k = 1; k <= 5; ++k) {
    MASSE.M(k, 1) = 1.5f * k;
    MASSE.MJ(k, 1) = 0.01f * k;
    MASSE.XG(k, 1) = 0.1f * k;
    MASSE.YG(k, 1) = -0.1f * k;
  }
  MASSE.INERZIA(1) = true;
  for (int t = 1; t <= 3; ++t) efx::tabella(1, t, 100.0f * t);
  forza(1, 1, 1, 6);         // on node 6
  forza(1, 2, 1, 7);         // on the hinge 7
  forza(1, 3, 2, 2, 6);      // spring 2-6
  forza(1, 4, 13, 5, 0, 1);  // couple with a table on link 6-7
  forza(1, 5, 13, 3, 0, 2);  // couple with a table on the rocker
  forza(1, 6, 12, 4, 0, 3);  // force with a table on the hinge 4
  std::vector<Voce> before;
  for (int i = 1; i <= 6; ++i) before.push_back(voce(i));
  std::map<std::pair<P, P>, std::pair<float, float>> masses;  // by the link's ends
  for (int k = 1; k <= 5; ++k) masses[asta(k)] = {MASSE.M(k, 1), MASSE.XG(k, 1)};

  // The extension: save, copy, digitize with the slot of the node being placed.
  SAVEMASS();
  COPY_DATI_FORZE(1, 0);
  DATAB.NNODI(1) = 8;
  DATAB.XM(8, 1) = 400.0f;
  DATAB.YM(8, 1) = 400.0f;
  bool erased = false;
  click_at(160, 55);  // on link 6-7
  ERASELEM(erased);
  ASSERT_TRUE(erased);
  erased = false;
  click_at(110, 75);  // on link 5-6
  ERASELEM(erased);
  ASSERT_TRUE(erased);
  ASSERT_EQ(DATAB.NNODI(1), 5);
  DATAB.NNODI(1) = 4;  // the digitizing ends: no node being placed
  CIN_RICERCA();
  DEF_IN();
  INITBAR();
  RECOVERMASS();
  AGGIORNACOPPIE(0);
  COPY_DATI_FORZE(0, 1);
  PURGENODI();

  // The four-bar, and its vector model: the four-bar's codes, one loop.
  ASSERT_EQ(DATAB.NNODI(1), 4);
  const P fb[4] = {{0, 0}, {20, 40}, {80, 60}, {100, 0}};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(punto(i), fb[i - 1]) << i;
  EXPECT_EQ(DATAB.PUUG(3, 1), 0);
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  std::vector<int> codes;
  for (int v = 1; v <= DATAC.NUMVET; ++v) codes.push_back(DATAC.KODE(v));
  EXPECT_EQ(codes, (std::vector<int>{6, 2, 2}));

  // The couple on the rocker and the force on hinge 4 survive, at the same points
  // and with the same tables; what lost its element is gone.
  ASSERT_EQ(DATIFORZE.TOTFORZE(1), 2);
  EXPECT_EQ(voce(1), before[4]);
  EXPECT_EQ(voce(2), before[5]);
  // Each table is read by exactly one entry, and NUM_TAB counts them.
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 2);
  std::vector<int> reads(3, 0);
  for (int i = 1; i <= 2; ++i) ++reads[std::size_t(DATIFORZE.MFORZE(i, 4, 1))];
  EXPECT_EQ(reads, (std::vector<int>{0, 1, 1}));
  // Every link left has the mass of the link with the same ends.
  ASSERT_EQ(MASSE.NELEM(1), 3);
  for (int k = 1; k <= 3; ++k) {
    auto m = masses.at(asta(k));
    EXPECT_FLOAT_EQ(MASSE.M(k, 1), m.first) << k;
    EXPECT_FLOAT_EQ(MASSE.XG(k, 1), m.second) << k;
  }
  // The crank's driver is in slot 1 with its whole law.
  ASSERT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.ITIPO(1, 1), 1);
  EXPECT_EQ(punto(LEGINP.NODINP1(1, 1)), P(20, 40));
  EXPECT_EQ(punto(LEGINP.NODINP1(1, 1) - 1), P(0, 0));
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 2.0f);
  EXPECT_EQ(LEGINP.NCICLI(1, 1), 3);
  EXPECT_EQ(LEGINP.NTRAT(1, 1), 2);
  for (int s = 1; s <= 30; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(LEGINP.TEFG(s, 1, 1), before_laws.TEFG(s, 2, 1));
    EXPECT_EQ(LEGINP.HF(s, 1, 1), before_laws.HF(s, 2, 1));
    EXPECT_EQ(LEGINP.ISOTTPT(s, 1, 1), before_laws.ISOTTPT(s, 2, 1));
    EXPECT_EQ(LEGINP.TYPELEG(s, 1, 1), before_laws.TYPELEG(s, 2, 1));
    for (int e = 1; e <= 2; ++e) {
      EXPECT_EQ(LEGINP.VI_VF(e, s, 1, 1), before_laws.VI_VF(e, s, 2, 1));
      EXPECT_EQ(LEGINP.AI_AF(e, s, 1, 1), before_laws.AI_AF(e, s, 2, 1));
    }
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(LEGINP.DAL(m, s, 1, 1), before_laws.DAL(m, s, 2, 1));
  }
  // No node reference beyond the table.
  for (int i = 1; i <= 4; ++i)
    for (int v : {DATAB.ELEM(i, 1), DATAB.PUUG(i, 1), DATAB.PUMEC(i, 1)}) EXPECT_LE(v, 4);
}

}  // namespace
