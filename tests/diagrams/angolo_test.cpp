// Command U: the pairs and minima of the four-bar against the closed form, the pair
// rules, the table of minima, the mechanism at a minimum with its page, and the
// diagram viewer with its page.
#include "diagrams/angolo.h"

#include "../outputs/hpgl_reader.h"
#include "files/mechname.h"
#include "fourbar.h"
#include "graphics/device.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "outputs/plotter/plotfile.h"
#include "app/textutil.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using namespace dfx;

namespace {

// Folded angle between two lines, degrees in 0..90.
double piegato(double gradi) {
  double g = std::fmod(std::fabs(gradi), 180.0);
  return std::min(g, 180.0 - g);
}

// Rocker-tip pair: the coupler-rocker angle mu from the crank angle.
double mu(double th) {
  using namespace fb;
  const double c = (B * B + C * C - A * A - D * D + 2 * A * D * std::cos(th)) / (2 * B * C);
  return std::acos(c) * 180 / fb::PI;
}

// Crank-pin pair: the crank-coupler angle.
double beta(double th) {
  const fb::Pos p = fb::pos(th);
  return piegato((p.th3 - p.th2) * 180 / fb::PI);
}

class Angle : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_ANGTRAS();
    RESET_HPGL();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(800, 600);
    WRITEWINDOWSIZE(800, 600);
  }
  static void yes() { platform::script_ui().box_answers.push_back(platform::IDYES); }
  static void no() { platform::script_ui().box_answers.push_back(platform::IDNO); }
  std::vector<std::string> page_lines(const std::string& name) {
    auto l = lines((dir / name).string());
    for (auto& x : l)
      if (!x.empty() && x.back() == '\r') x.pop_back();
    return l;
  }
  void plot_to(const std::string& name) { platform::script_ui().file_answers.push_back((dir / name).string()); }
  // A link picked at its midpoint, typed as coordinates.
  void pick_link(int a, int b) {
    typed_pick('K', 0, (DATAB.XM(a, 1) + DATAB.XM(b, 1)) / 2, (DATAB.YM(a, 1) + DATAB.YM(b, 1)) / 2);
  }
};

// Four nodes on a line, the two inner ones moving: the link 2-3 is horizontal and the
// rates are set per step by hand.
void linea(const std::vector<std::array<float, 4>>& v) {
  node(1, 0, 0, 1);
  node(2, 10, 0, 4, 1);
  node(3, 20, 0, 4, 1);
  node(4, 30, 0, 1, 1);
  fb::links();
  LEGINP.PASSO(1) = 0.1f;
  LEGINP.TMAX(1) = 0.1f * float(v.size() - 1);
  std::vector<Step> s;
  for (std::size_t k = 0; k < v.size(); ++k) {
    Step st;
    st.t = 0.1f * float(k);
    st.x = {0, 10, 20, 30};
    st.y = {0, 0, 0, 0};
    st.vx = {0, v[k][0], v[k][2], 0};
    st.vy = {0, v[k][1], v[k][3], 0};
    st.ax = st.ay = {0, 0, 0, 0};
    st.drv = {0, 1, 0};
    st.unk = {0, 0, 0, 0};
    s.push_back(st);
  }
  write_results(s, 1);
  TFINE_RIS = LEGINP.TMAX(1);
  CINEMATICA_OK = true;
}

}  // namespace

// The four-bar over one turn: two pairs, the minima and the diagram of each pair as
// the closed form gives them, and the table of minima laid out line by line.
TEST_F(Angle, FourBarPairsMinimaDiagramsAndTable) {
  const double w = 2 * fb::PI;
  fb::run(w, 1.0, 0.01);
  TITOLO_LAVORO = "quadrilatero";
  window_at(50, 40);
  keys("S");
  keys("\x1b");  // the table stays in the print file
  keys("G");
  ANGOLO();
  const Angtras& A = ANGTRAS;
  ASSERT_EQ(A.NCOPPIE, 2);
  EXPECT_EQ(A.NOD(1, 1), 2);
  EXPECT_EQ(A.NOD(2, 1), 3);
  EXPECT_EQ(A.NOD(1, 2), 3);
  EXPECT_EQ(A.NOD(2, 2), 2);
  EXPECT_NEAR(A.ANGMIN(2), 26.384, 1e-3);
  EXPECT_EQ(A.TANGMIN(2), 0.0f);
  double bmin = 90;
  for (int k = 0; k <= 100; ++k) bmin = std::min(bmin, beta(w * 0.01 * k));
  EXPECT_NEAR(A.ANGMIN(1), bmin, 1e-3);
  EXPECT_EQ(A.IMIN, A.ANGMIN(1) < A.ANGMIN(2) ? 1 : 2);

  const auto t = lines(NOMESTAM.str());
  ASSERT_EQ(t.size(), 8u + 2u + 4u);
  // Free-format lines: one blank, then the text.
  const std::vector<std::string> head = {" TITOLO LAVORO: quadrilatero" + std::string(48, ' '),
                                         "  ",
                                         "    TABELLA ANGOLI DI TRASMISSIONE MINIMI",
                                         "  ",
                                         "  nodo  asta     angolo     tempo ",
                                         "   n1  n1  n2    minimo           ",
                                         std::string(16, ' ') + "[gradi]     [sec]",
                                         "  "};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(t[i], head[i]) << i;
  EXPECT_EQ(t[8], "   2   2   3  " + fio::fmt_f(A.ANGMIN(1), 10, 5) + fio::fmt_f(A.TANGMIN(1), 10, 5));
  EXPECT_EQ(t[9], "   3   3   2  " + fio::fmt_f(A.ANGMIN(2), 10, 5) + "   0.00000");
  const int m = A.IMIN;
  EXPECT_EQ(t[12], "   ANGOLO DI TRASMISSIONE MINIMO IN ASSOLUTO=" + fio::fmt_f(A.ANGMIN(m), 7, 3) + " [gradi]");
  EXPECT_NE(t[13].find("al nodo"), std::string::npos);
  EXPECT_NE(t[13].find("con l'asta"), std::string::npos);

  // The diagrams of both pairs, step by step.
  for (int pair : {1, 2}) {
    SCOPED_TRACE(pair);
    keys("U");
    bool back = true;
    PLOT4D(A.NOD(1, pair), A.NOD(2, pair), back);
    EXPECT_FALSE(back);
    const auto r = records(NOMEVA.str());
    ASSERT_EQ(r.size(), 101u);
    for (std::size_t k = 0; k < r.size(); ++k) {
      const double th = w * 0.01 * double(k);
      const double v = pair == 2 ? piegato(mu(th)) : beta(th);
      EXPECT_NEAR(r[k][1], v, 1e-3) << k;
    }
    if (pair == 2) {
      EXPECT_NEAR(r[50][1], 86.417, 1e-3);
    }
  }
}

// The angle of one node and link at one step, against hand values.
TEST_F(Angle, PairRules) {
  node(1, 0, 0, 4);
  node(2, 0, 0, 4);
  DATAB.NNODI(1) = 2;
  struct Caso {
    float qx, qy, vx, vy, angolo;
  } casi[] = {
      {10, 0, 0, 0, 90},     // at rest
      {10, 0, 0, 5, 0},      // perpendicular to the link
      {10, 0, 5, 0, 90},     // along it
      {10, 0, -5, 0, 90},    // reversed
      {10, 0, 0, -5, 0},     // reversed perpendicular
      {0, 10, 5, 0, 0},      // vertical link up
      {0, -10, 5, 0, 0},     // vertical link down
      {0, 10, 0, 5, 90},     // vertical link, vertical velocity
      {10, 10, -3, 3, 0},    // 45 degrees and its normal
      {10, 10, 3, 3, 90},
  };
  for (const Caso& c : casi) {
    DATAB.XSOL(1) = 0;
    DATAB.YSOL(1) = 0;
    DATAB.XSOL(2) = c.qx;
    DATAB.YSOL(2) = c.qy;
    KINRIS.TAUX(1) = c.vx;
    KINRIS.TAUY(1) = c.vy;
    EXPECT_NEAR(ANGOLO_TRASMISSIONE(1, 2), c.angolo, 1e-4) << c.qx << " " << c.qy << " " << c.vx << " " << c.vy;
  }
}

// Equal minima: the earlier time and the first pair stay; a node at rest keeps 90 at
// time 0.
TEST_F(Angle, TiesKeepTheEarlierTimeAndTheFirstPair) {
  linea({{1, 0, 1, 0}, {1, 1, 1, 1}, {-1, -1, -1, 1}});
  keys("G");
  ANGOLO();
  ASSERT_EQ(ANGTRAS.NCOPPIE, 2);
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(ANGTRAS.ANGMIN(i), 45.0f) << i;
    EXPECT_FLOAT_EQ(ANGTRAS.TANGMIN(i), 0.1f) << i;
  }
  EXPECT_EQ(ANGTRAS.IMIN, 1);
  linea({{0, 0, 0, 0}, {0, 0, 0, 0}});
  keys("G");
  ANGOLO();
  EXPECT_EQ(ANGTRAS.ANGMIN(1), 90.0f);
  EXPECT_EQ(ANGTRAS.TANGMIN(1), 0.0f);
  EXPECT_EQ(ANGTRAS.IMIN, 0);
}

// No pair below 90: M says so and S writes the table without its closing lines.
TEST_F(Angle, NoMinimumBelowNinety) {
  linea({{0, 0, 0, 0}, {0, 0, 0, 0}});
  keys("M");
  keys("S");
  keys("\x1b");
  keys("G");
  ANGOLO();
  EXPECT_TRUE(shown_has("NESSUNA COPPIA HA UN ANGOLO DI TRASMISSIONE MINORE DI 90 GRADI"));
  const auto t = lines(NOMESTAM.str());
  ASSERT_EQ(t.size(), 10u);
  EXPECT_EQ(t[9], "   3   3   2    90.00000   0.00000");
}

// Key 2: the node picked at either end of the link gives (picked node, other node); a
// link that does not end at the node is refused and the pick starts again.
TEST_F(Angle, NodeAndLinkPickEitherWay) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  struct Caso {
    int nodo, a, b, atteso;
  } casi[] = {{2, 2, 3, 3}, {3, 2, 3, 2}};
  for (const Caso& c : casi) {
    typed_pick('K', c.nodo);
    pick_link(c.a, c.b);
    bool annullato = true;
    int n = 0, o = 0;
    NOD_AST(annullato, n, o);
    EXPECT_FALSE(annullato);
    EXPECT_EQ(n, c.nodo);
    EXPECT_EQ(o, c.atteso);
  }
  typed_pick('K', 2);
  pick_link(3, 4);
  keys("W");
  bool annullato = false;
  int n = 0, o = 0;
  NOD_AST(annullato, n, o);
  EXPECT_TRUE(annullato);
  EXPECT_TRUE(shown_has("IL NODO NON APPARTIENE ALL'ASTA ????"));
  // Through key 2 of the command: a frame link forms no pair.
  platform::script_ui().shown.clear();
  keys("2");
  typed_pick('K', 3);
  pick_link(3, 4);
  keys("G");
  ANGOLO();
  EXPECT_TRUE(shown_has("COPPIA DI ASTE NON AMMESSA"));
}

// The mechanism at a minimum: No to the plot leaves the geometry and the window bit
// for bit; a node at rest gets its arrow up on the screen; Yes plots the page with the
// arrow to the right, at the scale 1 : n.
TEST_F(Angle, MinimumDisplayKeepsTheGeometryAndPlotsThePage) {
  linea({{0, 0, 0, 0}, {1, 1, 1, 1}});
  SWINDO(0, 1, 0, 0.595f);
  VWINDO(-10, 60, -20, 40);
  std::vector<float> x0, y0;
  for (int i = 1; i <= 4; ++i) {
    x0.push_back(DATAB.XM(i, 1));
    y0.push_back(DATAB.YM(i, 1));
  }
  float w0[4], w1[4];
  SEEDW(w0[0], w0[1], w0[2], w0[3]);
  no();
  ANGDIS(0, 2, 3, 90);
  SEEDW(w1[0], w1[1], w1[2], w1[3]);
  EXPECT_EQ(std::memcmp(w0, w1, sizeof w0), 0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(std::memcmp(&DATAB.XM(i, 1), &x0[std::size_t(i - 1)], 4), 0);
    EXPECT_EQ(std::memcmp(&DATAB.YM(i, 1), &y0[std::size_t(i - 1)], 4), 0);
  }
  EXPECT_TRUE(platform::script_ui().file_answers.empty());
  EXPECT_FALSE(fs::exists(dir / "min.plt"));
  // The arrow of node 2 (at rest): colour 3 above the node, none below it.
  SWINDO(0, 1, 0, 0.595f);
  AUTOZOM(4);
  float dw[4];
  SEEDW(dw[0], dw[1], dw[2], dw[3]);
  const float sz = DIM_SIMBOLO;
  auto colour_near = [](double x, double y) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (platform::active_surface().get_pixel(vx + dx, vy + dy) == 3) return true;
    return false;
  };
  EXPECT_TRUE(colour_near(10, 3 * sz));
  EXPECT_FALSE(colour_near(10, -3 * sz));
  SWINDO(0, 1, 0, 0.595f);
  VWINDO(-10, 60, -20, 40);

  yes();
  plot_to("min.plt");
  ANGDIS(0, 2, 3, 90);
  const hpgl::Plot p = hpgl::read(page_lines("min.plt"));
  const hpgl::Label* titolo = nullptr;
  for (const auto& l : p.labels)
    if (l.text == " VARLO - SCHEMA CINEMATICO DEL SISTEMA ARTICOLATO -") titolo = &l;
  ASSERT_NE(titolo, nullptr);
  EXPECT_NEAR((titolo->x - 40) / 4.02, 1342 - 1150, 1.0);
  EXPECT_NEAR((titolo->y - 240) / 4.02, 1830 - 70, 1.0);
  // Scale: the display's window fitted to the drawing area, 1 : n with n rounded up.
  const double fw = std::max(double(dw[1] - dw[0]), double(dw[3] - dw[2]) * 2685.0 / 1710.0);
  float n = float(fw / 2685.0 * 10);
  ARROTO(n);
  // The link 2-3 (10 mm) at 40.2 / n plotter units per mm; the arrow from node 2 to
  // the right, its head 1.5 / 5 of the shaft back and 0.5 / 5 aside.
  bool link = false, arrow = false;
  for (const auto& g : p.segs) {
    if (std::fabs(g.len() - 10 * 40.2 / n) < 2 && std::fabs(g.y1 - g.y0) < 1) link = true;
    if (!(g.x1 > g.x0 && std::fabs(g.y1 - g.y0) < 1)) continue;
    for (const auto& h : p.segs)
      if (h.x0 == g.x1 && h.y0 == g.y1 && std::fabs(h.x1 - h.x0 + 0.3 * g.len()) < 2 &&
          std::fabs(h.y1 - h.y0 - 0.1 * g.len()) < 2)
        arrow = true;
  }
  EXPECT_TRUE(link);
  EXPECT_TRUE(arrow);
  EXPECT_EQ(p.windows.back().substr(0, 2), "IW");
  EXPECT_EQ(page_lines("min.plt").back().substr(0, 2), "\x1b.");
}

// A time beyond the last step: the error, the window back, the run's files gone and
// the results no longer valid.
TEST_F(Angle, MinimumDisplayBeyondTheLastStep) {
  linea({{0, 0, 0, 0}, {1, 1, 1, 1}});
  SWINDO(0, 1, 0, 0.595f);
  VWINDO(-10, 60, -20, 40);
  float w0[4], w1[4];
  SEEDW(w0[0], w0[1], w0[2], w0[3]);
  ANGDIS(5, 2, 3, 45);
  SEEDW(w1[0], w1[1], w1[2], w1[3]);
  EXPECT_EQ(std::memcmp(w0, w1, sizeof w0), 0);
  EXPECT_TRUE(shown_has("errore nel file xy.dat"));
  EXPECT_FALSE(fs::exists(NOMEXY.str()));
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_FALSE(ISOPEN_U(2));
  EXPECT_FALSE(ISOPEN_U(10));
}

// The viewer's keys: S asks again outside the results, L lists every N-th record, ?
// beyond the last record draws nothing, R writes the values as text, G ends U too.
TEST_F(Angle, DiagramViewerKeys) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  keys("S");
  for (const char* v : {"-1", "0.1", "2", "0.1", "0.9"}) answer(v);
  for (const char* n : {"1", "0", "-1", "5", "-5"}) {
    keys("L");
    answer(n);
    keys("\x1b");
  }
  keys("?");
  keys("T");
  answer("7");
  keys("R");
  platform::script_ui().file_answers.push_back((dir / "angolo.txt").string());
  keys("U");
  bool back = false;
  PLOT4D(3, 2, back);
  EXPECT_FALSE(back);
  keys("D");
  typed_pick('K', 3);
  pick_link(2, 3);
  keys("G");
  // The last list: every fifth record from the fifth (21 records: 5, 10, 15, 20).
  const auto l = lines(NOMETMP.str());
  ASSERT_EQ(l.size(), 13u + 4u);
  const auto r = records(NOMEVA.str());
  for (int i = 0; i < 4; ++i) {
    const auto& x = r[std::size_t(5 * (i + 1) - 1)];
    EXPECT_EQ(l[std::size_t(13 + i)], std::string(" ").append(fio::fmt_f(x[0], 15, 4)).append(fio::fmt_f(x[1], 15, 4)));
  }
  EXPECT_EQ(l[5], "   ANGOLO DI TRASMISSIONE AL NODO           3  PER L'ASTA            3  -           2");
  // Nothing shown by the query beyond the last record.
  EXPECT_FALSE(shown_has(" TEMPO  = "));
  const auto txt = lines((dir / "angolo.txt").string());
  ASSERT_EQ(txt.size(), r.size());
  fio::ListLine x;
  x << r[3][0] << r[3][1];
  EXPECT_EQ(txt[3], x.str());
  // The whole command: D, the pair, G of the viewer ends U.
  ANGOLO();
  EXPECT_TRUE(fs::exists(NOMEVA.str()));
  EXPECT_EQ(platform::script_keys().pending(), 0u);
}

// L with 1, 0 or -1 lists every record.
TEST_F(Angle, ListEveryRecord) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  for (const char* n : {"1", "0", "-1"}) {
    SCOPED_TRACE(n);
    keys("L");
    answer(n);
    keys("\x1b");
    keys("U");
    bool back = false;
    PLOT4D(3, 2, back);
    EXPECT_EQ(lines(NOMETMP.str()).size(), 13u + 21u);
  }
}

// The diagram page: the scheme's cell for 5 and 9, none for 0 and N.
TEST_F(Angle, DiagramPageSchemeCells) {
  fb::run(2 * fb::PI, 1.0, 0.05);
  window_at(50, 40);
  struct Caso {
    const char* tasto;
    int x, y;  // page units of the cell, 0 none
  } casi[] = {{"5", 963, 520}, {"9", 1796, 1020}, {"0", 0, 0}, {"N", 0, 0}};
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tasto);
    const std::string name = std::string("d").append(std::to_string(++k)).append(".plt");
    keys("P");
    if (std::string(c.tasto) != "N") keys("X");  // not an answer: asked again
    keys(c.tasto);
    plot_to(name);
    keys("U");
    bool back = false;
    PLOT4D(3, 2, back);
    const auto l = page_lines(name);
    ASSERT_FALSE(l.empty());
    auto iw = [](int x, int y) {
      return "IW" + std::to_string(40 + int(std::lround(4.02f * float(x)))) + "," +
             std::to_string(240 + int(std::lround(4.02f * float(y)))) + ",";
    };
    int celle = 0;
    bool cell = false;
    for (const auto& s : l) {
      if (s.rfind(iw(963, 520), 0) == 0 || s.rfind(iw(1796, 1020), 0) == 0) ++celle;
      if (c.x != 0 && s.rfind(iw(c.x, c.y), 0) == 0) cell = true;
    }
    EXPECT_EQ(celle, c.x != 0 ? 1 : 0);
    EXPECT_EQ(cell, c.x != 0);
    EXPECT_EQ(l.back().substr(0, 2), "\x1b.");
    // The heading on the page of 1840 units, and the curve in pen 2 over every record.
    const hpgl::Plot p = hpgl::read(l);
    bool head = false;
    for (const auto& x : p.labels)
      if (x.text == "  VARLO   -- ANALISI CINEMATICA -- ")
        head = std::fabs((x.x - 40) / 4.02 - 350) < 1 && std::fabs((x.y - 240) / 4.02 - (1840 - 45)) < 1;
    EXPECT_TRUE(head);
    int curve = 0;
    for (const auto& g : p.segs)
      if (g.pen == 2) ++curve;
    EXPECT_GE(curve, 20);
  }
}

// Result files that cannot be opened: U returns without a message; the viewer writes
// its line to the text output, closes its units and gives the window back.
TEST_F(Angle, MissingFiles) {
  fb::run(2 * fb::PI, 1.0, 0.1);
  window_at(50, 40);
  fs::remove(NOMESVN.str());
  float w0[4], w1[4];
  SEEDW(w0[0], w0[1], w0[2], w0[3]);
  bool back = true;
  PLOT4D(3, 2, back);
  EXPECT_FALSE(back);
  SEEDW(w1[0], w1[1], w1[2], w1[3]);
  EXPECT_EQ(std::memcmp(w0, w1, sizeof w0), 0);
  bool line = false;
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "console" && s.text == "  ERRORE NELL\" APERTURA DEL FILE \"VA.DAT\"") line = true;
  EXPECT_TRUE(line);
  for (int u : {1, 2, 10}) EXPECT_FALSE(ISOPEN_U(u)) << u;
  fs::remove(NOMEXY.str());
  platform::script_ui().shown.clear();
  ANGOLO();
  for (const auto& s : platform::script_ui().shown) EXPECT_NE(s.kind, "message") << s.text;
  for (int u : {2, 10}) EXPECT_FALSE(ISOPEN_U(u)) << u;
}
