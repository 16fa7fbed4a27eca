/*
 * Converts between packed binary records and the text rows of a list view, steered by a row format
 * such as "(i5,a10)", and sorts those rows. XLV_INIT creates the per-control state that the other
 * functions look up, and the format must be set there before XLV_TRANSFER can work. A define pass
 * builds the columns and stores type and offset in them, which XLV_SORT later relies on. Ordinary
 * lists keep their texts in the control's rows. Owner-data lists are rebuilt by XLV_FILL from the
 * records in DATA, in the sequence given by ORDER.
 */
#include "wintoolkit/xlv.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/format.h"
#include "wintoolkit/xtxt.h"

using platform::Control;

namespace {

// One item of a parsed format. size and offset are bytes in the record, the offset counted from 0.
// type is negative for numbers and times, the length for text, and 0 for items that make no
// column.
struct Item {
  char letter = 0;
  std::string arg;
  int size = 0, type = 0, offset = 0;
};

// Reads the whole number at the start of an argument; "10.2" gives 10. ok is cleared on bad input
// but never set, so the caller must start it at true.
int arg_int(const std::string& s, bool& ok) {
  if (s.empty()) {
    ok = false;
    return 0;
  }
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' && *end != '.') ok = false;
  return int(v);
}

// The items of a row format; false for a format that cannot be read.
bool parse(const std::string& f, std::vector<Item>& items) {
  items.clear();
  if (f.empty() || f[0] != '(') return false;
  int offset = 0;
  std::size_t i = 1;
  while (i < f.size() && f[i] != ')') {
    char c = f[i];
    if (c == ',') {
      ++i;
      continue;
    }
    Item it;
    it.letter = c;
    it.offset = offset;
    ++i;
    // The plus sign takes no argument, so the next item may follow it without a comma, as in
    // "(+i5)".
    if (c != '+') {
      while (i < f.size() && f[i] != ',' && f[i] != ')') it.arg += f[i++];
    }
    bool ok = true;
    switch (c) {
      case '+': it.size = 4; break;
      case 'i': it.size = 4, it.type = -3; break;
      case 'j': it.size = 2, it.type = -2; break;
      case 'k': it.size = 1, it.type = -1; break;
      case 'n': it.size = 8, it.type = -4; break;
      case 'f': case 'e': it.size = 4, it.type = -5; break;
      case 'g': case 'd': it.size = 8, it.type = -6; break;
      case 'a': it.size = arg_int(it.arg, ok), it.type = it.size; break;
      case 't': it.size = 16, it.type = -7; break;
      case 'x': it.size = arg_int(it.arg, ok); break;
      default: return false;
    }
    // Sizes must not be negative, or later offsets would run backwards. A blank inside an argument
    // refuses the format.
    if (!ok || it.size < 0 || it.arg.find(' ') != std::string::npos) return false;
    offset += it.size;
    items.push_back(it);
  }
  return true;
}

// The plus sign and x take up bytes in the record but have no column in the list.
bool is_column(const Item& it) { return it.letter != '+' && it.letter != 'x'; }

// Copies with memcpy because a packed offset need not be aligned for the type. The bytes are read
// as signed, and a size other than 1, 2 or 4 reads 8. Callers check the range first.
int64_t get_int(std::span<const char> r, int off, int size) {
  int64_t v = 0;
  switch (size) {
    case 1: { int8_t x; std::memcpy(&x, r.data() + off, 1); v = x; break; }
    case 2: { int16_t x; std::memcpy(&x, r.data() + off, 2); v = x; break; }
    case 4: { int32_t x; std::memcpy(&x, r.data() + off, 4); v = x; break; }
    default: { int64_t x; std::memcpy(&x, r.data() + off, 8); v = x; break; }
  }
  return v;
}

// The counterpart of get_int. A value too large for the field keeps its low bytes: 300 stored in
// one byte becomes 44.
void put_int(std::span<char> r, int off, int size, int64_t v) {
  switch (size) {
    case 1: { int8_t x = int8_t(v); std::memcpy(r.data() + off, &x, 1); break; }
    case 2: { int16_t x = int16_t(v); std::memcpy(r.data() + off, &x, 2); break; }
    case 4: { int32_t x = int32_t(v); std::memcpy(r.data() + off, &x, 4); break; }
    default: std::memcpy(r.data() + off, &v, 8); break;
  }
}

double get_real(std::span<const char> r, int off, int size) {
  if (size == 4) {
    float f;
    std::memcpy(&f, r.data() + off, 4);
    return f;
  }
  double d;
  std::memcpy(&d, r.data() + off, 8);
  return d;
}

std::string trim_both(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Width and decimals of a "W.D" item argument.
void wd(const std::string& arg, int& w, int& d) {
  w = std::atoi(arg.c_str());
  auto dot = arg.find('.');
  d = dot == std::string::npos ? 0 : std::atoi(arg.c_str() + dot + 1);
}

// The text of one field, left-justified and trimmed; false when it cannot be made.
bool cell_text(const Item& it, std::span<const char> rec, std::string& out) {
  // This check guards the raw copies below, which do not test the record's length themselves.
  if (it.offset + it.size > int(rec.size())) return false;
  int w = 0, d = 0;
  switch (it.letter) {
    case 'i': case 'j': case 'k': case 'n': {
      w = std::atoi(it.arg.c_str());
      int64_t v = get_int(rec, it.offset, it.size);
      // Without a width the number is written at its natural length.
      out = w > 0 ? fio::fmt_i(v, w) : std::to_string(v);
      break;
    }
    case 'f': case 'g': wd(it.arg, w, d); out = fio::fmt_f(get_real(rec, it.offset, it.size), w, d); break;
    case 'e': case 'd': wd(it.arg, w, d); out = fio::fmt_e(get_real(rec, it.offset, it.size), w, d); break;
    case 'a': out.assign(rec.data() + it.offset, std::size_t(it.size)); break;
    case 't': {
      XTIME t;
      // A time field is eight 16-bit words: year, month, day of the week, day, hour, minute,
      // second and milliseconds.
      int16_t f[8];
      std::memcpy(f, rec.data() + it.offset, 16);
      t.YEAR = f[0], t.MONTH = f[1], t.DAYOFWEEK = f[2], t.DAY = f[3];
      t.HOUR = f[4], t.MINUTE = f[5], t.SECOND = f[6], t.MILLISECONDS = f[7];
      std::string text(80, ' ');
      int32_t status = 0;
      XTXT_DATETIME(t, text, it.arg, status);
      if (status != 0) return false;
      out = text;
      break;
    }
    default: return false;
  }
  // Blanks go on both sides, for text fields too. A field holding "  ab " therefore shows as "ab"
  // and is stored as "ab   " when it is read back from the cell.
  out = trim_both(out.substr(0, std::size_t(XTXT_CLEN(out))));
  return true;
}

// Reads one field back from its cell text; false when the text is no value.
bool read_cell(const Item& it, const std::string& text, std::span<char> rec) {
  if (it.offset + it.size > int(rec.size())) return false;
  std::string t = trim_both(text);
  switch (it.letter) {
    case 'i': case 'j': case 'k': case 'n': {
      // A width given as 0 reads in ten columns.
      std::string field = it.arg.size() && it.arg[0] == '0' ? t.substr(0, 10) : t;
      char* end = nullptr;
      long long v = std::strtoll(field.c_str(), &end, 10);
      // The whole text must be a number: "12x" or an empty cell is refused and the field keeps its
      // bytes.
      if (field.empty() || *end != '\0') return false;
      put_int(rec, it.offset, it.size, v);
      return true;
    }
    case 'f': case 'e': case 'g': case 'd': {
      char* end = nullptr;
      double v = std::strtod(t.c_str(), &end);
      if (t.empty() || *end != '\0') return false;
      if (it.size == 4) {
        float f = float(v);
        std::memcpy(rec.data() + it.offset, &f, 4);
      } else {
        std::memcpy(rec.data() + it.offset, &v, 8);
      }
      return true;
    }
    case 'a': {
      // Fills the field exactly, cutting longer text and padding shorter with blanks: "ab" in a
      // five-byte field becomes "ab   ".
      for (int k = 0; k < it.size; ++k) rec[std::size_t(it.offset + k)] = k < int(text.size()) ? text[std::size_t(k)] : ' ';
      return true;
    }
    case 't': return true;  // the record is left as it is
    default: return false;
  }
}

// Null when the control does not exist or is of another kind, so callers need a single test. The
// functions here that draw on rows or columns go through it.
Control* view(XDLG& D, int32_t id) {
  int i = xdlg_index(D, id);
  if (i < 0) return nullptr;
  Control& c = D.MODEL->control(i);
  return c.kind == platform::ControlKind::ListView ? &c : nullptr;
}

// Does not check the index, so call it after view has found the control.
void touch(XDLG& D, int32_t id) { D.MODEL->touch(xdlg_index(D, id)); }

// Lists with this style bit take their rows from ORDER and DATA; the others own their rows.
// Numbering, searching, redrawing and sorting all branch on it.
bool owner_data(XDLG& D, int32_t id) {
  XCTL* r = xdlg_record(D, id);
  return r && (r->STYLE & 0x1000);
}

// Record numbers start at 1: with RECSIZE 20, record 3 is bytes 40 to 59. A number out of range,
// or a record that DATA does not hold completely, gives an empty span.
std::span<const char> record_of(const XLVData& lv, int32_t number) {
  if (number < 1 || lv.RECSIZE <= 0) return {};
  std::size_t at = std::size_t(number - 1) * std::size_t(lv.RECSIZE);
  if (at + std::size_t(lv.RECSIZE) > lv.DATA.size()) return {};
  return lv.DATA.subspan(at, std::size_t(lv.RECSIZE));
}

// Compares one field of two records for sorting; a positive result places a after b. type and off
// come from the column's data word.
int32_t compare_field(const XLVData& lv, int16_t type, int16_t off, int32_t a, int32_t b) {
  std::span<const char> ra = record_of(lv, a), rb = record_of(lv, b);
  // Both records must hold the field. A missing record is an empty span, fails this test and
  // compares as 0.
  auto fits = [&](int n) { return int(off) + n <= int(ra.size()) && int(off) + n <= int(rb.size()); };
  switch (type) {
    case -1: if (!fits(1)) return 0; return int8_t(get_int(ra, off, 1) - get_int(rb, off, 1));
    case -2: if (!fits(2)) return 0; return int16_t(get_int(ra, off, 2) - get_int(rb, off, 2));
    case -3: if (!fits(4)) return 0; return int32_t(get_int(ra, off, 4) - get_int(rb, off, 4));
    case -4: if (!fits(8)) return 0; return int32_t(get_int(ra, off, 8) - get_int(rb, off, 8));
    case -5: if (!fits(4)) return 0; return get_real(ra, off, 4) > get_real(rb, off, 4) ? 1 : -1;
    case -6: if (!fits(8)) return 0; return get_real(ra, off, 8) > get_real(rb, off, 8) ? 1 : -1;
    case -7: {
      if (!fits(16)) return 0;
      int16_t x[8], y[8];
      std::memcpy(x, ra.data() + off, 16);
      std::memcpy(y, rb.data() + off, 16);
      // The date becomes one number, 5 March 2024 being 20240305, and the day of the week is left
      // out. The time of day, built the same way, and then the milliseconds are looked at just
      // when the earlier parts are equal.
      long dx = x[0] * 10000L + x[1] * 100L + x[3], dy = y[0] * 10000L + y[1] * 100L + y[3];
      if (dx == dy) dx = x[4] * 10000L + x[5] * 100L + x[6], dy = y[4] * 10000L + y[5] * 100L + y[6];
      if (dx == dy) dx = x[7], dy = y[7];
      return dx > dy ? 1 : -1;
    }
    default:
      // Text compares byte by byte over the full field, so capitals come before small letters.
      if (type > 0 && fits(type)) return std::memcmp(ra.data() + off, rb.data() + off, std::size_t(type)) > 0 ? 1 : -1;
      return 0;
  }
}

// The counterpart of compare_field for lists without records: the column type decides how the
// shown text is read. As integers "10" comes after "9"; as text it comes before.
int32_t compare_text(int16_t type, const std::string& a, const std::string& b) {
  if (type >= -4 && type <= -1) return int32_t(std::atoll(a.substr(0, 32).c_str()) - std::atoll(b.substr(0, 32).c_str()));
  if (type == -5 || type == -6) return std::atof(a.c_str()) > std::atof(b.c_str()) ? 1 : -1;
  if (type == -7) return a.substr(0, 80) > b.substr(0, 80) ? 1 : -1;
  if (type > 0) return a.substr(0, std::size_t(type)) > b.substr(0, std::size_t(type)) ? 1 : -1;
  return 0;
}

}  // namespace

void XLV_INIT(XDLG& D, int32_t ID) {
  // A second call changes nothing, so the format, data and order set in between survive.
  if (D.LV.count(ID)) return;
  D.LV[ID] = XLVData{};
  if (Control* c = view(D, ID)) {
    c->rows.clear();
    touch(D, ID);
  }
}

// Null until XLV_INIT has run for this ID; the other functions then do nothing or report failure.
XLVData* XLV_DATA(XDLG& D, int32_t ID) {
  auto it = D.LV.find(ID);
  return it == D.LV.end() ? nullptr : &it->second;
}

// One walk over the format serves the four modes: define makes columns, write fills a row from
// RECORD, read fills RECORD from a row, and cell just returns the texts. A field that fails ends
// the walk with result 0, but what was done before it stays.
int32_t XLV_TRANSFER(XDLG& D, int32_t ID, int32_t ROW, std::span<char> RECORD, int32_t MODE, int32_t* COLUMNS,
                     std::vector<std::string>* CELLS) {
  XLVData* lv = XLV_DATA(D, ID);
  Control* c = view(D, ID);
  if (!lv || !c || lv->FORMAT.empty()) return 0;
  std::vector<Item> items;
  // A format that goes wrong after its opening bracket does not stop here: its readable items are
  // still handled and the final result is 0.
  const bool ok = parse(lv->FORMAT, items);
  if (lv->FORMAT[0] != '(') return 0;
  if (MODE == XLV_DEFINE) {
    c->rows.clear();
    c->columns.clear();
    c->sort_column = 0;
  }
  // The row written or read; a row outside the list is appended.
  Control::Row* row = nullptr;
  if (MODE == XLV_WRITE || MODE == XLV_READ) {
    // ROW counts from 1, so 0 is an easy way to append. Reading needs an existing row.
    if (ROW < 1 || ROW > int(c->rows.size())) {
      if (MODE == XLV_READ) return 0;
      Control::Row r;
      // In a list of three rows the appended one gets number 4. The number stays with the row when
      // sorting moves it.
      r.number = int(c->rows.size()) + 1;
      c->rows.push_back(r);
      // Must point at the stored element, not at the local r, or the cells would be written to a
      // copy.
      row = &c->rows.back();
    } else {
      row = &c->rows[std::size_t(ROW - 1)];
    }
  }
  std::vector<std::string> cells;
  bool image = false;
  int col = 0;
  bool done = true;
  for (const Item& it : items) {
    if (it.letter == '+') {
      if (it.offset + 4 > int(RECORD.size())) {
        done = false;
        break;
      }
      // The picture number is the four-byte integer in the record. The flag records that the
      // format has one, since without it the row's picture is reset below.
      if (MODE == XLV_WRITE) row->image = int(get_int(RECORD, it.offset, 4)), image = true;
      if (MODE == XLV_READ) put_int(RECORD, it.offset, 4, row->image);
      continue;
    }
    if (!is_column(it)) continue;
    if (MODE == XLV_DEFINE) {
      Control::Column k;
      k.right = it.letter != 'a';
      // Type goes in the upper 16 bits and offset in the lower, so type -3 at offset 4 is
      // 0xFFFD0004. The unsigned casts stop a sign from spilling into the other half. XLV_SORT
      // takes the word apart again.
      k.data = int((uint32_t(uint16_t(int16_t(it.type))) << 16) | uint16_t(it.offset));
      c->columns.push_back(k);
    } else if (MODE == XLV_WRITE || MODE == XLV_CELL) {
      std::string t;
      if (!cell_text(it, RECORD, t)) {
        done = false;
        break;
      }
      cells.push_back(t);
    } else if (MODE == XLV_READ) {
      // A column the row has no cell for reads as empty text: a text field becomes blank, a number
      // is refused.
      std::string t = std::size_t(col) < row->cells.size() ? row->cells[std::size_t(col)] : std::string();
      if (!read_cell(it, t, RECORD)) {
        done = false;
        break;
      }
    }
    // Picture and skipped items leave the loop body earlier, so col counts real columns and
    // matches the cell index.
    ++col;
  }
  if (MODE == XLV_WRITE) {
    if (!image) row->image = 0;  // no picture shows
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // Rows grow as needed; cells beyond those written keep their old text.
      if (row->cells.size() <= k) row->cells.resize(k + 1);
      row->cells[k] = cells[k];
    }
  }
  if (CELLS) *CELLS = cells;
  if (COLUMNS) *COLUMNS = col;
  // Read and cell modes leave the list unchanged, so no redraw is asked for.
  if (MODE != XLV_CELL && MODE != XLV_READ) touch(D, ID);
  return ok && done ? 1 : 0;
}

// ROW counts from 0 here, unlike in XLV_TRANSFER. NUMBER stays 0, which is no valid record number,
// when the row does not exist.
void XLV_ITEMNUMBER(XDLG& D, int32_t ID, int32_t ROW, int32_t& NUMBER) {
  NUMBER = 0;
  Control* c = view(D, ID);
  XLVData* lv = XLV_DATA(D, ID);
  if (!c || !lv) return;
  if (owner_data(D, ID)) {
    if (ROW >= 0 && ROW < int(lv->ORDER.size())) NUMBER = lv->ORDER[std::size_t(ROW)];
    return;
  }
  if (ROW >= 0 && ROW < int(c->rows.size())) NUMBER = c->rows[std::size_t(ROW)].number;
}

// The reverse of XLV_ITEMNUMBER: the first row holding NUMBER, counted from 0, or -1.
void XLV_FINDITEM(XDLG& D, int32_t ID, int32_t& ROW, int32_t NUMBER) {
  ROW = -1;
  Control* c = view(D, ID);
  XLVData* lv = XLV_DATA(D, ID);
  if (!c || !lv) return;
  if (owner_data(D, ID)) {
    for (std::size_t r = 0; r < lv->ORDER.size(); ++r)
      if (lv->ORDER[r] == NUMBER) {
        ROW = int32_t(r);
        return;
      }
    return;
  }
  for (std::size_t r = 0; r < c->rows.size(); ++r)
    if (c->rows[r].number == NUMBER) {
      ROW = int32_t(r);
      return;
    }
}

// Rebuilds the rows from ORDER. They are collected apart and put in place at the end, so the old
// rows stay readable during the loop.
void XLV_FILL(XDLG& D, int32_t ID) {
  Control* c = view(D, ID);
  XLVData* lv = XLV_DATA(D, ID);
  if (!c || !lv) return;
  std::vector<Control::Row> rows(lv->ORDER.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r].number = lv->ORDER[r];
    // Selection is carried over by position, not by record. XLV_SORT therefore sets it anew after
    // calling this.
    if (r < c->rows.size()) rows[r].selected = c->rows[r].selected;
    std::span<const char> rec = record_of(*lv, lv->ORDER[r]);
    // A number without a record still gets its row, with no cells, so rows and ORDER keep the same
    // length.
    if (rec.empty() || lv->FORMAT.empty()) continue;
    std::vector<std::string> cells;
    // XLV_TRANSFER takes writable bytes while DATA is read-only, hence the copy.
    std::vector<char> copy(rec.begin(), rec.end());
    XLV_TRANSFER(D, ID, 0, copy, XLV_CELL, nullptr, &cells);
    rows[r].cells = cells;
  }
  c->rows = rows;
  touch(D, ID);
}

// The item list is not consulted; the whole list is refreshed. Owner-data rows are rebuilt first
// because their texts may be older than the records.
bool XLV_REDRAWITEMS(XDLG& D, int32_t ID, const std::vector<int32_t>*) {
  if (!view(D, ID)) return false;
  if (owner_data(D, ID)) XLV_FILL(D, ID);
  else touch(D, ID);
  return true;
}

void XLV_SORT(XDLG& D, int32_t ID, int32_t COLUMN) {
  Control* c = view(D, ID);
  XLVData* lv = XLV_DATA(D, ID);
  if (!c || !lv || COLUMN < 1 || COLUMN > int(c->columns.size())) return;
  // 1. The clicked column's arrow switches; the others lose theirs.
  Control::Column& k = c->columns[std::size_t(COLUMN - 1)];
  // The arrow flips between 0 and 1: a column at 0 goes to 1 and sorts descending, the next call
  // brings it back to 0 and ascending.
  k.image = 1 - (k.image & 1);
  const int32_t dir = k.image == 0 ? 1 : -1;
  c->sort_column = COLUMN;
  // The signed 16-bit cast brings back negative types: 0xFFFD becomes -3.
  const int16_t type = int16_t(uint32_t(k.data) >> 16), off = int16_t(k.data & 0xFFFF);
  const int32_t n = int32_t(owner_data(D, ID) ? lv->ORDER.size() : c->rows.size());
  std::vector<int32_t> idx(std::size_t(std::max(n, 0)));
  if (owner_data(D, ID)) {
    // 2. The display order sorted on the records' fields; the selection stays with
    // the records.
    std::vector<int32_t> picked;
    // Record numbers are noted before ORDER changes, while row r and ORDER[r] still belong
    // together.
    for (std::size_t r = 0; r < c->rows.size() && r < lv->ORDER.size(); ++r)
      if (c->rows[r].selected) picked.push_back(lv->ORDER[r]);
    // A fixed copy serves both the comparisons and the rewriting; moving entries within ORDER
    // itself would overwrite ones still needed.
    const std::vector<int32_t> order = lv->ORDER;
    XSORT_INDEX([&](int32_t a, int32_t b) {
      return dir * compare_field(*lv, type, off, order[std::size_t(a - 1)], order[std::size_t(b - 1)]);
    }, n, idx);
    // idx holds positions counted from 1: a 3 in its first place puts the third old entry on top.
    for (int32_t r = 0; r < n; ++r) lv->ORDER[std::size_t(r)] = order[std::size_t(idx[std::size_t(r)] - 1)];
    XLV_FILL(D, ID);
    // Replaces the selection that XLV_FILL carried over by position with the one noted by record
    // number.
    for (Control::Row& r : c->rows)
      r.selected = std::find(picked.begin(), picked.end(), r.number) != picked.end();
  } else {
    // 3. The rows sorted on their texts.
    const std::vector<Control::Row> rows = c->rows;
    auto text = [&](int32_t i) {
      const Control::Row& r = rows[std::size_t(i - 1)];
      // A row too short for this column sorts as empty text.
      return std::size_t(COLUMN - 1) < r.cells.size() ? r.cells[std::size_t(COLUMN - 1)] : std::string();
    };
    XSORT_INDEX([&](int32_t a, int32_t b) { return dir * compare_text(type, text(a), text(b)); }, n, idx);
    // Whole rows move, so number, picture and selection travel with their cells.
    for (int32_t r = 0; r < n; ++r) c->rows[std::size_t(r)] = rows[std::size_t(idx[std::size_t(r)] - 1)];
  }
  touch(D, ID);
}
