// The actions on the scheme, through the graphics recorder: symbols, their sizes in
// symbol units, their labels and the gravity display.
#include <cmath>

#include "../graphics/recorder.h"
#include "afx.h"
#include "forces/drawforces.h"
#include "forces/marks.h"
#include "graphics/symbols.h"

namespace {

using afx::azione;

class Disegno : public afx::Azioni {
 protected:
  Registratore reg;
  void SetUp() override {
    afx::Azioni::SetUp();
    gfx::set_device(&reg);
    SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
    DWINDO(-60.0f, 180.0f, -60.0f, 120.0f);
  }
  void TearDown() override {
    gfx::set_device(nullptr);
    afx::Azioni::TearDown();
  }
  // A node at (x, y) mm of the digitised geometry.
  static void nodo(int i, float x, float y) {
    DATAB.XM(i, 1) = x;
    DATAB.YM(i, 1) = y;
    DATAB.KOD(i, 1) = 4;
    if (DATAB.NNODI(1) < i) DATAB.NNODI(1) = i;
  }
  std::vector<Segmento> di_colore(int c) const {
    std::vector<Segmento> v;
    for (const Segmento& s : reg.segmenti)
      if (s.colore == c) v.push_back(s);
    return v;
  }
  std::vector<Scritta> testi(std::string_view t) const {
    std::vector<Scritta> v;
    for (const Scritta& s : reg.scritte)
      if (s.testo == t) v.push_back(s);
    return v;
  }
};

bool vicino(double a, double b) { return std::fabs(a - b) < 1e-3; }

TEST_F(Disegno, ConstantForceArrowOfSixSymbolUnits) {
  nodo(1, 10.0f, 20.0f);
  nodo(2, 100.0f, 80.0f);
  struct Caso {
    float fx, fy;
  } casi[] = {{3.0f, 4.0f}, {0.0f, 0.0f}, {-2.0f, 0.0f}};
  for (const Caso& k : casi) {
    reg.pulisci();
    azione(1, 1, 1, 0, 0, 0, {0.0f, 0.0f, k.fx, k.fy});
    DISEGNA_FORZE_COPPIE(true);
    const float S = DIM_SIMBOLO;
    ASSERT_GT(S, 0.0f);
    const double a = std::atan2(k.fy, k.fx);
    const auto v = di_colore(3);
    ASSERT_EQ(v.size(), 4u);  // the stem and the closed head
    EXPECT_TRUE(vicino(v[0].x1, 10.0) && vicino(v[0].y1, 20.0));
    EXPECT_TRUE(vicino(v[0].x2, 10.0 + 6 * S * std::cos(a))) << v[0].x2;
    EXPECT_TRUE(vicino(v[0].y2, 20.0 + 6 * S * std::sin(a))) << v[0].y2;
    EXPECT_TRUE(vicino(v[3].x2, v[0].x2) && vicino(v[3].y2, v[0].y2));
    // Labelled at P + (S, S).
    const auto l = testi("  1 ");
    ASSERT_EQ(l.size(), 1u);
    // The text cell of P + (S, S), to a pixel of the recorder's viewport (2.4 units).
    EXPECT_NEAR(l[0].x, 10.0 + S, 2.5);
    EXPECT_NEAR(l[0].y, 20.0 + S, 3.0 * S);
    EXPECT_EQ(l[0].colore, 4);
  }
}

TEST_F(Disegno, SpringOnCoincidentNodesIsACircleWithoutLabel) {
  nodo(1, 50.0f, 50.0f);
  nodo(2, 50.0f, 50.0f);
  nodo(3, 0.0f, 0.0f);
  azione(1, 2, 1, 2, 0, 0, {1000.0f, 0.1f});
  DISEGNA_FORZE_COPPIE(true);
  const float S = DIM_SIMBOLO;
  const auto v = di_colore(6);
  ASSERT_EQ(v.size(), 10u);
  for (const Segmento& s : v) {
    EXPECT_NEAR(std::hypot(s.x1 - 50.0, s.y1 - 50.0), 2 * S, 1e-3);
    EXPECT_NEAR(std::hypot(s.x2 - 50.0, s.y2 - 50.0), 2 * S, 1e-3);
  }
  EXPECT_TRUE(testi("  1 ").empty());
}

TEST_F(Disegno, SpringBetweenTwoNodesHasItsLegsAndLabel) {
  nodo(1, 0.0f, 0.0f);
  nodo(2, 100.0f, 0.0f);
  azione(1, 8, 2, 1, 1);
  DISEGNA_FORZE_COPPIE(true);
  const float S = DIM_SIMBOLO;
  const auto v = di_colore(6);
  ASSERT_EQ(v.size(), 7u);  // two legs, two lines, the cup
  EXPECT_NEAR(std::hypot(v[0].x2 - v[0].x1, v[0].y2 - v[0].y1), 3.5 * S, 1e-3);
  EXPECT_EQ(testi("  1 ").size(), 1u);
  // Towards the frame: stem, arrow and head, no label.
  reg.pulisci();
  azione(1, 3, 1, 0);
  DISEGNA_FORZE_COPPIE(true);
  EXPECT_EQ(di_colore(9).size(), 5u);
  EXPECT_TRUE(testi("  1 ").empty());
}

TEST_F(Disegno, LabelsOnlyStrictlyInsideTheWindow) {
  DWINDO(0.0f, 100.0f, 0.0f, 50.0f);
  struct Caso {
    float x, y;
    bool scritto;
  } casi[] = {{50, 25, true}, {0, 25, false}, {100, 25, false}, {50, 0, false}, {50, 50, false}, {-1, 25, false},
              {99.9f, 49.9f, true}};
  for (const Caso& c : casi) {
    reg.pulisci();
    NUMERA_FORZA_COPPIA(c.x, c.y, 7);
    EXPECT_EQ(testi("  7 ").size(), c.scritto ? 1u : 0u) << c.x << " " << c.y;
  }
}

TEST_F(Disegno, WithoutShowNoActionAndNoGravity) {
  nodo(1, 10.0f, 20.0f);
  azione(1, 1, 1, 0, 0, 0, {0.0f, 0.0f, 1.0f, 0.0f});
  DISEGNA_FORZE_COPPIE(false);
  EXPECT_TRUE(di_colore(3).empty());
  EXPECT_TRUE(testi("Gx.[m/s^2]: ").empty());
  // With it, the gravity in six characters: -100 overflows.
  MASSE.GRAVY(1) = -100.0f;
  MASSE.GRAVX(1) = 1.5f;
  DISEGNA_FORZE_COPPIE(true);
  EXPECT_EQ(testi("Gx.[m/s^2]: ").size(), 1u);
  EXPECT_EQ(testi("  1.50").size(), 1u);
  EXPECT_EQ(testi("******").size(), 1u);
  EXPECT_EQ(testi("******")[0].colore, 6);
  reg.pulisci();
  SHOWGRAVOFF();
  EXPECT_EQ(testi("******")[0].colore, 0);
}

TEST_F(Disegno, CouplesMassesAndMarks) {
  nodo(1, 0.0f, 0.0f);
  nodo(2, 60.0f, 0.0f);
  DATAB.IPEN(2, 1) = 1;
  MASSE.NELEM(1) = 1;
  MASSE.NP(1) = 2;
  MASSE.NP2(1) = 1;
  azione(1, 4, 1, 0, 0, 0, {0.0f, 0.0f, 5.0f});
  azione(2, 16, 2, 0, 0, 0, {1.0f});
  azione(3, 26, 1, 0, 1);
  DISEGNA_FORZE_COPPIE(true);
  const float S = DIM_SIMBOLO;
  // The couple: an arc of 6 chords of radius half the link about its NP node, a head.
  const auto c = di_colore(3);
  ASSERT_EQ(c.size(), 9u);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(std::hypot(c[k].x2 - 60.0, c[k].y2), 30.0, 1e-3);
  // The mass: a circle of S and a cross.
  const auto m = di_colore(8);
  ASSERT_EQ(m.size(), 12u);
  EXPECT_NEAR(std::hypot(m[0].x1 - 60.0, m[0].y1), S, 1e-3);
  EXPECT_EQ(di_colore(4).size(), 9u);  // the inertia, a couple symbol
  // Marks: a node circle, nothing for node 0 or a link 0.
  reg.pulisci();
  CERCHIANODO(0, 5);
  DISEGNA_ASTA(0, 5);
  EXPECT_TRUE(reg.segmenti.empty());
  CERCHIANODO(1, 5);
  EXPECT_EQ(reg.segmenti.size(), 10u);
  // A link drawn as an arrow, its head a fourteenth of its length at the NP node; a
  // link whose nodes coincide touches only its point.
  reg.pulisci();
  DISEGNA_ASTA_FRECCIA(1, 5);
  ASSERT_EQ(reg.segmenti.size(), 4u);
  EXPECT_NEAR(reg.segmenti[0].x2, 60.0, 1e-4);
  EXPECT_NEAR(reg.segmenti[1].x2, 60.0 - 60.0 / 14.0 * std::cos(0.3), 1e-3);
  reg.pulisci();
  DATAB.XM(2, 1) = 0.0f;
  DISEGNA_ASTA_FRECCIA(1, 5);
  for (const Segmento& g : reg.segmenti) EXPECT_TRUE(g.x1 == 0 && g.y1 == 0 && g.x2 == 0 && g.y2 == 0);
  DATAB.XM(2, 1) = 60.0f;
  reg.pulisci();
  FRECCIAB(0.0f, 0.0f, 0.0f, 6.0f, 1.0f, 2);
  ASSERT_EQ(reg.segmenti.size(), 4u);
  EXPECT_NEAR(reg.segmenti[1].x2, 6.0 - std::cos(0.3), 1e-5);
  EXPECT_NEAR(reg.segmenti[1].y2, std::sin(0.3), 1e-5);
  EXPECT_NEAR(reg.segmenti[2].y2, -std::sin(0.3), 1e-5);
}

// The two-link symbol: an arc about link 2's NP2 node from link 2's direction to link
// 1's, radius 7S, or two thirds of the shorter link when that is shorter than 7S.
TEST_F(Disegno, TwoLinkCoupleArcShrinksOnShortLinks) {
  for (float lungo : {200.0f, 12.0f}) {
    RESET_DATIFORZE();
    reg.pulisci();
    DATAB.NNODI(1) = 0;
    nodo(1, 0.0f, 0.0f);
    nodo(2, lungo, 0.0f);
    nodo(3, 0.0f, 0.0f);
    nodo(4, 0.0f, lungo);
    DATAB.IPEN(2, 1) = 1;
    DATAB.IPEN(4, 1) = 1;
    MASSE.NELEM(1) = 2;
    MASSE.NP(1) = 4;
    MASSE.NP2(1) = 3;
    MASSE.NP(2) = 2;
    MASSE.NP2(2) = 1;
    azione(1, 5, 1, 2, 0, 0, {1.0f, 0.0f});
    DISEGNA_FORZE_COPPIE(true);
    const float S = DIM_SIMBOLO;
    const double R = 7.0f * S > lungo ? lungo / 1.5 : 7.0 * S;
    const auto v = di_colore(6);
    ASSERT_GE(v.size(), 10u) << lungo;
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(std::hypot(v[k].x2, v[k].y2), R, 1e-3) << lungo;
    // The arc ends on link 1's direction, at T = Q + R (cos 90, sin 90).
    EXPECT_NEAR(v[9].x2, 0.0, 1e-3);
    EXPECT_NEAR(v[9].y2, R, 1e-3);
    // A second link 0: the couple symbol of the first link instead.
    reg.pulisci();
    DATIFORZE.MFORZE(1, 3, 1) = 0;
    DISEGNA_FORZE_COPPIE(true);
    EXPECT_EQ(di_colore(6).size(), 9u);
  }
}

}  // namespace
