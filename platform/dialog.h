#pragma once
// The dialog binding service: a dialog is a plain model built from a template of the
// resources folder (controls with id, kind, text, place and size in dialog units,
// styles), holding the controls' values and the callbacks the program attaches. A
// backend (platform/qt, platform/script) shows the model while it runs modally and
// turns the user's actions into the model's user_* calls.
//
// Template files (resources/dlg<id>.dlg), one statement a line; "#" starts a comment
// line; words are separated by blanks; texts are in double quotes, with "" for a
// quote, \n for a line feed and \\ for a backslash:
//   DIALOG 175                   the template number (must match the file name)
//   SIZE 187 70                  client area in dialog units
//   POSITION 100 100             optional: top-left corner, dialog units
//   CAPTION "text"               optional: caption bar text
//   FONT 8 "Courier"             point size and face of the dialog's font
//   STYLE MODALFRAME CAPTION     optional: SYSMENU adds the close box
//   CONTROL kind id "text" x y width height [style ...]
// Control kinds: STATIC EDIT PUSHBUTTON DEFPUSHBUTTON CHECKBOX RADIOBUTTON GROUPBOX
// LISTBOX COMBOBOX PICTURE SCROLLBAR TRACKBAR SPIN PROGRESS TAB STATUSBAR LISTVIEW.
// Controls are created in the order of the file. A list's initial entries follow as
//   ITEM id "text"               appended to list or combo box id when the dialog is
//                                made by the toolkit (wintoolkit/xdlg.h)
// Control styles in use: BORDER, AUTOHSCROLL, VSCROLL, MULTIPLESEL (list box),
// MULTILINE, READONLY, DISABLED, HIDDEN, GROUP (starts a new group of radio buttons),
// DROPDOWN (combo box with an edit field; without it a combo box is a drop-down list),
// VERTICAL (scroll and track bars), CENTER, RIGHT (static texts). A PICTURE's text is
// the number of its bitmap, found as the resource bmp<number>.bmp; like the window
// system's bitmap statics it takes the size of its bitmap.
//
// Dialog units to pixels, as the window system maps them: x pixels = x units times
// the font's base width / 4, y pixels = y units times the font's base height / 8,
// each rounded to the nearest pixel. Base units: "Courier" 8 x 13 (its raster face
// has no size below 10 points at 96 dpi), "MS Shell Dlg", "MS Sans Serif" and every
// other face 6 x 13 at 8 points; for other point sizes both are scaled by size / 8.
// A backend that shows dialogs in real fonts gives the base units of the font it
// shows a template in (set_base_units_source); the figures above stand when none is
// given (the scripted backend).
// The dialog window is its client area plus a caption bar of CAPTION_HEIGHT pixels on
// top and no side border; layouts that compare the window's and the controls' screen
// rectangles rely on that offset.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ControlKind {
  Static, Edit, PushButton, DefPushButton, CheckBox, RadioButton, GroupBox,
  ListBox, ComboBox, Picture, ScrollBar, TrackBar, Spin, Progress, Tab, StatusBar, ListView,
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::vector<std::string> styles;   // upper-case words
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  std::string font = "MS Shell Dlg";
  int font_size = 8;
  bool positioned = false;
  int x = 0, y = 0;    // dialog units, when positioned
  int cx = 0, cy = 0;  // client area, dialog units
  std::vector<std::string> styles;
  std::vector<ControlTemplate> controls;
  std::vector<std::pair<int, std::string>> items;  // ITEM lines: control id, text
};

bool has_style(const std::vector<std::string>& styles, std::string_view word);

// Reads a template from its text; on a fault false, with the line and the reason.
bool parse_dialog_template(std::string_view text, DialogTemplate& t, std::string& error);
// Template number id from the resources compiled into the program (dlg<id>.dlg).
bool load_dialog_template(int id, DialogTemplate& t);

inline constexpr int CAPTION_HEIGHT = 22;

struct BaseUnits {
  int x = 6, y = 13;
};
BaseUnits dialog_base_units(std::string_view font, int points);
// The base units of the font a backend shows face and points in, false where it
// cannot tell; nullptr goes back to the fixed figures.
using BaseUnitsSource = bool (*)(std::string_view font, int points, BaseUnits& units);
void set_base_units_source(BaseUnitsSource source);
int dlu_to_px_x(int units, BaseUnits b);
int dlu_to_px_y(int units, BaseUnits b);

// Width and height in pixels of a bitmap file held in memory; false when the bytes
// are not a bitmap file.
bool bitmap_size(std::string_view bytes, int& w, int& h);
// Resource name of bitmap number text ("111" gives "bmp111.bmp").
std::string bitmap_resource_name(std::string_view number);

// A control's values while the dialog lives.
struct Control {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::vector<std::string> styles;
  std::string text;
  std::vector<std::string> items;  // list box, combo box, tab: entries
  int selected = 0;                // list box, combo box, tab: entry from 1, 0 none
  int value = 0;                   // scroll bar, track bar, spin, progress: position
  int min = 0, max = 100;          // their range
  int page = 0;                    // scroll bar: the page size
  bool checked = false;            // check box, radio button
  bool enabled = true;
  bool visible = true;
  int background = -1;  // 0x00BBGGRR, or -1 for the usual colour
  Rect rect;            // pixels, in the dialog's client area
  int text_color = -1;  // 0x00BBGGRR, or -1 for the usual colour
  // A font of the control's own (face empty: the platform's choice); height in
  // pixels, 0 for the dialog's font.
  struct Font {
    std::string face;
    int height = 0, width = 0, weight = 400;
    bool italic = false, underline = false;
    friend bool operator==(const Font&, const Font&) = default;
  };
  Font font;
  std::vector<int> marked;  // list box with MULTIPLESEL: the selected entries, ascending
  // List view: column titles, alignment (true right), rows of cell texts, each row's
  // record number (from 1), image (from 1, 0 none) and selection; the sorted column
  // (from 1, 0 none) and its header arrow (0 up, 1 down).
  struct Column {
    std::string title;
    bool right = false;
    int width = 80;
    int data = 0;  // the program's value kept with the header
    int image = 0;
  };
  std::vector<Column> columns;
  struct Row {
    std::vector<std::string> cells;
    int number = 0, image = 0;
    bool selected = false;
  };
  std::vector<Row> rows;
  int sort_column = 0;
};

class Dialog;
using DialogCallback = std::function<void(Dialog&, int id)>;

// A backend's window showing a running model; the model tells it what changed.
class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void control_changed(int index) = 0;  // values, state or place of a control
  virtual void window_moved() = 0;              // the dialog's rectangle
  virtual void ended(int result) = 0;           // end() was called
  virtual void controls_changed() {}            // controls were added or removed
  virtual void caption_changed() {}
};

class Dialog {
 public:
  Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Loads template id from the resources; false (and an unloaded dialog) when the
  // template is missing or malformed.
  bool init(int id);
  bool init(const DialogTemplate& t);
  void release();  // back to the unloaded state, callbacks dropped
  bool loaded() const { return loaded_; }
  const DialogTemplate& templ() const { return t_; }

  // Controls in creation order (index from 0) and by id (the first with that id).
  int count() const { return int(c_.size()); }
  Control& control(int index) { return c_[std::size_t(index)]; }
  const Control& control(int index) const { return c_[std::size_t(index)]; }
  int index_of(int id) const;  // -1 when none
  void set_text_at(int index, std::string_view text);  // for controls without an id

  // Values by control id. Setters return false, changing nothing, when no control
  // has the id; getters then give an empty text, 0 or false.
  bool set_text(int id, std::string_view text);
  // Edit, static, buttons: their text; list box and tab: the selected entry's text;
  // combo box: the text of its field (the chosen entry, or what was typed).
  std::string text(int id) const;
  // List box, combo box, tab: selects entry value (from 1; 0 none). Check box, radio
  // button: checked when value is not 0. Scroll, track, spin, progress: position,
  // kept inside the range.
  bool set_int(int id, int value);
  int get_int(int id) const;
  bool set_logical(int id, bool value);  // check box, radio button
  bool get_logical(int id) const;
  // Entry k (from 1) of a list, combo box or tab is replaced, added with blank
  // entries before it when the list is shorter; k = 0 appends.
  bool set_item(int id, int k, std::string_view text);
  std::string item(int id, int k) const;  // empty when there is no entry k
  bool set_item_count(int id, int n);     // blank entries added or entries cut at the end
  int item_count(int id) const;
  bool set_range(int id, int lo, int hi);
  bool set_enabled(int id, bool on);
  bool enabled(int id) const;
  bool set_visible(int id, bool on);
  bool visible(int id) const;
  bool set_background(int id, int colour);  // 0x00BBGGRR, -1 back to the usual
  bool set_text_color(int id, int colour);  // 0x00BBGGRR, -1 back to the usual
  bool set_font(int id, const Control::Font& f);
  // List box with MULTIPLESEL: entry k added to or taken from the selection.
  bool set_marked(int id, int k, bool on);
  void set_caption(std::string_view text);
  std::string caption() const { return t_.caption; }
  // Controls made and removed while the dialog lives: the new control's index (at the
  // end), or -1; removing shifts the later controls and their callbacks down by one.
  int add_control(const Control& c);
  bool remove_control(int index);
  // After a change made straight on control(index): tells the view.
  void touch(int index);

  // Geometry in pixels. The window rectangle is in screen coordinates and holds the
  // caption bar; a control's screen rectangle is its client rectangle moved by the
  // client area's corner.
  Rect window_rect() const { return win_; }
  Rect client_rect() const;
  Rect screen_rect(int index) const;
  void move_window(Rect r);
  void move_control(int index, Rect client);
  BaseUnits base_units() const { return base_; }

  // Callbacks: on_create runs when the dialog is created, before it is shown; on_click
  // when a button is pushed (a check box or radio button clicked, after its value
  // changed); on_change when the user changes an edit field's text, a list's, combo
  // box's or tab's selection, or a bar's or spin's position. A push button without a
  // click callback ends the dialog with its id. Callbacks run in the thread that shows
  // the dialog.
  void on_create(DialogCallback f) { create_ = std::move(f); }
  // Escape or the close box: calls f instead of ending with IDCANCEL.
  void on_cancel(DialogCallback f) { cancel_ = std::move(f); }
  // Header clicks of a list view (id, column from 1) and row choices arrive through
  // on_change with user_action() telling which.
  bool on_click(int id, DialogCallback f);
  bool on_change(int id, DialogCallback f);
  // The keyboard focus coming to control id or leaving it (user_action() tells
  // which). A focus move is no change: the change callbacks never see it.
  bool on_focus(int id, DialogCallback f);

  // Modal run through platform::ui(): the id of the button that ended it (IDOK 1,
  // IDCANCEL 2 for the Escape key or the close box); -1 when no template is loaded.
  int run();
  void end(int result);  // ends the running dialog (a callback may call it)
  bool running() const { return running_; }
  int result() const { return result_; }

  // For backends: a run starts (on_create is called) and finishes.
  void begin_run(DialogView* view);
  void finish_run();
  // The user's actions as a backend sees them, by control index: each changes the
  // value as the user did and then calls the control's callback. False when the
  // control cannot take the action (disabled, hidden, wrong kind).
  bool user_set_text(int index, std::string_view text);
  bool user_select(int index, int k);
  bool user_set_int(int index, int value);
  bool user_set_checked(int index, bool on);
  bool user_press(int index);
  void user_cancel();  // Escape or the close box: ends with IDCANCEL
  // List view: the user picks row r (from 1; the others are cleared), or clicks the
  // header of column k (from 1); both then call the change callback.
  bool user_pick_row(int index, int r);
  bool user_click_header(int index, int k);
  // The keyboard focus comes to control index (gained) or leaves it: calls the focus
  // callback. A double click on entry or row k (from 1) of a list, combo box or list
  // view, which also chooses it: calls the change callback.
  bool user_focus(int index, bool gained);
  bool user_double_click(int index, int k);
  // What the running change or click callback answers: the last user action.
  enum Action { None, Text, Select, Value, Check, Press, Row, Header, FocusIn, FocusOut, DoubleClick };
  Action user_action() const { return action_; }
  int user_detail() const { return detail_; }  // the row or column of Row and Header

 private:
  Control* find(int id);
  const Control* find(int id) const;
  void changed(const Control* c);
  void uncheck_group(int index);

  bool loaded_ = false;
  DialogTemplate t_;
  std::vector<Control> c_;
  std::vector<DialogCallback> click_, change_, focus_;  // by control index
  DialogCallback create_, cancel_;
  Action action_ = None;
  int detail_ = 0;
  BaseUnits base_;
  Rect win_;
  DialogView* view_ = nullptr;
  bool running_ = false;
  int result_ = 0;
};

}  // namespace platform
