// A change of the frame's size while the program waits, through the scripted user on
// the four-bar read from the archive: the wait goes on and the person's key answers it,
// and what the wait shows is drawn anew at the new size at once.
#include <gtest/gtest.h>

#include <string>

#include "../modify/road_fx.h"
#include "app/menu.h"
#include "forces/centres.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using platform::script_keys;
using platform::script_ui;

namespace {

// The frame starts with a client area of 1024 x 740 pixels; it is resized to this one,
// and the graphics window is its client area less 30 pixels each way.
constexpr int kW = 1000, kH = 800;
constexpr int kGraficaW = kW - 30, kGraficaH = kH - 30;

struct Resize : roadfx::ModRoad {
  static platform::Surface& s() { return platform::surface(platform::UNIT_MAIN); }
  // Pixels of colour c in the rectangle x0..x1, y0..y1 of the main surface.
  static int pixels(int c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += s().get_pixel(x, y) == c;
    return n;
  }
  static int not_background(int x0, int y0, int x1, int y1) {
    const int area = (x1 - x0 + 1) * (y1 - y0 + 1);
    return area - pixels(s().bk_color(), x0, y0, x1, y1);
  }
};

// A, E asks for the kind of list; the frame is resized while it waits; R then gives the
// quick list, not the A R file dialog.
TEST_F(Resize, TheListQuestionTakesThePersonsKeyAfterAResize) {
  keys("AE");
  step("R: Elenco Rapido", [] {
    script_keys().resize(kW, kH);
    keys("R");
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", "Elenco dei Meccanismi *.Vrl presenti in Archivio"), 1);
  EXPECT_EQ(shown("file", ""), 1);  // the first A R only
  EXPECT_EQ(s().width(), kGraficaW);
  EXPECT_EQ(s().height(), kGraficaH);
}

// M, C on the frame hinge: the pointer moved and the frame resized while "DOVE SPOSTO IL
// NODO ?" follows it; the node stays until the person picks, and goes where the pick
// is on the picture drawn anew.
TEST_F(Resize, APickIsEndedByThePersonNotByAResize) {
  keys("M");
  script_ui().box_answers.push_back(platform::IDNO);  // the hinge alone
  step(" M >", [] { clicca(0, 0); });
  step(" DOVE SPOSTO IL NODO ?", [] {
    punta(-20, 10);
    script_keys().resize(kW, kH);
  });
  bool fermo = false;
  step(" DOVE SPOSTO IL NODO ?", [&] {
    fermo = DATAB.XM(1, 1) == 0.0f && DATAB.YM(1, 1) == 0.0f;
    clicca(-30, 20);  // by the world window drawn at the new size
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_TRUE(fermo);
  EXPECT_NEAR(DATAB.XM(1, 1), -30.0f, 1.0);
  EXPECT_NEAR(DATAB.YM(1, 1), 20.0f, 1.0);
  EXPECT_EQ(s().width(), kGraficaW);
}

// P on the coupler, B, C: "DOVE SPOSTO IL BARICENTRO ?" waits while the pointer moves
// and the frame is resized; the centre stays until the person picks.
TEST_F(Resize, ACentreOfMassMovesOnlyWhereThePersonPicks) {
  keys("P");
  float x0 = 0, y0 = 0;
  step("puntare l'asta", [] { clicca(40 + roadfx::A4 / 2, roadfx::H4 / 2); });
  step("TASTI ABILITATI", [] { keys("B"); });
  step("TASTI ABILITATI", [] { keys("C"); });
  step(" DOVE SPOSTO IL BARICENTRO ?", [&] {
    GETBARABSXY(2, x0, y0, false);
    punta(0, 60);
    script_keys().resize(kW, kH);
  });
  float xa = 0, ya = 0;
  step(" DOVE SPOSTO IL BARICENTRO ?", [&] {
    GETBARABSXY(2, xa, ya, false);
    clicca(10, 70);
  });
  ASSERT_TRUE(run());
  float x = 0, y = 0;
  GETBARABSXY(2, x, y, false);
  EXPECT_EQ(xa, x0);
  EXPECT_EQ(ya, y0);
  EXPECT_NEAR(x, 10.0f, 1.0);
  EXPECT_NEAR(y, 70.0f, 1.0);
  EXPECT_EQ(s().width(), kGraficaW);
}

// The character 165 (a typed yen sign or Greek Upsilon) at " G > " is a key like any
// other, an unknown command: nothing is sized again or drawn anew for it.
TEST_F(Resize, TheCharacter165AtTheMainPromptIsNoResize) {
  const int x0 = 600, y0 = 500, x1 = 619, y1 = 519;  // away from the prompt's box
  int resta = -1;
  step(" G > ", [&] {
    s().set_color(4);
    s().rectangle(true, x0, y0, x1, y1);
    script_keys().key(char(165));
    step(" G > ", [&] { resta = pixels(4, x0, y0, x1, y1); });
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(resta, 20 * 20);
  EXPECT_EQ(s().width(), 1024 - 30);
}

// At " V > " with a node's or a link's diagram shown, a resize draws the scheme band
// and the diagram page at the new size at once, the prompt waiting on: the page's
// border runs down the new right edge, the scheme is in the top band.
struct DiagramCase {
  const char* name;
  float x, y;           // the pick at "V > INDICA NODO/ASTA/LEGGE"
  const char* domanda;  // a question before the diagram, answered M; nullptr: none
  const char* prompt;   // the diagram's prompt
};
struct ResizeDiagram : Resize, ::testing::WithParamInterface<DiagramCase> {};

TEST_P(ResizeDiagram, TheDiagramIsDrawnAnewAtTheNewSize) {
  const DiagramCase& c = GetParam();
  keys("V");
  step("V > INDICA NODO/ASTA/LEGGE", [&] { clicca(c.x, c.y); });
  if (c.domanda) step(c.domanda, [] { keys("M"); });
  step(c.prompt, [] { script_keys().resize(kW, kH); });
  int bordo = 0, diagramma = 0, schema = 0;
  bool in_attesa = false;
  step(c.prompt, [&] {
    in_attesa = MENUBOX.SALVATO;
    const int w = s().width(), h = s().height();
    // The page (colour 3) frames the lower 0.598 of the graphics area.
    bordo = pixels(3, w - 3, int(0.5 * h), w - 1, h - 40);
    diagramma = not_background(w / 4, int(0.55 * h), w - 10, h - 40);
    schema = not_background(w / 3, 10, w - 10, int(0.35 * h));
    keys("G");
  });
  ASSERT_TRUE(run());
  EXPECT_TRUE(in_attesa);
  EXPECT_EQ(s().width(), kGraficaW);
  EXPECT_GT(bordo, 100);
  EXPECT_GT(diagramma, 500);
  EXPECT_GT(schema, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, ResizeDiagram,
    ::testing::Values(DiagramCase{"nodo", 40 + roadfx::A4, roadfx::H4, "TIPO ANALISI", " V >  "},
                      DiagramCase{"asta", 40 + roadfx::A4 / 2, roadfx::H4 / 2, nullptr, " V > "}),
    [](const ::testing::TestParamInfo<DiagramCase>& i) { return std::string(i.param.name); });

// B's dialog open while the frame is resized: the scheme is drawn at the new size at
// once, before the dialog ends.
TEST_F(Resize, UnderADialogThePictureFollowsTheFrame) {
  int larghezza = 0, schema = 0;
  step(" G > ", [&] {
    script_ui().dialog_resize_frame(kW, kH);
    script_ui().dialog_escape();
    keys("B");
    step(" G > ", [&] {
      // Before this wait sees the change itself.
      larghezza = s().width();
      schema = not_background(0, 0, s().width() - 1, s().height() - 1);
    });
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(larghezza, kGraficaW);
  EXPECT_GT(schema, 100);
}

}  // namespace
