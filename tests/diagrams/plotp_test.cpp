// The plotter pages of the node and link viewers read back from the plot file: the
// header texts and their places, the ordinate labels and the time axis of each kind,
// the curves against the closed form, the principal driver's positions under the
// ticks, the mechanism's cell, and the page ended on every exit.
#include "../outputs/hpgl_reader.h"
#include "diagrams/output1.h"
#include "diagrams/output2.h"
#include "dfx.h"
#include "fourbar.h"
#include "outputs/plotter/plotfile.h"

using namespace dfx;

namespace {

const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";

// Plotter point of page point (x, y) on the A4 sheet (the drawing area's corner is
// at plotter point (40, 240); 4.02 plotter units a page unit, in single precision).
double px(double x) { return 40 + std::lround(4.02f * float(x)); }
double py(double y) { return 240 + std::lround(4.02f * float(y)); }

// The page's lines before the window line starting with IW (the mechanism's cell),
// so that the curves are read without the scheme.
std::vector<std::string> before(const std::vector<std::string>& l, const std::string& iw) {
  std::vector<std::string> v;
  for (const auto& x : l) {
    if (x.rfind(iw, 0) == 0) break;
    v.push_back(x);
  }
  return v;
}
std::string cell_window(int x, int y) { return "IW" + std::to_string(int(px(x))) + "," + std::to_string(int(py(y))) + ","; }

class Pages : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_HPGL();
  }
  std::string plt() const { return (dir / "page.plt").string(); }
  // The answers of key P: the cell digit and the plot file.
  void key_p(char cell) {
    keys(std::string("P") + cell);
    platform::script_ui().file_answers.push_back(plt());
  }
  std::vector<std::string> page() const {
    auto l = lines(plt());
    for (auto& x : l)
      if (!x.empty() && x.back() == '\r') x.pop_back();
    return l;
  }
  static const hpgl::Label* label(const hpgl::Plot& p, std::string_view text, double y = -1) {
    for (const auto& l : p.labels)
      if (l.text == text && (y < 0 || l.y == y)) return &l;
    return nullptr;
  }
  // The labels in order, from the one equal to FIRST on, N of them.
  static std::vector<std::string> after(const hpgl::Plot& p, std::string_view first, std::size_t n) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < p.labels.size(); ++i)
      if (p.labels[i].text == first) {
        for (std::size_t k = i; k < p.labels.size() && v.size() < n; ++k) v.push_back(p.labels[k].text);
        break;
      }
    return v;
  }
  // The driver's closing commands end the page.
  static void ended(const std::vector<std::string>& l) {
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[l.size() - 2], "SP;IN;");
    EXPECT_EQ(l.back(), "\x1b.Z");
  }
  // Node 2 of the crank through command V, kind KIND, then key P with cell CELL.
  // Records every 0.025 s, so that the ticks at k/8 s fall on records.
  void node_page(const char* kind, char cell) {
    crank(2.0, 1.0, 0.025);
    window_at(R, 0);
    pick_at(R, 0, 'K');
    keys(kind);
    key_p(cell);
    keys("G");
    OUTPUT1(CAPTION);
  }
};

// The diagram box: page window x 130..2630, y 20..1520, user ordinate BASSO..1.
double user_y(double y, double basso) { return basso + (y - py(20)) / (py(1520) - py(20)) * (1 - basso); }

}  // namespace

// Kind M: the title, the header of the moduli with their full scales, the ordinate
// labels 0.00 to MAX, the time axis on the bottom border, the principal driver's
// positions (crank angle 2t in degrees) at the nine ticks, and the mechanism's cell.
TEST_F(Pages, NodeModuliPage) {
  node_page("M", '5');
  const auto l = page();
  ended(l);
  const hpgl::Plot p = hpgl::read(l);
  const hpgl::Label* t = label(p, "  VARLO   -- ANALISI CINEMATICA -- ");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, px(350));
  EXPECT_EQ(t->y, py(1795));
  const hpgl::Label* h = label(p, "     ANALISI RELATIVA AL NODO : ");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->x, px(20));
  EXPECT_EQ(h->y, py(1735));
  EXPECT_EQ(after(p, "     ANALISI RELATIVA AL NODO : ", 3),
            (std::vector<std::string>{"     ANALISI RELATIVA AL NODO : ", "2", "      --       sono diagrammati i moduli "}));
  // Crank angle up to 2 rad: |sx| max R (1 - cos 2) = 56.6, |sy| 40: 69.4 -> 70; the
  // velocity components 80, 80: 113 -> 150; the accelerations 160, 160: 226 -> 250.
  EXPECT_EQ(after(p, "Spost. Max = ", 9),
            (std::vector<std::string>{"Spost. Max = ", "70.00", " mm ", " Vel. Max = ", "150.0", " mm/sec ", " Acc. Max = ",
                                      "250.0", " mm/sec**2 "}));
  EXPECT_EQ(label(p, "Spost. Max = ")->y, py(1680));
  EXPECT_EQ(after(p, " Livello N^ ", 5),
            (std::vector<std::string>{" Livello N^ ", "1", " Passo = ", "0.0250", " [ sec ] "}));
  EXPECT_EQ(label(p, " Livello N^ ")->x, px(420));
  const char* ord[] = {" MAX", "0.75", "0.50", "0.25", "0.00"};
  const int yo[] = {1520, 1145, 770, 395, 20};
  for (int i = 0; i < 5; ++i) {
    const hpgl::Label* o = label(p, ord[i]);
    ASSERT_NE(o, nullptr) << ord[i];
    EXPECT_EQ(o->x, px(30));
    EXPECT_EQ(o->y, py(yo[i]));
  }
  EXPECT_EQ(label(p, "-MAX"), nullptr);
  // The time axis: a solid pen-1 line across the box on its bottom border.
  bool asse = false;
  for (const auto& s : p.segs)
    asse |= !s.dashed && s.y0 == py(20) && s.y1 == py(20) && s.x0 == px(130) && s.x1 == px(2630);
  EXPECT_TRUE(asse);
  // One dashed line only (the top one).
  int tratteggi = 0;
  for (const auto& s : p.segs) tratteggi += s.dashed;
  EXPECT_EQ(tratteggi, 1);
  // Ticks at t = k/8 labelled with the crank angle 2t in degrees, centred on the tick
  // (the first starts after it, the last ends before it), c = 1/102 s a character.
  const double c = 1.0 / 102;
  for (int k = 0; k <= 8; ++k) {
    const double t = k / 8.0;
    std::string s = fio::fmt_f((2 * t * 180 / PI), 7, 2);
    s = s.substr(s.find_first_not_of(' '));
    const double y = py(20) + std::lround(0.03 * (py(1520) - py(20)));
    const hpgl::Label* q = label(p, s, y);
    ASSERT_NE(q, nullptr) << s;
    const double m = double(s.size());
    const double x = k == 0 ? t + c / 2 : k == 8 ? t - (m + 0.5) * c : t - m * c / 2;
    EXPECT_NEAR(q->x, px(130) + x * (px(2630) - px(130)), 1.0) << s;
  }
  // The mechanism in cell 5.
  const std::string iw = "IW" + std::to_string(int(px(963))) + "," + std::to_string(int(py(520))) + "," +
                         std::to_string(int(px(963 + 833))) + "," + std::to_string(int(py(1020)));
  EXPECT_NE(std::find(p.windows.begin(), p.windows.end(), iw), p.windows.end()) << iw;
  EXPECT_NE(label(p, "1"), nullptr);  // a node number of the scheme
  // Curve S: |s| / 70 of the crank tip at every record, t from 0 to 1 over x 130..2630.
  int punti = 0;
  for (const auto& s : hpgl::read(before(l, cell_window(963, 520))).segs) {
    if (s.pen != 2) continue;
    const double t = (s.x1 - px(130)) / (px(2630) - px(130));
    const double th = 2 * t;
    const double m = R * std::hypot(std::cos(th) - 1, std::sin(th));
    EXPECT_NEAR(user_y(s.y1, 0) * 70, m, 0.05) << t;
    ++punti;
  }
  EXPECT_EQ(punti, 40);
  // The letters of the three curves.
  for (const char* c : {"S", "V", "A"}) EXPECT_NE(label(p, c), nullptr) << c;
  EXPECT_FALSE(ISOPEN_U(11));  // the driver's law file
}

// Kinds D and T: the ordinate labels -MAX to MAX, the centred time axis, both dashed
// borders; D's direction and projected scales, T's acceleration names and curves.
TEST_F(Pages, NodeDirectionAndTangentialPages) {
  struct Case {
    const char* keys;
    std::vector<std::string> head, line2;
  } cases[] = {
      {"D", {"     ANALISI RELATIVA AL NODO : ", "2", " --  diagrammi secondo la direzione a ", "0.0"},
       // Along x: 56.6, 80, 160 -> 60, 80, 200.
       {"Spost. Max = ", "60.00", " mm ", " Vel. Max = ", "80.00", " mm/sec ", " Acc. Max = ", "200.0"}},
      {"T", {"     ANALISI RELATIVA AL NODO : ", "2", "      --    diagrammi delle acc. tang. e norm. "},
       {"    accelerazione tangenziale    ", "                 accelerazione normale ", "  Acc.Max(modulo) = ",
        "250.0000", " mm/sec**2 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    fio::close_all();
    RESET_HPGL();
    if (c.keys[0] == 'D') answer("0");
    node_page(c.keys, 'N');
    const auto l = page();
    ended(l);
    const hpgl::Plot p = hpgl::read(l);
    EXPECT_EQ(after(p, c.head[0], c.head.size()), c.head);
    EXPECT_EQ(after(p, c.line2[0], c.line2.size()), c.line2);
    for (const char* o : {" MAX", " 0.5", " 0.0", "-0.5", "-MAX"}) EXPECT_NE(label(p, o), nullptr) << o;
    int tratteggi = 0;
    bool asse = false;
    const double y0 = (py(20) + py(1520)) / 2;
    for (const auto& s : p.segs) {
      tratteggi += s.dashed;
      asse |= !s.dashed && std::fabs(s.y0 - y0) <= 1 && s.y0 == s.y1 && s.x0 == px(130) && s.x1 == px(2630);
    }
    EXPECT_EQ(tratteggi, 2);
    EXPECT_TRUE(asse);
    // No mechanism: no cell window.
    for (const auto& w : p.windows) {
      const auto v = hpgl::numbers(w.substr(2));
      ASSERT_EQ(v.size(), 4u) << w;
      EXPECT_GT(std::fabs(v[2] - v[0] - 4.02 * 833), 1) << w;
    }
    if (c.keys[0] == 'T') {
      // Uniform rotation: tangential 0, normal R w^2 = 160 of the full scale 250.
      int n2 = 0, n3 = 0;
      for (const auto& s : p.segs) {
        if (s.pen == 2) {
          EXPECT_NEAR(user_y(s.y1, -1), 0.0, 2e-3);
          ++n2;
        }
        if (s.pen == 3) {
          EXPECT_NEAR(user_y(s.y1, -1) * 250, 160.0, 0.2);
          ++n3;
        }
      }
      EXPECT_EQ(n2, 40);
      EXPECT_EQ(n3, 40);
      EXPECT_EQ(label(p, "A"), nullptr);  // two curves only
    }
  }
}

// The link page of an angular link: its subject line, the angular units at their
// places, the angle curve in degrees over its full scale; cell 9.
TEST_F(Pages, LinkPageOfTheCrank) {
  crank(2.0, 1.0, 0.1);
  window_at(R / 2, 0);
  typed_pick('K', 0, R / 2, 0);
  key_p('9');
  keys("G");
  OUTPUT1(CAPTION);
  const auto l = page();
  ended(l);
  const hpgl::Plot p = hpgl::read(l);
  const hpgl::Label* s = label(p, " Analisi relativa all'asta n^ 1 -- estremi asta ni = 1 nf = 2");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x, px(20));
  EXPECT_EQ(s->y, py(1735));
  // 2 rad + 1e-4 = 114.6 degrees -> 150; 2 + 1e-4 rad/s -> 2.5; 1e-4 -> 0.01.
  struct Lab {
    const char* text;
    int x;
  } labs[] = {{" Spost. Max = 150.0 ", 20}, {" gradi ", 650},  {" Vel. Max = 2.500 ", 850},
              {" rad/sec ", 1410},          {" Acc. Max = 0.1000E-01", 1620}, {" rad/sec**2 ", 2160}};
  for (const Lab& x : labs) {
    const hpgl::Label* q = label(p, x.text);
    ASSERT_NE(q, nullptr) << x.text;
    EXPECT_EQ(q->x, px(x.x)) << x.text;
    EXPECT_EQ(q->y, py(1680)) << x.text;
  }
  const hpgl::Label* lv = label(p, " Livello N^ 1 Passo = 0.1000 [ sec ] ");
  ASSERT_NE(lv, nullptr);
  EXPECT_EQ(lv->x, px(420));
  EXPECT_EQ(lv->y, py(1625));
  // The angle curve: 2t in degrees over 150.
  int n = 0;
  for (const auto& g : hpgl::read(before(l, cell_window(1796, 1020))).segs)
    if (g.pen == 2) {
      const double t = (g.x1 - px(130)) / (px(2630) - px(130));
      EXPECT_NEAR(user_y(g.y1, -1) * 150, (2 * t * 180 / PI), 0.05) << t;
      ++n;
    }
  EXPECT_EQ(n, 10);
  bool cella = false;
  for (const auto& w : p.windows) cella |= w.rfind(cell_window(1796, 1020), 0) == 0;
  EXPECT_TRUE(cella);
}

// Called with the viewer's file open: a carriage's subject and linear units, a
// relative motion's two links; the file is left open and rewound, the driver's files
// closed; a cancelled file dialog writes nothing.
TEST_F(Pages, SubjectsAndTheViewersFileLeftRewound) {
  crank(2.0, 1.0, 0.1);
  window_at(R / 2, 0);
  typed_pick('K', 0, R / 2, 0);
  keys("G");
  OUTPUT1(CAPTION);
  fio::open(U_DIAGRAMMA, NOMEVA.str(), "SEQUENTIAL", "UNFORMATTED", "OLD");
  struct Case {
    bool asta, patt, rel, ang;
    std::string subject;
    const char* unit;
  } cases[] = {
      {false, true, false, false, " Analisi relativa al carrello n^ 2 -- estremi vettore ni = 1 nf = 2", " mm "},
      {false, false, true, true, "Moto relativo tra l'asta 1 - 1 e l'asta 1 - 2", " gradi "},
      {false, false, false, false, " LEGGE DI MOTO n^ 1 -- vettore n^ 1 -- nodi ni = 1 nf = 2", " mm "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    float skip[4];
    fio::read_record_into(U_DIAGRAMMA, skip, sizeof skip);  // the viewer had read on
    keys("0");
    platform::script_ui().file_answers.push_back(plt());
    PLOT2P(c.asta, c.patt, c.rel, 1, 1, 1, 2, c.ang, 1);
    const hpgl::Plot p = hpgl::read(page());
    EXPECT_NE(label(p, c.subject), nullptr);
    EXPECT_NE(label(p, c.unit), nullptr);
    ASSERT_TRUE(ISOPEN_U(U_DIAGRAMMA));
    float r[4];
    ASSERT_EQ(fio::read_record_into(U_DIAGRAMMA, r, sizeof r), 0);
    EXPECT_EQ(r[0], 0.0f);
    fio::rewind(U_DIAGRAMMA);
    EXPECT_FALSE(ISOPEN_U(11));
  }
  // Other keys ask again; the dialog cancelled: no page.
  fs::remove(plt());
  keys("X?N");
  platform::script_ui().file_answers.push_back("");
  PLOT2P(true, false, false, 0, 1, 1, 2, true, 1);
  EXPECT_FALSE(fs::exists(plt()));
  int prompts = 0;
  for (const auto& s : platform::script_ui().shown) prompts += s.text.find("Vuoi il disegno del meccanismo [1-9] N= no >") == 0;
  EXPECT_GE(prompts, 3);
  EXPECT_TRUE(ISOPEN_U(U_DIAGRAMMA));
}

// An empty diagram file: the page is ended, the message shown, the viewer goes on
// with its file open.
TEST_F(Pages, EmptyDiagramFileEndsThePage) {
  crank(2.0, 1.0, 0.1);
  window_at(R, 0);
  pick_at(R, 0, 'K');
  keys("MG");
  OUTPUT1(CAPTION);
  { std::ofstream(NOMEVA.str(), std::ios::binary | std::ios::trunc); }
  fio::open(U_DIAGRAMMA, NOMEVA.str(), "SEQUENTIAL", "UNFORMATTED", "OLD");
  for (int pagina = 1; pagina <= 2; ++pagina) {
    SCOPED_TRACE(pagina);
    platform::script_ui().reset();
    keys("N");
    platform::script_ui().file_answers.push_back(plt());
    if (pagina == 1)
      PLOT1P(2, 1);
    else
      PLOT2P(true, false, false, 0, 1, 1, 2, true, 1);
    ended(page());
    EXPECT_TRUE(shown_has(pagina == 1 ? "ERRORE NELL\" APERTURA DEL FILE \"VA.DAT\"" : "ERRORE NELL\" APERTURA DEL FILE \"VA.DAT\" "));
    EXPECT_TRUE(ISOPEN_U(U_DIAGRAMMA));
    EXPECT_FALSE(ISOPEN_U(UNIT_PLOT));
  }
}

// Command R, then key P: the page of a relative motion heads with the two links.
TEST_F(Pages, RelativeMotionPageThroughCommandR) {
  fb::run(2.0, 1.0, 0.05);
  window_at(50, 40);
  auto pick = [&](int a, int b) {
    pick_at((DATAB.XM(a, 1) + DATAB.XM(b, 1)) / 2, (DATAB.YM(a, 1) + DATAB.YM(b, 1)) / 2, 'K');
  };
  pick(2, 3);
  pick(1, 2);
  key_p('1');
  keys("G");
  OUTPUT2("R > Moti Relativi");
  const auto l = page();
  ended(l);
  const hpgl::Plot p = hpgl::read(l);
  EXPECT_NE(label(p, "Moto relativo tra l'asta 2 - 3 e l'asta 1 - 2"), nullptr);
  EXPECT_NE(label(p, " gradi "), nullptr);
  // Cell 1: the lower left, 833 by 500.
  bool cella = false;
  for (const auto& w : p.windows) {
    const auto v = hpgl::numbers(w.substr(2));
    cella |= v.size() == 4 && v[0] == px(130) && v[1] == py(20) && std::fabs(v[2] - v[0] - 4.02 * 833) <= 1 &&
             std::fabs(v[3] - v[1] - 4.02 * 500) <= 1;
  }
  EXPECT_TRUE(cella);
}
