// The first save of a mechanism read is already stable: save, read and save again give
// the same bytes, and the mechanism read back holds every value it held before.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "files/snapshot.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/centres.h"
#include "forces/inerzia.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {

// The golden file with the line that starts with FROM given the start TO instead.
std::string golden_with(std::string text, const std::string& from, const std::string& to) {
  const auto p = text.find("\n" + from);
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) text.replace(p + 1, from.size(), to);
  return text;
}

template <class A>
bool same(const A& a, const A& b) {
  return std::memcmp(a.data(), b.data(), A::bytes()) == 0;
}

// The values of the tables the file carries, compared byte for byte.
::testing::AssertionResult same_mechanism(const CopiaMeccanismo& a, const CopiaMeccanismo& b) {
  struct Item {
    const char* what;
    bool ok;
  } items[] = {
      {"XM", same(a.datab.XM, b.datab.XM)},
      {"YM", same(a.datab.YM, b.datab.YM)},
      {"XG", same(a.masse.XG, b.masse.XG)},
      {"YG", same(a.masse.YG, b.masse.YG)},
      {"M", same(a.masse.M, b.masse.M)},
      {"MJ", same(a.masse.MJ, b.masse.MJ)},
      {"FILEIN", same(a.leginp.FILEIN, b.leginp.FILEIN)},
      {"DAL", same(a.leginp.DAL, b.leginp.DAL)},
      {"name", a.nome.view() == b.nome.view()},
      {"title", a.titolo.view() == b.titolo.view()},
  };
  for (int o = 1; o <= 4; ++o)
    for (int t = 1; t <= 21; ++t)
      if (a.forze.TABELLA(t, o).NOME.view() != b.forze.TABELLA(t, o).NOME.view())
        return ::testing::AssertionFailure() << "table name " << t << " of level " << o;
  for (const Item& i : items)
    if (!i.ok) return ::testing::AssertionFailure() << i.what << " differs";
  return ::testing::AssertionSuccess();
}

// A second level: the four-bar of level 1 with a short last link.
std::string two_levels() {
  build_fourbar();
  DATAB.VERCO(2) = 1;
  DATAB.NNODI(2) = 4;
  const float xy[4][2] = {{0, 0}, {12.5f, 30}, {5.0356698f, -1.04975998f}, {7.82097006f, -2.3594501f}};
  for (int i = 1; i <= 4; ++i) {
    DATAB.XM(i, 2) = xy[i - 1][0];
    DATAB.YM(i, 2) = xy[i - 1][1];
    DATAB.KOD(i, 2) = DATAB.KOD(i, 1);
    DATAB.IPEN(i, 2) = DATAB.IPEN(i, 1);
  }
  MASSE.INERZIA(2) = true;
  CIN_SCANNODI(2);
  for (int k = 1; k <= 3; ++k) MASSE.M(k, 2) = 1.0f;
  EXPECT_TRUE(SALVA_FILE_VRL("due.vrl"));
  reset_tables();
  return slurp("due.vrl");
}

}  // namespace

class FixedPoint : public VrlTest {};

TEST_F(FixedPoint, TheFirstSaveOfAMechanismReadIsStable) {
  const std::string gold = slurp(golden());
  const std::string law_name_line(55, ' ');
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      // A long link: its fractions are coarser than the centre's point.
      {"node 3 far away", golden_with(gold, "       3      80.0000           45.0000", "       3      80.0000           4500.00")},
      // A short link far from the origin: many fractions give the same point.
      {"second level", ""},
      // A control character in the law-file name reads as the blank it is written as.
      {"law-file name", golden_with(gold, law_name_line, "     \x19" "ab")},
      {"name and title", golden_with(golden_with(gold, "     quadrilatero", "     quadri\x01latero"), "  prova",
                                     std::string("  pro\0va", 8))},
      // The table name keeps what its column gives back.
      {"table name", golden_with(gold, "      molla.tab      ", "      molla.tab.lunga.di.venti")},
      // The guide puts node 1 on its first point after link 1's centre was read.
      {"centre on a guided link",
       golden_with(gold, "       1         6.25000            15.0000", "       1         9.7261052          6.9694639") +
           " GUIDE\n LIVEL\n           1\n GUIDA\n           0\n NODO RIFERIMENTO\n           1\n RETTA\n"
           "       10.00000          0.00000          0.00000         20.00000    1\n END\n"},
  };
  std::string second = two_levels();
  cases[1].text = golden_with(second, "       3         6.42832         -1.7046051", "       3         2.26429         0.22935271");
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_tables();
    spit("primo.vrl", c.text);
    ASSERT_TRUE(READC21("primo.vrl", true));
    auto held = std::make_unique<CopiaMeccanismo>();
    SALVA_COPIA(*held);
    ASSERT_TRUE(SALVA_FILE_VRL("uno.vrl"));
    reset_tables();
    ASSERT_TRUE(READC21("uno.vrl", true));
    auto back = std::make_unique<CopiaMeccanismo>();
    SALVA_COPIA(*back);
    EXPECT_TRUE(same_mechanism(*held, *back));
    ASSERT_TRUE(SALVA_FILE_VRL("due.vrl"));
    EXPECT_EQ(slurp("due.vrl"), slurp("uno.vrl"));
  }
}

TEST_F(FixedPoint, CentresHeldBeforeTheFirstSaveReadBackAsThemselves) {
  // The default centres and centres set by the mass command, on links of very
  // different lengths: a save and a read give every fraction back.
  struct Case {
    const char* what;
    float x3, y3;  // node 3
    float gx, gy;  // the point given as link 2's centre
  } cases[] = {
      {"four-bar", 80, 45, 46.2512f, 37.5123f},
      {"long link", 80, 4500, 1234.567f, 2222.2222f},
      {"short links far away", 5000.1f, 7000.3f, 5000.11f, 7000.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_tables();
    build_fourbar();
    DATAB.XM(3, 1) = c.x3;
    DATAB.YM(3, 1) = c.y3;
    if (c.x3 > 1000) {
      DATAB.XM(2, 1) = c.x3 - 0.3f;
      DATAB.YM(2, 1) = c.y3 - 0.2f;
    }
    CIN_SCANNODI(1);
    INITBAR();
    SETBAR(2, c.gx, c.gy);
    auto held = std::make_unique<CopiaMeccanismo>();
    SALVA_COPIA(*held);
    ASSERT_TRUE(SALVA_FILE_VRL("uno.vrl"));
    reset_tables();
    ASSERT_TRUE(READC21("uno.vrl", true));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(MASSE.XG(k, 1), held->masse.XG(k, 1)) << k;
      EXPECT_EQ(MASSE.YG(k, 1), held->masse.YG(k, 1)) << k;
    }
    EXPECT_EQ(MASSE.XG(1, 1), 0.5f);
    EXPECT_EQ(MASSE.YG(1, 1), 0.0f);
  }
}
