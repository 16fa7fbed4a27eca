// Table evaluation: the spline's second derivatives against a natural cubic spline
// solved here in long double, the two interpolators inside the range, and the three
// outside modes, against values worked out by hand.
#include <cmath>
#include <limits>
#include <random>

#include "forces/spline.h"
#include "forces/tables.h"
#include "tfx.h"

using namespace tfx;

namespace {

using Tables = Tab;

const std::vector<Punto> ARCO = {{0, 0}, {1, 1}, {2, 0}};

// Natural cubic spline through the points: second derivatives from the full
// tridiagonal system, solved by elimination in long double.
std::vector<long double> natural_z(const std::vector<long double>& x, const std::vector<long double>& y) {
  const std::size_t n = x.size() - 1;
  std::vector<long double> a(n + 1), b(n + 1), c(n + 1), r(n + 1), z(n + 1, 0.0L);
  for (std::size_t j = 1; j < n; ++j) {
    a[j] = x[j] - x[j - 1];
    b[j] = 2 * (x[j + 1] - x[j - 1]);
    c[j] = x[j + 1] - x[j];
    r[j] = 6 * ((y[j + 1] - y[j]) / (x[j + 1] - x[j]) - (y[j] - y[j - 1]) / (x[j] - x[j - 1]));
  }
  for (std::size_t j = 2; j < n; ++j) {
    const long double m = a[j] / b[j - 1];
    b[j] -= m * c[j - 1];
    r[j] -= m * r[j - 1];
  }
  for (std::size_t j = n - 1; j >= 1; --j) z[j] = (r[j] - (j + 1 < n ? c[j] * z[j + 1] : 0.0L)) / b[j];
  return z;
}

// The spline's value at t in interval i, in the usual two-sided form.
long double natural_s(const std::vector<long double>& x, const std::vector<long double>& y,
                      const std::vector<long double>& z, std::size_t i, long double t) {
  const long double h = x[i + 1] - x[i], a = t - x[i], b = x[i + 1] - t;
  return z[i] * b * b * b / (6 * h) + z[i + 1] * a * a * a / (6 * h) + (y[i + 1] / h - z[i + 1] * h / 6) * a +
         (y[i] / h - z[i] * h / 6) * b;
}

}  // namespace

TEST_F(Tables, ThreePointArc) {
  metti(1, ARCO);
  CALCOLA_SPLINE(1, 1);
  const RecTabella& t = DATIFORZE.TABELLA(1, 1);
  EXPECT_EQ(t.Z(0), 0.0f);
  EXPECT_FLOAT_EQ(t.Z(1), -3.0f);
  EXPECT_EQ(t.Z(2), 0.0f);
  float x = 0.5f;
  EXPECT_FLOAT_EQ(VALORE_LN(1, 1, x), 0.5f);
  EXPECT_FLOAT_EQ(VALORE_SP(1, 1, x), 0.6875f);
  x = 1.0f;
  EXPECT_FLOAT_EQ(VALORE_LN(1, 1, x), 1.0f);
  EXPECT_FLOAT_EQ(VALORE_SP(1, 1, x), 1.0f);
}

TEST_F(Tables, CollinearPointsGiveTheLine) {
  metti(1, {{0, 1}, {1, 3}, {3, 7}, {4, 9}});
  CALCOLA_SPLINE(1, 1);
  for (int i = 0; i <= 3; ++i) EXPECT_NEAR(DATIFORZE.TABELLA(1, 1).Z(i), 0.0f, 1e-6f);
  for (float x : {0.25f, 1.5f, 3.9f}) {
    float a = x, b = x;
    EXPECT_NEAR(VALORE_SP(1, 1, a), VALORE_LN(1, 1, b), 1e-5f);
    EXPECT_NEAR(VALORE_LN(1, 1, b), 1 + 2 * x, 1e-5f);
  }
}

TEST_F(Tables, RandomTablesMatchTheNaturalSpline) {
  std::mt19937 gen(20261227);
  std::uniform_real_distribution<float> gap(0.05f, 2.0f), ord(-50.0f, 50.0f), frac(0.0f, 1.0f);
  std::uniform_int_distribution<int> npunti(3, 201);
  for (int caso = 0; caso < 50; ++caso) {
    const int n = caso == 0 ? 3 : caso == 1 ? 201 : npunti(gen);
    std::vector<Punto> p;
    float x = ord(gen);
    for (int i = 0; i < n; ++i) {
      p.push_back({x, ord(gen)});
      x += gap(gen);
    }
    metti(1, p, 2);
    CALCOLA_SPLINE(1, 1);
    std::vector<long double> X, Y;
    for (const Punto& q : p) {
      X.push_back(q.x);
      Y.push_back(q.y);
    }
    const std::vector<long double> Z = natural_z(X, Y);
    long double zmax = 0, ymax = 0;
    for (std::size_t i = 0; i < X.size(); ++i) {
      zmax = std::max(zmax, std::fabs(Z[i]));
      ymax = std::max(ymax, std::fabs(Y[i]));
    }
    const RecTabella& t = DATIFORZE.TABELLA(1, 1);
    for (std::size_t i = 0; i < X.size(); ++i)
      ASSERT_NEAR(t.Z(int(i)), double(Z[i]), 1e-5 * double(zmax)) << "table " << caso << " point " << i;
    for (std::size_t i = 0; i + 1 < X.size(); ++i) {
      const float a = float(X[i] + (X[i + 1] - X[i]) * frac(gen));
      float v = a;
      ASSERT_NEAR(VAL_TABELLA(1, 1, a), double(natural_s(X, Y, Z, i, a)), 1e-5 * double(ymax))
          << "table " << caso << " interval " << i;
      EXPECT_EQ(v, a);
    }
  }
}

TEST_F(Tables, OutsideTheRange) {
  // Values by hand: mode 1 the line of the end interval, mode 2 the value one period
  // away, mode 3 the end ordinate, any other 0.
  const std::vector<Punto> SALITA = {{0, 1}, {1, 3}, {2, 2}};
  const float at05_sp = 0.6875f, at15_sp = 0.6875f;  // the arc is symmetric about 1
  struct Caso {
    std::vector<Punto> p;
    int fuori;
    float x, lineare, spline;
  } casi[] = {
      {ARCO, 1, 3.0f, -1.0f, -1.0f},   {ARCO, 1, -1.0f, -1.0f, -1.0f},  {ARCO, 2, 2.5f, 0.5f, at05_sp},
      {ARCO, 2, -0.5f, 0.5f, at15_sp}, {ARCO, 2, 4.5f, 0.5f, at05_sp},  {ARCO, 2, 6.0f, 0.0f, 0.0f},
      {ARCO, 2, -4.0f, 0.0f, 0.0f},    {SALITA, 3, 5.0f, 2.0f, 2.0f},   {SALITA, 3, -5.0f, 1.0f, 1.0f},
      {ARCO, 0, 3.0f, 0.0f, 0.0f},     {ARCO, 7, -1.0f, 0.0f, 0.0f},
      // The ends of the range are inside: no outside mode there.
      {ARCO, 0, 0.0f, 0.0f, 0.0f},     {SALITA, 0, 2.0f, 2.0f, 2.0f},   {SALITA, 0, 0.0f, 1.0f, 1.0f},
  };
  for (const Caso& c : casi) {
    metti(1, c.p, 1, c.fuori);
    CALCOLA_SPLINE(1, 1);
    float a = c.x, b = c.x;
    EXPECT_FLOAT_EQ(VALORE_LN(1, 1, a), c.lineare) << "mode " << c.fuori << " at " << c.x;
    EXPECT_FLOAT_EQ(VALORE_SP(1, 1, b), c.spline) << "mode " << c.fuori << " at " << c.x;
    EXPECT_FLOAT_EQ(VAL_TABELLA(1, 1, c.x), c.lineare);
    DATIFORZE.TABELLA(1, 1).MODO_INTERP = 2;
    EXPECT_FLOAT_EQ(VAL_TABELLA(1, 1, c.x), c.spline);
  }
}

TEST_F(Tables, PeriodicModeHandsBackTheReducedAbscissa) {
  metti(1, ARCO, 1, 2);
  float x = 2.5f;
  VALORE_LN(1, 1, x);
  EXPECT_FLOAT_EQ(x, 0.5f);
  x = -0.5f;
  VALORE_SP(1, 1, x);
  EXPECT_FLOAT_EQ(x, 1.5f);
  // The dispatcher works on its own copy.
  const float keep = 2.5f;
  float caller = keep;
  VAL_TABELLA(1, 1, caller);
  EXPECT_EQ(caller, keep);
}

TEST_F(Tables, PeriodicModeEndsForEveryAbscissa) {
  metti(1, ARCO, 1, 2);
  CALCOLA_SPLINE(1, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (int interp : {1, 2}) {
    DATIFORZE.TABELLA(1, 1).MODO_INTERP = int16_t(interp);
    for (float x : {1e30f, -1e30f, 3.0e38f, 1e7f + 0.5f}) {
      const float v = VAL_TABELLA(1, 1, x);
      EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << x << " gives " << v;
    }
    EXPECT_EQ(VAL_TABELLA(1, 1, nan), 0.0f);
    EXPECT_EQ(VAL_TABELLA(1, 1, inf), 0.0f);
  }
  // NaN gives 0 in the other outside modes too.
  for (int fuori : {1, 3}) {
    DATIFORZE.TABELLA(1, 1).MODO_FUORI = int16_t(fuori);
    EXPECT_EQ(VAL_TABELLA(1, 1, nan), 0.0f);
  }
}

TEST_F(Tables, ModeZeroAndShortTablesGiveZero) {
  metti(1, ARCO, 0, 1);
  EXPECT_EQ(VAL_TABELLA(1, 1, 0.5f), 0.0f);
  // A record left with fewer than 3 points reads nothing of its stale points and
  // never loops, in either mode and at any abscissa.
  for (int n : {0, 1}) {
    RecTabella& t = DATIFORZE.TABELLA(2, 1);
    t.NULTIMO = int16_t(n);
    t.X(0) = 0;
    t.X(1) = 1;
    t.Y(0) = 5;
    t.Y(1) = 6;
    for (int interp : {1, 2})
      for (int fuori : {1, 2, 3}) {
        t.MODO_INTERP = int16_t(interp);
        t.MODO_FUORI = int16_t(fuori);
        for (float x : {-3.0f, 0.0f, 0.5f, 7.0f}) EXPECT_EQ(VAL_TABELLA(2, 1, x), 0.0f);
      }
  }
  // Slots outside the table give 0.
  EXPECT_EQ(VAL_TABELLA(0, 1, 0.5f), 0.0f);
  EXPECT_EQ(VAL_TABELLA(22, 1, 0.5f), 0.0f);
  EXPECT_EQ(VAL_TABELLA(1, 5, 0.5f), 0.0f);
}

TEST_F(Tables, LevelZeroAndTheSpareSlot) {
  metti(21, ARCO, 1, 1, 0);
  EXPECT_FLOAT_EQ(VAL_TABELLA(21, 0, 1.5f), 0.5f);
  EXPECT_EQ(VAL_TABELLA(21, 1, 1.5f), 0.0f);
}
