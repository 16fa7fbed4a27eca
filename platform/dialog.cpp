/*
 * Turns the text of a dialog template into a live model of controls and passes events between the
 * program and the backend showing it. Parsing fills a DialogTemplate, init scales it to pixels and
 * makes the controls, and callbacks are attached after that because init drops earlier ones. Calls
 * from the program go through the setters, which notify the view and run no callback; calls from
 * the backend go through the user_* methods, which check the control, store the value, record the
 * action and run the callback. The control list and the three callback lists share one index and
 * must change together.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "platform/resources.h"
#include "platform/ui.h"

namespace platform {

namespace {

// The cast matters because std::toupper is undefined for negative values, which a plain char above
// 127 may have.
std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Ties a kind's word in a CONTROL line to its enum value. Names must be upper case, since the
// parser compares them with an upper-cased word; a kind without an entry here cannot be used in a
// template.
struct KindName {
  const char* name;
  ControlKind kind;
};
const KindName KINDS[] = {
    {"STATIC", ControlKind::Static},         {"EDIT", ControlKind::Edit},
    {"PUSHBUTTON", ControlKind::PushButton}, {"DEFPUSHBUTTON", ControlKind::DefPushButton},
    {"CHECKBOX", ControlKind::CheckBox},     {"RADIOBUTTON", ControlKind::RadioButton},
    {"GROUPBOX", ControlKind::GroupBox},     {"LISTBOX", ControlKind::ListBox},
    {"COMBOBOX", ControlKind::ComboBox},     {"PICTURE", ControlKind::Picture},
    {"SCROLLBAR", ControlKind::ScrollBar},   {"TRACKBAR", ControlKind::TrackBar},
    {"SPIN", ControlKind::Spin},             {"PROGRESS", ControlKind::Progress},
    {"TAB", ControlKind::Tab},               {"STATUSBAR", ControlKind::StatusBar},
    {"LISTVIEW", ControlKind::ListView},
};

// Splits one template line into words; a quoted text is one word, unquoted, and
// its position in the list is marked in quoted.
bool split_line(std::string_view line, std::vector<std::string>& words, std::vector<bool>& quoted,
                std::string& error) {
  // words and quoted grow in step, so quoted[n] describes words[n]. Quotes count only at the start
  // of a word: ab"c d" gives the two words ab"c and d", while "a"b gives a and b.
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '"') {
      std::string w;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i];
        if (d == '"') {
          // A doubled quote has to be tested before the closing one, otherwise "say ""hi""" would
          // end after the blank that follows say.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            w += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        // A backslash before any other character is kept as it stands, so "a\b" remains three
        // characters.
        if (d == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == '\\')) {
          w += line[i + 1] == 'n' ? '\n' : '\\';
          i += 2;
          continue;
        }
        w += d;
        ++i;
      }
      if (!closed) {
        error = "unclosed text";
        return false;
      }
      // An empty quoted text is still pushed as a word, which keeps the later fields of a CONTROL
      // line in their places.
      words.push_back(w);
      quoted.push_back(true);
      continue;
    }
    // A carriage return ends a word like a blank does, so files with CR LF line ends read the same
    // as those with LF.
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    words.emplace_back(line.substr(i, j - i));
    quoted.push_back(false);
    i = j;
  }
  return true;
}

// Accepts an optional sign and decimal digits up to 1000000 in size; a lone sign, an empty word or
// any trailing character fails. v is written on success only.
bool to_int(const std::string& s, int& v) {
  if (s.empty()) return false;
  std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  long r = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    r = r * 10 + (s[i] - '0');
    // Testing after each digit keeps r small enough that the next multiplication by 10 cannot
    // overflow, however long the word is.
    if (r > 1000000) return false;
  }
  v = int(s[0] == '-' ? -r : r);
  return true;
}

// MulDiv of the window system: a * b / c rounded to the nearest, halves away from 0.
int mul_div(int a, int b, int c) {
  // The product is formed in 64 bits, and c must be positive. 70 * 13 / 8 is 113.75 and gives (910
  // + 4) / 8 = 114; -3 * 6 / 4 is -4.5 and gives -((18 + 2) / 4) = -5.
  long long p = (long long)a * b;
  long long q = p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
  return int(q);
}

// These kinds keep their state in selected, counted from 1, so set_int and get_int read and write
// that field instead of value.
bool is_list(ControlKind k) {
  return k == ControlKind::ListBox || k == ControlKind::ComboBox || k == ControlKind::Tab ||
         k == ControlKind::StatusBar;
}
bool is_button(ControlKind k) { return k == ControlKind::PushButton || k == ControlKind::DefPushButton; }
bool is_check(ControlKind k) { return k == ControlKind::CheckBox || k == ControlKind::RadioButton; }
// Kinds whose state is a position in a range. user_set_int accepts them except Progress, which the
// user cannot move.
bool is_bar(ControlKind k) {
  return k == ControlKind::ScrollBar || k == ControlKind::TrackBar || k == ControlKind::Spin ||
         k == ControlKind::Progress;
}

}  // namespace

// The match is exact and case-sensitive. The parser upper-cases style words, so word must be upper
// case, and so must the styles of a control passed to add_control.
bool has_style(const std::vector<std::string>& styles, std::string_view word) {
  return std::find(styles.begin(), styles.end(), word) != styles.end();
}

bool parse_dialog_template(std::string_view text, DialogTemplate& out, std::string& error) {
  // Statements are collected in a local template and copied to out at the very end, so a failed
  // parse leaves the caller's template untouched.
  DialogTemplate t;
  bool have_id = false, have_size = false;
  int line_no = 0;
  std::size_t pos = 0;
  // The <= lets an empty last line through and still ends the loop: at the last line nl becomes
  // text.size(), and pos then goes one past it.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++line_no;
    std::vector<std::string> w;
    std::vector<bool> q;
    std::string why;
    // Returns false so that a faulty statement can set the message and leave the parser in one
    // return.
    auto fail = [&](const std::string& reason) {
      error = "line " + std::to_string(line_no) + ": " + reason;
      return false;
    };
    if (!split_line(line, w, q, why)) return fail(why);
    // The test for an empty list must come first, as q[0] and w[0] do not exist on a blank line.
    // Blanks may stand before the #, but a # later in a line is an ordinary word.
    if (w.empty() || (!q[0] && w[0][0] == '#')) continue;
    std::string key = upper(w[0]);
    if (key == "DIALOG") {
      if (w.size() != 2 || !to_int(w[1], t.id)) return fail("DIALOG needs a number");
      have_id = true;
    } else if (key == "SIZE" || key == "POSITION") {
      int a, b;
      if (w.size() != 3 || !to_int(w[1], a) || !to_int(w[2], b)) return fail(key + " needs two numbers");
      if (key == "SIZE") {
        // Only the size has to be positive; POSITION shares this branch and may be negative.
        if (a <= 0 || b <= 0) return fail("SIZE must be positive");
        t.cx = a, t.cy = b;
        have_size = true;
      } else {
        t.x = a, t.y = b;
        t.positioned = true;
      }
    } else if (key == "CAPTION") {
      if (w.size() != 2 || !q[1]) return fail("CAPTION needs a quoted text");
      t.caption = w[1];
    } else if (key == "FONT") {
      if (w.size() != 3 || !to_int(w[1], t.font_size) || t.font_size <= 0 || !q[2])
        return fail("FONT needs a size and a quoted face");
      t.font = w[2];
    } else if (key == "STYLE") {
      for (std::size_t i = 1; i < w.size(); ++i) t.styles.push_back(upper(w[i]));
    } else if (key == "CONTROL") {
      // Eight words are the keyword and seven fields; whatever follows is taken as styles. The
      // text must be quoted even when empty, so a forgotten text is reported instead of shifting
      // the numbers.
      if (w.size() < 8 || !q[3]) return fail("CONTROL needs kind, id, \"text\", x, y, width, height");
      ControlTemplate c;
      std::string kind = upper(w[1]);
      bool known = false;
      for (const KindName& k : KINDS)
        if (kind == k.name) c.kind = k.kind, known = true;
      if (!known) return fail("unknown control kind " + w[1]);
      if (!to_int(w[2], c.id)) return fail("bad control id");
      c.text = w[3];
      // Negative positions are allowed and negative sizes are not; a size of 0 passes.
      if (!to_int(w[4], c.x) || !to_int(w[5], c.y) || !to_int(w[6], c.cx) || !to_int(w[7], c.cy) ||
          c.cx < 0 || c.cy < 0)
        return fail("bad control place or size");
      for (std::size_t i = 8; i < w.size(); ++i) c.styles.push_back(upper(w[i]));
      t.controls.push_back(c);
    } else if (key == "ITEM") {
      int id;
      if (w.size() != 3 || !to_int(w[1], id) || !q[2]) return fail("ITEM needs a control id and a quoted text");
      // The id is not looked up among the controls, so an ITEM line may also stand before its
      // CONTROL line. Entries keep the order of the file.
      t.items.emplace_back(id, w[2]);
    } else {
      return fail("unknown statement " + w[0]);
    }
  }
  if (!have_id) {
    error = "no DIALOG statement";
    return false;
  }
  if (!have_size) {
    error = "no SIZE statement";
    return false;
  }
  out = t;
  return true;
}

// Returns false for a missing resource, a parse error or a number that differs from the file
// name's. The parser's message is dropped here; call parse_dialog_template directly to see it. In
// the last case t has already been filled.
bool load_dialog_template(int id, DialogTemplate& t) {
  bool found = false;
  std::string_view bytes = find_resource("dlg" + std::to_string(id) + ".dlg", found);
  if (!found) return false;
  std::string error;
  if (!parse_dialog_template(bytes, t, error)) return false;
  return t.id == id;
}

namespace {
// Atomic so that one thread can set the source while another is building a dialog.
std::atomic<BaseUnitsSource> base_units_source{nullptr};
}

void set_base_units_source(BaseUnitsSource source) { base_units_source = source; }

BaseUnits dialog_base_units(std::string_view font, int points) {
  BaseUnits b{6, 13};
  // The pointer is loaded once, so the one tested is the one called even if the source is replaced
  // meanwhile. Units from the source are used as given, without the scaling below.
  if (BaseUnitsSource s = base_units_source.load(); s && s(font, points, b)) return b;
  if (upper(font) == "COURIER") b.x = 8;
  // At 10 points the 6 x 13 units become 7.5 and 16.25, rounded to 8 x 16. A point size of 0 or
  // less leaves them unscaled.
  if (points != 8 && points > 0) {
    b.x = mul_div(b.x, points, 8);
    b.y = mul_div(b.y, points, 8);
  }
  return b;
}

int dlu_to_px_x(int units, BaseUnits b) { return mul_div(units, b.x, 4); }
int dlu_to_px_y(int units, BaseUnits b) { return mul_div(units, b.y, 8); }

bool bitmap_size(std::string_view bytes, int& w, int& h) {
  // 26 bytes are needed because the height field starts at byte 22 and is four bytes long.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  auto le32 = [&](std::size_t at) {
    uint32_t v = 0;
    // Bytes are taken from the highest down, as the file stores the lowest first: 2C 01 00 00
    // gives 0x12C, which is 300. The cast stops bytes above 127 from being sign-extended into the
    // other bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return int32_t(v);
  };
  w = le32(18);
  h = le32(22);
  if (h < 0) h = -h;  // rows stored top-down
  return w > 0 && h > 0;
}

std::string bitmap_resource_name(std::string_view number) { return "bmp" + std::string(number) + ".bmp"; }

// ---- The model ----------------------------------------------------------------

bool Dialog::init(int id) {
  DialogTemplate t;
  if (!load_dialog_template(id, t)) {
    release();
    return false;
  }
  return init(t);
}

bool Dialog::init(const DialogTemplate& t) {
  // Everything from the previous template goes first, callbacks included. Handlers, on_create and
  // on_cancel among them, therefore have to be attached after init.
  release();
  t_ = t;
  // Has to be known before any conversion below, since the window and all the controls are scaled
  // by these units.
  base_ = dialog_base_units(t.font, t.font_size);
  win_.x = t.positioned ? dlu_to_px_x(t.x, base_) : 0;
  win_.y = t.positioned ? dlu_to_px_y(t.y, base_) : 0;
  win_.w = dlu_to_px_x(t.cx, base_);
  // With SIZE 187 70 and units of 8 x 13 the client area is 374 x 114 pixels, and the window
  // becomes 374 x 136 with the caption bar.
  win_.h = dlu_to_px_y(t.cy, base_) + CAPTION_HEIGHT;
  for (const ControlTemplate& ct : t.controls) {
    Control c;
    c.kind = ct.kind;
    c.id = ct.id;
    c.styles = ct.styles;
    c.text = ct.text;
    c.enabled = !has_style(ct.styles, "DISABLED");
    c.visible = !has_style(ct.styles, "HIDDEN");
    c.rect = {dlu_to_px_x(ct.x, base_), dlu_to_px_y(ct.y, base_), dlu_to_px_x(ct.cx, base_),
              dlu_to_px_y(ct.cy, base_)};
    // The text names the bitmap, whose pixel size replaces the scaled template size. If the
    // resource is missing or its header cannot be read, the template size stays.
    if (ct.kind == ControlKind::Picture) {
      bool found = false;
      std::string_view bmp = find_resource(bitmap_resource_name(ct.text), found);
      int bw, bh;
      if (found && bitmap_size(bmp, bw, bh)) c.rect.w = bw, c.rect.h = bh;
    }
    c_.push_back(c);
  }
  // One empty slot per control, so that a callback can be stored and looked up by the control's
  // index without further checks.
  click_.assign(c_.size(), nullptr);
  change_.assign(c_.size(), nullptr);
  focus_.assign(c_.size(), nullptr);
  loaded_ = true;
  return true;
}

void Dialog::release() {
  loaded_ = false;
  t_ = DialogTemplate();
  c_.clear();
  click_.clear();
  change_.clear();
  focus_.clear();
  create_ = nullptr;
  cancel_ = nullptr;
  action_ = None;
  win_ = Rect();
  view_ = nullptr;
  running_ = false;
  result_ = 0;
}

// When several controls share an id, the first one is found; the others can be reached by index
// alone.
int Dialog::index_of(int id) const {
  for (std::size_t i = 0; i < c_.size(); ++i)
    if (c_[i].id == id) return int(i);
  return -1;
}

// The pointer goes into c_ and is good only until controls are added, removed or reloaded.
Control* Dialog::find(int id) {
  int i = index_of(id);
  return i < 0 ? nullptr : &c_[std::size_t(i)];
}
const Control* Dialog::find(int id) const {
  int i = index_of(id);
  return i < 0 ? nullptr : &c_[std::size_t(i)];
}

// The index comes from the pointer's distance to the start of c_, so c must point into that vector
// and not at a copy. Without a running view there is nobody to tell.
void Dialog::changed(const Control* c) {
  if (view_) view_->control_changed(int(c - c_.data()));
}

bool Dialog::set_text(int id, std::string_view text) {
  Control* c = find(id);
  if (!c) return false;
  c->text = std::string(text);
  changed(c);
  return true;
}

void Dialog::set_text_at(int index, std::string_view text) {
  if (index < 0 || index >= count()) return;
  c_[std::size_t(index)].text = std::string(text);
  changed(&c_[std::size_t(index)]);
}

std::string Dialog::text(int id) const {
  const Control* c = find(id);
  if (!c) return {};
  // For these two kinds the result is the chosen entry and the control's own text is ignored;
  // without a valid selection it is empty.
  if (c->kind == ControlKind::ListBox || c->kind == ControlKind::Tab) {
    if (c->selected >= 1 && c->selected <= int(c->items.size())) return c->items[std::size_t(c->selected - 1)];
    return {};
  }
  return c->text;
}

bool Dialog::set_int(int id, int value) {
  Control* c = find(id);
  if (!c) return false;
  if (is_list(c->kind)) {
    // A number outside the list clears the selection instead of being clamped: with 5 entries, 6
    // gives 0. A combo box then keeps the text of its field.
    c->selected = (value >= 1 && value <= int(c->items.size())) ? value : 0;
    if (c->kind == ControlKind::ComboBox && c->selected > 0) c->text = c->items[std::size_t(c->selected - 1)];
  } else if (is_check(c->kind)) {
    c->checked = value != 0;
    if (c->checked) uncheck_group(int(c - c_.data()));
  } else {
    // min and max may be given in either order, while std::clamp needs the lower bound first. The
    // range starts as 0 to 100, so set_range must come before a larger position: 150 would be
    // stored as 100.
    c->value = std::clamp(value, std::min(c->min, c->max), std::max(c->min, c->max));
  }
  changed(c);
  return true;
}

int Dialog::get_int(int id) const {
  const Control* c = find(id);
  if (!c) return 0;
  if (is_list(c->kind)) return c->selected;
  if (is_check(c->kind)) return c->checked ? 1 : 0;
  return c->value;
}

bool Dialog::set_logical(int id, bool value) { return set_int(id, value ? 1 : 0); }

bool Dialog::get_logical(int id) const { return get_int(id) != 0; }

bool Dialog::set_item(int id, int k, std::string_view text) {
  Control* c = find(id);
  if (!c || k < 0) return false;
  if (k == 0) {
    c->items.emplace_back(text);
  } else {
    // Setting entry 5 of a list of 3 grows it to 5, leaving entry 4 blank.
    if (int(c->items.size()) < k) c->items.resize(std::size_t(k));
    c->items[std::size_t(k - 1)] = std::string(text);
    // The field of a combo box holds a copy of the chosen entry, so replacing that entry must
    // refresh the copy.
    if (c->kind == ControlKind::ComboBox && c->selected == k) c->text = std::string(text);
  }
  changed(c);
  return true;
}

std::string Dialog::item(int id, int k) const {
  const Control* c = find(id);
  if (!c || k < 1 || k > int(c->items.size())) return {};
  return c->items[std::size_t(k - 1)];
}

bool Dialog::set_item_count(int id, int n) {
  Control* c = find(id);
  if (!c || n < 0) return false;
  c->items.resize(std::size_t(n));
  // A selection on an entry that was cut off becomes none: entry 5 chosen and n = 3 gives 0.
  if (c->selected > n) c->selected = 0;
  changed(c);
  return true;
}

int Dialog::item_count(int id) const {
  const Control* c = find(id);
  return c ? int(c->items.size()) : 0;
}

bool Dialog::set_range(int id, int lo, int hi) {
  Control* c = find(id);
  if (!c) return false;
  c->min = lo;
  c->max = hi;
  // Pulls the present position into the new range, so value stays within it without another
  // set_int.
  c->value = std::clamp(c->value, std::min(lo, hi), std::max(lo, hi));
  changed(c);
  return true;
}

bool Dialog::set_enabled(int id, bool on) {
  Control* c = find(id);
  if (!c) return false;
  c->enabled = on;
  changed(c);
  return true;
}

bool Dialog::enabled(int id) const {
  const Control* c = find(id);
  return c && c->enabled;
}

bool Dialog::set_visible(int id, bool on) {
  Control* c = find(id);
  if (!c) return false;
  c->visible = on;
  changed(c);
  return true;
}

bool Dialog::visible(int id) const {
  const Control* c = find(id);
  return c && c->visible;
}

bool Dialog::set_background(int id, int colour) {
  Control* c = find(id);
  if (!c) return false;
  // Colours are 24-bit; any value outside that range means the usual colour, not just -1.
  c->background = (colour >= 0 && colour <= 0xFFFFFF) ? colour : -1;
  changed(c);
  return true;
}

Rect Dialog::client_rect() const { return {win_.x, win_.y + CAPTION_HEIGHT, win_.w, win_.h - CAPTION_HEIGHT}; }

// index must be valid, as control() does not check it. With the window at y 100, a control at
// client y 10 lies at screen y 100 + 22 + 10 = 132.
Rect Dialog::screen_rect(int index) const {
  Rect r = control(index).rect;
  Rect cl = client_rect();
  r.x += cl.x;
  r.y += cl.y;
  return r;
}

void Dialog::move_window(Rect r) {
  // Keeps room for the caption bar, so the height given by client_rect never becomes negative.
  if (r.h < CAPTION_HEIGHT) r.h = CAPTION_HEIGHT;
  if (r.w < 0) r.w = 0;
  win_ = r;
  if (view_) view_->window_moved();
}

void Dialog::move_control(int index, Rect client) {
  if (index < 0 || index >= count()) return;
  c_[std::size_t(index)].rect = client;
  if (view_) view_->control_changed(index);
}

// The callback is stored under the control's index, not its id, so it belongs to the first control
// with that id. Returns false when there is none; an empty f removes the handler.
bool Dialog::on_click(int id, DialogCallback f) {
  int i = index_of(id);
  if (i < 0) return false;
  click_[std::size_t(i)] = std::move(f);
  return true;
}

bool Dialog::on_change(int id, DialogCallback f) {
  int i = index_of(id);
  if (i < 0) return false;
  change_[std::size_t(i)] = std::move(f);
  return true;
}

bool Dialog::on_focus(int id, DialogCallback f) {
  int i = index_of(id);
  if (i < 0) return false;
  focus_[std::size_t(i)] = std::move(f);
  return true;
}

int Dialog::run() {
  if (!loaded_) return -1;
  return ui().run_dialog(*this);
}

void Dialog::end(int result) {
  // A run ends once: a second call, or one made outside a run, changes neither the result nor
  // notifies the view.
  if (!running_) return;
  running_ = false;
  result_ = result;
  if (view_) view_->ended(result);
}

void Dialog::begin_run(DialogView* view) {
  // The view and the running flag are set before on_create is called, so that callback can already
  // change controls on screen or call end().
  view_ = view;
  running_ = true;
  result_ = 0;
  if (create_) create_(*this, 0);
}

// result_ is left alone, so result() can still be read after the run until the next begin_run or
// release.
void Dialog::finish_run() {
  running_ = false;
  view_ = nullptr;
}

// A checked radio button unchecks the others of its group: the radio buttons next
// to it in creation order, up to a control of another kind or one marked GROUP.
void Dialog::uncheck_group(int index) {
  Control& me = c_[std::size_t(index)];
  if (me.kind != ControlKind::RadioButton) return;
  // Walks back to the start of the group. With radio buttons A (GROUP), B, C (GROUP), D and B
  // checked, it stops at A; the loop below then clears A if needed and breaks at C.
  int first = index;
  while (first > 0 && !has_style(c_[std::size_t(first)].styles, "GROUP") &&
         c_[std::size_t(first - 1)].kind == ControlKind::RadioButton)
    --first;
  for (int i = first; i < count() && c_[std::size_t(i)].kind == ControlKind::RadioButton; ++i) {
    // The first button may itself carry GROUP, so the mark ends the group only on later ones.
    if (i > first && has_style(c_[std::size_t(i)].styles, "GROUP")) break;
    if (i != index && c_[std::size_t(i)].checked) {
      c_[std::size_t(i)].checked = false;
      if (view_) view_->control_changed(i);
    }
  }
}

// Like the other user_* methods, this does not report the control itself to the view, because the
// action came from there. Only edit fields and combo boxes with DROPDOWN can be typed into.
bool Dialog::user_set_text(int index, std::string_view text) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible) return false;
  if (c.kind != ControlKind::Edit && !(c.kind == ControlKind::ComboBox && has_style(c.styles, "DROPDOWN")))
    return false;
  if (has_style(c.styles, "READONLY")) return false;
  c.text = std::string(text);
  // The id and the callback are copied before the call: a handler may add or remove controls or
  // replace itself, which would invalidate c or destroy the function while it runs.
  int id = c.id;
  action_ = Text;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_select(int index, int k) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  // Unlike set_int, an entry number out of range is refused, so the user cannot clear a selection
  // with 0.
  if (!c.enabled || !c.visible || !is_list(c.kind) || k < 1 || k > int(c.items.size())) return false;
  c.selected = k;
  if (c.kind == ControlKind::ComboBox) c.text = c.items[std::size_t(k - 1)];
  // A multiple-selection list: a click takes the entry into the selection or out.
  if (c.kind == ControlKind::ListBox && has_style(c.styles, "MULTIPLESEL")) {
    // marked stays sorted and free of duplicates: with 2 and 5 marked, a click on 4 gives 2, 4, 5
    // and another click on 5 gives 2, 4. selected still records the entry clicked last.
    auto it = std::lower_bound(c.marked.begin(), c.marked.end(), k);
    if (it != c.marked.end() && *it == k) c.marked.erase(it);
    else c.marked.insert(it, k);
  }
  int id = c.id;
  action_ = Select;
  detail_ = k;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_set_int(int index, int value) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible) return false;
  // Lists and checks are handed on so that their own rules and callbacks apply. A check box or
  // radio button thus runs its click callback, not the change callback.
  if (is_list(c.kind)) return user_select(index, value);
  if (is_check(c.kind)) return user_set_checked(index, value != 0);
  if (!is_bar(c.kind) || c.kind == ControlKind::Progress) return false;
  c.value = std::clamp(value, std::min(c.min, c.max), std::max(c.min, c.max));
  int id = c.id;
  action_ = Value;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_set_checked(int index, bool on) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible || !is_check(c.kind)) return false;
  if (c.kind == ControlKind::RadioButton) on = true;  // a click never clears a radio button
  c.checked = on;
  int id = c.id;
  // The rest of the group is cleared before the callback, which then finds a single checked
  // button. The view is told about those others, as it did not change them itself.
  if (on) uncheck_group(index);
  action_ = Check;
  if (DialogCallback f = click_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_press(int index) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible || !is_button(c.kind)) return false;
  int id = c.id;
  action_ = Press;
  // With a callback the dialog stays open unless the callback calls end(); without one the
  // button's id becomes the result.
  if (DialogCallback f = click_[std::size_t(index)])
    f(*this, id);
  else
    end(id);
  return true;
}

void Dialog::user_cancel() {
  // A cancel callback replaces the ending altogether, so it has to call end() itself if the dialog
  // is to close.
  if (cancel_) {
    action_ = Press;
    cancel_(*this, IDCANCEL);
    return;
  }
  end(IDCANCEL);
}

bool Dialog::user_pick_row(int index, int r) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible || c.kind != ControlKind::ListView || r < 1 || r > int(c.rows.size())) return false;
  // Exactly one row stays selected, whatever the program had marked before. Rows count from 1 and
  // the vector from 0, hence the + 1.
  for (std::size_t i = 0; i < c.rows.size(); ++i) c.rows[i].selected = int(i) + 1 == r;
  action_ = Row;
  detail_ = r;
  int id = c.id;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_click_header(int index, int k) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible || c.kind != ControlKind::ListView || k < 1 || k > int(c.columns.size()))
    return false;
  // Neither the rows nor sort_column change here; sorting is up to the change callback, which
  // reads the column from user_detail().
  action_ = Header;
  detail_ = k;
  int id = c.id;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_focus(int index, bool gained) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  // A disabled or hidden control reports neither gaining nor losing the focus.
  if (!c.enabled || !c.visible) return false;
  action_ = gained ? FocusIn : FocusOut;
  int id = c.id;
  if (DialogCallback f = focus_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::user_double_click(int index, int k) {
  if (index < 0 || index >= count()) return false;
  Control& c = c_[std::size_t(index)];
  if (!c.enabled || !c.visible) return false;
  if (c.kind == ControlKind::ListView) {
    if (k < 1 || k > int(c.rows.size())) return false;
    for (std::size_t i = 0; i < c.rows.size(); ++i) c.rows[i].selected = int(i) + 1 == k;
  } else if (c.kind == ControlKind::ListBox || c.kind == ControlKind::ComboBox) {
    // The entry is chosen before the callback runs, so a handler can read it with get_int or text.
    // The marks of a multiple-selection list are not toggled.
    if (k < 1 || k > int(c.items.size())) return false;
    c.selected = k;
    if (c.kind == ControlKind::ComboBox) c.text = c.items[std::size_t(k - 1)];
  } else {
    return false;
  }
  action_ = DoubleClick;
  detail_ = k;
  int id = c.id;
  if (DialogCallback f = change_[std::size_t(index)]) f(*this, id);
  return true;
}

bool Dialog::set_text_color(int id, int colour) {
  Control* c = find(id);
  if (!c) return false;
  c->text_color = (colour >= 0 && colour <= 0xFFFFFF) ? colour : -1;
  changed(c);
  return true;
}

bool Dialog::set_font(int id, const Control::Font& f) {
  Control* c = find(id);
  if (!c) return false;
  c->font = f;
  changed(c);
  return true;
}

bool Dialog::set_marked(int id, int k, bool on) {
  Control* c = find(id);
  if (!c || c->kind != ControlKind::ListBox || k < 1 || k > int(c->items.size())) return false;
  // lower_bound gives both the entry's place if it is marked and the spot to insert it if not,
  // which keeps marked ascending. Marking an entry twice changes nothing, and selected is not
  // affected.
  auto it = std::lower_bound(c->marked.begin(), c->marked.end(), k);
  bool there = it != c->marked.end() && *it == k;
  if (on && !there) c->marked.insert(it, k);
  if (!on && there) c->marked.erase(it);
  changed(c);
  return true;
}

void Dialog::set_caption(std::string_view text) {
  // The caption lives in the dialog's copy of the template, so templ() shows the new text too,
  // until the next init replaces it.
  t_.caption = std::string(text);
  if (view_) view_->caption_changed();
}

// The control is taken as it is: its rectangle must already be in pixels, and a picture does not
// get its bitmap's size as in init. Growing the list may move the controls, so references from
// control() must be fetched again.
int Dialog::add_control(const Control& c) {
  if (!loaded_) return -1;
  c_.push_back(c);
  click_.push_back(nullptr);
  change_.push_back(nullptr);
  focus_.push_back(nullptr);
  if (view_) view_->controls_changed();
  return count() - 1;
}

bool Dialog::remove_control(int index) {
  if (index < 0 || index >= count()) return false;
  c_.erase(c_.begin() + index);
  click_.erase(click_.begin() + index);
  change_.erase(change_.begin() + index);
  focus_.erase(focus_.begin() + index);
  // The view is told after all four lists have been shortened, so it finds controls and callbacks
  // in step. Indices kept elsewhere for later controls are now one too high.
  if (view_) view_->controls_changed();
  return true;
}

// Needed after writing through control(index), since such a write bypasses the setters and the
// view would not hear of it. An index out of range is ignored.
void Dialog::touch(int index) {
  if (index >= 0 && index < count()) changed(&c_[std::size_t(index)]);
}

}  // namespace platform
