// Gear moments and the weight of a link balanced on its frame hinge, against hand
// mechanics.
#include "app/fileio.h"
#include "cfx.h"
#include "platform/format.h"

using namespace cfx;

namespace {

using Ingranaggi = Cin;

// Five-bar with wheels of radii 30 and 15 on its two frame cranks 1-2 and 5-4, the
// first driven, and a couple C on the second crank: T = C 30/15, and the moments the
// gear passes to the wheels stand as their coefficients.
TEST_F(Ingranaggi, GearedFiveBarTorqueAndWheelMoments) {
  nodes({{0, 0, 1}, {0, 40, 4, 1}, {50, 40 + 86.60254f, 4, 1}, {100, 40, 4, 1}, {100, 0, 1, 1}});
  driver(1, 1, 2);
  FArray<char, Dim<1, 30>> el;
  el.fill('R');
  IN_INGRANAGGI(2, 1, 30.0, 30.0, 1, el, 1);
  IN_INGRANAGGI(5, 4, 15.0, 15.0, 2, el, 1);
  modello();
  const float C = 3.0f;
  azione(1, 4, 4, 0, C);  // the crank from node 4 to node 5 is link 4
  cinematica(1.0, 0.5f, 0.1f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const auto var = variabili();
  const int T = var.at({"Cm", 1, 0});
  const int m1 = INCOGNITE.SIS_INGR_R(1, 1), m2 = INCOGNITE.SIS_INGR_R(4, 1);
  ASSERT_GT(m1, 0);
  ASSERT_GT(m2, 0);
  const REC_INGR* g = VETT_INGR(1);
  ASSERT_NE(g, nullptr);
  const double K1 = g->PRIMO_RDP->K, K2 = g->PRIMO_RDP->SUCC->K;
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_EQ(passi.size(), 6u);
  for (const auto& s : passi) {
    EXPECT_NEAR(s.x[std::size_t(T - 1)], C * 30.0 / 15.0, 1e-5 * C) << s.t;
    EXPECT_NEAR(s.x[std::size_t(m2 - 1)] / s.x[std::size_t(m1 - 1)], K2 / K1, 1e-6) << s.t;
  }
}

// A crank whose centre of mass lies on its frame pivot, at rest: its weight goes to
// the frame and asks no torque.
TEST_F(Ingranaggi, ACrankBalancedOnItsPivotPutsItsWeightOnTheFrame) {
  quadrilatero();
  modello();
  MASSE.M(1, 1) = 2.0f;
  MASSE.XG(1, 1) = 0.0f;  // at node 1, the frame hinge
  MASSE.GRAVY(1) = -9.81f;
  MASSE.INERZIA(1) = true;
  cinematica(0.0, 0.1f, 0.1f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK);
  const auto var = variabili();
  const auto passi = sol1(INCOGNITE.NINC);
  ASSERT_FALSE(passi.empty());
  const auto& x = passi[0].x;
  auto val = [&](const char* c, int n) { return x[std::size_t(var.at({c, n, 0}) - 1)]; };
  EXPECT_NEAR(val("Yt", 1) + val("Yt", 4), -2.0 * 9.81, 1e-4);
  EXPECT_NEAR(val("Xt", 1) + val("Xt", 4), 0.0, 1e-4);
  EXPECT_NEAR(val("Cm", 1), 0.0, 1e-6);
}

}  // namespace

namespace {

// A pair of wheels on two frame cranks: two moments and one transmission equation,
// printed with the system's matrix in the report.
TEST_F(Ingranaggi, PairOfWheelsNumbersTwoMomentsAndOneEquation) {
  nodes({{0, 0, 1}, {0, 40, 4, 1}, {100, 0, 1}, {100, 40, 4, 1}});
  FArray<char, Dim<1, 30>> el;
  el.fill('R');
  IN_INGRANAGGI(2, 1, 30.0, 30.0, 1, el, 1);
  IN_INGRANAGGI(4, 3, 15.0, 15.0, 2, el, 1);
  CIN_RICERCA();
  CIN_INCOGNITE();
  CIN_AZIONAMENTI();
  CIN_MSIS();
  const int prima = INCOGNITE.NINC;
  CIN_INGR();
  CIN_INGR();  // numbering again gives the same
  ASSERT_EQ(INCOGNITE.NINC, prima + 2);
  ASSERT_EQ(INCOGNITE.NEQINGR, 1);
  EXPECT_EQ(INCOGNITE.SIS_INGR_R(1, 1), prima + 1);  // by element: the crank 1-2 is link 1
  EXPECT_EQ(INCOGNITE.SIS_INGR_R(2, 1), prima + 2);
  EXPECT_EQ(std::string(INCOGNITE.TYPEEQINGR(1).view()), "    TH PT. INGR:  1;     ");
  const REC_INGR* g = VETT_INGR(1);
  const double K1 = g->PRIMO_RDP->K, K2 = g->PRIMO_RDP->SUCC->K;
  EXPECT_EQ(INCOGNITE.MATEQINGR(1, prima + 2), K1);
  EXPECT_EQ(INCOGNITE.MATEQINGR(1, prima + 1), -K2);
  int e = 0;
  JOPENSTD(50, "stampa.txt", e, "test");
  ASSERT_EQ(e, 0);
  STAMPA_CINETOINGR(50);
  JCLOSE(50, "test");
  const auto t = lines("stampa.txt");
  ASSERT_EQ(t.size(), 6u);  // no system assembled yet: its heading alone
  EXPECT_EQ(t[0], " ****** MATRICE CINETOSTATICA INGRANAGGI ******");
  EXPECT_EQ(t[2].size(), std::size_t(12 * INCOGNITE.NINC + 1));
  EXPECT_EQ(t[2].substr(12 * std::size_t(prima), 24), fio::fmt_f(-K2, 12, 6) + fio::fmt_f(K1, 12, 6));
  EXPECT_EQ(t[3], "");
  EXPECT_EQ(t[4], " ****** MATRICE SISTEMA CINETOSTATICA ******");
}

}  // namespace
