// Radius of curvature: a crank point against the circle it runs on, the coupler point
// of the four-bar against |v|^3 / |v x a| of the closed form, a slider on a line, a
// grounded node, and the printed table of the diagram.
#include "diagrams/raggioc.h"

#include "fourbar.h"

using namespace dfx;

namespace {
// Radius and centre of the path of a point from its rates.
void curvatura(double x, double y, double vx, double vy, double ax, double ay, double& r, double& xc, double& yc) {
  const double d = vx * ay - vy * ax, v2 = vx * vx + vy * vy;
  r = std::pow(v2, 1.5) / std::fabs(d);
  xc = x - vy * v2 / d;
  yc = y + vx * v2 / d;
}
}  // namespace

TEST_F(Dir, CrankPointRunsOnItsCircleAboutTheHinge) {
  crank(2 * PI, 1.0, 0.05);
  window_at(0, 0);
  typed_pick('K', 2);
  keys("G");
  bool ret = false;
  RAGGIOC(ret);
  EXPECT_TRUE(ret);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 21u);
  for (const auto& r : va) {
    ASSERT_EQ(r.size(), 6u);
    EXPECT_NEAR(r[3], R, 1e-3);
    EXPECT_NEAR(r[4], 0, 1e-3);
    EXPECT_NEAR(r[5], 0, 1e-3);
  }
  for (int u : {1, 2, 3, 10}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

TEST_F(Dir, CouplerPointMatchesTheClosedForm) {
  const double w = 2 * PI;
  fb::run(w, 1.0, 0.02);
  window_at(50, 40);
  typed_pick('K', 5);
  keys("T");
  bool ret = true;
  RAGGIOC(ret);
  EXPECT_FALSE(ret);  // T of the diagram: back to the trajectories
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 51u);
  for (const auto& r : va) {
    const double t = r[0];
    double vx, ax, vy, ay;
    fb::rates([&](double u) { return fb::pos(w * u).x[4]; }, t, vx, ax);
    fb::rates([&](double u) { return fb::pos(w * u).y[4]; }, t, vy, ay);
    const fb::Pos p = fb::pos(w * t);
    double rho, xc, yc;
    curvatura(p.x[4], p.y[4], vx, vy, ax, ay, rho, xc, yc);
    if (rho > 1000) continue;  // near an inflection
    EXPECT_NEAR(r[3], rho, 1e-3 * rho) << t;
    EXPECT_NEAR(r[4], xc, 1e-3 * rho) << t;
    EXPECT_NEAR(r[5], yc, 1e-3 * rho) << t;
  }
}

// A point moving on a straight line: radius 0, its own position as centre.
TEST_F(Dir, PointOnALineHasNoRadius) {
  node(1, 0, 0, 1);
  node(2, 10, 0, 4, 1);
  std::vector<Step> steps;
  for (int k = 0; k <= 10; ++k) {
    Step s;
    s.t = 0.1f * float(k);
    s.x = {0, 10 + 5 * s.t * s.t};
    s.y = {0, 0};
    s.vx = {0, 10 * s.t};
    s.vy = {0, 0};
    s.ax = {0, 10};
    s.ay = {0, 0};
    steps.push_back(s);
  }
  write_results(steps, 0);
  TFINE_RIS = 1.0f;
  window_at(10, 0);
  typed_pick('K', 1);  // a frame node: refused, asked again
  typed_pick('K', 2);
  keys("G");
  bool ret = false;
  RAGGIOC(ret);
  EXPECT_TRUE(shown_has(" ERRORE NODO A TERRA "));
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 11u);
  for (const auto& r : va) {
    EXPECT_EQ(r[3], 0.0f);
    EXPECT_EQ(r[4], r[1]);
    EXPECT_EQ(r[5], r[2]);
  }
}

// L with 5: the heading and records 5, 10, ... in F11.3.
TEST_F(Dir, RadiusTableListsEveryFifthRecord) {
  crank(2 * PI, 1.0, 0.05);
  window_at(0, 0);
  typed_pick('K', 2);
  keys("L");
  answer("5");
  keys("\x1b");
  keys("G");
  bool ret = false;
  RAGGIOC(ret);
  const auto l = lines(NOMESTAM.str());
  ASSERT_EQ(l.size(), 9u + 4u);
  EXPECT_EQ(l[0].substr(0, 16), " TITOLO LAVORO: ");
  EXPECT_NE(l[3].find(" analisi raggio di curvatura del nodo :"), std::string::npos);
  const auto va = records(NOMEVA.str());
  for (int i = 0; i < 4; ++i) {
    const auto& r = va[std::size_t(5 * (i + 1) - 1)];
    std::string s = " ";
    for (float v : r) s += fio::fmt_f(v, 11, 3);
    EXPECT_EQ(l[std::size_t(9 + i)], s);
  }
}

// A positions file that cannot be opened: the message, back to the trajectories.
TEST_F(Dir, MissingPositionsGoBackToTheTrajectories) {
  crank(2 * PI, 1.0, 0.05);
  fs::remove(NOMEXY.str());
  bool ret = true;
  RAGGIOC(ret);
  EXPECT_FALSE(ret);
  EXPECT_TRUE(shown_has(" ERRORE NELL\"APERTURA DI \"XY.DAT\""));
  for (int u : {2, 10}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}

// S: a minimum time below the first record and a maximum above the last result are
// asked again (every answer below is taken, none left over).
TEST_F(Dir, ScaleDialogsAskAgainOutsideTheResults) {
  crank(2 * PI, 1.0, 0.05);
  window_at(0, 0);
  typed_pick('K', 2);
  keys("S");
  for (const char* v : {"100", "0", "-1", "0.2", "5", "0.8"}) answer(v);
  keys("G");
  bool ret = false;
  RAGGIOC(ret);
  EXPECT_TRUE(ret);
}

// Z: two points 0.4 s apart make the diagram's time range; points closer than 0.01 s
// or 0.001 mm change nothing. The range shows in the query of a later time, which is
// moved to its end.
TEST_F(Dir, ZoomSetsTheTimeRangeUnlessThePointsAreTooClose) {
  struct Case {
    float t1, r1, t2, r2;
    const char* shown;  // time of the query at 0.9 s
  } cases[] = {
      {0.6f, 30, 0.2f, 10, "   0.600000    "},
      {0.3f, 10, 0.305f, 30, "   0.900000    "},
      {0.2f, 10, 0.6f, 10.0005f, "   0.900000    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t2);
    fio::close_all();
    platform::script_ui().reset();
    crank(2 * PI, 1.0, 0.05);
    window_at(0, 0);
    typed_pick('K', 2);
    keys("Z");
    typed_pick('K', 0, c.t1, c.r1);
    typed_pick('K', 0, c.t2, c.r2);
    keys("?T");
    answer("0.9");
    keys("\x1b");
    keys("G");
    bool ret = false;
    RAGGIOC(ret);
    EXPECT_TRUE(ret);
    EXPECT_TRUE(shown_has(std::string(" TEMPO  = ") + c.shown + " [sec]"));
  }
}

// A path of radius 200000 mm (speed 100 mm/s, normal acceleration 0.05 mm/s^2): the
// records keep it, the diagram gets 100000 as its largest radius (the default of the
// scale dialog).
TEST_F(Dir, LargestRadiusIsHandedOnAsAHundredThousand) {
  node(1, 0, 0, 1);
  node(2, 10, 0, 4, 1);
  std::vector<Step> steps;
  for (int k = 0; k <= 10; ++k) {
    Step s;
    s.t = 0.1f * float(k);
    s.x = {0, 10 + 100 * s.t};
    s.y = {0, 0};
    s.vx = {0, 100};
    s.vy = {0, 0};
    s.ax = {0, 0};
    s.ay = {0, 0.05f};
    steps.push_back(s);
  }
  write_results(steps, 0);
  TFINE_RIS = 1.0f;
  window_at(10, 0);
  typed_pick('K', 2);
  keys("S");
  cancel();
  keys("G");
  bool ret = false;
  RAGGIOC(ret);
  const auto va = records(NOMEVA.str());
  ASSERT_EQ(va.size(), 11u);
  for (const auto& r : va) EXPECT_NEAR(r[3], 200000.0f, 1.0f);
  const auto& d = platform::script_ui().dialogs;
  ASSERT_FALSE(d.empty());
  std::string testo;
  for (const auto& c : d.back().at_start)
    if (c.id == ID_VALORE) testo = c.text;
  EXPECT_EQ(std::stof(testo), 100000.0f) << testo;
}

// L with 0 or -1: every record.
TEST_F(Dir, RadiusTableWithZeroOrNegativeStrideListsEveryRecord) {
  for (const char* n : {"0", "-1"}) {
    SCOPED_TRACE(n);
    fio::close_all();
    crank(2 * PI, 1.0, 0.05);
    window_at(0, 0);
    typed_pick('K', 2);
    keys("L");
    answer(n);
    keys("\x1b");
    keys("G");
    bool ret = false;
    RAGGIOC(ret);
    const auto l = lines(NOMESTAM.str());
    ASSERT_EQ(l.size(), 9u + 21u);
    EXPECT_EQ(l[9].substr(0, 12), fio::fmt_f(0.0, 12, 3));
    EXPECT_EQ(l[29].substr(0, 12), fio::fmt_f(1.0, 12, 3));
  }
}
