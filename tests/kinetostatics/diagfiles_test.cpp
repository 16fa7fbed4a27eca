// The force-graph state and the diagram files of command K, from a solution file typed
// by hand and read back by a reader of the test's own.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cfx.h"
#include "kinetostatics/diagfiles.h"
#include "kinetostatics/grafforze.h"

namespace {

namespace fs = std::filesystem;

// Adds a reset of the force-graph state to the base fixture, whose SetUp leaves that state alone.
// The helpers use bare file names, so they write and read in the temporary directory the base
// SetUp has entered.
class Diag : public cfx::Cin {
 protected:
  void SetUp() override {
    cfx::Cin::SetUp();
    RESET_GRAFFORZE();
  }
  // sol1.dat of 3 unknowns: one line of time, then one line per unknown.
  static void sol1(const std::vector<std::vector<double>>& passi) {
    std::ofstream f("sol1.dat");
    for (const auto& p : passi) {
      f << "   " << p[0] << "\r\n";  // written on Windows: CR LF must read
      for (std::size_t i = 1; i < p.size(); ++i) f << "   " << p[i] << "\r\n";
    }
    // The unknown count comes from the first row less its time: {0.0, -3, 4, 9} gives 3. The list
    // must therefore not be empty, and its rows need equal lengths.
    INCOGNITE.NINC = int(passi[0].size()) - 1;
  }
  // Reads time and value pairs until an extraction fails. A missing file gives an empty vector, so
  // callers assert the size before indexing.
  static std::vector<std::pair<double, double>> leggi(const char* nome) {
    std::ifstream f(nome);
    std::vector<std::pair<double, double>> v;
    double t, x;
    while (f >> t >> x) v.emplace_back(t, x);
    return v;
  }
};

TEST(GrafForze, FullScalesAreHalfStepsAboveTheMaximum) {
  const float casi[][2] = {{0, 0.5f}, {0.3f, 0.5f}, {1, 1.5f}, {7, 7.5f}, {10, 10.5f}, {14.9f, 15.5f}, {100, 106.5f}};
  for (const auto& c : casi) {
    // CALCOLA_FONDOSCALA overwrites the maxima with the scales, so each case starts from fresh
    // values. The margin grows with the maximum: 7 becomes 7.5, but 100 becomes 106.5.
    RESET_GRAFFORZE();
    GRAFFORZE.FONDOSCALA_XY = c[0];
    GRAFFORZE.FONDOSCALA_M = c[0];
    GRAFFORZE.FONDOSCALA_MOD = c[0];
    CALCOLA_FONDOSCALA();
    EXPECT_EQ(GRAFFORZE.FONDOSCALA_XY, c[1]) << c[0];
    EXPECT_EQ(GRAFFORZE.FONDOSCALA_M, c[1]) << c[0];
    EXPECT_EQ(GRAFFORZE.FONDOSCALA_MOD, c[1]) << c[0];
  }
}

TEST(GrafForze, ReversedKindsAreThoseOfALinearDriverNode) {
  for (int t = -1; t <= 14; ++t) {
    SETTIPOGRAF(t);
    EXPECT_EQ(GETGRAFFLAG(), t == 1 || t == 2 || t == 5 || t == 6) << t;
  }
  // The kind is global and would outlast this test, which has no fixture to reset it.
  SETTIPOGRAF(0);
}

TEST(GrafForze, LimitsSavedAndRestoredExactly) {
  SETGRAFFORCELIMIT(0.1f, 2.3f, 10.5f, 4.5f, 15.5f);
  float a, b, c, d, e;
  GETGRAFFORCELIMIT(a, b, c, d, e);
  // All five limits get other values here, so the checks below can pass only if the second call
  // really restores them.
  SETGRAFFORCELIMIT(0.5f, 1.0f, 4.0f, 1.5f, 6.0f);
  SETGRAFFORCELIMIT(a, b, c, d, e);
  EXPECT_EQ(GRAFFORZE.TMIN_GRAF, 0.1f);
  EXPECT_EQ(GRAFFORZE.TMAX_GRAF, 2.3f);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_XY, 10.5f);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_M, 4.5f);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_MOD, 15.5f);
  float m = 0;
  CALCOLAMODULOMEDIO(m);
  // Half the modulus full scale: 15.5 / 2 = 7.75.
  EXPECT_EQ(m, 7.75f);
  EXPECT_EQ(GRAFFORZE.MODULOMEDIO, 7.75f);
}

TEST(GrafForze, PolarFormOfAVector) {
  // Each row holds x, y, modulus and angle in degrees. The angle is signed: (3, -4) gives 5 and
  // -53.13, not 306.87. The null vector must give angle 0.
  const float casi[][4] = {{0, 0, 0, 0}, {0, 1, 1, 90}, {-1, 0, 1, 180}, {3, -4, 5, -53.130102f}, {1, 1, 1.4142135f, 45}};
  for (const auto& c : casi) {
    float m = -1, a = -1;
    FROMXYTOPOL(c[0], c[1], m, a, true);
    EXPECT_NEAR(m, c[2], 1e-6) << c[0] << " " << c[1];
    EXPECT_NEAR(a, c[3], 1e-4) << c[0] << " " << c[1];
  }
  float m = 0, a = 0;
  // With the last argument false the angle comes in radians.
  FROMXYTOPOL(-1, 0, m, a, false);
  EXPECT_NEAR(a, 3.14159265, 1e-6);
}

TEST_F(Diag, ReactionFilesAndStatistics) {
  // x: -3, 1, 2; y: 4, 0, 0; unknown 3 not part of the reaction.
  sol1({{0.0, -3, 4, 9}, {0.1, 1, 0, 9}, {0.2, 2, 0, 9}});
  SETTIPOGRAF(7);
  // The arguments are the unknown numbers of x, y and moment; 0 marks a quantity the reaction
  // lacks.
  ASSERT_TRUE(LEGGIIFILES(1, 2, 0));
  const auto x = leggi("comx.dat"), y = leggi("comy.dat"), m = leggi("modul.dat");
  ASSERT_EQ(x.size(), 3u);
  ASSERT_EQ(y.size(), 3u);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR(x[1].first, 0.1, 1e-6);
  EXPECT_EQ(x[0].second, -3);
  EXPECT_EQ(y[0].second, 4);
  EXPECT_NEAR(m[0].second, 5, 1e-6);
  EXPECT_NEAR(m[2].second, 2, 1e-6);
  const Grafforze& G = GRAFFORZE;
  EXPECT_EQ(G.TIPOSERIE, 2);  // no moment
  // Columns of STATGRAF are x, y, modulus and moment; row 1 is the value largest in size, here -3
  // rather than 2.
  EXPECT_EQ(G.STATGRAF(1, 1), -3);  // the peak keeps its sign
  EXPECT_EQ(G.STATGRAF(2, 1), 2);
  EXPECT_NEAR(G.STATGRAF(3, 1), 0, 1e-6);
  // Row 4 is the root mean square: (9 + 1 + 4) / 3 under the root. Row 3, the mean, is (-3 + 1 +
  // 2) / 3 = 0.
  EXPECT_NEAR(G.STATGRAF(4, 1), std::sqrt(14.0 / 3.0), 1e-6);
  EXPECT_EQ(G.STATGRAF(1, 4), 0);  // the moment statistics stay 0
  EXPECT_NEAR(G.TMAX_GRAF, 0.2, 1e-6);
  EXPECT_EQ(G.TMIN_GRAF, 0);
  // Maxima 4 (components) and 5 (modulus) turned into full scales.
  EXPECT_EQ(G.FONDOSCALA_XY, 4.5f);
  EXPECT_EQ(G.FONDOSCALA_MOD, 5.5f);
  EXPECT_EQ(G.FONDOSCALA_M, 0.5f);
}

TEST_F(Diag, TorqueHasNoComponents) {
  sol1({{0.0, 1, 2, -6}, {0.5, 1, 2, 3}});
  SETTIPOGRAF(3);
  ASSERT_TRUE(LEGGIIFILES(0, 0, 3));
  // The series type is 1 for a moment alone, 2 for components alone and 3 for both.
  EXPECT_EQ(GRAFFORZE.TIPOSERIE, 1);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_MOD, 0.5f);  // modulus maximum 0
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_M, 6.5f);
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 4), -6);
  EXPECT_EQ(GRAFFORZE.STATGRAF(2, 4), 3);
  const auto m = leggi("mom.dat");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].second, 3);
}

TEST_F(Diag, SingleStepAndTruncatedSolution) {
  // The second step ends after its first unknown: the files hold every value read.
  {
    std::ofstream f("sol1.dat");
    f << " 0.0\n -2.5\n 1.0\n 7.0\n 0.1\n 3.0\n";
  }
  INCOGNITE.NINC = 3;
  SETTIPOGRAF(5);
  ASSERT_TRUE(LEGGIIFILES(1, 2, 3));
  EXPECT_EQ(GRAFFORZE.TIPOSERIE, 3);
  EXPECT_EQ(leggi("mom.dat").size(), 1u);
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 4), 7);
  EXPECT_EQ(GRAFFORZE.STATGRAF(3, 4), 7);
  EXPECT_EQ(GRAFFORZE.STATGRAF(4, 4), 7);
  EXPECT_EQ(leggi("comx.dat").size(), 2u);
  EXPECT_EQ(leggi("comy.dat").size(), 1u);
  // The value from the incomplete step counts: 3 outweighs -2.5, and the last time becomes 0.1.
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 1), 3);
  EXPECT_NEAR(GRAFFORZE.TMAX_GRAF, 0.1, 1e-6);
}

TEST_F(Diag, KindsOutsideTheTableTouchNothing) {
  sol1({{0.0, 1, 2, 3}});
  for (int t : {0, 14}) {
    // Recognisable limits: if the scales were recomputed for a kind outside the table, they would
    // not survive.
    SETGRAFFORCELIMIT(0, 1, 2.5f, 3.5f, 4.5f);
    SETTIPOGRAF(t);
    EXPECT_TRUE(LEGGIIFILES(1, 2, 3));
    EXPECT_FALSE(fs::exists("comx.dat"));
    EXPECT_FALSE(fs::exists("mom.dat"));
    EXPECT_EQ(GRAFFORZE.FONDOSCALA_XY, 2.5f);
    EXPECT_EQ(GRAFFORZE.FONDOSCALA_MOD, 4.5f);
  }
}

TEST_F(Diag, MissingSolutionIsReportedAndNotCreated) {
  INCOGNITE.NINC = 3;
  SETTIPOGRAF(7);
  EXPECT_FALSE(LEGGIIFILES(1, 2, 0));
  EXPECT_FALSE(fs::exists("sol1.dat"));
  const auto t = mostrati();
  ASSERT_FALSE(t.empty());
  EXPECT_NE(t.back().find("sol1.dat"), std::string::npos) << t.back();
}

TEST_F(Diag, ComponentsAlongALinkTurnedNinetyDegrees) {
  // Link 1 from node 1 (0, 0) to node 2 (0, 10): at 90 degrees at every step.
  cfx::nodes({{0, 0, 1}, {0, 10, 4, 1}});
  // The link tables are filled by hand because this test does not run CIN_RICERCA.
  MASSE.NELEM(1) = 1;
  MASSE.NP(1) = 2;
  MASSE.NP2(1) = 1;
  sol1({{0.0, 3, 4, 0}, {0.1, -1, 2, 0}});
  {
    ASSERT_EQ(fio::open(90, NOMEXY.str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    for (float t : {0.0f, 0.1f}) {
      // Record layout: a leading 0, the time, then x and y of each node. The times match those of
      // sol1.dat, one record per step.
      const float r[6] = {0, t, 0, 0, 0, 10};
      fio::write_record(90, r, sizeof r);
    }
    // Closed before LEGGIIFILES needs the positions to find the link's angle.
    fio::close(90);
  }
  SETTIPOGRAF(8);
  GRAFFORZE.NODO_GRAF = 2;
  GRAFFORZE.ASTA_GRAF = 1;
  ASSERT_TRUE(LEGGIIFILES(1, 2, 0));
  const auto rx = leggi("relx.dat"), ry = leggi("rely.dat");
  ASSERT_EQ(rx.size(), 2u);
  ASSERT_EQ(ry.size(), 2u);
  // Along the link: the frame's y; across it: minus the frame's x.
  EXPECT_NEAR(rx[0].second, 4, 1e-6);
  // Turning (3, 4) into axes at 90 degrees gives 3·0 + 4·1 = 4 along and -3·1 + 4·0 = -3 across;
  // (-1, 2) gives 2 and 1.
  EXPECT_NEAR(ry[0].second, -3, 1e-6);
  EXPECT_NEAR(rx[1].second, 2, 1e-6);
  EXPECT_NEAR(ry[1].second, 1, 1e-6);
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 1), 4);
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 2), -3);
  // Rotation leaves the modulus unchanged: (4, -3) still measures 5.
  EXPECT_NEAR(GRAFFORZE.STATGRAF(1, 3), 5, 1e-6);
}

TEST_F(Diag, UnreadableLineOfADiagramFileIsPassedOver) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // VALORI2 opens it.
  std::ofstream("a.dat") << " 0 1\n zz yy\n 0.2 3\n";
  float vmin, vmax, vmean, vrms;
  VALORI2("a.dat", vmin, vmax, vmean, vrms);
  // The reading ends at the bad line (statistics of the lines before it), it never loops.
  EXPECT_EQ(vmax, 1);
  // Only the pair (0, 1) counts; including the 3 after the bad line would make the mean 2.
  EXPECT_EQ(vmean, 1);
}

}  // namespace
