// Kinetostatic analysis of the four-bar with masses, gravity and a coupler force over
// 3,600 steps with valid kinematic results: the step (assembly and solution alone)
// and the whole command C with its files, in steps per second; and the command on
// the chain of four-bar loops of the kinematics benchmark, for the growth of the cost
// per step with the size of the system.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/scratch.h"
#include "bench/workdir.h"
#include "bench/chain.h"
#include "app/state.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/speed.h"
#include "kinetostatics/cineto.h"
#include "kinetostatics/incognite.h"
#include "kinetostatics/ricerca.h"
#include "kinetostatics/risolvi.h"
#include "kinetostatics/sistema.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace {

constexpr int PASSI = 3600;

void nodo(int i, float x, float y, int kod, int ipen, int elem = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.ELEM(i, 1) = elem;
}

void quadrilatero() {
  const double d = std::hypot(100.0, 40.0), a = (120.0 * 120 - 80.0 * 80 + d * d) / (2 * d);
  const double h = std::sqrt(120.0 * 120 - a * a);
  const double cx = a * 100 / d + h * 40 / d, cy = 40 - a * 40 / d + h * 100 / d;
  nodo(1, 0, 0, 1, 0);
  nodo(2, 0, 40, 4, 1);
  nodo(3, float(cx), float(cy), 4, 1);
  nodo(4, 100, 0, 1, 1);
  nodo(5, 60, 90, 7, 0, 3);
  DATAB.NNODI(1) = 5;
  DATAB.VERCO(1) = 1;
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
}

int anelli = 0;
void catena() { bench_chain::four_bar_chain_nodes(anelli); }

// The four-bar 100/40/120/80 with its coupler point, masses and actions (or the
// mechanism MECCANISMO builds, with masses and gravity); the crank at 10 rad/s over
// PASSI steps; the kinematic analysis run once.
bool prepara(void (*meccanismo)() = quadrilatero, int passi = PASSI) {
  RESET_DATAB();
  RESET_DATAC();
  RESET_STATE();
  RESET_MASSE();
  RESET_GEARS();
  RESET_GUIDE();
  RESET_KIN();
  RESET_DATIFORZE();
  RESET_INCOGNITE();
  reset_leginp();
  reset_unitinp();
  fio::close_all();
  INIT_SCRATCH_NAMES();
  DATAB.LIVELLO = 1;
  meccanismo();
  bool ok = false;
  EQUAUT(ok);
  if (!ok) return false;
  CIN_RICERCA();
  for (int k = 1; k <= MASSE.NELEM(1); ++k) {
    MASSE.M(k, 1) = 1.0f + float(k % 3 + 1);
    MASSE.MJ(k, 1) = 0.01f;
  }
  MASSE.GRAVY(1) = -9.81f;
  MASSE.INERZIA(1) = true;
  if (meccanismo == quadrilatero) {
    DATIFORZE.TOTFORZE(1) = 1;
    DATIFORZE.MFORZE(1, 1, 1) = 1;
    DATIFORZE.MFORZE(1, 2, 1) = 5;
    DATIFORZE.MFORZE(1, 6, 1) = 1;
    DATIFORZE.MFORZE1(1, 3, 1) = 30.0f;
    DATIFORZE.MFORZE1(1, 4, 1) = -20.0f;
  }
  const float passo = 0.001f, tmax = passo * float(passi - 1), tc = tmax + passo;
  LEGINP.TMAX(1) = tmax;
  LEGINP.PASSO(1) = passo;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TCICLO(1, 1) = tc;
  LEGINP.TFINE(1, 1) = tc + passo;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.DAL(1, 4, 1, 1) = float(10.0 * tc * 180.0 / 3.14159265358979);
  LEGINP.DAL(3, 4, 1, 1) = 10.0f;
  platform::script_ui().reset();
  if (passi > 1000) platform::script_ui().box_answers.push_back(platform::IDYES);  // many steps: go on
  int result = -1;
  bool interrupted = false, esc = true;
  float toll = 1e-6f;
  int maxit = 30;
  SPEED(result, toll, maxit, interrupted, esc);
  if (result != SPEED_OK || interrupted) return false;
  CINEMATICA_OK = true;
  return true;
}

void BM_CinetoCommandFourBar3600Steps(benchmark::State& state) {
  BenchDir d("varlo_bench_cineto");
  if (!prepara()) {
    state.SkipWithError("kinematic analysis failed");
    return;
  }
  for (auto _ : state) {
    CINETO();
    if (!CINETOSTATICA_OK) {
      state.SkipWithError("run failed");
      return;
    }
  }
  state.counters["steps/s"] = benchmark::Counter(double(PASSI), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CinetoCommandFourBar3600Steps)->Unit(benchmark::kMillisecond);

// Assembly and solution of one step (the step's records in place, SI units).
void BM_CinetoAssemblyAndSolution(benchmark::State& state) {
  BenchDir d("varlo_bench_cineto_step");
  if (!prepara()) {
    state.SkipWithError("kinematic analysis failed");
    return;
  }
  CINETO();  // the tables set up; the step values of the last step remain, in SI
  bool debug = false;
  for (auto _ : state) {
    CIN_SISTEMA(debug);
    CIN2_SISTEMA(debug);
    int ier = 0;
    CIN_RISOLVI(KINSYS.JAC.data(), KIN_MAXEQ, INCOGNITE.NINC, 1, KINSYS.ITEMP.data(), 1.0e-30f, ier);
    benchmark::DoNotOptimize(KINSYS.JAC(1, INCOGNITE.NINC + 1));
  }
  state.counters["steps/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CinetoAssemblyAndSolution);

// The command C over 360 steps of the chain of K loops: the time of a step, the
// unknowns of its system and the time of a step over their square, which stays level
// when the cost grows no faster than the square of the size. The system holds 230
// unknowns: 21 loops at most (224 unknowns).
void BM_CinetoCommandFourBarChain(benchmark::State& state) {
  BenchDir d("varlo_bench_cineto_chain");
  anelli = int(state.range(0));
  constexpr int passi = 360;
  if (!prepara(catena, passi)) {
    state.SkipWithError("kinematic analysis failed");
    return;
  }
  double secondi = 0.0;
  long n = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    CINETO();
    secondi += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++n;
    if (!CINETOSTATICA_OK) {
      state.SkipWithError("run failed");
      return;
    }
  }
  const double us = 1e6 * secondi / double(n * passi), m = INCOGNITE.NINC;
  state.counters["unknowns"] = m;
  state.counters["us/step"] = us;
  state.counters["ns/step/unknowns^2"] = 1e3 * us / (m * m);
}
BENCHMARK(BM_CinetoCommandFourBarChain)->Arg(5)->Arg(10)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace
