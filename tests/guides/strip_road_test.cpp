// Command D through the scripted user: icon 35 opens the guide sub-menu, a new guide
// takes the node being entered as its reference node.
#include <string>

#include "../digitize/dig_fixture.h"
#include "guide_fixtures.h"
#include "guides/guide.h"
#include "model/datab.h"

using digfx::DigRun;
using platform::script_keys;
using platform::script_ui;

namespace {

class GuideStrip : public DigRun {};

TEST_F(GuideStrip, IconThirtyFiveBuildsANewGuide) {
  // Guides are global state, so they are cleared before the run and again at its end.
  RESET_GUIDE();
  start_d();
  bool queued = false;
  int nnodi_prima = 0;
  double ox = 0, oy = 0;
  ASSERT_TRUE(run([&] {
    // The callback runs repeatedly; the flag lets the input be queued just once, when the node
    // prompt has appeared.
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    // The node being entered is already counted here, so the guide takes this number as its
    // reference node and the count ends one higher.
    nnodi_prima = DATAB.NNODI(1);
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    // Fractions of the current window keep the click inside it whatever its size; ox and oy
    // receive the world point for the later comparison.
    const float W = wx2 - wx1, H = wy2 - wy1;
    click_icon(35);
    click_world(wx1 + 0.30f * W, wy1 + 0.50f * H, ox, oy);
    script_ui().dialog_select(1031, 2);
    script_ui().dialog_set_text(1085, "40");
    script_ui().dialog_press(1);
    script_keys().ext("Esc");  // leaves the sub-menu
  }));
  ASSERT_TRUE(queued);
  EXPECT_TRUE(shown(" INDIVIDUARE L'ORIGINE DELLA GUIDA"));
  EXPECT_TRUE(shown(" GUIDE >  "));
  ASSERT_EQ(NUM_GUIDA(1), 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  EXPECT_EQ(G->NODO_RIF, nnodi_prima);
  EXPECT_EQ(DATAB.KOD(G->NODO_RIF, 1), KOD_GUIDA);
  EXPECT_EQ(DATAB.NNODI(1), nnodi_prima + 1);
  EXPECT_NEAR(G->X_RIF, ox, 1e-3);
  EXPECT_NEAR(G->Y_RIF, oy, 1e-3);
  EXPECT_NEAR(G->S_MAX, 40, 1e-4);
  EXPECT_EQ(EVIDENZIA_GUIDA(1), 7);
  RESET_GUIDE();
}

}  // namespace
