// The type dialog of a segment: labels, the enabling of the value fields by choice,
// the derived values of constant velocity, continuity with the neighbouring segments,
// the error display of a wrong value, OK and Cancel.
#include <cmath>

#include "lawedit/sceltamultipla.h"
#include "lawedit_fixture.h"

namespace {

using lefx::control;
using platform::script_ui;

// Control numbers of the template. Each value has an edit field and a button that carries its
// label and unit; the buttons of the velocities and accelerations also fetch the neighbouring
// segment's value.
constexpr int ED_DUR = 1013, ED_SPO = 1012, ED_VI = 1058, ED_VF = 1059, ED_AI = 1062, ED_AF = 1063;
constexpr int BT_SPO = 1016, BT_VI = 1056, MSG = 1014;

struct Dialog178 : lefx::LawEdit {
  // The dialog opened once with the given values; returns CANCEL.
  int open(int& choice, float& dur, float& lift, bool rot = false, int seg = 1, int notice = 0) {
    // For tests that do not look at velocities and accelerations: they start at 0 and whatever the
    // dialog returns in them is dropped.
    float vi = 0, vf = 0, ai = 0, af = 0;
    return open(choice, dur, lift, vi, vf, ai, af, rot, seg, notice);
  }
  int open(int& choice, float& dur, float& lift, float& vi, float& vf, float& ai, float& af, bool rot = false,
           int seg = 1, int notice = 0) {
    int cancel = -1;
    // The unit text and the motion code must agree, so both come from rot: degrees with 1 for
    // rotary, mm with 2 for linear.
    SCELTA_MULTIPLA(choice, dur, lift, rot ? UNITA_GRADI : std::string_view("mm"), seg, rot ? 1 : 2, notice, vi, vf,
                    ai, af, 1, cancel);
    return cancel;
  }
  const platform::DialogShown& last() const { return script_ui().dialogs.back(); }
  bool on(int id, bool at_end = true) const { return control(last(), id, at_end)->enabled; }
  std::string text(int id, bool at_end = true) const { return control(last(), id, at_end)->text; }
};

TEST_F(Dialog178, LabelsAndTitle) {
  int c = 7;
  float d = 1, h = 10;
  // The answer is queued before the call, since the dialog runs to its end inside open().
  script_ui().dialog_escape();
  open(c, d, h, false, 3, 1);
  ASSERT_EQ(script_ui().dialogs.size(), 1u);
  const auto& D = last();
  EXPECT_EQ(D.id, 178);
  EXPECT_EQ(D.caption, "LEGGI DI MOTO GENERICHE");
  EXPECT_EQ(text(1011, false), "TIPO LEGGE DI ACCELERAZIONE NEL TRATTO   3");
  EXPECT_EQ(text(1000, false), "&a  sette tratti generica     sen-cos");
  EXPECT_EQ(text(1006, false), "&g  legge 3 4 5              ");
  EXPECT_EQ(text(1070, false), "&q  raccordo                 (Vi/Vf-dt)");
  EXPECT_EQ(text(1072, false), "&s  vel. cost.               (V-dt)");
  EXPECT_EQ(text(BT_SPO, false), "SPOST. [mm]");
  EXPECT_EQ(text(BT_VI, false), "Vel. Iniziale [mm/s ]");
  EXPECT_EQ(text(1061, false), "Acc. Finale [mm/s ]");
  // This opening text comes from the notice argument, passed as 1 here.
  EXPECT_EQ(text(MSG, false), "INSERIRE UNA DURATA >0");
  EXPECT_TRUE(control(D, 1006, false)->checked);
  script_ui().dialog_escape();
  open(c, d, h, true);
  // A rotary law mixes its units: the lift is labelled in degrees but the velocities in radians
  // per second. The tests on derived values below depend on this.
  EXPECT_EQ(text(BT_SPO, false), "SPOST. [\xC2\xB0 ]");
  EXPECT_EQ(text(1057, false), "Vel. Finale [rad/s]");
}

TEST_F(Dialog178, EnablingByChoice) {
  // Start velocity, end velocity, accelerations, displacement.
  struct Case {
    int code;
    bool vi, vf, acc, spo;
  } cases[] = {
      {1, 1, 1, 0, 1},  {2, 1, 1, 0, 1},  {3, 1, 1, 0, 1},  {4, 1, 1, 0, 1},  {5, 1, 1, 0, 1},  {6, 0, 0, 0, 1},
      {7, 0, 0, 0, 1},  {8, 0, 0, 0, 1},  {9, 0, 0, 0, 1},  {10, 0, 0, 0, 1}, {11, 0, 0, 0, 1}, {12, 1, 1, 1, 1},
      {13, 1, 1, 1, 1},
      {14, 0, 0, 0, 1}, {15, 1, 1, 0, 0}, {16, 0, 0, 0, 1}, {17, 1, 0, 0, 0},
  };
  for (const Case& k : cases) {
    // Opened on the choice, and reached by a click from choice 12 (all enabled).
    for (int via_click = 0; via_click < 2; ++via_click) {
      // Code 12 enables every field, so a click from there must actively switch off what the new
      // choice does not use. Starting from the same choice would not exercise that.
      int c = via_click ? 12 : k.code;
      float d = 1, h = 10;
      // Indexed by code minus 1. The numbers are not contiguous: codes 1 to 11 are 1000 to 1010,
      // then code 12 jumps to 1065 and code 13 to 1068.
      static const int radio[17] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                                    1009, 1010, 1065, 1068, 1069, 1070, 1071, 1072};
      if (via_click) script_ui().dialog_set_checked(radio[k.code - 1], true);
      script_ui().dialog_escape();
      open(c, d, h);
      // Names the code and the way it was reached in each failure until the end of this pass.
      SCOPED_TRACE(std::to_string(k.code) + (via_click ? " clicked" : " opened"));
      EXPECT_EQ(on(ED_VI), k.vi);
      EXPECT_EQ(on(BT_VI), k.vi);
      EXPECT_EQ(on(ED_VF), k.vf);
      EXPECT_EQ(on(ED_AI), k.acc);
      // The button of the final acceleration, checked with the field of the initial one, so that
      // both ends of the pair are covered.
      EXPECT_EQ(on(1061), k.acc);
      EXPECT_EQ(on(ED_SPO), k.spo);
      EXPECT_EQ(on(BT_SPO), k.spo);
      EXPECT_TRUE(on(ED_DUR));
    }
  }
}

TEST_F(Dialog178, ConstantVelocityDerivedValues) {
  // Code 16: the velocity from the lift over the duration.
  int c = 16;
  float d = 1, h = 10;
  // Only the duration is typed. The velocity follows as 10 / 2 = 5, both in the field and in the
  // returned value.
  script_ui().dialog_set_text(ED_DUR, "2");
  script_ui().dialog_press(1);
  float vi = 0, vf = 0, ai = 0, af = 0;
  EXPECT_EQ(open(c, d, h, vi, vf, ai, af), 0);
  EXPECT_EQ(text(ED_VI), "5.000000");
  EXPECT_FLOAT_EQ(vi, 5.0f);
  EXPECT_FLOAT_EQ(d, 2.0f);
  EXPECT_EQ(c, 16);
  // Rotary: 180 degrees in 2 s.
  c = 16, d = 1, h = 180, vi = 0;
  // 180 degrees are pi radians, and over 2 s that gives pi / 2 = 1.5707964 rad/s. The lift goes in
  // as degrees and comes back in radians, so h must be set again before it is reused as degrees.
  script_ui().dialog_set_text(ED_DUR, "2");
  script_ui().dialog_press(1);
  open(c, d, h, vi, vf, ai, af, true);
  EXPECT_FLOAT_EQ(vi, 1.5707964f);
  EXPECT_FLOAT_EQ(h, 3.1415927f);  // back in radians
  // Code 17: the lift from the velocity and the duration.
  for (bool rot : {false, true}) {
    // The lift starts at 0, so the 6 can only come from 3 x 2. In the rotary pass the typed 3 is
    // already in rad/s and is returned unconverted.
    c = 17, d = 1, h = 0, vi = 0;
    script_ui().dialog_set_text(ED_VI, "3");
    script_ui().dialog_set_text(ED_DUR, "2");
    script_ui().dialog_press(1);
    open(c, d, h, vi, vf, ai, af, rot);
    EXPECT_FLOAT_EQ(vi, 3.0f);
    EXPECT_NEAR(h, 6.0f, 1e-5);  // 6 mm, or 6 x 180/pi degrees returned as 6 rad
    if (rot) {
      // 6 rad are about 343.775 degrees. Only the first six characters are compared, which leaves
      // the rounding of the last decimals out of the test.
      EXPECT_EQ(text(ED_SPO).substr(0, 6), "343.77");
    }
  }
}

TEST_F(Dialog178, ContinuityWithTheNeighbours) {
  lefx::segmented(1, 2, {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}});
  for (int k = 1; k <= 3; ++k) {
    // The first index is 1 for the start of a segment and 2 for its end. The numbers are all
    // different: segment 2 has velocities 20 and 25 and accelerations 200 and 250, so a value
    // taken from the wrong segment or end shows up.
    LEGINP.VI_VF(1, k, 1, 1) = 10.0f * k;
    LEGINP.VI_VF(2, k, 1, 1) = 10.0f * k + 5;
    LEGINP.AI_AF(1, k, 1, 1) = 100.0f * k;
    LEGINP.AI_AF(2, k, 1, 1) = 100.0f * k + 50;
  }
  struct Case {
    int seg;
    // The neighbours wrap round the cycle. Segment 1 starts with the end velocity of segment 3,
    // 35, and ends with the start velocity of segment 2, 20; segment 3 ends with the start of
    // segment 1, 10.
    float vi, vf, ai, af;
  } cases[] = {{1, 35, 20, 350, 200}, {2, 15, 30, 150, 300}, {3, 25, 10, 250, 100}};
  for (const Case& k : cases) {
    // Choice 12 is needed here because it enables all four buttons; a disabled button would refuse
    // the press.
    int c = 12;
    float d = 1, h = 1, vi = 0, vf = 0, ai = 0, af = 0;
    for (int id : {1056, 1057, 1060, 1061}) script_ui().dialog_press(id);
    script_ui().dialog_press(1);
    open(c, d, h, vi, vf, ai, af, false, k.seg);
    EXPECT_FLOAT_EQ(vi, k.vi) << k.seg;
    EXPECT_FLOAT_EQ(vf, k.vf) << k.seg;
    EXPECT_FLOAT_EQ(ai, k.ai) << k.seg;
    EXPECT_FLOAT_EQ(af, k.af) << k.seg;
  }
  // A law of one segment continues into itself.
  LEGINP.NTRAT(1, 1) = 1;
  int c = 12;
  float d = 1, h = 1, vi = 0, vf = 0, ai = 0, af = 0;
  script_ui().dialog_press(1056);
  script_ui().dialog_press(1057);
  script_ui().dialog_press(1);
  open(c, d, h, vi, vf, ai, af);
  // The start button gives the segment's own start velocity, 10, and the end button its own end
  // velocity, 15.
  EXPECT_FLOAT_EQ(vi, 10);
  EXPECT_FLOAT_EQ(vf, 15);
}

TEST_F(Dialog178, WrongValueBlocksEverythingButItsField) {
  int c = 6;
  float d = 1, h = 10;
  auto& ui = script_ui();
  // The queued actions run in order inside one opening, so the next two meet a dialog that is
  // already locked by this value.
  ui.dialog_set_text(ED_SPO, "abc");
  ui.dialog_press(1);         // refused: OK disabled
  ui.dialog_set_text(ED_DUR, "3");  // refused: disabled
  ui.dialog_escape();
  EXPECT_EQ(open(c, d, h), 1);
  EXPECT_EQ(text(MSG), "PARAMETRO ERRATO");
  EXPECT_FALSE(on(1));
  EXPECT_TRUE(on(ED_SPO));
  EXPECT_TRUE(on(BT_SPO));
  for (int id : {ED_DUR, 1017, ED_VI, ED_VF, ED_AI, ED_AF}) EXPECT_FALSE(on(id)) << id;
  // One refusal for OK and one for the duration field. The duration therefore stays 1 in the check
  // that follows.
  EXPECT_EQ(last().refused.size(), 2u);
  EXPECT_FLOAT_EQ(d, 1);
  // Corrected: the message blanks and the fields of the accepted-change rule come
  // back (the velocities too, for code 6); the accelerations stay off.
  ui.dialog_set_text(ED_SPO, "x");
  ui.dialog_set_text(ED_SPO, "12.5");
  ui.dialog_press(1);
  h = 10;
  EXPECT_EQ(open(c, d, h), 0);
  EXPECT_EQ(text(MSG), " ");
  for (int id : {ED_DUR, ED_SPO, ED_VI, ED_VF}) EXPECT_TRUE(on(id)) << id;
  for (int id : {ED_AI, ED_AF}) EXPECT_FALSE(on(id)) << id;
  EXPECT_FLOAT_EQ(h, 12.5f);
  // A duration of 0 is wrong too.
  ui.dialog_set_text(ED_DUR, "0");
  ui.dialog_escape();
  open(c, d, h);
  EXPECT_EQ(text(MSG), "PARAMETRO ERRATO");
  // The lock moves with the error: now the duration is the field left open, and the displacement,
  // free a moment ago, is disabled.
  EXPECT_TRUE(on(ED_DUR));
  EXPECT_FALSE(on(ED_SPO));
}

TEST_F(Dialog178, CancelKeepsAllButTheLiftInRadians) {
  int c = 3;
  float d = 2, h = 90, vi = 1, vf = 2, ai = 3, af = 4;
  script_ui().dialog_set_text(ED_DUR, "5");
  script_ui().dialog_set_checked(1003, true);
  script_ui().dialog_escape();
  EXPECT_EQ(open(c, d, h, vi, vf, ai, af, true), 1);
  EXPECT_EQ(c, 3);
  EXPECT_FLOAT_EQ(d, 2);
  // The conversion to radians takes place on Cancel too: 90 degrees come back as about 1.5708. A
  // caller must treat the lift as radians whatever the result, while the choice, duration,
  // velocities and accelerations are as passed in.
  EXPECT_FLOAT_EQ(h, 90 * 3.1415927f / 180);
  EXPECT_FLOAT_EQ(vi, 1);
  EXPECT_FLOAT_EQ(af, 4);
  // A lift below 1e-5 is shown as 0 and set so.
  c = 3, h = 5e-6f;
  script_ui().dialog_escape();
  open(c, d, h);
  // Exact comparison: the lift is replaced by zero, not merely shown as such, even though the
  // dialog was cancelled.
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(text(ED_SPO, false), "0.000000");
}

TEST_F(Dialog178, NoChoiceOnEntry) {
  // 0 stands for no choice. OK accepts it and returns it unchanged, and a radio button must be
  // clicked to get a code from 1 up.
  int c = 0;
  float d = 1, h = 1;
  script_ui().dialog_press(1);
  open(c, d, h);
  EXPECT_FALSE(control(last(), 1000, false)->checked);
  EXPECT_EQ(c, 0);
  c = 0;
  script_ui().dialog_set_checked(1000, true);
  script_ui().dialog_press(1);
  open(c, d, h);
  EXPECT_EQ(c, 1);
}

}  // namespace
