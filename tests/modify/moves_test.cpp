// Node moves through the scripted user on the four-bar of the archive: crank 1-2
// along the x axis from (0, 0) to (40, 0), frame hinges 1 and 4.
#include <cmath>
#include <string>
#include <utility>

#include "app/valuedlg.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/undo.h"
#include "platform/ui.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

float X(int n) { return DATAB.XM(n, 1); }
float Y(int n) { return DATAB.YM(n, 1); }

const platform::DialogShown* dialogo(int id) {
  for (auto it = script_ui().dialogs.rbegin(); it != script_ui().dialogs.rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}
std::string testo(const platform::DialogShown* d, int id) {
  for (const auto& c : d->at_start)
    if (c.id == id) return c.text;
  return "?";
}

TEST_F(ModRoad, AbsoluteCoordinatesOkWithoutEditsMoveNothing) {
  keys("M");
  std::unique_ptr<Datiundo> undo;
  step(" M >", [&] {
    undo = mfx::copia(DATIUNDO);
    punta(40, 0);
    keys("XA");
    script_ui().dialog_press(platform::IDOK);
  });
  bool intatta = false;
  step(" M >", [&] {
    intatta = mfx::uguale(DATIUNDO, *undo);
    keys("G");
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(X(2), 40.0f);
  EXPECT_EQ(Y(2), 0.0f);
  ASSERT_NE(dialogo(179), nullptr);
  EXPECT_EQ(testo(dialogo(179), 1007), "SPOSTA NODO :   2");
  EXPECT_TRUE(intatta);  // the undo copy as the entry left it
}

TEST_F(ModRoad, AbsoluteCoordinatesMoveAJointAlone) {
  keys("M");
  step(" M >", [] {
    punta(40, 0);
    keys("XA");
    script_ui().dialog_set_text(1359, "5");
    script_ui().dialog_set_text(1360, "3");
    script_ui().dialog_press(platform::IDOK);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(X(2), 45.0f);
  EXPECT_EQ(Y(2), 3.0f);
  EXPECT_EQ(shown("box", "COSTANTE"), 0);  // a joint between links: no question
}

TEST_F(ModRoad, RelativeToAFreePointShowsBaseNodeZero) {
  keys("M");
  step(" M >", [] {
    punta(40, 0);
    keys("XR");
  });
  step(" PUNTO BASE?", [] {
    clicca(20, 30);
    script_ui().dialog_press(platform::IDOK);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  const auto* d = dialogo(179);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(testo(d, 1007), "SPOSTA NODO :    2  RISPETTO AL NODO    0");
  // The offsets from the free point, as far as the pixel of the click gives it.
  float rx = -1, ry = -1;
  LEGGI_REALE(testo(d, 1004), rx);
  LEGGI_REALE(testo(d, 1005), ry);
  EXPECT_NEAR(rx, 20, 1.0);
  EXPECT_NEAR(ry, -30, 1.0);
  EXPECT_EQ(X(2), 40.0f);
}

// D on the crank picking its end (40, 0): an elongation of +10 or -10 moves that
// end along the crank.
class Elongation : public ModRoad, public ::testing::WithParamInterface<std::pair<const char*, float>> {};

TEST_P(Elongation, MovesThePickedEndAlongTheLink) {
  const char* dl = GetParam().first;
  keys("M");
  step(" M >", [] {
    punta(20, 0);
    keys("D");
  });
  step("DAMMI IL PUNTO DA SPOSTARE", [dl] {
    clicca(40, 0);
    script_ui().dialog_set_text(1000, dl);
    script_ui().dialog_press(platform::IDOK);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_NEAR(X(2), GetParam().second, 1e-4);
  EXPECT_NEAR(Y(2), 0.0f, 1e-4);
  EXPECT_EQ(testo(dialogo(177), 1003), "ESTREMI ASTA:   1   2  SPOSTA N°  2");
}

INSTANTIATE_TEST_SUITE_P(PiuMeno, Elongation,
                         ::testing::Values(std::pair<const char*, float>{"10", 50.0f},
                                           std::pair<const char*, float>{"-10", 30.0f}));

TEST_F(ModRoad, DOnANodeIsNoLink) {
  keys("M");
  step(" M >", [] {
    punta(40, 0);
    keys("D");
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", "ASTA NON IDENTIFICATA"), 1);
}

// R about the frame hinge 1 at (0, 0): the crank end (40, 0) at 90 degrees goes to
// (0, 40).
TEST_F(ModRoad, PolarCoordinatesTurnTheNodeAboutThePole) {
  keys("M");
  step(" M >", [] {
    punta(40, 0);
    keys("R");
  });
  step(" DAMMI IL POLO", [] {
    clicca(0, 0);
    script_ui().dialog_set_text(1001, "90");
    script_ui().dialog_press(platform::IDOK);
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_NEAR(X(2), 0.0f, 1e-4);
  EXPECT_NEAR(Y(2), 40.0f, 1e-4);
  const auto* d = dialogo(176);
  EXPECT_EQ(testo(d, 1009), "NODO N°   2   POLO N°  1");
  float dist = 0;
  LEGGI_REALE(testo(d, 1003), dist);
  EXPECT_FLOAT_EQ(dist, 40);
}

TEST_F(ModRoad, PoleOnTheNodeShowsZeroDistanceAndAngle) {
  keys("M");
  step(" M >", [] {
    punta(40, 0);
    keys("R");
  });
  step(" DAMMI IL POLO", [] { clicca(40, 0); });  // the dialog: Enter takes it as it is
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  const auto* d = dialogo(176);
  ASSERT_NE(d, nullptr);
  float dist = -1, ang = -1;
  LEGGI_REALE(testo(d, 1003), dist);
  LEGGI_REALE(testo(d, 1001), ang);
  EXPECT_EQ(dist, 0);
  EXPECT_EQ(ang, 0);
  EXPECT_EQ(X(2), 40.0f);
}

// C on the frame hinge 1 asks whether to keep the link lengths; N moves it alone.
TEST_F(ModRoad, FrameHingeAsksAndNoMovesItAlone) {
  keys("M");
  script_ui().box_answers.push_back(platform::IDNO);
  step(" M >", [] { clicca(0, 0); });
  step(" DOVE SPOSTO IL NODO ?", [] { clicca(-20, 10); });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", "modifica con lunghezza aste COSTANTE ?"), 1);
  EXPECT_NEAR(X(1), -20.0f, 1.0);
  EXPECT_NEAR(Y(1), 10.0f, 1.0);
  EXPECT_EQ(X(2), 40.0f);  // the crank's other end stays
}

}  // namespace
