// Command T on the four-bar: the dots of the paths against the closed form, a jammed
// run, the geometry kept, the position search, and the cursor measures.
#include "diagrams/plot0d.h"

#include "fourbar.h"
#include "graphics/device.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using namespace dfx;

namespace {

class Traj : public Dir {
 protected:
  std::vector<float> xm0, ym0;
  void SetUp() override {
    Dir::SetUp();
    RESET_TRAIETT();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(800, 600);
    WRITEWINDOWSIZE(800, 600);
  }
  void save_geometry() {
    xm0.clear();
    ym0.clear();
    for (int i = 1; i <= DATAB.NNODI(1); ++i) {
      xm0.push_back(DATAB.XM(i, 1));
      ym0.push_back(DATAB.YM(i, 1));
    }
  }
  void expect_geometry() {
    for (int i = 1; i <= DATAB.NNODI(1); ++i) {
      EXPECT_EQ(std::memcmp(&DATAB.XM(i, 1), &xm0[std::size_t(i - 1)], 4), 0) << i;
      EXPECT_EQ(std::memcmp(&DATAB.YM(i, 1), &ym0[std::size_t(i - 1)], 4), 0) << i;
    }
  }
  // Palette index within one pixel of world point (x, y) equal to C.
  static bool colour_near(double x, double y, int c) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    const platform::Surface& s = platform::active_surface();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (s.get_pixel(vx + dx, vy + dy) == c) return true;
    return false;
  }
  static void yes() { platform::script_ui().box_answers.push_back(platform::IDYES); }
  static void no() { platform::script_ui().box_answers.push_back(platform::IDNO); }
};

}  // namespace

TEST_F(Traj, DotsOfThePathsLieOnTheClosedFormCurves) {
  const double w = 2 * fb::PI;
  const auto steps = fb::run(w, 1.0, 0.02);
  window_at(50, 40);
  save_geometry();
  keys("G");
  PLOT0D();
  for (const Step& s : steps) {
    const fb::Pos p = fb::pos(w * s.t);
    EXPECT_TRUE(colour_near(p.x[4], p.y[4], 7)) << s.t;  // node 5: ICOL(6)
    EXPECT_TRUE(colour_near(p.x[2], p.y[2], 5)) << s.t;  // node 3: ICOL(4)
  }
  EXPECT_EQ(COLORE_NODO(5), 7);
  EXPECT_EQ(COLORE_NODO(3), 5);
  EXPECT_FALSE(ISOPEN_U(2));
  expect_geometry();
}

// The last record marks a jam: three passes, the mechanism of pass 2 at the jam in
// colour 2.
TEST_F(Traj, JammedRunDrawsTheJamMechanism) {
  auto steps = fb::run(2.0, 0.5, 0.05);
  // The positions file again, its last record marked.
  write_jammed_positions(steps);
  window_at(50, 40);
  save_geometry();
  keys("G");
  PLOT0D();
  EXPECT_TRUE(TRAIETT.FINE);
  const Step& j = steps.back();
  // Middle of the rocker at the jam.
  EXPECT_TRUE(colour_near((j.x[2] + j.x[3]) / 2, (j.y[2] + j.y[3]) / 2, 2));
  expect_geometry();
}

// Criterion 5: a time between two steps finds the step within half a step; the end
// time itself is accepted; the geometry is the digitised one after every key.
TEST_F(Traj, SearchByTime) {
  fb::run(2.0, 1.0, 0.02);
  window_at(50, 40);
  save_geometry();
  keys("T");
  yes();
  yes();
  keys("5");
  answer("-1");  // asked again
  answer("0.305");
  keys("T");
  yes();
  yes();
  keys("5");
  answer("1");
  keys("G");
  PLOT0D();
  EXPECT_EQ(TRAIETT.CRITERIO, 5);
  EXPECT_TRUE(TRAIETT.TROVATO);
  EXPECT_NEAR(TRAIETT.TTROVATO, 1.0f, 1e-6);
  expect_geometry();
}

TEST_F(Traj, SearchByTimeFindsTheStepWithinHalfAStep) {
  fb::run(2.0, 1.0, 0.02);
  window_at(50, 40);
  keys("T");
  yes();
  yes();
  keys("5");
  answer("0.305");
  keys("G");
  PLOT0D();
  EXPECT_NEAR(TRAIETT.TTROVATO, 0.30f, 1e-6);
  // Nothing accepted: an empty positions file.
  std::ofstream(NOMEXY.str(), std::ios::binary | std::ios::trunc).close();
  RESET_TRAIETT();
  keys("T");
  yes();
  yes();
  keys("5");
  answer("0.5");
  keys("G");
  PLOT0D();
  EXPECT_FALSE(TRAIETT.TROVATO);
}

// Criterion 4 with two records at the same distance: the later wins. Criterion 1:
// 400 degrees asked again, -350 accepted.
TEST_F(Traj, SearchByDistanceAndByAngle) {
  auto steps = fb::run(2 * fb::PI, 1.0, 0.125);
  steps.back().x = steps.front().x;
  steps.back().y = steps.front().y;
  write_results(steps, 1);
  window_at(50, 40);
  keys("T");
  yes();
  yes();
  keys("4");
  typed_pick('K', 2);
  typed_pick('K', 4);
  answer("0");
  keys("G");
  PLOT0D();
  EXPECT_EQ(TRAIETT.CRITERIO, 4);
  EXPECT_FLOAT_EQ(TRAIETT.TTROVATO, 1.0f);
  keys("T");
  yes();
  yes();
  keys("1");
  typed_pick('K', 0, 20, 0);  // a point on the crank
  answer("400");
  answer("-350");
  keys("G");
  PLOT0D();
  EXPECT_EQ(TRAIETT.CRITERIO, 1);
  EXPECT_EQ(TRAIETT.N1, 1);
  EXPECT_EQ(TRAIETT.N2, 2);
  EXPECT_EQ(TRAIETT.X, -350.0f);
}

// Measures, quoted from their layouts; Escape at a later prompt shows nothing.
TEST_F(Traj, CursorMeasures) {
  fb::run(2.0, 1.0, 0.1);
  window_at(50, 40);
  keys("K");
  typed_pick('K', 0, -50, -50);
  typed_pick('K', 0, -47, -46);
  keys("K");
  typed_pick('K', 0, -50, -50);
  typed_pick('K', 0, -50, -50);
  keys("A");
  typed_pick('K', 0, -50, -50);
  typed_pick('K', 0, -40, -50);
  typed_pick('K', 0, -50, -60);
  keys("A");
  typed_pick('K', 0, -50, -50);
  keys("\x1b");
  keys("?");
  typed_pick('K', 0, 1.5, -2);
  keys("G");
  PLOT0D();
  const std::string k1 = std::string(" Nodi =     0  0\n") + " DIST.  =      5.000 [mm]   \n" +
                         " ANGOLO =     53.130  (  -306.870) [gradi]\n" + " DX     =      3.000 [mm]   \n" +
                         " DY     =      4.000 [mm]   ";
  const std::string k2 = std::string(" Nodi =     0  0\n") + " DIST.  =      0.000 [mm]   \n" +
                         " ANGOLO =      0.000  (  -360.000) [gradi]\n";
  const std::string a1 = " ANGOLO =    -90.000  (   270.000 ) [gradi]";
  // Texts narrower than their fields stand right-justified.
  const std::string p1 = std::string("    X   =       1.5000      [mm]   \n") + "    Y   =      -2.0000      [mm]   ";
  std::vector<std::string> m;
  for (const auto& s : platform::script_ui().shown)
    if (s.text.find("ANGOLO =") != std::string::npos || s.text.find(" X   =") != std::string::npos) m.push_back(s.text);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].substr(0, k1.size()), k1);
  EXPECT_EQ(m[1].substr(0, k2.size()), k2);
  EXPECT_EQ(m[2].substr(0, a1.size()), a1);
  EXPECT_EQ(m[3].substr(0, p1.size()), p1);
}

TEST_F(Traj, IWithoutAPathAsksForOne) {
  fb::run(2.0, 1.0, 0.1);
  window_at(50, 40);
  save_geometry();
  keys("I");
  keys("D");
  typed_pick('K', 5);
  keys("I");
  typed_pick('K', 0, 49, 39);
  keys("G");
  PLOT0D();
  EXPECT_TRUE(shown_has("Devi scegliere la Traiettoria di un Nodo"));
  EXPECT_EQ(TRAIETT.NODO_SEL, 5);
  EXPECT_EQ(TRAIETT.NODO_PLOT, 5);
  expect_geometry();
}

// A positions record that cannot be read: the message, the geometry back, unit 2
// closed, the scratch files deleted and both result flags cleared.
TEST_F(Traj, ReadFailureEndsTheCommand) {
  fb::run(2.0, 1.0, 0.1);
  CINETOSTATICA_OK = true;
  {
    std::ofstream f(NOMEXY.str(), std::ios::binary | std::ios::app);
    const int32_t n = 400;  // a frame that promises more than the file holds
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  window_at(50, 40);
  save_geometry();
  PLOT0D();
  EXPECT_TRUE(shown_has(" ERR  LETTURA  DEL   FILE XY.DAT"));
  EXPECT_FALSE(ISOPEN_U(2));
  EXPECT_FALSE(fs::exists(NOMESVN.str()));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(CINETOSTATICA_OK);
  expect_geometry();
}

// Z: the scheme's zoom (here twice as large about the same centre), then the paths
// drawn again in the new window; the search found before is found again and the
// geometry stays the digitised one.
TEST_F(Traj, ZoomDrawsThePathsAgainAndKeepsTheSearch) {
  const double w = 2 * fb::PI;
  const auto steps = fb::run(w, 1.0, 0.02);
  window_at(50, 40);
  save_geometry();
  keys("T");
  yes();
  yes();
  keys("5");
  answer("0.305");
  keys("Z2");
  keys("G");
  PLOT0D();
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  // Twice the 200 mm window (widened to the screen's shape), about the same centre.
  EXPECT_GT(x2 - x1, 399);
  EXPECT_NEAR((x1 + x2) / 2, 50, 1e-2);
  EXPECT_TRUE(TRAIETT.TROVATO);
  EXPECT_NEAR(TRAIETT.TTROVATO, 0.30f, 1e-6);
  // The coupler point's dots at the new scale (a few may lie under the mechanisms
  // drawn after them).
  std::size_t dots = 0;
  for (const Step& s : steps) {
    const fb::Pos p = fb::pos(w * s.t);
    dots += colour_near(p.x[4], p.y[4], 7);
  }
  EXPECT_GE(dots + 3, steps.size());
  expect_geometry();
}

// I: a point on the coupler point's path draws the mechanism of that step in colour 3;
// a point farther than one symbol size (1/60 of the window's height) draws nothing.
TEST_F(Traj, IDrawsTheMechanismOnlyNearThePath) {
  for (bool vicino : {true, false}) {
    SCOPED_TRACE(vicino);
    fio::close_all();
    platform::active_surface().reset();
    platform::active_surface().resize(800, 600);
    RESET_TRAIETT();
    fb::run(2.0, 1.0, 0.1);
    window_at(50, 40);
    save_geometry();
    const fb::Pos p = fb::pos(2.0 * 0.5);
    keys("D");
    typed_pick('K', 5);
    keys("I");
    // 3 mm off the path is more than the symbol size of 2.5 mm.
    typed_pick('K', 0, float(p.x[4]), float(p.y[4] + (vicino ? 0.0 : 3.0)));
    keys("G");
    PLOT0D();
    EXPECT_EQ(colour_near((p.x[2] + p.x[3]) / 2, (p.y[2] + p.y[3]) / 2, 3), vicino);
    expect_geometry();
  }
}
