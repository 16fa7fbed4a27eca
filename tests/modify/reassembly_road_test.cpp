// The re-assembly through the whole program and the scripted user: the four-bar read
// from the archive, M, Q or blank on a link, dialog 183, G, then V analysing the new
// mechanism.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../common/records.h"
#include "app/state.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "road_fx.h"

using platform::script_keys;
using platform::script_ui;

namespace {

using roadfx::ModRoad;
constexpr double PI = 3.14159265358979323846;

using test_common::records;

// The intersection of the circles about B (radius r1) and D (radius r2) left of B -> D.
void cerchi(double bx, double by, double r1, double dx, double dy, double r2, double& x, double& y) {
  const double ex = dx - bx, ey = dy - by, d = std::hypot(ex, ey);
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(r1 * r1 - a * a);
  x = bx + a * ex / d - h * ey / d;
  y = by + a * ey / d + h * ex / d;
}

class RimontaggioRoad : public ModRoad {
 protected:
  // The archive's four-bar with the crank at 60 degrees.
  void SetUp() override {
    ModRoad::SetUp();
    roadfx::quadrilatero();
    const double bx = 20, by = 40 * std::sin(PI / 3);
    double cx, cy;
    cerchi(bx, by, 120, 100, 0, 80, cx, cy);
    DATAB.XM(2, 1) = float(bx);
    DATAB.YM(2, 1) = float(by);
    DATAB.XM(3, 1) = float(cx);
    DATAB.YM(3, 1) = float(cy);
    SWINDO(0, 1, 0, 1);
    VWINDO(-50, 200, -75, 150);
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    program_fx::reset_tables();  // the scripted answers too
    script_ui().file_answers.push_back(file_);
  }
  static double dist(int a, int b) { return std::hypot(DATAB.XM(b, 1) - DATAB.XM(a, 1), DATAB.YM(b, 1) - DATAB.YM(a, 1)); }
  // The coupler 130 long: lengths, the crank where it was, C on the start branch.
  static void accoppiatore_130() {
    EXPECT_NEAR(dist(1, 2), 40, 1e-3);
    EXPECT_NEAR(dist(2, 3), 130, 1e-3);
    EXPECT_NEAR(dist(3, 4), 80, 1e-3);
    EXPECT_NEAR(std::atan2(DATAB.YM(2, 1), DATAB.XM(2, 1)) * 180 / PI, 60, 1e-3);
    double cx, cy;
    cerchi(DATAB.XM(2, 1), DATAB.YM(2, 1), 130, 100, 0, 80, cx, cy);
    EXPECT_NEAR(DATAB.XM(3, 1), cx, 1e-3);
    EXPECT_NEAR(DATAB.YM(3, 1), cy, 1e-3);
  }
  static const platform::DialogShown* dialogo183() {
    for (const auto& d : script_ui().dialogs)
      if (d.id == 183) return &d;
    return nullptr;
  }
  static const platform::Control* lista(const platform::DialogShown& d, int id) {
    for (const auto& c : d.at_start)
      if (c.id == id) return &c;
    return nullptr;
  }
};

TEST_F(RimontaggioRoad, QLengthensTheCouplerAndVAnalysesTheNewMechanism) {
  keys("M");
  step(" M >", [] {
    keys("Q");
    script_ui().dialog_select(1000, 2);
    script_ui().dialog_set_text(1006, "130");
    script_ui().dialog_press(1);
  });
  step(" M >", [] { keys("G"); });
  step(" G >", [] { keys("V"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(steps_.size(), 0u);
  const auto* d = dialogo183();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "MENU LUNGHEZZE ASTE POS. MOVENTI");
  ASSERT_EQ(lista(*d, 1000)->items.size(), 3u);
  EXPECT_EQ(lista(*d, 1000)->items[1], "  2     (  2 -   3)     120.000");
  EXPECT_EQ(lista(*d, 1016)->items.size(), 1u);
  accoppiatore_130();
  // The analysis runs on the new geometry: every position keeps the coupler at 130.
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_EQ(shown("console", "V > INDICA NODO/ASTA/LEGGE"), 1);
  const auto xy = records(NOMEXY.str());
  ASSERT_GE(xy.size(), 2u);
  EXPECT_NEAR(xy[0][2 + 2 * 2], DATAB.XM(3, 1), 1e-3);
  EXPECT_NEAR(xy[0][3 + 2 * 2], DATAB.YM(3, 1), 1e-3);
  for (const auto& r : xy) EXPECT_NEAR(std::hypot(r[4] - r[2 + 2 * 2], r[5] - r[3 + 2 * 2]), 130, 1e-2) << r[1];
}

// Blank on the coupler lists its entry alone; the crank's driver is not on it.
TEST_F(RimontaggioRoad, BlankOnALinkListsOnlyItsEntries) {
  keys("M");
  step(" M >", [] {
    punta(float((20 + DATAB.XM(3, 1)) / 2), float((DATAB.YM(2, 1) + DATAB.YM(3, 1)) / 2));
    keys(" ");
    script_ui().dialog_select(1000, 1);
    script_ui().dialog_set_text(1006, "130");
    script_ui().dialog_press(1);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(steps_.size(), 0u);
  const auto* d = dialogo183();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(lista(*d, 1000)->items.size(), 1u);
  EXPECT_EQ(lista(*d, 1000)->items[0], "  2     (  2 -   3)     120.000");
  EXPECT_TRUE(lista(*d, 1016)->items.empty());
  EXPECT_TRUE(lista(*d, 1010)->items.empty());
  accoppiatore_130();
}

}  // namespace
