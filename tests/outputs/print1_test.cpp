// The structure dump: a four-bar against lines typed from the layout, the rows of
// vectors wrapping at 20, and the page break before the vector model.
#include <algorithm>

#include "outputs/report/print1.h"
#include "platform/units.h"
#include "report_fixture.h"

using rfx::bl;

namespace {

class Dump : public rfx::Report {
 protected:
  std::vector<std::string> dump() {
    fio::open(2, NOMESTAM.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    PRINT1(2);
    fio::close(2);
    return spool();
  }
};

const std::string STELLE = " " + std::string(55, '*');
const std::string VUOTA = " *" + bl(53) + "*";

}  // namespace

TEST_F(Dump, FourBarLineByLine) {
  quadrilatero();
  const std::vector<std::string> atteso = {
      "  NOME SIST. ART. : QUADRI" + bl(44),
      "  TITOLO LAVORO   : PROVA" + bl(55),
      " ",
      "",
      STELLE,
      VUOTA,
      " *                COMMON DATAB                         *",
      VUOTA,
      STELLE,
      "",
      "  NUMERO NODI =           4",
      "  N      X        Y     KOD  PUMEC  PUUG  ELEM  IPEN ",
      "  1     0.00     0.00     1     0     0     0     0",
      "  2    20.00    40.00     4     0     0     0     1",
      "  3    80.00    60.00     4     0     0     0     1",
      "  4   100.00     0.00     1     0     0     0     1",
      "",
      STELLE,
      VUOTA,
      " *                COMMON DATAC                         *",
      VUOTA,
      STELLE,
      "",
      "  ESTREMI DEI VETTORI ( matest(i,j) )  ",
      "  ",
      "  vet   1   2   3   4",
      "  ",
      "  1^    1   2   4   1",
      "  2^    2   3   3   4",
      "  ",
      "  cod   1   2   2   0",
      "  ",
      "  ind   0   0   0   0",
      "  ",
      "  MATRICE DEI LOOP ( matlop(iloop,jvet) )",
      "  ",
      "    1^ loop   1  1 -1 -1",
      "  ",
      "   MATRICE SUCCESSIONE NODI ",
      "  ",
      " 1^     1   2   3",
      " 2^     2   3   4",
      "  ",
      "   MATRICE LEGGE INPUT: NVINP(1-2)",
      "  ",
      "  man   1   0   0   0",
      "  mod   0   0   0   0",
      "  ",
      "   MATRICE KVETT: COLONNA OCCUPATA DALLA VARIABILE NELLA MATRICE JACOBIANA",
      "  ",
      " ...KVETT a =..  0  1  2  0",
      " ...KVETT m =..  0  0  0  0",
      "  ",
      "  matrice di incidenza,   N=nodo, *=molteplicita'",
      "          [----vettore--->",
      "   N   *   1   2   3   4",
      "   1   2   1   0   0   1",
      "   2   2   1   1   0   0",
      "   3   2   0   1   1   0",
      "   4   2   0   0   1   1",
  };
  EXPECT_EQ(dump(), atteso);
}

TEST_F(Dump, VectorRowsWrapAtTwentyWithAnEmptyLineAfterAFullOne) {
  fx::four_bar();
  struct Case {
    int numvet;
    std::vector<std::string> riga;  // the "vettore" row and what follows it up to the next blank line
  } cases[] = {
      {0, {"  vet", "  "}},
      {20, {"  vet" + [] { std::string s; for (int j = 1; j <= 20; ++j) s += fio::fmt_i(j, 4); return s; }(), "", "  "}},
      {21,
       {"  vet" + [] { std::string s; for (int j = 1; j <= 20; ++j) s += fio::fmt_i(j, 4); return s; }(), "  21",
        "  "}},
  };
  for (const Case& c : cases) {
    DATAC.NUMVET = c.numvet;
    const auto l = dump();
    const auto at = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("  vet", 0) == 0; });
    ASSERT_NE(at, l.end()) << c.numvet;
    const std::vector<std::string> got(at, at + long(c.riga.size()));
    EXPECT_EQ(got, c.riga) << c.numvet;
  }
  // No vectors: the captions alone, the loop number alone, node rows with two fields.
  DATAC.NUMVET = 0;
  DATAC.NUMLOOP = 1;
  INCID.MOLT2(3) = 2;
  const auto l = dump();
  EXPECT_NE(std::find(l.begin(), l.end(), " ...KVETT a =.."), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "    1^ loop "), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "   N   *"), l.end());
  EXPECT_EQ(l.back(), "   4   0");
  EXPECT_EQ(l[l.size() - 2], "   3   2");
}

TEST_F(Dump, PageBreakWhenLoopsAndNodesPassSeventeen) {
  for (int loops : {13, 14}) {
    fx::four_bar();
    DATAC.NUMLOOP = loops;  // with 4 nodes: 17, then 18
    const auto l = dump();
    const long n = std::count(l.begin(), l.end(), " \f    ");
    EXPECT_EQ(n, loops == 13 ? 0 : 1) << loops;
    if (n == 1) {
      const auto at = std::find(l.begin(), l.end(), " \f    ");
      EXPECT_EQ(*(at - 1), "  4   100.00     0.00     1     0     0     0     1");
      EXPECT_EQ(*(at + 1), "");
    }
  }
}

TEST_F(Dump, LongRowsOfLoopsKvettAndIncidence) {
  fx::four_bar();
  DATAC.NUMVET = 61;
  DATAC.NUMLOOP = 1;
  for (int j = 1; j <= 61; ++j) DATAC.KODE(j) = 2;  // each vector its own angle unknown: 1..61
  const auto l = dump();
  auto find_prefix = [&](const std::string& p) {
    return std::find_if(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; });
  };
  // Loop row: 30 values on the first line after its lead, then 30, then (after the
  // second group's line end and the layout's restart) an empty line and the last one.
  auto lp = find_prefix("    1^ loop ");
  ASSERT_NE(lp, l.end());
  EXPECT_EQ(lp->size(), 12u + 90u);
  EXPECT_EQ((lp + 1)->size(), 90u);
  EXPECT_EQ(*(lp + 2), "");
  EXPECT_EQ(*(lp + 3), "  0");
  // KVETT: 30 fields a line, no empty line.
  auto kv = find_prefix(" ...KVETT a =..");
  ASSERT_NE(kv, l.end());
  EXPECT_EQ(kv->size(), 15u + 90u);
  EXPECT_EQ(kv->substr(15, 6), "  1  2");
  EXPECT_EQ(*(kv + 2), " 61");
  EXPECT_EQ(*(kv + 3), " ...KVETT m =..  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
  // The incidence caption repeats its lead; node rows hold 62 fields.
  auto cap = find_prefix("   N   *");
  ASSERT_NE(cap, l.end());
  EXPECT_EQ(*(cap + 1), "   N   *  61");
  EXPECT_EQ((cap + 2)->size(), 62u * 4u);
  EXPECT_EQ(*(cap + 3), bl(3) + "0");
}
