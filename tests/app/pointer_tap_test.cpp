// A button press whose release reaches the pointer state before the cursor reads it
// (a touchpad tap, a remote desktop, an automated click) still ends the pick.
#include <string>

#include "app/cursor.h"
#include "app/keys.h"
#include "pick_fixture.h"

namespace {

struct PointerTap : PickWindow {};

TEST_F(PointerTap, PressAndReleaseTogetherEndAPick) {
  // While the pick follows the pointer (its second read: the first makes sure no
  // button is still held), a press and its release arrive together.
  int taps = 0, reads = 0;
  platform::set_input_hook([&](platform::InputWait w) {
    if (w == platform::InputWait::PointerRead && ++reads == 2) {
      ++taps;
      CBMOUSE(platform::UNIT_MAIN, platform::PTR_LBUTTONDOWN, platform::KS_LBUTTON, 200, 150);
      CBMOUSE(platform::UNIT_MAIN, platform::PTR_LBUTTONUP, 0, 200, 150);
      return;
    }
    keys().on_wait(int(w));
  });
  float x = 0, y = 0;
  char ch = 0;
  VCURSR3(2, "", x, y, ch);
  platform::set_input_hook(nullptr);
  keys().install();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(static_cast<unsigned char>(ch), 128);
  EXPECT_FLOAT_EQ(x, 200.0f);
  EXPECT_FLOAT_EQ(y, float(GH - 150));

  // The tap is read once: the next pick waits for a button of its own.
  keys().click(px(10), py(20));
  VCURSR3(2, "", x, y, ch);
  EXPECT_EQ(static_cast<unsigned char>(ch), 128);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 20.0f);
}

}  // namespace
