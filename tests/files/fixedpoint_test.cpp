// The first save of a mechanism read is already stable: save, read and save again give
// the same bytes, and the mechanism read back holds every value it held before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/snapshot.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "forces/centres.h"
#include "forces/inerzia.h"
#include "platform/format.h"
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

// Reads TEXT, saves it, reads that save and saves it again: the two saves are the same
// bytes, and the mechanism read back holds what the first read held. The first save's
// text goes to FIRST.
void first_save_is_stable(const std::string& text, std::string& first) {
  reset_tables();
  spit("primo.vrl", text);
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
  first = slurp("uno.vrl");
  EXPECT_EQ(slurp("due.vrl"), first);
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
    std::string first;
    first_save_is_stable(c.text, first);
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
      // Mid-points that are not 4-byte values: their nearest quotients are not 0.5, 0.
      {"mid-points between 4-byte values", 80.37f, 45.13f, 46.2512f, 37.5123f},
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

namespace {

// The unit of the last digit of a number as a field writes it: 10^-decimals in fixed
// point, 10^(exponent - digits) in the exponent form ("0.123457E+07").
double last_digit(const std::string& text) {
  const std::size_t e = text.find('E'), dot = text.find('.');
  const std::size_t end = e == std::string::npos ? text.size() : e;
  const int decimals = int(end - dot - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return std::pow(10.0, exponent - decimals);
}

// The number texts of the mass lines of a file, per line the link's x and y.
std::vector<std::pair<std::string, std::string>> centre_texts(const std::string& file) {
  std::vector<std::pair<std::string, std::string>> v;
  const auto ls = lines_of(file);
  for (std::size_t i = 0; i < ls.size(); ++i) {
    if (ls[i].find("@     ASTA        XGA") != 0) continue;
    for (std::size_t k = i + 2; k < ls.size() && ls[k][0] != '@'; ++k) {
      std::istringstream s(ls[k]);
      std::string n, x, y;
      s >> n >> x >> y;
      v.emplace_back(x, y);
    }
  }
  return v;
}

}  // namespace

TEST_F(FixedPoint, RandomCentresReadBackAsTheirFirstSave) {
  // Files of 75 links whose centres have 6 to 9 significant digits: the first save,
  // read and saved again, gives the same bytes and the same fractions. Far from the
  // origin (20,000 centres), where the fractions are finer than the point, no centre
  // written moves from the one read by more than the last digit written for it; near
  // it a point that no fractions give back moves to one that some do.
  struct Case {
    const char* what;
    float shortest, longest;  // link lengths, mm
    double far;               // least distance of the chain from the origin, mm
    int files;
  } cases[] = {
      {"short links far away", 0.5f, 100.0f, 5e4, 134},
      {"4.5 m links far away", 4500.0f, 4500.0f, 5e4, 133},
      {"short links near the origin", 5.0f, 300.0f, 0, 20},
      {"4.5 m links near the origin", 4500.0f, 4500.0f, 0, 20},
  };
  std::mt19937 g(61);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto with_digits = [](double v, int d) { return std::strtof(fio::fmt_g(v, 16, d).c_str(), nullptr); };
  int centres = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int f = 0; f < c.files; ++f) {
      reset_tables();
      build_fourbar();
      DATAB.NNODI(1) = 76;
      // A chain that goes back and forth about a point FAR to 2 FAR from the origin.
      double x = (u(g) < 0.5 ? -1 : 1) * c.far * (1 + u(g)), y = (u(g) < 0.5 ? -1 : 1) * c.far * (1 + u(g));
      for (int i = 1; i <= 76; ++i) {
        DATAB.XM(i, 1) = with_digits(x, 6 + int(u(g) * 4));
        DATAB.YM(i, 1) = with_digits(y, 6 + int(u(g) * 4));
        DATAB.KOD(i, 1) = i == 1 ? 1 : 4;
        DATAB.IPEN(i, 1) = i > 1 ? 1 : 0;
        const double len = c.shortest + (c.longest - c.shortest) * u(g), th = (i % 2 ? 0.0 : 3.14159) + u(g);
        x += len * std::cos(th);
        y += len * std::sin(th);
      }
      CIN_SCANNODI(1);
      ASSERT_EQ(MASSE.NELEM(1), 75);
      ASSERT_TRUE(SALVA_FILE_VRL("zero.vrl"));
      // The mass lines get centres of their own: a fifth at the mid-point, the others
      // anywhere about the link, each with 6 to 9 significant digits.
      std::vector<std::string> ls = lines_of(slurp("zero.vrl"));
      std::vector<std::pair<float, float>> read;
      std::size_t at = 0;
      while (ls[at].find("@     ASTA        XGA") != 0) ++at;
      for (int k = 1; k <= 75; ++k) {
        const double x1 = DATAB.XM(k, 1), y1 = DATAB.YM(k, 1);
        const double dx = DATAB.XM(k + 1, 1) - x1, dy = DATAB.YM(k + 1, 1) - y1;
        const bool mid = u(g) < 0.2;
        const double a = mid ? 0.5 : -0.5 + 2 * u(g), b = mid ? 0.0 : -0.5 + u(g);
        const int d = 6 + int(u(g) * 4);
        const std::string tx = fio::fmt_g(x1 + a * dx - b * dy, 16, d), ty = fio::fmt_g(y1 + a * dy + b * dx, 16, d);
        read.emplace_back(std::strtof(tx.c_str(), nullptr), std::strtof(ty.c_str(), nullptr));
        ls[at + 1 + k] = "    " + fio::fmt_i(k, 4) + "    " + tx + "   " + ty + "   1.0   0.1";
      }
      SCOPED_TRACE("file " + std::to_string(f));
      std::string uno;
      first_save_is_stable(join(ls), uno);
      ASSERT_FALSE(HasFatalFailure());
      const auto written = centre_texts(uno);
      ASSERT_EQ(written.size(), 75u);
      for (int k = 0; c.far > 0 && k < 75; ++k, ++centres) {
        const auto& [tx, ty] = written[std::size_t(k)];
        EXPECT_LE(std::fabs(std::strtod(tx.c_str(), nullptr) - read[std::size_t(k)].first), last_digit(tx))
            << "file " << f << " link " << k + 1 << " x " << tx;
        EXPECT_LE(std::fabs(std::strtod(ty.c_str(), nullptr) - read[std::size_t(k)].second), last_digit(ty))
            << "file " << f << " link " << k + 1 << " y " << ty;
      }
    }
  }
  EXPECT_EQ(centres, 20025);
}
