// The DXF drawing: the entity lines as laid out, the one ENTITIES section, the node
// labels, and the figures of the scheme read back by a small reader of the format.
#include <cmath>
#include <map>

#include "../model/mech_fixtures.h"
#include "graphics/dimsimb.h"
#include "graphics/primitives.h"
#include "guides/guide.h"
#include "laws/leginp.h"
#include "outputs/dxf/dxf.h"
#include "platform/script/script_ui.h"
#include "report_fixture.h"

using rfx::bl;

namespace {

constexpr double PI = 3.14159265358979323846;

// One entity of the file: its kind and its groups (a code may repeat: the last wins).
struct Entita {
  std::string tipo;
  std::map<int, std::string> g;
  double n(int c) const { return std::stod(g.at(c)); }
};

// Reads the pairs of lines of a DXF file: every entity must lie in the one ENTITIES
// section, which is closed before EOF.
std::vector<Entita> leggi(const std::string& b, std::string& errore) {
  std::vector<std::string> r;
  std::size_t a = 0;
  while (a < b.size()) {
    const std::size_t e = b.find("\r\n", a);
    if (e == std::string::npos) {
      errore = "line without CR LF";
      return {};
    }
    r.push_back(b.substr(a, e - a));
    a = e + 2;
  }
  std::vector<Entita> out;
  if (r.size() % 2 != 0) errore = "odd number of lines";
  int sezioni = 0;
  bool dentro = false, fine = false;
  for (std::size_t i = 0; i + 1 < r.size(); i += 2) {
    const int codice = std::stoi(r[i]);
    const std::string& v = r[i + 1];
    if (fine) errore = "data after EOF";
    if (codice == 0 && v == "SECTION") {
      if (dentro) errore = "section inside a section";
      dentro = true;
      ++sezioni;
      if (i + 3 >= r.size() || r[i + 2] != "2" || r[i + 3] != "ENTITIES") errore = "not an ENTITIES section";
      i += 2;
    } else if (codice == 0 && v == "ENDSEC") {
      if (!dentro) errore = "ENDSEC outside a section";
      dentro = false;
    } else if (codice == 0 && v == "EOF") {
      if (dentro) errore = "EOF inside a section";
      fine = true;
    } else if (codice == 0) {
      if (!dentro) errore = "entity outside a section";
      out.push_back({v, {}});
    } else if (!out.empty()) {
      out.back().g[codice] = v;
    }
  }
  if (!fine) errore = "no EOF";
  if (sezioni != 1) errore = "sections: " + std::to_string(sezioni);
  return out;
}

class Dxf : public rfx::Report {
 protected:
  void SetUp() override {
    rfx::Report::SetUp();
    // World window x -150..250, y -150..150: 300 high, symbol unit 2.
    SWINDO(0, 1, 0, 1);
    VWINDO(-150, 400, -150, 300);
  }
  std::string esporta(const std::string& nome = "disegno.dxf") {
    platform::script_ui().file_answers.push_back((dir_ / nome).string());
    EXPECT_TRUE(SALVA_DXF());
    return ofx::bytes(dir_ / nome);
  }
  std::vector<Entita> entita(const std::string& nome = "disegno.dxf") {
    std::string err;
    auto e = leggi(esporta(nome), err);
    EXPECT_EQ(err, "");
    return e;
  }
  // The lines one writer call gives, without the file's section and end.
  std::vector<std::string> righe(void (*f)()) {
    fio::open(9, "una.dxf", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    IUDXF = 9;
    f();
    fio::close(9);
    return ofx::lines(dir_ / "una.dxf");
  }
  static int conta(const std::vector<Entita>& e, const std::string& tipo, int colore = -1) {
    int n = 0;
    for (const auto& x : e)
      if (x.tipo == tipo && (colore < 0 || std::stoi(x.g.at(62)) == colore)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(Dxf, LevelWithoutNodesIsOneEmptySection) {
  EXPECT_EQ(esporta(), "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  EXPECT_FLOAT_EQ(DIMSIMB, 2.0f);
}

TEST_F(Dxf, FullCircleIsAnArcToJustUnder360) {
  const auto l = righe([] {
    IPENDXF = 100;
    CERCHIO_DXF(10, 20, 1.5f, 0, 6.2831855f);
  });
  const std::vector<std::string> atteso = {"0",  "ARC", "8",  "0",   "62", "100",
                                           "10", bl(9) + "10.00000000", "20", bl(9) + "20.00000000",
                                           "30", "0.0", "40", bl(10) + "1.50000000", "50", bl(10) + "0.00000000",
                                           "51", bl(8) + "359.98999023"};
  EXPECT_EQ(l, atteso);
  const auto t = righe([] {
    IPENDXF = 40;
    HDXF = 2;
    NODI_DXF(1, -2, 7);
  });
  EXPECT_EQ(t, (std::vector<std::string>{"0", "TEXT", "8", "0", "62", " 40", "10", bl(10) + "1.00000000", "20",
                                         bl(9) + "-2.00000000", "30", "0.0", "40", bl(10) + "2.00000000", "1",
                                         "  7", "72", "0"}));
  const auto p = righe([] {
    float a = 1, b = 2;
    PDRAW_DXF(a, b, 3, 4);
    PDRAW_DXF(a, b, 5, 6);  // from the end of the first
  });
  ASSERT_EQ(p.size(), 36u);
  EXPECT_EQ(p[18], "0");
  EXPECT_EQ(p[25], bl(10) + "3.00000000");
}

TEST_F(Dxf, LabelsOfCoincidentNodesAndTheirOffsets) {
  // Nodes 4, 9 and 12 at one point up and right of the centre; node 1 down and left.
  fx::nodes({{-100, -100, 1}, {0, 0, 10}, {0, 0, 10}, {100, 50, 10}, {0, 0, 10}, {0, 0, 10}, {0, 0, 10},
             {0, 0, 10}, {100, 50, 10}, {0, 0, 10}, {0, 0, 10}, {100, 50, 10}});
  const int l = DATAB.LIVELLO;
  for (int i = 2; i <= 11; ++i) DATAB.PUUG(i, l) = 1;  // only 1 and 12 end their chains
  DATAB.PUUG(4, l) = 9;
  DATAB.PUUG(9, l) = 12;
  DATAB.PUUG(12, l) = 0;
  DATAB.PUMEC(12, l) = 0;
  // MINORE follows the chain back: give 12 and 9 their lower nodes.
  DATAB.PUMEC(9, l) = 0;
  const auto e = entita();
  std::vector<Entita> testi;
  for (const auto& x : e)
    if (x.tipo == "TEXT") testi.push_back(x);
  ASSERT_EQ(testi.size(), 2u);
  EXPECT_EQ(testi[0].g.at(1), "  1");
  EXPECT_DOUBLE_EQ(testi[0].n(10), -96.0);  // 4 mm right, 4 mm up
  EXPECT_DOUBLE_EQ(testi[0].n(20), -96.0);
  EXPECT_EQ(testi[1].g.at(1), "  4");
  EXPECT_DOUBLE_EQ(testi[1].n(10), 96.0);  // 4 mm left, 2 mm down
  EXPECT_DOUBLE_EQ(testi[1].n(20), 48.0);
  EXPECT_EQ(testi[1].g.at(62), " 40");
  EXPECT_DOUBLE_EQ(testi[1].n(40), 2.0);
}

TEST_F(Dxf, FourBarWithItsCrankAndTheSecondExportReplacingTheFirst) {
  fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1}});
  fx::driver(1, 1, 2);
  const auto e = entita();
  for (const auto& x : e) EXPECT_EQ(x.g.at(8), "0");
  // One link line per link with the nodes as ends.
  const double n[4][2] = {{0, 0}, {0, 40}, {80, 60}, {100, 0}};
  for (int i = 1; i < 4; ++i) {
    int trovate = 0;
    for (const auto& x : e)
      if (x.tipo == "LINE" && x.g.at(62) == "  0" && std::fabs(x.n(10) - n[i][0]) < 1e-4 &&
          std::fabs(x.n(20) - n[i][1]) < 1e-4 && std::fabs(x.n(11) - n[i - 1][0]) < 1e-4 &&
          std::fabs(x.n(21) - n[i - 1][1]) < 1e-4)
        ++trovate;
    EXPECT_EQ(trovate, 1) << i;
  }
  // The crank's arc: radius 30 about the pivot, spanning 2 atan(8/30).
  int archi = 0;
  for (const auto& x : e)
    if (x.tipo == "ARC" && x.g.at(62) == "200") {
      ++archi;
      EXPECT_NEAR(x.n(40), 30.0, 1e-4);
      EXPECT_NEAR(x.n(10), 0.0, 1e-4);
      EXPECT_NEAR(x.n(51) + 0.01 - x.n(50), 2 * std::atan(8.0 / 30.0) * 180 / PI, 1e-3);
    }
  EXPECT_EQ(archi, 1);
  EXPECT_EQ(conta(e, "ARC", 100), 4);  // every hinge
  EXPECT_EQ(conta(e, "LINE", 180), 6);  // two frame triangles
  EXPECT_EQ(conta(e, "TEXT", 40), 4);
  EXPECT_EQ(conta(e, "TEXT", 200), 1);
  // Again to the same name, with a level of two nodes: only the second drawing stays.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {0, 40, 4, 1}});
  const auto f = entita();
  EXPECT_EQ(conta(f, "TEXT", 40), 2);
  EXPECT_EQ(conta(f, "LINE", 0), 1);
}

TEST_F(Dxf, FiguresOfSlidersAttachmentsHingesAndDrivers) {
  const int l = DATAB.LIVELLO;
  struct Case {
    const char* nome;
    void (*prepara)();
    std::string tipo;
    int colore, attese;
  } cases[] = {
      // Slider 3 (kind 6) on link 4-5 along the x axis; its segment 2-3 off by a or 0.02 rad.
      {"sleeve", [] { fx::nodes({{0, 0, 1}, {-50, 0.0f, 4, 1}, {0, 0, 6, 1, 4}, {-80, -20, 1}, {80, -20, 1, 1}}); },
       "LINE", 0, 1 + 4 + 1},
      {"off line",
       [] { fx::nodes({{0, 0, 1}, {-50, -50 * std::tan(0.02f), 4, 1}, {0, 0, 6, 1, 4}, {-80, -20, 1}, {80, -20, 1, 1}}); },
       "LINE", 0, 1 + 1 + 1},
      // Point 3 fixed to link 1-2 (ELEM 2), lying on its line: the line to the midpoint only.
      {"attachment on line", [] { fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {5, 0, 7, 0, 0, 0, 2}}); }, "ARC", 0, 0},
      {"attachment off line", [] { fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {30, 30, 7, 0, 0, 0, 2}}); }, "ARC", 0, 2},
      // Hinge 3 fixed to link 1-2 on that link's line beyond node 1: a half circle
      // beside the full circles of 1 and 2.
      {"hinge on its line", [] { fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {-20, 0, 4, 0, 0, 0, 2}}); }, "ARC", 100, 3},
      {"hinge off its line", [] { fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {-20, 5, 4, 0, 0, 0, 2}}); }, "ARC", 100, 3},
  };
  for (const Case& c : cases) {
    fx::clear_all();
    c.prepara();
    const auto e = entita();
    EXPECT_EQ(conta(e, c.tipo, c.colore), c.attese) << c.nome;
  }
  // The half circle runs from the direction of node m-1 seen from m, through 180 degrees.
  for (bool sulla : {true, false}) {
    fx::clear_all();
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {-20, sulla ? 0.0f : 5.0f, 4, 0, 0, 0, 2}});
    int mezzi = 0;
    for (const auto& x : entita())
      if (x.tipo == "ARC" && x.g.at(62) == "100" && std::fabs(x.n(51) + 0.01 - x.n(50) - 180.0) < 1e-3) ++mezzi;
    EXPECT_EQ(mezzi, sulla ? 1 : 0);
  }

  // Linear drivers: shorter than 4S, or without a second node, the arrow alone.
  for (int n2 : {0, 1}) {
    fx::clear_all();
    fx::nodes({{0, 0, 1}, {5, 0, 5, 1}, {100, 0, 1}});
    fx::driver(1, 2, 2, n2);
    const auto e = entita();
    EXPECT_EQ(conta(e, "TEXT", 200), 0) << n2;
    EXPECT_EQ(conta(e, "LINE", 200), 5) << n2;
  }
  // A relative driver about a shared hinge: one arc; between separate links two arcs.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {40, 0, 4, 0}, {80, 40, 4, 1}});
  DATAB.PUUG(2, l) = 3;
  DATAB.PUMEC(3, l) = 0;
  fx::driver(1, 3, 2, 4);
  auto e = entita();
  EXPECT_EQ(conta(e, "ARC", 200), 1);
  EXPECT_EQ(conta(e, "TEXT", 200), 1);
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {0, 60, 1}, {40, 80, 4, 1}});
  fx::driver(1, 3, 2, 4);
  e = entita();
  EXPECT_EQ(conta(e, "ARC", 200), 2);
  EXPECT_EQ(conta(e, "LINE", 200), 1 + 3);
}

TEST_F(Dxf, GuidesWrittenOncePerDrawing) {
  // One open guide: a line from (0, 0) to (50, 0), then a quarter arc about (50, 20).
  fx::nodes({{0, 0, 1}, {60, 0, 10}});
  REC_TRATTO retta, arco;
  retta.TIPO = TIPO_RETTA;
  retta.X1 = 0, retta.Y1 = 0, retta.X2 = 50, retta.Y2 = 0;
  arco.TIPO = TIPO_ARCO;
  arco.XC = 50, arco.YC = 20, arco.RAGGIO = 20;
  arco.FI1 = float(-PI / 2), arco.FI2 = 0, arco.AMPIEZZA = float(PI / 2);
  retta.SUP = &arco;
  arco.INF = &retta;
  REC_GUIDA g;
  g.TRATTO_INF = &retta;
  g.TRATTO_ORIG = &retta;
  g.TRATTO_SUP = &arco;
  VETTINI_GUIDA(DATAB.LIVELLO) = &g;
  const auto e = entita();
  VETTINI_GUIDA(DATAB.LIVELLO) = nullptr;
  int linee = 0, archi = 0;
  for (const auto& x : e) {
    if (x.g.at(62) != "  0") continue;
    if (x.tipo == "LINE" && x.n(11) == 50.0) ++linee;
    if (x.tipo == "ARC") {
      ++archi;
      EXPECT_NEAR(x.n(40), 20.0, 1e-5);
      EXPECT_NEAR(x.n(50), -90.0, 1e-4);
      EXPECT_NEAR(x.n(51), -0.01, 1e-4);
    }
  }
  EXPECT_EQ(linee, 1);  // the two symbols of the level do not repeat it
  EXPECT_EQ(archi, 1);
}
