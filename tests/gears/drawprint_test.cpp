// The gears on the scheme (through a recording device), the pick by label, and the
// gear printout of the report against a text typed from its layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/tempdir.h"
#include "../graphics/recorder.h"
#include "gear_fx.h"
#include "gears/draw.h"
#include "gears/print.h"
#include "graphics/primitives.h"
#include "graphics/symbols.h"
#include "platform/units.h"

using namespace gfx8;
namespace fs = std::filesystem;

namespace {

// Checks the drawing of gears, the pick by label and the printout on small schemes whose
// coordinates give round results. The drawing tests place nodes, add gears with gear() and call
// DISEGNA_INGR, then look at the segments and texts the recorder took. The same call fills
// POS_INGR, from which PINGR answers, so a drawing has to come before a pick. The printout tests
// fill the model tables by hand and compare the file that STAMPA_STRUTTURA writes. The tables are
// global, so both fixtures clear them before and after each test.
constexpr double TOL = 1e-4;
constexpr uint16_t TRATTEGGIO = 0x9999;

struct Disegno : ::testing::Test, ConRegistratore {
  void SetUp() override {
    clear_all();
    DIM_SIMBOLO = 1;
    DWINDO(0, 200, 0, 200);  // label radius 1
    reg.pulisci();
  }
  void TearDown() override { clear_all(); }
  static void nodo(int i, float x, float y, int kod = 4, int pumec = 0) {
    DATAB.XM(i, 1) = x;
    DATAB.YM(i, 1) = y;
    DATAB.KOD(i, 1) = kod;
    DATAB.PUMEC(i, 1) = pumec;
    // NNODI only grows, so a node can be placed again: moving node 4 in a later call leaves the
    // count as it was.
    if (DATAB.NNODI(1) < i) DATAB.NNODI(1) = i;
  }
  // The line style tells the segments apart: gear lines are dashed, the arrow of a rack is not.
  std::vector<Segmento> tratteggi() const {
    std::vector<Segmento> v;
    for (const Segmento& s : reg.segmenti)
      if (s.stile == TRATTEGGIO) v.push_back(s);
    return v;
  }
};

TEST_F(Disegno, ALevelWithoutGearsDrawsNothing) {
  DATIINGR.POS_INGR(1, 1) = 5;
  DISEGNA_INGR();
  EXPECT_TRUE(reg.segmenti.empty());
  EXPECT_EQ(DATIINGR.POS_INGR(1, 1), 5.0f);
  // PINGR must overwrite t, hence the start at true, and leave n alone when nothing is found,
  // hence the 7.
  bool t = true;
  int n = 7;
  PINGR(5, 0, n, t);
  EXPECT_FALSE(t);
  EXPECT_EQ(n, 7);
}

TEST_F(Disegno, TwoGearsOnOneLinkPairStandAtOneAndTwoEighths) {
  // Links 1-2 (end node 2) and 3-4 (end node 4), both 80 long.
  nodo(1, 0, 0);
  nodo(2, 80, 0);
  nodo(3, 0, 100);
  nodo(4, 80, 100);
  gear(1, {{'R', 2, 1, 30}, {'R', 4, 3, 15}});
  gear(2, {{'R', 2, 1, 40}, {'R', 4, 3, -20}});
  DISEGNA_INGR();
  const auto d = tratteggi();
  ASSERT_EQ(d.size(), 2u);
  // A gear line meets a link short of its end node by eighths of the length, 80 / 8 = 10: the
  // first gear at 80 - 10 = 70, the second at 80 - 20 = 60.
  EXPECT_NEAR(d[0].x1, 70, TOL);
  EXPECT_NEAR(d[0].y1, 0, TOL);
  EXPECT_NEAR(d[0].x2, 70, TOL);
  EXPECT_NEAR(d[0].y2, 100, TOL);
  EXPECT_EQ(d[0].colore, 1);
  EXPECT_NEAR(d[1].x1, 60, TOL);
  EXPECT_NEAR(d[1].x2, 60, TOL);
  EXPECT_EQ(d[1].colore, 2);
  // The label stands at the middle of the line: (70, 0) to (70, 100) gives (70, 50).
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 1), 70);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 2), 50);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(2, 1), 60);
  ASSERT_EQ(reg.scritte.size(), 2u);
  // The recorded text is cut at its first NUL, if it has one, before it is compared.
  EXPECT_EQ(reg.scritte[0].testo.substr(0, reg.scritte[0].testo.find('\0')), " 1");
  EXPECT_EQ(reg.scritte[1].testo.substr(0, reg.scritte[1].testo.find('\0')), " 2");
  EXPECT_EQ(INGR_TESTA, VETT_INGR(1));
  // The label box is inclusive at the radius; the lower number wins.
  struct Caso {
    float x, y;
    bool trovato;
    int n;
  };
  // With labels at (70, 50) and (60, 50) and a radius of 1, 71 and 69 lie on the edge of the first
  // box, 71.01 is just outside, and 65 is 5 away from both.
  const Caso casi[] = {{71, 51, true, 1}, {69, 49, true, 1}, {71.01f, 50, false, 0},
                       {61, 49, true, 2}, {65, 50, false, 0}};
  for (const Caso& c : casi) {
    int n = 0;
    bool t = false;
    PINGR(c.x, c.y, n, t);
    EXPECT_EQ(t, c.trovato) << c.x << " " << c.y;
    EXPECT_EQ(n, c.n) << c.x << " " << c.y;
  }
  DATIINGR.POS_INGR(2, 1) = 70;  // two labels within reach
  int n = 0;
  bool t = false;
  PINGR(70.5f, 50, n, t);
  EXPECT_EQ(n, 1);
}

TEST_F(Disegno, RackArrowPointsAwayFromItsReferenceNode) {
  nodo(1, 0, 0, 1);
  nodo(2, 0, 40);
  nodo(3, 100, 0, 5, 4);  // carriage, reference 4 at its left
  nodo(4, 50, 0, 8);
  gear(3, {{'R', 2, 1, 20}, {'C', 3, 4, -1}}, 1);
  DISEGNA_INGR();
  const auto d = tratteggi();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].x1, 0, TOL);
  // Link 1-2 is 40 long, so the line starts at 40 - 40 / 8 = 35; it ends on the carriage node
  // itself. The middle of (0, 35) and (100, 0) is the label, (50, 17.5).
  EXPECT_NEAR(d[0].y1, 35, TOL);
  EXPECT_NEAR(d[0].x2, 100, TOL);
  EXPECT_NEAR(d[0].y2, 0, TOL);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 1), 50);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 2), 17.5);
  // The shaft S -> A -> B, then the arrowhead B -> D -> C -> E -> B -> C.
  ASSERT_GE(reg.segmenti.size(), 7u);
  const double att[7][2] = {{100, 1}, {103, 1}, {103, 2}, {104.2, 1}, {103, 0}, {103, 1}, {104.2, 1}};
  for (int k = 0; k < 7; ++k) {
    // These indices hold only while the arrow is recorded ahead of the dashed line.
    EXPECT_NEAR(reg.segmenti[k].x2, att[k][0], TOL) << k;
    EXPECT_NEAR(reg.segmenti[k].y2, att[k][1], TOL) << k;
    EXPECT_EQ(reg.segmenti[k].colore, 3) << k;
  }
  // With the node on the other side the arrow turns round.
  reg.pulisci();
  nodo(4, 150, 0, 8);
  DISEGNA_INGR();
  // The reference node has moved from x 50 to x 150, across the carriage at 100, and the arrow
  // makes half a turn about (100, 0): (103, 1) becomes (97, -1).
  EXPECT_NEAR(reg.segmenti[1].x2, 97, TOL);
  EXPECT_NEAR(reg.segmenti[1].y2, -1, TOL);
}

TEST_F(Disegno, AGeneralGearOfThreeElementsDrawsTwoLinesAndOneLabel) {
  nodo(1, 0, 0);
  nodo(2, 80, 0);
  nodo(3, 80, 80, 5, 1);
  nodo(4, 0, 80);
  nodo(5, 0, 160);
  gear(6, {{'R', 2, 1, 1}, {'C', 3, 1, 2}, {'R', 5, 4, 3}});
  DISEGNA_INGR();
  const auto d = tratteggi();
  ASSERT_EQ(d.size(), 2u);
  // The lines join the elements in list order: (70, 0) on the first link, the carriage node (80,
  // 80), then (0, 150), since 160 - 80 / 8 = 150. The label takes the middle of the first line,
  // (75, 40).
  EXPECT_NEAR(d[0].x1, 70, TOL);
  EXPECT_NEAR(d[0].x2, 80, TOL);
  EXPECT_NEAR(d[0].y2, 80, TOL);
  EXPECT_NEAR(d[1].x1, 80, TOL);
  EXPECT_NEAR(d[1].y1, 80, TOL);
  EXPECT_NEAR(d[1].x2, 0, TOL);
  EXPECT_NEAR(d[1].y2, 150, TOL);
  EXPECT_EQ(reg.scritte.size(), 1u);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 1), 75);
  EXPECT_FLOAT_EQ(DATIINGR.POS_INGR(1, 2), 40);
}

class Stampa : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    clear_all();
    fio::close_all();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_gearprint_");
  }
  void TearDown() override {
    fio::close_all();
    clear_all();
    test_common::leave_temp_dir(old, dir);
  }
  static std::string stampa() {
    fio::open(33, "stampa.txt", "SEQUENTIAL", "FORMATTED", "REPLACE");
    STAMPA_STRUTTURA(33);
    fio::close(33);
    std::ifstream f("stampa.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

const std::string STELLE = " *******************************************************\n";
const std::string VUOTA = " *                                                     *\n";

TEST_F(Stampa, ARackGearWithItsRowsAndTheSystemBlock) {
  // One loop; crank 1 -> 2 driven, coupler 2 -> 3 (unknown 1), slide 5 -> 4 (unknown 2).
  DATAB.NNODI(1) = 5;
  DATAB.PUMEC(4, 1) = 5;
  DATAC.NUMVET = 3;
  const int ends[3][2] = {{1, 2}, {2, 3}, {5, 4}};
  for (int v = 1; v <= 3; ++v) {
    DATAC.MATEST(1, v) = ends[v - 1][0];
    DATAC.MATEST(2, v) = ends[v - 1][1];
  }
  DATAC.NVINP(1, 1) = 1;
  DATAC.KVETT(1, 2) = 1;
  DATAC.KVETT(2, 3) = 2;
  DATAC.NUMLOOP = 1;
  LEGINP.NINP(1) = 1;
  gear(3, {{'R', 2, 1, 20}, {'C', 4, 5, -1}}, 1);
  // The columns follow VAR: wheel 1 lies on vector 1, which is driven and prints VAR 4; wheel 2
  // lies on vector 3, whose KVETT is 2. Hence 20 in column 4 and -1 in column 2.
  DATIINGR.MATINGR(1, 2) = -1;
  DATIINGR.MATINGR(1, 4) = 20;
  // Each entry names its own place, so swapped rows and columns would show: row 2, column 3 is 23
  // and prints as 0.23000E+02.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) DATIINGR.JACINGR(i, j) = 10 * i + j;
  const std::string atteso =
      "\n" + STELLE + VUOTA + " *                    INGRNAGGI                        *\n" + VUOTA + STELLE +
      " INGRANAGGIO:           1 TIPO:           3\n"
      "\n"
      " -------------------------------------------------------\n"
      "            TIPO     K      NODO1    NODO2    VETT   VAR\n"
      " -------------------------------------------------------\n"
      "RUOTA  1     R     0.20000E+02      2       1        1       4\n"
      "RUOTA  2     C    -0.10000E+01      4       5        3       2\n" +
      STELLE + VUOTA + " *                     MATINGR                         *\n" + VUOTA + STELLE +
      "\n"
      " 0.00000E+00-0.10000E+01 0.00000E+00 0.20000E+02 \n"
      "\n" +
      STELLE + VUOTA + " *                     JACOBIANO                       *\n" + VUOTA + STELLE +
      "\n"
      " 0.11000E+02 0.12000E+02 0.13000E+02 0.14000E+02 \n"
      "\n"
      " 0.21000E+02 0.22000E+02 0.23000E+02 0.24000E+02 \n"
      "\n"
      " 0.31000E+02 0.32000E+02 0.33000E+02 0.34000E+02 \n"
      "\n";
  EXPECT_EQ(stampa(), atteso);
}

TEST_F(Stampa, ALevelWithoutGearsPrintsTheBoxesAndTheClosureRows) {
  DATAC.NUMLOOP = 1;
  DATIINGR.JACINGR(1, 1) = 1;
  const std::string s = stampa();
  EXPECT_EQ(s.find("RUOTA"), std::string::npos);
  // Without gears MATINGR has no rows, so the next box follows its blank line at once.
  EXPECT_NE(s.find("MATINGR                         *\n" + VUOTA + STELLE + "\n" + STELLE), std::string::npos);
  EXPECT_NE(s.find(" 0.10000E+01 0.00000E+00 0.00000E+00 \n\n 0.00000E+00"), std::string::npos);
}

}  // namespace
