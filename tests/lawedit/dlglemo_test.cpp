// The part-duration dialog of a seven-part or blend segment: values stored as
// fractions, the blend's three parts, the warnings of shape 13, zero sums that open
// the dialog again, a wrong value locking the other fields, and the picture's place.
#include <cmath>

#include "lawedit/dlglemo.h"
#include "lawedit_fixture.h"

namespace {

using lefx::control;
using platform::script_ui;

// The stored parts run from 0.1 to 0.7 and add up to 2.8, not 1. Values left alone can therefore
// be told from values that were divided by their sum.
struct Dialog126 : lefx::LawEdit {
  void SetUp() override {
    lefx::LawEdit::SetUp();
    lefx::segmented(1, 1, {{1, 1, 1}});
    for (int k = 1; k <= 7; ++k) LEGINP.DAL(k, 1, 1, 1) = 0.1f * k;
  }
  // Fills the fields in order from 1075. A shorter list leaves the later fields as they opened,
  // which the blend cases with three parts rely on.
  void type(std::initializer_list<const char*> v) {
    int id = 1075;
    for (const char* s : v) script_ui().dialog_set_text(id++, s);
  }
  int open() {
    int c = -1;
    DLGLEMO(1, 1, c);
    return c;
  }
  float dal(int k) const { return LEGINP.DAL(k, 1, 1, 1); }
};

TEST_F(Dialog126, SevenPartsStoredAsFractions) {
  type({"1", "1", "1", "2", "1", "1", "1"});
  script_ui().dialog_press(1);
  EXPECT_EQ(open(), 0);
  // The typed parts add up to 8, so each 1 is stored as 0.125 and the 2 as 0.25.
  const float want[7] = {0.125f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.125f};
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), want[k - 1]) << k;
  ASSERT_EQ(script_ui().dialogs.size(), 1u);
  const auto& D = script_ui().dialogs[0];
  EXPECT_EQ(D.caption, "INSERIMENTO DURATA DEI TRATTI");
  EXPECT_EQ(control(D, 1075)->text, "0.1000000");
  for (int id = 1075; id <= 1081; ++id) EXPECT_TRUE(control(D, id)->enabled) << id;
  EXPECT_TRUE(control(D, 1)->enabled);
}

TEST_F(Dialog126, BlendTakesThreeParts) {
  LEGINP.ISOTTPT(1, 1, 1) = 14;
  type({"1", "2", "1"});
  script_ui().dialog_press(1);
  EXPECT_EQ(open(), 0);
  // Only the first three parts are summed: 1 + 2 + 1 = 4 gives 0.25, 0.5 and 0.25. The other four
  // keep their old values, and their fields are disabled from the start.
  EXPECT_FLOAT_EQ(dal(1), 0.25f);
  EXPECT_FLOAT_EQ(dal(2), 0.5f);
  EXPECT_FLOAT_EQ(dal(3), 0.25f);
  for (int k = 4; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), 0.1f * k) << k;
  const auto& D = script_ui().dialogs[0];
  for (int id = 1075; id <= 1081; ++id) EXPECT_EQ(control(D, id, false)->enabled, id <= 1077) << id;
}

TEST_F(Dialog126, LinearShapeWarnsOfZeroEndParts) {
  struct Case {
    const char *p1, *p7;
    int warn1, warn7;
  } cases[] = {{"0", "1", 1, 0}, {"1", "0", 0, 1}, {"0", "0", 1, 1}, {"1", "1", 0, 0}};
  for (const Case& c : cases) {
    LEGINP.ISOTTPT(1, 1, 1) = 13;
    // Clears the boxes of the previous case, so that each count concerns one case only.
    script_ui().shown.clear();
    type({c.p1, "1", "1", "0", "1", "1", c.p7});
    script_ui().dialog_press(1);
    // A warning does not refuse the entry: the dialog still ends with OK and the zero part is
    // stored.
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(count_shown("box", "TRATTO1=0 non \xC3\xA8 possibile rispettare l'acc. iniziale imposta"), c.warn1);
    EXPECT_EQ(count_shown("box", "TRATTO7=0 non \xC3\xA8 possibile rispettare l'acc. finale imposta"), c.warn7);
    // Parts 2, 3, 5 and 6 give the 4 and part 4 is zero. With 0 and 1 at the ends the total is 5,
    // so part 7 becomes 0.2.
    const float t = std::stof(c.p1) + std::stof(c.p7) + 4;
    EXPECT_FLOAT_EQ(dal(1), std::stof(c.p1) / t);
    EXPECT_FLOAT_EQ(dal(7), std::stof(c.p7) / t);
    EXPECT_FLOAT_EQ(dal(4), 0);
  }
}

TEST_F(Dialog126, ZeroSumsOpenTheDialogAgainOnTheStoredValues) {
  // For shape 1 the first three and the last three parts must each have a sum above zero. The
  // first two cases have a total of 4 and are refused all the same; the blend is refused when its
  // three parts are all zero.
  struct Case {
    int shape;
    std::initializer_list<const char*> v;
  } cases[] = {{1, {"0", "0", "0", "1", "1", "1", "1"}},
               {1, {"1", "1", "1", "1", "0", "0", "0"}},
               {14, {"0", "0", "0"}}};
  for (const Case& c : cases) {
    LEGINP.ISOTTPT(1, 1, 1) = c.shape;
    for (int k = 1; k <= 7; ++k) LEGINP.DAL(k, 1, 1, 1) = 0.1f * k;
    script_ui().dialogs.clear();
    type(c.v);
    script_ui().dialog_press(1);
    // Answers the second opening, which would otherwise still be waiting for input; its Cancel is
    // what makes open() return 1.
    script_ui().dialog_escape();
    EXPECT_EQ(open(), 1);
    ASSERT_EQ(script_ui().dialogs.size(), 2u);
    // The dialog starts again from the law, so the zeros or ones just typed are gone.
    EXPECT_EQ(control(script_ui().dialogs[1], 1075, false)->text, "0.1000000");
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), 0.1f * k);
  }
}

TEST_F(Dialog126, WrongValueLocksTheOtherFields) {
  for (const char* bad : {"-1", "abc"}) {
    script_ui().dialogs.clear();
    script_ui().dialog_set_text(1077, bad);
    script_ui().dialog_escape();
    EXPECT_EQ(open(), 1);
    const auto& D = script_ui().dialogs[0];
    // The wrong field alone stays enabled, so it can be corrected; OK is locked with the other
    // six.
    for (int id = 1075; id <= 1081; ++id) EXPECT_EQ(control(D, id, true)->enabled, id == 1077) << bad << id;
    EXPECT_FALSE(control(D, 1, true)->enabled);
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), 0.1f * k);
  }
  // Corrected, everything is enabled again; 0 is a valid value.
  script_ui().dialogs.clear();
  script_ui().dialog_set_text(1077, "abc");
  script_ui().dialog_set_text(1077, "0");
  script_ui().dialog_escape();
  open();
  for (int id : {1, 1075, 1078, 1081}) EXPECT_TRUE(control(script_ui().dialogs[0], id, true)->enabled) << id;
}

TEST_F(Dialog126, PictureOfTheShapeCentredAtTheTop) {
  struct Case {
    int shape;
    const char* bmp;
    double ratio;
  } cases[] = {{1, "123", 1.3909775}, {13, "125", 1.4256927}, {14, "124", 1.9952381}, {5, "", 0}};
  for (const Case& c : cases) {
    LEGINP.ISOTTPT(1, 1, 1) = c.shape;
    script_ui().dialogs.clear();
    script_ui().dialog_escape();
    open();
    const auto& D = script_ui().dialogs[0];
    // The picture is the last control in the list at opening, so a control added after it would
    // break this lookup.
    const platform::Control& p = D.at_start.back();
    EXPECT_EQ(p.id, 1073);
    EXPECT_EQ(p.text, c.bmp) << c.shape;
    // Shape 5 has no picture: its name is empty and there is no rectangle to compare.
    if (!c.ratio) continue;
    const int H = D.window_at_start.h, W = D.window_at_start.w;
    // The height is cut to a whole number before the width is taken from it, and the order matters
    // for the last pixel. A window 400 high gives h = 232 and, for shape 1, w = 322.
    const int h = int(0.58 * H), w = int(h * c.ratio);
    EXPECT_EQ(p.rect, (platform::Rect{(W - w) / 2, 0, w, h})) << c.shape;
  }
}

TEST_F(Dialog126, CancelLeavesTheLaw) {
  type({"1", "1", "1", "2", "1", "1", "1"});
  // Uses the Cancel button where other tests use Escape. Both give 1, and the seven typed parts
  // are dropped.
  script_ui().dialog_press(2);
  EXPECT_EQ(open(), 1);
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), 0.1f * k);
}

}  // namespace
