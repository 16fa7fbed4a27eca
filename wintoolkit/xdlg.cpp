/*
 * Keeps a list of control records in step with a dialog's model and turns user actions in the
 * model into calls of the caller's routines. XDLG_INITFROM builds the model, registers the window,
 * scans the controls and last fills record 0; XDLG_MODAL or XDLG_MODELESS then shows it and
 * XDLG_UNINIT takes it down. An action reaches on_change or on_click through the hooks, which pick
 * a slot by kind for call_slot. The hooks hold the XDLG by reference, so it must stay at its
 * address while the model lives. The batch of moves is shared by all dialogs.
 */
#include "wintoolkit/xdlg.h"

#include <algorithm>

#include "platform/ui.h"
#include "wintoolkit/xlv.h"

using platform::Control;
using platform::ControlKind;
using platform::Dialog;
using platform::has_style;

namespace {

// Window styles a control record keeps, as the window system spells them.
constexpr int32_t WS_CHILD_VISIBLE = 0x50000000, WS_DISABLED = 0x08000000, WS_GROUP = 0x20000,
                  WS_TABSTOP = 0x10000;

// Builds the style bits from the kind and the style words; slot_of tests them later. The low bits
// mean something else for each kind. A disabled, centred static gives 0x50000000 + 0x08000000 + 1
// = 0x58000001.
int32_t style_of(const Control& c) {
  int32_t s = WS_CHILD_VISIBLE;
  if (!c.enabled) s |= WS_DISABLED;
  if (has_style(c.styles, "GROUP")) s |= WS_GROUP;
  switch (c.kind) {
    case ControlKind::Static:
      if (has_style(c.styles, "CENTER")) s |= 1;
      if (has_style(c.styles, "RIGHT")) s |= 2;
      break;
    case ControlKind::Picture: s |= 14; break;  // a bitmap static
    case ControlKind::DefPushButton: s |= WS_TABSTOP | 1; break;
    case ControlKind::PushButton: s |= WS_TABSTOP; break;
    case ControlKind::CheckBox: s |= WS_TABSTOP | 3; break;
    case ControlKind::RadioButton: s |= WS_TABSTOP | 9; break;
    case ControlKind::GroupBox: s |= 7; break;
    case ControlKind::Edit:
      s |= WS_TABSTOP | 0x80;
      if (has_style(c.styles, "MULTILINE")) s |= 4;
      if (has_style(c.styles, "READONLY")) s |= 0x800;
      break;
    case ControlKind::ListBox:
      s |= WS_TABSTOP | 1;
      if (has_style(c.styles, "MULTIPLESEL")) s |= 8;
      break;
    case ControlKind::ComboBox: s |= WS_TABSTOP | (has_style(c.styles, "DROPDOWN") ? 2 : 3); break;
    case ControlKind::ScrollBar:
    case ControlKind::TrackBar:
      if (has_style(c.styles, "VERTICAL")) s |= 1;
      break;
    case ControlKind::ListView:
      s |= WS_TABSTOP | 1;  // report view
      if (has_style(c.styles, "OWNERDATA")) s |= 0x1000;
      if (has_style(c.styles, "NOSORTHEADER")) s |= 0x8000;
      if (has_style(c.styles, "SINGLESEL")) s |= 4;
      break;
    default: break;
  }
  return s;
}

// The slot (1..6) that event code takes for a kind and style, 0 when refused.
int slot_of(int32_t kind, int32_t style, int32_t code) {
  const bool dflt = code == -1;
  // The slot numbers must agree with those on_change passes to call_slot. They differ by kind:
  // focus gained is slot 3 for an edit field but slot 5 for kind 12.
  switch (kind) {
    // Owner draw needs 13 in the low four bits here and 11 for buttons. style_of sets neither, but
    // XDLG_ADDCONTROL can add them through EXTRASTYLE.
    case 1: return (style & 15) == 13 && (dflt || code == -26) ? 1 : 0;
    case 3: case 4: case 5: case 9:
      if (dflt || code == -4) return 1;
      return code == -26 && (style & 15) == 11 ? 2 : 0;
    case 6:
      return dflt || code == -6 ? 1 : code == -7 ? 2 : code == -27 ? 3 : code == -28 ? 4 : 0;
    case 7: case 8:
      return dflt || code == -10 ? 1 : code == -14 ? 2 : code == -27 ? 3 : code == -28 ? 4 : 0;
    case 10: return dflt || code == -10 ? 1 : code == -29 ? 2 : 0;
    case 11: case 13: case 14: return dflt || code == -6 ? 1 : 0;
    case 12:
      return dflt || code == -10 ? 1 : code == -14 ? 2 : code == -6 ? 3 : code == -7 ? 4 : code == -27 ? 5
             : code == -28 ? 6 : 0;
    case 17:
      if (dflt || code == -10) return 1;
      if (code == -14) return 2;
      if (code == -38) return 3;
      // 0x1000 is the bit style_of sets for OWNERDATA, so other list views refuse a routine for
      // owner draw.
      return code == -26 && (style & 0x1000) ? 4 : 0;
    case 20: return dflt || code == -34 ? 1 : code == -30 ? 2 : code == -31 ? 3 : code == -33 ? 4 : 0;
    default: return 0;
  }
}

// Calls slot s (1..6) of the record of id with the third argument; true when a
// routine ran. The routine is copied first: it may change the dialog's records.
bool call_slot(XDLG& d, int32_t id, int s, int32_t third) {
  XCTL* r = xdlg_record(d, id);
  if (!r || s < 1 || s > 6 || !r->SUB[s - 1]) return false;
  XDLG_SUB f = r->SUB[s - 1];
  f(d, id, third);
  return true;
}

// The model's user actions turned into the control events of their kinds.
void on_change(XDLG& d, Dialog& m, int32_t id) {
  XCTL* r = xdlg_record(d, id);
  if (!r) return;
  const Dialog::Action a = m.user_action();
  // Focus and double clicks, for the kinds that have them.
  if (a == Dialog::FocusIn || a == Dialog::FocusOut) {
    const bool in = a == Dialog::FocusIn;
    if (r->KIND == 6 || r->KIND == 7 || r->KIND == 8) call_slot(d, id, in ? 3 : 4, in ? -27 : -28);
    if (r->KIND == 12) call_slot(d, id, in ? 5 : 6, in ? -27 : -28);
    return;
  }
  if (a == Dialog::DoubleClick) {
    if (r->KIND == 7 || r->KIND == 8 || r->KIND == 12 || r->KIND == 17) call_slot(d, id, 2, -14);
    return;
  }
  switch (r->KIND) {
    case 6:
      if (a != Dialog::Text) return;
      // The two calls each look the record up again by id, so if the first routine removes the
      // control, the second finds nothing and does no harm.
      call_slot(d, id, 2, -7);
      call_slot(d, id, 1, -6);
      break;
    case 7: case 8:
      if (a == Dialog::Select) call_slot(d, id, 1, -10);
      break;
    case 10:
      if (a != Dialog::Select) return;
      xdlg_switch_pages(d, id);  // the pages first, then the routine
      call_slot(d, id, 1, -10);
      break;
    case 11: case 13: case 14:
      if (a == Dialog::Value) call_slot(d, id, 1, -6);
      break;
    case 12:
      if (a == Dialog::Select) {
        call_slot(d, id, 1, -10);
      } else if (a == Dialog::Text) {
        call_slot(d, id, 4, -7);
        call_slot(d, id, 3, -6);
      }
      break;
    case 17:
      if (a == Dialog::Row) {
        call_slot(d, id, 1, -10);
      } else if (a == Dialog::Header) {
        // Without a routine of the caller's the view sorts itself by the column.
        if (!call_slot(d, id, 3, m.user_detail())) XLV_SORT(d, id, m.user_detail());
      }
      break;
    default: break;
  }
}

void on_click(XDLG& d, int32_t id) {
  XCTL* r = xdlg_record(d, id);
  if (r && (r->KIND == 3 || r->KIND == 4 || r->KIND == 5 || r->KIND == 9)) call_slot(d, id, 1, -4);
}

// OK and Cancel end the dialog with their id unless the caller attached a routine.
void default_click(XDLG& d, int32_t id, int32_t) {
  if (d.MODEL) d.MODEL->end(id);
}

// Handlers find the record by id when they run, not now, so a control can be hooked before its
// record exists, as XWND_SCANCONTROLS and XDLG_ADDCONTROL both do.
void hook(XDLG& d, int index) {
  Dialog& m = *d.MODEL;
  const int32_t id = m.control(index).id;
  m.on_change(id, [&d](Dialog& mm, int i) { on_change(d, mm, i); });
  m.on_focus(id, [&d](Dialog& mm, int i) { on_change(d, mm, i); });
  if (id > 0) m.on_click(id, [&d](Dialog&, int i) { on_click(d, i); });
}

XCTL make_record(XDLG& d, const Control& c) {
  XCTL r;
  r.ID = c.id;
  // The dialog's window must be registered before this, because its handle becomes the parent of
  // the control's window.
  r.HWND = platform::window_register(platform::WindowKind::Control, d.HWND, c.id);
  r.KIND = xdlg_kind(c);
  r.STYLE = style_of(c);
  r.PARENT = d.HWND;
  // This fills slot 1, the click slot of a button. XDLG_SETSUB for the click replaces it, and then
  // the caller's routine has to end the dialog itself.
  if (c.id == 1 || c.id == 2) r.SUB[0] = default_click;
  return r;
}

// Drops the control records with their windows, list-view data and tab pages. Element 0 stays,
// because it stands for the dialog, whose window XDLG_UNINIT unregisters.
void release_records(XDLG& d) {
  for (std::size_t i = 1; i < d.CTLS.size(); ++i) platform::window_unregister(d.CTLS[i].HWND);
  if (!d.CTLS.empty()) d.CTLS.resize(1);
  d.NCTL = 0;
  d.CTLROOM = 0;
  d.LV.clear();
  d.TABDATA.clear();
}

// The batch of control moves, for all dialogs.
struct Move {
  // A plain pointer: the XDLG object must exist until XDLG_ENDMOVE. One that was only
  // uninitialised meanwhile is noticed by its empty MODEL, and the move gives 0.
  XDLG* d;
  int32_t id;
  OptInt x, y, w, h;
};
bool batch_open = false;
std::vector<Move> batch;

int32_t apply_move(const Move& mv) {
  XDLG& d = *mv.d;
  if (!d.MODEL) return 0;
  int i = d.MODEL->index_of(mv.id);
  if (i < 0) return 0;
  platform::Rect r = d.MODEL->control(i).rect;
  // Position and size each change only as a pair. With X given but no Y the control stays where it
  // is, though W and H together still resize it.
  if (mv.x && mv.y) r.x = *mv.x, r.y = *mv.y;
  if (mv.w && mv.h) r.w = *mv.w, r.h = *mv.h;
  d.MODEL->move_control(i, r);
  return 1;
}

}  // namespace

int32_t xdlg_kind(const Control& c) {
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Picture: return 1;
    case ControlKind::GroupBox: return 2;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return 3;
    case ControlKind::CheckBox: return 4;
    case ControlKind::RadioButton: return 5;
    case ControlKind::Edit: return 6;
    case ControlKind::ListBox: return 7;
    // The style word DROPDOWN marks the combo box with an edit field; without it the control is
    // the plain drop-down list.
    case ControlKind::ComboBox: return has_style(c.styles, "DROPDOWN") ? 12 : 8;
    case ControlKind::Tab: return 10;
    case ControlKind::ScrollBar: return 11;
    case ControlKind::Spin: return 13;
    case ControlKind::TrackBar: return 14;
    case ControlKind::Progress: return 15;
    case ControlKind::StatusBar: return 16;
    case ControlKind::ListView: return 17;
  }
  return 0;
}

// Controls are searched before element 0, so a control with the dialog's own id would hide the
// dialog's record. The pointer goes into CTLS and is stale once a control is added or removed.
XCTL* xdlg_record(XDLG& D, int32_t ID) {
  if (D.HWND == 0 || D.CTLS.empty()) return nullptr;
  for (std::size_t i = 1; i < D.CTLS.size(); ++i)
    if (D.CTLS[i].ID == ID) return &D.CTLS[i];
  if (ID == D.ID && D.CTLS[0].HWND != 0) return &D.CTLS[0];
  return nullptr;
}

void xdlg_switch_pages(XDLG& D, int32_t ID) {
  auto it = D.TABDATA.find(ID);
  int ti = xdlg_index(D, ID);
  if (it == D.TABDATA.end() || ti < 0) return;
  Dialog& m = *D.MODEL;
  const int chosen = m.control(ti).selected;
  // The tab control's display area: below its row of tabs.
  platform::Rect area = m.control(ti).rect;
  const int tabs = platform::dlu_to_px_y(14, m.base_units());
  // A tab control at (10, 10) of 200 x 100 with a tab row of 23 pixels leaves (12, 33) of 196 x
  // 75. The lower bound of 0 keeps a tiny control from giving a negative size.
  area = {area.x + 2, area.y + tabs, std::max(area.w - 4, 0), std::max(area.h - tabs - 2, 0)};
  for (std::size_t k = 0; k < it->second.size(); ++k) {
    const int32_t page = it->second[k];
    // An entry of 0 or less, or a page since removed from the model, is skipped.
    const int pi = page > 0 ? m.index_of(page) : -1;
    if (pi < 0) continue;
    // The chosen tab counts from 1 and k from 0. With pages 101 and 102 and tab 2 chosen, 102 is
    // moved and shown and 101 is hidden. A page is moved before it is made visible.
    if (int(k) + 1 == chosen) m.move_control(pi, area);
    m.set_visible(page, int(k) + 1 == chosen);
  }
}

int xdlg_index(const XDLG& D, int32_t ID) { return D.MODEL ? D.MODEL->index_of(ID) : -1; }

// Rebuilds the control records from the model. On a dialog already in use, element 0 keeps its
// routines, but those attached to controls are dropped along with list-view and tab data.
void XWND_SCANCONTROLS(XWND& REC) {
  if (REC.PREVPROC != XWND_PREV_DIALOG) {
    REC.CTLS.assign(1, XCTL{});
    REC.NCTL = 0;
    return;
  }
  // The cast holds only for a record that is part of an XDLG. PREVPROC is the mark of that, so
  // XDLG_INITFROM sets it before the scan.
  XDLG& d = static_cast<XDLG&>(REC);
  release_records(d);
  d.CTLS.resize(1);
  Dialog& m = *d.MODEL;
  for (int i = 0; i < m.count(); ++i) {
    // Controls without a positive id are hooked too but get no record, so a position in CTLS is
    // not a model index.
    hook(d, i);
    const Control& c = m.control(i);
    if (c.id <= 0) continue;
    d.CTLS.push_back(make_record(d, c));
    if (d.CTLS.back().KIND == 17) XLV_INIT(d, c.id);
  }
  d.NCTL = int32_t(d.CTLS.size()) - 1;
  // No spare room is counted after a scan, so the first control added at run time makes the list
  // grow.
  d.CTLROOM = d.NCTL;
}

int32_t XDLG_INITFROM(const platform::DialogTemplate& T, XDLG& D, OptInt PARENT) {
  // 1. The parent: the given window, else the frame.
  int32_t parent = PARENT && platform::is_window(*PARENT) ? *PARENT : platform::frame_window();
  // 2. A cleared record.
  XDLG_UNINIT(D);
  D.NSUB = D.NCMD = 0;
  D.ID = T.id;
  D.PREVPROC = XWND_PREV_DIALOG;
  // 4. The dialog, hidden.
  D.MODEL = std::make_unique<Dialog>();
  if (!D.MODEL->init(T)) {
    // HWND is still 0 here, so xdlg_record finds nothing and XDLG_MODAL gives -1 for this record.
    D.MODEL.reset();
    return 0;
  }
  D.HWND = platform::window_register(platform::WindowKind::Dialog, parent, T.id);
  // Links the handle back to this record; XDLG_MODAL and XDLG_MODELESS compare it. It is stored as
  // XWND*, so they cast to the same type before comparing.
  platform::window_set_prop(D.HWND, "XWND", static_cast<XWND*>(&D));
  // 5. The controls' records.
  D.CTLS.assign(1, XCTL{});
  XWND_SCANCONTROLS(D);
  // 6. Initial list entries of the template.
  for (const auto& [id, text] : T.items) {
    XCTL* r = xdlg_record(D, id);
    if (r && (r->KIND == 7 || r->KIND == 8 || r->KIND == 12)) D.MODEL->set_item(id, 0, text);
  }
  // 7. The dialog's own record; its initialisation event at every showing.
  XCTL& own = D.CTLS[0];
  own = XCTL{};
  own.HWND = D.HWND;
  own.KIND = 20;
  own.STYLE = int32_t(0x80C80000u);  // popup, caption, system menu
  own.PARENT = parent;
  own.ID = T.id;
  // The slot is read at each showing, so a routine attached after XDLG_INIT is still found. Slot 1
  // of kind 20 is the -34 event.
  D.MODEL->on_create([&D](Dialog&, int) {
    if (!D.CTLS.empty() && D.CTLS[0].SUB[0]) {
      XDLG_SUB f = D.CTLS[0].SUB[0];
      f(D, D.ID, -34);
    }
  });
  D.MODEL->on_cancel([&D](Dialog& m, int) {
    // Escape and the close box are the Cancel command: button 2's routine when there
    // is one, else the end with 2.
    if (!call_slot(D, 2, 1, -4)) m.end(platform::IDCANCEL);
  });
  return 1;
}

int32_t XDLG_INIT(int32_t RESOURCEID, XDLG& D, OptInt PARENT) {
  platform::DialogTemplate t;
  if (!platform::load_dialog_template(RESOURCEID, t)) {
    // Clears what an earlier dialog left in the record, so a failed load does not leave the old
    // one alive.
    XDLG_UNINIT(D);
    D.ID = RESOURCEID;
    return 0;
  }
  return XDLG_INITFROM(t, D, PARENT);
}

int32_t XDLG_MODAL(XDLG& D, OptInt) {
  // The window's property must point back to this very record, so a handle that now belongs to
  // another record is refused.
  if (!D.MODEL || D.HWND == 0 || platform::window_prop(D.HWND, "XWND") != static_cast<XWND*>(&D)) return -1;
  return platform::ui().run_dialog(*D.MODEL);
}

int32_t XDLG_MODELESS(XDLG& D, OptInt, OptInt) {
  if (!D.MODEL || D.HWND == 0 || platform::window_prop(D.HWND, "XWND") != static_cast<XWND*>(&D)) return 0;
  return platform::ui().show_modeless(*D.MODEL) ? 1 : 0;
}

void XDLG_SETRETURN(XDLG& D, int32_t CODE) {
  // Only stores the code; XDLG_EXIT ends the dialog with it. XDLG_INITFROM resets element 0, so
  // set it after the initialisation. The default OK and Cancel end with their id instead.
  if (!D.CTLS.empty()) D.CTLS[0].EXITCODE = CODE;
}

void XDLG_EXIT(XDLG& D) {
  if (D.MODEL && !D.CTLS.empty()) D.MODEL->end(D.CTLS[0].EXITCODE);
}

int32_t XDLG_SETTITLE(XDLG& D, std::string_view TEXT) { return XDLG_SETTEXT(D, D.ID, TEXT, -2); }

// Can be called on an empty record, or twice: with HWND at 0 no destroy event is raised and the
// result is 0.
int32_t XDLG_UNINIT(XDLG& D) {
  const bool had = D.HWND != 0;
  // The dialog's destroy event, with the records still in place.
  if (had && !D.CTLS.empty() && D.CTLS[0].SUB[2]) {
    XDLG_SUB f = D.CTLS[0].SUB[2];
    f(D, 0, -31);
  }
  release_records(D);
  D.CTLS.clear();
  // The user interface is told to close while the model still exists; only then is the model
  // destroyed.
  if (D.MODEL) platform::ui().close_modeless(*D.MODEL);
  D.MODEL.reset();
  if (had) platform::window_unregister(D.HWND);
  D.HWND = 0;
  return had ? 1 : 0;
}

int32_t XDLG_ADDCONTROL(XDLG& D, int32_t ID, int32_t KIND, int32_t FLAGS, OptInt X, OptInt Y, OptInt W, OptInt H,
                        OptInt, OptInt EXTRASTYLE) {
  // 1. Kinds that can be made.
  if (KIND < 1 || KIND > 17 || KIND == 2 || !D.MODEL) return 0;
  // Indexed by kind number. Entry 0 only fills the place, since kinds start at 1.
  static const ControlKind KINDS[18] = {
      ControlKind::Static,   ControlKind::Static,     ControlKind::GroupBox,    ControlKind::PushButton,
      ControlKind::CheckBox, ControlKind::RadioButton, ControlKind::Edit,       ControlKind::ListBox,
      ControlKind::ComboBox, ControlKind::RadioButton, ControlKind::Tab,        ControlKind::ScrollBar,
      ControlKind::ComboBox, ControlKind::Spin,        ControlKind::TrackBar,   ControlKind::Progress,
      ControlKind::StatusBar, ControlKind::ListView};
  Control c;
  c.kind = KINDS[KIND];
  // 2. Options that apply to the kind.
  auto opt = [&](int32_t bit, const char* word) {
    // The same bit can mean different things by kind: 1 asks for RIGHT on a static and for
    // VERTICAL on a scroll bar.
    if (FLAGS & bit) c.styles.push_back(word);
  };
  switch (KIND) {
    case 1: opt(1, "RIGHT"); opt(2, "CENTER"); break;
    case 6: opt(0x800, "READONLY"); opt(4, "MULTILINE"); break;
    case 11: case 14: opt(1, "VERTICAL"); break;
    // Without this word xdlg_kind would record the control as kind 8 instead of 12.
    case 12: c.styles.push_back("DROPDOWN"); break;
    case 17: opt(0x10000000, "OWNERDATA"); opt(0x8000, "NOSORTHEADER"); break;
    default: break;
  }
  opt(0x20000, "GROUP");
  if (FLAGS & 0x8000000) c.enabled = false;
  // 3.-4. The id: the first free one above a taken one.
  int32_t id = ID;
  // With 5 and 6 taken, a request for 5 gets 7. The dialog's own id counts as taken, because
  // xdlg_record would find the control in its place. An ID of 32767 or above is not searched from.
  if (id < 32767)
    while (D.MODEL->index_of(id) >= 0 || id == D.ID) {
      if (++id > 32767) return 0;
    }
  c.id = id;
  // X and Y count only together, while W and H each have their own default.
  c.rect = {X && Y ? *X : 0, X && Y ? *Y : 0, W ? *W : 100, H ? *H : 20};  // the platform's default size
  const int index = D.MODEL->add_control(c);
  if (index < 0) return 0;
  hook(D, index);
  // 6. Its record; a full list grows by 32.
  if (D.NCTL + 1 > D.CTLROOM) {
    // After a scan of 5 controls the room is 5, so the first addition raises it to 37 and reserves
    // 38 places, one more for element 0.
    D.CTLROOM += 32;
    D.CTLS.reserve(std::size_t(D.CTLROOM) + 1);
  }
  XCTL r = make_record(D, D.MODEL->control(index));
  // The extra bits go into the record only, not the model. They decide which events slot_of
  // accepts.
  r.STYLE |= EXTRASTYLE.value_or(0);
  D.CTLS.push_back(r);
  D.NCTL += 1;
  if (r.KIND == 17) XLV_INIT(D, id);
  return id;
}

int32_t XDLG_REMOVECONTROL(XDLG& D, int32_t ID) {
  if (!D.MODEL) return 0;
  for (std::size_t i = 1; i < D.CTLS.size(); ++i) {
    if (D.CTLS[i].ID != ID) continue;
    platform::window_unregister(D.CTLS[i].HWND);
    D.LV.erase(ID);
    // The model is asked for its own index, because i counts records and controls without a
    // positive id have none.
    D.MODEL->remove_control(D.MODEL->index_of(ID));
    D.CTLS.erase(D.CTLS.begin() + std::ptrdiff_t(i));
    D.NCTL -= 1;
    if (D.NCTL == 0) D.CTLROOM = 0;  // the list is released
    return 1;
  }
  return 0;
}

// Only one batch can be open. A second call gives 0 and leaves the moves collected so far
// untouched.
int32_t XDLG_BEGINMOVE(XDLG&) {
  if (batch_open) return 0;
  batch_open = true;
  batch.clear();
  return 1;
}

int32_t XDLG_ENDMOVE() {
  if (!batch_open) return 0;
  batch_open = false;
  int32_t ok = 1;
  // Every move is carried out even after one has failed; a single failure makes the result 0. An
  // empty batch gives 1.
  for (const Move& m : batch) ok &= apply_move(m);
  batch.clear();
  return ok;
}

int32_t XDLG_MOVECONTROL(XDLG& D, int32_t ID, OptInt X, OptInt Y, OptInt W, OptInt H, OptInt) {
  if (!D.MODEL || D.MODEL->index_of(ID) < 0) return 0;
  Move m{&D, ID, X, Y, W, H};
  if (batch_open) {
    // Here 1 means queued, not moved. apply_move looks the control up again, since it may be
    // removed before the batch ends.
    batch.push_back(m);
    return 1;
  }
  return apply_move(m);
}

int32_t XDLG_GETRECT(XDLG& D, int32_t ID, int32_t* X, int32_t* Y, int32_t* W, int32_t* H) {
  int i = xdlg_index(D, ID);
  if (i < 0) return 0;
  // Moves waiting in an open batch are not in this rectangle yet.
  platform::Rect r = D.MODEL->control(i).rect;
  if (X) *X = r.x;
  if (Y) *Y = r.y;
  if (W) *W = r.w;
  if (H) *H = r.h;
  return 1;
}

int32_t XDLG_SETSUB(XDLG& D, int32_t ID, XDLG_SUB ROUTINE, OptInt EVENT) {
  XCTL* r = xdlg_record(D, ID);
  if (!r) return 0;
  int s = slot_of(r->KIND, r->STYLE, EVENT.value_or(-1));
  // An event that the kind or style does not have is refused and no slot changes.
  if (s == 0) return 0;
  // An empty routine detaches the slot, as call_slot skips it. For button 2 that also removes the
  // default, and Escape then ends the dialog directly.
  r->SUB[s - 1] = std::move(ROUTINE);
  return 1;
}

int64_t XDLG_SENDMSG(XDLG& D, int32_t ID, uint32_t MESSAGE, uint64_t WPARAM, int64_t LPARAM) {
  // The dialog's own id works too, as xdlg_record falls back to element 0.
  XCTL* r = xdlg_record(D, ID);
  return r ? XWND_SEND(r->HWND, MESSAGE, WPARAM, LPARAM) : 0;
}

int32_t XDLG_DLGMSG(uint32_t) { return 0; }
int32_t XDLG_DLGMSGFOR(uint32_t, int32_t) { return 0; }
