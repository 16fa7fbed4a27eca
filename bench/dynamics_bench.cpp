// The four-bar falling under gravity for 10 s at h = 1 ms through the dynamics' step
// loop, records written as the command writes them (steps per second), and the same
// four-bar in Simbody, its pin joints closed by a library constraint, at comparable
// accuracy: each crank angle at 10 s against a much finer run of its own; and the
// step loop on the chain of four-bar loops of the kinematics benchmark, for the
// growth of the cost per step with the size of the system.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/scratch.h"
#include "bench/workdir.h"
#include "bench/chain.h"
#include "dynamics/dinamica.h"
#include "dynamics/dynstate.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/equaut.h"
#include "platform/script/script_ui.h"
#include "tests/model/mech_fixtures.h"

#if defined(VARLO_HAVE_SIMBODY)
#include "bench/simbody/fourbar.h"
#endif

namespace {

constexpr double PI = 3.14159265358979323846, G = 9.81, TH0 = 1.2, T_END = 10.0;
// Lengths (m), masses (kg), inertias about the centre (kg m^2), centres as fractions
// of the link in its own frame: crank A-B, coupler B-C, rocker C-D.
constexpr double LEN[3] = {0.040, 0.120, 0.080}, MASS[3] = {0.5, 1.5, 1.0}, INER[3] = {1.0e-4, 2.0e-3, 6.0e-4};
constexpr double XG[3] = {0.5, 0.4, 0.5}, YG[3] = {0.0, 0.1, 0.0};

// Joint C of the four-bar A(0,0), D(0.1,0) at crank angle th, upper branch (m).
void joint_c(double th, double& cx, double& cy) {
  const double g = 0.1, r = LEN[0], c = LEN[1], k = LEN[2];
  const double bx = r * std::cos(th), by = r * std::sin(th);
  const double dx = g - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (c * c - k * k + d * d) / (2 * d), h = std::sqrt(c * c - a * a);
  cx = bx + a * dx / d - h * dy / d;
  cy = by + a * dy / d + h * dx / d;
}

void four_bar_with_masses() {
  fx::clear_all();
  RESET_DATIFORZE();
  RESET_KIN();
  RESET_DINAM();
  double cx, cy;
  joint_c(TH0, cx, cy);
  fx::nodes({{0, 0, 1},
             {float(1000 * LEN[0] * std::cos(TH0)), float(1000 * LEN[0] * std::sin(TH0)), 4, 1},
             {float(1000 * cx), float(1000 * cy), 4, 1},
             {100, 0, 1, 1}});
  fx::driver(1, 1, 2);
  bool ok = false;
  EQUAUT(ok);
  fx::link_list();
  for (int k = 1; k <= 3; ++k) {
    MASSE.M(k, 1) = float(MASS[k - 1]);
    MASSE.MJ(k, 1) = float(INER[k - 1]);
    MASSE.XG(k, 1) = float(XG[k - 1]);
    MASSE.YG(k, 1) = float(YG[k - 1]);
  }
  MASSE.GRAVY(1) = -float(G);
}

// The crank angle of the last positions record (node 2, the crank tip).
double last_crank_angle() {
  std::ifstream f(NOMEXY.str(), std::ios::binary);
  std::vector<float> r;
  for (;;) {
    int32_t n = 0, m = 0;
    if (!f.read(reinterpret_cast<char*>(&n), 4)) break;
    std::vector<float> b(std::size_t(n) / 4);
    f.read(reinterpret_cast<char*>(b.data()), n);
    f.read(reinterpret_cast<char*>(&m), 4);
    if (!f) break;
    r = std::move(b);
  }
  return r.size() >= 6 ? std::atan2(double(r[5]), double(r[4])) : 0.0;
}

// One whole run; the crank angle at its end.
double varlo_run(float h) {
  four_bar_with_masses();
  LEGINP.PASSO(1) = h;
  LEGINP.TMAX(1) = float(T_END);
  DIN_VERIFICA();
  DIN_PREPARA();
  DIN_APRI();
  DIN_INTEGRA(h, float(T_END), 30, 1.0e-7f);
  DIN_CHIUDI();
  return last_crank_angle();
}

double varlo_seconds = 0.0, varlo_angle = 0.0;

void BM_DynamicsFourBarTenSeconds(benchmark::State& state) {
  BenchDir wd("varlo_bench_dyn");
  // Its own finer run: below about 0.5 ms the rounding of the node coordinates to
  // single precision, step after step, outweighs the error of the rule.
  const double ref = varlo_run(0.0005f);
  double angle = 0.0, total = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    angle = varlo_run(0.001f);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++runs;
  }
  varlo_seconds = total / runs;
  varlo_angle = angle;
  state.counters["steps_per_s"] = benchmark::Counter(10000.0 * runs, benchmark::Counter::kIsRate);
  state.counters["crank_err_rad"] = std::fabs(std::remainder(angle - ref, 2 * PI));
  std::printf("VARLO: 10000 steps in %.3f s (%.0f steps/s); crank angle at 10 s %.6f rad, %.2e from h = 0.5 ms\n",
              varlo_seconds, 10000.0 / varlo_seconds, angle, std::fabs(std::remainder(angle - ref, 2 * PI)));
}
BENCHMARK(BM_DynamicsFourBarTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 steps of 1 ms of the chain of K loops falling under gravity from rest: the time
// of a step, the variables and the time of a step over their square, which stays
// level when the cost grows no faster than the square of the size. The dynamics
// holds 100 variables and 50 loops; from 45 loops the closure of positions in mm in
// single precision no longer reaches the correction's 1e-7 m: 40 loops at most.
void BM_DynamicsFourBarChain(benchmark::State& state) {
  BenchDir wd("varlo_bench_dyn");
  const int K = int(state.range(0));
  constexpr float h = 0.001f, T = 0.099f;
  double secondi = 0.0;
  long n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fx::clear_all();
    RESET_DATIFORZE();
    RESET_KIN();
    RESET_DINAM();
    bench_chain::four_bar_chain_nodes(K);
    bool ok = false;
    EQUAUT(ok);
    fx::link_list();
    for (int k = 1; k <= MASSE.NELEM(1); ++k) {
      MASSE.M(k, 1) = 0.5f + 0.25f * float(k % 3);
      MASSE.MJ(k, 1) = 1.0e-3f;
    }
    MASSE.GRAVY(1) = -float(G);
    LEGINP.PASSO(1) = h;
    LEGINP.TMAX(1) = T;
    if (!ok || !DIN_VERIFICA() || !DIN_PREPARA() || !DIN_APRI()) {
      state.SkipWithError(ok ? "set-up failed" : "model failed");
      return;
    }
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const int r = DIN_INTEGRA(h, T, 30, 1.0e-7f);
    secondi += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++n;
    state.PauseTiming();
    DIN_CHIUDI();
    state.ResumeTiming();
    if (r != DIN_FINE) {
      state.SkipWithError(("run failed: " + std::to_string(r)).c_str());
      return;
    }
  }
  const double us = 1e6 * secondi / double(n * 100), m = DINAM.NVAR;
  state.counters["variables"] = m;
  state.counters["us/step"] = us;
  state.counters["ns/step/variables^2"] = 1e3 * us / (m * m);
}
BENCHMARK(BM_DynamicsFourBarChain)->Arg(10)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

#if defined(VARLO_HAVE_SIMBODY)

double simbody_run(double accuracy) {
  double cx, cy;
  joint_c(TH0, cx, cy);
  SimbodyFourBar f;
  f.g = G;
  f.th0 = TH0;
  f.t_end = T_END;
  f.cx = cx;
  f.cy = cy;
  f.ground = 0.1;
  for (int k = 0; k < 3; ++k) {
    f.len[k] = LEN[k];
    f.mass[k] = MASS[k];
    f.inertia[k] = INER[k];
    f.xg[k] = XG[k];
    f.yg[k] = YG[k];
  }
  return simbody_four_bar(f, accuracy);
}

// Simbody to the accuracy 10^-k; both crank angles against Simbody to 1e-11.
void BM_SimbodyFourBarTenSeconds(benchmark::State& state) {
  const double ref = simbody_run(1e-11);
  const double accuracy = std::pow(10.0, -double(state.range(0)));
  double angle = 0.0, total = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    angle = simbody_run(accuracy);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++runs;
  }
  const double secs = total / runs;
  const double err = std::fabs(std::remainder(angle - ref, 2 * PI));
  state.counters["crank_err_rad"] = err;
  std::printf("Simbody (Runge-Kutta-Merson, accuracy %.0e): %.3f s; crank angle at 10 s %.6f rad, %.2e from accuracy 1e-11\n",
              accuracy, secs, std::remainder(angle, 2 * PI), err);
  if (varlo_seconds > 0.0) {
    const double varlo_err = std::fabs(std::remainder(varlo_angle - ref, 2 * PI));
    std::printf("VARLO at h = 1 ms: %.2e from the same; VARLO / Simbody time: %.2f\n", varlo_err, varlo_seconds / secs);
    // How many times faster VARLO's run is, and its crank error against the same
    // reference: the comparison holds where that error is not above Simbody's.
    state.counters["varlo_speedup"] = secs / varlo_seconds;
    state.counters["varlo_crank_err_rad"] = varlo_err;
  }
}
BENCHMARK(BM_SimbodyFourBarTenSeconds)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3);

#endif

}  // namespace
