// Key B of the trajectories: coupler points on the crank and on the four-bar against
// the closed form, the direction, the base point, the measures, the insertion of a
// node, the failures, and the plotter page read back.
#include "diagrams/biella.h"

#include "../outputs/hpgl_reader.h"
#include "app/textutil.h"
#include "diagrams/plot0d.h"
#include "fourbar.h"
#include "graphics/dimsimb.h"
#include "model/equaut.h"
#include "outputs/plotter/plotfile.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using namespace dfx;

namespace {

class Coupler : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_BIELLA();
    RESET_HPGL();
    RESET_TRAIETT();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(800, 600);
    WRITEWINDOWSIZE(800, 600);
  }
  // The link between nodes A and B picked at its midpoint.
  void link(int a, int b) {
    typed_pick('K', 0, (DATAB.XM(a, 1) + DATAB.XM(b, 1)) / 2, (DATAB.YM(a, 1) + DATAB.YM(b, 1)) / 2);
  }
  // A point analysed: the pick ends with a key that is no command.
  void point(float x, float y) { typed_pick('X', 0, x, y); }
  void point_node(int n) { typed_pick('X', n); }
  std::vector<std::vector<float>> pbie() const { return records("pbie." + PID.str()); }
  bool run_b() {
    bool back = false;
    BIELLAP(back);
    return back;
  }
};

// |v|^3 / |v x a|.
double raggio(double vx, double vy, double ax, double ay) {
  return std::pow(vx * vx + vy * vy, 1.5) / std::fabs(vx * ay - vy * ax);
}

}  // namespace

// A point at distance rho on a uniformly turning crank: the radius is rho and the
// centre the hinge at every step; the point moves on its circle.
TEST_F(Coupler, CrankPointTurnsAboutTheHinge) {
  crank(2 * PI, 1.0, 0.05);
  window_at(0, 0);
  link(1, 2);
  point(20, 10);
  keys("G");
  EXPECT_TRUE(run_b());
  const double rho = std::hypot(20.0, 10.0), a0 = std::atan2(10.0, 20.0);
  const auto r = pbie();
  ASSERT_EQ(r.size(), 21u);
  for (std::size_t k = 0; k < r.size(); ++k) {
    SCOPED_TRACE(k);
    const double th = 2 * PI * r[k][0] + a0;
    EXPECT_NEAR(r[k][4], rho, 1e-3 * rho);
    EXPECT_NEAR(r[k][5], 0, 1e-3 * rho);
    EXPECT_NEAR(r[k][6], 0, 1e-3 * rho);
    EXPECT_NEAR(r[k][7], rho * std::cos(th), 1e-3);
    EXPECT_NEAR(r[k][8], rho * std::sin(th), 1e-3);
    // Direction 0: S and V along x.
    EXPECT_NEAR(r[k][1], r[k][7] - 20, 1e-4);
    EXPECT_NEAR(r[k][2], -rho * 2 * PI * std::sin(th), 1e-3);
  }
  for (int u : {1, 2, 3, 4, 8, 10}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

// The four-bar's coupler point: position as the closed form, velocity, acceleration
// and radius from its derivatives; direction 90 projects on y and leaves R, XK, YK,
// XT, YT as they were.
TEST_F(Coupler, FourBarCouplerPointAndTheDirection) {
  const double w = 2 * fb::PI;
  fb::run(w, 1.0, 0.01);
  window_at(50, 40);
  const float x0 = DATAB.XM(5, 1), y0 = DATAB.YM(5, 1);
  link(2, 3);
  point_node(5);
  std::vector<std::vector<float>> d0;
  keys("D");
  answer("90");
  keys("G");
  // The first analysis is copied when D asks for the direction.
  platform::set_input_hook([&](platform::InputWait wt) {
    if (d0.empty() && fs::exists("pbie." + PID.str()) && !platform::script_ui().shown.empty()) {
      const auto r = pbie();
      if (r.size() == 101u) d0 = r;
    }
    platform::script_keys().on_wait(int(wt));
  });
  EXPECT_TRUE(run_b());
  platform::set_input_hook(nullptr);
  const auto d90 = pbie();
  ASSERT_EQ(d0.size(), 101u);
  ASSERT_EQ(d90.size(), 101u);
  for (std::size_t k = 0; k < d90.size(); ++k) {
    SCOPED_TRACE(k);
    const double t = d90[k][0];
    auto x = [&](double u) { return fb::pos(w * u).x[4]; };
    auto y = [&](double u) { return fb::pos(w * u).y[4]; };
    double vx, ax, vy, ay;
    fb::rates(x, t, vx, ax);
    fb::rates(y, t, vy, ay);
    EXPECT_NEAR(d90[k][7], x(t), 1e-3);
    EXPECT_NEAR(d90[k][8], y(t), 1e-3);
    EXPECT_NEAR(d0[k][1], d0[k][7] - x0, 1e-4);
    EXPECT_NEAR(d90[k][1], d90[k][8] - y0, 1e-4);
    EXPECT_NEAR(d0[k][2], vx, 1e-3 * std::hypot(vx, vy));
    EXPECT_NEAR(d90[k][2], vy, 1e-3 * std::hypot(vx, vy));
    EXPECT_NEAR(d0[k][3], ax, 2e-3 * std::hypot(ax, ay));
    EXPECT_NEAR(d90[k][3], ay, 2e-3 * std::hypot(ax, ay));
    const double R = raggio(vx, vy, ax, ay);
    EXPECT_NEAR(d90[k][4], R, 1e-3 * R);
    for (int j : {4, 5, 6, 7, 8}) EXPECT_EQ(d0[k][std::size_t(j)], d90[k][std::size_t(j)]) << j;
  }
}

// The rocker's segment with its vector made a frame vector: no angular velocity or
// acceleration, so every point has the velocity and acceleration of node B (the
// rocker's tip); direction 0 gives their x components.
TEST_F(Coupler, FrameVectorMovesThePointWithNodeB) {
  const auto s = fb::run(2 * fb::PI, 1.0, 0.05);
  DATAC.KODE(3) = 1;
  window_at(50, 40);
  link(3, 4);
  point(70, 30);
  keys("T");
  EXPECT_FALSE(run_b());
  const auto r = pbie();
  ASSERT_EQ(r.size(), s.size());
  for (std::size_t k = 0; k < r.size(); ++k) {
    EXPECT_EQ(r[k][2], s[k].vx[2]) << k;
    EXPECT_EQ(r[k][3], s[k].ax[2]) << k;
  }
}

// B keeps the point as base: the next point's scales cover both; C drops it; D drops
// it too.
TEST_F(Coupler, BasePointSharesTheScales) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  link(2, 3);
  point_node(3);  // the coupler's far end, a large motion
  keys("B");
  point_node(2);  // the crank pin, a smaller one
  keys("G");
  EXPECT_TRUE(run_b());
  EXPECT_TRUE(BIELLA.BASE);
  EXPECT_EQ(records("pbas." + PID.str()).size(), 21u);
  // The crank pin alone: |S| up to 80 and |V| up to 40 * 2 pi, rounded to 300; the
  // far end of the coupler moves more, and its values hold both scales.
  float s_own = 80, v_own = 40 * 2 * float(fb::PI);
  ARROTO(s_own);
  ARROTO(v_own);
  const Estremi& base = BIELLA.ESTB;
  const Estremi& shared = BIELLA.EST;
  EXPECT_GT(base.V, v_own);
  EXPECT_EQ(shared.V, std::max(v_own, base.V));
  EXPECT_EQ(shared.S, std::max(s_own, base.S));
  EXPECT_GE(shared.RMAX, base.RMAX);
  EXPECT_LE(shared.RMIN, base.RMIN);
}

// K and A from typed points; Escape at any prompt shows nothing.
TEST_F(Coupler, DistanceAndAngleMeasures) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  link(2, 3);
  keys("K");
  typed_pick('K', 0, 0, 0);
  typed_pick('K', 0, 3, 4);
  const float a1 = 170 * float(fb::PI) / 180, a2 = -170 * float(fb::PI) / 180;
  keys("A");
  typed_pick('K', 0, 0, 0);
  typed_pick('K', 0, 10 * std::cos(a1), 10 * std::sin(a1));
  typed_pick('K', 0, 10 * std::cos(a2), 10 * std::sin(a2));
  keys("K\x1b");
  keys("A");
  typed_pick('K', 0, 0, 0);
  keys("\x1b");
  keys("?\x1b");
  keys("T");
  EXPECT_FALSE(run_b());
  std::vector<std::string> m;
  for (const auto& s : platform::script_ui().shown)
    if (s.text.find("ANGOLO =") != std::string::npos) m.push_back(s.text);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].substr(0, 50), std::string(" DIST.  =      5.000 [mm]   \n") + " ANGOLO =     53.130 ");
  EXPECT_EQ(m[1].substr(0, 20), " ANGOLO =   -340.000");
}

// The query: a pick in the scheme gives its coordinates; a time typed in the diagram
// area gives the interpolated values, here at a record of the crank.
TEST_F(Coupler, QueryInTheSchemeAndInTheDiagrams) {
  crank(2 * PI, 1.0, 0.05);
  window_at(0, 0);
  link(1, 2);
  point(20, 0);
  keys("?");
  // The pointer in whole-screen fractions: first in the scheme, then the left diagram.
  typed_pick('K', 0, 0.5f, 0.9f);
  typed_pick('T', 0, 0.2f, 0.1f);
  answer("0.25");
  keys("\x1b");
  keys("G");
  EXPECT_TRUE(run_b());
  bool pos = false, val = false;
  for (const auto& s : platform::script_ui().shown) {
    if (s.text.rfind(" POSIZIONE PUNTO : X= ", 0) == 0) pos = true;
    if (s.text.rfind("TEMPO = ", 0) == 0) {
      val = true;
      // At a quarter turn the point is at (0, 20) and R = 20.
      EXPECT_NE(s.text.find("XT  = "), std::string::npos);
      const auto at = [&](const char* k) { return std::stod(s.text.substr(s.text.find(k) + 6, 18)); };
      EXPECT_NEAR(at("XT  = "), 0, 1e-3);
      EXPECT_NEAR(at("YT  = "), 20, 1e-3);
      EXPECT_NEAR(at("R   = "), 20, 1e-2);
    }
  }
  EXPECT_TRUE(pos);
  EXPECT_TRUE(val);
}

// I with 299 nodes: the point becomes node 300 of the link, the results are no
// longer valid and the command leaves for the main loop.
TEST_F(Coupler, NodeInsertion) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  // Nodes 6 to 299 frame points on the frame hinge: 299 nodes, the model still builds.
  for (int i = 6; i <= 299; ++i) node(i, 0, 0, 1);
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  CINEMATICA_OK = true;
  window_at(50, 40);
  const int n = DATAB.NNODI(1) + 1;
  ASSERT_EQ(n, 300);
  link(2, 3);
  point(60, 50);
  keys("I");
  EXPECT_TRUE(run_b());
  EXPECT_FALSE(CINEMATICA_OK);
  ASSERT_EQ(DATAB.NNODI(1), n);
  EXPECT_EQ(DATAB.KOD(n, 1), 7);
  EXPECT_EQ(DATAB.ELEM(n, 1), 3);
  EXPECT_EQ(DATAB.XM(n, 1), 60.0f);
  EXPECT_EQ(DATAB.YM(n, 1), 50.0f);
  EXPECT_TRUE(MODELLO_OK);
}

// A model that cannot be rebuilt with the new node (here 299 nodes of which too many
// need vectors): the node is removed again; with 300 nodes the message and nothing
// changes.
TEST_F(Coupler, NodeInsertionRefused) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  DATAB.NNODI(1) = 299;
  for (int i = 6; i <= 299; ++i) {
    DATAB.KOD(i, 1) = 7;
    DATAB.ELEM(i, 1) = 3;
    DATAB.XM(i, 1) = DATAB.XM(5, 1);
    DATAB.YM(i, 1) = DATAB.YM(5, 1);
  }
  link(2, 3);
  point(60, 50);
  keys("I");
  EXPECT_TRUE(run_b());
  EXPECT_TRUE(shown_has("Numero di vettori troppo elevato"));
  EXPECT_EQ(DATAB.NNODI(1), 299);
  EXPECT_EQ(DATAB.KOD(300, 1), 0);
  EXPECT_FALSE(CINEMATICA_OK);

  fb::run(2 * fb::PI, 1.0, 0.1);
  DATAB.NNODI(1) = 300;
  link(2, 3);
  point(60, 50);
  keys("I");
  keys("G");
  platform::script_ui().shown.clear();
  EXPECT_TRUE(run_b());
  EXPECT_TRUE(shown_has("ERRORE -> TROPPI NODI "));
  EXPECT_EQ(DATAB.NNODI(1), 300);
  EXPECT_TRUE(CINEMATICA_OK);
}

// A result file that cannot be opened: the message, every unit closed, back to the
// trajectories with the mechanism kept.
TEST_F(Coupler, MissingFileGoesBackToTheTrajectories) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  fs::remove(NOMESVA.str());
  EXPECT_FALSE(run_b());
  EXPECT_TRUE(shown_has(" ERRORE NELL\"APERTURA DI \"SOLVA.DAT\""));
  for (int u : {1, 2, 3, 4, 8, 10, 11}) EXPECT_FALSE(ISOPEN_U(u)) << u;
  EXPECT_EQ(DATAB.NNODI(1), 5);
}

// The unknowns' records cannot be read: the message, every unit closed, back to the
// trajectories.
TEST_F(Coupler, UnknownsReadFailureGoesBackToTheTrajectories) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  {
    std::ofstream f(NOMESVA.str(), std::ios::binary | std::ios::trunc);
    // A record cut short: its length says more than the file holds.
    const int32_t n = 400;
    const float t = 0;
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(&t), 4);
  }
  link(2, 3);
  EXPECT_FALSE(run_b());
  EXPECT_TRUE(shown_has(" errore lettura file SOLVA.DAT"));
  for (int u : {1, 2, 3, 4, 8, 10, 11}) EXPECT_FALSE(ISOPEN_U(u)) << u;
  EXPECT_EQ(DATAB.NNODI(1), 5);
}

// A point at rest (the frame hinge) and a single step: zero ranges are drawn and
// plotted over unit ranges.
TEST_F(Coupler, PointAtRestAndASingleStep) {
  for (double tmax : {1.0, 0.0}) {
    SCOPED_TRACE(tmax);
    crank(2 * PI, tmax, 0.05);
    window_at(0, 0);
    link(1, 2);
    point(0, 0);
    keys("P");
    platform::script_ui().file_answers.push_back((dir / "rest.plt").string());
    keys("G");
    EXPECT_TRUE(run_b());
    const auto r = pbie();
    ASSERT_FALSE(r.empty());
    for (const auto& x : r) EXPECT_EQ(x[4], 0.0f);
    EXPECT_EQ(BIELLA.EST.RMAX, 0.0f);
    EXPECT_FALSE(lines((dir / "rest.plt").string()).empty());
  }
}

// The page: title and scale label where they belong, the base point's markers only
// with a base point, the page ended.
TEST_F(Coupler, PageWithAndWithoutBasePoint) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  link(2, 3);
  point_node(5);
  keys("P");
  platform::script_ui().file_answers.push_back((dir / "a.plt").string());
  keys("B");
  point_node(3);
  keys("P");
  platform::script_ui().file_answers.push_back((dir / "b.plt").string());
  keys("G");
  EXPECT_TRUE(run_b());
  for (const char* f : {"a.plt", "b.plt"}) {
    SCOPED_TRACE(f);
    auto l = lines((dir / f).string());
    for (auto& x : l)
      if (!x.empty() && x.back() == '\r') x.pop_back();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back().substr(0, 2), "\x1b.");
    const hpgl::Plot p = hpgl::read(l);
    auto label = [&](std::string_view s) -> const hpgl::Label* {
      for (const auto& x : p.labels)
        if (x.text.rfind(s, 0) == 0) return &x;
      return nullptr;
    };
    const hpgl::Label* t = label("     VARLO  --  SCHEMA CINEMATICO DEL MECCANISMO -- ");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR((t->x - 40) / 4.02, -80, 1.0);
    EXPECT_NEAR((t->y - 240) / 4.02, 1810, 1.0);
    const hpgl::Label* s = label(" Scala  1: ");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR((s->x - 40) / 4.02, 1145, 1.0);
    EXPECT_NEAR((s->y - 240) / 4.02, 1770, 1.0);
    const bool base = std::string(f) == "b.plt";
    EXPECT_EQ(label("Posizione punto base: X=") != nullptr, base);
    // Point markers: a pen-down stroke of 4 plotter units.
    int marks = 0;
    for (const auto& g : p.segs)
      if (std::fabs(g.len() - 4) < 0.5) ++marks;
    if (base)
      EXPECT_GE(marks, 4 * 21);
    else
      EXPECT_LT(marks, 21);
  }
}

// T's key B opens the command; its T comes back to the trajectories.
TEST_F(Coupler, TrajectoriesKeyB) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  keys("B");
  link(2, 3);
  point_node(5);
  keys("T");
  keys("G");
  PLOT0D();
  EXPECT_EQ(pbie().size(), 21u);
  EXPECT_FALSE(shown_has("non ancora disponibile"));
  EXPECT_FALSE(ISOPEN_U(2));
}
