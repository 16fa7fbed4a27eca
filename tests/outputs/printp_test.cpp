// The geometric report: lengths and angles of links, side-by-side levels, points fixed
// to links and sliders, and the page break before the link table.
#include <algorithm>

#include "outputs/report/printp.h"
#include "platform/units.h"
#include "report_fixture.h"

using rfx::bl;

namespace {

class Geometria : public rfx::Report {
 protected:
  std::vector<std::string> report(int first, int last) {
    TabellaAste IASTA{};
    int N = 0;
    EXPECT_TRUE(INIMJ2(IASTA, N));
    const int l = DATAB.LIVELLO;
    fio::open(2, NOMESTAM.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    PRINTP(2, IASTA, N, first, last);
    fio::close(2);
    DATAB.LIVELLO = l;
    return spool();
  }
  static bool ha(const std::vector<std::string>& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
  }
  // Frame hinge 1, link 1-2 of 3-4-5, link 2-3 straight down.
  void catena(float dy = 0) {
    fx::nodes({{0, 0, 1}, {3, 4 + dy, 4, 1}, {3, -6 + dy, 4, 1}});
    DATAC.NUMVET = 2;
    DATAC.MATEST(1, 1) = 1;
    DATAC.MATEST(2, 1) = 2;
    DATAC.MATEST(1, 2) = 2;
    DATAC.MATEST(2, 2) = -3;
  }
};

}  // namespace

TEST_F(Geometria, LengthsAndAnglesOfOneLevel) {
  catena();
  const auto l = report(1, 1);
  EXPECT_TRUE(ha(l, bl(14) + "    LIVELLO :  1  "));
  EXPECT_TRUE(ha(l, "  1     1    2     5.00    53.13"));
  EXPECT_TRUE(ha(l, "  2     2    3    10.00   -90.00"));
  EXPECT_TRUE(ha(l, " IL SISTEMA ARTICOLATO E` COMPOSTO DA   2 ASTE"));
  EXPECT_TRUE(ha(l, "    3     3.00    -6.00"));
}

TEST_F(Geometria, LevelsSideBySideWithBlanksWhereALevelLacksANode) {
  DATAB.LIVELLO = 3;
  fx::nodes({{0, 0, 1}, {6, 8, 4, 1}});
  DATAB.LIVELLO = 1;
  catena();
  const auto l = report(1, 4);
  EXPECT_TRUE(ha(l, bl(7) + "    LIVELLO :  1      LIVELLO :  3  "));
  EXPECT_TRUE(ha(l, " NODO     X        Y        X        Y   "));
  EXPECT_TRUE(ha(l, "  1     1    2     5.00    53.13    10.00    53.13"));
  EXPECT_TRUE(ha(l, "  2     2    3    10.00   -90.00" + bl(18)));
  EXPECT_TRUE(ha(l, "    3     3.00    -6.00" + bl(18)));
}

TEST_F(Geometria, PageBreakBeforeTheLinksWhenCountAndLinksPass45) {
  // The count is 17 plus the listed nodes; a chain of 14 nodes (13 links) and P
  // loose nodes gives 17 + 14 + P + 13: 45 with one loose node, 46 with two.
  for (int sciolti : {1, 2}) {
    fx::clear_all();
    const int nodi = 14 + sciolti;
    for (int i = 1; i <= nodi; ++i) {
      DATAB.XM(i, 1) = float(10 * i);
      DATAB.KOD(i, 1) = i == 1 || i > 14 ? 1 : 4;
      DATAB.IPEN(i, 1) = i == 1 ? 0 : i > 14 ? 3 : 1;
    }
    DATAB.NNODI(1) = nodi;
    DATAB.VERCO(1) = 1;
    DATAC.NUMVET = 13;
    for (int j = 1; j <= 13; ++j) {
      DATAC.MATEST(1, j) = j;
      DATAC.MATEST(2, j) = j + 1;
    }
    const auto l = report(1, 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), " \f    "), sciolti - 1) << sciolti;
    if (sciolti == 2) {
      const auto at = std::find(l.begin(), l.end(), " \f    ");
      ASSERT_NE(at, l.end());
      EXPECT_EQ(*(at + 5), " *         LUNGHEZZE ED INCLINAZIONE ASTE              *");
    }
  }
}

TEST_F(Geometria, PointsFixedToLinksAndSliders) {
  // Coupler 2-3 with point 4 fixed to it (ELEM 3) on the half-line from 3 through 2;
  // slider 6 of link 5-6 running on link 2-3 (PUMEC 2).
  fx::nodes({{0, 0, 1},
             {10, 0, 4, 1},
             {20, 0, 4, 1},
             {30, 0, 7, 0, 0, 0, 3},
             {15, 10, 1, 0},
             {15, 0, 6, 1, 2}});
  DATAC.NUMVET = 3;
  const int m[3][2] = {{1, 2}, {2, 3}, {5, 6}};
  for (int j = 1; j <= 3; ++j) {
    DATAC.MATEST(1, j) = m[j - 1][0];
    DATAC.MATEST(2, j) = m[j - 1][1];
  }
  const auto l = report(1, 1);
  EXPECT_TRUE(ha(l, " *                 PUNTI SOLIDALI                      *"));
  // RO from N1 = 3 to node 4: 10; TETA from N2 = 2 towards 4 about 3: 180.
  EXPECT_TRUE(ha(l, "  4     3    2    10.00   180.00"));
  EXPECT_TRUE(ha(l, " *                 PATTINI                             *"));
  // NODO 6, NODO2 5 (IPEN 1), N1 2, N2 3; RO 5; TETA: 90 (6 to 5) less 180 (3 to 2).
  EXPECT_TRUE(ha(l, "    6   6   5    2   3     5.0   -90.0"));
}
