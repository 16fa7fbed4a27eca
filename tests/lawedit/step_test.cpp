// The step questions: the summary with its step-count warning, the step and the
// number of steps with their refusals, and the repair of a step below 1.0e-7.
#include <string>

#include "lawedit/analysisstep.h"
#include "lawedit/extrastep.h"
#include "lawedit/lawservices.h"
#include "lawedit_fixture.h"

namespace {

using platform::script_ui;

constexpr int VALORE = 1353;

struct StepTest : lefx::LawEdit {};

// End time over step against the 3000-step threshold, in single precision.
TEST_F(StepTest, WarningFromThreeThousandSteps) {
  struct Case {
    float t, p;
    bool warns;
  } cases[] = {
      {1.0f, 0.001f, false},              // 1000 steps
      {1.0f, 0.0002f, true},              // 5000 steps
      {2.9296875f, 1.0f / 1024, true},    // exactly 3000
      {3.0f, 0.001f, false},              // 2999.9998 in single precision
      {0.001f, 0.0f, true},               // a step of 0 counts as 1.0e-7: 10000
      {0.0002f, 0.0f, false},             // 2000
  };
  for (const Case& c : cases) {
    script_ui().reset();
    char a = 'Y';
    DISPLAYEXTRASTEP(c.t, c.p, a);
    EXPECT_EQ(count_shown("box", "VUOI PROCEDERE"), c.warns ? 1 : 0) << c.t << " / " << c.p;
    // The warning is asked with No as its default.
    EXPECT_EQ(a, c.warns ? 'N' : 'Y') << c.t << " / " << c.p;
  }
}

TEST_F(StepTest, TextsOfTheSummaryAndTheWarning) {
  script_ui().box_answers = {platform::IDYES, platform::IDYES};
  char a = ' ';
  DISPLAYDATAPASSO(1.0f, 0.0002f, 5000.0f, a);
  EXPECT_EQ(a, 'Y');
  const auto& v = script_ui().shown;
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].text,
            "  \nTempo totale d'analisi = 1.000000 [sec]\nPasso d'analisi = 0.2000000E-03 [sec]\n"
            "Numero di Passi d'analisi = 5000\n  CONFERMI ?");
  EXPECT_EQ(v[1].text,
            "  \nATTENZIONE\nNumero Passi d'analisi = 5000\n\nIl numero di passi e' molto elevato.\n"
            "VaRlo protrebbe impiegare un tempo\nconsiderevole per eseguire l'analisi\n"
            "  VUOI PROCEDERE UGUALMENTE ?");
  EXPECT_NE(v[1].flags & platform::MB_DEFBUTTON2, 0u);
}

// A declined summary stays declined: the warning, whose Yes would have accepted the
// step, is not asked.
TEST_F(StepTest, DeclinedSummaryAsksNoWarning) {
  script_ui().box_answers = {platform::IDNO, platform::IDYES};
  char a = ' ';
  DISPLAYDATAPASSO(1.0f, 0.0002f, 5000.0f, a);
  EXPECT_EQ(a, 'N');
  EXPECT_EQ(count_shown("box", "VUOI PROCEDERE"), 0);
}

TEST_F(StepTest, StepUpToHalfTheEndTime) {
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.01f;
  auto& ui = script_ui();
  ui.dialog_set_text(VALORE, "0.50001");
  ui.dialog_press(1);
  ui.dialog_set_text(VALORE, "0.5");
  ui.dialog_press(1);
  ui.box_answers = {platform::IDYES};
  int r = -1;
  INPUTPASSOANALISI(r);
  EXPECT_EQ(r, 0);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.5f);
  EXPECT_EQ(count_shown("box", "Il passo deve essere minore della meta' \ndel tempo massimo -> [1.000000 s]"), 1);
  // The second asking shows the current step again, not what was refused.
  ASSERT_EQ(ui.dialogs.size(), 2u);
  int i = 0;
  for (std::size_t k = 0; k < ui.dialogs[1].at_start.size(); ++k)
    if (ui.dialogs[1].at_start[k].id == VALORE) i = int(k);
  EXPECT_EQ(ui.dialogs[1].at_start[std::size_t(i)].text.find("0.01"), 0u);
  EXPECT_EQ(count_shown("box", "Numero di Passi d'analisi = 2\n"), 1);
}

TEST_F(StepTest, CancelledOrUnconfirmedStepChangesNothing) {
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.01f;
  script_ui().dialog_escape();
  int r = -1;
  INPUTPASSOANALISI(r);
  EXPECT_EQ(r, 1);
  script_ui().dialog_set_text(VALORE, "0.02");
  script_ui().dialog_press(1);
  script_ui().box_answers = {platform::IDNO};
  INPUTPASSOANALISI(r);
  EXPECT_EQ(r, 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.01f);
}

TEST_F(StepTest, OneStepIsRefusedAndTheCountComesBack) {
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.3f;
  auto& ui = script_ui();
  ui.dialog_set_text(VALORE, "1");
  ui.dialog_press(1);
  ui.dialog_set_text(VALORE, "4");
  ui.dialog_press(1);
  ui.box_answers = {platform::IDYES};
  int r = -1;
  INPUTNUMPASSIANALISI(r);
  EXPECT_EQ(r, 0);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.25f);
  EXPECT_EQ(count_shown("box", "Il numero di passi deve essere >= 2"), 1);
  ASSERT_EQ(ui.dialogs.size(), 2u);
  for (const auto& c : ui.dialogs[1].at_start)
    if (c.id == VALORE) {
      EXPECT_EQ(c.text, "3");  // 1 s over 0.3 s
    }
}

TEST_F(StepTest, RepairOfAStepBelowTheSmallest) {
  struct Case {
    float tmax, passo_dopo;
  } cases[] = {
      {2.0f, 0.01f},      // TMAX / 200
      {1.0e-7f, 1.0e-7f}, // no step fits: the smallest one, and the repair ends
  };
  for (const Case& c : cases) {
    script_ui().reset();
    LEGINP.TMAX(1) = c.tmax;
    LEGINP.PASSO(1) = 0.0f;
    CINEMATICA_OK = true;
    script_ui().dialog_escape();
    SETPASSO_PATCH();
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), c.passo_dopo);
    EXPECT_FALSE(CINEMATICA_OK);
    EXPECT_EQ(count_shown("box", "Passo di analisi troppo piccolo"), 1);
  }
  // A step that is large enough is left alone, without a word.
  script_ui().reset();
  LEGINP.PASSO(1) = 0.05f;
  CINEMATICA_OK = true;
  SETPASSO_PATCH();
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_TRUE(script_ui().shown.empty());
}

}  // namespace
