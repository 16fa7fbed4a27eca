// Whole kinematic analyses with their result files (steps per second), and the
// position solution of the four-bar against the SolveSpace constraint solver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/workdir.h"
#include "app/scratch.h"
#include "kinematics/speed.h"
#include "platform/script/script_ui.h"
#include "tests/kinematics/kin_fixtures.h"

#if defined(VARLO_HAVE_SLVS)
#include <slvs.h>
#endif

using namespace kfx;

namespace {

// 3,600 steps of 0.001 s: the crank turns 3.6 times.
void prepare(void (*build)(double)) {
  clear_all();
  build(0.0);
  LEGINP.TMAX(1) = 3.6f;
  LEGINP.PASSO(1) = 0.001f;
  // The crank at one turn per second: a constant-velocity law of one turn, repeated
  // up to one step past the analysis, so that the last step still runs at speed.
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.TFINE(1, 1) = 3.601f;
  LEGINP.DAL(1, 4, 1, 1) = 360.0f;
  LEGINP.DAL(3, 4, 1, 1) = float(2 * PI);
  // 3,600 steps: the analysis asks whether to go on first.
  platform::script_ui().box_answers.push_back(platform::IDYES);
}

bool run_analysis() {
  int result = -1;
  float toll = 1e-4f;
  int maxit = 30;
  bool interrupted = false, esc = false;
  SPEED(result, toll, maxit, interrupted, esc);
  return result == SPEED_OK && !interrupted && !IMPUNTATO;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Seconds of one whole step of the four-bar analysis, from one analysis: to size the
// SolveSpace batches.
double four_bar_step_seconds() {
  BenchDir wd("varlo_bench_kin");
  prepare(four_bar);
  const auto t0 = std::chrono::steady_clock::now();
  run_analysis();
  return seconds_since(t0) / 3601.0;
}

void analysis(benchmark::State& state, void (*build)(double)) {
  BenchDir wd("varlo_bench_kin");
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(build);
    state.ResumeTiming();
    if (!run_analysis()) state.SkipWithError("analysis failed");
    steps += 3601;
  }
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

// A chain of K four-bar loops: the four-bar, then K - 1 parallelograms in a row, each
// driven by the rocker of the loop before it. Nodes: 1 A, 2 B, then C_k = 2k + 1 and
// the frame pivot D_k = 2k + 2 at (100 k, 0). Vectors: 1 crank, 2 ground A-D_1, then
// per loop the coupler to C_k, the rocker C_k-D_k and (after the first) the ground
// D_(k-1)-D_k: 3 K + 1 vectors, 2 K equations.
void four_bar_chain(int K) {
  double cx, cy;
  four_bar_c(0.0, cx, cy);
  const int l = DATAB.LIVELLO;
  auto node = [l](int i, double x, double y, int kod) {
    DATAB.XM(i, l) = float(x);
    DATAB.YM(i, l) = float(y);
    DATAB.KOD(i, l) = kod;
  };
  node(1, 0, 0, 1);
  node(2, FB_R, 0, 4);
  for (int k = 1; k <= K; ++k) {
    node(2 * k + 1, cx + 100.0 * (k - 1), cy, 4);
    node(2 * k + 2, 100.0 * k, 0, 1);
  }
  DATAB.NNODI(l) = 2 * K + 2;
  DATAB.VERCO(l) = 1;
  int v = 0;
  auto vec = [&v](int from, int to, int code, int rot = 0) {
    ++v;
    DATAC.MATEST(1, v) = from;
    DATAC.MATEST(2, v) = to;
    DATAC.KODE(v) = code;
    DATAC.NVINP(1, v) = rot;
    DATAC.NVINP(2, v) = 0;
    DATAC.INDDIP(v) = 0;
    return v;
  };
  int k = 0;
  auto sn = [&k](int n, int loop) {
    ++k;
    DATAC.SN(1, k) = n;
    DATAC.SN(2, k) = loop;
  };
  const int crank = vec(1, 2, 6, 1), ground = vec(1, 4, 1);
  int rocker = 0;
  for (int j = 1; j <= K; ++j) {
    const int C = 2 * j + 1, D = 2 * j + 2;
    const int coupler = vec(j == 1 ? 2 : C - 2, C, 2);
    const int r = vec(C, D, 2);
    if (j == 1) {
      DATAC.MATLOP(1, crank) = 1;
      DATAC.MATLOP(1, ground) = -1;
      sn(1, 1);
      sn(2, 1);
    } else {
      DATAC.MATLOP(j, rocker) = -1;
      DATAC.MATLOP(j, vec(D - 2, D, 1)) = -1;
      sn(D - 2, j);
      sn(C - 2, j);
    }
    DATAC.MATLOP(j, coupler) = 1;
    DATAC.MATLOP(j, r) = 1;
    sn(C, j);
    sn(D, j);
    rocker = r;
  }
  DATAC.NUMVET = v;
  DATAC.NUMLOOP = K;
  DATAC.NUMSN = k;
  rotary_driver(1, 2, 1, crank);
  MODELLO_OK = true;
}

void BM_FourBarAnalysis(benchmark::State& s) { analysis(s, four_bar); }
void BM_SliderCrankAnalysis(benchmark::State& s) { analysis(s, slider_crank); }
void BM_SixBarAnalysis(benchmark::State& s) { analysis(s, [](double) { six_bar(); }); }
BENCHMARK(BM_FourBarAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderCrankAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixBarAnalysis)->Unit(benchmark::kMillisecond);

// The largest chain the vector tables hold (3 K + 1 vectors of 202: 67 loops, 134
// equations) and two smaller ones, for the growth of the cost per step.
int chain_loops = 0;
void chain(double) { four_bar_chain(chain_loops); }
void BM_FourBarChainAnalysis(benchmark::State& s) {
  chain_loops = int(s.range(0));
  analysis(s, chain);
  s.counters["equations"] = double(2 * chain_loops);
}
BENCHMARK(BM_FourBarChainAnalysis)->Arg(10)->Arg(30)->Arg(67)->Unit(benchmark::kMillisecond);

// Position solution only: the crank moved by 0.1 degree, the closure solved from the
// previous position (no prediction), as the reference solver does it.
constexpr double DTH = 0.1 * PI / 180.0;

void BM_FourBarPositionSolve(benchmark::State& state) {
  clear_all();
  four_bar();
  KIN_PREPARA();
  bool first = true, armed = false;
  double th = 0;
  long n = 0;
  for (auto _ : state) {
    th += DTH;
    KINAZ.POSIZ(1) = float(th);
    STEEP1_VETTORI(first);
    first = false;
    int iter = 0;
    if (KIN_NEWTON(1e-6f, 30, armed, iter) != NR_CONVERGE) state.SkipWithError("no convergence");
    RICALC();
    float x = DATAB.XSOL(4);
    benchmark::DoNotOptimize(x);
    ++n;
  }
  state.counters["solves/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourBarPositionSolve);

#if defined(VARLO_HAVE_SLVS)
// The same four-bar in SolveSpace: a workplane, fixed A, D and the crank tip B (group
// 1), the coupler-rocker joint C solved (group 2) by the distances B-C and C-D.
void BM_FourBarPositionSolveSolveSpace(benchmark::State& state) {
  Slvs_Param param[32];
  Slvs_Entity ent[16];
  Slvs_Constraint con[4];
  Slvs_hConstraint failed[4];
  int np = 0, ne = 0, nc = 0;
  const Slvs_hGroup g1 = 1, g2 = 2;
  param[np++] = Slvs_MakeParam(1, g1, 0.0);
  param[np++] = Slvs_MakeParam(2, g1, 0.0);
  param[np++] = Slvs_MakeParam(3, g1, 0.0);
  ent[ne++] = Slvs_MakePoint3d(101, g1, 1, 2, 3);
  double qw, qx, qy, qz;
  Slvs_MakeQuaternion(1, 0, 0, 0, 1, 0, &qw, &qx, &qy, &qz);
  param[np++] = Slvs_MakeParam(4, g1, qw);
  param[np++] = Slvs_MakeParam(5, g1, qx);
  param[np++] = Slvs_MakeParam(6, g1, qy);
  param[np++] = Slvs_MakeParam(7, g1, qz);
  ent[ne++] = Slvs_MakeNormal3d(102, g1, 4, 5, 6, 7);
  ent[ne++] = Slvs_MakeWorkplane(200, g1, 101, 102);
  const Slvs_hEntity wp = 200;
  double cx, cy;
  four_bar_c(0.0, cx, cy);
  // D fixed, B in group 1 (moved by hand), C in group 2.
  param[np++] = Slvs_MakeParam(10, g1, FB_G);
  param[np++] = Slvs_MakeParam(11, g1, 0.0);
  ent[ne++] = Slvs_MakePoint2d(301, g1, wp, 10, 11);
  const int pb = np;
  param[np++] = Slvs_MakeParam(12, g1, FB_R);
  param[np++] = Slvs_MakeParam(13, g1, 0.0);
  ent[ne++] = Slvs_MakePoint2d(302, g1, wp, 12, 13);
  const int pc = np;
  param[np++] = Slvs_MakeParam(14, g2, cx);
  param[np++] = Slvs_MakeParam(15, g2, cy);
  ent[ne++] = Slvs_MakePoint2d(303, g2, wp, 14, 15);
  con[nc++] = Slvs_MakeConstraint(1, g2, SLVS_C_PT_PT_DISTANCE, wp, FB_C, 302, 303, 0, 0);
  con[nc++] = Slvs_MakeConstraint(2, g2, SLVS_C_PT_PT_DISTANCE, wp, FB_K, 303, 301, 0, 0);
  Slvs_System sys{};
  sys.param = param;
  sys.params = np;
  sys.entity = ent;
  sys.entities = ne;
  sys.constraint = con;
  sys.constraints = nc;
  sys.failed = failed;
  sys.faileds = 4;
  double th = 0;
  long n = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    th += DTH;
    param[pb].val = FB_R * std::cos(th);
    param[pb + 1].val = FB_R * std::sin(th);
    Slvs_Solve(&sys, g2);
    if (sys.result != SLVS_RESULT_OKAY) state.SkipWithError("SolveSpace failed");
    double x = param[pc].val;
    benchmark::DoNotOptimize(x);
    ++n;
  }
  // Check against the closed form at the last angle.
  four_bar_c(th, cx, cy);
  if (std::fabs(param[pc].val - cx) > 1e-4 || std::fabs(param[pc + 1].val - cy) > 1e-4) {
    std::fprintf(stderr, "th %g slvs (%g, %g) closed form (%g, %g) result %d\n", th, param[pc].val,
                 param[pc + 1].val, cx, cy, sys.result);
    state.SkipWithError("SolveSpace left the branch");
  }
  state.counters["solves/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);

  // The same number of position solutions by our kernels, for the ratio of times.
  const auto slvs_t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  clear_all();
  four_bar();
  KIN_PREPARA();
  bool first = true, armed = false;
  double a = 0;
  const auto t1 = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) {
    a += DTH;
    KINAZ.POSIZ(1) = float(a);
    STEEP1_VETTORI(first);
    first = false;
    int iter = 0;
    KIN_NEWTON(1e-6f, 30, armed, iter);
    RICALC();
  }
  const auto ours_t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
  state.counters["slvs/varlo"] = slvs_t / ours_t;

  // One SolveSpace position solution against one whole step of our analysis (positions,
  // velocities, accelerations, records), both timed the same way: batches of about equal
  // length (one analysis of 3,601 steps; as many solves as take about as long), taken in
  // turn so that the load of the machine falls on both alike, each the best of its
  // batches.
  const int batch = std::max(1, int(0.5 + 3601.0 * four_bar_step_seconds() / (slvs_t / double(n))));
  BenchDir wd("varlo_bench_kin");
  double best_step = 1e30, best_slvs = 1e30;
  for (int k = 0; k < 15; ++k) {
    prepare(four_bar);
    auto t = std::chrono::steady_clock::now();
    if (!run_analysis()) state.SkipWithError("analysis failed");
    best_step = std::min(best_step, seconds_since(t) / 3601.0);
    t = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) {
      th += DTH;
      param[pb].val = FB_R * std::cos(th);
      param[pb + 1].val = FB_R * std::sin(th);
      Slvs_Solve(&sys, g2);
      if (sys.result != SLVS_RESULT_OKAY) state.SkipWithError("SolveSpace failed");
    }
    best_slvs = std::min(best_slvs, seconds_since(t) / double(batch));
  }
  state.counters["slvs/step"] = best_slvs / best_step;
  state.counters["solves/batch"] = batch;
}
BENCHMARK(BM_FourBarPositionSolveSolveSpace);
#endif

}  // namespace
