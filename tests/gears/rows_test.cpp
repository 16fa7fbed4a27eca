// The gear rows in whole analyses of mechanisms built by the model from their node
// tables, against closed forms: a geared five-bar (two wheels, a belt, an idler
// pair), a rack on a carriage, an epicyclic train.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/records.h"
#include "../common/tempdir.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "gear_fx.h"
#include "kinematics/speed.h"
#include "model/equaut.h"
#include "platform/units.h"

using namespace gfx8;
namespace fs = std::filesystem;

namespace {

constexpr double PI = 3.14159265358979323846;
using Records = std::vector<std::vector<float>>;

using test_common::records;

struct Nd {
  double x, y;
  int kod, ipen = 0, pumec = 0;
};

void nodes(std::initializer_list<Nd> list) {
  int i = 0;
  for (const Nd& n : list) {
    ++i;
    DATAB.XM(i, 1) = float(n.x);
    DATAB.YM(i, 1) = float(n.y);
    DATAB.KOD(i, 1) = n.kod;
    DATAB.IPEN(i, 1) = n.ipen;
    DATAB.PUMEC(i, 1) = n.pumec;
  }
  DATAB.NNODI(1) = i;
  DATAB.VERCO(1) = 1;
}

// Driver d turning (rotary) the link ending at node n, at speed w over the run.
void driver(int d, int n, double w) {
  LEGINP.NINP(1) = std::max(LEGINP.NINP(1), d);
  LEGINP.ITIPO(d, 1) = 1;
  LEGINP.NODINP1(d, 1) = n;
  LEGINP.NODINP2(d, 1) = 0;
  const float tc = LEGINP.TMAX(1);
  LEGINP.ISOTTP(d, 1) = 3;
  LEGINP.TINIZ(d, 1) = 0.0f;
  LEGINP.TSIN(d, 1) = 0.0f;
  // One cycle of twice the run: no step meets the cycle's end.
  LEGINP.TCICLO(d, 1) = 2 * tc;
  LEGINP.TFINE(d, 1) = 2 * tc;
  LEGINP.NCICLI(d, 1) = 1;
  LEGINP.DAL(1, 4, d, 1) = float(w * 2 * tc * 180.0 / PI);
  LEGINP.DAL(3, 4, d, 1) = float(w);
  LEGINP.DAL(5, 4, d, 1) = 0.0f;
}

// Joint of two links of lengths a (from P) and b (from Q), on the side nearest (nx, ny).
void joint(double px, double py, double a, double qx, double qy, double b, double& nx, double& ny) {
  const double dx = qx - px, dy = qy - py, d = std::hypot(dx, dy);
  const double u = (a * a - b * b + d * d) / (2 * d), h = std::sqrt(a * a - u * u);
  double best = 1e30, bx = 0, by = 0;
  for (double s : {-1.0, 1.0}) {
    const double x = px + u * dx / d - s * h * dy / d, y = py + u * dy / d + s * h * dx / d;
    if (std::hypot(x - nx, y - ny) < best) {
      best = std::hypot(x - nx, y - ny);
      bx = x;
      by = y;
    }
  }
  nx = bx;
  ny = by;
}

// The vector of the model from node a to node b.
int vettore(int a, int b) {
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    if (DATAC.MATEST(1, v) == a && DATAC.MATEST(2, v) == b) return v;
  return 0;
}

double unwrap(double a, double ref) {
  while (a - ref > PI) a -= 2 * PI;
  while (a - ref < -PI) a += 2 * PI;
  return a;
}

class Righe : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    clear_all();
    fio::close_all();
    RESET_KEYS();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_gearrows_");
    INIT_SCRATCH_NAMES();
  }
  void TearDown() override {
    fio::close_all();
    clear_all();
    test_common::leave_temp_dir(old, dir);
  }
  static void times(float tmax, float passo) {
    LEGINP.TMAX(1) = tmax;
    LEGINP.PASSO(1) = passo;
  }
  static bool build() {
    bool ok = false;
    EQUAUT(ok);
    return ok && MODELLO_OK;
  }
  static int run() {
    int result = -7;
    bool interrupted = false, esc = false;
    float toll = 1e-7f;
    int maxit = 30;
    SPEED(result, toll, maxit, interrupted, esc);
    return result;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& s : platform::script_ui().shown) t.push_back(s.text);
    return t;
  }
};

// Five-bar: frame A(0,0) and E(100,0), cranks A-B and E-D of 40, couplers B-C and
// C-D of 100; nodes 1 A, 2 B, 3 C, 4 D, 5 E; both cranks start upright.
void five_bar() {
  double cx = 50, cy = 200;
  joint(0, 40, 100, 100, 40, 100, cx, cy);
  nodes({{0, 0, 1}, {0, 40, 4, 1}, {cx, cy, 4, 1}, {100, 40, 4, 1}, {100, 0, 1, 1}});
}

TEST_F(Righe, GearedFiveBarTurnsTheSecondCrankByTheRatio) {
  struct Caso {
    int tipo;
    double r1, k2, ratio;
  };
  const Caso casi[] = {{1, 30, 15, -2.0}, {2, 40, -20, 2.0}, {4, 40, -20, 2.0}};
  for (const Caso& c : casi) {
    clear_all();
    INIT_SCRATCH_NAMES();
    times(float(2 * PI), float(2 * PI / 40));
    five_bar();
    driver(1, 2, 1.0);
    gear(c.tipo, {{'R', 2, 1, c.r1}, {'R', 5, 4, c.k2}});
    ASSERT_TRUE(build()) << c.tipo;
    // The driven crank writes into the driver column N + 1, the other crank into its
    // angle unknown.
    const int N = KIN_NEQ();
    ASSERT_EQ(N, 3);
    const int v2 = vettore(4, 5);
    ASSERT_GT(v2, 0);
    ASSERT_EQ(run(), SPEED_OK) << c.tipo;
    EXPECT_EQ(DATIINGR.MATINGR(1, N + 1), c.r1);
    const int k2 = DATAC.KVETT(1, v2);
    ASSERT_GE(k2, 1);
    EXPECT_EQ(DATIINGR.MATINGR(1, k2), c.k2);
    const Records xy = records(NOMEXY.str()), sva = records(NOMESVA.str());
    ASSERT_EQ(xy.size(), 41u) << c.tipo;
    ASSERT_EQ(sva.size(), xy.size());
    double phi = PI / 2, cx = xy[0][6], cy = xy[0][7];
    for (std::size_t s = 0; s < xy.size(); ++s) {
      const double t = xy[s][1];
      const double th1 = PI / 2 + t;
      EXPECT_NEAR(xy[s][2 + 2], 40 * std::cos(th1), 1e-4) << c.tipo << " " << s;
      phi = unwrap(std::atan2(double(xy[s][9]), double(xy[s][8]) - 100.0), phi);
      EXPECT_NEAR(phi - PI / 2, c.ratio * t, 1e-5) << c.tipo << " " << s;
      const double dx = 100 + 40 * std::cos(PI / 2 + c.ratio * t), dy = 40 * std::sin(PI / 2 + c.ratio * t);
      joint(40 * std::cos(th1), 40 * std::sin(th1), 100, dx, dy, 100, cx, cy);
      EXPECT_NEAR(xy[s][6], cx, 1e-4) << c.tipo << " " << s;
      EXPECT_NEAR(xy[s][7], cy, 1e-4) << c.tipo << " " << s;
      EXPECT_NEAR(sva[s][1 + 2 * (k2 - 1)], c.ratio, 1e-6 * 2) << c.tipo << " " << s;
      EXPECT_NEAR(sva[s][2 + 2 * (k2 - 1)], 0.0, 1e-6 * 2) << c.tipo << " " << s;
    }
  }
}

// The five-bar with its second crank replaced by a carriage D on the frame line
// y = 0, fixed by the direction points P(250, 0) and Q(50, 0): nodes 1 A, 2 B, 3 C,
// 4 D (carriage, reference P), 5 P, 6 Q; pinion R 20 on the crank.
void rack(double& cx, double& cy) {
  cx = 50;
  cy = 200;
  joint(0, 40, 100, 100, 0, 100, cx, cy);
  nodes({{0, 0, 1}, {0, 40, 4, 1}, {cx, cy, 4, 1}, {100, 0, 5, 1, 5}, {250, 0, 8}, {50, 0, 8}});
}

TEST_F(Righe, RackCarriageTravelsByThePitchRadius) {
  struct Caso {
    int rif;     // the rack's reference node chosen
    double dir;  // travel per radian
    int scelta;
    double k;
  };
  // The slide vector runs from P to D: with P as reference the rack's travel is the
  // growth of P-D, towards Q; with Q it is the reverse.
  const Caso casi[] = {{5, -20.0, 1, 20.0}, {6, 20.0, 1, 20.0}, {5, -20.0, 2, 20.0}};
  for (const Caso& c : casi) {
    clear_all();
    INIT_SCRATCH_NAMES();
    times(2.0f, 0.05f);
    double cx, cy;
    rack(cx, cy);
    driver(1, 2, 1.0);
    // Teeth 20 and pitch 6.2831854820251465 give the same wheel coefficient, 20.
    const double k1 = c.scelta == 2 ? 20 * 6.2831854820251465 / DUE_PI_INGR : 20.0;
    EXPECT_EQ(k1, 20.0);
    gear(3, {{'R', 2, 1, k1, c.scelta == 2 ? 20 : 20}, {'C', 4, c.rif, -1, 6.2831854820251465}}, c.scelta);
    ASSERT_TRUE(build()) << c.rif << " " << (texts().size() < 2 ? "" : texts()[texts().size() - 2]);
    ASSERT_EQ(run(), SPEED_OK) << c.rif;
    const Records xy = records(NOMEXY.str());
    ASSERT_EQ(xy.size(), 41u);
    for (std::size_t s = 0; s < xy.size(); ++s) {
      const double t = xy[s][1];
      const double xd = 100 + c.dir * t;
      EXPECT_NEAR(xy[s][8], xd, 1e-3) << c.rif << " " << s;
      EXPECT_NEAR(xy[s][9], 0.0, 1e-4) << c.rif << " " << s;
      const double th1 = PI / 2 + t;
      joint(40 * std::cos(th1), 40 * std::sin(th1), 100, xd, 0, 100, cx, cy);
      EXPECT_NEAR(xy[s][6], cx, 1e-3) << c.rif << " " << s;
      EXPECT_NEAR(xy[s][7], cy, 1e-3) << c.rif << " " << s;
    }
  }
}

// Three Grashof four-bars side by side (frame 100, crank 40, coupler 120, rocker 80):
// the sun crank (driven at 1 rad/s), the carrier crank (0.25 rad/s) and the planet
// crank, which only the gear moves.
TEST_F(Righe, EpicyclicTrainFollowsWillis) {
  times(1.0f, 0.05f);
  std::vector<Nd> n;
  for (int k = 0; k < 3; ++k) {
    const double y0 = 300.0 * k;
    double cx = 100, cy = y0 + 200;
    joint(0, y0 + 40, 120, 100, y0, 80, cx, cy);
    n.push_back({0, y0, 1});
    n.push_back({0, y0 + 40, 4, 1});
    n.push_back({cx, cy, 4, 1});
    n.push_back({100, y0, 1, 1});
  }
  int i = 0;
  for (const Nd& x : n) {
    ++i;
    DATAB.XM(i, 1) = float(x.x);
    DATAB.YM(i, 1) = float(x.y);
    DATAB.KOD(i, 1) = x.kod;
    DATAB.IPEN(i, 1) = x.ipen;
  }
  DATAB.NNODI(1) = i;
  DATAB.VERCO(1) = 1;
  driver(1, 2, 1.0);
  driver(2, 6, 0.25);
  const double Rs = 30, Rp = 15;
  gear(5, {{'R', 2, 1, Rs, Rs}, {'R', 6, 5, -(Rs + Rp), Rp}, {'R', 10, 9, Rp, 0}});
  ASSERT_TRUE(build());
  ASSERT_EQ(run(), SPEED_OK);
  const int N = KIN_NEQ();
  EXPECT_EQ(DATIINGR.MATINGR(1, N + 1), Rs);
  EXPECT_EQ(DATIINGR.MATINGR(1, N + 2), -(Rs + Rp));
  const int kp = DATAC.KVETT(1, vettore(9, 10));
  ASSERT_GE(kp, 1);
  EXPECT_EQ(DATIINGR.MATINGR(1, kp), Rp);
  const Records xy = records(NOMEXY.str()), sva = records(NOMESVA.str());
  ASSERT_EQ(xy.size(), 21u);
  for (std::size_t s = 0; s < xy.size(); ++s) {
    const double t = xy[s][1];
    const double ws = 1.0, wc = 0.25, wp = sva[s][1 + 2 * (kp - 1)];
    EXPECT_NEAR((ws - wc) / (wp - wc), -Rp / Rs, 1e-6) << s;
    EXPECT_NEAR(wp, -1.25, 1e-6) << s;
    EXPECT_NEAR(sva[s][2 + 2 * (kp - 1)], 0.0, 1e-5) << s;
    const double ap = std::atan2(double(xy[s][2 + 2 * 9 + 1]) - xy[s][2 + 2 * 8 + 1],
                                 double(xy[s][2 + 2 * 9]) - xy[s][2 + 2 * 8]);
    EXPECT_NEAR(unwrap(ap, PI / 2 - 1.25 * t), PI / 2 - 1.25 * t, 1e-5) << s;
  }
}

TEST_F(Righe, AGearOnNoVectorOfTheModelAbandonsTheAnalysis) {
  times(1.0f, 0.1f);
  five_bar();
  driver(1, 2, 1.0);
  // The second element is a rack on a node that is no carriage: no vector slides
  // there.
  gear(3, {{'R', 2, 1, 30}, {'C', 3, 2, -1}});
  ASSERT_TRUE(build());
  EXPECT_EQ(run(), SPEED_ABBANDONATA);
  const auto t = texts();
  ASSERT_FALSE(t.empty());
  EXPECT_NE(t.back().find("INGRANAGGIO 1"), std::string::npos) << t.back();
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
}

}  // namespace
