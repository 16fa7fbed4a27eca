#include <gtest/gtest.h>

#include <vector>

#include "model/estrem.h"
#include "model/inddip.h"
#include "tests/model/mech_fixtures.h"

namespace {
struct Vec { int a, b, kode, inddip; };

std::vector<Vec> vectors() {
  std::vector<Vec> out;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    out.push_back({DATAC.MATEST(1, v), DATAC.MATEST(2, v), DATAC.KODE(v), DATAC.INDDIP(v)});
  return out;
}
bool operator==(const Vec& x, const Vec& y) {
  return x.a == y.a && x.b == y.b && x.kode == y.kode && x.inddip == y.inddip;
}
void PrintTo(const Vec& v, std::ostream* os) { *os << "{" << v.a << "," << v.b << "," << v.kode << "," << v.inddip << "}"; }

bool estrem() {
  bool ok = false;
  ESTREM(ok);
  return ok;
}
std::string last_box() {
  auto& s = platform::script_ui().shown;
  return s.empty() ? "" : s.back().text;
}
}  // namespace

class Estrem : public ::testing::Test {
 protected:
  void SetUp() override { fx::clear_all(); }
};

TEST_F(Estrem, FourBar) {
  fx::four_bar();
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors(), (std::vector<Vec>{{1, 2, 6, 0}, {2, 3, 2, 0}, {3, 4, 2, 0}}));
  EXPECT_EQ(LEGINP.NVET(1, 1), 1);
  EXPECT_EQ(DATAC.NVINP(1, 1), 1);
}

TEST_F(Estrem, EmptyLevel) {
  fx::nodes({{0, 0, 1}, {5, 5, 7}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(DATAC.NUMVET, 0);
}

TEST_F(Estrem, LinkThenFixedPointVectorAndFrameSegments) {
  // Node 3 ends link 2-3 and is also fixed to the link ending at 2 (two vectors, the
  // link first, both following link 1-2); node 5 ends a frame segment (IPEN 3): no link vector, and node 6
  // fixed to it gives no vector either.
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1, 0, 0, 2}, {30, 0, 1}, {40, 0, 1, 3}, {45, 5, 7, 0, 0, 0, 5}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors(), (std::vector<Vec>{{1, 2, 2, 0}, {2, 3, 2, 1}, {2, 3, 4, 1}}));
}

TEST_F(Estrem, SlidingVectorOnlyFromTheLastNodeOfAChain) {
  // Offset slider-crank: sliding vector from the direction point 4 to carriage 3.
  fx::slider_crank();
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors(), (std::vector<Vec>{{1, 2, 6, 0}, {2, 3, 2, 0}, {4, 3, 3, 0}}));
  // A chain 3 -> 5 at the carriage: only node 5, the last, yields the sliding vector.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4, 5}, {200, 10, 8}, {120, 10, 4, 0, 4}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors(), (std::vector<Vec>{{1, 2, 2, 0}, {2, 3, 2, 0}, {4, 5, 3, 0}}));
}

TEST_F(Estrem, CarriageOnAMovingLinkFollowsTheLink) {
  // Carriage 5 runs on link 3-4 (reference node 3): code 5 depending on vector 3-4.
  fx::nodes({{0, 0, 1}, {10, 10, 4, 1}, {30, 10, 4, 1}, {60, 0, 4, 1}, {45, 5, 5, 0, 3}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors().back(), (Vec{3, 5, 5, 3}));
}

TEST_F(Estrem, SliderOnTheFrameFixesItsClass) {
  // Slider 3 on the frame ends link 2-3, whose angle becomes constant; the point 4
  // fixed to that link follows it and turns constant as well, and so does the
  // sliding vector that ends at the slider.
  fx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 3, 1, 5}, {100, 30, 7, 0, 0, 0, 3}, {200, 10, 8}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors(), (std::vector<Vec>{{1, 2, 2, 0}, {2, 3, 1, 0}, {3, 4, 1, 0}, {5, 3, 1, 0}}));
}

TEST_F(Estrem, LinearDriverOnALinkKeepsItsCodeAndResetsTheStartNode) {
  fx::slider_crank();
  fx::driver(2, 2, 3, 1);  // distance from node 1 to the carriage
  ASSERT_TRUE(estrem());
  EXPECT_EQ(vectors()[2], (Vec{1, 3, 9, 0}));
  EXPECT_EQ(LEGINP.NVET(2, 1), 3);
  EXPECT_EQ(DATAC.NVINP(2, 3), 2);
  EXPECT_EQ(DATAC.NVINP(1, 3), 0);
}

TEST_F(Estrem, RelativeDriverFromAConstantLinkSwapsItsNodes) {
  // Link 1-2 from a slider on the frame has a constant angle; relative driver
  // from it (node 2) to link 2-3 (node 3).
  fx::nodes({{0, 0, 1}, {30, 0, 3, 1, 4}, {60, 20, 4, 1}, {100, 0, 8}});
  fx::driver(1, 3, 2, 3);
  ASSERT_TRUE(estrem()) << last_box();
  EXPECT_EQ(DATAC.KODE(2), 7);
  EXPECT_EQ(DATAC.INDDIP(2), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 3);
  EXPECT_EQ(LEGINP.NODINP2(1, 1), 2);
  EXPECT_EQ(LEGINP.NVET(1, 1), 2);
  EXPECT_EQ(LEGINP.NVETDIP(1, 1), 1);
}

TEST_F(Estrem, DriverRefusals) {
  struct Case { int itipo, n1, n2; const char* text; } cases[] = {
      {1, 2, 0, " MOVENTE ROTANTE APPLICATO \nAD UNA ASTA CON INCLINAZIONE COSTANTE"},
      {3, 2, 2, " MOVENTE ROTANTE APPLICATO \nTRA DUE ASTE CON APPLICATO INCLINAZIONE COSTANTE"},
  };
  for (const Case& c : cases) {
    fx::clear_all();
    fx::nodes({{0, 0, 1}, {30, 0, 3, 1, 4}, {60, 20, 4, 1}, {100, 0, 8}});
    fx::driver(1, c.itipo, c.n1, c.n2);
    EXPECT_FALSE(estrem());
    EXPECT_EQ(last_box(), c.text);
  }
  // From a constant link to a driven one.
  fx::clear_all();
  fx::nodes({{0, 0, 1}, {30, 0, 3, 1, 4}, {60, 20, 4, 1}, {100, 0, 8}});
  fx::driver(1, 1, 3);
  fx::driver(2, 3, 2, 3);
  EXPECT_FALSE(estrem());
  EXPECT_EQ(last_box(), " MOVENTE ROTANTE APPLICATO \nTRA UNA ASTA CON ANOMALIA COSTANTE \nED UNA CON MOVENTE ROTANTE");
  // Absolute driver on a link under a relative driver.
  fx::clear_all();
  fx::four_bar(false);
  fx::driver(1, 3, 3, 2);
  fx::driver(2, 1, 3);
  EXPECT_FALSE(estrem());
  EXPECT_EQ(last_box(), " MOVENTE ROTANTE ASSEGNATO \nAD UNA ASTA CON APPLICATO \nUN MOVENTE ROTANTE RELATIVO");
  // A driver on no vector.
  fx::clear_all();
  fx::four_bar(false);
  fx::driver(1, 1, 1);
  EXPECT_FALSE(estrem());
  EXPECT_EQ(last_box(), " MOVENTE 1 NON APPLICATO\nAD UN ELEMENTO DEL MECCANISMO");
}

TEST_F(Estrem, VectorLookup) {
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1, 0, 0, 2}});
  ASSERT_TRUE(estrem());
  EXPECT_EQ(NVETT(2, 3), 2);
  EXPECT_EQ(NVETT(3, 2), 2);  // vectors 2 and 3 both join 2 and 3: the lower wins
  EXPECT_EQ(NVETT(1, 3), 0);
}

TEST_F(Estrem, TooManyVectorsIsRefusedKeepingTheStoredCount) {
  // 203 links along a chain of 204 nodes.
  const int l = 1;
  DATAB.NNODI(l) = 204;
  DATAB.KOD(1, l) = 1;
  for (int n = 2; n <= 204; ++n) {
    DATAB.KOD(n, l) = 4;
    DATAB.IPEN(n, l) = 1;
    DATAB.XM(n, l) = float(n);
  }
  EXPECT_FALSE(estrem());
  EXPECT_EQ(last_box(), "Numero di vettori troppo elevato");
  EXPECT_EQ(DATAC.NUMVET, 202);
}

TEST_F(Estrem, DependencyShorteningFollowsVectorOrder) {
  DATAC.NUMVET = 4;
  for (int v = 1; v <= 4; ++v) DATAC.KODE(v) = 4;
  DATAC.KODE(1) = 2;
  DATAC.INDDIP(2) = 1, DATAC.INDDIP(3) = 2, DATAC.INDDIP(4) = 3;
  for (int v = 1; v <= 4; ++v) ACCORCIA_INDDIP(v);
  EXPECT_EQ(DATAC.INDDIP(3), 1);
  EXPECT_EQ(DATAC.INDDIP(4), 1);
  // A code 7 vector is neither shortened nor shortened through.
  DATAC.KODE(3) = 7;
  DATAC.INDDIP(3) = 2, DATAC.INDDIP(4) = 3;
  ACCORCIA_INDDIP(3);
  ACCORCIA_INDDIP(4);
  EXPECT_EQ(DATAC.INDDIP(3), 2);
  EXPECT_EQ(DATAC.INDDIP(4), 3);
}

TEST_F(Estrem, MergeOfTwoBlockedRootsWarnsAndGoesOn) {
  DATAC.NUMVET = 3;
  DATAC.KODE(1) = 1, DATAC.KODE(2) = 3, DATAC.KODE(3) = 5;
  DATAC.INDDIP(3) = 2;
  int a = 1, b = 2;
  MERGEINDDIP(a, b);
  ASSERT_GE(platform::script_ui().shown.size(), 1u);
  EXPECT_EQ(platform::script_ui().shown[0].text, "MERGEINDDIP: VETT1= 1  VET2= 2, ENTRAMBI BLOCCATI");
  // After the exchange a = 2 (code 3, constant): class 1 becomes constant.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(DATAC.KODE(1), 1);
  EXPECT_EQ(DATAC.INDDIP(3), 2);
}

TEST_F(Estrem, ConstantMergeAndGuideMerge) {
  // Constant root 1 merged with the free class rooted at 2 (members 3: code 4, 4: code 5).
  DATAC.NUMVET = 5;
  int k[] = {0, 1, 2, 4, 5, 10};
  for (int v = 1; v <= 5; ++v) DATAC.KODE(v) = k[v];
  DATAC.INDDIP(3) = 2, DATAC.INDDIP(4) = 2;
  int a = 2, b = 1;
  MERGEINDDIP(a, b);
  EXPECT_EQ(DATAC.KODE(2), 1);
  EXPECT_EQ(DATAC.KODE(3), 1);
  EXPECT_EQ(DATAC.KODE(4), 3);
  EXPECT_EQ(DATAC.INDDIP(3), 0);
  // A free class rooted at 2 (code 2) joined to the guide vector 5: minus its number.
  fx::clear_all();
  DATAC.NUMVET = 5;
  for (int v = 1; v <= 5; ++v) DATAC.KODE(v) = k[v];
  DATAC.INDDIP(3) = 2, DATAC.INDDIP(4) = 2;
  a = 5, b = 2;
  MERGEINDDIP(a, b);
  EXPECT_EQ(DATAC.KODE(2), 4);
  EXPECT_EQ(DATAC.INDDIP(2), -5);
  EXPECT_EQ(DATAC.INDDIP(3), -5);
  EXPECT_EQ(DATAC.INDDIP(4), -5);
  EXPECT_TRUE(platform::script_ui().shown.empty());
}

TEST_F(Estrem, DrivenLinkBecomesTheRootOfItsClass) {
  DATAC.NUMVET = 3;
  DATAC.KODE(1) = 2, DATAC.KODE(2) = 6, DATAC.KODE(3) = 4;
  DATAC.INDDIP(2) = 1, DATAC.INDDIP(3) = 1;
  RERADICA_INDDIP();
  EXPECT_EQ(DATAC.INDDIP(1), 2);
  EXPECT_EQ(DATAC.INDDIP(2), 2);
  EXPECT_EQ(DATAC.INDDIP(3), 2);
}
