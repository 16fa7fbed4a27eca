// Messages and questions answered by the scripted user.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/scratch.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/script/script_ui.h"

using namespace platform;

namespace {

// Each test starts with no queued answers, no recorded boxes and an empty MENU_STRING. With
// set_ui(nullptr) the message routines are answered by script_ui(), so a test queues its answers
// in user, calls a routine, then reads what user recorded.
struct ScriptedMessages : ::testing::Test {
  void SetUp() override {
    set_ui(nullptr);
    script_ui().reset();
    MENU_STRING = "";
  }
  // Bound when the fixture is constructed, before SetUp runs; the reset there clears this same
  // object, so the reference stays good.
  ScriptUi& user = script_ui();
};

struct BoxCase {
  const char* routine;
  void (*call)(std::string_view, char&);
  const char* caption;
  // Win32 message box style bits: 0x24 is Yes/No (4) with the question icon (0x20), 0x124 adds the
  // second button as default (0x100), 0x223 is Yes/No/Cancel (3) with the third as default
  // (0x200), and 0x31 is OK/Cancel (1) with the warning icon (0x30).
  unsigned flags;
  // '?' is no routine's answer, so a letter left unwritten fails the case; the one row starting at
  // 'Y' shows that the default Cancel overwrites an earlier yes.
  char start;    // CMD before the call
  int button;    // what the user presses (0: nothing queued, the default button)
  char answer;   // CMD after the call
};

void yn(std::string_view t, char& c) { MESSAGGIOYN(t, c); }
void ny(std::string_view t, char& c) { MESSAGGIONY(t, c); }
// The position and the three numbers leave no trace in the recorded box: the ASKOK row expects the
// same caption and flags as MESSAGGIOYN.
void ask(std::string_view t, char& c) { ASKOK(1.0f, 2.0f, t, c, 3, 4, 5); }
void ync(std::string_view t, char& c) { MESSAGGIOYNC(t, c); }
void okc(std::string_view t, char& c) { MESSAGGIOOKC(t, c); }

const BoxCase BOX_CASES[] = {
    {"MESSAGGIOYN yes", yn, "Messaggio Varlo", 0x24, '?', IDYES, 'Y'},
    {"MESSAGGIOYN no", yn, "Messaggio Varlo", 0x24, '?', IDNO, 'N'},
    {"MESSAGGIOYN default", yn, "Messaggio Varlo", 0x24, '?', 0, 'Y'},
    {"MESSAGGIONY default", ny, "Messaggio Varlo", 0x124, '?', 0, 'N'},
    {"MESSAGGIONY yes", ny, "Messaggio Varlo", 0x124, '?', IDYES, 'Y'},
    {"ASKOK no", ask, "Messaggio Varlo", 0x24, '?', IDNO, 'N'},
    {"MESSAGGIOYNC yes", ync, "Messaggio Varlo", 0x223, '?', IDYES, 'Y'},
    {"MESSAGGIOYNC no", ync, "Messaggio Varlo", 0x223, '?', IDNO, 'N'},
    {"MESSAGGIOYNC cancel", ync, "Messaggio Varlo", 0x223, '?', IDCANCEL, 'C'},
    {"MESSAGGIOYNC default", ync, "Messaggio Varlo", 0x223, 'Y', 0, 'C'},
    {"MESSAGGIOOKC ok", okc, "Messaggio Varlo", 0x31, '?', IDOK, 'Y'},
    {"MESSAGGIOOKC cancel", okc, "Messaggio Varlo", 0x31, '?', IDCANCEL, 'C'},
};

}  // namespace

TEST_F(ScriptedMessages, QuestionsShowCaptionFlagsAndGiveTheirLetter) {
  for (const BoxCase& c : BOX_CASES) {
    SCOPED_TRACE(c.routine);
    // Clears the previous row's box and any unused answer, so that shown holds exactly one entry
    // below.
    user.reset();
    if (c.button) user.box_answers.push_back(c.button);
    char cmd = c.start;
    c.call("Salvare il meccanismo?", cmd);
    // ASSERT rather than EXPECT, because shown[0] is read next.
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].kind, "box");
    EXPECT_EQ(user.shown[0].caption, c.caption);
    EXPECT_EQ(user.shown[0].flags, c.flags);
    EXPECT_EQ(user.shown[0].text, "Salvare il meccanismo?");
    EXPECT_EQ(cmd, c.answer);
  }
}

TEST_F(ScriptedMessages, PlainMessagesShowTheirCaptionAndIcon) {
  MESSAGGIO("Fatto");
  ERRORE("File non trovato");
  MESSAG_HELP("Aiuto ", "Premere un tasto");
  ASSERT_EQ(user.shown.size(), 3u);
  EXPECT_EQ(user.shown[0].caption, "------  Messaggio -----");
  EXPECT_EQ(user.shown[0].flags, 0x40u);
  EXPECT_EQ(user.shown[1].caption, " ------ Errore -----");
  EXPECT_EQ(user.shown[1].flags, 0x10u);
  EXPECT_EQ(user.shown[2].caption, "Aiuto ");  // the caller's title, blanks included
  // The information icon (0x40) plus the topmost bit (0x40000), which the two plain messages do
  // not carry.
  EXPECT_EQ(user.shown[2].flags, 0x40040u);
  EXPECT_EQ(user.shown[2].text, "Premere un tasto");
}

TEST_F(ScriptedMessages, TextEndsAtAnInnerNulButKeepsTrailingBlanks) {
  // The explicit length carries the text past its NUL: 5 + 1 + 4 = 10 characters. A bare literal
  // would already end at "prima" and prove nothing.
  MESSAGGIO(std::string_view("prima\0dopo", 10));
  ERRORE("riga uno\nriga due  ");
  char cmd = ' ';
  SUBASKYN(std::string_view("domanda\0resto", 13), cmd);
  EXPECT_EQ(user.shown[0].text, "prima");
  EXPECT_EQ(user.shown[1].text, "riga uno\nriga due  ");
  ASSERT_EQ(user.dialogs.size(), 1u);
  // SUBASKYN's text is recorded as the first control of a dialog, not as an entry in shown.
  EXPECT_EQ(user.dialogs[0].at_start[0].text, "domanda");
}

TEST_F(ScriptedMessages, SubaskynAnswersYOnOkAndNOtherwise) {
  struct {
    int press;  // 0: Escape
    char answer;
  } cases[] = {{IDOK, 'Y'}, {IDCANCEL, 'N'}, {0, 'N'}};
  for (auto& c : cases) {
    user.reset();
    if (c.press)
      user.dialog_press(c.press);
    else
      user.dialog_escape();
    // Neither 'Y' nor 'N', so both answers must be written by the call, the refusal included.
    char cmd = '?';
    SUBASKYN("Continuare?", cmd);
    EXPECT_EQ(cmd, c.answer);
    ASSERT_EQ(user.dialogs.size(), 1u);
    EXPECT_EQ(user.dialogs[0].id, 175);
    EXPECT_EQ(user.dialogs[0].caption, "");
  }
}

// Dialog 175 in Courier 8 (base units 8 x 13): client 374 x 114 pixels, window 374 x
// 136 with the caption bar; static 76, 26, 240 x 31; OK 76, 70 and Cancel 198, 70,
// each 100 x 23.
TEST_F(ScriptedMessages, SubaskynDialogGrowsWithItsText) {
  const std::string line50(50, 'x');
  // Widths follow from 9 pixels a character: 50 x 9 = 450 for the text and 150 more for the
  // dialog, 600. A short text counts as 30 characters, 30 x 9 = 270 and 420. The buttons move by
  // half the growth over 374: 226 / 2 = 113, 46 / 2 = 23. Text height is 16 a line, 3 x 16 = 48,
  // but not under the template's 31.
  struct {
    const char* name;
    std::string text;
    int static_w, static_h, dialog_w, dialog_h, moved_right, button_top;
  } cases[] = {
      // lines 2, longest 50: width needed 450; dialog max(600, 374) = 600, half the added
      // width 113; height 136 + 32 - 31 + 16; buttons 32 - 31 + 22 + 70 - 9 from the top.
      {"three lines", line50 + "\n" + std::string(20, 'y') + "\n" + std::string(10, 'z'), 450, 48,
       600, 153, 113, 84},
      // lines 0, longest 30: width needed 270; dialog max(420, 374); height 136 - 31 + 16.
      {"one short line", "Salvare?", 270, 31, 420, 121, 23, 52},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.reset();
    user.dialog_press(IDOK);
    char cmd = ' ';
    SUBASKYN(c.text, cmd);
    ASSERT_EQ(user.dialogs.size(), 1u);
    const DialogShown& d = user.dialogs[0];
    // The controls come in the order text, OK, Cancel, bitmap, and the indices below rely on it.
    ASSERT_EQ(d.at_start.size(), 4u);
    EXPECT_EQ(d.at_start[0].text, c.text);
    EXPECT_EQ(d.at_start[0].rect, (Rect{80, 25, c.static_w, c.static_h}));
    EXPECT_EQ(d.window_at_start.w, c.dialog_w);
    EXPECT_EQ(d.window_at_start.h, c.dialog_h);
    // Both buttons shift by the same amount and keep their gap: 76 + 113 = 189 and 198 + 113 = 311
    // in the wide case.
    EXPECT_EQ(d.at_start[1].rect, (Rect{76 + c.moved_right, c.button_top, 100, 23}));
    EXPECT_EQ(d.at_start[2].rect, (Rect{198 + c.moved_right, c.button_top, 100, 23}));
    EXPECT_EQ(d.at_start[3].rect, (Rect{16, 37, 32, 32}));  // the bitmap stays
    EXPECT_EQ(cmd, 'Y');
  }
}

TEST_F(ScriptedMessages, SubaskynWithoutItsTemplateSaysSoAndAnswersN) {
  set_resource_missing("dlg175.dlg", true);
  // An OK is waiting, so the 'N' can only come from the absent template, not from the user's
  // answer.
  user.dialog_press(IDOK);
  char cmd = 'Y';
  SUBASKYN("Continuare?", cmd);
  // Put back before the checks: the fixture's SetUp does not restore it, and a failing ASSERT
  // would leave the test early with the template still marked missing for later tests.
  set_resource_missing("dlg175.dlg", false);
  EXPECT_EQ(cmd, 'N');
  ASSERT_EQ(user.shown.size(), 1u);
  EXPECT_EQ(user.shown[0].kind, "console");
  EXPECT_EQ(user.shown[0].text, "Error:dialog not found");
  EXPECT_TRUE(user.dialogs.empty());
}
