// The timing data of a segmented law: the template of its dialog, the values shown
// at opening, the checks of each entry with their RESET buttons, the
// synchronisation time bounded by the cycle, Cancel, and the law-file name cleared.
#include "lawedit/datgen.h"
#include "lawedit_fixture.h"
#include "platform/dialog.h"

namespace {

using lefx::control;
using platform::script_ui;

// Every test starts from the same law: two segments ending at 1 s and 2 s, with start time, cycle
// count, synchronisation time and file name already set. These values differ from the ones the
// tests type, so a check can tell an untouched field from a stored one.
struct Dialog182 : lefx::LawEdit {
  void SetUp() override {
    lefx::LawEdit::SetUp();
    lefx::segmented(1, 1, {{1, 1, 1}, {1, 2, 2}});  // a cycle of 2 s
    LEGINP.TINIZ(1, 1) = 0.5f;
    LEGINP.NCICLI(1, 1) = 3;
    LEGINP.TSIN(1, 1) = 0.25f;
    LEGINP.FILEIN(1, 1) = "legge.txt";
  }
  // The scripted answers must be queued before this call, because DAT_GEN consumes them while it
  // runs. Starting c at -1 shows that the result was really written: 0 after OK or when no dialog
  // is needed, 1 after Cancel.
  int run() {
    int c = -1;
    DAT_GEN(1, c);
    return c;
  }
  // Needs at least one dialog shown. If DAT_GEN opened twice, this is the second opening, and on()
  // and text() read from that one as well.
  const platform::DialogShown& last() const { return script_ui().dialogs.back(); }
  bool on(int id) const { return control(last(), id, true)->enabled; }
  std::string text(int id, bool at_end = false) const { return control(last(), id, at_end)->text; }
  void expect_blank_name() const { EXPECT_EQ(LEGINP.FILEIN(1, 1).trimmed(), ""); }
};

TEST_F(Dialog182, TemplateAsLaidDown) {
  platform::DialogTemplate t;
  ASSERT_TRUE(platform::load_dialog_template(182, t));
  EXPECT_EQ(t.cx, 187);
  EXPECT_EQ(t.cy, 155);
  EXPECT_EQ(t.font, "MS Sans Serif");
  EXPECT_EQ(t.font_size, 8);
  EXPECT_EQ(t.caption, "");
  using K = platform::ControlKind;
  struct Row {
    int id;
    K kind;
    int x, y, w, h;
  } rows[] = {{1006, K::GroupBox, 7, 7, 173, 36},    {1000, K::Edit, 37, 20, 57, 14},
              {1001, K::PushButton, 129, 20, 33, 14}, {1007, K::GroupBox, 7, 46, 173, 36},
              {1002, K::Edit, 36, 61, 57, 14},        {1003, K::PushButton, 128, 61, 33, 14},
              {1008, K::GroupBox, 7, 85, 173, 36},    {1004, K::Edit, 36, 101, 57, 14},
              {1005, K::PushButton, 128, 101, 33, 14}, {65535, K::Static, 38, 127, 132, 8},
              {1, K::DefPushButton, 50, 139, 36, 12}, {2, K::PushButton, 102, 139, 36, 12}};
  // The sizes are asserted first because the loop indexes both lists with the same k. The rows
  // therefore also fix the order of the controls, not only their places.
  ASSERT_EQ(t.controls.size(), std::size(rows));
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    const auto& c = t.controls[k];
    const Row& r = rows[k];
    EXPECT_EQ(c.id, r.id) << k;
    EXPECT_EQ(c.kind, r.kind) << k;
    EXPECT_EQ(c.x, r.x) << k;
    EXPECT_EQ(c.y, r.y) << k;
    EXPECT_EQ(c.cx, r.w) << k;
    EXPECT_EQ(c.cy, r.h) << k;
  }
  EXPECT_EQ(t.controls[2].text, "RESET");
  EXPECT_EQ(t.controls[10].text, "OK");
  EXPECT_EQ(t.controls[11].text, "Cancel");
}

TEST_F(Dialog182, ConfirmedValuesStored) {
  script_ui().dialog_set_text(1000, "1.5");
  // -1 is a stored value like the others, not a mark for missing input. The 2 typed for the
  // synchronisation time equals the 2 s cycle, so the upper bound itself is accepted.
  script_ui().dialog_set_text(1002, "-1");
  script_ui().dialog_set_text(1004, "2");
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 1.5f);
  EXPECT_EQ(LEGINP.NCICLI(1, 1), -1);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 2);
  expect_blank_name();
  EXPECT_EQ(text(1006), "TEMPO DI INIZIO DELLA LEGGE DI MOTO  ");
  EXPECT_EQ(text(1007), "NUMERO DI CICLI ( =-1 INFINITO)  ");
  EXPECT_EQ(text(1008), " TEMPO DI SINCRONIZZAZIONE CICLO BASE ");
}

TEST_F(Dialog182, OpeningAdjustmentsKeptByCancel) {
  // Both values are out of range on entry. They are corrected to 1 and 0 before the dialog is
  // shown, and the corrections stay in the law after Cancel, while the typed 3 is dropped.
  LEGINP.NCICLI(1, 1) = 0;
  LEGINP.TINIZ(1, 1) = -0.5f;
  script_ui().dialog_set_text(1000, "3");
  script_ui().dialog_escape();
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(text(1002), "1");
  // Compared as a number, so the check does not depend on how many decimals the field shows.
  EXPECT_FLOAT_EQ(std::stof(text(1000)), 0);
  EXPECT_EQ(LEGINP.NCICLI(1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.25f);
  expect_blank_name();
}

TEST_F(Dialog182, WrongEntryLocksTheOthersUntilItsReset) {
  script_ui().dialog_set_text(1000, "abc");
  script_ui().dialog_escape();
  run();
  // The lock covers the other two fields, their RESET buttons and OK. What stays usable is the
  // wrong field, its own RESET and Cancel, so the user always has a way out.
  for (int id : {1002, 1004, 1003, 1005, 1}) EXPECT_FALSE(on(id)) << id;
  for (int id : {1000, 1001, 2}) EXPECT_TRUE(on(id)) << id;
  EXPECT_EQ(text(65535, true), "         INSERIRE UN NUMERO > 0");
  // Its RESET puts back the value at opening and frees everything.
  script_ui().dialog_set_text(1000, "abc");
  // RESET restores 0.5, the value from SetUp. The message line then holds a single blank, not an
  // empty string.
  script_ui().dialog_press(1001);
  script_ui().dialog_escape();
  run();
  for (int id : {1000, 1002, 1004, 1003, 1005, 1}) EXPECT_TRUE(on(id)) << id;
  EXPECT_FLOAT_EQ(std::stof(text(1000, true)), 0.5f);
  EXPECT_EQ(text(65535, true), " ");
}

TEST_F(Dialog182, NumberOfCycles) {
  struct Case {
    const char* n;
    const char* message;  // null: accepted
  } cases[] = {{"0", "N_Cicli = -1 oppure N_Cicli >= 1"},
               {"-2", "N_Cicli = -1 oppure N_Cicli >= 1"},
               {"x", "N_Cicli = -1 oppure N_Cicli >= 1"},
               {"-1", nullptr},
               {"1", nullptr},
               {"7", nullptr},
               {"999", nullptr},
               {"1000", "N_Cicli al massimo 999"}};  // the mechanism file's field
  for (const Case& c : cases) {
    const bool ok = c.message == nullptr;
    script_ui().dialog_set_text(1002, c.n);
    // Each case ends in Cancel, so the law keeps its 3 cycles and no case affects the next one.
    script_ui().dialog_escape();
    run();
    EXPECT_EQ(on(1), ok) << c.n;
    // The start-time field stands for the other entries: it is locked exactly when the count is
    // refused.
    EXPECT_EQ(on(1000), ok) << c.n;
    EXPECT_EQ(text(65535, true), ok ? " " : c.message) << c.n;
  }
}

TEST_F(Dialog182, SynchronisationBeyondTheCycleAsksAgain) {
  // The queue serves two openings. The first OK is refused since 2.5 exceeds the 2 s cycle, and
  // the dialog opens again; there 2 is typed and accepted.
  script_ui().dialog_set_text(1000, "1");
  script_ui().dialog_set_text(1004, "2.5");
  script_ui().dialog_press(1);
  script_ui().dialog_set_text(1004, "2");
  script_ui().dialog_press(1);
  EXPECT_EQ(run(), 0);
  ASSERT_EQ(script_ui().dialogs.size(), 2u);
  // The second opening shows the law's values, not the ones typed.
  EXPECT_FLOAT_EQ(std::stof(text(1000)), 0.5f);
  EXPECT_FLOAT_EQ(std::stof(text(1004)), 0.25f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 2);
  // The 1 typed in the first opening is lost with it: the second opening started from 0.5 and
  // nobody changed it.
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
}

TEST_F(Dialog182, CancelLeavesAStoredTimeBeyondTheCycle) {
  // 3 s lies beyond the 2 s cycle. With Cancel the bound does not reopen the dialog, and the
  // stored time is neither cut nor cleared.
  LEGINP.TSIN(1, 1) = 3;
  script_ui().dialog_escape();
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(script_ui().dialogs.size(), 1u);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 3);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
}

TEST_F(Dialog182, OtherKindsGetNoDialog) {
  // For this kind the call succeeds without a dialog. It still changes the law: the
  // synchronisation time goes from 0.25 to 0, while the start time and the file name are kept.
  LEGINP.ISOTTP(1, 1) = 3;
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(script_ui().dialogs.empty());
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
  EXPECT_EQ(LEGINP.FILEIN(1, 1).trimmed(), "legge.txt");
}

}  // namespace
