// The whole road through the scripted user: the program started, a four-bar read
// from the archive, command V, the coupler-rocker joint picked with the pointer. The
// diagram file the viewer writes holds the joint's displacement, velocity and
// acceleration of the closed form.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "../diagrams/dfx.h"
#include "../kinematics/kin_fixtures.h"
#include "../model/mech_fixtures.h"
#include "program_fixture.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "diagrams/biella.h"
#include "diagrams/output1.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "forces/datiforze.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/defleg.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

using program_fx::reset_tables;

// The four-bar of the closed form: frame hinges 1 (0,0) and 4 (100,0), crank 1-2 of
// 40, coupler 2-3 of 120, rocker 3-4 of 80, joint 3 on the upper branch. The default
// law turns the crank at 1 rad/s from 0; analysed over 1 s in steps of 0.05 s.
constexpr float TMAX = 1.0f, PASSO = 0.05f;
constexpr int JOINT = 3;
void four_bar_tables() {
  double cx, cy;
  kfx::four_bar_c(0.0, cx, cy);
  fx::nodes({{0, 0, 1}, {float(kfx::FB_R), 0, 4, 1}, {float(cx), float(cy), 4, 1}, {float(kfx::FB_G), 0, 1, 1}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.TMAX(1) = TMAX;
  LEGINP.PASSO(1) = PASSO;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
}

class Road : public program_fx::ProgramTest {
 protected:
  Road() : ProgramTest("varlo_road_") {}
};

TEST_F(Road, ArchiveFourBarNodePickGivesTheClosedForm) {
  four_bar_tables();
  dfx::window_at(50, 40);  // the working area stored with the mechanism
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  reset_tables();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'V'}) script_keys().key(k);

  // Once V asks for the item, the user points exactly at the joint: its pixel in the
  // scheme band, from the window in force when the command started. Then the kind of
  // the diagrams (moduli) and G out of the viewer and of the command.
  double c0[2], d[2], dd[2];
  kfx::four_bar_c_rates(0.0, c0, d, dd);
  bool picked = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!picked && shown("V > INDICA NODO/ASTA/LEGGE")) {
      picked = true;
      int px = 0, py = 0;
      dfx::band_pixel_in_v(float(c0[0]), float(c0[1]), px, py);
      script_keys().move(px, py);
      script_keys().key('K');
      script_keys().key('M');
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  bool ended = program_fx::run_program();
  EXPECT_FALSE(ended);  // back at the command loop, waiting for the next command
  ASSERT_TRUE(picked);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_FALSE(shown("ERRORE"));
  EXPECT_TRUE(shown("TIPO ANALISI ?[ M=MODULO"));

  // One record per analysis step: time, the displacement from the start, velocity
  // and acceleration, against the closed form at crank angle t.
  const auto va = dfx::records(NOMEVA.str());
  ASSERT_EQ(va.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  double mx[6] = {0, 0, 0, 0, 0, 0};
  for (std::size_t k = 0; k < va.size(); ++k) {
    const auto& r = va[k];
    ASSERT_EQ(r.size(), 7u);
    EXPECT_NEAR(r[0], k * PASSO, 1e-5);
    double c[2], d1[2], d2[2];
    kfx::four_bar_c_rates(r[0], c, d1, d2);
    const double e[6] = {c[0] - c0[0], c[1] - c0[1], d1[0], d1[1], d2[0], d2[1]};
    const double tol[6] = {1e-3, 1e-3, 5e-3, 5e-3, 2e-2, 2e-2};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(r[std::size_t(i) + 1], e[i], tol[i]) << "t " << r[0] << " field " << i + 1;
      mx[i] = std::max(mx[i], std::fabs(e[i]));
    }
  }
  // The scale header: the largest magnitude of each component, and the node picked.
  const auto h = dfx::records(NOMETMP.str());
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(h[0].size(), 10u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(h[0][std::size_t(i)], mx[i], 1e-3 * (1 + mx[i])) << i;
  int32_t n = 0;
  std::memcpy(&n, &h[0][6], 4);
  EXPECT_EQ(n, JOINT);
}

}  // namespace

namespace {

// Client pixel of world point (x, y) in the viewport and window in force.
void pixel_of(double x, double y, int& px, int& py) {
  int vx = 0, vy = 0;
  gfx::device().world_to_view(x, y, vx, vy);
  px = GFXSTATO.VLEFT + vx;
  py = GFXSTATO.VTOP + vy;
}

}  // namespace

// The four-bar read from the archive; U's table of minima copied to a file by S and F;
// then T, its key B, the coupler and a point of it picked with the pointer: the point
// file holds the closed-form trajectory of that point.
TEST_F(Road, ArchiveFourBarTransmissionTableAndCouplerPoint) {
  four_bar_tables();
  dfx::window_at(50, 40);
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  reset_tables();
  const std::string table = (dir_ / "minimi.txt").string();
  script_ui().file_answers.push_back(file);
  script_ui().file_answers.push_back(table);
  for (char k : {'A', 'R', 'G', 'U', 'S', 'F', 'G', 'T', 'B'}) script_keys().key(k);
  double b0x = 0, b0y = 0, c0x = 0, c0y = 0;
  kfx::four_bar_c(0.0, c0x, c0y);
  b0x = kfx::FB_R;
  bool link = false, point = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!link && shown("INDICA LA BIELLA ")) {
      link = true;
      int px = 0, py = 0;
      pixel_of((b0x + c0x) / 2, (b0y + c0y) / 2, px, py);
      script_keys().move(px, py);
      script_keys().key('X');
    } else if (link && !point && shown("INDICA IL PUNTO ")) {
      point = true;
      int px = 0, py = 0;
      pixel_of((b0x + c0x) / 2 - 10, (b0y + c0y) / 2 + 25, px, py);
      script_keys().move(px, py);
      script_keys().key('X');
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  bool ended = program_fx::run_program();
  EXPECT_FALSE(ended);
  ASSERT_TRUE(link && point);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_FALSE(shown("ERRORE"));

  // The table: the rocker-tip pair's minimum at the start, where coupler and rocker
  // make their smallest angle, 26.384 degrees.
  const auto l = dfx::lines(table);
  ASSERT_GE(l.size(), 12u);
  bool rocker = false;
  for (const auto& s : l) {
    if (s.rfind("   3   3   2  ", 0) != 0) continue;
    rocker = true;
    EXPECT_NEAR(std::stod(s.substr(14, 10)), 26.384, 2e-3);
    EXPECT_NEAR(std::stod(s.substr(24, 10)), 0.0, 1e-6);
  }
  EXPECT_TRUE(rocker);
  EXPECT_NE(l.back().find("al nodo"), std::string::npos);

  // The point, fixed to the coupler as picked: its place relative to the crank pin
  // turns with the coupler.
  const double px = BIELLA.PX, py = BIELLA.PY;
  const double a0 = std::atan2(c0y - b0y, c0x - b0x);
  const auto r = dfx::records("pbie." + PID.str());
  ASSERT_EQ(r.size(), std::size_t(std::lround(TMAX / PASSO)) + 1);
  for (const auto& x : r) {
    const double th = x[0];
    double cx, cy;
    kfx::four_bar_c(th, cx, cy);
    const double bx = kfx::FB_R * std::cos(th), by = kfx::FB_R * std::sin(th);
    const double d = std::atan2(cy - by, cx - bx) - a0;
    const double ex = bx + (px - b0x) * std::cos(d) - (py - b0y) * std::sin(d);
    const double ey = by + (px - b0x) * std::sin(d) + (py - b0y) * std::cos(d);
    EXPECT_NEAR(x[7], ex, 2e-3) << th;
    EXPECT_NEAR(x[8], ey, 2e-3) << th;
  }
}
