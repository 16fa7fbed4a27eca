// Applied loads of one step (CALFOR with its trace record) for 20 mixed actions on
// the six-bar, at a step moved by the kinematic kernel (calls per second).
#include <benchmark/benchmark.h>

#include "bench/workdir.h"
#include "forces/calfor.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/masse.h"
#include "forces/spline.h"
#include "kinetostatics/scannodi.h"
#include "platform/units.h"
#include "tests/kinematics/kin_fixtures.h"

namespace {

// Fills slot i of the action tables of level 1: kind, two node or element numbers and two table
// numbers go to MFORZE, with column 6 set to 1 for all actions, and the real parameters go to
// MFORZE1. The third parameter is 0 unless given.
void azione(int i, int kind, int a, int b, int t1, int t2, float p1, float p2, float p3 = 0.0f) {
  DATIFORZE.MFORZE(i, 1, 1) = kind;
  DATIFORZE.MFORZE(i, 2, 1) = a;
  DATIFORZE.MFORZE(i, 3, 1) = b;
  DATIFORZE.MFORZE(i, 4, 1) = t1;
  DATIFORZE.MFORZE(i, 5, 1) = t2;
  DATIFORZE.MFORZE(i, 6, 1) = 1;
  DATIFORZE.MFORZE1(i, 1, 1) = p1;
  DATIFORZE.MFORZE1(i, 2, 1) = p2;
  DATIFORZE.MFORZE1(i, 3, 1) = p3;
}

// Fills table t with 21 points: NULTIMO is the index of the last one, not the count, since p
// starts at 0. X runs from -10 to 10 and Y follows a parabola, so p = 10 gives X = 0, Y = 7. The
// points and modes must be stored before CALCOLA_SPLINE is called on them.
void tabella(int t, int interp) {
  RecTabella& r = DATIFORZE.TABELLA(t, 1);
  r.NULTIMO = 20;
  for (int p = 0; p <= 20; ++p) {
    r.X(p) = -10.0f + float(p);
    r.Y(p) = 0.1f * float(p * p) - 3.0f;
  }
  r.MODO_INTERP = int16_t(interp);
  r.MODO_FUORI = int16_t(1 + t % 3);
  r.IN_USO = true;
  CALCOLA_SPLINE(t, 1);
}

void BM_Calfor20MixedActionsSixBar(benchmark::State& state) {
  BenchDir wd("varlo_bench_calfor");
  kfx::clear_all();
  RESET_DATIFORZE();
  RESET_MASSE();
  kfx::six_bar();
  kfx::Stepper st;
  st.start();
  for (int k = 0; k <= 10; ++k) st.step(0.05 * k, 6.0, 1.0);
  // Coordinates, velocities and accelerations go from mm to m once, after the last step; a second
  // pass would scale them again.
  for (int n = 1; n <= DATAB.NNODI(1); ++n) {
    DATAB.XSOL(n) /= 1000.0f;
    DATAB.YSOL(n) /= 1000.0f;
    KINRIS.TAUX(n) /= 1000.0f;
    KINRIS.TAUY(n) /= 1000.0f;
    KINRIS.GAMMAX(n) /= 1000.0f;
    KINRIS.GAMMAY(n) /= 1000.0f;
  }
  CIN_SCANNODI(1);
  MASSE.GRAVY(1) = -9.81f;
  // Odd tables get interpolation mode 2 and even ones mode 1. The actions below refer to all 12
  // tables, so both modes are exercised.
  for (int t = 1; t <= 12; ++t) tabella(t, 1 + t % 2);
  DATIFORZE.NUM_TAB(1) = 12;
  azione(1, 1, 3, 0, 0, 0, 0, 0, 5);
  azione(2, 2, 3, 7, 0, 0, 1000, 0.1f);
  azione(3, 3, 4, 8, 0, 0, 20, 0);
  azione(4, 4, 1, 0, 0, 0, 0, 0, 2);
  azione(5, 5, 1, 0, 0, 0, 2, 0);
  azione(6, 6, 2, 3, 0, 0, 1, 0);
  azione(7, 7, 1, 4, 0, 0, 10, 1440, 1);
  azione(8, 8, 3, 6, 1, 0, 0, 0.05f);
  azione(9, 9, 7, 2, 2, 0, 0, 0);
  azione(10, 10, 2, 3, 3, 0, 0, 0);
  azione(11, 11, 3, 0, 4, 0, 0, 0);
  azione(12, 12, 4, 0, 5, 0, 0, 0);
  azione(13, 14, 7, 7, 6, 7, 0, 0);
  azione(14, 16, 4, 0, 0, 0, 2, 0);
  azione(15, 17, 3, 8, 8, 9, 0, 0.1f);
  azione(16, 20, 7, 0, 10, 0, 1.5f, 0);
  azione(17, 21, 3, 1, 11, 0, 1, 0.05f);
  azione(18, 26, 3, 0, 12, 0, 0.01f, 0);
  azione(19, 15, 2, 0, 1, 0, 0, 0);
  azione(20, 28, 2, 1, 2, 0, 0.02f, 0);
  // Must match the highest slot filled above. Slot and kind differ from slot 13 on.
  DATIFORZE.TOTFORZE(1) = 20;
  INIT_ALL_DELTA_ANG();
  fio::open(37, "forze.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  for (auto _ : state) {
    CALFOR(37);
    benchmark::DoNotOptimize(DATIFORZE.VETF(3, 1));
    // The trace would grow without end: start it again now and then.
    if ((state.iterations() & 4095) == 0) {
      state.PauseTiming();
      fio::rewind(37);
      fio::endfile(37);
      state.ResumeTiming();
    }
  }
  fio::close(37);
  state.counters["calls/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Calfor20MixedActionsSixBar);

}  // namespace
