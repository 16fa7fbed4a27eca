// Loads of one step from the applied actions, against closed-form mechanics.
#include <cctype>
#include <cmath>
#include <numeric>

#include "afx.h"
#include "diagrams/output1.h"
#include "diagrams/stepreader.h"
#include "kinematics/speed.h"
#include "laws/leginp.h"
#include "forces/deltaang.h"
#include "forces/evaluators.h"
#include "kinetostatics/vabar.h"

namespace {

using afx::asta;
using afx::azione;
using afx::nodo;
using afx::tabella;
using Calfor = afx::Azioni;

// Node pairs: a spring of k = 1000 N/m, L0 = 0.1 m, nodes 0.12 m apart along a line
// at 30 degrees; the pair's force is -k (L - L0) along the line from node 2 to node 1.
TEST_F(Calfor, NodePairsAgainstClosedForms) {
  const float a = 30.0f * 0.017453292f, ca = std::cos(a), sa = std::sin(a);
  struct Caso {
    const char* nome;
    int kind;
    float atteso;  // force on node 1 along the line (positive: pushed away from node 2)
  } casi[] = {
      {"linear spring", 2, -20.0f},
      {"spring from the table -k e", 8, -20.0f},
      // node 1 moves away from node 2 at 0.5 m/s along the line: -c dL/dt, c = 40
      {"damper from the table -c v", 9, -20.0f},
  };
  for (const Caso& k : casi) {
    RESET_DATIFORZE();
    nodo(1, 0.12f * ca, 0.12f * sa, 0.5f * ca, 0.5f * sa);
    nodo(2, 0.0f, 0.0f);
    tabella(1, {{-1, 1000}, {0, 0}, {1, -1000}});  // -1000 e
    tabella(2, {{-1, 40}, {0, 0}, {1, -40}});      // -40 v
    if (k.kind == 2) azione(1, 2, 1, 2, 0, 0, {1000.0f, 0.1f});
    if (k.kind == 8) azione(1, 8, 1, 2, 1, 0, {0.0f, 0.1f});
    if (k.kind == 9) azione(1, 9, 1, 2, 2, 0);
    calfor();
    EXPECT_NEAR(fx(1), k.atteso * ca, 1e-4) << k.nome;
    EXPECT_NEAR(fy(1), k.atteso * sa, 1e-4) << k.nome;
    EXPECT_NEAR(fx(2), -k.atteso * ca, 1e-4) << k.nome;
    EXPECT_NEAR(fy(2), -k.atteso * sa, 1e-4) << k.nome;
  }
}

TEST_F(Calfor, PairActionsSumToZeroAndDamperFollowsRelativeVelocity) {
  nodo(1, 0.0f, 0.0f, 1.0f, 2.0f);
  nodo(2, 0.3f, 0.1f, -1.0f, 0.5f);
  nodo(3, -0.2f, 0.4f, 0.0f, -3.0f);
  azione(1, 2, 1, 2, 0, 0, {1000.0f, 0.1f});
  azione(2, 3, 2, 3, 0, 0, {7.0f});
  azione(3, 2, 3, 1, 0, 0, {300.0f, 0.5f});
  calfor();
  EXPECT_NEAR(fx(1) + fx(2) + fx(3), 0.0, 1e-4);
  EXPECT_NEAR(fy(1) + fy(2) + fy(3), 0.0, 1e-4);
  // Kind 3: c (v_B - v_A) on node A.
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(2, 3, 1), 7.0f * (0.0f - -1.0f));
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(2, 4, 1), 7.0f * (-3.0f - 0.5f));
}

// Two nodes at one point: the spring keeps the direction of the step before, and the
// rate-driven kinds see a rate of 0, never a number that is not one.
TEST_F(Calfor, CoincidentNodesKeepTheLastDirectionAndRateZero) {
  nodo(1, 0.05f, 0.05f, 1.0f, -2.0f);
  nodo(2, 0.05f, 0.05f);
  nodo(3, 0.05f, 0.05f);
  tabella(1, {{-1, 10}, {0, 5}, {1, 0}});  // 5 - 5 v
  tabella(2, {{-1, 3}, {0, 3}, {1, 3}});   // 3
  azione(1, 2, 1, 2, 0, 0, {1000.0f, 0.1f});
  DATIFORZE.ANG(1, 1) = 0.5f;
  azione(2, 9, 1, 2, 1);
  DATIFORZE.ANG(2, 1) = 1.0f;
  azione(3, 17, 1, 2, 2, 1, {0.0f, 0.0f});
  azione(4, 19, 1, 2, 2, 1);
  azione(5, 22, 1, 3, 1, 0, {2.0f});
  calfor();
  EXPECT_FLOAT_EQ(DATIFORZE.ANG(1, 1), 0.5f);
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 3, 1), 100.0f * std::cos(0.5f), 1e-3);  // k L0
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), 100.0f * std::sin(0.5f), 1e-3);
  EXPECT_NEAR(DATIFORZE.MFORZE1(2, 3, 1), 5.0f * std::cos(1.0f), 1e-5);      // table at 0
  for (int i = 2; i <= 5; ++i)
    for (int k = 3; k <= 4; ++k) EXPECT_TRUE(std::isfinite(DATIFORZE.MFORZE1(i, k, 1))) << i;
  EXPECT_NEAR(std::hypot(DATIFORZE.MFORZE1(4, 3, 1), DATIFORZE.MFORZE1(4, 4, 1)), 15.0f, 1e-4);  // 3 x 5
}

// The offset slider-crank moved by the analysis kernel, its step put in SI units as
// the kinetostatic analysis does: a spring and a damper from the slider to the fixed
// point on its line, and a mass on it, against the closed-form x(theta).
TEST_F(Calfor, SliderCrankStepAgainstClosedForm) {
  kfx::slider_crank();
  kfx::Stepper st;
  st.start();
  const double om = 6.0, al = 2.0;
  for (int k = 0; k <= 40; ++k) ASSERT_EQ(st.step(k * 0.02, om, al), NR_CONVERGE);
  const double th = 40 * 0.02;
  for (int n = 1; n <= DATAB.NNODI(1); ++n) {
    DATAB.XSOL(n) /= 1000.0f;
    DATAB.YSOL(n) /= 1000.0f;
    KINRIS.TAUX(n) /= 1000.0f;
    KINRIS.TAUY(n) /= 1000.0f;
    KINRIS.GAMMAX(n) /= 1000.0f;
    KINRIS.GAMMAY(n) /= 1000.0f;
  }
  const double x = kfx::slider_x(th) / 1000.0, v = kfx::slider_dx(th) * om / 1000.0;
  const double a = (kfx::slider_ddx(th) * om * om + kfx::slider_dx(th) * al) / 1000.0;
  const double L = x + 0.1;  // from P at x = -100 mm
  MASSE.GRAVX(1) = 0.0f;
  MASSE.GRAVY(1) = -9.81f;
  tabella(1, {{-10, 500}, {0, 0}, {10, -500}});  // -50 v
  azione(1, 2, 4, 5, 0, 0, {2000.0f, 0.2f});
  azione(2, 9, 4, 5, 1);
  azione(3, 16, 4, 0, 0, 0, {3.0f});
  calfor();
  const double k1 = -2000.0 * (L - 0.2), k2 = -50.0 * v;
  auto rel = [](double got, double want) { return std::fabs(got - want) / std::max(1.0, std::fabs(want)); };
  EXPECT_LT(rel(DATIFORZE.MFORZE1(1, 3, 1), k1), 1e-4) << DATIFORZE.MFORZE1(1, 3, 1) << " " << k1;
  EXPECT_LT(rel(DATIFORZE.MFORZE1(2, 3, 1), k2), 1e-4) << DATIFORZE.MFORZE1(2, 3, 1) << " " << k2;
  EXPECT_LT(rel(DATIFORZE.MFORZE1(3, 3, 1), 3.0 * (0.0 - a)), 1e-4);
  EXPECT_LT(rel(DATIFORZE.MFORZE1(3, 4, 1), 3.0 * -9.81), 1e-4);
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), 0.0, 1e-3);  // along the slide line
}

// The same from the analysis itself: SPEED writes its result files, one step is read
// back from them as the result commands read it, and put in SI units.
TEST_F(Calfor, SliderCrankStepReadBackFromTheAnalysis) {
  kfx::slider_crank();
  LEGINP.TMAX(1) = 0.5f;
  LEGINP.PASSO(1) = 0.01f;
  // The crank at one turn per second, a constant-velocity law.
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.TFINE(1, 1) = 1.0f;
  LEGINP.DAL(1, 4, 1, 1) = 360.0f;
  LEGINP.DAL(3, 4, 1, 1) = float(2 * kfx::PI);
  int result = -1, maxit = 30;
  float toll = 1e-4f;
  bool interrotto = false, esc = false;
  SPEED(result, toll, maxit, interrotto, esc);
  ASSERT_EQ(result, SPEED_OK);
  ASSERT_TRUE(APRI_RISULTATI_V());
  for (int k = 0; k <= 17; ++k) ASSERT_EQ(LEGGI_PASSO_V(), PASSO_LETTO) << k;
  CHIUDI_RISULTATI_V("test");
  for (int n = 1; n <= DATAB.NNODI(1); ++n) {
    DATAB.XSOL(n) /= 1000.0f;
    DATAB.YSOL(n) /= 1000.0f;
    KINRIS.TAUX(n) /= 1000.0f;
    KINRIS.TAUY(n) /= 1000.0f;
    KINRIS.GAMMAX(n) /= 1000.0f;
    KINRIS.GAMMAY(n) /= 1000.0f;
  }
  const double om = 2 * kfx::PI, th = om * double(TEMPO);
  ASSERT_NEAR(TEMPO, 0.17, 1e-5);
  const double x = kfx::slider_x(th) / 1000.0, v = kfx::slider_dx(th) * om / 1000.0;
  const double a = kfx::slider_ddx(th) * om * om / 1000.0;
  MASSE.GRAVY(1) = -9.81f;
  tabella(1, {{-10, 500}, {0, 0}, {10, -500}});  // -50 v
  azione(1, 2, 4, 5, 0, 0, {2000.0f, 0.2f});
  azione(2, 9, 4, 5, 1);
  azione(3, 16, 4, 0, 0, 0, {3.0f});
  calfor();
  auto rel = [](double got, double want) { return std::fabs(got - want) / std::max(1.0, std::fabs(want)); };
  EXPECT_LT(rel(DATIFORZE.MFORZE1(1, 3, 1), -2000.0 * (x + 0.1 - 0.2)), 1e-4);
  EXPECT_LT(rel(DATIFORZE.MFORZE1(2, 3, 1), -50.0 * v), 1e-4);
  EXPECT_LT(rel(DATIFORZE.MFORZE1(3, 3, 1), -3.0 * a), 1e-4);
  EXPECT_LT(rel(DATIFORZE.MFORZE1(3, 4, 1), 3.0 * -9.81), 1e-4);
}

// Link pairs: the elastic couple against the frame, its angle followed over turns.
TEST_F(Calfor, ElasticCoupleFollowsTurns) {
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f);
  azione(1, 5, 1, 0, 0, 0, {2.0f, 0.0f});
  float th0 = 99.0f;
  INIT_DELTA_ANG(1, th0);
  EXPECT_FLOAT_EQ(th0, 0.0f);
  DATIFORZE.MFORZE1(1, 2, 1) = th0;
  afx::ruota(1, 10.0f);
  calfor();
  EXPECT_NEAR(c(1), -20.0f, 1e-3);
  // 18 steps of 100 degrees: 1800 degrees more, without a jump.
  float prima = DATIFORZE.MFORZE1(1, 4, 1);
  for (int k = 1; k <= 18; ++k) {
    afx::ruota(1, 10.0f + 100.0f * float(k));
    calfor();
    EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1) - prima, 100.0f, 1e-2) << k;
    prima = DATIFORZE.MFORZE1(1, 4, 1);
  }
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), 1810.0f, 0.05f);
  EXPECT_NEAR(c(1), -2.0f * 1810.0f, 0.2f);
}

TEST_F(Calfor, RelativeAngleOfLinksAt170AndMinus170) {
  const float r = 0.017453292f;
  asta(1, 0.0f, 0.0f, 0.1f * std::cos(170 * r), 0.1f * std::sin(170 * r));
  asta(2, 0.0f, 0.0f, 0.1f * std::cos(-170 * r), 0.1f * std::sin(-170 * r));
  azione(1, 10, 1, 2, 1);
  float a = 0;
  INIT_DELTA_ANG(1, a);
  EXPECT_NEAR(a, -20.0f, 1e-3);
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), -20.0f, 1e-3);
  // A kind without a tracked angle is left alone.
  azione(2, 6, 1, 2);
  a = 7.0f;
  INIT_DELTA_ANG(2, a);
  EXPECT_EQ(a, 7.0f);
  EXPECT_NEAR(GET_DELTA_ANG(3.1415927f - 0.1f, -3.1415927f + 0.1f), 0.2f, 1e-5);
}

// Viscous couples: c w with w = omega2 - omega1, the frame a link at rest.
TEST_F(Calfor, ViscousCouplesAgainstTheRelativeRate) {
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f, 3.0f);
  asta(2, 0.0f, 0.0f, 0.0f, 0.1f, 1.0f);
  asta(3, 0.0f, 0.0f, 0.0f, -0.1f, 5.0f);
  azione(1, 6, 1, 2, 0, 0, {1.0f});
  azione(2, 6, 1, 0, 0, 0, {1.0f});
  tabella(1, {{-10, -10}, {0, 0}, {10, 10}});  // identity
  azione(3, 11, 3, 0, 1);
  calfor();
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 3, 1), -2.0f, 1e-5);
  EXPECT_NEAR(DATIFORZE.MFORZE1(2, 3, 1), -3.0f, 1e-5);  // the frame damper brakes its link
  EXPECT_NEAR(DATIFORZE.MFORZE1(3, 3, 1), -5.0f, 1e-5);
  EXPECT_NEAR(c(1), -2.0f - 3.0f, 1e-5);
  EXPECT_NEAR(c(2), 2.0f, 1e-5);
  EXPECT_NEAR(c(3), -5.0f, 1e-5);
}

// The rates of the four-bar's crank and rocker against the closed form.
TEST_F(Calfor, LinkRatesOfTheFourBar) {
  kfx::four_bar();
  kfx::Stepper st;
  st.start();
  const double om = 6.0, al = 1.5;
  for (int k = 0; k <= 30; ++k) ASSERT_EQ(st.step(k * 0.03, om, al), NR_CONVERGE);
  const double th = 30 * 0.03;
  CIN_SCANNODI(1);
  ASSERT_EQ(MASSE.NELEM(1), 3);
  float w = 0, a = 0;
  CIN_VABAR(1, w, a);
  EXPECT_NEAR(w, om, 1e-5);
  EXPECT_NEAR(a, al, 1e-5);
  const double h = 1e-4;
  const double d1 = (kfx::rocker_angle(th + h) - kfx::rocker_angle(th - h)) / (2 * h);
  const double d2 = (kfx::rocker_angle(th + h) - 2 * kfx::rocker_angle(th) + kfx::rocker_angle(th - h)) / (h * h);
  CIN_VABAR(3, w, a);
  EXPECT_NEAR(w, d1 * om, 1e-3 * std::fabs(d1 * om));
  EXPECT_NEAR(a, d2 * om * om + d1 * al, 2e-3 * std::fabs(d2 * om * om + d1 * al));
  // Outside the links: nothing.
  w = a = 9.0f;
  CIN_VABAR(4, w, a);
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(a, 0.0f);
}

TEST_F(Calfor, TablesAndProducts) {
  // Kind 14: Fx from (0,0),(1,10),(2,0) at t = 0.25.
  nodo(1, 0.0f, 0.0f, 0.1f, 0.0f);
  nodo(2, -0.1f, 0.0f);
  tabella(1, {{0, 0}, {1, 10}, {2, 0}});
  tabella(2, {{0, -1}, {1, -1}, {2, -1}}, 1, 3);
  tabella(3, {{0, 2}, {1, 2}, {2, 2}}, 1, 3);
  tabella(4, {{-1, 50}, {0, 0}, {1, -50}});
  azione(1, 14, 1, 1, 1, 2);
  azione(2, 19, 1, 2, 3, 4);
  TEMPO = 0.25f;
  calfor();
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 3, 1), 2.5f, 1e-5);
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), -1.0f, 1e-5);
  // Kind 19: F1 = 2, F2 = -50 v at v = 0.1 m/s apart: 10 N pulling the nodes together.
  EXPECT_NEAR(DATIFORZE.MFORZE1(2, 3, 1), -10.0f, 1e-4);
  EXPECT_NEAR(fx(2), 10.0f, 1e-4);
  EXPECT_NEAR(fx(1), 2.5f - 10.0f, 1e-4);
}

TEST_F(Calfor, MassesAndInertias) {
  MASSE.GRAVX(1) = 0.0f;
  MASSE.GRAVY(1) = -9.81f;
  nodo(1, 0.0f, 0.0f);
  nodo(2, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f);
  tabella(1, {{0, 1}, {1, 1}, {2, 1}}, 1, 3);
  azione(1, 16, 1, 0, 0, 0, {2.0f});
  azione(2, 16, 2, 0, 0, 0, {2.0f});
  azione(3, 20, 2, 0, 1, 0, {2.0f});
  calfor();
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 3, 1), 0.0f, 1e-6);
  EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), -19.62f, 1e-4);
  EXPECT_NEAR(DATIFORZE.MFORZE1(2, 3, 1), -6.0f, 1e-5);
  EXPECT_NEAR(DATIFORZE.MFORZE1(2, 4, 1), -19.62f, 1e-4);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(3, 3, 1), DATIFORZE.MFORZE1(2, 3, 1));
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(3, 4, 1), DATIFORZE.MFORZE1(2, 4, 1));
}

// Kind 26 on the four-bar's rocker, J of a uniform bar, factor 1: -J alpha.
TEST_F(Calfor, TimeScaledInertiaOfTheRocker) {
  kfx::four_bar();
  kfx::Stepper st;
  st.start();
  const double om = 6.0, al = 3.0;
  for (int k = 0; k <= 20; ++k) ASSERT_EQ(st.step(k * 0.05, om, al), NR_CONVERGE);
  const double th = 20 * 0.05, h = 1e-4;
  CIN_SCANNODI(1);
  const double d1 = (kfx::rocker_angle(th + h) - kfx::rocker_angle(th - h)) / (2 * h);
  const double d2 = (kfx::rocker_angle(th + h) - 2 * kfx::rocker_angle(th) + kfx::rocker_angle(th - h)) / (h * h);
  const double alfa = d2 * om * om + d1 * al;
  const double J = 1.5 * 0.08 * 0.08 / 12.0;
  tabella(1, {{0, 1}, {1, 1}, {2, 1}}, 1, 3);
  azione(1, 26, 3, 0, 1, 0, {float(J)});
  calfor();
  EXPECT_NEAR(c(3), -J * alfa, 2e-3 * std::fabs(J * alfa));
  EXPECT_EQ(c(1), 0.0f);
  EXPECT_EQ(c(2), 0.0f);
}

// The induction motor: p = 4, nn = 1440 rpm, Cn = 10 N m; synchronous 1500 rpm.
TEST_F(Calfor, InductionMotorSlipLaw) {
  const float ws = 2.0f * 1500.0f * 3.1415927f / 60.0f;
  struct Caso {
    float tau, omega, atteso;
  } casi[] = {
      {1.0f, ws, 0.0f},
      {1.0f, ws * (1 - 0.04f), 9.4118f},
      {1.0f, ws * (1 - 0.16f), 20.0f},
      {2.0f, ws / 2.0f, 0.0f},
  };
  for (const Caso& k : casi) {
    RESET_DATIFORZE();
    asta(1, 0.0f, 0.0f, 0.1f, 0.0f, k.omega);
    azione(1, 7, 1, 4, 0, 0, {10.0f, 1440.0f, k.tau});
    calfor();
    EXPECT_NEAR(DATIFORZE.MFORZE1(1, 4, 1), k.atteso, 1e-3) << k.omega;
    EXPECT_FLOAT_EQ(c(1), DATIFORZE.MFORZE1(1, 4, 1));  // field 4, never the ratio
  }
  // Data that give no slip law drive nothing.
  struct Dati {
    int p;
    float nn, cn;
  } cattivi[] = {{0, 1440, 10}, {-2, 1440, 10}, {4, 1500, 10}, {4, 1600, 10}, {4, 1440, 0}, {7000, 0, 10}};
  for (const Dati& d : cattivi) {
    RESET_DATIFORZE();
    asta(1, 0.0f, 0.0f, 0.1f, 0.0f, 100.0f);
    azione(1, 7, 1, d.p, 0, 0, {d.cn, d.nn, 1.0f});
    calfor();
    EXPECT_EQ(c(1), 0.0f) << d.p << " " << d.nn << " " << d.cn;
    EXPECT_FALSE(MOTORE_VALIDO(d.p, d.nn, d.cn));
  }
  EXPECT_TRUE(MOTORE_VALIDO(4, 1440.0f, 10.0f));
}

TEST_F(Calfor, AccumulationOverChainsLinksAndInactiveEntries) {
  // Nodes 3, 4, 5 at one point, a chain headed by 3; a frame couple on link 1.
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f, 2.0f);
  nodo(3, 0.2f, 0.2f);
  nodo(4, 0.2f, 0.2f);
  nodo(5, 0.2f, 0.2f);
  DATAB.PUUG(3, 1) = 4;
  DATAB.PUUG(4, 1) = 5;
  azione(1, 1, 3, 0, 0, 0, {0.0f, 0.0f, 4.0f, -5.0f});
  azione(2, 6, 1, 0, 0, 0, {1.5f});
  azione(3, 1, 1, 0, 0, 0, {0.0f, 0.0f, 100.0f, 100.0f}, 0);  // suspended
  azione(4, 4, 1, 0, 0, 0, {0.0f, 0.0f, 7.0f}, 2);            // not exactly 1
  azione(5, 2, 3, 1, 0, 0, {10.0f, 0.0f}, 0);
  DATIFORZE.MFORZE1(5, 3, 1) = 11.0f;
  calfor();
  for (int n = 3; n <= 5; ++n) {
    EXPECT_FLOAT_EQ(fx(n), 4.0f) << n;
    EXPECT_FLOAT_EQ(fy(n), -5.0f) << n;
  }
  EXPECT_EQ(fx(1), 0.0f);
  EXPECT_EQ(fx(2), 0.0f);
  EXPECT_FLOAT_EQ(c(1), -3.0f);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(5, 3, 1), 11.0f);  // kept
  EXPECT_FALSE(FORZA_ATTIVA(4));
  // A chain that loops stops after the level's nodes.
  RESET_DATIFORZE();
  DATAB.PUUG(5, 1) = 3;
  azione(1, 1, 3, 0, 0, 0, {0.0f, 0.0f, 1.0f, 0.0f});
  calfor();
  EXPECT_FLOAT_EQ(fx(3) + fx(4) + fx(5), float(DATAB.NNODI(1)));
}

// An entry that names what the level does not have adds nothing.
TEST_F(Calfor, BrokenReferencesAddNothing) {
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f, 2.0f);
  nodo(3, 0.2f, 0.0f);
  tabella(1, {{0, 1}, {1, 1}, {2, 1}}, 1, 3);
  azione(1, 1, 9, 0, 0, 0, {0, 0, 5, 5});      // node 9 of 3
  azione(2, 2, 3, 0, 0, 0, {1000, 0.1f});      // second node 0
  azione(3, 4, 2, 0, 0, 0, {0, 0, 5});         // link 2 of 1
  azione(4, 6, 1, 5, 0, 0, {1});               // second link 5
  azione(5, 15, 1, 0, 7, 0);                   // table 7, empty but a record: 0
  azione(6, 15, 1, 0, 22, 0);                  // no such record
  azione(7, 14, 3, 3, 1, -1);                  // second table -1
  azione(8, 29, 1, 0, 0, 0, {0, 0, 5, 5});     // no such kind
  azione(9, 1, -1, 0, 0, 0, {0, 0, 5, 5});
  calfor();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(fx(n), 0.0f) << n;
    EXPECT_EQ(fy(n), 0.0f) << n;
  }
  EXPECT_EQ(c(1), 0.0f);
}

TEST_F(Calfor, TraceRecordInOrder) {
  nodo(1, 0.0f, 0.0f);
  nodo(2, 0.1f, 0.0f);
  azione(1, 2, 1, 2, 0, 0, {1000.0f, 0.05f});
  TEMPO = 0.5f;
  calfor();
  JCLOSE(afx::TRACCIA, "test");
  const auto r = tfx::righe("forze.dat");
  std::vector<std::string> titoli;
  for (const auto& s : r)
    if (s.size() > 1 && s[0] == ' ' && std::isalpha(static_cast<unsigned char>(s[1]))) titoli.push_back(s);
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[1].rfind("TEMPO", 0), 0u);
  EXPECT_NE(r[1].find("0.5"), std::string::npos);
  EXPECT_EQ(titoli, (std::vector<std::string>{" MFORZE", " MFORZE1", " VETF", " VETc"}));
  int ierr = 0;
  JOPEN(afx::TRACCIA, "forze.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, "test");
}

TEST_F(Calfor, LevelWithoutActionsGivesZeroLoads) {
  nodo(1, 0.0f, 0.0f);
  asta(1, 0.0f, 0.0f, 0.1f, 0.0f);
  DATIFORZE.VETF(1, 1) = 5.0f;
  DATIFORZE.VETC(1) = 5.0f;
  calfor();
  EXPECT_EQ(fx(1), 0.0f);
  EXPECT_EQ(c(1), 0.0f);
}

}  // namespace
