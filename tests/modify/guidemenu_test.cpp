// J of command M on a level without guides: every point is reminded to select a
// guide, until Escape leaves the sub-menu.
#include <string>

#include "mod_fx.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

TEST_F(ModRoad, GuideMenuWithoutGuidesRemindsUntilEscape) {
  keys("M");
  step(" M >", [] {
    punta(20, 0);
    keys("J");
  });
  step("Selezionare una guida", [] { clicca(20, 0); });
  step("Selezionare una guida", [] { clicca(70, 30); });
  step("Selezionare una guida", [] { script_keys().ext("Esc"); });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  int promemoria = 0;
  for (const auto& s : script_ui().shown)
    promemoria += s.kind == "box" && s.caption == "SELEZIONA GUIDA" && s.text == "Selezionare una guida";
  EXPECT_EQ(promemoria, 2);
  EXPECT_EQ(steps_.size(), 0u);
}

// A move that the propagation refuses is taken back and told.
TEST_F(ModRoad, RefusedMoveIsReported) {
  keys("M");
  script_ui().box_answers.push_back(platform::IDNO);  // not with constant lengths
  step(" M >", [] {
    DATAB.KOD(2, 1) = 11;  // a guide node without its guide
    punta(40, 0);
    keys("XA");
    script_ui().dialog_set_text(1359, "5");
    script_ui().dialog_press(platform::IDOK);
  });
  step(" M >", [] {
    DATAB.KOD(2, 1) = 4;
    keys("G");
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", "SPOSTAMENTO NON POSSIBILE"), 1);
  EXPECT_EQ(DATAB.XM(2, 1), 40.0f);
}

}  // namespace
