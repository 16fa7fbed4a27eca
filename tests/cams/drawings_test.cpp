// The follower sketch, the dimensions, the follower at a profile point, and the stress
// diagrams of the second window, on a recording device.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "../graphics/recorder.h"
#include "app/frame.h"
#include "app/scratch.h"
#include "cams/cedent.h"
#include "cams/disegnaced.h"
#include "cams/sollecit.h"
#include "cams/spinta.h"
#include "cfx.h"
#include "diagrams/grafcin.h"
#include "kinetostatics/grafforze.h"
#include "graphics/primitives.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/runtime.h"

using namespace cfx;

namespace {

struct Punto {
  double x, y;
};

// Centre of the circle drawn by chords of colour C and radius RHO near (X, Y).
bool cerchio_in(const Registratore& reg, int c, double rho, double x, double y, double tol) {
  int n = 0;
  for (const Segmento& s : reg.segmenti)
    if (s.colore == c && std::fabs(std::hypot(s.x1 - x, s.y1 - y) - rho) < tol &&
        std::fabs(std::hypot(s.x2 - x, s.y2 - y) - rho) < tol)
      ++n;
  return n >= 10;
}

}  // namespace

class Drawings : public Dir, public ConRegistratore {
 protected:
  void SetUp() override {
    Dir::SetUp();
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    reset_windows();
  }
  void TearDown() override {
    reset_windows();
    platform::set_focus_unit(0);
    Dir::TearDown();
  }
  std::string etichette() const {
    std::string t;
    for (const Scritta& s : reg.scritte) t += s.testo.substr(0, s.testo.find('\0')) + std::to_string(s.colore) + " ";
    return t;
  }
};

TEST_F(Drawings, SketchOfEveryKind) {
  struct Caso {
    int kind;
    bool alt;
    std::string labels;
    bool roller;
  };
  const Caso casi[] = {
      {1, false, "T15 E15 AT15 D3 ", true},     {2, false, "AT15 AP15 T15 ", false},
      {3, false, "T15 B15 AT15 AB15 D3 ", true}, {4, false, "T15 AT15 AB15 D3 ", false},
      {0, false, "T15 E15 AT15 D3 ", true},     {0, true, "T15 B15 AT15 AB15 D3 ", true},
      {-2, false, "T15 AT15 AB15 D3 ", false},  {7, false, "T15 AT15 AB15 D3 ", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.kind * 10 + c.alt);
    reg.pulisci();
    DISEGNACED(c.kind, c.alt);
    EXPECT_EQ(etichette(), c.labels);
    // The roller of radius 15 about C, in contact with the nose at K.
    EXPECT_EQ(cerchio_in(reg, 2, 15, -49.96, 72.59, 0.02), c.roller);
    // The flat faces lie on the contact point K of the nose.
    bool k = false;
    for (const Segmento& s : reg.segmenti) {
      if (s.colore != 2) continue;
      const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::hypot(dx, dy);
      const double u = ((-44.48 - s.x1) * dx + (58.63 - s.y1) * dy) / (l * l);
      const double dist = std::fabs((-44.48 - s.x1) * dy - (58.63 - s.y1) * dx) / l;
      if (l > 0 && u > 0 && u < 1 && dist < 0.02) k = true;
    }
    EXPECT_EQ(k, !c.roller);
  }
}

TEST_F(Drawings, DimensionsFoldAndTheirArrowheads) {
  DISEGNACED(1, false);  // the fixed window
  float wx0, wx1, wy0, wy1;
  SEEDW(wx0, wx1, wy0, wy1);
  const double d = (wx1 - wx0) / 100;
  reg.pulisci();
  QUOTAL(0, 0, 30, 30, 10, -10, 3 * 3.1415927f / 4, 15, std::string_view("X\0", 2));
  const auto a = reg.segmenti;
  const auto ta = reg.scritte;
  reg.pulisci();
  QUOTAL(0, 0, 30, 30, 10, -10, -3.1415927f / 4, 15, std::string_view("X\0", 2));
  ASSERT_EQ(a.size(), reg.segmenti.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x1, reg.segmenti[i].x1, 1e-4);
    EXPECT_NEAR(a[i].y2, reg.segmenti[i].y2, 1e-4);
  }
  ASSERT_EQ(ta.size(), 1u);
  // Two points closer than 6 d along the line: the line lengthened by 4 d each side.
  reg.pulisci();
  QUOTAL(0, 0, 5 * d, 0, 0, 5, 0, 15, std::string_view("\0", 1));
  EXPECT_TRUE(reg.scritte.empty());  // a label that begins with NUL
  bool lunga = false;
  for (const Segmento& s : reg.segmenti)
    if (std::fabs(s.y1 - 5) < 1e-4 && std::fabs(s.y2 - 5) < 1e-4 && std::fabs(std::fabs(s.x2 - s.x1) - 13 * d) < 1e-3)
      lunga = true;
  EXPECT_TRUE(lunga);
  // A short arc: the arrowhead outside and the arc widened by 2 asin(d / r) each end.
  reg.pulisci();
  QUOTAA(0, 0, 30, 0, 30 * std::cos(0.1f), 30 * std::sin(0.1f), 15, std::string_view("A\0", 2));
  const double dl = std::asin(d / 30);
  bool arco = false;
  for (const Segmento& s : reg.segmenti)
    if (std::fabs(std::atan2(s.y1, s.x1) + 2 * dl) < 1e-3 && std::fabs(std::hypot(s.x1, s.y1) - 30) < 1e-3) arco = true;
  EXPECT_TRUE(arco);
  // The closed arrowhead that nothing calls.
  reg.pulisci();
  FRECC(1, 2, 4, 0, 5);
  ASSERT_EQ(reg.segmenti.size(), 3u);
  EXPECT_NEAR(reg.segmenti[0].x2, 1 + 4 * std::cos(0.2), 1e-5);
  EXPECT_NEAR(reg.segmenti[0].y2, 2 - 4 * std::sin(0.2), 1e-5);
  EXPECT_NEAR(reg.segmenti[2].x2, 1, 1e-6);
}

TEST_F(Drawings, FollowerAtAProfilePoint) {
  SWINDO(0, 1, 0, 1);
  VWINDO(-100, 200, -100, 200);
  // Translating roller R 10, T 50, AT 0, E 5; P on the x axis, normal 180 degrees.
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 5});
  SET_TIPO_CEDENTE(1);
  CEDENT(40, 0, 3.1415927f);
  EXPECT_TRUE(cerchio_in(reg, reg.col, 10, 50, 0, 1e-3));
  const Segmento& d = reg.segmenti.front();  // the dashed frame line
  EXPECT_NEAR(d.x2, 70, 1e-4);
  EXPECT_NE(d.stile, 0xFFFF);
  // The stem from the roller's last point to G + E e⊥, G = (T + 1.5 R) e(AT).
  bool stelo = false;
  for (const Segmento& s : reg.segmenti)
    if (std::fabs(s.x1 - 60) < 1e-3 && std::fabs(s.x2 - 65) < 1e-3 && std::fabs(s.y2 - 5) < 1e-3) stelo = true;
  EXPECT_TRUE(stelo);
  // R 0: no circle, the stem from the end of the dashed line.
  reg.pulisci();
  SET_INPUTDATI_CEDENTE(1, std::vector<float>{0, 50, 0, 5});
  CEDENT(40, 0, 3.1415927f);
  ASSERT_GE(reg.segmenti.size(), 2u);
  EXPECT_NEAR(reg.segmenti[1].x1, 50, 1e-4);
  EXPECT_NEAR(reg.segmenti[1].x2, 50, 1e-4);
  EXPECT_NEAR(reg.segmenti[1].y2, 5, 1e-4);
  // Rocking flat face: the face centred on P across the normal, then P to the pivot.
  reg.pulisci();
  SET_INPUTDATI_CEDENTE(4, std::vector<float>{0, 100, 90, 0});
  SET_TIPO_CEDENTE(4);
  CEDENT(40, 0, 0);
  ASSERT_EQ(reg.segmenti.size(), 3u);
  EXPECT_NEAR(reg.segmenti[1].y1, 30, 1e-4);
  EXPECT_NEAR(reg.segmenti[1].y2, -30, 1e-4);
  EXPECT_NEAR(reg.segmenti[2].x2, 0, 1e-4);
  EXPECT_NEAR(reg.segmenti[2].y2, 100, 1e-4);
  // Kinds 0 and 5 only move to the centre.
  reg.pulisci();
  SET_TIPO_CEDENTE(0);
  CEDENT(40, 0, 0);
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Drawings, PlotFollowerDrawsAsTheScreenOne) {
  // Every line the screen draws has its pen-down stroke on the plot, in the same order
  // and at the same place (mapped onto the sheet); R 0 adds the plot's ten chords of a
  // circle of no size.
  ORA_PLOT_FISSA = OraPlot{2026, 12, 27, 3, 30, 0};
  struct Caso {
    int kind;
    float R, T, AT, E, ANG;
    std::size_t in_piu;
  };
  const Caso casi[] = {{1, 10, 50, 0, 5, 90, 0},  {2, 0, 50, 30, 0, 10, 0}, {3, 10, 100, 30, 60, 150, 0},
                       {4, 5, 100, 30, 0, 150, 0}, {1, 0, 50, 0, 5, 90, 10}, {3, 0, 100, 30, 60, 150, 10}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.kind * 100 + int(c.in_piu));
    SET_TIPO_CEDENTE(c.kind);
    SET_NEW_COMMON(c.kind, c.R, c.T, c.AT, c.E, c.ANG, 1);
    reg.pulisci();
    SWINDO(0, 1, 0, 1);
    VWINDO(-200, 400, -200, 400);
    CEDENT(40, 0, 3.1415927f);
    platform::script_ui().file_answers.push_back((dir / "f.plt").string());
    bool ok = false;
    RESET_HPGL();
    PINIT(1, 4, "T", 25, ok);
    ASSERT_TRUE(ok);
    PWIND(0, 2685, 0, 1830);
    UWIND(-200, 400, -200, 400);
    SELEP(3);
    PCEDENT(40, 0, 3.1415927f);
    ENDPL();
    std::ifstream f(dir / "f.plt");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream righe(all.substr(all.rfind("SP3")));
    // Pen positions of the strokes, absolute ("PA") or relative ("PR") moves followed.
    std::vector<std::pair<double, double>> pd;
    bool relativo = false;
    double px = 0, py = 0;
    for (std::string l; std::getline(righe, l);) {
      if (l.find("PR") != std::string::npos) relativo = true;
      if (l.find("PA") != std::string::npos) relativo = false;
      int x = 0, y = 0;
      const bool giu = std::sscanf(l.c_str(), "PD%d,%d", &x, &y) == 2;
      if (!giu && std::sscanf(l.c_str(), "PU%d,%d", &x, &y) != 2) continue;
      px = relativo ? px + x : x;
      py = relativo ? py + y : y;
      if (giu) pd.emplace_back(px, py);
    }
    ASSERT_EQ(pd.size(), reg.segmenti.size() + c.in_piu);
    if (c.in_piu) continue;
    // The sheet's map, axis by axis, from the first stroke and one that differs from it.
    const auto& s0 = reg.segmenti[0];
    std::size_t jx = 1, jy = 1;
    while (jx < pd.size() && std::fabs(reg.segmenti[jx].x2 - s0.x2) < 1) ++jx;
    while (jy < pd.size() && std::fabs(reg.segmenti[jy].y2 - s0.y2) < 1) ++jy;
    ASSERT_LT(jx, pd.size());
    ASSERT_LT(jy, pd.size());
    const double sx = (pd[jx].first - pd[0].first) / (reg.segmenti[jx].x2 - s0.x2);
    const double sy = (pd[jy].second - pd[0].second) / (reg.segmenti[jy].y2 - s0.y2);
    EXPECT_NEAR(sx, 2685 * 4.02 / 400, 0.05);
    for (std::size_t i = 0; i < pd.size(); ++i) {
      EXPECT_NEAR(pd[i].first, pd[0].first + sx * (reg.segmenti[i].x2 - s0.x2), 1.5) << i;
      EXPECT_NEAR(pd[i].second, pd[0].second + sy * (reg.segmenti[i].y2 - s0.y2), 1.5) << i;
    }
  }
  ORA_PLOT_FISSA.reset();
}

TEST_F(Drawings, StressDiagrams) {
  float x = 0.001f, t = -1;
  bool ok = true;
  GET_CURSOR_POSITION(0, 2, 0.005f, 0.995f, x, t, ok);
  EXPECT_FALSE(ok);  // the main window has the focus
  EXPECT_EQ(t, -1.0f);
  // Window closed: nothing drawn, nothing read.
  float sp = 5, pr = 5;
  t = 1;
  GETFORZEPRESSIONI(t, sp, pr, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(sp, 0.0f);
  EXPECT_EQ(pr, 0.0f);
  DISEGNAFORZEPRESSIONI(true, 0);
  EXPECT_TRUE(reg.segmenti.empty());
  MYWINDOWS.CAMHANDLE = 2;
  {
    std::ofstream s(NOMESPINTA.trimmed()), p(NOMEPRESS.trimmed());
    for (int i = 0; i <= 4; ++i) {
      s << " " << 0.5 * i << " " << -100.0 * i << "\n";
      p << " " << 0.5 * i << " " << -10.0 * i << "\n";
    }
  }
  GRAFFORZE.TMIN_GRAF = 0;
  GRAFFORZE.TMAX_GRAF = 2;
  // Full scale 0: frames, titles, "0.00" and "-0.00", no curve.
  SET_SPINTAPRESSMAX(0, 0);
  DISEGNAFORZEPRESSIONI(true, 0);
  std::string t0;
  for (const Scritta& s : reg.scritte) t0 += s.testo.substr(0, s.testo.find('\0')) + "|";
  EXPECT_NE(t0.find("SPINTA SULLA CAMMA [N]|0.00|-0.00|"), std::string::npos);
  EXPECT_NE(t0.find("PRESSIONE SULLA CAMMA [N/mm^2]|0.00|-0.00|"), std::string::npos);
  for (const Segmento& s : reg.segmenti) EXPECT_NE(s.colore, 1);  // the thrust curve's colour
  reg.pulisci();
  SET_SPINTAPRESSMAX(400, 40);
  DISEGNAFORZEPRESSIONI(true, 0);
  int curva = 0;
  for (const Segmento& s : reg.segmenti) curva += s.colore == 1 && std::fabs(s.y2 + 100 * s.x2 / 0.5) < 1e-2;
  EXPECT_GE(curva, 4);
  // The cursor line drawn twice restores the picture (exclusive-or).
  reg.pulisci();
  DISEGNAFORZEPRESSIONI(false, 1);
  EXPECT_EQ(reg.segmenti.size(), 2u);
  // Values at a time, and past the last line.
  t = 0.75f;
  GETFORZEPRESSIONI(t, sp, pr, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(sp, -150);
  EXPECT_FLOAT_EQ(pr, -15);
  t = 9;
  GETFORZEPRESSIONI(t, sp, pr, ok);
  EXPECT_FLOAT_EQ(sp, -400);
  EXPECT_FLOAT_EQ(t, 2);
  // With the focus on the second window: the cursor clamped into the plotting area.
  platform::set_focus_unit(MYWINDOWS.CAMUNIT);
  x = 0.001f;
  GET_CURSOR_POSITION(0, 2, 0.005f, 0.995f, x, t, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(t, 0);
  EXPECT_FLOAT_EQ(x, 0.005f + 0.1f * 0.99f);
  x = 0.999f;
  GET_CURSOR_POSITION(0, 2, 0.005f, 0.995f, x, t, ok);
  EXPECT_FLOAT_EQ(t, 2);
}
