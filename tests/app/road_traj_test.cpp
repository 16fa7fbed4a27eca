// The whole road of the trajectories and of the relative motion through the scripted
// user: the program started, a four-bar with a coupler point read from the archive;
// command T, the coupler point's path (D), its radius of curvature (R) printed to a
// file (L, five records a line, STAMPA2 answered F) against the closed form; command
// R with the coupler then the crank picked with the pointer, its diagram file against
// the closed-form relative rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../diagrams/dfx.h"
#include "../diagrams/fourbar.h"
#include "../common/world_pixel.h"
#include "../model/mech_fixtures.h"
#include "program_fixture.h"
#include "app/program.h"
#include "app/scratch.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/defleg.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

// The default law turns the crank at 1 rad/s from 0; analysed over 1 s in steps of
// 0.05 s. Node 5 is fixed to the coupler (the link ending at node 3).
constexpr float TMAX = 1.0f, PASSO = 0.05f;
constexpr int PUNTO = 5;

void tables() {
  const fb::Pos p = fb::pos(0);
  fx::nodes({{0, 0, 1},
             {float(p.x[1]), float(p.y[1]), 4, 1},
             {float(p.x[2]), float(p.y[2]), 4, 1},
             {float(fb::D), 0, 1, 1},
             {float(p.x[4]), float(p.y[4]), 7, 0, 0, 0, 3}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  NOME_MECCANISMO = "BIELLA";
  TITOLO_LAVORO = "PROVA";
}

class RoadTraj : public program_fx::ProgramTest {
 protected:
  RoadTraj() : ProgramTest("varlo_roadtraj_") {}
  int count(std::string_view x) const {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.text.find(x) != std::string::npos;
    return n;
  }
  // The mechanism in the archive, the tables cleared, then start, A, R (the file
  // answered), G and the keys KEYS.
  void start(const std::string& keys) {
    tables();
    dfx::window_at(50, 60);  // the working area stored with the mechanism
    const std::string file = (dir_ / "arch" / "biella.vrl").string();
    ASSERT_TRUE(SALVA_FILE_VRL(file));
    program_fx::reset_tables();
    script_ui().file_answers.push_back(file);
    for (char k : std::string("ARG") + keys) script_keys().key(k);
  }
  // Runs the program; at the N-th showing of a prompt of PICKS the pointer goes to
  // the world point given for it and presses K, then the keys after it are typed.
  struct Pick {
    std::string prompt;
    double x, y;
    std::string then;
  };
  void run(std::vector<Pick> picks) {
    std::size_t next = 0;
    int seen = 0;
    platform::set_input_hook([&](platform::InputWait w) {
      if (next < picks.size()) {
        const int n = count(picks[next].prompt);
        if (n > seen) {
          int px = 0, py = 0;
          test_common::world_pixel(picks[next].x, picks[next].y, px, py);
          script_keys().move(px, py);
          script_keys().key('K');
          for (char k : picks[next].then) script_keys().key(k);
          ++next;
          seen = next < picks.size() ? count(picks[next].prompt) : 0;
        }
      }
      script_keys().on_wait(int(w));
    });
    bool ended = program_fx::run_program();
    platform::set_input_hook({});
    EXPECT_FALSE(ended);  // back at the command loop, waiting for the next command
    EXPECT_EQ(next, picks.size());
    EXPECT_EQ(script_keys().pending(), 0u);
    EXPECT_EQ(count("ERRORE"), 0);
  }
};

// The coupler point's radius of curvature |v|^3 / |v x a| and centre at crank angle th
// (1 rad/s: time and angle agree), from the closed form's derivatives.
void raggio(double th, double& r, double& xc, double& yc) {
  double vx, ax, vy, ay;
  fb::rates([](double u) { return fb::pos(u).x[4]; }, th, vx, ax);
  fb::rates([](double u) { return fb::pos(u).y[4]; }, th, vy, ay);
  const double d = vx * ay - vy * ax, v2 = vx * vx + vy * vy;
  r = std::pow(v2, 1.5) / std::fabs(d);
  const fb::Pos p = fb::pos(th);
  xc = p.x[4] - vy * v2 / d;
  yc = p.y[4] + vx * v2 / d;
}

}  // namespace

TEST_F(RoadTraj, CouplerPointRadiusPrintedToAFile) {
  start("TD");
  const fb::Pos p0 = fb::pos(0);
  const std::string tabella = (dir_ / "raggio.txt").string();
  // D: the coupler point picked; R, the same point; L with 5, to a file; G to the loop.
  script_ui().dialog_set_text(1353, "5");
  script_ui().dialog_press(platform::IDOK);
  script_ui().file_answers.push_back(tabella);
  run({{"INDICA IL NODO ", p0.x[4], p0.y[4], "R"}, {"INDICA IL NODO ", p0.x[4], p0.y[4], "LFG"}});
  EXPECT_TRUE(CINEMATICA_OK);
  // The table: heading, then records 5, 10, 15, 20 of time, x, y, radius, centre.
  std::vector<std::string> l;
  {
    std::FILE* f = std::fopen(tabella.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char b[512];
    while (std::fgets(b, sizeof b, f)) {
      std::string s(b);
      while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
      l.push_back(s);
    }
    std::fclose(f);
  }
  ASSERT_EQ(l.size(), 9u + 4u);
  EXPECT_NE(l[3].find(" analisi raggio di curvatura del nodo :"), std::string::npos);
  EXPECT_NE(l[3].find(std::to_string(PUNTO)), std::string::npos);
  for (int i = 0; i < 4; ++i) {
    float v[6];
    ASSERT_EQ(std::sscanf(l[std::size_t(9 + i)].c_str(), "%f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 6);
    const double t = 5 * (i + 1) * PASSO - PASSO;
    EXPECT_NEAR(v[0], t, 1e-3);
    const fb::Pos p = fb::pos(t);
    EXPECT_NEAR(v[1], p.x[4], 2e-3) << t;
    EXPECT_NEAR(v[2], p.y[4], 2e-3) << t;
    double r, xc, yc;
    raggio(t, r, xc, yc);
    EXPECT_NEAR(v[3], r, 1e-3 * r + 2e-3) << t;
    EXPECT_NEAR(v[4], xc, 1e-3 * r + 2e-3) << t;
    EXPECT_NEAR(v[5], yc, 1e-3 * r + 2e-3) << t;
  }
}

TEST_F(RoadTraj, RelativeMotionOfTheCouplerSeenFromTheCrank) {
  start("R");
  const fb::Pos p0 = fb::pos(0);
  run({{"R > INDICA LA PRIMA ASTA ", (p0.x[1] + p0.x[2]) / 2, (p0.y[1] + p0.y[2]) / 2, ""},
       {"R > indica la SECONDA asta **", p0.x[1] / 2, p0.y[1] / 2, "G"}});
  const auto va = dfx::records(NOMEVA.str());
  ASSERT_EQ(va.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 4u);
    const double t = r[0];
    auto rel = [&](double u) { return fb::unwrap(fb::pos(u).th3 - p0.th3) - u; };
    double v, a;
    fb::rates(rel, t, v, a);
    EXPECT_NEAR(r[1], rel(t), 1e-4) << t;
    EXPECT_NEAR(r[2], v, 1e-3) << t;
    EXPECT_NEAR(r[3], a, 1e-2) << t;
  }
}
