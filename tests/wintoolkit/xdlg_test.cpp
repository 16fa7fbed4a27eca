// Toolkit dialogs: life cycle, events, values and attributes, run by the scripted user
// and once by the Qt dialogs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "app/palette.h"
#include "platform/ftext.h"
#include "platform/qt/qt_ui.h"
#include "platform/script/script_ui.h"
#include "tests/qt_driver.h"
#include "wintoolkit/xdlg.h"

using platform::Control;
using platform::DialogShown;

namespace {

platform::DialogTemplate templ(const char* text) {
  platform::DialogTemplate t;
  std::string error;
  EXPECT_TRUE(platform::parse_dialog_template(text, t, error)) << error;
  return t;
}

const char* EMPTY = "DIALOG 900\nSIZE 200 100\n";
const char* CONTROLS = R"T(DIALOG 901
SIZE 200 120
CAPTION "Prova"
CONTROL STATIC 10 "etichetta" 5 5 60 8
CONTROL STATIC -1 "senza id" 5 15 60 8
CONTROL COMBOBOX 11 "" 5 25 80 60
CONTROL LISTBOX 12 "" 90 25 80 60 MULTIPLESEL
CONTROL COMBOBOX 13 "" 5 45 80 60 DROPDOWN
CONTROL EDIT 14 "" 5 65 80 12
CONTROL CHECKBOX 15 "scelta" 5 80 80 10
CONTROL DEFPUSHBUTTON 1 "OK" 5 100 40 14
CONTROL PUSHBUTTON 2 "Annulla" 50 100 40 14
CONTROL PUSHBUTTON 3 "Altro" 95 100 40 14
ITEM 11 "uno"
ITEM 11 "due"
ITEM 10 "ignorato"
)T";

struct Xdlg : ::testing::Test {
  platform::ScriptUi& user = platform::script_ui();
  void SetUp() override { user.reset(); }
  void TearDown() override { user.reset(); }
  const Control* find(const std::vector<Control>& cs, int id) {
    for (const Control& c : cs)
      if (c.id == id) return &c;
    return nullptr;
  }
};

}  // namespace

TEST_F(Xdlg, ColourDialogEndsAndRaisesItsEvents) {
  XDLG d;
  ASSERT_EQ(XDLG_INIT(DLG_COLORI, d), 1);
  std::vector<int> calls, inits;
  XDLG_SETINT(d, IDC_LISTA_COLORI, 16, -13);
  EXPECT_EQ(XDLG_SETSUB(d, IDC_LISTA_COLORI, [&](XDLG&, int32_t, int32_t c) { calls.push_back(c); }, -10), 1);
  EXPECT_EQ(XDLG_SETSUB(d, IDC_LISTA_COLORI, [&](XDLG&, int32_t, int32_t c) { calls.push_back(c); }, -7), 0);
  EXPECT_EQ(XDLG_SETSUB(d, DLG_COLORI, [&](XDLG&, int32_t id, int32_t c) { inits.push_back(id * 1000 + c); }), 1);
  // A program pick raises nothing; the user's pick -10.
  EXPECT_EQ(XDLG_SETINT(d, IDC_LISTA_COLORI, 2, -5), 1);
  EXPECT_TRUE(calls.empty());
  user.dialog_select(IDC_LISTA_COLORI, 4);
  user.dialog_press(platform::IDOK);
  EXPECT_EQ(XDLG_MODAL(d), 1);
  EXPECT_EQ(calls, (std::vector<int>{-10}));
  // Values stay for a second run, which raises the initialisation again.
  int32_t k = 0;
  EXPECT_EQ(XDLG_GETINT(d, IDC_LISTA_COLORI, k), 1);
  EXPECT_EQ(k, 4);
  user.dialog_escape();
  EXPECT_EQ(XDLG_MODAL(d), 2);
  ASSERT_EQ(user.dialogs.size(), 2u);
  EXPECT_EQ(find(user.dialogs[1].at_start, IDC_LISTA_COLORI)->selected, 4);
  EXPECT_EQ(inits, (std::vector<int>{DLG_COLORI * 1000 - 34, DLG_COLORI * 1000 - 34}));
  user.dialog_press(platform::IDCANCEL);
  EXPECT_EQ(XDLG_MODAL(d), 2);
  // A button without a routine other than OK and Cancel ends nothing.
  user.dialog_press(IDC_DEFAULT_COLORI);
  user.dialog_press(platform::IDOK);
  EXPECT_EQ(XDLG_MODAL(d), 1);
  EXPECT_EQ(XDLG_UNINIT(d), 1);
  EXPECT_EQ(d.HWND, 0);
  EXPECT_EQ(XDLG_MODAL(d), -1);
  EXPECT_EQ(XDLG_INIT(99999, d), 0);
}

TEST_F(Xdlg, OwnRoutineOnOkKeepsTheDialogOpen) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(CONTROLS), d), 1);
  int oks = 0;
  XDLG_SETSUB(d, 1, [&](XDLG& x, int32_t, int32_t c) {
    EXPECT_EQ(c, -4);
    if (++oks == 2) {
      XDLG_SETRETURN(x, 7);
      XDLG_EXIT(x);
    }
  });
  user.dialog_press(1);
  user.dialog_press(1);
  EXPECT_EQ(XDLG_MODAL(d), 7);
  EXPECT_EQ(oks, 2);
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, RecordsInitialItemsAndKinds) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(CONTROLS), d), 1);
  // Controls with a positive id have records; the static without one has none.
  EXPECT_EQ(d.NCTL, 9);
  ASSERT_NE(xdlg_record(d, 13), nullptr);
  EXPECT_EQ(xdlg_record(d, 11)->KIND, 8);
  EXPECT_EQ(xdlg_record(d, 13)->KIND, 12);
  EXPECT_EQ(xdlg_record(d, 901)->KIND, 20);
  EXPECT_EQ(XDLG_SETSUB(d, -1, [](XDLG&, int32_t, int32_t) {}), 0);
  EXPECT_EQ(XDLG_SETSUB(d, 10, [](XDLG&, int32_t, int32_t) {}, -26), 0);  // not owner-drawn
  // Template items fill the list before the caller's first call; a static takes none.
  int32_t n = 0;
  EXPECT_EQ(XDLG_GETINT(d, 11, n, -13), 1);
  EXPECT_EQ(n, 2);
  FText<10> t;
  EXPECT_EQ(XDLG_GETTEXT(d, 11, t.span(), 2), 1);
  EXPECT_EQ(t.trimmed(), "due");
  EXPECT_EQ(XDLG_GETTEXT(d, 10, t.span()), 1);
  EXPECT_EQ(t.trimmed(), "etichetta");
  EXPECT_EQ(XDLG_SETTITLE(d, "Nuovo  "), 1);
  EXPECT_EQ(d.MODEL->caption(), "Nuovo");
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, ComboWithEditFieldEvents) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(CONTROLS), d), 1);
  XDLG_SETINT(d, 13, 2, -13);
  XDLG_SETTEXT(d, 13, "primo", 1);
  XDLG_SETTEXT(d, 13, "secondo", 2);
  std::vector<int> seen;
  std::string field;
  auto note = [&](XDLG& x, int32_t id, int32_t c) {
    seen.push_back(c);
    FText<20> t;
    XDLG_GETTEXT(x, id, t.span());
    field = t.trimmed();
  };
  for (int ev : {-10, -6, -7}) EXPECT_EQ(XDLG_SETSUB(d, 13, note, ev), 1);
  std::vector<int> edits;
  XDLG_SETSUB(d, 14, [&](XDLG&, int32_t, int32_t c) { edits.push_back(c); }, -6);
  XDLG_SETSUB(d, 14, [&](XDLG&, int32_t, int32_t c) { edits.push_back(c); }, -7);
  XDLG_SETTEXT(d, 14, "dal programma");
  user.dialog_set_text(13, "ab");
  user.dialog_select(13, 2);
  user.dialog_set_text(14, "x");
  user.dialog_press(2);
  EXPECT_EQ(XDLG_MODAL(d), 2);
  EXPECT_EQ(seen, (std::vector<int>{-7, -6, -10}));
  EXPECT_EQ(field, "secondo");  // the chosen entry is in the field before the routine
  EXPECT_EQ(edits, (std::vector<int>{-7, -6}));
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, ThirtyThreeControlsGrowTheListOnce) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(EMPTY), d), 1);
  EXPECT_EQ(d.NCTL, 0);
  std::vector<int> pressed;
  for (int k = 0; k < 33; ++k) {
    int32_t id = XDLG_ADDCONTROL(d, 100 + k, 3, 0, 10, 10 + k, 40, 12);
    ASSERT_EQ(id, 100 + k);
    ASSERT_EQ(XDLG_SETSUB(d, id, [&pressed](XDLG&, int32_t i, int32_t) { pressed.push_back(i); }), 1);
    if (k == 31) {
      EXPECT_EQ(d.CTLROOM, 32);
    }
  }
  EXPECT_EQ(d.CTLROOM, 64);
  EXPECT_EQ(d.NCTL, 33);
  XDLG_SETINT(d, 110, 0x00FF00, -22);
  XDLG_SETINT(d, 120, 0x0000FF, -21);
  // A taken id moves up to the first free one; kinds that cannot be made are refused.
  EXPECT_EQ(XDLG_ADDCONTROL(d, 105, 1, 0), 133);
  EXPECT_EQ(XDLG_ADDCONTROL(d, 200, 2, 0), 0);
  EXPECT_EQ(XDLG_ADDCONTROL(d, 200, 18, 0), 0);
  EXPECT_EQ(XDLG_REMOVECONTROL(d, 133), 1);
  // The middle one goes; the others keep records, routines and colours.
  EXPECT_EQ(XDLG_REMOVECONTROL(d, 116), 1);
  EXPECT_EQ(XDLG_REMOVECONTROL(d, 116), 0);
  EXPECT_EQ(d.NCTL, 32);
  int32_t c = 0;
  EXPECT_EQ(XDLG_GETINT(d, 110, c, -22), 1);
  EXPECT_EQ(c, 0x00FF00);
  EXPECT_EQ(XDLG_GETINT(d, 120, c, -21), 1);
  EXPECT_EQ(c, 0x0000FF);
  for (int id : {100, 115, 117, 132}) user.dialog_press(id);
  user.dialog_press(116);
  user.dialog_escape();
  EXPECT_EQ(XDLG_MODAL(d), 2);
  EXPECT_EQ(pressed, (std::vector<int>{100, 115, 117, 132}));
  ASSERT_EQ(user.dialogs.back().refused.size(), 1u);  // 116 is gone
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, AttributesTable) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(CONTROLS), d), 1);
  // Item count, items, and a shorter count keeping the first items.
  EXPECT_EQ(XDLG_SETINT(d, 11, 16, -13), 1);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(XDLG_SETTEXT(d, 11, "voce " + std::to_string(i), i), 1);
  EXPECT_EQ(XDLG_SETINT(d, 11, 3), 1);  // no code: the number of items
  int32_t n = 0;
  XDLG_GETINT(d, 11, n, -13);
  EXPECT_EQ(n, 3);
  FText<12> t;
  XDLG_GETTEXT(d, 11, t.span(), 3);
  EXPECT_EQ(t.trimmed(), "voce 3");
  EXPECT_EQ(XDLG_GETTEXT(d, 11, t.span(), 4), 0);
  // Selection by text, read back without a code.
  EXPECT_EQ(XDLG_SETTEXT(d, 11, "VOCE 2", -12), 1);
  int32_t k = 0;
  EXPECT_EQ(XDLG_GETINT(d, 11, k), 1);
  EXPECT_EQ(k, 2);
  // Background: red, then the usual one again.
  const int i10 = d.MODEL->index_of(10);
  EXPECT_EQ(XDLG_SETINT(d, 10, 0x0000FF, -22), 1);
  EXPECT_EQ(d.MODEL->control(i10).background, 0x0000FF);
  EXPECT_EQ(XDLG_SETINT(d, 10, -1, -22), 1);
  EXPECT_EQ(d.MODEL->control(i10).background, -1);
  int32_t bg = 5;
  EXPECT_EQ(XDLG_GETINT(d, 10, bg, -22), 1);
  EXPECT_EQ(bg, 0);
  EXPECT_EQ(XDLG_SETINT(d, 10, 0x1000000, -22), 0);
  EXPECT_EQ(XDLG_SETINT(d, -1, 0x0000FF, -22), 0);  // no record for the static without id
  // Font from its description.
  EXPECT_EQ(XDLG_SETTEXT(d, 10, "t'Courier New' h12 i", -15), 1);
  const Control::Font& f = d.MODEL->control(i10).font;
  EXPECT_EQ(f.face, "courier new");
  EXPECT_EQ(f.height, 12);
  EXPECT_TRUE(f.italic);
  EXPECT_EQ(f.weight, 400);
  EXPECT_FALSE(f.underline);
  // A multiple-selection list: items 2 and 5.
  XDLG_SETINT(d, 12, 6, -13);
  EXPECT_EQ(XDLG_SETINTS(d, 12, {5, 2}), 1);
  std::vector<int32_t> sel;
  EXPECT_EQ(XDLG_GETINTS(d, 12, sel), 1);
  EXPECT_EQ(sel, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(XDLG_GETINTS(d, 12, sel), 0);  // a list that holds elements is refused
  EXPECT_EQ(XDLG_GETINT(d, 12, k, 2), 1);
  EXPECT_EQ(k, 5);
  EXPECT_EQ(XDLG_GETINT(d, 12, k, 3), 0);
  // Enabled, visible and checked; an edit field's number.
  bool on = true;
  EXPECT_EQ(XDLG_SETLOG(d, 14, false, -3), 1);
  EXPECT_EQ(XDLG_GETLOG(d, 14, on, -3), 1);
  EXPECT_FALSE(on);
  EXPECT_EQ(XDLG_SETLOG(d, 15, true), 1);
  EXPECT_EQ(XDLG_GETLOG(d, 15, on), 1);
  EXPECT_TRUE(on);
  EXPECT_EQ(XDLG_SETLOG(d, 14, true), 0);  // an edit field has no check mark
  EXPECT_EQ(XDLG_SETINT(d, 14, -42), 1);
  EXPECT_EQ(XDLG_GETINT(d, 14, k), 1);
  EXPECT_EQ(k, -42);
  XDLG_SETTEXT(d, 14, "");
  k = 9;
  EXPECT_EQ(XDLG_GETINT(d, 14, k), 0);
  EXPECT_EQ(k, 9);
  FText<5> e("zzzzz");
  EXPECT_EQ(XDLG_GETTEXT(d, 14, e.span()), 1);
  EXPECT_EQ(std::string(e.view()), "     ");
  EXPECT_EQ(XDLG_SETINT(d, 77, 1), 0);  // no such control
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, ColourDialogThroughQt) {
  std::unique_ptr<platform::Ui> qt(platform::create_qt_ui(nullptr));
  platform::set_ui(qt.get());
  XDLG d;
  ASSERT_EQ(XDLG_INIT(DLG_COLORI, d), 1);
  XDLG_SETINT(d, IDC_LISTA_COLORI, 3, -13);
  std::vector<int> calls;
  XDLG_SETSUB(d, IDC_LISTA_COLORI, [&](XDLG&, int32_t, int32_t c) { calls.push_back(c); }, -10);
  int result = 0;
  // The user picks entry 2 in the list, then presses OK.
  qt_test::drive([&] { result = XDLG_MODAL(d); },
                 [&](QWidget* w) {
                   for (QComboBox* b : w->findChildren<QComboBox*>()) b->activated(1);
                   for (QPushButton* b : w->findChildren<QPushButton*>())
                     if (b->text() == "OK") b->click();
                 });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(calls, (std::vector<int>{-10}));
  // Escape gives 2.
  qt_test::drive([&] { result = XDLG_MODAL(d); },
                 [&](QWidget* w) {
                   QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                   QApplication::sendEvent(w, &esc);
                 });
  EXPECT_EQ(result, 2);
  XDLG_UNINIT(d);
  platform::set_ui(nullptr);
}

TEST_F(Xdlg, TabPagesAndScrollBarPage) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(R"T(DIALOG 903
SIZE 200 150
CONTROL TAB 30 "" 5 5 190 100
CONTROL GROUPBOX 31 "Primo" 0 0 10 10
CONTROL GROUPBOX 32 "Secondo" 0 0 10 10
CONTROL SCROLLBAR 33 "" 5 120 190 10
CONTROL DEFPUSHBUTTON 1 "OK" 5 133 40 14
)T"), d), 1);
  XDLG_SETINT(d, 30, 2, -13);
  XDLG_SETTEXT(d, 30, "Uno", 1);
  XDLG_SETTEXT(d, 30, "Due", 2);
  EXPECT_EQ(XDLG_SETINT(d, 30, 31, 1), 1);
  EXPECT_EQ(XDLG_SETINT(d, 30, 32, 2), 1);
  EXPECT_EQ(XDLG_SETINT(d, 30, 32, 3), 0);  // no third tab
  int32_t v = 0;
  EXPECT_EQ(XDLG_GETINT(d, 30, v, 2), 1);
  EXPECT_EQ(v, 32);
  // The program's choice switches the pages; so does the user's, before the routine.
  EXPECT_EQ(XDLG_SETINT(d, 30, 1, -5), 1);
  bool on = false;
  XDLG_GETLOG(d, 31, on, -16);
  EXPECT_TRUE(on);
  XDLG_GETLOG(d, 32, on, -16);
  EXPECT_FALSE(on);
  const platform::Rect tab = d.MODEL->control(d.MODEL->index_of(30)).rect;
  const platform::Rect page = d.MODEL->control(d.MODEL->index_of(31)).rect;
  EXPECT_GT(page.y, tab.y);
  EXPECT_LT(page.y + page.h, tab.y + tab.h);
  bool second_shown = false;
  XDLG_SETSUB(d, 30, [&](XDLG& x, int32_t, int32_t) { XDLG_GETLOG(x, 32, second_shown, -16); });
  user.dialog_select(30, 2);
  user.dialog_press(1);
  EXPECT_EQ(XDLG_MODAL(d), 1);
  EXPECT_TRUE(second_shown);
  // A scroll bar's position stays within the range less the page.
  XDLG_SETINT(d, 33, 0, -18);
  XDLG_SETINT(d, 33, 100, -19);
  XDLG_SETINT(d, 33, 30, -20);
  EXPECT_EQ(XDLG_GETINT(d, 33, v, -20), 1);
  EXPECT_EQ(v, 30);
  XDLG_SETINT(d, 33, 95);
  XDLG_GETINT(d, 33, v);
  EXPECT_EQ(v, 71);
  XDLG_UNINIT(d);
}

TEST_F(Xdlg, FocusAndDoubleClicks) {
  XDLG d;
  ASSERT_EQ(XDLG_INITFROM(templ(CONTROLS), d), 1);
  std::vector<int> seen;
  auto note = [&](XDLG&, int32_t id, int32_t c) { seen.push_back(id * 100 - c); };
  EXPECT_EQ(XDLG_SETSUB(d, 14, note, -27), 1);
  EXPECT_EQ(XDLG_SETSUB(d, 14, note, -28), 1);
  EXPECT_EQ(XDLG_SETSUB(d, 11, note, -14), 1);
  EXPECT_EQ(XDLG_SETSUB(d, 13, note, -27), 1);
  EXPECT_EQ(XDLG_SETSUB(d, 15, note, -14), 0);  // a check box has no double click
  user.dialog_focus(14, true);
  user.dialog_focus(14, false);
  user.dialog_double_click(11, 2);
  user.dialog_focus(13, true);
  user.dialog_press(2);
  EXPECT_EQ(XDLG_MODAL(d), 2);
  EXPECT_EQ(seen, (std::vector<int>{1427, 1428, 1114, 1327}));
  int32_t k = 0;
  XDLG_GETINT(d, 11, k);
  EXPECT_EQ(k, 2);  // the double click chose the entry
  // The destroy event comes once, at the end.
  EXPECT_EQ(XDLG_SETSUB(d, 901, note, -31), 1);
  XDLG_UNINIT(d);
  XDLG_UNINIT(d);
  EXPECT_EQ(seen.back(), 31);
}
