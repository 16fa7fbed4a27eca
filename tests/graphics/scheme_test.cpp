#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "files/mechname.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "recorder.h"

namespace {

void nodo(int i, float x, float y, int kod, int ipen = 0, int puug = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.PUUG(i, 1) = puug;
  DATAB.NNODI(1) = std::max(DATAB.NNODI(1), i);
}

// Four-bar: frame hinges 1 and 6, crank 1-2, coupler 3-4 (3 at 2), rocker 5-6 (5 at 4),
// a coupler point 7 fixed to the coupler, rotary driver on the crank.
void quadrilatero() {
  nodo(1, 0, 0, 1);
  nodo(2, 30, 40, 4, 1, 3);
  nodo(3, 30, 40, 4, 0);
  nodo(4, 100, 60, 4, 1, 5);
  nodo(5, 100, 60, 4, 0);
  nodo(6, 110, 0, 1, 1);
  nodo(7, 80, 80, 7, 0);
  DATAB.ELEM(7, 1) = 4;
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
}

// Offset slider-crank: crank 1-2, connecting rod 3-4 (3 at 2), slider 4 on the frame
// line through the reference nodes 5 and 6, linear drive not used.
void manovellismo() {
  nodo(1, 0, 0, 1);
  nodo(2, 20, 30, 4, 1, 3);
  nodo(3, 20, 30, 4, 0);
  nodo(4, 90, 10, 3, 1);
  nodo(5, 60, 10, 8, 0);
  nodo(6, 140, 10, 8, 3);
  DATAB.PUMEC(4, 1) = 5;
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
}

struct Schema : ::testing::Test, ConRegistratore {
  void SetUp() override {
    RESET_DATAB();
    reset_leginp();
    RESETFLAGS();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    NOME_MECCANISMO = "";
    TITOLO_LAVORO = "";
  }
  std::vector<std::string> numeri() {
    std::vector<std::string> v;
    for (const Scritta& s : reg.scritte)
      if (s.colore == 3) v.push_back(s.testo);
    return v;
  }
};

}  // namespace

TEST_F(Schema, CoincidentNodesCarryTheirSmallestNumberOnce) {
  for (int i = 1; i <= 9; ++i) nodo(i, float(10 * i), float(5 * (i % 3)), 4, i > 1 ? 1 : 0);
  nodo(9, DATAB.XM(5, 1), DATAB.YM(5, 1), 4, 0);
  DATAB.PUUG(5, 1) = 9;
  AUTOZOM(9);
  NUMNOD(false);
  auto v = numeri();
  EXPECT_EQ(std::count(v.begin(), v.end(), "5"), 1);
  EXPECT_EQ(std::count(v.begin(), v.end(), "9"), 0);
  EXPECT_EQ(v.size(), 8u);
  // With the node-number toggle off, no number at all.
  reg.pulisci();
  SET_FLAGS(';');
  NUMNOD(false);
  EXPECT_TRUE(numeri().empty());
}

TEST_F(Schema, FunctionKeysSwitchTheTogglesAndAskForOneRedraw) {
  quadrilatero();
  AUTOZOM(7);
  EXPECT_TRUE(SET_FLAGS('<'));  // F2: no redraw
  EXPECT_FALSE(GET_RIDIS());
  RIDISEGNA();
  EXPECT_TRUE(reg.segmenti.empty());
  EXPECT_TRUE(SET_FLAGS(';'));
  EXPECT_TRUE(SET_FLAGS(';'));  // F1 twice: back on, redraw pending
  EXPECT_TRUE(GET_OK_NODI());
  EXPECT_FALSE(SET_FLAGS('A'));
  RIDISEGNA();
  EXPECT_FALSE(reg.segmenti.empty());
  EXPECT_FALSE(GET_RIDIS());
  reg.pulisci();
  RIDISEGNA();
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Schema, SymbolUnitIsASixtiethOfTheWindowHeight) {
  quadrilatero();
  VWINDO(0, 120, -20, 120);
  NUMNOD(false);
  EXPECT_FLOAT_EQ(DIM_SIMBOLO, 2);
  // The border of the window is drawn last in colour 3, then colour 7 is set.
  EXPECT_EQ(reg.col, 7);
}

TEST_F(Schema, HingeInsideItsLinkIsAHalfCircleWithoutMark) {
  nodo(1, 0, 0, 1);
  nodo(2, 60, 0, 4, 1);
  nodo(3, 30, 0, 4, 0);
  DATAB.ELEM(3, 1) = 2;
  VWINDO(-10, 80, -40, 80);
  DIM_SIMBOLO = 1;
  DISE2(3, false, 7);
  // Six chords of the half circle and nothing else (no dashed line).
  ASSERT_EQ(reg.segmenti.size(), 6u);
  for (const Segmento& s : reg.segmenti) EXPECT_EQ(s.stile, 0xFFFF);
  // Off the link's line: full circle, dashed line to the midpoint, double arc.
  reg.pulisci();
  nodo(3, 30, 10, 4, 0);
  DISE2(3, false, 7);
  ASSERT_EQ(reg.segmenti.size(), 6u + 1u + 12u);
  EXPECT_EQ(reg.segmenti[6].stile, 0x9999);
  EXPECT_NEAR(reg.segmenti[6].x2, 30, 1e-5);
  EXPECT_NEAR(reg.segmenti[6].y2, 0, 1e-5);
}

TEST_F(Schema, NameAndTitleAreShownOnlyWithAName) {
  quadrilatero();
  AUTOZOM(7);
  MARCA();
  EXPECT_TRUE(reg.scritte.empty());
  NOME_MECCANISMO = std::string_view("QUADRI\0", 7);
  TITOLO_LAVORO = std::string_view("prova\0", 6);
  MARCA();
  ASSERT_EQ(reg.scritte.size(), 2u);
  EXPECT_EQ(reg.scritte[0].testo.substr(0, 17), "SIST. ART.=QUADRI");
  EXPECT_EQ(reg.scritte[0].colore, 2);
  EXPECT_EQ(reg.scritte[1].testo.substr(0, 8), "-  prova");
}

TEST(SchemaPng, FourBarAndSliderCrankAreSavedToLookAt) {
  platform::init_text_rendering();
  platform::reset_runtime();
  gfx::set_device(nullptr);
  platform::WindowConfig c;
  c.numxpixels = 800;
  c.numypixels = 600;
  platform::set_window_config(c);
  const auto cartella = std::filesystem::canonical("/proc/self/exe").parent_path() / "artefacts";
  std::filesystem::create_directories(cartella);
  struct Caso {
    void (*costruisci)();
    int nodi;
    const char* file;
  } casi[] = {{quadrilatero, 7, "schema_quadrilatero.png"}, {manovellismo, 6, "schema_manovellismo.png"}};
  for (const Caso& k : casi) {
    RESET_DATAB();
    reset_leginp();
    RESETFLAGS();
    reset_gfxstato();
    INITT(0);
    k.costruisci();
    AUTOZOM(k.nodi);
    NUMNOD(false);
    const auto percorso = cartella / k.file;
    ASSERT_TRUE(platform::active_surface().save_png(percorso.string()));
    EXPECT_GT(std::filesystem::file_size(percorso), 0u);
  }
}

TEST_F(Schema, InstantViewOfAFullLevelOfAttachedNodesIsDrawnWhole) {
  // 300 nodes, each after the second attached to the link 1-2: 2 + 298 x 3 entries.
  nodo(1, 0, 0, 1);
  nodo(2, 100, 0, 4, 1);
  for (int i = 3; i <= 300; ++i) {
    nodo(i, float(i), 50, 7, 0);
    DATAB.ELEM(i, 1) = 2;
  }
  for (int i = 1; i <= 300; ++i) {
    DATAB.XSOL(i) = DATAB.XM(i, 1);
    DATAB.YSOL(i) = DATAB.YM(i, 1);
  }
  DIS_SCHEMA_QN(-10, 310, -10, 60, std::string_view("t\0", 2), true);
  int in_colore_3 = 0;
  for (const Segmento& s : reg.segmenti) in_colore_3 += s.colore == 3;
  EXPECT_EQ(in_colore_3, 1 + 298);  // link 1-2 and every line to the link's midpoint
  float x0, w, y0, h;
  SEESW(x0, w, y0, h);
  EXPECT_EQ(y0, 0);  // the whole drawing area again
}

namespace {

// Expected drawing built from the hand geometry: arcs as chords, arrow heads, lines.
struct Atteso {
  std::vector<Segmento> s;
  double px = 0, py = 0;
  void muovi(double x, double y) { px = x; py = y; }
  void linea(double x, double y) {
    s.push_back({px, py, x, y, 0, 0});
    px = x;
    py = y;
  }
  void arco(double cx, double cy, double r, double a0, double a1, int n) {
    muovi(cx + r * std::cos(a0), cy + r * std::sin(a0));
    for (int i = 1; i <= n; ++i) {
      double a = a0 + i * (a1 - a0) / n;
      linea(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  // Head at T with sides at a - d1 and a + d2, of length h.
  void punta(double tx, double ty, double h, double a, double d1, double d2) {
    muovi(tx, ty);
    linea(tx + h * std::sin(a - d1), ty - h * std::cos(a - d1));
    linea(tx + h * std::sin(a + d2), ty - h * std::cos(a + d2));
    linea(tx, ty);
  }
};

void confronta(const std::vector<Segmento>& visti, const Atteso& a, double tol = 1e-4) {
  ASSERT_EQ(visti.size(), a.s.size());
  for (std::size_t k = 0; k < visti.size(); ++k) {
    EXPECT_NEAR(visti[k].x1, a.s[k].x1, tol) << "segment " << k;
    EXPECT_NEAR(visti[k].y1, a.s[k].y1, tol) << "segment " << k;
    EXPECT_NEAR(visti[k].x2, a.s[k].x2, tol) << "segment " << k;
    EXPECT_NEAR(visti[k].y2, a.s[k].y2, tol) << "segment " << k;
  }
}

}  // namespace

TEST_F(Schema, RelativeRotaryDriverArcRunsAboutTheCommonHingeFromLinkTwoToLinkOne) {
  // Links 1 and 2 close at nodes 2 and 4; S = 1. Each case gives the hinge H, the
  // angles of the far ends of link 2 (a1) and link 1 (a2) as the arc takes them, and
  // the radius and head size (5S and 1.5S, or half and 0.15 of the shorter arm).
  const double pi = M_PI;
  struct Caso {
    const char* regola;
    void (*costruisci)();
    double hx, hy, a1, a2, r, h;
  } casi[] = {
      {"closing node 2 coincides with node 3, the start of link 2",
       [] {
         nodo(1, 0, 0, 1);
         nodo(2, 20, 0, 4, 1, 3);
         nodo(3, 20, 0, 4, 0);
         nodo(4, 30, 20 * std::sin(float(M_PI / 3)), 4, 1);
       },
       20, 0, pi / 3, pi, 5, 1.5},
      {"both links close at one point; short arms, far end of link 2 above",
       [] {
         nodo(1, 6, 0, 1);
         nodo(2, 0, 0, 4, 1, 4);
         nodo(3, 0, 8, 4, 0);
         nodo(4, 0, 0, 4, 1);
       },
       0, 0, pi / 2 - 2 * pi, 0, 3, 0.9},
      {"node 2 slides on link 2",
       [] {
         nodo(1, 0, 0, 1);
         nodo(2, 10, 10, 6, 1);
         nodo(3, 0, 10, 4, 0);
         nodo(4, 30, 10, 4, 1);
         DATAB.PUMEC(2, 1) = 3;
       },
       10, 10, 0, 5 * pi / 4, 5, 1.5},
      {"node 4 fixed on link 1's segment",
       [] {
         nodo(1, 0, 0, 1);
         nodo(2, 40, 0, 4, 1);
         nodo(3, 20, 20, 4, 0);
         nodo(4, 20, 0, 4, 1);
         DATAB.ELEM(4, 1) = 2;
       },
       20, 0, pi / 2 - 2 * pi, 0, 5, 1.5},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.regola);
    RESET_DATAB();
    reset_leginp();
    reg.pulisci();
    c.costruisci();
    LEGINP.NINP(1) = 1;
    LEGINP.ITIPO(1, 1) = 3;
    LEGINP.NODINP1(1, 1) = 2;
    LEGINP.NODINP2(1, 1) = 4;
    DIM_SIMBOLO = 1;
    DISE3(1);
    Atteso a;
    a.arco(c.hx, c.hy, c.r, c.a1, c.a2, 10);
    a.punta(c.hx + c.r * std::cos(c.a2), c.hy + c.r * std::sin(c.a2), c.h, c.a2, 0.45, 0.25);
    confronta(reg.segmenti, a);
    for (const Segmento& s : reg.segmenti) EXPECT_EQ(s.colore, 5);
    EXPECT_EQ(reg.col, 7);
  }
}

TEST_F(Schema, RelativeRotaryDriverWithoutCommonHingeJoinsTwoArcs) {
  // Link 1 from the frame hinge C1 = node 1 (0, 0) to node 2 along x; link 2 about its
  // closing node C2 = node 4 (50, 0), not a frame node, to node 3 straight up. With
  // b1 = 0 and b2 = pi/2 - 2 pi: half = 3 pi / 4. Arms of 20 keep radii of 5S; arms of
  // 4 and 6 bring both radii to 0.7 x 4.
  struct Caso {
    float l1, l2;
    double r;
  } casi[] = {{20, 20, 5}, {4, 6, 2.8}};
  const double b1 = 0, b2 = M_PI / 2 - 2 * M_PI, meta = 3 * M_PI / 4;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.l1);
    RESET_DATAB();
    reset_leginp();
    reg.pulisci();
    nodo(1, 0, 0, 1);
    nodo(2, c.l1, 0, 4, 1);
    nodo(3, 50, c.l2, 4, 0);
    nodo(4, 50, 0, 4, 1);
    LEGINP.NINP(1) = 1;
    LEGINP.ITIPO(1, 1) = 3;
    LEGINP.NODINP1(1, 1) = 2;
    LEGINP.NODINP2(1, 1) = 4;
    DIM_SIMBOLO = 1;
    DISE3(1);
    Atteso a;
    a.arco(50, 0, c.r, b2, b2 + meta / 4, 10);
    a.linea(c.r * std::cos(b1 - meta / 2), c.r * std::sin(b1 - meta / 2));
    a.arco(0, 0, c.r, b1 - meta / 2, b1, 10);
    a.punta(c.r, 0, 0.2 * c.r, b1, 0.45, 0.25);  // a head of 0.2 r below 10S
    confronta(reg.segmenti, a);
    for (const Segmento& s : reg.segmenti) EXPECT_EQ(s.colore, 5);
    EXPECT_EQ(reg.col, 7);
  }
}

TEST_F(Schema, LinkAlongASliderOnALinkIsDrawnAsACrankBesideIt) {
  // The slider P = (40, 0) runs on the line of nodes 1 and 2; the link to Q is drawn,
  // in the member colour, as Q, Q - 3S u, Q - 3S u + 2S n, P + 2S n, P (u from P to Q,
  // n its left normal) when it lies along that line within 0.01 rad, else straight.
  struct Caso {
    const char* cosa;
    float rx, ry;        // node 2: the reference direction runs from node 1 (0, 0) to it
    float qx, qy;        // the other end of the link
    bool slider_dopo;    // slider is node 4 (after Q) instead of node 3
    int pumec;
    bool manovella;
  } casi[] = {
      {"along the sliding direction", 100, 0, 70, 0, false, 1, true},
      {"opposite to it", 100, 0, 10, 0, false, 1, true},
      {"turned by 0.005 rad", 100, 0, 40 + 30 * std::cos(0.005f), 30 * std::sin(0.005f), false, 1, true},
      {"turned by 0.02 rad", 100, 0, 40 + 30 * std::cos(0.02f), 30 * std::sin(0.02f), false, 1, false},
      {"angles either side of pi", -100, 0.01f, 10, -0.003f, false, 1, true},
      {"no sliding direction", 100, 0, 70, 0, false, 0, false},
      {"slider after the link, direction from node 2 back to node 1", 100, 0, 70, 0, true, -2, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    RESET_DATAB();
    reg.pulisci();
    nodo(1, 0, 0, 8);
    nodo(2, c.rx, c.ry, 8, 1);
    const int p = c.slider_dopo ? 4 : 3, q = c.slider_dopo ? 3 : 4;
    nodo(p, 40, 0, 6, c.slider_dopo ? 1 : 0);
    nodo(q, c.qx, c.qy, 4, c.slider_dopo ? 0 : 1);
    DATAB.PUMEC(p, 1) = c.pumec;
    DIM_SIMBOLO = 1;
    DISE2(4, false, 7);
    std::vector<Segmento> membro;
    for (const Segmento& s : reg.segmenti)
      if (s.colore == 7) membro.push_back(s);
    Atteso a;
    a.muovi(c.qx, c.qy);
    if (c.manovella) {
      const double t = std::atan2(double(c.qy), double(c.qx) - 40);
      const double ux = std::cos(t), uy = std::sin(t), nx = -uy, ny = ux;
      a.linea(c.qx - 3 * ux, c.qy - 3 * uy);
      a.linea(c.qx - 3 * ux + 2 * nx, c.qy - 3 * uy + 2 * ny);
      a.linea(40 + 2 * nx, 2 * ny);
    }
    a.linea(40, 0);
    confronta(membro, a);
  }
}
