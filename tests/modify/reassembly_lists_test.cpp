// Re-assembly entry lists: the relative rotary driver's centre, arms and angle for
// every way its two links can meet, the gear entries of a picked link, and a linear
// driver's entry typed longer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gears/estremi_ingr.h"
#include "gears/gears.h"
#include "kinematics/guideslide.h"
#include "kinematics/kinstate.h"
#include "kinematics/unknowns.h"
#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "modify/reassembly.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class ListeMnw : public mfx::MnwTest {
 protected:
  void SetUp() override {
    mfx::MnwTest::SetUp();
    DATAB.LIVELLO = 1;
  }
};

// Relative driver 1 between the links ending at A and at B (nodes 1 to 4); one vector
// turned by it. Each case places the nodes so that only its own rule holds; the
// angles are read off the layout by hand.
TEST_F(ListeMnw, RelativeDriverCentreArmsAndAngle) {
  struct Nodo {
    float x, y;
    int kod = 4, pumec = 0, puug = 0, elem = 0;
  };
  struct Caso {
    const char* nome;
    int A, B;
    Nodo n[4];
    const char* testo;
    double gradi;
  } casi[] = {
      {"1 B'=A'", 2, 4, {{0, 10}, {0, 0, 4, 0, 4}, {10, 10}, {0, 0}}, "(  3-  2-  1)", 315},
      {"2 A'=PB'", 2, 3, {{10, 0}, {0, 0}, {0, -10}, {50, 50}}, "(  3-  2-  1)", 270},
      {"3 B'=PA'", 3, 2, {{-10, 0}, {0, 0}, {0, 10}, {50, 50}}, "(  1-  2-  3)", 90},
      {"4 PB'=PA'", 2, 4, {{0, 0, 4, 0, 3}, {10, 0}, {0, 0}, {10, 10}}, "(  4-  1-  2)", 45},
      {"10 B=PUMEC(A)+1", 2, 4, {{10, 0}, {0, 0, 5, 3}, {-20, 0}, {-10, -10}}, "(  4-  2-  1)", 225},
      {"11 B=PUMEC(A-1)+1", 2, 4, {{0, 0, 5, 3}, {0, 10}, {20, 0}, {10, 0}}, "(  4-  1-  2)", 270},
      {"12 A=PUMEC(B)+1", 4, 2, {{0, -10}, {0, 0, 5, 3}, {30, 30}, {10, 0}}, "(  4-  2-  1)", 90},
      {"13 A=PUMEC(B-1)+1", 4, 2, {{0, 0, 5, 3}, {-10, 0}, {30, 30}, {0, 10}}, "(  4-  1-  2)", 270},
      {"14 SOLID_NODO(A,B)", 2, 4, {{-10, 0}, {10, 0}, {0, 10}, {0, 0, 7, 0, 0, 2}}, "(  3-  4-  2)", 90},
      {"15 SOLID_NODO(A,B-1)", 2, 4, {{-10, 0}, {10, 0}, {0, 0, 7, 0, 0, 2}, {0, -10}}, "(  4-  3-  2)", 270},
      {"16 SOLID_NODO(B,A)", 2, 4, {{10, 0}, {0, 0, 7, 0, 0, 4}, {0, -10}, {0, 10}}, "(  4-  2-  1)", 90},
      {"17 SOLID_NODO(B,A-1)", 2, 4, {{0, 0, 7, 0, 0, 4}, {-10, 0}, {0, -10}, {0, 10}}, "(  4-  1-  2)", 270},
      // No shared node: the arms seen from their frame ends (node 1 is on the frame).
      {"senza centro", 2, 4, {{0, 0, 1}, {10, 0}, {50, 10}, {50, 0}}, "(  1-  2)-(  4-  3)", 270},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    mfx::reset_all();
    RESET_MNW();
    DATAB.LIVELLO = 1;
    DATAB.NNODI(1) = 4;
    for (int i = 1; i <= 4; ++i) {
      const Nodo& n = c.n[i - 1];
      DATAB.XM(i, 1) = n.x;
      DATAB.YM(i, 1) = n.y;
      DATAB.KOD(i, 1) = n.kod;
      DATAB.PUMEC(i, 1) = n.pumec;
      DATAB.PUUG(i, 1) = n.puug;
      DATAB.ELEM(i, 1) = n.elem;
    }
    fx::driver(1, 3, c.A, c.B);
    mfx::un_vettore(1, 2, 1);
    DATAC.KVETT(2, 1) = 1;  // no link entry
    KINVET.DELTAX(1) = 1;
    LISTE_MNW(0, 0);
    ASSERT_EQ(MNW.NR, 1);
    EXPECT_EQ(MNW.VETT_ANG(1), 1);
    EXPECT_NEAR(MNW.ANG_MOV_ANG(1), c.gradi, 1e-4);
    EXPECT_NEAR(MNW.ANGOLO(1), c.gradi * PI / 180, 1e-6);
    char v[16];
    std::snprintf(v, sizeof v, "%8.3f", c.gradi);
    EXPECT_EQ(MNW.STR_ANG_MOV_ANG(1), std::string("  1     ") + c.testo + "  " + v);
    EXPECT_EQ(MNW.NA, 0);
  }
}

// Five-bar with a gear of radii 30 and 15 between its cranks 1-2 (driven) and 5-4.
class Ingranaggi : public ListeMnw {
 protected:
  void SetUp() override {
    ListeMnw::SetUp();
    fx::nodes({{0, 0, 1}, {0, 40, 4, 1}, {50, 40 + 86.60254f, 4, 1}, {100, 40, 4, 1}, {100, 0, 1, 1}});
    fx::driver(1, 1, 2);
    FArray<char, Dim<1, 30>> el;
    el.fill('R');
    IN_INGRANAGGI(2, 1, 30.0, 30.0, 1, el, 1);
    IN_INGRANAGGI(5, 4, 15.0, 15.0, 2, el, 1);
    bool ok = false;
    EQUAUT(ok);
    ASSERT_TRUE(ok);
    PREPARA_MNW(0, 0, 0, 0);
  }
  static int vettore(int a, int b) {
    for (int v = 1; v <= DATAC.NUMVET; ++v)
      if (DATAC.MATEST(1, v) == a && std::abs(DATAC.MATEST(2, v)) == b) return v;
    return 0;
  }
};

TEST_F(Ingranaggi, PickedWheelIsAGearEntryAndAllListsNone) {
  const int v = vettore(4, 5) ? vettore(4, 5) : vettore(5, 4);
  ASSERT_GT(v, 0);
  const int e1 = DATAC.MATEST(1, v), e2 = DATAC.MATEST(2, v);
  // The chains are copied for the gear search: a stale copy does not matter.
  PUUG2.fill(7);
  LISTE_MNW(e2, e1);
  EXPECT_EQ(PUUG2(5, 1), DATAB.PUUG(5, 1));
  ASSERT_EQ(MNW.NG, 1);
  EXPECT_TRUE(MNW.INGRANAGGI);
  EXPECT_EQ(MNW.TYPEINGR(1, 1), 'R');
  EXPECT_EQ(MNW.NR, 0);
  EXPECT_EQ(MNW.NA, 1);  // the wheel's link too
  EXPECT_EQ(MNW.VETT_ANG(2), v);
  const double a = std::atan2(KINVET.DELTAY(v), KINVET.DELTAX(v)) * 180 / PI;
  EXPECT_NEAR(MNW.ANG_MOV_ANG(2), a, 1e-4);
  char t[64];
  std::snprintf(t, sizeof t, "I 1     (%3d - %3d)  %10.3f", e1, e2, a);
  EXPECT_EQ(MNW.STR_ANG_MOV_ANG(2), t);
  // The increment of the gear entry comes after the drivers.
  MNW.ANG_MOV_ANG(2) = a + 10;
  INCREMENTI_MNW();
  EXPECT_NEAR(MNW.DELTPOS(2), 10 * PI / 180, 1e-6);
  EXPECT_EQ(MNW.DELTPOS(1), 0.0);

  RESET_MNW();
  LISTE_MNW(0, 0);
  EXPECT_EQ(MNW.NG + MNW.NC, 0);
  EXPECT_FALSE(MNW.INGRANAGGI);
  EXPECT_EQ(MNW.NR, 1);
}

// The gear rows take part in every solve: the crank turned by 30 degrees turns the
// other crank by twice that the other way (radii 30 and 15), the couplers kept.
TEST_F(Ingranaggi, CrankTurnedCarriesTheGearedCrank) {
  const double a1 = angolo(1, 2), a2 = angolo(5, 4);
  ASSERT_TRUE(passo([] { MNW.ANG_MOV_ANG(1) += 30; }));
  EXPECT_NEAR(angolo(1, 2), a1 + 30, 1e-4);
  EXPECT_NEAR(angolo(5, 4), a2 - 60, 1e-3);
  EXPECT_NEAR(dist(2, 3), 100, 1e-3);
  EXPECT_NEAR(dist(3, 4), 100, 1e-3);
  EXPECT_NEAR(dist(4, 5), 40, 1e-3);
}

// A slider-crank driven at its slider: the linear driver's entry typed 10 mm longer
// moves the slider 10 mm along its line; the crank follows.
TEST_F(ListeMnw, LinearDriverTypedLongerMovesTheSlider) {
  const double th = 60 * PI / 180, x0 = 30 * std::cos(th) + std::sqrt(100.0 * 100.0 - 900 * std::sin(th) * std::sin(th));
  fx::nodes({{0, 0, 1}, {float(30 * std::cos(th)), float(30 * std::sin(th)), 4, 1}, {float(x0), 0, 5, 1, 4},
             {200, 0, 8}});
  fx::driver(1, 2, 3, 4);
  bool ok = false;
  EQUAUT(ok);
  ASSERT_TRUE(ok);
  double prima = 0;
  ASSERT_TRUE(passo([&] {
    ASSERT_EQ(MNW.NL, 1);
    ASSERT_EQ(MNW.NA + MNW.NR, 2);  // crank and rod are links; no rotary driver
    prima = MNW.LUNG_MOV_PIST(1);
    MNW.LUNG_MOV_PIST(1) += 10;
  }));
  const int v = MNW.VETT_PIST(1);
  const int a = DATAC.MATEST(1, v), b = std::abs(DATAC.MATEST(2, v));
  EXPECT_NEAR(dist(a, b), prima + 10, 1e-3);
  // The slider moved 10 along x, away from or towards node 4 as the vector runs.
  EXPECT_NEAR(std::fabs(DATAB.XM(3, 1) - x0), 10, 1e-3);
  EXPECT_NEAR(DATAB.YM(3, 1), 0, 1e-4);
  EXPECT_NEAR(dist(1, 2), 30, 1e-3);
  EXPECT_NEAR(dist(2, 3), 100, 1e-3);
}

}  // namespace
