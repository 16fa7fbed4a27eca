// The whole road through the scripted user: the program started, a four-bar read
// from the archive, command O with its keys, P with A3, one level, no table, scale
// 1:2. The plot file, read by the independent reader, holds every link at 40.2/2
// units a millimetre, the frame triangles and the crank's arc.
#include <gtest/gtest.h>

#include <cmath>

#include "../app/program_fixture.h"
#include "../diagrams/dfx.h"
#include "../model/mech_fixtures.h"
#include "app/program.h"
#include "app/valuedlg.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "graphics/primitives.h"
#include "hpgl_reader.h"
#include "laws/defleg.h"
#include "ofx.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

constexpr double PI = 3.14159265358979323846;
// Frame hinges 1 (0,0) and 4 (100,0); crank 1-2 of 40 mm up the y axis.
const double NODI[4][2] = {{0, 0}, {0, 40}, {80, 60}, {100, 0}};

class Road : public program_fx::ProgramTest {
 protected:
  Road() : ProgramTest("varlo_outroad_") {}
  int count(std::string_view kind, std::string_view x) const {
    int n = 0;
    for (const auto& s : script_ui().shown)
      if (s.kind == kind && s.text.find(x) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(Road, ArchiveFourBarPlottedThroughCommandO) {
  fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
  dfx::window_at(50, 40);
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  program_fx::reset_tables();

  auto& u = script_ui();
  u.file_answers.push_back(file);
  const std::string plot = (dir_ / "schema.plt").string();
  u.file_answers.push_back(plot);
  u.box_answers.push_back(platform::IDOK);   // the help box
  u.box_answers.push_back(platform::IDYES);  // one level
  u.box_answers.push_back(platform::IDNO);   // no table
  u.dialog_set_text(ID_VALORE, "3");
  u.dialog_press(1);
  u.dialog_set_text(ID_VALORE, "2");
  u.dialog_press(1);
  for (char k : {'A', 'R', 'G', 'O', 'x', '5'}) script_keys().key(k);
  script_keys().ext("Esc");
  script_keys().key('h');
  script_keys().key('p');
  std::string err;
  ASSERT_TRUE(platform::queue_script_line("menu 4 6", err)) << err;  // G from the pop-up

  // The level and the screen window when O starts, and the pop-up while it runs.
  float w0[4] = {};
  bool seen = false, popup = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!seen && count("console", " O > ") > 0) {
      seen = true;
      SEEDW(w0[0], w0[1], w0[2], w0[3]);
      for (const auto& m : platform::menus()) popup |= m.title == "Comandi Output";
    }
    script_keys().on_wait(int(w));
  });
  bool ended = program_fx::run_program();
  platform::set_input_hook(nullptr);
  EXPECT_FALSE(ended);
  EXPECT_EQ(script_keys().pending(), 0u);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(popup);
  // x, 5, Escape, h, p and the pick each came back to the prompt.
  EXPECT_EQ(count("console", " O > "), 6);
  EXPECT_EQ(count("box", "non ancora disponibile"), 0);
  EXPECT_EQ(count("box", " Tasti Abilitati:\nP: Plotta lo Schema Cinematico\nS: Stampa"), 1);
  for (const auto& m : platform::menus()) EXPECT_NE(m.title, "Comandi Output");
  EXPECT_EQ(DATAB.LIVELLO, 1);
  float w1[4];
  SEEDW(w1[0], w1[1], w1[2], w1[3]);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(w1[i], w0[i]) << i;

  const auto p = hpgl::read(ofx::lines(plot));
  // 40.2/s plotter units a millimetre at scale 1:2, one offset for every node.
  const double k = 40.2 / 2;
  std::vector<hpgl::Seg> links;
  for (const auto& s : p.segs)
    if (s.pen == 1) links.push_back(s);
  ASSERT_EQ(links.size(), 3u);
  // The crank spans 804 units.
  EXPECT_NEAR(links[0].len(), 804, 1);
  // Each link is drawn from its second node back to its first.
  const double bx = links[0].x1 - NODI[0][0] * k, by = links[0].y1 - NODI[0][1] * k;
  for (int i = 1; i < 4; ++i) {
    const auto& s = links[std::size_t(i - 1)];
    EXPECT_NEAR(s.x1, bx + NODI[i - 1][0] * k, 1) << i;
    EXPECT_NEAR(s.y1, by + NODI[i - 1][1] * k, 1) << i;
    EXPECT_NEAR(s.x0, bx + NODI[i][0] * k, 1) << i;
    EXPECT_NEAR(s.y0, by + NODI[i][1] * k, 1) << i;
  }
  // The frame triangles below the frame hinges, D a 150th of the screen window.
  const double d = (w0[3] - w0[2]) / 150 * k;
  for (int i : {0, 3}) {
    const double x = bx + NODI[i][0] * k, y = by + NODI[i][1] * k;
    int found = 0;
    for (const auto& s : p.segs) {
      if (s.pen != 5) continue;
      if (std::fabs(s.x0 - x) <= 1 && std::fabs(s.y0 - y) <= 1 && std::fabs(s.x1 - (x - 1.7 * d)) <= 1 &&
          std::fabs(s.y1 - (y - 3.4 * d)) <= 1)
        ++found;
      if (std::fabs(s.x0 - (x - 1.7 * d)) <= 1 && std::fabs(s.x1 - (x + 1.7 * d)) <= 1 &&
          std::fabs(s.y0 - (y - 3.4 * d)) <= 1)
        ++found;
    }
    EXPECT_EQ(found, 2) << i;
  }
  // The crank's arc about its pivot: radius 0.75 |PQ|, half-span atan(4D/R).
  const double r = 0.75 * 804, de = std::atan(4 * d / r);
  double amin = 10, amax = -10;
  int chords = 0;
  for (const auto& s : p.segs) {
    if (s.pen != 2) continue;
    const double d0 = std::hypot(s.x0 - bx, s.y0 - by), d1 = std::hypot(s.x1 - bx, s.y1 - by);
    if (std::fabs(d0 - r) > 1.5 || std::fabs(d1 - r) > 1.5) continue;
    ++chords;
    for (double a : {std::atan2(s.y0 - by, s.x0 - bx), std::atan2(s.y1 - by, s.x1 - bx)}) {
      amin = std::min(amin, a);
      amax = std::max(amax, a);
    }
  }
  EXPECT_EQ(chords, 6);
  EXPECT_NEAR(amin, PI / 2 - de, 2e-3);
  EXPECT_NEAR(amax, PI / 2 + de, 2e-3);
  // The title, the level and the scale of the page.
  std::vector<std::string> lab;
  for (const auto& l : p.labels) lab.push_back(l.text);
  ASSERT_GE(lab.size(), 8u);
  EXPECT_EQ(lab[2], "PROVA");
  EXPECT_EQ(lab[6], " Scala  1: ");
  EXPECT_EQ(lab[7], "2.00");
}

}  // namespace
