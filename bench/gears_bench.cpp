// Whole kinematic analyses of geared mechanisms built by the model (steps per
// second): the five-bar with a gear between its cranks, and the epicyclic train of
// three four-bars.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/workdir.h"
#include "app/scratch.h"
#include "gears/gears.h"
#include "kinematics/speed.h"
#include "model/equaut.h"
#include "platform/script/script_ui.h"
#include "tests/kinematics/kin_fixtures.h"

namespace {

// Driver d on the link ending at node n, at w rad/s for one law cycle over the run.
void drive(int d, int n, double w, float tmax) {
  // The driver count only grows, so the drivers may be set in either order.
  LEGINP.NINP(1) = std::max(LEGINP.NINP(1), d);
  LEGINP.ITIPO(d, 1) = 1;
  LEGINP.NODINP1(d, 1) = n;
  LEGINP.ISOTTP(d, 1) = 3;
  // The cycle is twice the run, so the analysis ends halfway through it: 7.2 s for a run of 3.6 s.
  LEGINP.TCICLO(d, 1) = 2 * tmax;
  LEGINP.TFINE(d, 1) = 2 * tmax;
  LEGINP.NCICLI(d, 1) = 1;
  // The stroke of the whole cycle is in degrees while the speed below stays in rad/s: w = 1 over
  // 7.2 s gives 7.2 rad, about 412.5 degrees.
  LEGINP.DAL(1, 4, d, 1) = float(w * 2 * tmax * 180.0 / kfx::PI);
  LEGINP.DAL(3, 4, d, 1) = float(w);
}

// Adds n elements to one gear train of the given type, numbered from 1 in the order of el. Each k
// is passed twice, for both constants of the call.
void gear(int tipo, int n, const int (*el)[2], const double* k) {
  FArray<char, Dim<1, 30>> lettere;
  lettere.fill('R');
  for (int i = 0; i < n; ++i) IN_INGRANAGGI(el[i][0], el[i][1], k[i], k[i], i + 1, lettere, tipo);
}

// Both couplers are 100 long, as the joint between them is the apex of an equilateral triangle on
// the crank tips. Only the crank at node 2 has a driver; the other one follows through the gear.
void five_bar(float tmax) {
  kfx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {50, 40 + 86.602540378, 4, 1}, {100, 40, 4, 1}, {100, 0, 1, 1}});
  drive(1, 2, 1.0, tmax);
  const int el[2][2] = {{2, 1}, {5, 4}};
  const double k[2] = {30, 15};
  gear(1, 2, el, k);
}

void epicyclic(float tmax) {
  // Three four-bars: frame 100, crank 40, coupler 120, rocker 80, cranks upright.
  const double bx = 0, by = 40, dx = 100, d = std::hypot(dx - bx, by);
  // The coupler joint is where the circles about B and D meet: a is the distance from B along B-D,
  // h the offset across it, on the upper side. Here a is about 91.0 and h 78.2, which puts C near
  // (113.5, 78.9).
  const double a = (120.0 * 120 - 80.0 * 80 + d * d) / (2 * d), h = std::sqrt(120.0 * 120 - a * a);
  const double cx = bx + a * (dx - bx) / d + h * by / d, cy = by - a * by / d + h * (dx - bx) / d;
  int i = 0;
  // The copies stand 300 apart in y and i runs on through them, so the crank tips are nodes 2, 6
  // and 10. Two cranks are driven and the gear train moves the third.
  for (int m = 0; m < 3; ++m) {
    const double y0 = 300.0 * m;
    const double p[4][2] = {{0, y0}, {0, y0 + 40}, {cx, y0 + cy}, {100, y0}};
    const int kod[4] = {1, 4, 4, 1}, pen[4] = {0, 1, 1, 1};
    for (int j = 0; j < 4; ++j) {
      ++i;
      DATAB.XM(i, 1) = float(p[j][0]);
      DATAB.YM(i, 1) = float(p[j][1]);
      DATAB.KOD(i, 1) = kod[j];
      DATAB.IPEN(i, 1) = pen[j];
    }
  }
  DATAB.NNODI(1) = i;
  DATAB.VERCO(1) = 1;
  drive(1, 2, 1.0, tmax);
  drive(2, 6, 0.25, tmax);
  const int el[3][2] = {{2, 1}, {6, 5}, {10, 9}};
  const double k[3] = {30, -45, 15};
  gear(5, 3, el, k);
}

// 3,600 steps of 0.001 s.
void analysis(benchmark::State& state, void (*build)(float)) {
  BenchDir wd("varlo_bench_gears");
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kfx::clear_all();
    // Set after clear_all, so that the clearing cannot undo it. The model is built with the clock
    // stopped, and only SPEED is timed.
    LEGINP.TMAX(1) = 3.6f;
    LEGINP.PASSO(1) = 0.001f;
    build(3.6f);
    bool ok = false;
    EQUAUT(ok);
    platform::script_ui().box_answers.push_back(platform::IDYES);
    state.ResumeTiming();
    int result = -1;
    float toll = 1e-4f;
    int maxit = 30;
    bool interrupted = false, esc = false;
    // When the model fails, SPEED is not run and result stays -1, so the check below reports the
    // error.
    if (ok) SPEED(result, toll, maxit, interrupted, esc);
    if (!ok || result != SPEED_OK || interrupted || IMPUNTATO) state.SkipWithError("analysis failed");
    // 3.6 s at 0.001 s is 3,600 intervals, plus the step at time zero.
    steps += 3601;
  }
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

void BM_GearedFiveBarAnalysis(benchmark::State& s) { analysis(s, five_bar); }
void BM_EpicyclicTrainAnalysis(benchmark::State& s) { analysis(s, epicyclic); }
BENCHMARK(BM_GearedFiveBarAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EpicyclicTrainAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
