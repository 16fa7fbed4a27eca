#pragma once
// Fixtures of the kinetostatic tests: a working directory per test with every table
// reset, mechanisms built by the model and analysed by the kinematic analysis with
// constant-velocity laws, and independent readers of the solution files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../common/tempdir.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/state.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "kinematics/speed.h"
#include "kinetostatics/azionamenti.h"
#include "kinetostatics/cineto.h"
#include "kinetostatics/incognite.h"
#include "kinetostatics/ingr.h"
#include "kinetostatics/msis.h"
#include "kinetostatics/ricerca.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace cfx {

namespace fs = std::filesystem;
inline constexpr double PI = 3.14159265358979323846;

struct N {
  float x, y;
  int kod, ipen = 0, pumec = 0, puug = 0, elem = 0;
};

inline void nodes(std::initializer_list<N> list) {
  int i = 0;
  for (const N& n : list) {
    ++i;
    DATAB.XM(i, 1) = n.x;
    DATAB.YM(i, 1) = n.y;
    DATAB.KOD(i, 1) = n.kod;
    DATAB.IPEN(i, 1) = n.ipen;
    DATAB.PUMEC(i, 1) = n.pumec;
    DATAB.PUUG(i, 1) = n.puug;
    DATAB.ELEM(i, 1) = n.elem;
  }
  DATAB.NNODI(1) = i;
  DATAB.VERCO(1) = 1;
}

// Driver D: kind (1 absolute, 2 linear, 3 relative) and its two nodes.
inline void driver(int d, int itipo, int n1, int n2 = 0) {
  if (LEGINP.NINP(1) < d) LEGINP.NINP(1) = d;
  LEGINP.ITIPO(d, 1) = itipo;
  LEGINP.NODINP1(d, 1) = n1;
  LEGINP.NODINP2(d, 1) = n2;
}

// Entry I of level 1: kind, references and reals 3, 4 (the values of kinds 1 and 4).
inline void azione(int i, int kind, int a, int b, float r3, float r4 = 0) {
  DATIFORZE.MFORZE(i, 1, 1) = kind;
  DATIFORZE.MFORZE(i, 2, 1) = a;
  DATIFORZE.MFORZE(i, 3, 1) = b;
  DATIFORZE.MFORZE(i, 6, 1) = 1;
  DATIFORZE.MFORZE1(i, 3, 1) = r3;
  DATIFORZE.MFORZE1(i, 4, 1) = r4;
  if (DATIFORZE.TOTFORZE(1) < i) DATIFORZE.TOTFORZE(1) = i;
  MASSE.INERZIA(1) = true;
}

inline std::vector<std::string> lines(const std::string& name) {
  std::ifstream f(name);
  std::vector<std::string> v;
  for (std::string s; std::getline(f, s);) v.push_back(s);
  return v;
}

// sol1.dat read back by a free-form reader: per step the time and NINC values.
struct Passo {
  double t;
  std::vector<double> x;  // x[u - 1] unknown u
};
inline std::vector<Passo> sol1(int ninc) {
  std::ifstream f("sol1.dat");
  std::vector<Passo> out;
  double t;
  while (f >> t) {
    Passo p{t, std::vector<double>(std::size_t(ninc))};
    for (double& v : p.x) f >> v;
    if (!f) break;
    out.push_back(p);
  }
  return out;
}

// The unknowns named in Var.tmp: code and numbers -> column.
using Chiave = std::tuple<std::string, int, int>;
inline std::map<Chiave, int> variabili() {
  std::map<Chiave, int> m;
  const auto v = lines("Var.tmp");
  for (std::size_t i = 2; i < v.size(); ++i) {
    std::string s = v[i];
    std::size_t k = 0;
    while (k < s.size() && s[k] != ' ' && !std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    const std::string code = s.substr(0, k);
    std::istringstream is(s.substr(k));
    int a = 0, b = 0;
    is >> a;
    if (!(is >> b)) b = 0;
    m[{code, a, b}] = int(i - 1);
  }
  return m;
}

// Every text the scripted user was shown.
inline std::vector<std::string> testi_mostrati() {
  std::vector<std::string> t;
  for (const auto& s : platform::script_ui().shown) t.push_back(s.text);
  return t;
}

class Cin : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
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
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    fio::close_all();
    RESET_KEYS();
    CIN_DOPO_PASSO = nullptr;
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_cineto_");
    INIT_SCRATCH_NAMES();
    DATAB.LIVELLO = 1;
  }
  void TearDown() override {
    CIN_DOPO_PASSO = nullptr;
    platform::set_input_hook(nullptr);
    platform::script_keys().reset();
    fio::close_all();
    fs::current_path(old);
    fs::remove_all(dir);
  }
  // The model built, the elements found.
  static void modello() {
    bool ok = false;
    EQUAUT(ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(MODELLO_OK);
    CIN_RICERCA();
  }
  // Every driver at constant speed OMEGA (rad/s or mm/s) over TMAX, steps of PASSO;
  // then the kinematic analysis to the tolerance TOLL (mm), which must end valid.
  static void cinematica(double omega, float tmax, float passo, float toll = 1e-7f) {
    LEGINP.TMAX(1) = tmax;
    LEGINP.PASSO(1) = passo;
    // One cycle a step longer than the analysis: no step meets the law's wrap.
    const float tc = tmax + passo;
    for (int d = 1; d <= LEGINP.NINP(1); ++d) {
      LEGINP.ISOTTP(d, 1) = 3;
      LEGINP.TINIZ(d, 1) = 0.0f;
      LEGINP.TSIN(d, 1) = 0.0f;
      LEGINP.TCICLO(d, 1) = tc;
      LEGINP.TFINE(d, 1) = tc + passo;
      LEGINP.NCICLI(d, 1) = -1;
      const double stroke = omega * tc;
      LEGINP.DAL(1, 4, d, 1) = float(LEGINP.ITIPO(d, 1) == 2 ? stroke : stroke * 180.0 / PI);
      LEGINP.DAL(3, 4, d, 1) = float(omega);
      LEGINP.DAL(5, 4, d, 1) = 0.0f;
    }
    int result = -7;
    bool interrupted = false, esc = true;
    int maxit = 30;
    SPEED(result, toll, maxit, interrupted, esc);
    ASSERT_EQ(result, SPEED_OK);
    ASSERT_FALSE(interrupted);
    CINEMATICA_OK = true;
  }
  static std::vector<std::string> mostrati() { return testi_mostrati(); }
  static void meccanismo_dei_record(const std::string& m);
};

// Offset slider-crank: crank 1-2 (50 mm), rod 2-3, carriage 3 on the frame slide from
// reference point 4 to point 5 along y = 10; the crank driven.
inline void biella_manovella() {
  nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {0, 10, 8}, {200, 10, 8, 1}});
  driver(1, 1, 2);
}

// Four-bar 100/40/120/80: frame hinges 1 (0,0) and 4 (100,0), crank 1-2 upright.
inline void quadrilatero() {
  const double bx = 0, by = 40, dx = 100, dy = 0;
  const double d = std::hypot(dx - bx, dy - by), a = (120.0 * 120 - 80.0 * 80 + d * d) / (2 * d);
  const double h = std::sqrt(120.0 * 120 - a * a);
  const double cx = bx + a * (dx - bx) / d - h * (dy - by) / d, cy = by + a * (dy - by) / d + h * (dx - bx) / d;
  nodes({{0, 0, 1}, {0, 40, 4, 1}, {float(cx), float(cy), 4, 1}, {100, 0, 1, 1}});
  driver(1, 1, 2);
}

// The mechanisms of the kept records, by name, built and analysed: "biella-manovella"
// with a force of 100 N along the slide on its piston, "quadrilatero" and "sei-membri"
// under gravity; every link with a mass, a moment of inertia and its centre off the
// line. The six-bar's crank does not turn whole: it is driven over a part of a turn.
inline void Cin::meccanismo_dei_record(const std::string& m) {
  if (m == "biella-manovella") {
    biella_manovella();
  } else if (m == "quadrilatero") {
    quadrilatero();
  } else {
    nodes({{0, 0, 1},
           {20, 40, 4, 1},
           {80, 60, 4, 1, 0, 5},
           {100, 0, 1, 1},
           {80, 60, 4, 0},
           {140, 90, 4, 1},
           {180, 20, 1, 1}});
    driver(1, 1, 2);
  }
  modello();
  for (int k = 1; k <= MASSE.NELEM(1); ++k) {
    MASSE.M(k, 1) = 0.5f + 0.25f * float(k);
    MASSE.MJ(k, 1) = 0.001f * float(k);
    MASSE.XG(k, 1) = 0.5f;
    MASSE.YG(k, 1) = 0.1f;
  }
  MASSE.INERZIA(1) = true;
  if (m == "biella-manovella")
    azione(1, 1, 3, 0, 100.0f, 0.0f);
  else
    MASSE.GRAVY(1) = -9.81f;
  cinematica(m == "sei-membri" ? 1.0 : 10.0, 0.72f, 0.002f);
}

}  // namespace cfx
