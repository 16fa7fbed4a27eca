// The analysis-defaults dialog: the step and the number of steps kept consistent, the
// limits with their messages, the restore buttons, OK and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "kinematics/paramnr.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/script/script_ui.h"

namespace {

using platform::script_ui;

// Drives PARAMETRI_NR through a scripted user interface. A test first queues typed texts, button
// presses and box answers, then run() opens the dialog, which consumes that queue. The checks
// afterwards read the recorded dialog snapshots and shown boxes, together with MAXIT, TOLL and
// LEGINP.PASSO(1), which hold what was accepted. The expected result is 0 when the dialog closes
// with OK and 1 when it ends by escape or button 2. Anything queued after run() has no effect on
// that run.
class ParametriNr : public ::testing::Test {
 protected:
  void SetUp() override {
    RESET_DATAB();
    reset_leginp();
    script_ui().reset();
    // One second at 0.01 s gives the 100 steps that the tests expect in control 1001.
    LEGINP.TMAX(1) = 1.0f;
    LEGINP.PASSO(1) = 0.01f;
  }
  // Runs the dialog with the queued actions; the text of a control when it ended.
  int run() {
    // Preset to a value that is neither 0 nor 1, so a dialog that leaves ANSWER unset cannot pass
    // for an accepted or cancelled one.
    ANSWER = -1;
    PARAMETRI_NR(MAXIT, TOLL, ANSWER);
    return ANSWER;
  }
  // Reads the latest recorded dialog, so run() must come first: back() needs at least one entry.
  const platform::Control& at_end(int id) const {
    for (const auto& c : script_ui().dialogs.back().at_end)
      if (c.id == id) return c;
    // Static because a reference is returned; an id that is not found gives this default control.
    static platform::Control none;
    return none;
  }
  // Searches from the newest entry back, skipping other kinds of output; an empty string means no
  // box was shown.
  std::string last_box() const {
    for (auto it = script_ui().shown.rbegin(); it != script_ui().shown.rend(); ++it)
      if (it->kind == "box") return it->text;
    return "";
  }
  int MAXIT = 30;
  float TOLL = 1.0e-4f;
  int ANSWER = -1;
};

TEST_F(ParametriNr, OpensWithTheLevelsValues) {
  script_ui().dialog_escape();
  EXPECT_EQ(run(), 1);
  const auto& d = script_ui().dialogs.back();
  EXPECT_EQ(d.id, 184);
  EXPECT_EQ(d.caption, "Modifica parametri analisi cinematica");
  auto text = [&](int id) {
    for (const auto& c : d.at_start)
      if (c.id == id) return c.text;
    // The fallback differs from every expected text, including the empty hint of 1010, so a
    // missing control fails the check.
    return std::string("?");
  };
  EXPECT_EQ(text(1000), "0.1000000E-01");
  EXPECT_EQ(text(1001), "100");
  EXPECT_EQ(text(1004), "30");
  EXPECT_EQ(text(1006), "0.1000000E-03");
  EXPECT_EQ(text(1011), "1.000000");
  EXPECT_EQ(text(1010), "");
}

TEST_F(ParametriNr, ManyStepsAskFirstAndAreKeptOnYes) {
  script_ui().box_answers.push_back(platform::IDYES);
  script_ui().dialog_set_text(1000, "0.0003");
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  // 1 / 0.0003 is 3333.33, shown as the whole number 3333. The step itself stays 0.0003 and is not
  // recomputed from the count.
  EXPECT_NE(last_box().find("Numero Passi d'analisi = 3333"), std::string::npos);
  EXPECT_EQ(at_end(1001).text, "3333");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.0003f);
}

TEST_F(ParametriNr, ManyStepsDeclinedRestoreTheOpeningStep) {
  script_ui().box_answers.push_back(platform::IDNO);
  script_ui().dialog_set_text(1000, "0.0003");
  script_ui().dialog_press(1);
  // Answering No does not cancel the dialog: it still closes with OK, but carrying the opening
  // step.
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(at_end(1000).text, "0.1000000E-01");
  EXPECT_EQ(at_end(1001).text, "100");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
}

// Steps the analysis cannot take: the help box, the opening step back, and no
// step-count question that would seem to accept it.
struct Rifiuto {
  float tmax;
  const char* typed;
  const char* words;
};
class StepRefused : public ParametriNr, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(StepRefused, ShowsTheHelpBoxAndRestores) {
  const Rifiuto r = GetParam();
  LEGINP.TMAX(1) = r.tmax;
  // A hundredth of the time makes the opening count 100 in each case, which is what control 1001
  // must show again after the refusal.
  LEGINP.PASSO(1) = r.tmax / 100.0f;
  script_ui().dialog_set_text(1000, r.typed);
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  int help = 0, questions = 0;
  for (const auto& s : script_ui().shown) {
    if (s.kind != "box") continue;
    // The topmost flag tells the help box from the step-count question. Counting over the whole
    // list also catches a help box shown twice.
    if (s.flags & platform::MB_TOPMOST) {
      ++help;
      EXPECT_NE(s.text.find(r.words), std::string::npos) << s.text;
      EXPECT_NE(s.text.find("Verra' ripristinato il valore iniziale."), std::string::npos);
    }
    if (s.text.find("VUOI PROCEDERE") != std::string::npos) ++questions;
  }
  EXPECT_EQ(help, 1);
  EXPECT_EQ(questions, 0);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), r.tmax / 100.0f);
  EXPECT_EQ(at_end(1001).text, "100");
}

INSTANTIATE_TEST_SUITE_P(Cases, StepRefused,
                         ::testing::Values(
                             // 200000 steps: above the most the analysis accepts
                             Rifiuto{1.0f, "0.000005", "massimo accettabile = 100000"},
                             // 5e-8 s, 20000 steps: below the smallest step
                             Rifiuto{0.001f, "0.00000005", "minimo accettabile"}),
                         [](const ::testing::TestParamInfo<Rifiuto>& i) {
                           // Index 0 gets the first name and any other index the second, so a
                           // third case needs its own name: test names must be unique.
                           return std::string(i.index == 0 ? "TooManySteps" : "StepTooSmall");
                         });

TEST_F(ParametriNr, NumberOfStepsGivesTheStep) {
  script_ui().dialog_set_text(1001, "400");
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  // 1 s / 400 steps = 0.0025 s.
  EXPECT_EQ(at_end(1000).text, "0.2500000E-02");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.0025f);
}

TEST_F(ParametriNr, UnreadableEntriesDisableTheRestUntilCorrected) {
  script_ui().dialog_set_text(1006, "abc");
  script_ui().dialog_press(1);  // refused: OK is disabled
  // Restoring the tolerance makes the entry readable again and enables OK, so only the first press
  // ends up in the refused list.
  script_ui().dialog_press(1005);
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  const auto& d = script_ui().dialogs.back();
  ASSERT_EQ(d.refused.size(), 1u);
  EXPECT_FLOAT_EQ(TOLL, 1.0e-4f);
  EXPECT_EQ(at_end(1006).text, "0.1000000E-03");
}

TEST_F(ParametriNr, HintsOfUnreadableEntries) {
  struct Caso {
    int id;
    const char* typed;
    const char* hint;
    int disabled;  // another entry disabled meanwhile
  } casi[] = {{1000, "x", "INSERIRE UN NUMERO >0.1000000E-09", 1004},
              {1001, "0", "INSERIRE UN NUMERO INTERO > 0", 1006},
              {1004, "2.5", "INSERIRE UN NUMERO INTERO > 0", 1000},
              {1006, "-1", "       INSERIRE UN NUMERO > 0", 1001}};
  for (const Caso& c : casi) {
    // Clears the previous case's queue and records; the escape below leaves the values unchanged
    // for the next one.
    script_ui().reset();
    script_ui().dialog_set_text(c.id, c.typed);
    script_ui().dialog_escape();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(at_end(1010).text, c.hint) << c.id;
    EXPECT_FALSE(at_end(1).enabled) << c.id;
    EXPECT_FALSE(at_end(c.disabled).enabled) << c.id;
  }
}

TEST_F(ParametriNr, RestoreButtonsGiveTheOpeningValuesNotTheStartUpOnes) {
  // Set before run(), these become the opening values; they differ from the fixture's 30 and
  // 1.0e-4, so a restore to fixed defaults would show.
  MAXIT = 12;
  TOLL = 0.5f;
  script_ui().dialog_set_text(1004, "99");
  script_ui().dialog_set_text(1006, "0.25");
  script_ui().dialog_set_text(1000, "0.02");
  script_ui().dialog_press(1003);
  script_ui().dialog_press(1005);
  script_ui().dialog_press(1002);
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(MAXIT, 12);
  EXPECT_FLOAT_EQ(TOLL, 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
}

// A step above half the analysis time is refused at OK: the message, the opening
// step back, and the dialog stays open, so the refusal is never reported as an
// accepted step. The next OK closes with what the dialog shows.
TEST_F(ParametriNr, StepAboveHalfTheTimeIsRefusedAndTheDialogStaysOpen) {
  // One step over 1 s is a step of 1 s, above the 0.5 s limit.
  script_ui().dialog_set_text(1001, "1");
  script_ui().dialog_set_text(1004, "50");
  script_ui().dialog_press(1);
  // Ends the dialog left open by the refused OK, and discards the 50 typed for the iterations.
  script_ui().dialog_escape();
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(last_box(), "Il passo deve essere minore della meta' \ndel tempo massimo -> [1.000000 s]");
  EXPECT_EQ(at_end(1000).text, "0.1000000E-01");
  EXPECT_EQ(at_end(1001).text, "100");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_EQ(MAXIT, 30);

  script_ui().reset();
  script_ui().dialog_set_text(1001, "1");
  script_ui().dialog_set_text(1004, "50");
  script_ui().dialog_press(1);
  // The refusal put back only the step, so this second OK stores the 50 iterations along with the
  // 0.01 s step.
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_EQ(MAXIT, 50);
}

TEST_F(ParametriNr, CancelWritesNothing) {
  // Both entries are acceptable (0.02 s gives 50 steps), so only the cancel keeps them from being
  // stored.
  script_ui().dialog_set_text(1000, "0.02");
  script_ui().dialog_set_text(1004, "7");
  script_ui().dialog_press(2);
  EXPECT_EQ(run(), 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_EQ(MAXIT, 30);
}

}  // namespace
