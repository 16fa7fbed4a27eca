// The vector-model services of the dynamics: the numbering of the variables, the
// vector paths, the Jacobian and its time derivative against central differences,
// the increments applied to the vectors, and the node coefficients and equations of
// motion of one evaluation against closed-form mechanics.
#include <cmath>

#include "dyn_fixtures.h"
#include "dynamics/delta.h"
#include "dynamics/dina.h"
#include "dynamics/jacob.h"
#include "dynamics/paths.h"
#include "dynamics/proiez.h"
#include "dynamics/runge.h"
#include "dynamics/variab.h"

namespace {

using namespace dyfx;

class Model : public DynTest {};

TEST_F(Model, VariablesOfTheVectorCodes) {
  struct Case {
    std::vector<int> codes, dip;
    int nvar;
    std::vector<int> len, ang;
  };
  const Case cases[] = {
      {{7, 2, 2, 1}, {0, 0, 0, 0}, 3, {0, 0, 0, 0}, {1, 2, 3, 0}},
      {{2, 4, 3}, {0, 1, 0}, 2, {0, 0, 2}, {1, 1, 0}},      // code 4 shares its root's angle
      {{6, 5, 9}, {0, 1, 0}, 3, {0, 2, 3}, {1, 1, 0}},      // code 5: its length, the root's angle
      {{2, 4, 2}, {0, 3, 0}, 2, {0, 0, 0}, {1, 0, 2}},      // a root numbered later gives 0
  };
  for (const Case& c : cases) {
    RESET_DATAC();
    RESET_DINAM();
    DATAC.NUMVET = int(c.codes.size());
    for (int j = 1; j <= DATAC.NUMVET; ++j) {
      DATAC.KODE(j) = c.codes[std::size_t(j - 1)];
      DATAC.INDDIP(j) = c.dip[std::size_t(j - 1)];
    }
    int nvar = -1;
    VARIAB(nvar);
    EXPECT_EQ(nvar, c.nvar);
    for (int j = 1; j <= DATAC.NUMVET; ++j) {
      EXPECT_EQ(DINAM.MVAR(1, j), c.len[std::size_t(j - 1)]) << "length of " << j;
      EXPECT_EQ(DINAM.MVAR(2, j), c.ang[std::size_t(j - 1)]) << "angle of " << j;
    }
  }
}

// Every node equals its loop's frame node plus the signed sum of its path.
TEST_F(Model, EveryNodeIsItsFrameNodePlusItsPath) {
  for (int m = 0; m < 3; ++m) {
    fx::clear_all();
    RESET_DINAM();
    if (m == 0) four_bar(0.7);
    if (m == 1) slider_crank(0.4);
    if (m == 2) fx::six_bar();
    ASSERT_TRUE(build());
    ASSERT_TRUE(DIN_PREPARA());
    DELTA1();
    const int L = DATAB.LIVELLO;
    for (int n = 1; n <= DATAB.NNODI(L); ++n) {
      const int k = DATAB.KOD(n, L);
      if (k == 1 || k == 2 || k == 3 || k == 8) continue;
      double x = DATAB.XSOL(1), y = DATAB.YSOL(1);  // the frame hinge at node 1
      for (int i = 1; i <= DATAC.NUMVET; ++i) {
        x += DINAM.MPATH(n, i) * KINVET.DELTAX(i);
        y += DINAM.MPATH(n, i) * KINVET.DELTAY(i);
      }
      EXPECT_NEAR(x, DATAB.XSOL(n), 1e-7) << "mechanism " << m << " node " << n;
      EXPECT_NEAR(y, DATAB.YSOL(n), 1e-7) << "mechanism " << m << " node " << n;
    }
  }
}

// The loop sums of the vector components with every variable moved by eps * dir,
// in double precision.
void loop_sums(const std::vector<double>& dir, double eps, std::vector<double>& f) {
  const int NL = DATAC.NUMLOOP;
  f.assign(std::size_t(2 * NL), 0.0);
  for (int c = 1; c <= DATAC.NUMVET; ++c) {
    double dx = KINVET.DELTAX(c), dy = KINVET.DELTAY(c);
    const int l = DINAM.MVAR(1, c), a = DINAM.MVAR(2, c);
    if (l != 0) {
      const double L = std::hypot(dx, dy), s = (L + eps * dir[std::size_t(l - 1)]) / L;
      dx *= s;
      dy *= s;
    }
    if (a != 0) {
      const double t = eps * dir[std::size_t(a - 1)], x = dx;
      dx = x * std::cos(t) - dy * std::sin(t);
      dy = x * std::sin(t) + dy * std::cos(t);
    }
    for (int i = 1; i <= NL; ++i) {
      f[std::size_t(i - 1)] += DATAC.MATLOP(i, c) * dx;
      f[std::size_t(NL + i - 1)] += DATAC.MATLOP(i, c) * dy;
    }
  }
}

TEST_F(Model, JacobianAndItsDerivativeAgainstCentralDifferences) {
  for (int m = 0; m < 3; ++m) {
    fx::clear_all();
    RESET_DINAM();
    if (m == 0) four_bar(0.7);
    if (m == 1) slider_crank(0.4);
    if (m == 2) fx::six_bar();
    ASSERT_TRUE(build());
    ASSERT_TRUE(DIN_PREPARA());
    DELTA1();
    const int NV = DINAM.NVAR, NEQ = 2 * DATAC.NUMLOOP;
    std::vector<double> rjac(std::size_t(DIN_LD) * DIN_LD), djac(DIN_LD), fp, fm, f0;
    JACOB(rjac.data());
    const double h = 1e-6;
    for (int v = 1; v <= NV; ++v) {
      std::vector<double> e(std::size_t(NV), 0.0);
      e[std::size_t(v - 1)] = 1.0;
      loop_sums(e, h, fp);
      loop_sums(e, -h, fm);
      for (int r = 1; r <= NEQ; ++r)
        EXPECT_NEAR(rjac[std::size_t(r - 1) + std::size_t(v - 1) * DIN_LD], (fp[r - 1] - fm[r - 1]) / (2 * h), 1e-7)
            << "mechanism " << m << " row " << r << " variable " << v;
    }
    // Velocities of every variable: the second derivative of the sums along them.
    std::vector<double> vel(static_cast<std::size_t>(NV));
    for (int v = 1; v <= NV; ++v) DINAM.VELV(v) = vel[std::size_t(v - 1)] = 0.3 + 0.7 * v;
    DERJAC(djac.data());
    const double h2 = 1e-4;
    loop_sums(vel, h2, fp);
    loop_sums(vel, -h2, fm);
    loop_sums(vel, 0.0, f0);
    for (int r = 1; r <= NEQ; ++r)
      EXPECT_NEAR(djac[std::size_t(r - 1)], (fp[r - 1] - 2 * f0[r - 1] + fm[r - 1]) / (h2 * h2), 1e-5)
          << "mechanism " << m << " row " << r;
  }
}

TEST_F(Model, IncrementsOnTheVectors) {
  RESET_DATAC();
  DATAC.NUMVET = 4;
  // 1: angle, 2: length, 3: both, 4: neither.
  DINAM.MVAR(2, 1) = 1;
  DINAM.MVAR(1, 2) = 2;
  DINAM.MVAR(1, 3) = 3;
  DINAM.MVAR(2, 3) = 4;
  const double comp[4][2] = {{1, 0}, {0.3, 0.4}, {0.06, 0.08}, {0.123456789, 0.2}};
  for (int c = 1; c <= 4; ++c) {
    KINVET.DELTAX(c) = comp[c - 1][0];
    KINVET.DELTAY(c) = comp[c - 1][1];
  }
  const double dv[4] = {PI / 2, 0.5, 0.1, PI};
  PROIEZ(dv);
  EXPECT_NEAR(KINVET.DELTAX(1), 0.0, 1e-7);
  EXPECT_NEAR(KINVET.DELTAY(1), 1.0, 1e-7);
  EXPECT_NEAR(KINVET.DELTAX(2), 0.6, 1e-7);  // 0.5 + 0.5 along (0.6, 0.8)
  EXPECT_NEAR(KINVET.DELTAY(2), 0.8, 1e-7);
  EXPECT_NEAR(KINVET.DELTAX(3), -0.12, 1e-7);  // lengthened to 0.2, then turned half a turn
  EXPECT_NEAR(KINVET.DELTAY(3), -0.16, 1e-7);
  EXPECT_EQ(KINVET.DELTAX(4), 0.123456789);
  // A zero-length vector whose length is a variable stays zero.
  KINVET.DELTAX(2) = KINVET.DELTAY(2) = 0.0;
  const double grow[4] = {0, 0.5, 0, 0};
  PROIEZ(grow);
  EXPECT_EQ(KINVET.DELTAX(2), 0.0);
  EXPECT_EQ(KINVET.DELTAY(2), 0.0);
}

// One stage-1 evaluation at the configuration of the tables with velocities V0.
struct Eval {
  DinVec v0, acce;
  DinIVec vet, vet2;
  int ni = 0;
  DinNodeR tx, ty;
  DinNodeD ax, ay;
  DinCoef vx, vy;
  bool stop = false, fail = false;
  void run() { RUNGE1(v0, acce, DINAM.NVAR, stop, fail, 1, vet, vet2, ni, tx, ty, ax, ay, vx, vy); }
};

// The angle of vector i at crank angle th of the closed-form four-bar (nodes 1 A,
// 2 B, 3 C, 4 D).
double vector_angle(int i, double th) {
  double cx, cy;
  four_bar_c(th, cx, cy);
  const double x[5] = {0, 0, 40 * std::cos(th), cx, 100}, y[5] = {0, 0, 40 * std::sin(th), cy, 0};
  const int a = DATAC.MATEST(1, i), b = DATAC.MATEST(2, i);
  return std::atan2(y[b] - y[a], x[b] - x[a]);
}

TEST_F(Model, FourBarNodeRatesAgainstTheClosedForm) {
  const double th = 0.9;
  four_bar(th);
  ASSERT_TRUE(build());
  for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f);
  MASSE.GRAVY(1) = -float(G);
  ASSERT_TRUE(DIN_PREPARA());
  // The crank turning at 1 rad/s: every angle's rate and its second derivative.
  const double e = 1e-5;
  Eval ev;
  double dd[5] = {};
  for (int i = 1; i <= DATAC.NUMVET; ++i) {
    const int v = DINAM.MVAR(2, i);
    if (v == 0) continue;
    const double p = vector_angle(i, th + e), m = vector_angle(i, th - e), c = vector_angle(i, th);
    ev.v0(v) = std::remainder(p - m, 2 * PI) / (2 * e);
    dd[v] = (std::remainder(p - c, 2 * PI) + std::remainder(m - c, 2 * PI)) / (e * e);
  }
  ev.run();
  ASSERT_FALSE(ev.stop);
  EXPECT_EQ(DINAM.NVAR, 3);
  EXPECT_EQ(ev.ni, 1);  // ND = 2
  // Node velocities: the derivative of the closed-form positions (m per rad).
  double cp[2], cm[2];
  four_bar_c(th + e, cp[0], cp[1]);
  four_bar_c(th - e, cm[0], cm[1]);
  EXPECT_NEAR(KINRIS.TAUX(3), (cp[0] - cm[0]) / (2 * e) / 1000.0, 1e-7);
  EXPECT_NEAR(KINRIS.TAUY(3), (cp[1] - cm[1]) / (2 * e) / 1000.0, 1e-7);
  EXPECT_NEAR(KINRIS.TAUX(2), -0.040 * std::sin(th), 1e-7);
  EXPECT_NEAR(KINRIS.TAUY(2), 0.040 * std::cos(th), 1e-7);
  // Node bias accelerations with the independent variable's own second derivative:
  // the closed-form acceleration of C for a crank turning uniformly.
  const int ind = ev.vet(3);
  double ax = ev.ax(3) + ev.vx(3, 1) * dd[ind], ay = ev.ay(3) + ev.vy(3, 1) * dd[ind];
  double c0[2];
  four_bar_c(th, c0[0], c0[1]);
  const double e2 = 1e-3;
  double pp[2], mm[2];
  four_bar_c(th + e2, pp[0], pp[1]);
  four_bar_c(th - e2, mm[0], mm[1]);
  EXPECT_NEAR(ax, (pp[0] - 2 * c0[0] + mm[0]) / (e2 * e2) / 1000.0, 1e-5);
  EXPECT_NEAR(ay, (pp[1] - 2 * c0[1] + mm[1]) / (e2 * e2) / 1000.0, 1e-5);
  // The accelerations solved keep the loop closed: RJAC qdd + DJAC = 0.
  std::vector<double> rjac(std::size_t(DIN_LD) * DIN_LD), djac(DIN_LD);
  JACOB(rjac.data());
  DERJAC(djac.data());
  for (int r = 1; r <= 2; ++r) {
    double s = djac[std::size_t(r - 1)];
    for (int v = 1; v <= 3; ++v) s += rjac[std::size_t(r - 1) + std::size_t(v - 1) * DIN_LD] * ev.acce(v);
    EXPECT_NEAR(s, 0.0, 1e-9) << "row " << r;
  }
}

TEST_F(Model, LinkHingedToTheFrameHasItsMassMatrixAndGravityMoment) {
  const double m = 2.0, len = 0.3, d = 0.12, J = 0.005, th = 0.6;
  pendulum(len * 1000.0, th);
  ASSERT_TRUE(build());
  link_mass(1, float(m), float(J), float(d / len));
  MASSE.GRAVY(1) = -float(G);
  ASSERT_TRUE(DIN_PREPARA());
  Eval ev;
  ev.run();
  ASSERT_FALSE(ev.stop);
  EXPECT_EQ(ev.ni, 1);
  EXPECT_NEAR(ev.acce(1), -m * G * d * std::cos(th) / (m * d * d + J), 1e-5);
  // The equations themselves, assembled again at rest (the solve reduced them).
  std::vector<double> rr(std::size_t(DIN_LD) * DIN_LD), racc(DIN_LD);
  int vet[DIN_LD] = {1};
  DINA(rr.data(), 0, 1, racc.data(), vet);
  EXPECT_NEAR(DINAM.RMATM(1, 1), m * d * d + J, 1e-6);
  EXPECT_NEAR(DINAM.RMATM(1, 2), -m * G * d * std::cos(th), 1e-5);
}

}  // namespace
