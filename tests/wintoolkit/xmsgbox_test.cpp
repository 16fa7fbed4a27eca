// The message box with a remembered answer, answered by the scripted user.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "tests/common/tempdir.h"
#include "wintoolkit/xdlg.h"
#include "wintoolkit/xreg.h"

namespace fs = std::filesystem;
using platform::Control;

namespace {
// Checks the message box and its remembered answer. The fixture keeps the settings in a temporary
// folder and creates the registry key for the answers beforehand, because without that key the box
// offers no check box. Each test queues the user's actions before the call that shows the box,
// then reads the snapshots in user.dialogs; their number tells whether a box appeared or a stored
// answer was returned. stored() reads the answer directly from the registry.
struct Msgbox : ::testing::Test {
  fs::path old = fs::current_path(), dir;
  platform::ScriptUi& user = platform::script_ui();
  void SetUp() override {
    dir = test_common::enter_temp_dir("xmsgbox");
    platform::set_settings_folder(dir);
    user.reset();
    int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo\\Risposte");
    XREG_CLOSEKEY(k);
  }
  void TearDown() override {
    user.reset();
    platform::set_settings_folder({});
    test_common::leave_temp_dir(old, dir);
  }
  // The pointer refers into the given vector and is null when no control has the id, so tests that
  // need the control assert on it before reading it.
  const Control* find(const std::vector<Control>& cs, int id) {
    for (const Control& c : cs)
      if (c.id == id) return &c;
    return nullptr;
  }
  int32_t stored() {
    // Mode 1 opens an existing key only, so looking for an answer does not create the key.
    int32_t k = XREG_OPENKEY(HKEY_CURRENT_USER, "Software\\Varlo\\Risposte", {}, 1);
    int32_t v = 0;
    // A missing value counts as 0, which therefore means that no answer is stored.
    if (XREG_GETINT(k, "Domanda", v) != 0) v = 0;
    XREG_CLOSEKEY(k);
    return v;
  }
};
}  // namespace

TEST_F(Msgbox, CheckedBoxStoresNothing) {
  user.dialog_press(1);
  EXPECT_EQ(XDLG_MSGBOX("Continuare?", "Varlo", 0, {}, {}, "Software\\Varlo\\Risposte", "Domanda"), 1);
  ASSERT_EQ(user.dialogs.size(), 1u);
  const Control* check = find(user.dialogs[0].at_start, 1001);
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->checked);
  EXPECT_EQ(check->text, "&Show this message in the future");
  EXPECT_EQ(stored(), 0);
  user.dialog_press(1);
  XDLG_MSGBOX("Continuare?", "Varlo", 0, {}, {}, "Software\\Varlo\\Risposte", "Domanda");
  EXPECT_EQ(user.dialogs.size(), 2u);  // shown again
}

TEST_F(Msgbox, ClearedBoxRemembersTheAnswer) {
  // Clearing the box must be queued before the press of No (7), since the press ends the dialog.
  user.dialog_set_checked(1001, false);
  user.dialog_press(7);
  EXPECT_EQ(XDLG_MSGBOX("Salvare?", "Varlo", 0x24, {}, {}, "Software\\Varlo\\Risposte", "Domanda"), 7);
  EXPECT_EQ(stored(), 7);
  // Yes and No with the question icon: the buttons in order.
  const std::vector<Control>& at = user.dialogs[0].at_start;
  ASSERT_NE(find(at, 6), nullptr);
  EXPECT_EQ(find(at, 6)->text, "&Yes");
  EXPECT_EQ(find(at, 7)->text, "&No");
  EXPECT_LT(find(at, 6)->rect.x, find(at, 7)->rect.x);
  // Nothing is queued for this call: the 7 comes from the registry.
  EXPECT_EQ(XDLG_MSGBOX("Salvare?", "Varlo", 0x24, {}, {}, "Software\\Varlo\\Risposte", "Domanda"), 7);
  EXPECT_EQ(user.dialogs.size(), 1u);  // no box the second time
}

TEST_F(Msgbox, MissingKeyShowsTheBoxWithoutCheckBox) {
  user.dialog_press(2);
  // Type 1 shows OK and Cancel, so button 2 is Cancel.
  EXPECT_EQ(XDLG_MSGBOX("Testo", {}, 1, {}, {}, "Software\\Nessuna", "Domanda"), 2);
  ASSERT_EQ(user.dialogs.size(), 1u);
  EXPECT_EQ(find(user.dialogs[0].at_start, 1001), nullptr);
  EXPECT_EQ(user.dialogs[0].caption, "Error");
  EXPECT_FALSE(platform::reg_key_exists("HKEY_CURRENT_USER\\Software\\Nessuna"));
}

TEST_F(Msgbox, ButtonTextsSizesAndEscape) {
  std::vector<std::string> five{"Uno", "Due", "Tre  ", "Quattro", "Cinque"};
  user.dialog_press(3);
  EXPECT_EQ(XDLG_MSGBOX("Scegli", "Varlo", 0, {}, {}, {}, {}, &five), 3);
  int buttons = 0;
  for (const Control& c : user.dialogs[0].at_start)
    if (c.kind == platform::ControlKind::PushButton || c.kind == platform::ControlKind::DefPushButton) {
      ++buttons;
      // Ids count from 1, hence c.id - 1. Comparing only as many characters as the button shows
      // lets "Tre" match "Tre  ", whose trailing blanks are dropped.
      EXPECT_EQ(c.text, five[std::size_t(c.id - 1)].substr(0, c.text.size()));
    }
  // Five texts are given but only four become buttons.
  EXPECT_EQ(buttons, 4);
  EXPECT_EQ(find(user.dialogs[0].at_start, 3)->text, "Tre");
  // A short text with an icon: 200 dialog units wide (6 pixels every 4 units).
  user.dialog_escape();
  EXPECT_EQ(XDLG_MSGBOX("Attenzione", "Varlo", 0x31), 2);
  // 200 * 6 / 4 gives 300 pixels.
  EXPECT_EQ(user.dialogs[1].window_at_start.w, 200 * 6 / 4);
  // The default button is the second one: Enter presses it.
  EXPECT_EQ(XDLG_MSGBOX("Attenzione", "Varlo", 0x101), 2);
  // A long text widens the box past 200 units.
  user.dialog_escape();
  XDLG_MSGBOX(std::string(100, 'x'), "Varlo", 0);
  EXPECT_GT(user.dialogs.back().window_at_start.w, 200 * 6 / 4);
}
