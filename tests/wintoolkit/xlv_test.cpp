// List views bound to the caller's records: columns from the row format, rows
// written and read back, header sorting, owner data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/script/script_ui.h"
#include "wintoolkit/xdlg.h"
#include "wintoolkit/xlv.h"

using platform::Control;

namespace {

// Drives two list views in one dialog: view 20 is filled row by row, view 21 is given a whole
// array of records at once. The fixture parses this template and builds the dialog d from it.
// Tests first set the row format through -35, because the format decides how the raw record bytes
// map to columns, then pass records as bytes and check the cells in the platform's model. Sorting
// is reached both by header clicks queued for XDLG_MODAL and by direct calls of XLV_SORT.
const char* VIEWS = R"T(DIALOG 902
SIZE 300 200
CONTROL LISTVIEW 20 "" 5 5 280 80
CONTROL LISTVIEW 21 "" 5 90 280 80 OWNERDATA
CONTROL DEFPUSHBUTTON 1 "OK" 5 180 40 14
)T";

// The record of the format "(i5,a20,f8.3)": 28 bytes.
struct Rec {
  int32_t n;
  char name[20];
  float v;
};
// The fields take 4 + 20 + 4 bytes. Padding would shift them away from the offsets worked out from
// the format, since records travel as raw bytes.
static_assert(sizeof(Rec) == 28);

// The name is filled with blanks and carries no NUL, as a fixed-length text field. It must be at
// most 20 characters long, the size of the field.
Rec rec(int32_t n, const char* name, float v) {
  Rec r{n, {}, v};
  std::memset(r.name, ' ', 20);
  std::memcpy(r.name, name, std::strlen(name));
  return r;
}

// The span refers to r itself, so XDLG_GETROW writes straight into the record, and r must outlive
// the span.
std::span<char> bytes(Rec& r) { return {reinterpret_cast<char*>(&r), sizeof r}; }

struct Xlv : ::testing::Test {
  XDLG d;
  platform::ScriptUi& user = platform::script_ui();
  void SetUp() override {
    user.reset();
    platform::DialogTemplate t;
    std::string error;
    ASSERT_TRUE(platform::parse_dialog_template(VIEWS, t, error)) << error;
    ASSERT_EQ(XDLG_INITFROM(t, d), 1);
  }
  void TearDown() override {
    XDLG_UNINIT(d);
    user.reset();
  }
  Control& view(int id) { return d.MODEL->control(d.MODEL->index_of(id)); }
  // Columns count from 1, as in the toolkit's calls, hence k - 1. The result is a copy in display
  // order, so it does not follow a later sort.
  std::vector<std::string> column(int id, int k) {
    std::vector<std::string> r;
    for (const Control::Row& row : view(id).rows) r.push_back(row.cells[std::size_t(k - 1)]);
    return r;
  }
};

}  // namespace

TEST_F(Xlv, FormatMakesTheColumns) {
  EXPECT_EQ(xdlg_record(d, 20)->KIND, 17);
  EXPECT_EQ(XDLG_SETTEXT(d, 20, "(I5, A20, F8.3)", -35), 1);
  const Control& v = view(20);
  ASSERT_EQ(v.columns.size(), 3u);
  const int offsets[3] = {0, 4, 24}, types[3] = {-3, 20, -5};
  for (int k = 0; k < 3; ++k) {
    // The low 16 bits of data hold the field's byte offset and the high 16 bits its type. For the
    // third column the offset is 4 + 20 = 24 and the type -5, packed as 0xFFFB0018.
    EXPECT_EQ(int16_t(v.columns[std::size_t(k)].data & 0xFFFF), offsets[k]);
    // The shift is done unsigned, and the cast to int16_t then brings back the sign: 0xFFFB
    // becomes -5. A text column has its length, 20, as its type.
    EXPECT_EQ(int16_t(uint32_t(v.columns[std::size_t(k)].data) >> 16), types[k]);
  }
  EXPECT_FALSE(v.columns[1].right);
  EXPECT_TRUE(v.columns[2].right);
  // With a positive last argument the text is the title of that column, not a format.
  EXPECT_EQ(XDLG_SETTEXT(d, 20, "Numero", 1), 1);
  EXPECT_EQ(view(20).columns[0].title, "Numero");
  // A format that does not begin with "(" or holds an unknown letter defines nothing.
  EXPECT_EQ(XLV_DATA(d, 20)->FORMAT, "(i5,a20,f8.3)");
  XLV_DATA(d, 20)->FORMAT = "(q3)";
  EXPECT_EQ(XLV_TRANSFER(d, 20, 0, {}, XLV_DEFINE), 0);
}

TEST_F(Xlv, RowsWrittenReadBack) {
  XDLG_SETTEXT(d, 20, "(i5,a20,f8.3)", -35);
  Rec a = rec(7, "biella", 2.5f), b = rec(-12, "manovella", 10.125f);
  EXPECT_EQ(XDLG_SETROW(d, 20, bytes(a)), 1);  // row 0 appends
  EXPECT_EQ(XDLG_SETROW(d, 20, bytes(b), 3), 1);  // past the end appends too
  EXPECT_EQ(view(20).rows.size(), 2u);
  EXPECT_EQ(column(20, 1), (std::vector<std::string>{"7", "-12"}));  // left-justified, no blanks
  EXPECT_EQ(column(20, 3), (std::vector<std::string>{"2.500", "10.125"}));
  Rec back{};
  // The value 10.125 is exact in a float and needs just three decimals, so the equality below
  // holds even for a value passed through f8.3 text.
  EXPECT_EQ(XDLG_GETROW(d, 20, bytes(back), 2), 1);
  EXPECT_EQ(back.n, -12);
  EXPECT_EQ(std::string(back.name, 20), std::string(b.name, 20));
  EXPECT_EQ(back.v, 10.125f);
  EXPECT_EQ(XDLG_GETROW(d, 20, bytes(back), 3), 0);
  // Rewriting row 1 replaces it.
  Rec c = rec(99, "telaio", 0.0f);
  EXPECT_EQ(XDLG_SETROW(d, 20, bytes(c), 1), 1);
  EXPECT_EQ(column(20, 2)[0], "telaio");
  // A record too short for the format fails.
  EXPECT_EQ(XDLG_SETROW(d, 20, bytes(c).subspan(0, 10), 1), 0);
}

TEST_F(Xlv, HeaderClicksSortDescendingThenAscending) {
  XDLG_SETTEXT(d, 20, "(i5,a20,f8.3)", -35);
  for (Rec r : {rec(3, "c", 1.5f), rec(10, "a", -2.0f), rec(-4, "b", 7.0f)}) XDLG_SETROW(d, 20, bytes(r));
  // Clicks and presses are only queued here. They take effect inside XDLG_MODAL, where the press
  // of button 1 ends the dialog and gives its result.
  user.dialog_click_header(20, 1);
  user.dialog_press(1);
  EXPECT_EQ(XDLG_MODAL(d), 1);
  // The order is numeric: as texts, "3" would come before "10" in a descending sort.
  EXPECT_EQ(column(20, 1), (std::vector<std::string>{"10", "3", "-4"}));
  EXPECT_EQ(view(20).columns[0].image, 1);
  EXPECT_EQ(view(20).sort_column, 1);
  user.dialog_click_header(20, 1);
  // The click before this one sorts column 1 ascending; changing to column 3 starts again with
  // descending.
  user.dialog_click_header(20, 3);
  user.dialog_press(1);
  XDLG_MODAL(d);
  EXPECT_EQ(column(20, 3), (std::vector<std::string>{"7.000", "1.500", "-2.000"}));
  EXPECT_EQ(view(20).sort_column, 3);
  // Record numbers travel with their rows.
  int32_t number = 0;
  // Item 0 is the top row, showing 7.000. That record was appended third, so its number is 3.
  XLV_ITEMNUMBER(d, 20, 0, number);
  EXPECT_EQ(number, 3);
  // With a routine for -38 the routine gets the column and nothing is sorted.
  std::vector<int> cols;
  EXPECT_EQ(XDLG_SETSUB(d, 20, [&](XDLG&, int32_t, int32_t k) { cols.push_back(k); }, -38), 1);
  user.dialog_click_header(20, 2);
  user.dialog_press(1);
  XDLG_MODAL(d);
  EXPECT_EQ(cols, (std::vector<int>{2}));
  EXPECT_EQ(view(20).sort_column, 3);
}

TEST_F(Xlv, OwnerDataSortKeepsTheSelection) {
  std::vector<Rec> data{rec(5, "e", 0), rec(1, "a", 0), rec(4, "d", 0), rec(2, "b", 0), rec(3, "c", 0)};
  EXPECT_EQ(XDLG_SETTEXT(d, 21, "(i5,a20,f8.3)", -35), 1);
  // The record size lets the list step through the raw bytes: record n starts at (n - 1) * 28, so
  // record 3 is at byte 56.
  EXPECT_EQ(XDLG_SETINT(d, 21, int32_t(sizeof(Rec)), -37), 1);
  EXPECT_EQ(XDLG_SETROW(d, 21, {reinterpret_cast<const char*>(data.data()), data.size() * sizeof(Rec)}), 1);
  // The number of records is set apart from the data, and the rows are checked only after it is
  // known.
  EXPECT_EQ(XDLG_SETINT(d, 21, 5, -13), 1);
  EXPECT_EQ(column(21, 2), (std::vector<std::string>{"e", "a", "d", "b", "c"}));
  // Records 3 ("d") and 5 ("c") selected, then a sort descending and ascending.
  EXPECT_EQ(XDLG_SETINTS(d, 21, {3, 5}), 1);
  XLV_SORT(d, 21, 1);
  EXPECT_EQ(column(21, 2), (std::vector<std::string>{"e", "d", "c", "b", "a"}));
  XLV_SORT(d, 21, 1);
  EXPECT_EQ(column(21, 2), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  std::vector<int32_t> sel;
  EXPECT_EQ(XDLG_GETINTS(d, 21, sel), 1);
  // The ascending order is records 2, 4, 5, 3, 1. The selected "c" and "d" are therefore met as 5,
  // then 3, and not in the order they were selected.
  EXPECT_EQ(sel, (std::vector<int32_t>{5, 3}));  // records in display order
  int32_t row = 0;
  XLV_FINDITEM(d, 21, row, 3);
  // Record 3 is "d", the fourth row, so the position found counts from 0.
  EXPECT_EQ(row, 3);
  // Reading the selection one by one.
  int32_t pos = 0, v = 0;
  // The variable pos keeps the place between calls. It starts at 0, and the third call finds
  // nothing more and returns 0.
  EXPECT_EQ(XDLG_GETINT(d, 21, v, -12, &pos), 1);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(XDLG_GETINT(d, 21, v, -12, &pos), 1);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(XDLG_GETINT(d, 21, v, -12, &pos), 0);
}

TEST_F(Xlv, EqualFieldsChangePlaces) {
  std::vector<Rec> data{rec(1, "x", 0), rec(1, "y", 0)};
  XDLG_SETTEXT(d, 21, "(i5,a20,f8.3)", -35);
  XDLG_SETINT(d, 21, int32_t(sizeof(Rec)), -37);
  XDLG_SETROW(d, 21, {reinterpret_cast<const char*>(data.data()), data.size() * sizeof(Rec)});
  XDLG_SETINT(d, 21, 2, -13);
  XLV_SORT(d, 21, 1);
  // Both keys are 1, yet the rows are exchanged. A stable sort would leave "x" first and fail
  // here.
  EXPECT_EQ(column(21, 2), (std::vector<std::string>{"y", "x"}));
}
