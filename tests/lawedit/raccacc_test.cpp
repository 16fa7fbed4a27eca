// Blending of accelerations: the two-sided blend read back from the tabulated law,
// refusals and their messages, the imposed end accelerations, the status codes of
// one change, the segment pairs and shapes that are refused, cancels, the work file
// that cannot be opened, and the acceleration dialog with its copy boxes.
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/fileio.h"
#include "lawedit/dlgraccacc.h"
#include "lawedit/lawscratch.h"
#include "lawedit/raccacc.h"
#include "lawedit/resetdal.h"
#include "lawedit_fixture.h"
#include "laws/lawrecord.h"
#include "laws/shapes.h"

namespace {

using lefx::control;
using platform::script_ui;
// Drives the blending command through scripted dialogs and judges it by the stored segments, the
// messages shown and the law tabulated afterwards. Answers are queued before the command runs, in
// the order in which it will ask: the segment, then either the blend mode for key R or the
// acceleration dialog for key A. Refusals and cancels are checked by comparing the segment data
// before and after. Below the command, the routine that changes one pair is called directly for
// its status codes, and the acceleration dialog is opened alone, with its law and segment chosen
// through globals.
constexpr int VALORE = 1353;

struct Blend : lefx::LawEdit {
  void law(std::initializer_list<lefx::Seg> segs) {
    lefx::segmented(1, 2, segs);
    for (int k = 1; k <= LEGINP.NTRAT(1, 1); ++k) SETDAL_STANDARD(&LEGINP.DAL(1, k, 1, 1));
    // The fine step gives about 2000 records for a 1 s law, close enough to compare accelerations
    // on the two sides of a joint.
    LEGINP.PASSO(1) = 0.0005f;
  }
  // Queues a number and the OK button for the value dialog. It must be called before the command
  // that will consume it.
  void answer(int v) {
    script_ui().dialog_set_text(VALORE, std::to_string(v));
    script_ui().dialog_press(1);
  }
  // Every field of the driver's segments, to compare byte for byte.
  std::vector<float> snapshot() const {
    std::vector<float> v;
    // Covers all 30 segment slots, not just those in use, so a stray write past the law's last
    // segment shows up too: 30 * 13 = 390 values.
    for (int k = 1; k <= 30; ++k) {
      v.push_back(float(LEGINP.ISOTTPT(k, 1, 1)));
      v.push_back(LEGINP.TEFG(k, 1, 1));
      v.push_back(LEGINP.HF(k, 1, 1));
      for (int m = 1; m <= 10; ++m) v.push_back(LEGINP.DAL(m, k, 1, 1));
    }
    return v;
  }
  // The prompts of the value dialog, in order.
  std::vector<std::string> prompts() const {
    std::vector<std::string> p;
    // Only dialog 174 counts; the acceleration dialog has another number and never appears in this
    // list.
    for (const auto& d : script_ui().dialogs)
      if (d.id == 174) p.push_back(control(d, 1352, false)->text);
    return p;
  }
  bool asked_mode() const {
    for (const auto& p : prompts())
      if (p.find("TIPO DI RACCORDO  [1..3]") != std::string::npos) return true;
    return false;
  }
  // The tabulated law, read back from its own file.
  std::vector<LawRecord> tabulate() const {
    const int u = 40;
    fio::open(u, "tab.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    float s = 0, v = 0, a = 0;
    LEG_GEN(1, u, s, v, a);
    // Writing leaves the unit at its end, so it must go back to the first record before reading.
    fio::rewind(u);
    std::vector<LawRecord> r;
    LawRecord x;
    while (read_law_record(u, x) == 0) r.push_back(x);
    // Deleting the file lets the next call start from an empty one.
    fio::close(u, "DELETE");
    return r;
  }
};

TEST_F(Blend, BothSegmentsRiseThenReturn) {
  law({{4, 0.5f, 10}, {3, 1.0f, 0}});
  answer(1);  // segment 1
  answer(1);  // both segments move
  RACC_ACC(1, 'R');
  EXPECT_EQ(count_shown("box", "RACCORDO"), 0);
  // Shape 4 turns into shape 1 because its fractions no longer match the original shape.
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(2, 1, 1), 3);  // K2 keeps its shape with its new fractions
  // The joint now carries an acceleration: the end ramp of 1 and the start ramp of 2
  // are gone.
  EXPECT_FLOAT_EQ(LEGINP.DAL(7, 1, 1, 1), 0);
  // A first part would start the segment from zero acceleration, which contradicts a joint that
  // carries one.
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 2, 1, 1), 0);
  EXPECT_FLOAT_EQ(LEGINP.HF(1, 1, 1), 10);
  EXPECT_FLOAT_EQ(LEGINP.HF(2, 1, 1), 0);
  const auto r = tabulate();
  ASSERT_GT(r.size(), 100u);
  float peak = 0, before = 0, after = 0, dt_b = 1, dt_a = 1;
  for (const auto& x : r) {
    peak = std::max(peak, std::fabs(x.a));
    // Keeps the nearest record on each side of the joint; one exactly at 0.5 s counts as before
    // it.
    if (x.t <= 0.5f && 0.5f - x.t < dt_b) dt_b = 0.5f - x.t, before = x.a;
    if (x.t > 0.5f && x.t - 0.5f < dt_a) dt_a = x.t - 0.5f, after = x.a;
  }
  // A joint at zero acceleration would pass the continuity check trivially, so the value must also
  // be a real share of the peak.
  EXPECT_GT(std::fabs(before), 0.05f * peak);
  EXPECT_NEAR(before, after, 0.01f * peak);
  // Lifts and end velocities as they were.
  float v_joint = 1e9f, s_joint = 0;
  // The starting velocity of 1e9 makes the test fail if no record falls on the joint.
  for (const auto& x : r)
    if (std::fabs(x.t - 0.5f) < 1e-4f) v_joint = x.v, s_joint = x.s;
  EXPECT_NEAR(s_joint, 10, 1e-3);
  EXPECT_NEAR(v_joint, 0, 1e-2);
  EXPECT_NEAR(r.back().s, 0, 1e-3);
  EXPECT_NEAR(r.back().v, 0, 1e-2);
}

TEST_F(Blend, RiseAfterRiseIsRefusedAndTheLawKept) {
  // Heights are absolute, so both segments rise by 10: the first ends decelerating and the second
  // starts accelerating, leaving no common sign for the joint.
  law({{1, 0.5f, 10}, {1, 1.0f, 20}});
  const auto before = snapshot();
  answer(1);
  answer(1);
  RACC_ACC(1, 'R');
  EXPECT_EQ(count_shown("box", "RACCORDO NON EFFETTUABILE "), 1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Blend, ImposedZeroAccelerationsGiveTheEndRampsBack) {
  law({{1, 1, 10}});
  // Without end ramps the acceleration jumps at both ends of the segment.
  const float f[7] = {0, .3f, .2f, 0, .2f, .3f, 0};
  for (int m = 1; m <= 7; ++m) LEGINP.DAL(m, 1, 1, 1) = f[m - 1];
  LEGINP.ISOTTPT(1, 1, 1) = 4;
  answer(1);
  script_ui().dialog_press(1);  // dialog 127 as it opens: 0 and 0
  RACC_ACC(1, 'A');
  // Each end ramp gets 0.05 and the rest shrinks to the remaining 0.9: 0.3 becomes 0.27, 0.2
  // becomes 0.18, and the sum is still 1.
  const float want[7] = {0.05f, 0.27f, 0.18f, 0, 0.18f, 0.27f, 0.05f};
  for (int m = 1; m <= 7; ++m) EXPECT_NEAR(LEGINP.DAL(m, 1, 1, 1), want[m - 1], 1e-6) << m;
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_NE(prompts()[0].find("IMPORRE L'ACC. INIZIALE E FINALE AL TRATTO"), std::string::npos);
}

TEST_F(Blend, OneSegmentLawAcceptsOnlyImposedAccelerations) {
  law({{1, 1, 10}});
  // Key R needs a second segment, so it stops before asking anything; the test above shows key A
  // working on a single one.
  RACC_ACC(1, 'R');
  EXPECT_EQ(count_shown("box", "LEGGE NON RACCORDABILE (ha solo un tratto)"), 1);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(Blend, StatusCodesOfOneChange) {
  struct Case {
    const char* what;
    float l1, l2, d1, d2, fr;
    std::vector<float> fk, fk2;
    int mode, status;
  } std7 = {"", 10, -10, 0.5f, 0.5f, 0.5f, {.125f, .25f, .125f, 0, .125f, .25f, .125f},
            {.125f, .25f, .125f, 0, .125f, .25f, .125f}, 1, 0};
  // Copies the accepted standard case and changes only what the row names, so a status can be
  // traced to that change.
  auto with = [&](const char* w, auto f) {
    Case c = std7;
    c.what = w;
    f(c);
    return c;
  };
  // Codes depend on the mode and are not unique: parts 1 to 6 at zero give 9 in mode 1 but 5 in
  // mode 4, and 10 stands for both an unknown mode and a second segment with only its first part.
  const std::vector<Case> cases = {
      std7,
      with("zero duration", [](Case& c) { c.d2 = 0, c.status = 11; }),
      with("zero lift", [](Case& c) { c.l1 = 0, c.status = 12; }),
      with("zero fraction", [](Case& c) { c.fr = 0, c.status = 14; }),
      with("K parts 1..6 zero", [](Case& c) { c.fk = {0, 0, 0, 0, 0, 0, 1}, c.status = 9; }),
      with("K2 parts 2..7 zero", [](Case& c) { c.fk2 = {1, 0, 0, 0, 0, 0, 0}, c.status = 10; }),
      with("K parts 5, 6 zero", [](Case& c) { c.fk = {.3f, .3f, .3f, 0, 0, 0, .1f}, c.status = 8; }),
      with("K2 parts 2, 3 zero", [](Case& c) { c.fk2 = {.1f, 0, 0, .3f, .3f, .3f, 0}, c.status = 7; }),
      with("K parts 1..4 zero", [](Case& c) { c.fk = {0, 0, 0, 0, .5f, .5f, 0}, c.status = 5; }),
      with("K2 parts 4..7 zero", [](Case& c) { c.fk2 = {0, .5f, .5f, 0, 0, 0, 0}, c.status = 6; }),
      with("opposite joint accelerations", [](Case& c) { c.l2 = 10, c.status = 2; }),
      with("mode 2", [](Case& c) { c.mode = 2; }),
      with("mode 3", [](Case& c) { c.mode = 3; }),
      with("unknown mode", [](Case& c) { c.mode = 7, c.status = 10; }),
      with("mode 4, parts 1..6 zero", [](Case& c) { c.mode = 4, c.fk = {0, 0, 0, 0, 0, 0, 1}, c.status = 5; }),
  };
  for (const Case& c : cases) {
    Pair2 lift, vk, vk2, dur, frac;
    lift(1) = c.l1, lift(2) = c.l2, dur(1) = c.d1, dur(2) = c.d2, frac(1) = frac(2) = c.fr;
    vk(1) = vk(2) = vk2(1) = vk2(2) = 0;
    Frac7 fk, fk2;
    for (int m = 1; m <= 7; ++m) fk(m) = c.fk[std::size_t(m - 1)], fk2(m) = c.fk2[std::size_t(m - 1)];
    // Only mode 4 opens the acceleration dialog; a press queued for the other modes would be left
    // unused.
    if (c.mode == 4) script_ui().dialog_press(1);
    EXPECT_EQ(RACC(lift, vk, vk2, dur, frac, int16_t(c.mode), fk, fk2), c.status) << c.what;
  }
  // Cancelled acceleration dialog.
  Pair2 lift, vk, vk2, dur, frac;
  lift(1) = 10, dur(1) = 1;
  Frac7 fk, fk2;
  for (int m = 1; m <= 7; ++m) fk(m) = fk2(m) = 0.125f;
  script_ui().dialog_press(2);
  // Cancelling has a code of its own, apart from the refusals above.
  EXPECT_EQ(RACC(lift, vk, vk2, dur, frac, 4, fk, fk2), 50);
}

TEST_F(Blend, LastSegmentPairsWithTheFirst) {
  law({{1, 0.5f, 10}, {1, 1.0f, 0}});
  // The law is a cycle: after segment 2 of 2 comes segment 1.
  answer(2);
  script_ui().dialog_escape();  // the mode prompt
  RACC_ACC(1, 'R');
  const auto p = prompts();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(p[0].find("PRIMO TRATTO DA RACCORDARE [MAX=   2 ] "), std::string::npos);
  // Modes 2 and 3 are worded by the actual segment numbers, so here mode 2 mainly changes segment
  // 2 and mode 3 segment 1.
  EXPECT_NE(p[1].find(" Raccordare il tratto   2 con il tratto  1:\n 1 = modifica entrambi i tratti\n"
                      " 2 = modifica prevalentemente il tratto   2\n 3 = modifica prevalentemente il tratto   1\n"
                      " \n TIPO DI RACCORDO  [1..3]"),
            std::string::npos);
}

TEST_F(Blend, ShapesOfTheNextSegment) {
  struct Case {
    int shape;
    bool mode_asked;
    const char* error;
  } cases[] = {{12, true, "TRATTO NON RACCORDABILE CON IL SUCCESSIVO "},
               {13, true, "TRATTO NON RACCORDABILE CON IL SUCCESSIVO "},
               {6, false, "TIPO DI TRATTO NON RACCORDABILE "},
               {9, false, "TIPO DI TRATTO NON RACCORDABILE "},
               {11, false, "TIPO DI TRATTO NON RACCORDABILE "},
               {14, false, "TIPO DI TRATTO NON RACCORDABILE "},
               {15, false, "TIPO DI TRATTO NON RACCORDABILE "}};
  for (const Case& c : cases) {
    // The script is shared by all rows; without a reset, the messages and prompts of earlier
    // shapes would be counted again.
    script_ui().reset();
    law({{1, 0.5f, 10}, {c.shape, 1.0f, 0}});
    tabulate();  // the tabulation's own updates of shapes 12 and 14, as the display makes them
    // Taken after the tabulation, otherwise its own updates would look like changes made by the
    // blend.
    const auto before = snapshot();
    answer(1);
    // Shapes 12 and 13 are turned down only after the mode is chosen, so they need this second
    // answer; the others are refused straight after the segment number.
    if (c.mode_asked) answer(1);
    script_ui().dialog_escape();  // the segment prompt again
    RACC_ACC(1, 'R');
    EXPECT_EQ(asked_mode(), c.mode_asked) << c.shape;
    EXPECT_EQ(count_shown("box", c.error), 1) << c.shape;
    EXPECT_EQ(snapshot(), before) << c.shape;
    // A refusal returns to the segment prompt: segment, mode, segment makes 3, and segment,
    // segment makes 2.
    EXPECT_EQ(prompts().size(), c.mode_asked ? 3u : 2u) << c.shape;
  }
  // A segment K of another shape is refused for both keys.
  script_ui().reset();
  law({{7, 0.5f, 10}, {1, 1.0f, 0}});
  answer(1);
  script_ui().dialog_escape();
  RACC_ACC(1, 'A');
  EXPECT_EQ(count_shown("box", "TIPO DI TRATTO NON RACCORDABILE "), 1);
}

TEST_F(Blend, CancelLeavesTheLaw) {
  // Step 0 leaves at the segment prompt, step 1 at the mode prompt, and step 2 at the acceleration
  // dialog of key A.
  for (int step = 0; step < 3; ++step) {
    script_ui().reset();
    law({{1, 0.5f, 10}, {1, 1.0f, 0}});
    const auto before = snapshot();
    if (step == 0) script_ui().dialog_escape();
    if (step >= 1) answer(1);
    if (step == 1) script_ui().dialog_escape();
    if (step == 2) script_ui().dialog_press(2);  // dialog 127
    RACC_ACC(1, step == 2 ? 'A' : 'R');
    EXPECT_EQ(snapshot(), before) << step;
    EXPECT_EQ(count_shown("box", ""), 0) << step;
  }
}

TEST_F(Blend, WorkFileThatCannotBeOpened) {
  law({{1, 0.5f, 10}, {1, 1.0f, 0}});
  // A directory under the work file's name makes opening it fail.
  std::filesystem::create_directory(NOME_LEGGE_DAT());
  RACC_ACC(1, 'R');
  EXPECT_EQ(count_shown("box", "non posso aprire il file"), 1);
  // The file is opened before the first question, so the user is not asked for input that could
  // not be used.
  EXPECT_TRUE(prompts().empty());
}

TEST_F(Blend, OnlySegmentedLaws) {
  law({{1, 1, 10}});
  LEGINP.ISOTTP(1, 1) = 3;
  RACC_ACC(1, 'A');
  EXPECT_EQ(count_shown("box", "Diagramma Accelerazioni NON raccordabile su questa legge"), 1);
}

struct Dialog127 : Blend {
  int open(float& l, float& r) {
    // Starts at a value that is neither 0 for OK nor 1 for cancel, so a result that was not set is
    // noticed.
    int c = -1;
    DLGRACC_ACC(l, r, c);
    return c;
  }
};

TEST_F(Dialog127, UntouchedOkGivesZeros) {
  // Nonzero on entry, so the zeros below prove that the dialog starts from its own values and not
  // from the caller's.
  float l = 5, r = 5;
  script_ui().dialog_press(1);
  EXPECT_EQ(open(l, r), 0);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(script_ui().dialogs[0].caption, "IMPOSTA ACCELERAZIONI");
  script_ui().dialog_set_text(1084, "3");
  script_ui().dialog_press(2);
  EXPECT_EQ(open(l, r), 1);
  // The typed 3 is dropped on cancel and the earlier 0 stays.
  EXPECT_EQ(l, 0);
}

TEST_F(Dialog127, CopiesFromTheNeighboursOfACycle) {
  law({{1, 1, 1}, {1, 2, 2}, {1, 3, 3}});
  // Start accelerations are 10, 20, 30 and end accelerations -1, -2, -3, so each copied value
  // tells which segment and which end it came from.
  for (int k = 1; k <= 3; ++k) LEGINP.AI_AF(1, k, 1, 1) = float(10 * k), LEGINP.AI_AF(2, k, 1, 1) = float(-k);
  IMOV_RACC = 1;
  struct Case {
    int seg, box;
    float l, r;
  } cases[] = {{1, 1082, -3, 0}, {3, 1083, 0, 10}, {2, 1082, -1, 0}, {2, 1083, 0, 30}};
  for (const Case& c : cases) {
    // Box 1082 takes the previous segment's end value and box 1083 the next one's start value,
    // wrapping round: segment 1 gets -3 from segment 3, and segment 3 gets 10 from segment 1.
    ITRAT_RACC = c.seg;
    float l = 0, r = 0;
    script_ui().dialog_set_checked(c.box, true);
    script_ui().dialog_press(1);
    EXPECT_EQ(open(l, r), 0);
    EXPECT_FLOAT_EQ(l, c.l) << c.seg;
    EXPECT_FLOAT_EQ(r, c.r) << c.seg;
  }
  // Typing clears the box and the typed value holds.
  ITRAT_RACC = 1;
  // Drops the dialogs of the loop, so that index 0 below is the one opened next.
  script_ui().dialogs.clear();
  script_ui().dialog_set_checked(1082, true);
  script_ui().dialog_set_text(1084, "7.5");
  script_ui().dialog_press(1);
  float l = 0, r = 0;
  open(l, r);
  EXPECT_FLOAT_EQ(l, 7.5f);
  EXPECT_FALSE(control(script_ui().dialogs[0], 1082, true)->checked);
}

TEST_F(Dialog127, OneSegmentLawCopiesNothing) {
  law({{1, 1, 1}});
  // Were the segment taken as its own neighbour, the boxes would copy 6 and 4 instead of leaving
  // zeros.
  LEGINP.AI_AF(1, 1, 1, 1) = 4, LEGINP.AI_AF(2, 1, 1, 1) = 6;
  IMOV_RACC = 1, ITRAT_RACC = 1;
  float l = 0, r = 0;
  script_ui().dialog_set_checked(1082, true);
  script_ui().dialog_set_checked(1083, true);
  script_ui().dialog_press(1);
  EXPECT_EQ(open(l, r), 0);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 0);
}

}  // namespace
