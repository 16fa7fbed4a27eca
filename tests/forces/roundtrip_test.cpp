// One action of every kind with its tables through the mechanism file: the same
// entries, numbers and tables read back, the same text written again, and the same
// loads evaluated.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "../files/vrl_fixture.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/calfor.h"
#include "forces/deltaang.h"
#include "forces/forcop.h"
#include "forces/spline.h"
#include "kinematics/kinstate.h"

using namespace vrltest;

namespace {

// Global tables are filled with a batch of actions, saved, evaluated, cleared and loaded again, so
// that what the file gives back can be compared with a copy taken beforehand. The builder writes
// the action entries and their tables into DATIFORZE, and the evaluator sets one fixed step and
// copies the resulting loads out. Both work on the same globals, so the copy and the first loads
// must be taken before the reset, and the second loads after the read.
class Giro : public VrlTest {};

// Kinds FROM..TO on the four-bar: node kinds on nodes 2 and 3, link kinds on links
// 1 and 2 (the motor with 4 poles), each table-driven one with tables of its own.
void azioni(int from, int to) {
  build_fourbar();
  DATIFORZE.TOTFORZE(1) = 0;
  DATIFORZE.NUM_TAB(1) = 0;
  int t = 0;
  for (int k = from; k <= to; ++k) {
    // Actions are numbered from 1 within the batch: with FROM 15, kind 15 is action 1 and kind 28
    // is action 14.
    const int i = k - from + 1;
    const bool nodi = TIPO_FORZA(k);
    const int cop = GETFORCOP(k);
    int b = 0;
    if (cop == 2 || cop == 4) b = nodi ? 3 : 2;
    // For the motor the third entry holds the poles, not a second link.
    if (k == 7) b = 4;
    DATIFORZE.MFORZE(i, 1, 1) = k;
    DATIFORZE.MFORZE(i, 2, 1) = nodi ? 2 : 1;
    DATIFORZE.MFORZE(i, 3, 1) = b;
    DATIFORZE.MFORZE(i, 4, 1) = 0;
    DATIFORZE.MFORZE(i, 5, 1) = 0;
    // Kind 3 goes through the file suspended, so a zero flag is covered too.
    DATIFORZE.MFORZE(i, 6, 1) = k == 3 ? 0 : 1;
    const float r[6] = {1.5f + float(k), 0.025f * float(k), k == 7 ? 1.5f : 3.5f, -2.0f, 0.0f, 0.0f};
    for (int c = 1; c <= 6; ++c) DATIFORZE.MFORZE1(i, c, 1) = r[c - 1];
    // With 4 poles the nominal speed must stay below 6000/4 = 1500.
    if (k == 7) DATIFORZE.MFORZE1(i, 2, 1) = 1440.0f;
    const int modo = 1 + k % 2, fuori = 1 + k % 3;
    for (int n = 1; n <= NUMERO_TABELLE(k); ++n) {
      ++t;
      RecTabella& r2 = DATIFORZE.TABELLA(t, 1);
      // NULTIMO is the last index, counted from 0: table 1 gets 3 and so four points, X from -1 to
      // 0.5; table 4 gets 2, three points ending at X = 0.
      r2.NULTIMO = int16_t(2 + t % 4);
      for (int p = 0; p <= r2.NULTIMO; ++p) {
        r2.X(p) = -1.0f + 0.5f * float(p);
        r2.Y(p) = float(t) * 0.25f * float(p * p) - 1.0f;
      }
      r2.MODO_INTERP = int16_t(modo);
      r2.MODO_FUORI = int16_t(fuori);
      r2.NOME = "tabella_numero_" + std::to_string(t) + ".tab";
      r2.IN_USO = true;
      CALCOLA_SPLINE(t, 1);
      // The first table goes in entry 4, the second in entry 5; an entry left at 0 has no table.
      DATIFORZE.MFORZE(i, 3 + n, 1) = t;
    }
    DATIFORZE.TOTFORZE(1) = i;
  }
  DATIFORZE.NUM_TAB(1) = t;
}

// A step: positions in m from the geometry, some velocities and accelerations.
void passo() {
  for (int n = 1; n <= DATAB.NNODI(1); ++n) {
    DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
    // The shift grows with the node number, 2 mm at node 2 and 3 mm at node 3, so the links are
    // not exactly as drawn.
    DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f + 0.001f * float(n);
    KINRIS.TAUX(n) = 0.1f * float(n);
    KINRIS.TAUY(n) = -0.05f * float(n);
    KINRIS.GAMMAX(n) = 1.0f;
    KINRIS.GAMMAY(n) = 2.0f * float(n);
  }
  TEMPO = 0.3f;
}

struct Carichi {
  float f[300][2];
  float c[75];
};

// CALFOR leaves its results in global vectors that the next evaluation reuses, hence the copy
// returned by value.
Carichi carichi() {
  passo();
  INIT_ALL_DELTA_ANG();
  EXPECT_EQ(fio::open(37, "forze.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN"), 0);
  CALFOR(37);
  fio::close(37);
  Carichi r{};
  for (int n = 1; n <= 300; ++n) {
    r.f[n - 1][0] = DATIFORZE.VETF(n, 1);
    r.f[n - 1][1] = DATIFORZE.VETF(n, 2);
  }
  for (int k = 1; k <= 75; ++k) r.c[k - 1] = DATIFORZE.VETC(k);
  return r;
}

TEST_F(Giro, EveryKindThroughTheMechanismFile) {
  for (auto [from, to] : {std::pair{1, 14}, std::pair{15, 28}}) {
    SCOPED_TRACE(from);
    reset_tables();
    azioni(from, to);
    ASSERT_TRUE(SALVA_FILE_VRL("a.vrl"));
    const Datiforze prima = DATIFORZE;
    const Carichi c1 = carichi();
    reset_tables();
    ASSERT_TRUE(READC21("a.vrl", true));
    ASSERT_EQ(DATIFORZE.TOTFORZE(1), prima.TOTFORZE(1));
    EXPECT_EQ(DATIFORZE.NUM_TAB(1), prima.NUM_TAB(1));
    for (int i = 1; i <= prima.TOTFORZE(1); ++i)
      for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(DATIFORZE.MFORZE(i, k, 1), prima.MFORZE(i, k, 1)) << i << " " << k;
        // Within the six significant digits of the file's number field.
        const float v = prima.MFORZE1(i, k, 1);
        // The tolerance is relative above 1 and absolute below: 1440 may differ by 0.00072, 0.025
        // by 0.0000005.
        EXPECT_NEAR(DATIFORZE.MFORZE1(i, k, 1), v, 5e-7f * std::max(1.0f, std::fabs(v))) << i << " " << k;
      }
    for (int t = 1; t <= prima.NUM_TAB(1); ++t) {
      const RecTabella &a = DATIFORZE.TABELLA(t, 1), &b = prima.TABELLA(t, 1);
      EXPECT_EQ(a.NULTIMO, b.NULTIMO) << t;
      EXPECT_EQ(a.MODO_INTERP, b.MODO_INTERP) << t;
      EXPECT_EQ(a.MODO_FUORI, b.MODO_FUORI) << t;
      EXPECT_EQ(a.NOME.view().substr(0, 15), b.NOME.view().substr(0, 15)) << t;
      for (int p = 0; p <= b.NULTIMO; ++p) {
        EXPECT_EQ(a.X(p), b.X(p)) << t << " " << p;
        EXPECT_EQ(a.Y(p), b.Y(p)) << t << " " << p;
      }
    }
    ASSERT_TRUE(SALVA_FILE_VRL("b.vrl"));
    EXPECT_EQ(slurp("a.vrl"), slurp("b.vrl"));
    const Carichi c2 = carichi();
    for (int n = 0; n < 300; ++n)
      for (int x = 0; x < 2; ++x) EXPECT_NEAR(c2.f[n][x], c1.f[n][x], 1e-5f * std::max(1.0f, std::fabs(c1.f[n][x])));
    for (int k = 0; k < 75; ++k) EXPECT_NEAR(c2.c[k], c1.c[k], 1e-5f * std::max(1.0f, std::fabs(c1.c[k])));
    // Two sets of zero loads would also agree, so each batch must load at least one node or link.
    bool qualcosa = false;
    for (int n = 0; n < 4; ++n) qualcosa = qualcosa || c1.f[n][0] != 0.0f || c1.f[n][1] != 0.0f;
    for (int k = 0; k < 3; ++k) qualcosa = qualcosa || c1.c[k] != 0.0f;
    EXPECT_TRUE(qualcosa);
  }
}

}  // namespace
