// The result records of a run in the layout of the kinematic files, their count and
// times, the driver records, and the ends of a run: refusals before anything is
// written, a jam on the correction limit or on a vector of length 0, a stop on the
// rank of the mass matrix, and an inconsistent vector model.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dyn_fixtures.h"
#include "dynamics/dinvel.h"
#include "dynamics/records.h"
#include "gears/gears.h"
#include "laws/allpos.h"
#include "laws/lawrecord.h"
#include "laws/lawunits.h"
#include "platform/script/script_file.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"

namespace {

using namespace dyfx;
namespace fs = std::filesystem;

class Records : public DynTest {
 protected:
  void masses_four_bar() {
    four_bar(1.0);
    ASSERT_TRUE(build());
    for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f);
    MASSE.GRAVY(1) = -float(G);
  }
  bool shown(std::string_view t) const {
    for (const auto& s : platform::script_ui().shown)
      if (s.text.find(t) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Records, CountAndTimesOfTheRecords) {
  struct Case {
    float h, T;
    std::size_t n;
  };
  for (Case c : {Case{0.1f, 1.0f, 11}, Case{0.001f, 1.0f, 1001}, Case{0.5f, 2.0f, 5}}) {
    RESET_DINAM();
    masses_four_bar();
    MASSE.GRAVY(1) = 0.0f;  // at rest whatever the step
    ASSERT_EQ(run(c.h, c.T), DIN_FINE);
    const auto p = positions();
    ASSERT_EQ(p.size(), c.n) << "h " << c.h;
    EXPECT_EQ(p.front()[1], 0.0f);
    EXPECT_EQ(p.back()[1], c.T) << "h " << c.h;  // the time rounded to the step's decimals
  }
}

TEST_F(Records, FilesReadWithTheKinematicFraming) {
  masses_four_bar();
  ASSERT_EQ(run(0.01f, 0.2f), DIN_FINE);
  const auto p = positions(), s = node_rates(), u = records(NOMESVA.str());
  const auto d = records(UNITINP.NOMEFILE(1).trimmed());
  ASSERT_EQ(p.size(), 21u);
  ASSERT_EQ(s.size(), 21u);
  ASSERT_EQ(u.size(), 21u);
  ASSERT_EQ(d.size(), 21u);
  EXPECT_EQ(UNITINP.NOMEFILE(1).trimmed(), "il01." + PID.str());
  const int L = DATAB.LIVELLO;
  for (std::size_t k = 0; k < p.size(); ++k) {
    ASSERT_EQ(p[k].size(), std::size_t(2 + 2 * DATAB.NNODI(L)));
    int32_t marker = -7;
    std::memcpy(&marker, &p[k][0], 4);
    EXPECT_EQ(marker, 0);
    EXPECT_EQ(s[k][0], p[k][1]);
    EXPECT_EQ(d[k][0], p[k][1]);
    EXPECT_EQ(u[k].size(), std::size_t(1 + 2 * DATAC.NUMVET));
  }
  // The first record is the mechanism as digitised, in mm; the crank tip stays on its
  // circle of 40 mm; the driver starts from 0.
  EXPECT_NEAR(p[0][4], DATAB.XM(2, L), 1e-4);
  EXPECT_NEAR(p[0][5], DATAB.YM(2, L), 1e-4);
  EXPECT_NEAR(std::hypot(p.back()[4], p.back()[5]), 40.0, 1e-3);
  EXPECT_EQ(d[0][1], 0.0f);
  // The driver's position is the crank's turn from the start, its velocity the
  // crank's: the tip's velocity over its radius.
  const auto& last = p.back();
  const double turn = std::remainder(std::atan2(last[5], last[4]) - 1.0, 2 * PI);
  EXPECT_NEAR(d.back()[1], turn, 1e-4);
  const double om = (last[4] * s.back()[6] - last[5] * s.back()[5]) / (40.0 * 40.0);
  EXPECT_NEAR(d.back()[2], om, 1e-3 * std::fabs(om) + 1e-5);
}

TEST_F(Records, DriverRecordsByKind) {
  // Driver 1 linear on vector 1's length, 2 absolute rotary on vector 2's angle,
  // 3 relative between vectors 2 and 3.
  const int L = DATAB.LIVELLO;
  LEGINP.NINP(L) = 3;
  LEGINP.ITIPO(1, L) = 2;
  LEGINP.NVET(1, L) = 1;
  LEGINP.ITIPO(2, L) = 1;
  LEGINP.NVET(2, L) = 2;
  LEGINP.ITIPO(3, L) = 3;
  LEGINP.NVET(3, L) = 3;
  LEGINP.NVETDIP(3, L) = 2;
  DATAC.NUMVET = 3;
  DATAC.KODE(1) = 3;
  DATAC.KODE(2) = 2;
  DATAC.KODE(3) = 2;
  DINAM.MVAR(1, 1) = 1;
  DINAM.MVAR(2, 2) = 2;
  DINAM.MVAR(2, 3) = 3;
  OPENINP1();
  double dv[3] = {0.0, 0.0, 0.0};
  DINAM.VEL(1) = 0.5, DINAM.VEL(2) = 2.0, DINAM.VEL(3) = 3.5;
  DINAM.DACC(1) = 3.0, DINAM.DACC(2) = -1.0, DINAM.DACC(3) = 1.0;
  DIN_LEG1(dv);
  dv[0] = 0.002, dv[1] = 0.01, dv[2] = 0.03;
  DIN_LEG1(dv);
  CLOSINP();
  const auto lin = records("il01." + PID.str()), rot = records("il02." + PID.str()),
             rel = records("il03." + PID.str());
  ASSERT_EQ(lin.size(), 2u);
  ASSERT_EQ(rot.size(), 2u);
  ASSERT_EQ(rel.size(), 2u);
  EXPECT_EQ(lin[0][1], 0.0f);
  EXPECT_FLOAT_EQ(lin[1][1], 2.0f);  // 0.002 m
  EXPECT_FLOAT_EQ(lin[1][2], 500.0f);
  EXPECT_FLOAT_EQ(lin[1][3], 3000.0f);
  EXPECT_FLOAT_EQ(rot[1][1], 0.01f);
  EXPECT_FLOAT_EQ(rot[1][2], 2.0f);
  EXPECT_FLOAT_EQ(rot[1][3], -1.0f);
  EXPECT_FLOAT_EQ(rel[1][1], 0.02f);
  EXPECT_FLOAT_EQ(rel[1][2], 1.5f);
  EXPECT_FLOAT_EQ(rel[1][3], 2.0f);
}

TEST_F(Records, JamAtTheFirstStepOnAnUnreachableTolerance) {
  masses_four_bar();
  ASSERT_EQ(run(0.01f, 1.0f, 2, 1.0e-15f), DIN_IMPUNTATO);
  EXPECT_EQ(positions().size(), 1u);
  EXPECT_EQ(TEMPO, 0.0f);
}

TEST_F(Records, AVectorOfVariableLengthStartingAtLengthZeroIsRefused) {
  // The carriage starts on its direction point: the slide vector has no direction.
  fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {160, 0, 5, 1, 4}, {160, 0, 8}});
  fx::driver(1, 1, 2);
  ASSERT_TRUE(build());
  link_mass(1, 0.0f, 1e-3f);
  link_mass(2, 0.0f, 0.0f);
  action(1, 16, 3, 0.5f);
  EXPECT_EQ(run(0.01f, 1.0f), -1);
  EXPECT_TRUE(shown("LUNGHEZZA NULLA"));
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
}

TEST_F(Records, AMassMatrixOfLowerRankStopsTheRun) {
  four_bar(1.0);
  ASSERT_TRUE(build());  // no masses
  EXPECT_EQ(run(0.01f, 1.0f), DIN_SOSPESO);
  EXPECT_TRUE(shown("Attenzione:Rango.. 0"));
  EXPECT_TRUE(positions().empty());
}

TEST_F(Records, MechanismsTheDynamicsRefusesWriteNothing) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"INGRANAGGI", [] { NINGR(DATAB.LIVELLO) = 1; }},
      {"PATTINI SU GUIDA", [] { DATAC.INDDIP(2) = -3, DATAC.KODE(2) = 4; }},
      {"PIU' DI 100 VARIABILI", [] {
         DATAC.NUMVET = 102;
         for (int j = 1; j <= 102; ++j) DATAC.KODE(j) = 2;
       }},
  };
  for (const Case& c : cases) {
    fx::clear_all();
    RESET_DINAM();
    masses_four_bar();
    c.set();
    platform::script_ui().reset();
    EXPECT_EQ(run(0.01f, 1.0f), -1) << c.what;
    EXPECT_TRUE(shown(c.what)) << c.what;
    EXPECT_FALSE(fs::exists(NOMEXY.str())) << c.what;
    EXPECT_FALSE(fs::exists("forze.dat")) << c.what;
  }
}

TEST_F(Records, AnInconsistentVectorModelAbandonsTheRunWithItsMessage) {
  masses_four_bar();
  DATAC.MATEST(1, 2) = DATAC.MATEST(2, 2) = 4;  // the coupler joins nothing
  EXPECT_EQ(run(0.01f, 1.0f), -1);
  EXPECT_TRUE(shown(" errore in CVETT"));
  EXPECT_EQ(DATAB.NNODI(DATAB.LIVELLO), 4);
}

TEST_F(Records, ASingularStartAbandonsTheRunWithAMessage) {
  // Coupler and rocker in line: the velocities of the start cannot be solved.
  fx::nodes({{0, 0, 1}, {0, 30, 4, 1}, {40, 30, 4, 1}, {80, 30, 1, 1}});
  fx::driver(1, 1, 2);
  ASSERT_TRUE(build());
  for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f);
  ASSERT_TRUE(DIN_PREPARA());
  std::string err;
  ASSERT_TRUE(platform::queue_script_line("dlgtext 1353 1", err)) << err;
  ASSERT_TRUE(platform::queue_script_line("dlgpress 1", err)) << err;
  float h = 0.0f, t = 0.0f, eps = 3e-5f;
  int n = 30;
  bool abandoned = false;
  DIN_VEL(DINAM.NVAR, h, t, n, eps, abandoned);
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(shown("SISTEMA CINEMATICO SINGOLARE"));
}

// A run keeps what it finds from a configuration alone for the evaluations at the
// same nodes; the next run forgets it. A run at rest leaves the nodes where the next
// one starts: that one, with its link centres elsewhere and under gravity, still
// writes the files of a first run.
TEST_F(Records, ARunAfterOneEndingOnItsStartNodesWritesTheFilesOfAFirstRun) {
  auto bytes = [](const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  auto files = [&] {
    return bytes(NOMEXY.str()) + bytes(NOMESVA.str()) + bytes(NOMESVN.str()) + bytes("forze.dat");
  };
  auto run_of = [&](float xg, float gy) {
    RESET_DINAM();
    fx::clear_all();
    four_bar(1.0);
    EXPECT_TRUE(build());
    for (int k = 1; k <= 3; ++k) link_mass(k, 1.0f, 1e-3f, xg, 0.1f);
    MASSE.GRAVY(1) = gy;
    EXPECT_EQ(run(0.01f, 0.1f), DIN_FINE);
    return files();
  };
  const std::string first = run_of(0.5f, -float(G));
  run_of(0.25f, 0.0f);
  EXPECT_EQ(run_of(0.5f, -float(G)), first);
  EXPECT_NE(run_of(0.25f, -float(G)), first);
}

}  // namespace
