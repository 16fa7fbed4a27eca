// The measures of command M against texts typed by hand, on the four-bar of the
// archive with two more nodes joined to nothing: 5 at (0, 30) and 6 at (3, 4).
#include <string>

#include "mod_fx.h"
#include "model/datab.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

class Misure : public ModRoad {
 protected:
  void SetUp() override {
    ModRoad::SetUp();
    keys("M");
  }
  static void nodi_in_piu() {
    DATAB.NNODI(1) = 6;
    const float p[2][2] = {{0, 30}, {3, 4}};
    for (int k = 0; k < 2; ++k) {
      DATAB.XM(5 + k, 1) = p[k][0];
      DATAB.YM(5 + k, 1) = p[k][1];
      DATAB.KOD(5 + k, 1) = 4;
    }
  }
  // The query KEY with the cursor at the first point, then clicks at the others.
  void misura(char key, std::vector<std::pair<float, float>> punti) {
    step(" M >", [key, punti] {
      nodi_in_piu();
      punta(punti[0].first, punti[0].second);
      script_keys().key(key);
      for (std::size_t k = 1; k < punti.size(); ++k) clicca(punti[k].first, punti[k].second);
    });
    step(" M >", [] { keys("G"); });
    ASSERT_TRUE(run());
  }
  static std::vector<std::string> scatole() {
    std::vector<std::string> v;
    for (const auto& s : script_ui().shown)
      if (s.kind == "box") v.push_back(s.text);
    return v;
  }
};

TEST_F(Misure, AngleAtANodeListsTheThreeNodes) {
  misura('A', {{40, 0}, {0, 0}, {100, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " nodi:  1^  2^  4 ANGOLO= 180.00  GRADI");
}

TEST_F(Misure, ClockwiseRightAngleIs270) {
  misura('A', {{0, 0}, {0, 30}, {40, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " nodi:  5^  1^  2 ANGOLO= 270.00  GRADI");
}

TEST_F(Misure, AFreePointGivesTheAngleAlone) {
  misura('A', {{0, 0}, {0, 60}, {40, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0].substr(0, 8), " ANGOLO=");
}

TEST_F(Misure, PointOnTheVertexIsTooClose) {
  misura('A', {{0, 0}, {1, 1}, {40, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " PUNTI TROPPO VICINI");
}

TEST_F(Misure, DistanceBetweenTwoNodes) {
  misura('K', {{0, 0}, {3, 4}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0],
            " nodi:   1  6\n"
            " DIST.  =      5.000 [mm]   \n"
            " ANGOLO =     53.130 [gradi]\n"
            " DX     =      3.000 [mm]   \n"
            " DY     =      4.000 [mm]   ");
}

TEST_F(Misure, DistanceFromANodeToItselfShowsNothing) {
  misura('K', {{40, 0}, {40, 0}});
  EXPECT_TRUE(scatole().empty());
}

TEST_F(Misure, PositionOfTheCrank) {
  misura('?', {{20, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0],
            " nodi:   1  2\n"
            " DIST.  =     40.000 [mm]   \n"
            " ANGOLO =      0.000 [gradi]\n"
            " DX     =     40.000 [mm]   \n"
            " DY     =      0.000 [mm]   ");
}

TEST_F(Misure, PositionOnANodeIsNoLink) {
  misura('?', {{40, 0}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " ASTA NON IDENTIFICATA");
}

// B: crank and coupler share node 2, where the angle is measured from the crank's
// other end to the coupler's; crank and rocker share none, and the angle is between
// their directions 1 -> 2 and 3 -> 4.
TEST_F(Misure, AngleBetweenTwoLinks) {
  misura('B', {{0, 0}, {20, 0}, {88.33f, 35.55f}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " ANGOLO= 216.34  GRADI");
}

TEST_F(Misure, AngleBetweenTwoSeparateLinks) {
  misura('B', {{0, 0}, {20, 0}, {118.33f, 35.55f}});
  ASSERT_EQ(scatole().size(), 1u);
  EXPECT_EQ(scatole()[0], " ANGOLO= 242.72  GRADI");
}

}  // namespace
