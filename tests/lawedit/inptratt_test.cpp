// Editing one segment: what each choice stores, the units of the lift, the dwell,
// the fractions kept or reset, the passes after a rejected preview and the duration
// that must be given.
#include <cmath>

#include "lawedit/inptratt.h"
#include "lawedit/resetdal.h"
#include "lawedit_fixture.h"

namespace {

using lefx::control;
using platform::script_ui;

constexpr int ED_DUR = 1013, ED_SPO = 1012, ED_VI = 1058, ED_VF = 1059;
constexpr int RADIO[17] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                           1009, 1010, 1065, 1068, 1069, 1070, 1071, 1072};

struct InpTratt : lefx::LawEdit {
  Tratti30 dteg, h;
  // Driver 1, linear unless ROT, with one segment of the given shape, duration and lift.
  void one_segment(int shape, float dur, float lift, bool rot = false) {
    lefx::segmented(1, rot ? 1 : 2, {{shape, dur, lift}});
    dteg.fill(0);
    h.fill(0);
    dteg(1) = dur;
    h(1) = lift;
  }
  float dal(int k) const { return LEGINP.DAL(k, 1, 1, 1); }
  void choose(int code, const char* dur, const char* lift, const char* vi = nullptr, const char* vf = nullptr) {
    auto& ui = script_ui();
    ui.dialog_set_checked(RADIO[code - 1], true);
    if (dur) ui.dialog_set_text(ED_DUR, dur);
    if (lift) ui.dialog_set_text(ED_SPO, lift);
    if (vi) ui.dialog_set_text(ED_VI, vi);
    if (vf) ui.dialog_set_text(ED_VF, vf);
    ui.dialog_press(1);
  }
};

TEST_F(InpTratt, WhatEachChoiceStores) {
  struct Case {
    int code;
    const char *dur, *lift, *vi;
    int shape;
    float h, v1, v2, dal1, dal4;
  } cases[] = {
      {16, "2", "30", nullptr, 15, 30, 15, 15, 0, 0},  // lift over time
      {17, "2", nullptr, "10", 15, 20, 10, 10, 1, 0},  // velocity times time
      {14, "2", "30", nullptr, 14, 30, 0, 0, 0.25f, 0},
      {15, "2", nullptr, "4", 14, 0, 4, 0, 0.25f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    script_ui().reset();
    one_segment(0, 0, 0);
    choose(c.code, c.dur, c.lift, c.vi);
    INP_TRATT(1, 1, dteg, h);
    EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), c.shape);
    EXPECT_FLOAT_EQ(dteg(1), 2);
    EXPECT_FLOAT_EQ(h(1), c.h);
    EXPECT_FLOAT_EQ(LEGINP.VI_VF(1, 1, 1, 1), c.v1);
    EXPECT_FLOAT_EQ(LEGINP.VI_VF(2, 1, 1, 1), c.v2);
    EXPECT_FLOAT_EQ(dal(1), c.dal1);
    EXPECT_FLOAT_EQ(dal(4), c.dal4);
    if (c.shape == 15) {
      for (int k = 2; k <= 7; ++k) EXPECT_EQ(dal(k), 0) << k;
    }
    // Neither the end times nor the end lifts are written here.
    EXPECT_FLOAT_EQ(LEGINP.TEFG(1, 1, 1), 0);
  }
}

TEST_F(InpTratt, StoredShapesOpenOnTheirChoice) {
  struct Case {
    int shape;
    float dal1, dal4;
    int radio;
  } cases[] = {{15, 0, 0, 1071}, {15, 1, 0, 1072}, {14, 0.25f, 1, 1070}, {14, 0.25f, 0, 1069}, {7, 3, 0, 1006}, {0, 0, 0, 1000}};
  for (const Case& c : cases) {
    script_ui().reset();
    one_segment(c.shape, 1, 1);
    LEGINP.DAL(1, 1, 1, 1) = c.dal1;
    LEGINP.DAL(4, 1, 1, 1) = c.dal4;
    script_ui().dialog_escape();
    INP_TRATT(1, 1, dteg, h);
    ASSERT_EQ(script_ui().dialogs.size(), 1u);
    EXPECT_TRUE(control(script_ui().dialogs[0], c.radio)->checked) << c.shape << " " << c.dal1;
    EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), c.shape);  // Cancel: nothing changed
  }
}

TEST_F(InpTratt, RotaryLiftShownInDegreesStoredInRadians) {
  one_segment(7, 1, 0.5f, true);
  script_ui().dialog_press(1);
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  const auto& d = script_ui().dialogs.at(0);
  EXPECT_EQ(control(d, ED_SPO, false)->text.substr(0, 6), "28.647");
  EXPECT_EQ(control(d, 1016, false)->text, "SPOST. [\xC2\xB0 ]");
  EXPECT_NEAR(h(1), 0.5f, 1e-6);
  EXPECT_EQ(count_shown("box", "TUTTO OK ?"), 1);
  // A value typed in degrees comes back in radians.
  script_ui().reset();
  choose(7, nullptr, "90");
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  EXPECT_FLOAT_EQ(h(1), 1.5707964f);
}

TEST_F(InpTratt, NothingMovingIsADwellUnlessTheChoiceFixesTheMotion) {
  struct Case {
    int code, shape;
    bool dwell;
  } cases[] = {{3, 1, true}, {7, 1, true}, {12, 12, false}, {13, 13, false}, {14, 14, false},
               {15, 14, false}, {16, 15, false}, {17, 15, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    script_ui().reset();
    one_segment(2, 1, 5);
    // Fractions the part-duration dialog accepts as they stand.
    SETDAL_STANDARD(&LEGINP.DAL(1, 1, 1, 1));
    LEGINP.VI_VF(1, 1, 1, 1) = 0;
    choose(c.code, "1", c.code == 15 || c.code == 17 ? nullptr : "0", "0", "0");
    script_ui().box_answers = {platform::IDYES};
    INP_TRATT(1, 1, dteg, h);
    EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), c.shape);
    EXPECT_EQ(h(1), 0.0f);
    if (c.dwell) {
      // No preview and the standard fractions.
      EXPECT_EQ(count_shown("box", ""), 0);
      EXPECT_FLOAT_EQ(dal(1), 0.125f);
      EXPECT_FLOAT_EQ(dal(2), 0.25f);
      EXPECT_FLOAT_EQ(dal(4), 0);
    }
  }
}

TEST_F(InpTratt, SevenPartFractionsKeptOrReset) {
  // Shape 2 chosen after shape 1: its own fractions.
  one_segment(1, 1, 5);
  for (int k = 1; k <= 7; ++k) LEGINP.DAL(k, 1, 1, 1) = k == 4 ? 0.4f : 0.1f;
  choose(2, nullptr, nullptr);
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  const float sine[7] = {0.25f, 0, 0.25f, 0, 0.25f, 0, 0.25f};
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), sine[k - 1]) << k;
  EXPECT_EQ(count_shown("box", "CA+ =    6.283"), 1);
  // Shape 1 after 2 keeps them; after 7 starts from the standard ones.
  script_ui().reset();
  LEGINP.ISOTTPT(1, 1, 1) = 2;
  choose(1, nullptr, nullptr);
  INP_TRATT(1, 1, dteg, h);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), sine[k - 1]) << k;
  script_ui().reset();
  LEGINP.ISOTTPT(1, 1, 1) = 7;
  choose(1, nullptr, nullptr);
  INP_TRATT(1, 1, dteg, h);
  const float std7[7] = {0.125f, 0.25f, 0.125f, 0, 0.125f, 0.25f, 0.125f};
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(dal(k), std7[k - 1]) << k;
  // The end-velocity kind of the seven-part shapes.
  script_ui().reset();
  choose(4, nullptr, nullptr, "0", "2");
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 1);
  script_ui().reset();
  choose(4, nullptr, nullptr, "0", "0");
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 0);
}

// A polynomial segment runs from rest to rest: the end conditions of its old shape
// go, so the tabulation and the mechanism file see the same law.
TEST_F(InpTratt, PolynomialClearsOldEndConditions) {
  one_segment(12, 1, 5);
  LEGINP.VI_VF(1, 1, 1, 1) = 3;
  LEGINP.VI_VF(2, 1, 1, 1) = 4;
  LEGINP.AI_AF(2, 1, 1, 1) = 9;
  LEGINP.TYPELEG(1, 1, 1) = 1;
  choose(11, nullptr, nullptr);
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 11);
  for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(dal(k), 5.0f + k) << k;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(LEGINP.VI_VF(k, 1, 1, 1), 0);
    EXPECT_EQ(LEGINP.AI_AF(k, 1, 1, 1), 0);
  }
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 0);
  EXPECT_EQ(count_shown("box", "TUTTO OK ?"), 1);
}

TEST_F(InpTratt, RejectedPreviewReopensWithWhatWasTyped) {
  lefx::segmented(1, 2, {{1, 1, 2}, {1, 3, 2}});
  dteg(1) = 1, dteg(2) = 2, h(1) = 2, h(2) = 0;
  choose(3, "2.5", "10");
  script_ui().box_answers = {platform::IDNO};
  script_ui().dialog_escape();
  INP_TRATT(1, 2, dteg, h);
  ASSERT_EQ(script_ui().dialogs.size(), 2u);
  const auto& d = script_ui().dialogs[1];
  EXPECT_TRUE(control(d, 1002, false)->checked);
  EXPECT_EQ(control(d, ED_DUR, false)->text, "2.500000");
  EXPECT_EQ(control(d, ED_SPO, false)->text, "10.00000");
  // Cancelled there: the first pass's values stay.
  EXPECT_EQ(LEGINP.ISOTTPT(2, 1, 1), 3);
  EXPECT_FLOAT_EQ(h(2), 10);
  EXPECT_FLOAT_EQ(dteg(2), 2.5f);
  EXPECT_FLOAT_EQ(dteg(1), 1);
  // The preview of segment 2 runs from the end of segment 1.
  bool from_one = false;
  for (const auto& s : reg.scritte) from_one |= s.testo == "   1.00";
  EXPECT_TRUE(from_one);
}

TEST_F(InpTratt, ANewSegmentNeedsADuration) {
  one_segment(0, 0, 0);
  script_ui().dialog_escape();
  choose(5, "1", "5");
  script_ui().box_answers = {platform::IDYES};
  INP_TRATT(1, 1, dteg, h);
  ASSERT_EQ(script_ui().dialogs.size(), 2u);
  EXPECT_EQ(control(script_ui().dialogs[0], 1014, false)->text, " ");
  EXPECT_EQ(control(script_ui().dialogs[1], 1014, false)->text, "INSERIRE UNA DURATA >0");
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 5);
  EXPECT_FLOAT_EQ(dteg(1), 1);
  // A duration below 0, as a file may hold, counts as 0.
  script_ui().reset();
  dteg(1) = -2;
  script_ui().dialog_escape();
  script_ui().dialog_set_text(ED_DUR, "3");
  script_ui().dialog_press(1);
  INP_TRATT(1, 1, dteg, h);
  ASSERT_EQ(script_ui().dialogs.size(), 2u);
  EXPECT_EQ(control(script_ui().dialogs[0], ED_DUR, false)->text, "0.000000");
  EXPECT_FLOAT_EQ(dteg(1), 3);
}

}  // namespace
