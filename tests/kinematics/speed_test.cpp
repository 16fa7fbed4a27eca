// The analysis driver over whole runs: result files read back by an independent
// reader, a jam of a non-Grashof four-bar with its report, the assignment error,
// the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "../model/mech_fixtures.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "kin_fixtures.h"
#include "kinematics/correction.h"
#include "kinematics/driverstep.h"
#include "kinematics/jacobian.h"
#include "kinematics/jamreport.h"
#include "kinematics/nodemotion.h"
#include "kinematics/predict.h"
#include "kinematics/speed.h"
#include "kinematics/system.h"
#include "laws/allpos.h"
#include "model/equaut.h"
#include "platform/units.h"

using namespace kfx;
namespace fs = std::filesystem;

// Speed of every driver in the tests, rad/s (mm/s for a linear driver).
static double OMEGA[41];

namespace {

// Independent reader: records framed by their 4-byte byte count before and after.
std::vector<std::vector<float>> read_records(const std::string& name, std::vector<int32_t>* first_ints = nullptr) {
  std::ifstream f(name, std::ios::binary);
  std::vector<std::vector<float>> out;
  for (;;) {
    int32_t n = 0, m = 0;
    if (!f.read(reinterpret_cast<char*>(&n), 4)) break;
    std::vector<float> rec(std::size_t(n) / 4);
    f.read(reinterpret_cast<char*>(rec.data()), n);
    f.read(reinterpret_cast<char*>(&m), 4);
    EXPECT_EQ(n, m) << name;
    if (first_ints) {
      int32_t i0;
      std::memcpy(&i0, rec.data(), 4);
      first_ints->push_back(i0);
    }
    out.push_back(rec);
  }
  return out;
}

class Speed : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    clear_all();
    fio::close_all();
    RESET_KEYS();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_speed_");
    INIT_SCRATCH_NAMES();
    for (double& w : OMEGA) w = 0;
  }
  void TearDown() override {
    fio::close_all();
    fs::current_path(old);
    fs::remove_all(dir);
  }
  void times(float tmax, float passo) {
    LEGINP.TMAX(1) = tmax;
    LEGINP.PASSO(1) = passo;
  }
  // Every driver of the level turns at its constant speed OMEGA(d) from its starting
  // position: a constant-velocity law with one cycle over the analysis time, repeated
  // up to one step past it, so that no analysed step holds the law's end position.
  static void constant_velocity_laws() {
    const int L = DATAB.LIVELLO;
    const float tc = LEGINP.TMAX(L);
    for (int d = 1; d <= LEGINP.NINP(L); ++d) {
      LEGINP.ISOTTP(d, L) = 3;
      LEGINP.TINIZ(d, L) = 0.0f;
      LEGINP.TSIN(d, L) = 0.0f;
      LEGINP.TCICLO(d, L) = tc;
      LEGINP.TFINE(d, L) = tc + LEGINP.PASSO(L);
      LEGINP.NCICLI(d, L) = -1;
      const double stroke = OMEGA[d] * tc;  // rad, or mm for a linear driver
      LEGINP.DAL(1, 4, d, L) = float(LEGINP.ITIPO(d, L) == 2 ? stroke : stroke * 180.0 / PI);
      LEGINP.DAL(3, 4, d, L) = float(OMEGA[d]);
      LEGINP.DAL(5, 4, d, L) = 0.0f;
    }
  }
  int run(bool& interrupted, float toll = 1e-6f, int maxit = 30) {
    constant_velocity_laws();
    int result = -7;
    bool esc = true;
    SPEED(result, toll, maxit, interrupted, esc);
    return result;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& s : platform::script_ui().shown) t.push_back(s.text);
    return t;
  }
};

TEST_F(Speed, ResultFilesHoldOneRecordPerStepInTheirLayout) {
  four_bar();
  OMEGA[1] = 2.0;
  times(1.0f, 0.3f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  EXPECT_FALSE(interrupted);
  EXPECT_FALSE(IMPUNTATO);
  EXPECT_EQ(TFINE_RIS, 1.0f);

  std::vector<int32_t> marks;
  const auto xy = read_records(NOMEXY.str(), &marks);
  const auto sva = read_records(NOMESVA.str());
  const auto svn = read_records(NOMESVN.str());
  const auto svg = read_records(NOMESVG.str());
  const float t[] = {0.0f, 0.3f, 0.6f, 0.9f};
  ASSERT_EQ(xy.size(), 4u);
  ASSERT_EQ(sva.size(), 4u);
  ASSERT_EQ(svn.size(), 4u);
  ASSERT_EQ(svg.size(), 4u);
  const int nn = 5, nv = 4;
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(xy[k].size(), std::size_t(2 + 2 * nn));
    ASSERT_EQ(sva[k].size(), std::size_t(1 + 2 * nv));
    ASSERT_EQ(svn[k].size(), std::size_t(1 + 4 * nn));
    ASSERT_EQ(svg[k].size(), std::size_t(1 + 3 * nn));
    EXPECT_EQ(marks[k], 0);
    EXPECT_NEAR(xy[k][1], t[k], 1e-6);
    EXPECT_NEAR(sva[k][0], t[k], 1e-6);
    EXPECT_NEAR(svn[k][0], t[k], 1e-6);
    EXPECT_NEAR(svg[k][0], t[k], 1e-6);
    // Node 3 (the crank tip) at 2 t rad; node 4 on the closed form.
    const double th = 2.0 * t[k];
    double cx, cy;
    four_bar_c(th, cx, cy);
    EXPECT_NEAR(xy[k][2 + 2 * 2], FB_R * std::cos(th), 1e-4);
    EXPECT_NEAR(xy[k][3 + 2 * 2], FB_R * std::sin(th), 1e-4);
    EXPECT_NEAR(xy[k][2 + 2 * 3], cx, 1e-4);
    EXPECT_NEAR(xy[k][3 + 2 * 3], cy, 1e-4);
    // Unknown 2 is the rocker angle: its rate by central differences.
    const double h = 1e-4;
    EXPECT_NEAR(sva[k][1 + 2], (rocker_angle(th + h) - rocker_angle(th - h)) / (2 * h) * 2.0, 1e-4);
    // Crank tip velocity in the nodes' file: TAUX(3), TAUY(3).
    EXPECT_NEAR(svn[k][1 + 4 * 2], -2.0 * FB_R * std::sin(th), 1e-3);
    EXPECT_NEAR(svn[k][2 + 4 * 2], 2.0 * FB_R * std::cos(th), 1e-3);
  }
  // Every file closed at the end, the law file too.
  for (int u : {3, 9, 10, 113, 11}) {
    fio::UnitInfo info;
    fio::inquire_unit(u, info);
    EXPECT_FALSE(info.opened) << u;
  }
}

// Non-Grashof four-bar: ground 100, crank 60, coupler 50, rocker 60. The crank cannot
// pass the angle where B is 110 mm from D: cos(limit) = (60^2 + 100^2 - 110^2) / 12000.
TEST_F(Speed, NonGrashofFourBarJamsAtItsLimitAndReports) {
  const double g = 100, r = 60, c = 50, k = 60;
  const double th0 = 0.2;
  const double bx = r * std::cos(th0), by = r * std::sin(th0);
  const double dx = g - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (c * c - k * k + d * d) / (2 * d), hh = std::sqrt(c * c - a * a);
  nodes({{g, 0, 1, 0, 0, 5}, {0, 0, 1, 3}, {bx, by, 4, 1}, {bx + a * dx / d - hh * dy / d, by + a * dy / d + hh * dx / d, 4, 1}, {g, 0, 1, 1}});
  vectors({{2, 3, 6, 1}, {3, 4, 2}, {4, 1, 2}, {2, 1, 1}});
  loop(1, {1, 1, 1, -1});
  succession({{2, 1}, {3, 1}, {4, 1}, {1, 1}});
  rotary_driver(1, 3, 2, 1);
  MODELLO_OK = true;
  const double w = 1.0;  // rad/s from the digitized angle th0
  OMEGA[1] = w;
  times(2.0f, 0.01f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted, 1e-4f), SPEED_OK);
  EXPECT_FALSE(interrupted);
  EXPECT_TRUE(IMPUNTATO);
  const double limit = std::acos((r * r + g * g - (c + k) * (c + k)) / (2 * r * g));
  // The driver measures the crank from the ground line: crank angle w t.
  const double tlim = limit / w;
  EXPECT_NEAR(TFINE_RIS, tlim, 3 * 0.01 + 1e-6);

  const auto t = texts();
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[t.size() - 3], "Il sistema si e` impuntato oppure e` in\n un punto morto ._.__.___.__._.");
  EXPECT_EQ(t[t.size() - 2], "***** Il sistema si e` impuntato ***** ");
  // The jam report, built by hand: the driver's position at TFINE_RIS in degrees.
  char row[128], line1[64];
  std::snprintf(line1, sizeof line1, "IL SISTEMA SI E` IMPUNTATO PER t = %8.3f [ sec ]", TFINE_RIS);
  const float pos = float(w * TFINE_RIS) * 180.0f / 3.1415927f;
  std::snprintf(row, sizeof row, "%5d%6d%5d%3d%9.3f [gradi]%4d%11.4f%11.4f", 1, 1, 2, 3, pos, 0, 2.0, double(TFINE_RIS));
  const std::string golden = std::string(line1) + "\n \n" + std::string(15, ' ') +
                             "              POSIZIONE ATTUATORI  \n \n"
                             "                      spostamento           tempo di   tempo di  \n"
                             " azion. vett.  estr.  azionamento   cicli    ciclo   inpuntamento\n" +
                             std::string(52, ' ') + "rif. al ciclo\n" +
                             "   n^    n^   n1 n2                   N^     [sec]     [ sec ] \n\n" + row + "\n\n" +
                             std::string(12, ' ') + "STAMPO ?";
  EXPECT_EQ(t.back(), golden);
  // The last positions record carries the jam marker, one step past the failing time.
  std::vector<int32_t> marks;
  const auto xy = read_records(NOMEXY.str(), &marks);
  ASSERT_FALSE(xy.empty());
  EXPECT_EQ(marks.back(), -1);
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) EXPECT_EQ(marks[i], 0);
  EXPECT_NEAR(xy.back()[1], TFINE_RIS + 0.01f, 1e-5);
}

TEST_F(Speed, StartPositionThatCannotBeAssembledGivesResult3) {
  // Coupler and rocker in line along the ground: their columns are parallel.
  nodes({{100, 0, 1, 0, 0, 5}, {0, 0, 1, 3}, {40, 0, 4, 1}, {160, 0, 4, 1}, {100, 0, 1, 1}});
  vectors({{2, 3, 6, 1}, {3, 4, 2}, {4, 1, 2}, {2, 1, 1}});
  loop(1, {1, 1, 1, -1});
  succession({{2, 1}, {3, 1}, {4, 1}, {1, 1}});
  rotary_driver(1, 3, 2, 1);
  MODELLO_OK = true;
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  EXPECT_EQ(run(interrupted), SPEED_AZIONAMENTI);
  const auto t = texts();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), "ERRORE ASSEGNAZIONE AZIONAMENTI\nPASSO IN MODIFICA ");
  EXPECT_TRUE(read_records(NOMEXY.str()).empty());
  fio::UnitInfo info;
  fio::inquire_unit(3, info);
  EXPECT_FALSE(info.opened);
}

TEST_F(Speed, RefusalsAndTheStepCountWarning) {
  // A model that failed to build: nothing is run or written.
  four_bar();
  MODELLO_OK = false;
  times(1.0f, 0.1f);
  bool interrupted = true;
  EXPECT_EQ(run(interrupted), SPEED_ABBANDONATA);
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
  EXPECT_EQ(texts().back(), "MODELLO VETTORIALE NON VALIDO: ANALISI NON ESEGUITA");

  // 3000 steps ask first; "No" leaves nothing written and the run interrupted.
  MODELLO_OK = true;
  times(3000.0f / 1024.0f, 1.0f / 1024.0f);
  platform::script_ui().box_answers.push_back(platform::IDNO);
  interrupted = false;
  int result = 42;
  float toll = 1e-4f;
  int maxit = 30;
  bool esc = true;
  SPEED(result, toll, maxit, interrupted, esc);
  EXPECT_TRUE(interrupted);
  EXPECT_EQ(result, 42);
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
}

TEST_F(Speed, NodesNotJoinedAbandonTheRunAndLeaveNoResults) {
  four_bar();
  DATAC.SN(1, 2) = 4;  // the succession jumps from A to C: no vector joins them
  DATAC.SN(1, 3) = 3;
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  EXPECT_EQ(run(interrupted), SPEED_ABBANDONATA);
  EXPECT_EQ(texts().back(), " ERRORE IN RICALC");
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
  EXPECT_FALSE(interrupted);
}

// A run takes the node succession's walk once; after it the routines walk the
// succession as it stands again.
TEST_F(Speed, AfterARunTheSuccessionIsWalkedAsItStands) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  DATAC.SN(1, 2) = 4;
  DATAC.SN(1, 3) = 3;
  EXPECT_FALSE(RICALC());
  EXPECT_EQ(texts().back(), " ERRORE IN RICALC");
  EXPECT_FALSE(TAUGAM());
  EXPECT_EQ(texts().back(), " ERRORE \"1\" NELLA SUB. \"TAUGAM\"");
}

// A run takes the vectors' drivers, unknowns and loops once; after it the velocities
// and node motions take them as they stand again: the crank without its driver gives
// a mechanism at rest.
TEST_F(Speed, AfterARunTheRatesTakeTheModelAsItStands) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  ASSERT_NE(KINAZ.VELOC(1), 0.0f);
  DATAC.NVINP(1, 1) = 0;
  int ier = -1;
  VELOX(ier);
  EXPECT_EQ(ier, 0);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(KINRIS.SOLVEL(i), 0.0f) << i;
  ASSERT_TRUE(TAUGAM());
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(KINRIS.TAUX(n), 0.0f) << n;
    EXPECT_EQ(KINRIS.TAUY(n), 0.0f) << n;
  }
}

// Each run takes the model anew: the four-bar with the signs of its loop turned over is
// the same mechanism (every sum of the system changes sign exactly), so its second run
// writes the very same files as the first.
TEST_F(Speed, ARunAfterAChangeOfTheModelTakesTheNewModel) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  auto bytes = [](const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  const std::string sva = bytes(NOMESVA.str()), svn = bytes(NOMESVN.str()), svg = bytes(NOMESVG.str());
  ASSERT_GT(svn.size(), 0u);
  for (int v = 1; v <= DATAC.NUMVET; ++v) DATAC.MATLOP(1, v) = -DATAC.MATLOP(1, v);
  ASSERT_EQ(run(interrupted), SPEED_OK);
  EXPECT_EQ(bytes(NOMESVA.str()), sva);
  EXPECT_EQ(bytes(NOMESVN.str()), svn);
  EXPECT_EQ(bytes(NOMESVG.str()), svg);
}

// The run takes the loop signs once; after it, the closure sums and the Jacobian come
// from the tables as they stand: with the loop emptied, all zero.
TEST_F(Speed, AfterARunTheClosureEquationsAreTakenAsTheyStand) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  ASSERT_GE(DATAC.NUMVET, 4);
  JACOBI();
  ASSERT_NE(KINSYS.JAC(1, 1), 0.0);
  for (int v = 1; v <= DATAC.NUMVET; ++v) DATAC.MATLOP(1, v) = 0;
  double F[2] = {1.0, 1.0};
  TELAIO(F);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(F[1], 0.0);
  JACOBI();
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(KINSYS.JAC(r, c), 0.0) << r << "," << c;
}

// After a run every vector's angle is its direction in the last positions: the frame,
// the class and the dependent vector of the six-bar, and the vectors whose angle no
// step of the run needed.
TEST_F(Speed, AfterARunEveryAngleIsThatOfTheLastPositions) {
  six_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    const int a = DATAC.MATEST(1, v), b = std::abs(DATAC.MATEST(2, v));
    const double sense = KINVET.MODULO(v) < 0.0 ? -1.0 : 1.0;
    const double dir = std::atan2(sense * (double(DATAB.YSOL(b)) - DATAB.YSOL(a)),
                                  sense * (double(DATAB.XSOL(b)) - DATAB.XSOL(a)));
    ASSERT_TRUE(std::isfinite(KINVET.ANGLE(v))) << "vector " << v;
    EXPECT_NEAR(std::remainder(KINVET.ANGLE(v) - dir, 2 * PI), 0.0, 1e-4) << "vector " << v;
  }
}

// A run takes what the correction, the prediction and the driver step do to each
// vector once; after it they follow the model as it stands again.
TEST_F(Speed, AfterARunTheVectorsAreMovedAsTheModelStands) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  auto& V = KINVET;
  auto dir = [&V](int v) { return std::atan2(V.DELTAY(v), V.DELTAX(v)); };
  // The ground takes unknown 1 and the coupler unknown 2; the rocker none.
  DATAC.KVETT(1, 4) = 1;
  DATAC.KVETT(1, 2) = 2;
  DATAC.KVETT(1, 3) = 0;
  const double sol[2] = {0.25, 0.5};
  INCOGN(sol);
  EXPECT_EQ(V.MATINC(1, 4), 0.25);
  EXPECT_EQ(V.MATINC(1, 2), 0.5);
  EXPECT_EQ(V.MATINC(1, 3), 0.0);
  const double ground = dir(4), coupler = dir(2), rocker = dir(3);
  D1D2D3(V.ANGLE);
  EXPECT_NEAR(std::remainder(dir(4) - ground - 0.25, 2 * PI), 0.0, 1e-12);
  EXPECT_NEAR(std::remainder(dir(2) - coupler - 0.5, 2 * PI), 0.0, 1e-12);
  EXPECT_NEAR(std::remainder(dir(3) - rocker, 2 * PI), 0.0, 1e-12);
  EXPECT_NEAR(std::remainder(V.ANGLE(4) - dir(4), 2 * PI), 0.0, 1e-12);
  // The crank without its driver stays where it is.
  DATAC.NVINP(1, 1) = 0;
  const double crank = dir(1);
  KINAZ.POSIZ(1) = 1.0f;
  STEEP1_VETTORI(false);
  EXPECT_EQ(dir(1), crank);
  // The ground as a moving vector turns by its unknown's rate over the step.
  DATAC.KODE(4) = 2;
  KINRIS.SOLVEL(1) = 1.0f;
  KINRIS.SOLACC(1) = 0.0f;
  const double before = dir(4);
  NEWPOS();
  EXPECT_NEAR(std::remainder(dir(4) - before - 0.1, 2 * PI), 0.0, 1e-6);
}

TEST_F(Speed, EscapeStopsTheRunAndKeepsWhatWasWritten) {
  four_bar();
  OMEGA[1] = 1.0;
  times(1.0f, 0.1f);
  CHPRES(char(27));
  bool interrupted = false;
  run(interrupted);
  EXPECT_TRUE(interrupted);
  EXPECT_TRUE(fs::exists(NOMEXY.str()));
}

}  // namespace

namespace {

// A law file of driver 1 at 0.5 rad/s, steps of 0.1 s up to 3 s.
void law_file_at(double w) {
  UNITINP.NUNIT(1) = 11;
  fio::open(11, "il01." + PID.str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  fio::rewind(11);
  for (int k = 0; k <= 30; ++k) {
    const float rec[4] = {0.1f * k, float(w * 0.1 * k), float(w), 0.0f};
    fio::write_record(11, rec, sizeof rec);
  }
  fio::endfile(11);
}

TEST_F(Speed, JamReportCyclesAndPrintedTable) {
  four_bar();
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TMAX(1) = 3.0f;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = 0.4f;
  LEGINP.TFINE(1, 1) = 3.0f;
  LEGINP.NCICLI(1, 1) = -1;  // repeated up to the end: not capped at -1
  law_file_at(0.5);
  TFINE_RIS = 1.0f;  // 0.5 rad: 28.648 degrees; 2 cycles done, 0.2 s into the third
  platform::script_ui().box_answers.push_back(platform::IDYES);
  CHPRES(char(27));  // the printer-or-file choice is then cancelled: the report stays
  VISINP();
  const std::string text = platform::script_ui().shown.at(0).text;
  EXPECT_NE(text.find("    1     1    2  3   28.648 [gradi]   2     0.4000     0.2000\n"), std::string::npos) << text;
  EXPECT_EQ(KINAZ.POSIZ(1), 0.5f);
  std::ifstream f(NOMESTAM.str());
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[6], "     IL SISTEMA SI E` IMPUNTATO PER t =    1.000 [ sec ]");
  EXPECT_EQ(lines[7], "  " + std::string(56, '='));
  EXPECT_EQ(lines[13], "  +-------+-------+-------+----------------+-------+---------+-------------+");
  EXPECT_EQ(lines[15], "  | azion.| vett. | estr. |   spostamento  |  N^   | tempo di|   tempo di  |");
  EXPECT_EQ(lines[21], "  |    1  |    1  |  2  3 |  28.648 [gradi]|     2 |  0.4000 |    0.2000   |");
  EXPECT_EQ(lines[22], lines[13]);
  EXPECT_EQ(lines[23], lines[13]);
}

TEST_F(Speed, JamReportAnsweredNoWritesNothing) {
  four_bar();
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TCICLO(1, 1) = 0.0f;  // no cycle time: 0 cycles
  LEGINP.TFINE(1, 1) = 0.5f;   // the law ended before the jam: its end time is shown
  law_file_at(0.5);
  TFINE_RIS = 1.0f;
  VISINP();
  EXPECT_NE(platform::script_ui().shown.at(0).text.find("   0     0.0000     0.5000\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(NOMESTAM.str()));
}

}  // namespace

// A four-bar through the model's own vector build, then the analysis.

namespace {

TEST_F(Speed, FourBarBuiltByTheModelFollowsTheClosedForm) {
  fx::clear_all();
  RESET_KIN();
  fx::four_bar();  // A(0,0), B(20,40), C(80,60), D(100,0); crank A-B driven
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(MODELLO_OK);
  OMEGA[1] = 1.0;
  times(0.3f, 0.05f);
  bool interrupted = true;
  ASSERT_EQ(run(interrupted), SPEED_OK);
  EXPECT_FALSE(IMPUNTATO);
  const auto xy = read_records(NOMEXY.str());
  ASSERT_EQ(xy.size(), 7u);
  const double r = std::hypot(20.0, 40.0), c = std::hypot(60.0, 20.0), k = std::hypot(20.0, 60.0);
  double px = 80, py = 60;  // branch of the digitized position
  for (std::size_t s = 0; s < xy.size(); ++s) {
    const double th = std::atan2(40.0, 20.0) + 1.0 * xy[s][1];
    const double bx = r * std::cos(th), by = r * std::sin(th);
    const double dx = 100 - bx, dy = -by, d = std::hypot(dx, dy);
    const double a = (c * c - k * k + d * d) / (2 * d), h = std::sqrt(c * c - a * a);
    double best = 1e9, cx = 0, cy = 0;
    for (double sg : {-1.0, 1.0}) {
      const double x = bx + a * dx / d - sg * h * dy / d, y = by + a * dy / d + sg * h * dx / d;
      if (std::hypot(x - px, y - py) < best) {
        best = std::hypot(x - px, y - py);
        cx = x;
        cy = y;
      }
    }
    px = cx;
    py = cy;
    EXPECT_NEAR(xy[s][2 + 2], bx, 1e-4) << s;
    EXPECT_NEAR(xy[s][3 + 2], by, 1e-4) << s;
    EXPECT_NEAR(xy[s][2 + 4], cx, 1e-4) << s;
    EXPECT_NEAR(xy[s][3 + 4], cy, 1e-4) << s;
  }
}

}  // namespace
