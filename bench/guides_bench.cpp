// Sliders on guides: whole analyses (steps per second), and the search for a slider
// that moves a little along a long guide, whose cost does not grow with the segments.
#include <benchmark/benchmark.h>

#include "bench/workdir.h"
#include "app/scratch.h"
#include "kinematics/speed.h"
#include "platform/script/script_ui.h"
#include "tests/guides/guide_mechanisms.h"
#include "tests/kinematics/kin_fixtures.h"

namespace {

// 3,600 steps of 0.001 s of the carriage on an arc, the crank at one turn per second.
void BM_GuideCarriageOnArcAnalysis(benchmark::State& state) {
  BenchDir c("varlo_bench_guides");
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kfx::clear_all();
    DATAB.LIVELLO = 1;
    gmx::carrello_su_arco();
    LEGINP.TMAX(1) = 3.6f;
    LEGINP.PASSO(1) = 0.001f;
    LEGINP.ISOTTP(1, 1) = 3;
    LEGINP.TINIZ(1, 1) = 0.0f;
    LEGINP.TSIN(1, 1) = 0.0f;
    LEGINP.TCICLO(1, 1) = 1.0f;
    LEGINP.NCICLI(1, 1) = -1;
    LEGINP.TFINE(1, 1) = 3.601f;
    LEGINP.DAL(1, 4, 1, 1) = 360.0f;
    LEGINP.DAL(3, 4, 1, 1) = float(2 * gmx::PI);
    // 3,600 steps: the analysis asks whether to go on first.
    platform::script_ui().box_answers.push_back(platform::IDYES);
    state.ResumeTiming();
    int result = -1, maxit = 30;
    float toll = 1e-4f;
    bool interrupted = false, esc = false;
    SPEED(result, toll, maxit, interrupted, esc);
    if (result != SPEED_OK || IMPUNTATO) state.SkipWithError("analysis failed");
    steps += 3601;
  }
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GuideCarriageOnArcAnalysis)->Unit(benchmark::kMillisecond);

// A slider stepping 0.1 mm at a time along a guide of N segments, placed as the
// solvers place it: the search from where it was, then the geometry there.
void BM_GuideSearchMovingALittle(benchmark::State& state) {
  kfx::clear_all();
  DATAB.LIVELLO = 1;
  gmx::guida_lunga(int(state.range(0)));
  REC_GUIDA* G = VETTINI_GUIDA(1);
  float s = 0.0f;
  const float L = G->S_MAX;
  long calls = 0;
  for (auto _ : state) {
    SET_GUIDA_PATTINO(G->NODO_RIF, 7);
    int flag = 0;
    TROVA_ASCISSA(s, 1.0f, flag);
    const float n = s + 0.1f > L ? 0.0f : s + 0.1f;
    TROVA_ASCISSA(n, n - s, flag);
    GEO_GUIDA(n, 7, flag);
    benchmark::DoNotOptimize(GEOGUIDA.XP(7));
    s = n;
    ++calls;
  }
  state.counters["calls/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
  kfx::clear_all();
}
BENCHMARK(BM_GuideSearchMovingALittle)->Arg(10)->Arg(50)->Arg(200);

}  // namespace
