// The dialog model: templates, values, callbacks and the scripted user's runs.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/script/script_ui.h"

using namespace platform;

namespace {

// A value dialog: prompt, edit field, error line, RESET, OK and CANCEL.
const char* VALUE_DIALOG = R"(# value dialog
DIALOG 900
SIZE 232 88
POSITION 100 100
FONT 8 "Courier"
STYLE MODALFRAME CAPTION
CONTROL STATIC 1352 "TESTO" 9 9 197 8
CONTROL EDIT 1353 "" 16 24 82 14 BORDER AUTOHSCROLL
CONTROL STATIC 1354 "error" 16 45 124 13
CONTROL PUSHBUTTON 1355 "RESET" 159 24 34 15
CONTROL DEFPUSHBUTTON 1 "OK" 31 63 34 15
CONTROL PUSHBUTTON 2 "CANCEL" 159 63 34 15
)";

// Has no POSITION, doubles the quotes inside its caption, and writes \n as two characters, since a
// raw string leaves them for the parser to turn into a line end. GROUP on 10 and 12 starts two
// radio groups, with 11 in the first.
const char* CHOICE_DIALOG = R"(DIALOG 901
SIZE 310 110
CAPTION "Scelta ""uno"""
FONT 8 "MS Shell Dlg"
STYLE CAPTION SYSMENU
CONTROL COMBOBOX 1005 "" 7 64 153 64 VSCROLL
CONTROL RADIOBUTTON 10 "a" 7 7 40 10 GROUP
CONTROL RADIOBUTTON 11 "b" 7 17 40 10
CONTROL RADIOBUTTON 12 "c" 7 27 40 10 GROUP
CONTROL CHECKBOX 13 "riga\nseconda" 7 37 40 10
CONTROL TRACKBAR 14 "" 7 50 100 12
CONTROL DEFPUSHBUTTON 1 "OK" 253 7 50 14 DISABLED
CONTROL PUSHBUTTON 2 "Annulla" 253 24 50 14
)";

// A failed parse is recorded but does not stop the test; the template is returned as it stands.
DialogTemplate parse(const char* text) {
  DialogTemplate t;
  std::string error;
  EXPECT_TRUE(parse_dialog_template(text, t, error)) << error;
  return t;
}

// The scripted user is one object shared by the whole program, so each test first clears the
// queued actions and recorded runs of the one before.
struct DialogRuns : ::testing::Test {
  void SetUp() override {
    set_ui(nullptr);
    script_ui().reset();
  }
  ScriptUi& user = script_ui();
};

}  // namespace

TEST(DialogTemplate, ReadsEveryStatement) {
  DialogTemplate t = parse(CHOICE_DIALOG);
  EXPECT_EQ(t.id, 901);
  EXPECT_EQ(t.caption, "Scelta \"uno\"");
  EXPECT_EQ(t.font, "MS Shell Dlg");
  EXPECT_FALSE(t.positioned);
  EXPECT_TRUE(has_style(t.styles, "SYSMENU"));
  // Controls are kept in the order of their statements, so the indexes below count CONTROL lines
  // from 0.
  ASSERT_EQ(t.controls.size(), 8u);
  EXPECT_EQ(t.controls[0].kind, ControlKind::ComboBox);
  EXPECT_EQ(t.controls[4].text, "riga\nseconda");
  EXPECT_EQ(t.controls[6].kind, ControlKind::DefPushButton);
  EXPECT_TRUE(has_style(t.controls[6].styles, "DISABLED"));
}

TEST(DialogTemplate, MalformedTemplatesNameTheLine) {
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"DIALOG 1\nSIZE 10 10\nCONTROL KNOB 5 \"\" 1 1 1 1\n", "line 3: unknown control kind KNOB"},
      {"DIALOG 1\nSIZE 10\n", "line 2: SIZE needs two numbers"},
      {"DIALOG 1\nSIZE 10 10\nCAPTION \"open\n", "line 3: unclosed text"},
      {"DIALOG 1\nSIZE 10 10\nCONTROL EDIT 5 \"\" 1 1 1\n", "line 3: CONTROL needs kind, id, \"text\", x, y, width, height"},
      {"SIZE 10 10\n", "no DIALOG statement"},
      {"DIALOG 1\nWIDGET\n", "line 2: unknown statement WIDGET"},
  };
  for (auto& c : cases) {
    DialogTemplate t;
    // Five of the cases have a good DIALOG 1 line before the error, so a parser that filled t as
    // it read would leave 1 here.
    t.id = 77;
    std::string error;
    EXPECT_FALSE(parse_dialog_template(c.text, t, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(t.id, 77);  // nothing taken from a bad template
  }
}

TEST(DialogTemplate, MissingTemplateLeavesTheDialogUnloaded) {
  Dialog d;
  EXPECT_FALSE(d.init(4242));
  EXPECT_FALSE(d.loaded());
  // Running an unloaded dialog returns -1 at once, and the scripted user records no run.
  EXPECT_EQ(d.run(), -1);
  EXPECT_TRUE(script_ui().dialogs.empty());
}

TEST(DialogUnits, PixelsFollowTheFontsBaseUnits) {
  // Courier 8: 8 x 13; x = units * 8 / 4, y = units * 13 / 8 rounded.
  Dialog d;
  ASSERT_TRUE(d.init(parse(VALUE_DIALOG)));
  // x is 100 * 8 / 4 = 200, y is 100 * 13 / 8 = 162.5 rounded up to 163, and the height is 88 * 13
  // / 8 = 143. The caption bar is added to the height because the template's size covers only the
  // area below it.
  EXPECT_EQ(d.window_rect(), (Rect{200, 163, 464, 143 + CAPTION_HEIGHT}));
  EXPECT_EQ(d.control(1).rect, (Rect{32, 39, 164, 23}));  // 24*13/8 = 39, 14*13/8 = 22.75
  // The argument is the index, not the id: 1 is the edit field 1353, while id 1 is the OK button.
  // The control's 32, 39 are added to the window's corner, with the caption bar in between.
  EXPECT_EQ(d.screen_rect(1), (Rect{232, 163 + CAPTION_HEIGHT + 39, 164, 23}));
  // MS Shell Dlg 8: 6 x 13.
  Dialog e;
  ASSERT_TRUE(e.init(parse(CHOICE_DIALOG)));
  EXPECT_EQ(e.window_rect().w, 465);
  // 253 * 6 / 4 = 379.5 goes up to 380, and 7 * 13 / 8 = 11.375 goes down to 11.
  EXPECT_EQ(e.control(6).rect, (Rect{380, 11, 75, 23}));
  EXPECT_EQ(dialog_base_units("Courier", 10).x, 10);
}

TEST_F(DialogRuns, SetAnEditFieldPressOkReadTheValue) {
  Dialog d;
  ASSERT_TRUE(d.init(parse(VALUE_DIALOG)));
  d.set_text(1353, "12.5");
  // The user's actions are only queued here; they are played when run is called.
  user.dialog_set_text(1353, "1.5e3");
  user.dialog_press(IDOK);
  EXPECT_EQ(d.run(), IDOK);
  EXPECT_EQ(d.text(1353), "1.5e3");
  ASSERT_EQ(user.dialogs.size(), 1u);
  EXPECT_EQ(user.dialogs[0].id, 900);
  // The state at the start is a copy taken before the queued actions, so it still holds the value
  // set by the program.
  EXPECT_EQ(user.dialogs[0].at_start[1].text, "12.5");
  EXPECT_EQ(user.dialogs[0].at_end[1].text, "1.5e3");
  EXPECT_EQ(user.dialogs[0].result, IDOK);
}

TEST_F(DialogRuns, CallbacksSeeEveryChangeAndButtonsWithACallbackDoNotEnd) {
  Dialog d;
  ASSERT_TRUE(d.init(parse(VALUE_DIALOG)));
  std::string seen;
  // One handler serves both the edit field's change and the RESET click; the id tells which of
  // them called it.
  auto check = [&](Dialog& dlg, int id) {
    if (id == 1355) dlg.set_text(1353, "7");
    // Only digits count as a number, so "12.5" fails on its point and OK is disabled.
    bool number = !dlg.text(1353).empty() && dlg.text(1353).find_first_not_of("0123456789") == std::string::npos;
    dlg.set_text(1354, number ? " " : "IMMETTERE UN NUMERO INTERO");
    dlg.set_enabled(IDOK, number);
    seen += std::to_string(id) + ":" + dlg.text(1353) + ";";
  };
  d.on_change(1353, check);
  d.on_click(1355, check);
  int created = 0;
  d.on_create([&](Dialog& dlg, int) {
    ++created;
    dlg.set_text(1353, "7");
  });
  user.dialog_set_text(1353, "12.5");
  // The press is noted as refused and the run goes on to the next action. RESET then puts in "7",
  // which enables OK again, so the last press ends the dialog.
  user.dialog_press(IDOK);  // refused: OK is disabled
  user.dialog_press(1355);  // RESET
  user.dialog_press(IDOK);
  EXPECT_EQ(d.run(), IDOK);
  EXPECT_EQ(created, 1);
  // Only the user's actions are listed. The texts set by the create callback and by RESET add no
  // entry, so set_text from the program does not call on_change; if it did, a handler that sets
  // its own field would call itself.
  EXPECT_EQ(seen, "1353:12.5;1355:7;");
  EXPECT_EQ(d.text(1354), " ");
  EXPECT_EQ(user.dialogs[0].refused, std::vector<std::string>{"press 1"});
}

TEST_F(DialogRuns, EscapeCancelsAndAnEmptyQueuePressesTheDefaultButton) {
  Dialog d;
  ASSERT_TRUE(d.init(parse(VALUE_DIALOG)));
  user.dialog_escape();
  EXPECT_EQ(d.run(), IDCANCEL);
  // The same dialog can be run again.
  EXPECT_EQ(d.run(), IDOK);  // Enter
  d.set_enabled(IDOK, false);
  EXPECT_EQ(d.run(), IDCANCEL);  // Enter does nothing, then Escape
}

TEST_F(DialogRuns, ListsRadioGroupsChecksAndBars) {
  Dialog d;
  ASSERT_TRUE(d.init(parse(CHOICE_DIALOG)));
  d.set_item_count(1005, 3);
  d.set_item(1005, 1, "BLACK");
  d.set_item(1005, 5, "GRAY");  // added with a blank entry before it
  // Entries count from 1, and index 0 adds at the end: GRAY at 5 made the three entries five, and
  // WHITE makes them six.
  d.set_item(1005, 0, "WHITE");
  EXPECT_EQ(d.item_count(1005), 6);
  EXPECT_EQ(d.item(1005, 4), "");
  d.set_int(1005, 5);
  EXPECT_EQ(d.text(1005), "GRAY");
  d.set_item_count(1005, 2);
  // 0 means that no entry is selected.
  EXPECT_EQ(d.get_int(1005), 0);  // the selected entry went away
  d.set_range(14, 0, 10);
  d.set_int(14, 25);
  // A value outside the range is held to its nearest end: 25 becomes 10.
  EXPECT_EQ(d.get_int(14), 10);
  d.set_logical(10, true);
  int changes = 0;
  d.on_change(1005, [&](Dialog&, int) { ++changes; });
  // The template starts OK as DISABLED, so without this the press below would be refused.
  d.set_enabled(IDOK, true);
  user.dialog_select(1005, 2);
  user.dialog_set_checked(11, true);  // unchecks 10, its group
  user.dialog_set_checked(12, true);  // a group of its own
  user.dialog_set_checked(13, true);
  user.dialog_set_int(14, 3);
  user.dialog_select(1005, 9);  // no such entry
  user.dialog_press(IDOK);
  EXPECT_EQ(d.run(), IDOK);
  // The refused selection of entry 9 does not reach the callback.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(d.get_int(1005), 2);
  // Entry 2 was never given a text, so the selection is valid but blank.
  EXPECT_EQ(d.text(1005), "");
  EXPECT_FALSE(d.get_logical(10));
  EXPECT_TRUE(d.get_logical(11));
  EXPECT_TRUE(d.get_logical(12));
  EXPECT_TRUE(d.get_logical(13));
  EXPECT_EQ(d.get_int(14), 3);
  EXPECT_EQ(user.dialogs[0].refused, std::vector<std::string>{"select 1005 9"});
  // An id the dialog does not have is answered with false or an empty text.
  EXPECT_FALSE(d.set_text(4711, "x"));
  EXPECT_EQ(d.text(4711), "");
}

TEST_F(DialogRuns, ColourChooserAndFolderBrowserAnswersFromTheirQueues) {
  std::array<int32_t, 16> custom{};
  custom[0] = 0x0000FF;
  int32_t colour = 0x808080;
  // With no answer queued the chooser acts as cancelled: it returns false and leaves the colour
  // alone.
  EXPECT_FALSE(user.choose_color(colour, custom));
  EXPECT_EQ(colour, 0x808080);
  std::array<int32_t, 16> changed = custom;
  changed[3] = 0x00C0C0;
  user.color_answers.push_back({0x00FF00, changed});
  EXPECT_TRUE(user.choose_color(colour, custom));
  EXPECT_EQ(colour, 0x00FF00);
  // An accepted answer writes back the custom colours as well as the chosen one.
  EXPECT_EQ(custom[3], 0x00C0C0);
  EXPECT_EQ(user.last_custom[0], 0x0000FF);

  std::string folder = "/tmp";
  // As with colours, an empty queue means cancelled and the folder keeps its value.
  EXPECT_FALSE(user.browse_folder("TROVA DIRECTORY", folder));
  EXPECT_EQ(folder, "/tmp");
  user.folder_answers.push_back("/home/arch");
  EXPECT_TRUE(user.browse_folder("TROVA DIRECTORY", folder));
  EXPECT_EQ(folder, "/home/arch");
  EXPECT_EQ(user.shown.back().caption, "TROVA DIRECTORY");
}
