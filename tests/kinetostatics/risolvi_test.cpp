// CIN_RISOLVI against MRG2L, bit for bit: the status, the pivot record and the whole
// table (solution, factored coefficients, every zero's sign), over sequences of systems
// as a run meets them: the kinetostatic systems of real mechanisms step after step, and
// made-up systems of the same shape whose pivots, pattern, size and values change.
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <tuple>

#include "cfx.h"
#include "kinematics/solver.h"
#include "kinetostatics/risolvi.h"
#include "kinetostatics/sistema.h"

using namespace cfx;

namespace {

constexpr int LD = KIN_MAXEQ;
constexpr std::size_t kTabella = std::size_t(LD) * (LD + 1);

// One system: N equations in a table of LD rows, the right-hand side in column N + 1.
struct Sistema {
  int n;
  std::vector<double> a;  // LD x (N + 1), column by column
  float eps = 1.0e-30f;
  double& operator()(int r, int c) { return a[std::size_t(c - 1) * LD + std::size_t(r - 1)]; }
};

Sistema vuoto(int n) { return {n, std::vector<double>(std::size_t(LD) * std::size_t(n + 1), 0.0)}; }

// Both solvers on the same system in tables that start alike (a value outside the
// system shows a write out of place); true when every bit agrees.
bool confronta(const Sistema& s) {
  static std::vector<double> t1(kTabella), t2(kTabella);
  std::fill(t1.begin(), t1.end(), 7.25);
  std::copy(s.a.begin(), s.a.end(), t1.begin());
  t2 = t1;
  std::vector<int> i1(2 * LD, -3), i2(2 * LD, -3);
  int e1 = 99, e2 = 99;
  CIN_RISOLVI(t1.data(), LD, s.n, 1, i1.data(), s.eps, e1);
  MRG2L(t2.data(), LD, s.n, 1, i2.data(), s.eps, e2);
  EXPECT_EQ(e1, e2) << "N " << s.n;
  EXPECT_EQ(i1, i2) << "N " << s.n;
  const bool uguale = std::memcmp(t1.data(), t2.data(), sizeof(double) * kTabella) == 0;
  EXPECT_TRUE(uguale) << "N " << s.n;
  return e1 == e2 && i1 == i2 && uguale;
}

// A system of the kinetostatic shape: each row a force or moment balance, +-1 in the
// columns of the forces it takes (one of them on a permuted diagonal, so that the system
// is regular), arms of a link's size in metres, most entries exactly zero, and a
// right-hand side with exact zeros of both signs.
struct Forma {
  int n;
  std::vector<std::tuple<int, int, double>> voci;  // row, column, base value
  std::vector<double> destra;
};

Forma forma(int n, unsigned seme, double braccio = 0.4) {
  std::mt19937 g(seme);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<int> perm(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) perm[std::size_t(i)] = i + 1;
  std::shuffle(perm.begin(), perm.end(), g);
  Forma f{n, {}, {}};
  std::vector<char> preso(static_cast<std::size_t>(n * n), 0);
  auto metti = [&](int r, int c, double v) {
    char& p = preso[std::size_t(c - 1) * std::size_t(n) + std::size_t(r - 1)];
    if (p) return;
    p = 1;
    f.voci.emplace_back(r, c, v);
  };
  for (int r = 1; r <= n; ++r) {
    metti(r, perm[std::size_t(r - 1)], g() % 2 ? 1.0 : -1.0);
    for (int k = 0; k < 3; ++k) {
      const int c = 1 + int(g() % unsigned(n));
      metti(r, c, g() % 2 ? (g() % 2 ? 1.0 : -1.0) : double(float(braccio * u(g))));
    }
  }
  for (int r = 1; r <= n; ++r) {
    const unsigned k = g() % 4;
    f.destra.push_back(k == 0 ? 0.0 : k == 1 ? -0.0 : double(float(20.0 * u(g))));
  }
  return f;
}

// The system of shape F at "time" T: the arms turn slowly with T, scaled by SCALA; the
// +-1 stay.
Sistema istante(const Forma& f, double t, double scala = 1.0) {
  Sistema s = vuoto(f.n);
  for (const auto& [r, c, v] : f.voci)
    s(r, c) = std::fabs(v) == 1.0 ? v : double(float(scala * v * std::cos(t + 0.1 * double(r + c))));
  for (int r = 1; r <= f.n; ++r) s(r, f.n + 1) = f.destra[std::size_t(r - 1)] == 0.0 ? f.destra[std::size_t(r - 1)]
                                                                                      : f.destra[std::size_t(r - 1)] * std::sin(t + r);
  return s;
}

long ripetuti() { return CIN_RISOLVI_CONTI().ripetuti; }

// Sequences of made-up systems, each a case of what a run may bring.
TEST(Risolvi, SequencesOfSystemsGiveWhatMrg2lGives) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    std::function<std::vector<Sistema>()> sequenza;
    bool replay;  // some of the calls must take the kept elimination
  };
  const Forma f17 = forma(17, 1), f40 = forma(40, 2), f90 = forma(90, 3), f20 = forma(20, 4);
  auto passi = [](const Forma& f, int n, double dt, double scala = 1.0) {
    std::vector<Sistema> v;
    for (int i = 0; i < n; ++i) v.push_back(istante(f, dt * i, scala));
    return v;
  };
  const std::vector<Caso> casi = {
      {"steady run, 17 unknowns", [&] { return passi(f17, 60, 1e-4); }, true},
      {"steady run, 40 unknowns", [&] { return passi(f40, 40, 1e-4); }, true},
      {"steady run, 90 unknowns", [&] { return passi(f90, 20, 1e-5); }, true},
      {"ties: every coefficient +-1 or +-0.5",
       [&] {
         std::vector<Sistema> v = passi(f40, 10, 1e-4);
         for (Sistema& s : v)
           for (int c = 1; c <= s.n; ++c)
             for (int r = 1; r <= s.n; ++r)
               if (s(r, c) != 0.0 && std::fabs(s(r, c)) != 1.0) s(r, c) = s(r, c) > 0 ? 0.5 : -0.5;
         return v;
       },
       true},
      {"a right-hand side of negative zeros, then one with a single value",
       [&] {
         std::vector<Sistema> v = passi(f40, 8, 1e-4);
         for (std::size_t i = 0; i < v.size(); ++i)
           for (int r = 1; r <= 40; ++r) v[i](r, 41) = i % 2 == 0 || r != 30 ? -0.0 : 5.0;
         return v;
       },
       true},
      {"a coefficient zero on some calls only",
       [&] {
         std::vector<Sistema> v = passi(f17, 12, 1e-4);
         for (std::size_t i = 0; i < v.size(); i += 3) {
           const auto& [r, c, x] = f17.voci[5];
           v[i](r, c) = 0.0;
         }
         return v;
       },
       true},
      {"a nonzero outside the pattern, a negative zero coefficient",
       [&] {
         std::vector<Sistema> v = passi(f17, 8, 1e-4);
         v[3](1, 1) = v[3](1, 1) == 0.0 ? 1e-9 : v[3](1, 1);
         const auto& [r, c, x] = f17.voci[7];
         v[5](r, c) = -0.0;
         return v;
       },
       true},
      {"size changing between calls",
       [&] {
         std::vector<Sistema> v;
         for (int i = 0; i < 4; ++i) {
           v.push_back(istante(f17, 1e-4 * i));
           v.push_back(istante(f20, 1e-4 * i));
           v.push_back(istante(f40, 1e-4 * i));
         }
         return v;
       },
       true},
      {"singular: a zero row (IER < 0), then regular again",
       [&] {
         std::vector<Sistema> v = passi(f17, 6, 1e-4);
         for (int c = 1; c <= 17; ++c) v[3](4, c) = 0.0;
         return v;
       },
       true},
      {"a pivot under the tolerance (IER > 0)",
       [&] {
         std::vector<Sistema> v = passi(f17, 6, 1e-4);
         for (Sistema& s : v) {
           s.eps = 0.5f;  // every pivot under half the largest row sum counts
         }
         return v;
       },
       true},
      {"tolerances from above the largest row sum down past the pivots",
       [&] {
         std::vector<Sistema> v = passi(f17, 48, 1e-4);
         for (std::size_t i = 0; i < v.size(); ++i) v[i].eps = std::ldexp(1.5f, 2 - int(i) / 2);
         return v;
       },
       true},
      {"NaN and infinity among the coefficients and the right-hand side, and an overflow",
       [&] {
         std::vector<Sistema> v = passi(f17, 10, 1e-4);
         const auto& [r, c, x] = f17.voci[3];
         v[2](r, c) = nan;
         v[4](r, c) = inf;
         v[6](2, 18) = nan;
         v[7](3, 18) = -inf;
         for (int k = 0; k < 6; ++k) {
           const auto& [r2, c2, x2] = f17.voci[std::size_t(k)];
           v[8](r2, c2) = x2 * 1e300;
         }
         return v;
       },
       true},
      {"small systems, which MRG2L eliminates whole",
       [&] {
         std::vector<Sistema> v;
         for (int n : {1, 2, 5, 12, 13})
           for (int i = 0; i < 3; ++i) v.push_back(istante(forma(n, unsigned(10 + n)), 1e-4 * i));
         return v;
       },
       true},
      // Last: after pivots that miss call after call, the next calls of that size go to
      // MRG2L for a while.
      {"arms above 1: pivots change from call to call", [&] { return passi(f40, 60, 0.2, 3.0); }, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const long prima = ripetuti();
    int i = 0;
    for (const Sistema& s : k.sequenza()) ASSERT_TRUE(confronta(s)) << "call " << i++;
    if (k.replay) {
      EXPECT_GT(ripetuti(), prima);
    }
  }
}

// The systems of every step of a run of command C, assembled anew after each step.
std::vector<Sistema> g_passi;
void raccogli(int) {
  bool debug = false;
  CIN_SISTEMA(debug);
  CIN2_SISTEMA(debug);
  const int n = INCOGNITE.NINC;
  Sistema s = vuoto(n);
  std::memcpy(s.a.data(), KINSYS.JAC.data(), sizeof(double) * s.a.size());
  g_passi.push_back(std::move(s));
}

using RisolviRun = Cin;

// The kinetostatic systems of the mechanisms of the kept records, step after step.
TEST_F(RisolviRun, TheSystemsOfARunGiveWhatMrg2lGives) {
  std::vector<fs::path> cartelle;  // each case's own folder; the last one the tear-down's
  for (const char* c : {"biella-manovella", "quadrilatero", "sei-membri"}) {
    SCOPED_TRACE(c);
    if (!cartelle.empty()) {
      const fs::path start = old;
      SetUp();
      old = start;
    }
    cartelle.push_back(dir);
    meccanismo_dei_record(c);
    g_passi.clear();
    CIN_DOPO_PASSO = raccogli;
    CINETO();
    CIN_DOPO_PASSO = nullptr;
    ASSERT_TRUE(CINETOSTATICA_OK);
    ASSERT_GT(g_passi.size(), 300u);
    const long prima = ripetuti();
    int i = 0;
    for (const Sistema& s : g_passi) ASSERT_TRUE(confronta(s)) << "step " << i++;
    if (g_passi[0].n > 12) {
      EXPECT_GT(ripetuti() - prima, long(g_passi.size()) / 2);
    }
  }
  fs::current_path(old);
  for (std::size_t i = 0; i + 1 < cartelle.size(); ++i) fs::remove_all(cartelle[i]);
}

}  // namespace
