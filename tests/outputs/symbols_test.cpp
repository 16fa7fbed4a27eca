// The plotted scheme: links, drivers, node symbols and numbers, read back from the
// plot file by an independent reader.
#include <cmath>

#include "../model/mech_fixtures.h"
#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "hpgl_reader.h"
#include "ofx.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/scheme/symbols.h"

using namespace ofx;

namespace {

constexpr double U = 40;  // plotter units per mm of the drawing below
constexpr double PI = 3.14159265358979323846;

class Scheme : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    fx::clear_all();
    // Screen window 150 mm high: the symbol unit D is 1 mm.
    SWINDO(0, 1, 0, 1);
    DWINDO(-50, 250, -50, 100);
  }
  void TearDown() override {
    fx::clear_all();
    Dir::TearDown();
  }
  // The drawing on a window of 40 units a millimetre, origin at (-50, -50) mm.
  template <class F>
  hpgl::Plot plot(F f, std::vector<std::string>* raw = nullptr) {
    const auto l = page(
        [&] {
          UWIND(-50, 1000, -50, 1000);
          f();
        },
        0, 40000, 0, 40000);
    if (raw) *raw = l;
    return hpgl::read(l);
  }
  static double px(double x) { return (x + 50) * U; }
  static double py(double y) { return (y + 50) * U; }
};

// A four-bar: frame hinges 1 (0,0) and 4 (100,0), crank 1-2 of 40 up the y axis,
// coupler 2-3, rocker 3-4; the crank driven at node 2.
void four_bar() {
  fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
  fx::driver(1, 1, 2);
}

bool has_seg(const hpgl::Plot& p, double x0, double y0, double x1, double y1, int pen, double tol = 1.0) {
  for (const auto& s : p.segs) {
    if (s.pen != pen) continue;
    const bool ab = std::fabs(s.x0 - x0) <= tol && std::fabs(s.y0 - y0) <= tol && std::fabs(s.x1 - x1) <= tol &&
                    std::fabs(s.y1 - y1) <= tol;
    const bool ba = std::fabs(s.x1 - x0) <= tol && std::fabs(s.y1 - y0) <= tol && std::fabs(s.x0 - x1) <= tol &&
                    std::fabs(s.y0 - y1) <= tol;
    if (ab || ba) return true;
  }
  return false;
}

}  // namespace

TEST_F(Scheme, LinksNumbersDriverAndFrameSymbols) {
  four_bar();
  const auto p = plot([] { RIDIPL(3, false, 1); });
  EXPECT_FLOAT_EQ(DIMSIMB, 1.0f);
  EXPECT_EQ(p.pens, (std::vector<int>{6, 1, 2, 5}));
  // One number per node.
  std::vector<std::string> t;
  for (const auto& l : p.labels) t.push_back(l.text);
  EXPECT_EQ(t, (std::vector<std::string>{"1", "2", "3", "4"}));
  // Every link as one segment between its nodes.
  const double n[4][2] = {{0, 0}, {0, 40}, {80, 60}, {100, 0}};
  for (int i = 1; i < 4; ++i)
    EXPECT_TRUE(has_seg(p, px(n[i - 1][0]), py(n[i - 1][1]), px(n[i][0]), py(n[i][1]), 1)) << i;
  // The frame triangles under the two frame hinges.
  for (int i : {0, 3}) {
    const double x = px(n[i][0]), y = py(n[i][1]);
    EXPECT_TRUE(has_seg(p, x, y, x - 1.7 * U, y - 3.4 * U, 5)) << i;
    EXPECT_TRUE(has_seg(p, x - 1.7 * U, y - 3.4 * U, x + 1.7 * U, y - 3.4 * U, 5)) << i;
  }
  // The crank's arc: radius 0.75 of the crank about its pivot, half-span atan(4D/R).
  const double r = 0.75 * 40, de = std::atan(4 / r);
  EXPECT_TRUE(has_seg(p, px(0), py(0), px(0), py(40), 2));
  int arc = 0;
  for (const auto& s : p.segs) {
    if (s.pen != 2) continue;
    const double d0 = std::hypot(s.x0 - px(0), s.y0 - py(0)), d1 = std::hypot(s.x1 - px(0), s.y1 - py(0));
    if (std::fabs(d0 - r * U) < 1.5 && std::fabs(d1 - r * U) < 1.5) {
      ++arc;
      for (double a : {std::atan2(s.y0 - py(0), s.x0 - px(0)), std::atan2(s.y1 - py(0), s.x1 - px(0))})
        EXPECT_LE(std::fabs(a - PI / 2), de + 1e-3);
    }
  }
  EXPECT_EQ(arc, 6);
}

TEST_F(Scheme, MovingPartsOnlyAndEmptyLevel) {
  four_bar();
  const auto p = plot([] { RIDIPL(3, true, 3); });
  EXPECT_TRUE(p.labels.empty());
  EXPECT_EQ(p.pens, (std::vector<int>{3, 5}));
  for (const auto& s : p.segs) EXPECT_NE(s.pen, 2);
  // Hinges 2 and 3 keep their hexagons (6 chords each), the frame's symbols go.
  int pen5 = 0;
  for (const auto& s : p.segs) pen5 += s.pen == 5;
  EXPECT_EQ(pen5, 12);
  fx::clear_all();
  std::vector<std::string> raw;
  plot([] { RIDIPL(3, false, 1); }, &raw);
  EXPECT_TRUE(raw.empty());
}

TEST_F(Scheme, SliderPieceAlongItsSlideIsCranked) {
  struct Case {
    double a;  // direction of the piece from the slider, rad
    bool cranked;
  } cases[] = {{0.010, true}, {0.011, false}, {PI - 0.010, true}, {0.2, false}};
  for (const Case& c : cases) {
    // Slider 2 on the link 3-4 along x; the piece from node 1 at angle a from it.
    fx::nodes({{float(50 * std::cos(c.a)), float(50 * std::sin(c.a)), 4},
               {0, 0, 6, 1, 3},
               {0, -20, 1},
               {100, -20, 4, 1}});
    DIMSIMB = 1;
    const auto p = plot([] { DISEPL2(2); });
    EXPECT_EQ(p.segs.size(), c.cranked ? 4u : 1u) << c.a;
    if (c.cranked) {
      // 3D back from the far node, 2D aside, then to the slider.
      const double ux = std::cos(c.a), uy = std::sin(c.a);
      const double ox = px(50 * ux), oy = py(50 * uy);
      EXPECT_NEAR(p.segs[0].x1, ox - 3 * U * ux, 1.0);
      EXPECT_NEAR(p.segs[0].y1, oy - 3 * U * uy, 1.0);
      EXPECT_NEAR(p.segs.back().x1, px(0), 1.0);
      EXPECT_NEAR(p.segs.back().y1, py(0), 1.0);
    }
  }
}

TEST_F(Scheme, LinearDriverShortArrowOrCylinder) {
  struct Case {
    float len;  // distance of the driver's nodes, in D
    std::size_t segs;
  } cases[] = {{3.9f, 5}, {4.0f, 7}};
  for (const Case& c : cases) {
    // Carriage 3 on the link 1-2 along x, driven from frame hinge 1.
    fx::nodes({{0, 0, 1}, {100, 0, 8, 1}, {c.len, 0, 5, 0, 1}});
    fx::driver(1, 2, 3, 1);
    DIMSIMB = 1;
    const auto p = plot([] { PLOCAR(1); });
    EXPECT_EQ(p.segs.size(), c.segs) << c.len;
    if (c.segs == 5) {
      // Up 2D from the carriage, then 5D along the link.
      EXPECT_TRUE(has_seg(p, px(c.len), py(0), px(c.len), py(2), 5));
      EXPECT_TRUE(has_seg(p, px(c.len), py(2), px(c.len + 5), py(2), 5));
    }
  }
}

TEST_F(Scheme, ArcsAndMarkedPolylines) {
  const auto p = plot([] { CERCH2(0, 0, 10, 0, float(-PI / 2), -4); });
  ASSERT_EQ(p.segs.size(), 4u);
  // Clockwise from angle 0 to -90 degrees.
  EXPECT_NEAR(p.segs[0].x0, px(10), 1);
  EXPECT_NEAR(p.segs[3].y1, py(-10), 1);
  EXPECT_LT(p.segs[1].y1, p.segs[0].y1);
  std::vector<std::string> raw;
  plot(
      [] {
        bool first = true;
        PTRAC1(0, 0, first, true, "S");
        EXPECT_FALSE(first);
        PTRAC1(10, 0, first, false, "S");
        PTRAC1(10, 10, first, true, "Sx");
      },
      &raw);
  EXPECT_EQ(raw, (std::vector<std::string>{"PU2000,2000", "PD2400,2000", "PD2400,2400", std::string("LBS") + ETX,
                                           "PU2400,2400"}));
}

TEST_F(Scheme, CoincidentNodesGetOneNumberAndOneSymbolButEachItsPiece) {
  // Nodes 2, 3 and 5 at one point (chain 2 -> 3 -> 5); links 1-2, 3-4 and 5-6.
  fx::nodes({{0, 0, 1},
             {0, 40, 4, 1, 0, 3},
             {0, 40, 4, 0, 0, 5},
             {80, 60, 4, 1},
             {0, 40, 4, 0},
             {100, 0, 1, 1}});
  const auto p = plot([] { RIDIPL(3, false, 1); });
  std::vector<std::string> t;
  for (const auto& l : p.labels) t.push_back(l.text);
  EXPECT_EQ(t, (std::vector<std::string>{"1", "4", "2", "6"}));
  EXPECT_TRUE(has_seg(p, px(0), py(0), px(0), py(40), 1));
  EXPECT_TRUE(has_seg(p, px(0), py(40), px(80), py(60), 1));
  EXPECT_TRUE(has_seg(p, px(0), py(40), px(100), py(0), 1));
  // One hexagon at the shared point: 6 chords of radius D/1.5 about it.
  int chords = 0;
  for (const auto& s : p.segs)
    if (s.pen == 5 && std::fabs(std::hypot(s.x0 - px(0), s.y0 - py(40)) - U / 1.5) < 1.5 &&
        std::fabs(std::hypot(s.x1 - px(0), s.y1 - py(40)) - U / 1.5) < 1.5)
      ++chords;
  EXPECT_EQ(chords, 6);
}

TEST_F(Scheme, RelativeDriverAtAJointOrBetweenSeparateLinks) {
  struct Case {
    const char* what;
    std::vector<fx::N> nodes;
    int n1, n2;
    std::size_t segs;  // arcs of 10 chords, the connecting line, the arrowhead
  } cases[] = {
      {"joint", {{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}}, 2, 3, 13},
      {"separate", {{0, 0, 1}, {0, 40, 4, 1}, {100, 0, 1}, {100, 40, 4, 1}}, 2, 4, 24},
  };
  for (const Case& c : cases) {
    fx::clear_all();
    int i = 0;
    for (const auto& n : c.nodes) {
      ++i;
      DATAB.XM(i, 1) = n.x;
      DATAB.YM(i, 1) = n.y;
      DATAB.KOD(i, 1) = n.kod;
      DATAB.IPEN(i, 1) = n.ipen;
    }
    DATAB.NNODI(1) = i;
    fx::driver(1, 3, c.n1, c.n2);
    DIMSIMB = 1;
    const auto p = plot([] { PLOINP(1); });
    EXPECT_EQ(p.segs.size(), c.segs) << c.what;
  }
}
