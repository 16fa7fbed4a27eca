// Values and attributes of dialog controls (XDLG_SETTEXT ... XDLG_GETROW).
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "wintoolkit/xdlg.h"
#include "wintoolkit/xlv.h"
#include "wintoolkit/xtxt.h"

using platform::Control;
using platform::has_style;

namespace {

// The control an operation addresses: a control of that id, else the dialog itself
// for its resource id.
struct Target {
  // The switch on kind comes before c is used, because kind 20 means there is no control to
  // dereference.
  Control* c = nullptr;  // nullptr for the dialog
  int index = -1;
  int32_t kind = 0;
  // May be null for a control that has a model entry but no record, so code that needs FONT, STYLE
  // or the colours tests it first.
  XCTL* rec = nullptr;
};

// Fills t and returns true for a live dialog, one with a model and a nonzero HWND. A control with
// the id wins over the dialog's own id. For the dialog itself c stays null and index stays -1, so
// callers must check kind or c before touching the control.
bool target(XDLG& D, int32_t id, Target& t) {
  if (!D.MODEL || D.HWND == 0) return false;
  t.index = D.MODEL->index_of(id);
  t.rec = xdlg_record(D, id);
  if (t.index >= 0) {
    t.c = &D.MODEL->control(t.index);
    // The record's KIND has precedence; the kind is worked out from the model's control only when
    // there is no record.
    t.kind = t.rec ? t.rec->KIND : xdlg_kind(*t.c);
    return true;
  }
  if (id != D.ID) return false;
  t.kind = 20;
  return true;
}

// Cuts at the length XTXT_CLEN gives first, then at the length XTXT_USED finds within that part,
// so whatever lies beyond the first cut cannot affect the second.
std::string trimmed(std::string_view s) {
  s = s.substr(0, std::size_t(XTXT_CLEN(s)));
  return std::string(s.substr(0, std::size_t(XTXT_USED(s))));
}

// The kind test comes first and also protects c: the dialog has kind 20, so its null c is never
// read here.
bool multisel(const Target& t) { return t.kind == 7 && has_style(t.c->styles, "MULTIPLESEL"); }
bool is_list(int32_t k) { return k == 7 || k == 8 || k == 12; }
bool is_button(int32_t k) { return (k >= 1 && k <= 5) || k == 9; }

// The cast to unsigned char is required, since tolower is undefined for a negative char other than
// EOF.
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// A font description: t'face' (or t"face"), i italic, e bold, u underline, hNN the
// height and wNN the width in two columns.
bool parse_font(std::string_view text, Control::Font& f) {
  // The whole description is lowered, so the attribute letters work in either case and the face
  // name comes out in lower case too.
  std::string d = XTXT_LOWER(text);
  f = Control::Font{};
  for (char q : {'\'', '"'}) {
    std::string open = std::string("t") + q;
    auto a = d.find(open);
    if (a == std::string::npos) continue;
    auto b = d.rfind(q);
    // Without a closing quote rfind finds the opening one again, and the face then runs to the end
    // of the text.
    if (b <= a + 1) b = d.size();
    f.face = d.substr(a + 2, b - a - 2).substr(0, 39);
    // The face must go before the letters are searched, or the i in t'arial' would switch on
    // italic. For t'arial'h12e the face is arial and h12e remains, giving height 12 and weight
    // 700.
    d.erase(a, std::min(b + 1, d.size()) - a);
    break;
  }
  // Reads up to two columns after the first such letter: no letter gives the default, a letter
  // followed only by blanks or by nothing gives 0, and "h 9" gives 9.
  auto two = [&](char letter, int dflt) {
    auto p = d.find(letter);
    if (p == std::string::npos) return dflt;
    std::string cols = d.substr(p + 1, 2);
    cols.erase(std::remove(cols.begin(), cols.end(), ' '), cols.end());
    return cols.empty() ? 0 : std::atoi(cols.c_str());
  };
  f.italic = d.find('i') != std::string::npos;
  f.weight = d.find('e') != std::string::npos ? 700 : 400;
  f.underline = d.find('u') != std::string::npos;
  f.height = std::abs(two('h', 10));
  f.width = std::abs(two('w', 0));
  return true;
}

// Splits at each newline and keeps empty lines, so the result has at least one element: an empty
// string gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> r;
  std::size_t a = 0;
  for (;;) {
    std::size_t b = s.find('\n', a);
    r.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  return r;
}

}  // namespace

// Returns 1 on success and 0 on refusal. Negative codes name an attribute, 0 and above a position
// within the control, and a missing code is chosen from the kind of control.
int32_t XDLG_SETTEXT(XDLG& D, int32_t ID, std::string_view TEXT, OptInt CODE) {
  Target t;
  if (!target(D, ID, t)) return 0;
  platform::Dialog& m = *D.MODEL;
  const std::string v = trimmed(TEXT);
  int32_t code = CODE ? *CODE : (t.kind == 6 || t.kind == 12) ? -5 : (t.kind == 7 || t.kind == 8 || t.kind == 10 || t.kind == 16) ? 0 : -2;
  switch (code) {
    case -2:
      if (t.kind == 20) {
        m.set_caption(v);
        return 1;
      }
      return is_button(t.kind) ? (m.set_text(ID, v) ? 1 : 0) : 0;
    case -5: return t.kind == 6 || t.kind == 12 ? (m.set_text(ID, v) ? 1 : 0) : 0;
    // Selects the first item that begins with the text, ignoring case. With items Alpha and Beta,
    // "be" matches index 1 and set_int receives 2, since selections count from 1. An empty text
    // matches the first item.
    case -12: {
      if (!is_list(t.kind) || multisel(t)) return 0;
      const std::string want = lower(v);
      for (std::size_t k = 0; k < t.c->items.size(); ++k)
        if (lower(t.c->items[k]).compare(0, want.size(), want) == 0) return m.set_int(ID, int(k) + 1) ? 1 : 0;
      return 0;
    }
    case -15: {
      if (!t.rec) return 0;
      Control::Font f;
      // The parser gets the text as passed in, not the trimmed copy.
      if (!parse_font(TEXT, f)) return 0;
      t.rec->FONT = 1;
      return m.set_font(ID, f) ? 1 : 0;
    }
    case -35: {
      XLVData* lv = XLV_DATA(D, ID);
      if (t.kind != 17 || !lv) return 0;
      // Blanks are removed and case is levelled before the format is stored, and it has to be
      // stored before the XLV_DEFINE transfer that follows.
      std::string f = XTXT_LOWER(v);
      f.erase(std::remove(f.begin(), f.end(), ' '), f.end());
      lv->FORMAT = f;
      XLV_TRANSFER(D, ID, 0, {}, XLV_DEFINE);
      return 1;
    }
    default: break;
  }
  // Negative codes without a case above end here, so n is 0 or a position counted from 1.
  if (code < 0) return 0;
  const int n = code;
  switch (t.kind) {
    case 6: {
      // Code 0 appends to the whole text, while n inserts in front of line n: with "a\nb", n = 2
      // and "x" the text becomes "a\nxb". A line past the last is refused, not added.
      if (n == 0) return m.set_text(ID, t.c->text + v) ? 1 : 0;
      std::vector<std::string> ls = lines_of(t.c->text);
      if (n > int(ls.size())) return 0;
      ls[std::size_t(n - 1)].insert(0, v);
      std::string all;
      // The newline goes before every line but the first, so joining restores the text without
      // gaining one at the end.
      for (std::size_t k = 0; k < ls.size(); ++k) all += (k ? "\n" : "") + ls[k];
      return m.set_text(ID, all) ? 1 : 0;
    }
    case 7: case 8: case 12: case 10:
      // Only positions above the item count are stopped here; 0 is handed on to set_item.
      if (n >= 1 && n > int(t.c->items.size())) return 0;
      return m.set_item(ID, n, v) ? 1 : 0;
    case 16:
      // With two or more items n must name one of them; with fewer the text itself is set,
      // whatever n is.
      if (t.c->items.size() >= 2) return n >= 1 && n <= int(t.c->items.size()) && m.set_item(ID, n, v) ? 1 : 0;
      return m.set_text(ID, v) ? 1 : 0;
    case 17:
      if (n < 1 || n > int(t.c->columns.size())) return 0;
      // The title is written straight into the column without a Dialog setter, so touch has to
      // tell the model which control changed.
      t.c->columns[std::size_t(n - 1)].title = v;
      m.touch(t.index);
      return 1;
    default: return 0;
  }
}

// The buffer is blanked before any check, so every refusal leaves blanks and not the caller's old
// text.
int32_t XDLG_GETTEXT(XDLG& D, int32_t ID, std::span<char> TEXT, OptInt CODE) {
  Target t;
  for (char& c : TEXT) c = ' ';
  if (!target(D, ID, t) || t.kind == 20) return 0;
  platform::Dialog& m = *D.MODEL;
  auto give = [&](const std::string& s) {
    XTXT_COPY(TEXT, s);
    return 1;
  };
  // The selection counts from 1, so 0 or a number past the items means that nothing can be given.
  auto selected = [&]() -> int32_t {
    int k = t.c->selected;
    if (k < 1 || k > int(t.c->items.size())) return 0;
    return give(t.c->items[std::size_t(k - 1)]);
  };
  // For kinds 7, 8, 10 and 16 the default reads the current choice (-12), whereas XDLG_SETTEXT
  // defaults to code 0 for them.
  int32_t code = CODE ? *CODE : (t.kind == 6 || t.kind == 12) ? -5 : (t.kind == 7 || t.kind == 8 || t.kind == 10 || t.kind == 16) ? -12 : -2;
  switch (code) {
    case -2: return is_button(t.kind) ? give(t.c->text) : 0;
    case -5:
      if (t.kind == 6 || t.kind == 12) return give(m.text(ID));
      return t.kind == 7 || t.kind == 8 ? selected() : 0;
    case -12:
      if (t.kind == 12) return give(m.text(ID));
      if ((t.kind == 7 && !multisel(t)) || t.kind == 8 || t.kind == 10) return selected();
      if (t.kind == 16) return give(t.c->text);
      return 0;
    default: break;
  }
  if (code < 1) return 0;
  const std::size_t n = std::size_t(code);
  switch (t.kind) {
    case 6: {
      if (!has_style(t.c->styles, "MULTILINE")) return 0;
      std::vector<std::string> ls = lines_of(t.c->text);
      // An empty line is answered like a missing one, with 0 and a blank buffer.
      if (n > ls.size() || ls[n - 1].empty()) return 0;
      return give(ls[n - 1]);
    }
    case 7: case 8: case 12: case 10: case 16:
      return n <= t.c->items.size() ? give(t.c->items[n - 1]) : 0;
    case 17: return n <= t.c->columns.size() ? give(t.c->columns[n - 1].title) : 0;
    default: return 0;
  }
}

// Sets a number chosen by CODE: a selection, value, count, limit, colour, width or exit code.
// Lists and kind 10 default to their item count (-13), the others to their value (-5).
int32_t XDLG_SETINT(XDLG& D, int32_t ID, int32_t VALUE, OptInt CODE) {
  Target t;
  if (!target(D, ID, t)) return 0;
  platform::Dialog& m = *D.MODEL;
  int32_t code = CODE ? *CODE : (is_list(t.kind) || t.kind == 10) ? -13 : -5;
  // Outside edit fields -12 means the same as -5; for kind 6 it is accepted below without changing
  // anything.
  if (code == -12 && t.kind != 6) code = -5;
  switch (code) {
    case -5:
      switch (t.kind) {
        case 6: return m.set_text(ID, std::to_string(VALUE)) ? 1 : 0;
        case 7:
          if (multisel(t)) return m.set_marked(ID, VALUE, true) ? 1 : 0;
          // Only a single-selection control of kind 7 takes 0 here; kinds 8, 10 and 12 refuse it
          // through the range test below.
          if (VALUE == 0) return m.set_int(ID, 0) ? 1 : 0;
          [[fallthrough]];
        case 8: case 12: case 10:
          if (VALUE < 1 || VALUE > int(t.c->items.size())) return 0;
          if (!m.set_int(ID, VALUE)) return 0;
          // Pages are switched only after the model has accepted the new selection.
          if (t.kind == 10) xdlg_switch_pages(D, ID);
          return 1;
        // With min 0, max 100 and page 10 the highest value is 100 - 9 = 91, so 95 becomes 91. The
        // inner max keeps the upper bound from falling below min, which std::clamp requires.
        case 11:
          // Kept within the range less the page.
          return m.set_int(ID, std::clamp(VALUE, t.c->min, std::max(t.c->min, t.c->max - std::max(t.c->page - 1, 0))))
                     ? 1 : 0;
        case 13: case 14: case 15: return m.set_int(ID, VALUE) ? 1 : 0;
        case 17: return XDLG_SETLOG(D, ID, true, VALUE);
        default: return 0;
      }
    case -12: return 1;  // the caret of an edit field: the platform's own
    case -13:
      if (is_list(t.kind) || t.kind == 10) return VALUE >= 0 && m.set_item_count(ID, VALUE) ? 1 : 0;
      // For an owner-data view the count alone defines the rows: ORDER becomes 1 to VALUE, so 3
      // gives 1, 2, 3. It must be complete before XLV_FILL runs.
      if (t.kind == 17 && t.rec && (t.rec->STYLE & 0x1000) && VALUE >= 0) {
        XLVData* lv = XLV_DATA(D, ID);
        if (!lv) return 0;
        lv->ORDER.resize(std::size_t(VALUE));
        for (int32_t k = 0; k < VALUE; ++k) lv->ORDER[std::size_t(k)] = k + 1;
        XLV_FILL(D, ID);
        return 1;
      }
      return 0;
    case -18:
      // Changes the lower limit and passes the present upper one along; for kind 13 the new limit
      // is capped at 0xFFFF.
      if (t.kind == 11 || t.kind == 14 || t.kind == 13)
        return m.set_range(ID, t.kind == 13 ? std::min(VALUE, 0xFFFF) : VALUE, t.c->max) ? 1 : 0;
      return 0;
    case -19:
      if (t.kind == 6) return 1;
      if (t.kind == 11 || t.kind == 14 || t.kind == 13)
        return m.set_range(ID, t.c->min, t.kind == 13 ? std::min(VALUE, 0xFFFF) : VALUE) ? 1 : 0;
      // Kind 15 has its lower limit fixed at 0, and so it has no case under -18.
      if (t.kind == 15) return m.set_range(ID, 0, VALUE) ? 1 : 0;
      return 0;
    case -20:
      // Only kind 11 stores a page, with negatives raised to 0; kinds 14 and 15 answer 1 and keep
      // nothing.
      if (t.kind == 11) {
        t.c->page = std::max(VALUE, 0);
        m.touch(t.index);
      }
      return t.kind == 11 || t.kind == 14 || t.kind == 15 ? 1 : 0;
    case -21:
      // Besides 24-bit colours, -1 is allowed. The value goes into the record, where XDLG_GETINT
      // reads it back, and into the model only when there is a control; for the dialog itself the
      // record is all that changes.
      if (!t.rec || VALUE < -1 || VALUE > 0xFFFFFF) return 0;
      t.rec->TEXTCOLOR = VALUE;
      if (t.c) m.set_text_color(ID, VALUE);
      return 1;
    case -22:
      if (!t.rec || VALUE < -1 || VALUE > 0xFFFFFF) return 0;
      t.rec->BRUSH = VALUE;
      if (t.c) m.set_background(ID, VALUE);
      return 1;
    case -24:
      if (t.kind != 17 || t.c->columns.empty()) return 0;
      // -1 and -2 give every column a width of 80; anything lower leaves the widths alone but
      // still returns 1.
      if (VALUE >= -2)
        for (Control::Column& k : t.c->columns) k.width = VALUE >= 0 ? VALUE : 80;
      m.touch(t.index);
      return 1;
    case -32:
      if (t.kind != 20 || D.CTLS.empty()) return 0;
      // The exit code is kept in the first entry of CTLS, the same place XDLG_GETINT takes it
      // from.
      D.CTLS[0].EXITCODE = VALUE;
      return 1;
    case -37: {
      XLVData* lv = XLV_DATA(D, ID);
      if (t.kind != 17 || !lv) return 0;
      lv->RECSIZE = VALUE;
      return 1;
    }
    default: break;
  }
  if (code < 1) return 0;
  switch (t.kind) {
    case 7:
      // Code 1 first unmarks everything, looping over a copy so that set_marked can alter the
      // marked list meanwhile. Higher codes only add a mark, so a caller building a new selection
      // has to begin with code 1.
      if (multisel(t)) {
        // The n-th selected item: the selection starts again with the first.
        if (code == 1)
          for (int k : std::vector<int>(t.c->marked)) m.set_marked(ID, k, false);
        return m.set_marked(ID, VALUE, true) ? 1 : 0;
      }
      [[fallthrough]];
    case 8: case 12:
      if (VALUE < 1 || VALUE > int(t.c->items.size())) return 0;
      return m.set_int(ID, VALUE) ? 1 : 0;
    case 10: {
      if (code > int(t.c->items.size())) return 0;
      // Each control id has its own list of page values, grown on demand up to the item count.
      // Setting code 3 on an empty list stores 0, 0, VALUE.
      std::vector<int32_t>& data = D.TABDATA[ID];
      if (int(data.size()) < code) data.resize(std::size_t(code), 0);
      data[std::size_t(code - 1)] = VALUE;
      return 1;
    }
    default: return 0;
  }
}

// Returns 1 with VALUE set, else 0. A refusal leaves VALUE as it was, except when a search for
// selected rows or items runs out, which sets it to 0.
int32_t XDLG_GETINT(XDLG& D, int32_t ID, int32_t& VALUE, OptInt CODE, int32_t* POSITION) {
  Target t;
  if (!target(D, ID, t)) return 0;
  const int32_t code = CODE ? *CODE : -5;
  auto give = [&](int32_t v) {
    VALUE = v;
    return 1;
  };
  auto selected = [&]() -> int32_t { return t.c->selected > 0 ? give(t.c->selected) : 0; };
  switch (code) {
    case -5:
      switch (t.kind) {
        case 6: {
          std::string s = trimmed(t.c->text);
          char* end = nullptr;
          long v = std::strtol(s.c_str(), &end, 10);
          // The number must use up the whole text: "12" is accepted, while "12a" and an empty
          // field return 0.
          return s.empty() || *end != '\0' ? 0 : give(int32_t(v));
        }
        case 7:
          if (multisel(t)) return t.c->marked.empty() ? 0 : give(t.c->marked.front());
          return selected();
        case 8: case 10: return selected();
        case 11: case 13: case 14: return give(t.c->value);
        default: return 0;
      }
    case -12:
      switch (t.kind) {
        case 6: return give(int32_t(t.c->text.size()));
        case 7:
          if (multisel(t)) return 0;
          [[fallthrough]];
        case 8: case 12: case 10: return selected();
        case 17: {
          // POSITION lets the caller walk the selected rows. With rows 1 and 4 selected, counting
          // from 0, a start of 0 finds row 1 and leaves 2, the next call finds row 4 and leaves 5,
          // and the third returns 0.
          int32_t from = POSITION ? *POSITION : 0;
          for (std::size_t r = std::size_t(std::max(from, 0)); r < t.c->rows.size(); ++r) {
            if (!t.c->rows[r].selected) continue;
            if (POSITION) *POSITION = int32_t(r) + 1;
            return give(t.c->rows[r].number);
          }
          VALUE = 0;
          return 0;
        }
        default: return 0;
      }
    case -13:
      if (is_list(t.kind) || t.kind == 10) return give(int32_t(t.c->items.size()));
      if (t.kind == 17) return give(int32_t(t.c->rows.size()));
      return 0;
    case -18: return t.kind == 11 || t.kind == 13 || t.kind == 14 ? give(t.c->min) : 0;
    case -20: return t.kind == 11 ? give(t.c->page) : 0;
    case -19: return t.kind == 11 || t.kind == 13 || t.kind == 14 ? give(t.c->max) : 0;
    case -21: return t.rec ? give(t.rec->TEXTCOLOR) : 0;
    // A negative BRUSH is reported as 0, unlike TEXTCOLOR, which is returned as stored.
    case -22: return t.rec ? give(t.rec->BRUSH >= 0 ? t.rec->BRUSH : 0) : 0;
    case -32: return t.kind == 20 && !D.CTLS.empty() ? give(D.CTLS[0].EXITCODE) : 0;
    case -37: {
      XLVData* lv = XLV_DATA(D, ID);
      return t.kind == 17 && lv ? give(lv->RECSIZE) : 0;
    }
    default: break;
  }
  if (code < 1) return 0;
  switch (t.kind) {
    case 7:
      if (multisel(t)) {
        // Running past the last mark returns 0, so a caller can count codes up from 1 until that
        // happens.
        if (std::size_t(code) > t.c->marked.size()) {
          VALUE = 0;
          return 0;
        }
        return give(t.c->marked[std::size_t(code - 1)]);
      }
      [[fallthrough]];
    case 8: case 12: return selected();
    case 10: {
      // Uses find and not operator[], so that reading does not create an entry for a control that
      // has none.
      auto it = D.TABDATA.find(ID);
      if (it == D.TABDATA.end() || std::size_t(code) > it->second.size()) return 0;
      return give(it->second[std::size_t(code - 1)]);
    }
    default: return 0;
  }
}

// Sets a yes/no attribute: -16 visibility, -3 enabling, -5 the check of kinds 4, 5 and 9, and a
// code from 1 the selection of that row in a kind 17 view. The dialog itself is refused.
int32_t XDLG_SETLOG(XDLG& D, int32_t ID, bool VALUE, OptInt CODE) {
  Target t;
  if (!target(D, ID, t) || !t.c) return 0;
  platform::Dialog& m = *D.MODEL;
  const int32_t code = CODE ? *CODE : -5;
  if (code == -16) return m.set_visible(ID, VALUE) ? 1 : 0;
  if (code == -3) return m.set_enabled(ID, VALUE) ? 1 : 0;
  if (code == -5) return t.kind == 4 || t.kind == 5 || t.kind == 9 ? (m.set_logical(ID, VALUE) ? 1 : 0) : 0;
  if (code >= 1 && t.kind == 17 && code <= int(t.c->rows.size())) {
    // The other rows are cleared before the new one is set, or the chosen row would lose its mark
    // as well. Deselecting touches just the one row.
    if (VALUE && t.rec && (t.rec->STYLE & 4))
      for (Control::Row& r : t.c->rows) r.selected = false;  // a single-selection view
    t.c->rows[std::size_t(code - 1)].selected = VALUE;
    m.touch(t.index);
    return 1;
  }
  return 0;
}

int32_t XDLG_GETLOG(XDLG& D, int32_t ID, bool& VALUE, OptInt CODE) {
  Target t;
  if (!target(D, ID, t) || !t.c) return 0;
  const int32_t code = CODE ? *CODE : -5;
  // The comma assigns VALUE first and then yields 1 as the result.
  if (code == -16) return VALUE = t.c->visible, 1;
  if (code == -3) return VALUE = t.c->enabled, 1;
  if (code == -5) return t.kind == 4 || t.kind == 5 || t.kind == 9 ? (VALUE = t.c->checked, 1) : 0;
  if (code >= 1 && t.kind == 17 && code <= int(t.c->rows.size()))
    return VALUE = t.c->rows[std::size_t(code - 1)].selected, 1;
  return 0;
}

int32_t XDLG_SETINTS(XDLG& D, int32_t ID, const std::vector<int32_t>& VALUES, OptInt CODE) {
  Target t;
  if (!target(D, ID, t) || !t.c) return 0;
  const int32_t code = CODE ? *CODE : -12;
  if (code == -12) {
    if (multisel(t)) {
      int32_t ok = 1;
      // Every value is tried even after one has failed, and a single failure makes the result 0.
      // The marks are added to those already there.
      for (int32_t v : VALUES) ok &= D.MODEL->set_marked(ID, v, true) ? 1 : 0;
      return ok;
    }
    if (t.kind == 17) {
      int32_t ok = 1;
      const bool single = t.rec && (t.rec->STYLE & 4);
      // A single-selection view takes only the first value, since each further row would undo the
      // one before.
      for (std::size_t k = 0; k < VALUES.size() && (!single || k == 0); ++k) ok &= XDLG_SETLOG(D, ID, true, VALUES[k]);
      return ok;
    }
    return 0;
  }
  if (code == -24 && t.kind == 17) {
    // Surplus widths or columns are ignored; a width of -1 or -2 becomes 80 and a lower one leaves
    // its column as it is.
    for (std::size_t k = 0; k < VALUES.size() && k < t.c->columns.size(); ++k)
      if (VALUES[k] >= -2) t.c->columns[k].width = VALUES[k] >= 0 ? VALUES[k] : 80;
    D.MODEL->touch(t.index);
    return 1;
  }
  return 0;
}

int32_t XDLG_GETINTS(XDLG& D, int32_t ID, std::vector<int32_t>& VALUES, OptInt CODE) {
  Target t;
  // The caller must pass an empty vector; one with contents is refused and left unchanged.
  if (!VALUES.empty() || !target(D, ID, t) || !t.c) return 0;
  const int32_t code = CODE ? *CODE : -12;
  if (code == -12) {
    if (multisel(t)) {
      VALUES.assign(t.c->marked.begin(), t.c->marked.end());
      return 1;
    }
    if (t.kind == 17) {
      for (const Control::Row& r : t.c->rows)
        if (r.selected) VALUES.push_back(r.number);
      return 1;
    }
    return 0;
  }
  if (code == -24 && t.kind == 17) {
    for (const Control::Column& k : t.c->columns) VALUES.push_back(k.width);
    return 1;
  }
  return 0;
}

int32_t XDLG_SETROW(XDLG& D, int32_t ID, std::span<const char> DATA, OptInt ROW) {
  XCTL* r = xdlg_record(D, ID);
  XLVData* lv = XLV_DATA(D, ID);
  if (!r || r->KIND != 17 || !lv) return 0;
  if (r->STYLE & 0x1000) {
    // Owner data: the view draws from the caller's records from now on.
    lv->DATA = DATA;
    XLV_FILL(D, ID);
    return 1;
  }
  // The row goes through the same transfer call that fills the caller's buffer in XDLG_GETROW, so
  // the read-only input is copied into a writable one. A missing ROW is passed as 0.
  std::vector<char> copy(DATA.begin(), DATA.end());
  return XLV_TRANSFER(D, ID, ROW.value_or(0), copy, XLV_WRITE);
}

int32_t XDLG_GETROW(XDLG& D, int32_t ID, std::span<char> DATA, int32_t ROW) {
  XCTL* r = xdlg_record(D, ID);
  // Reading needs a definite row from 1 up, whereas writing may leave the row out.
  if (!r || r->KIND != 17 || ROW < 1) return 0;
  return XLV_TRANSFER(D, ID, ROW, DATA, XLV_READ);
}
