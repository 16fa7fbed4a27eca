// Plotter windows, the pen-movement emitter and the clipping of segments.
#include <random>

#include "ofx.h"
#include "outputs/plotter/plotdraw.h"

using namespace ofx;

namespace {

// An A3 page as PINIT leaves it: origin 0, 280; page 4000 x 2650.
void a3() {
  HPGL.IPX0 = 0;
  HPGL.IPY0 = 280;
  HPGL.UW = 4000;
  HPGL.UH = 2650;
}

// Liang-Barsky: the part of the segment inside the rectangle, false when none.
bool liang_barsky(double& x0, double& y0, double& x1, double& y1, double xmin, double xmax, double ymin,
                  double ymax) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = ax;
  y0 = ay;
  return true;
}

}  // namespace

TEST_F(Dir, WindowOnA3Page) {
  a3();
  const auto l = page([] { PWIND(130, 2500, 20, 1500); });
  EXPECT_EQ(l, std::vector<std::string>{"IW523,360,10573,6390"});
  EXPECT_EQ(HPGL.IWXMIN, 523);
  EXPECT_EQ(HPGL.IWXMAX, 10573);
  EXPECT_EQ(HPGL.IWYMIN, 360);
  EXPECT_EQ(HPGL.IWYMAX, 6390);
  int x1, x2, y1, y2;
  PSEEDW(x1, x2, y1, y2);
  EXPECT_EQ(x1, 130);
  EXPECT_EQ(x2, 2630);
  EXPECT_EQ(y1, 89);
  EXPECT_EQ(y2, 1589);
  // Scales for the page's user window: plotter units per tenth of a millimetre.
  EXPECT_NEAR(HPGL.SX, 2500 * 4.02 / 4000, 1e-5);
  EXPECT_NEAR(HPGL.SY, 1500 * 4.02 / 2650, 1e-5);
}

TEST_F(Dir, WideningKeepsEqualScales) {
  HPGL.IWXMIN = 0;
  HPGL.IWXMAX = 16080;
  HPGL.IWYMIN = 280;
  HPGL.IWYMAX = 10933;
  float x0 = 0, w = 1000, y0 = 0, h = 1000;
  RWINDP(x0, w, y0, h);
  EXPECT_NEAR(x0, -254.717, 1e-3);
  EXPECT_NEAR(w, 1509.434, 1e-3);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(h, 1000);
  EXPECT_NEAR(HPGL.SX, 10.653, 1e-3);
  EXPECT_NEAR(HPGL.SY, 10.653, 1e-3);
  // Data wider than the window: the height grows, centred.
  x0 = 0, w = 3000, y0 = 100, h = 1000;
  RWINDP(x0, w, y0, h);
  EXPECT_EQ(w, 3000);
  EXPECT_NEAR(h, 3000 * 10653.0 / 16080, 1e-2);
  EXPECT_NEAR(y0 + h / 2, 600, 1e-2);
  EXPECT_NEAR(HPGL.SX, HPGL.SY, 1e-4);
  // A zero extent in UWIND keeps that axis's scale.
  const float sy = HPGL.SY;
  UWIND(0, 100, 0, 0);
  EXPECT_NEAR(HPGL.SX, 160.8, 1e-3);
  EXPECT_EQ(HPGL.SY, sy);
}

TEST_F(Dir, FrameOfTheWindowIsOneLineOfFixedColumns) {
  const auto l = page([] { PRIQUADRO(); }, 0, 16080, 280, 10933);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0],
            "PU,PA     0,   280PDPA     0, 10933 16080, 10933 16080,   280     0,   280;");
  EXPECT_EQ(l[0].size(), 75u);
  EXPECT_EQ(HPGL.IMODO, 0);
  EXPECT_EQ(HPGL.PX, 0);
  EXPECT_EQ(HPGL.PY, 280);
}

TEST_F(Dir, EmitterCases) {
  struct Case {
    const char* what;
    int mode;                  // IMODO at the start
    double px, py;             // tracked position at the start
    std::vector<int> moves;    // triples: x, y, 0 up / 1 down
    std::vector<std::string> out;
    double ex, ey;             // tracked position at the end
  } cases[] = {
      {"inside", 0, 100, 100, {200, 200, 1}, {"PD200,200"}, 200, 200},
      {"enters from the left", 0, -100, 500, {500, 500, 1}, {"Pu0,500", "PD500,500"}, 500, 500},
      {"leaves on the right", 0, 500, 500, {1500, 500, 1}, {"Pu500,500", "PD1000,500"}, 1500, 500},
      {"relative, leaves", 1, 500, 500, {1000, 0, 1}, {"PA", "Pu500,500", "PR", "PD500,0"}, 1500, 500},
      {"up outside, then down", 0, 0, 0, {1200, 10, 0, 800, 10, 1}, {"Pu1000,10", "PD800,10"}, 800, 10},
      {"up outside only", 0, 0, 0, {1200, 10, 0}, {}, 1200, 10},
      {"relative up", 1, 100, 100, {50, 50, 0}, {"PA", "PU150,150", "PR"}, 150, 150},
      {"on the edge", 0, 0, 0, {1000, 0, 1}, {"PD1000,0"}, 1000, 0},
      {"past a corner", 0, 900, 1200, {1200, 900, 1}, {}, 1200, 900},
  };
  for (const Case& c : cases) {
    const auto l = page([&] {
      HPGL.IMODO = c.mode;
      HPGL.PX = c.px;
      HPGL.PY = c.py;
      for (std::size_t k = 0; k + 2 < c.moves.size() + 1; k += 3)
        XYPLT(c.moves[k], c.moves[k + 1], c.moves[k + 2] ? "PD" : "PU");
    });
    EXPECT_EQ(l, c.out) << c.what;
    EXPECT_EQ(HPGL.PX, c.ex) << c.what;
    EXPECT_EQ(HPGL.PY, c.ey) << c.what;
    EXPECT_EQ(HPGL.IMODO, c.mode) << c.what;
  }
}

TEST_F(Dir, ClipAgreesWithLiangBarsky) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> u(-500, 1500);
  const double xmin = 0, xmax = 1000, ymin = 200, ymax = 800;
  int accepted = 0;
  for (int k = 0; k < 10000; ++k) {
    double x0 = u(rng), y0 = u(rng), x1 = u(rng), y1 = u(rng);
    if (k % 10 == 0) y1 = y0;  // some horizontal and vertical segments
    if (k % 10 == 1) x1 = x0;
    double a0 = x0, b0 = y0, a1 = x1, b1 = y1;
    const bool lb = liang_barsky(a0, b0, a1, b1, xmin, xmax, ymin, ymax);
    double c0 = x0, d0 = y0, c1 = x1, d1 = y1;
    const int r = CLIP(c0, d0, c1, d1, xmin, xmax, ymin, ymax);
    // A segment touching the window at one point only may go either way.
    if (lb && std::hypot(a1 - a0, b1 - b0) < 1e-9) continue;
    ASSERT_EQ(r != -1, lb) << x0 << "," << y0 << " " << x1 << "," << y1;
    if (r == -1) {
      EXPECT_EQ(c0, x0);
      EXPECT_EQ(d1, y1);
      continue;
    }
    ++accepted;
    EXPECT_NEAR(c0, a0, 1e-6);
    EXPECT_NEAR(d0, b0, 1e-6);
    EXPECT_NEAR(c1, a1, 1e-6);
    EXPECT_NEAR(d1, b1, 1e-6);
    if (r == 0) {
      EXPECT_TRUE(c0 == x0 && d0 == y0 && c1 == x1 && d1 == y1);
    }
  }
  EXPECT_GT(accepted, 1000);
}

TEST_F(Dir, NumbersOfMoreThanFiveDigitsAreWrittenWhole) {
  // A window set beyond the paper: its numbers and the moves inside it come out whole.
  HPGL.IPX0 = 100000;
  HPGL.IPY0 = 0;
  HPGL.UW = 100;
  HPGL.UH = 100;
  const auto l = page([] {
    PWIND(0, 100, 0, 100);
    XYPLT(100200, 300, "PU");
  });
  EXPECT_EQ(l, (std::vector<std::string>{"IW100000,0,100402,402", "PU100200,300"}));
}
