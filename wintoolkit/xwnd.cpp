#include "wintoolkit/xwnd.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/ui.h"
#include "wintoolkit/xbmp.h"
#include "wintoolkit/xdlg.h"

namespace {

constexpr int32_t WS_CHILD = 0x40000000, WS_VSCROLL = 0x200000;
constexpr int32_t HTCLIENT = 1;

int32_t callback_result = 1;
XWND scratch;
// The procedures that windows had before the toolkit's was installed.
std::map<int32_t, platform::WindowProc> previous;

platform::WindowProc toolkit_proc() {
  return [](int32_t h, platform::WindowMessage& m, int64_t& r) { return XWND_PROC(h, m.message, m.wparam, m.lparam, r); };
}

int16_t lo16(int64_t v) { return int16_t(uint16_t(uint64_t(v) & 0xFFFF)); }
int16_t hi16(int64_t v) { return int16_t(uint16_t((uint64_t(v) >> 16) & 0xFFFF)); }

// Index (from 0) of code in an ascending table, or where it would go.
std::size_t place(const std::vector<int32_t>& codes, int32_t code) {
  return std::size_t(std::lower_bound(codes.begin(), codes.end(), code) - codes.begin());
}

// The window's own handling of a message no callback took: the procedure it had
// before, or, for a toolkit window, closing on WM_CLOSE.
bool own_handling(XWND* rec, int32_t h, uint32_t msg, uint64_t wp, int64_t lp, int64_t& result) {
  auto it = previous.find(h);
  if (it != previous.end() && it->second) {
    platform::WindowMessage m{msg, wp, lp};
    return it->second(h, m, result);
  }
  if (rec && rec->PREVPROC == XWND_PREV_OWNCLASS && msg == WM_CLOSE) {
    int32_t w = h;
    XWND_DESTROY(w);
    result = 0;
    return true;
  }
  return false;
}

// The arguments of a message as its callback receives them.
void decode(XMSG& m) {
  const uint64_t wp = m.WPARAM;
  const int64_t lp = m.LPARAM;
  auto set = [&](std::initializer_list<int64_t> v) {
    std::size_t k = 0;
    for (int64_t x : v) m.A[k++] = x;
  };
  switch (m.MESSAGE) {
    case WM_MOVE: set({lo16(lp), hi16(lp)}); break;
    case WM_SIZE: set({uint16_t(lo16(lp)), uint16_t(hi16(lp)), int64_t(wp)}); break;
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      set({lo16(lp), hi16(lp), m.MESSAGE, int64_t(wp)});
      break;
    case WM_MOUSEWHEEL: set({hi16(int64_t(wp)), lo16(lp), hi16(lp), lo16(int64_t(wp))}); break;
    case WM_KEYDOWN: case WM_KEYUP: set({int64_t(wp), uint16_t(lo16(lp)), (lp >> 16) & 0x1FF}); break;
    case WM_CHAR: set({int64_t(wp), (lp >> 31) & 1, (lp >> 29) & 1}); break;
    case WM_SYSCOMMAND: set({int64_t(wp & ~uint64_t(15))}); break;
    case WM_TIMER: set({int64_t(wp)}); break;
    case WM_SETCURSOR: set({uint16_t(lo16(lp)), uint16_t(hi16(lp))}); break;
    case WM_DESTROY: case WM_NCDESTROY: case WM_CLOSE: break;
    default: set({m.MESSAGE, int64_t(wp), lp}); break;
  }
}

// Calls the message callback of msg; false when none is registered.
bool call_sub(XWND& rec, uint32_t msg, uint64_t wp, int64_t lp, int64_t& result, XDC* dc = nullptr) {
  int32_t i = 0;
  if (!XWND_FINDSUB(msg, rec, i)) return false;
  XWND_MSGSUB f = rec.SUBS[std::size_t(i - 1)];
  XMSG m;
  m.MESSAGE = msg;
  m.WPARAM = wp;
  m.LPARAM = lp;
  decode(m);
  m.DC = dc;
  result = f(rec, m);
  return true;
}

// A scroll request on the window's own bar over the scrollable area.
bool scroll_area(XWND& rec, int bar, int32_t request) {
  platform::ScrollBarState s;
  if (!platform::window_scroll(rec.HWND, bar, s)) return false;
  int step = 0;
  switch (request) {
    case SB_LINEUP: step = -(s.max / 100); break;
    case SB_LINEDOWN: step = s.max / 100; break;
    case SB_PAGEUP: step = -s.page; break;
    case SB_PAGEDOWN: step = s.page; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: step = s.track - s.pos; break;
    default: break;
  }
  s.pos += step;
  platform::window_set_scroll(rec.HWND, bar, s);
  XWND_INVALIDATE(rec);
  return true;
}

// Painting with a callback: into a back buffer when the record asks for one, else
// straight into the window's picture, with the view moved by the scroll positions
// so that world coordinates are pixels of the scrollable area.
int64_t paint(XWND& rec) {
  int w = 0, h = 0;
  platform::window_client_size(rec.HWND, w, h);
  if (w <= 0 || h <= 0) return 0;
  const bool buffered = rec.FLAGS & XWND_BACKBUFFER;
  XDC dc;
  if (buffered) XDC_CREATE(dc, w, h);
  else dc = rec.PICTURE;
  platform::ScrollBarState hs, vs;
  platform::window_scroll(rec.HWND, 0, hs);
  platform::window_scroll(rec.HWND, 1, vs);
  const int hpos = rec.SCROLLW > 0 ? hs.pos : 0, width = rec.SCROLLW > 0 ? rec.SCROLLW : w;
  const int vpos = rec.SCROLLH > 0 ? vs.pos : 0, height = rec.SCROLLH > 0 ? rec.SCROLLH : h;
  XDC_SETVIEW(dc, -hpos, -vpos, width - hpos, height - vpos);
  XDC_SETWINDOW(dc, 0.0f, 0.0f, float(width), float(height));
  int64_t result = 0;
  call_sub(rec, WM_PAINT, 0, 0, result, &dc);
  if (buffered) {
    // The finished picture in one copy: the buffer's device pixels onto the window's.
    XDC_COPY(dc, hpos, vpos, hpos + w, vpos + h, rec.PICTURE, 0, 0);
    XDC_RELEASE(dc);
  }
  platform::ui().window_changed(rec.HWND);
  return result;
}

}  // namespace

bool XWND_ATTACH(int32_t WINDOW, XWND*& REC) {
  // 1.-2. An empty reference and a window.
  if (REC != nullptr || !platform::is_window(WINDOW)) return false;
  // 3. A window that has its record already.
  if (XWND* r = XWND_RECORD(WINDOW)) {
    REC = r;
    return true;
  }
  // 4.-6. A new record; the toolkit's procedure in front of the window's own.
  auto* r = new XWND;
  r->HWND = WINDOW;
  r->ID = platform::window_id(WINDOW);
  platform::window_set_prop(WINDOW, "XWND", r);
  previous[WINDOW] = platform::window_set_proc(WINDOW, toolkit_proc());
  r->PREVPROC = XWND_PREV_SUBCLASSED;
  // 8. Its controls.
  XWND_SCANCONTROLS(*r);
  REC = r;
  return true;
}

int32_t XWND_DETACH(XWND*& REC) {
  if (!REC || REC->PREVPROC == XWND_PREV_NONE || REC->PREVPROC == XWND_PREV_DIALOG ||
      REC->PREVPROC == XWND_PREV_OWNCLASS)
    return 0;
  const int32_t h = REC->HWND;
  XWND_RELEASE(*REC);
  auto it = previous.find(h);
  if (platform::is_window(h)) platform::window_set_proc(h, it != previous.end() ? it->second : platform::WindowProc{});
  if (it != previous.end()) previous.erase(it);
  REC->PREVPROC = XWND_PREV_NONE;
  delete REC;
  REC = nullptr;
  return 1;
}

bool XWND_RELEASE(XWND& REC) {
  if (!platform::window_prop(REC.HWND, "XWND")) return false;
  REC.NSUB = REC.NCMD = REC.NCTL = 0;
  REC.SUBCODES.clear();
  REC.SUBS.clear();
  REC.CMDIDS.clear();
  REC.CMDS.clear();
  if (!REC.CTLS.empty()) REC.CTLS.resize(1);
  platform::window_remove_prop(REC.HWND, "XWND");
  return true;
}

XWND* XWND_RECORD(int32_t WINDOW) { return static_cast<XWND*>(platform::window_prop(WINDOW, "XWND")); }

XWND* XWND_FROMHANDLE(OptInt WINDOW) {
  const int32_t h = WINDOW ? *WINDOW : 0;
  if (h != 0 && !platform::is_window(h)) return nullptr;
  if (XWND* r = h ? XWND_RECORD(h) : nullptr) return r;
  scratch = XWND{};
  scratch.HWND = h;
  scratch.ID = h ? platform::window_id(h) : 0;
  return &scratch;
}

int32_t XWND_CREATE(XWND& REC, int32_t PARENT, int32_t STYLE, std::optional<std::string_view> CAPTION, OptInt EXSTYLE,
                    OptInt X, OptInt Y, OptInt W, OptInt H) {
  // 1.-2. A new record; the back-buffer bit of the extended style stays with it.
  REC = XWND{};
  if (EXSTYLE && (*EXSTYLE & XWND_BACKBUFFER)) REC.FLAGS |= XWND_BACKBUFFER;
  const int w = W ? std::max(*W, 1) : 320, h = H ? std::max(*H, 1) : 240;
  // 5.-6. The window, of the toolkit's own class, bound to the record.
  REC.HWND = platform::window_register(platform::WindowKind::Toolkit, PARENT, 0);
  platform::window_set_client_size(REC.HWND, w, h);
  platform::WindowState st;
  st.x = X.value_or(0), st.y = Y.value_or(0), st.w = w, st.h = h;
  st.text = CAPTION ? std::string(*CAPTION) : std::string();
  st.style = STYLE;
  st.exstyle = EXSTYLE.value_or(0) & ~XWND_BACKBUFFER;
  st.visible = (STYLE & 0x10000000) != 0 || (STYLE & WS_CHILD) == 0;
  platform::window_set_state(REC.HWND, st);
  XDC_CREATE(REC.PICTURE, w, h);
  REC.PREVPROC = XWND_PREV_OWNCLASS;
  REC.CTLS.assign(1, XCTL{});
  REC.CTLS[0].HWND = REC.HWND;
  REC.CTLS[0].STYLE = STYLE;
  platform::window_set_prop(REC.HWND, "XWND", &REC);
  platform::window_set_proc(REC.HWND, toolkit_proc());
  platform::ui().open_window(REC.HWND, CAPTION ? std::string(*CAPTION) : std::string(), X.value_or(-1),
                             Y.value_or(-1), w, h, [&REC](platform::Pixmap& p) { return XDC_READ(REC.PICTURE, p); });
  return 1;
}

int32_t XWND_DESTROY(int32_t& WINDOW) {
  if (!platform::is_window(WINDOW)) return 0;
  int64_t r = 0;
  XWND_PROC(WINDOW, WM_DESTROY, 0, 0, r);
  XWND_PROC(WINDOW, WM_NCDESTROY, 0, 0, r);
  platform::ui().close_window(WINDOW);
  previous.erase(WINDOW);
  platform::window_unregister(WINDOW);
  WINDOW = 0;
  return 1;
}

int32_t XWND_SETSUB(XWND& REC, uint32_t MESSAGE, XWND_MSGSUB ROUTINE) {
  if (REC.PREVPROC == XWND_PREV_NONE) return 0;
  std::size_t i = place(REC.SUBCODES, int32_t(MESSAGE));
  if (i < REC.SUBCODES.size() && REC.SUBCODES[i] == int32_t(MESSAGE)) {
    REC.SUBS[i] = std::move(ROUTINE);
  } else {
    if (REC.SUBCODES.capacity() == REC.SUBCODES.size()) {  // room for ten more
      REC.SUBCODES.reserve(REC.SUBCODES.size() + 10);
      REC.SUBS.reserve(REC.SUBS.size() + 10);
    }
    REC.SUBCODES.insert(REC.SUBCODES.begin() + std::ptrdiff_t(i), int32_t(MESSAGE));
    REC.SUBS.insert(REC.SUBS.begin() + std::ptrdiff_t(i), std::move(ROUTINE));
  }
  REC.NSUB = int32_t(REC.SUBCODES.size());
  return 1;
}

int32_t XWND_SETCMD(XWND& REC, int32_t ID, XWND_CMDSUB ROUTINE) {
  if (REC.PREVPROC == XWND_PREV_NONE) return 0;
  std::size_t i = place(REC.CMDIDS, ID);
  if (i < REC.CMDIDS.size() && REC.CMDIDS[i] == ID) {
    REC.CMDS[i] = std::move(ROUTINE);
  } else {
    if (REC.CMDIDS.capacity() == REC.CMDIDS.size()) {
      REC.CMDIDS.reserve(REC.CMDIDS.size() + 10);
      REC.CMDS.reserve(REC.CMDS.size() + 10);
    }
    REC.CMDIDS.insert(REC.CMDIDS.begin() + std::ptrdiff_t(i), ID);
    REC.CMDS.insert(REC.CMDS.begin() + std::ptrdiff_t(i), std::move(ROUTINE));
  }
  REC.NCMD = int32_t(REC.CMDIDS.size());
  return 1;
}

void XWND_SETRESULT(int32_t VALUE) { callback_result = VALUE; }

int32_t XWND_FINDSUB(uint32_t MESSAGE, const XWND& REC, int32_t& INDEX) {
  std::size_t i = place(REC.SUBCODES, int32_t(MESSAGE));
  if (i >= REC.SUBCODES.size() || REC.SUBCODES[i] != int32_t(MESSAGE)) return 0;
  INDEX = int32_t(i) + 1;
  return 1;
}

int32_t XWND_FINDCMD(const XWND& REC, int32_t ID, int32_t& INDEX) {
  std::size_t i = place(REC.CMDIDS, ID);
  if (i >= REC.CMDIDS.size() || REC.CMDIDS[i] != ID) return 0;
  INDEX = int32_t(i) + 1;
  return 1;
}

bool XWND_PROC(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM, int64_t LPARAM, int64_t& RESULT) {
  XWND* rec = XWND_RECORD(WINDOW);
  if (rec && rec->HWND != WINDOW) return false;  // a record that names another window: not ours to answer
  RESULT = 0;
  auto pass_on = [&] { return own_handling(rec, WINDOW, MESSAGE, WPARAM, LPARAM, RESULT); };
  if (!rec) return pass_on();
  int64_t r = 0;
  switch (MESSAGE) {
    case WM_COMMAND:
    case WM_NOTIFY: {
      const int32_t id = MESSAGE == WM_COMMAND ? int32_t(WPARAM & 0xFFFF) : int32_t(WPARAM);
      int32_t code = MESSAGE == WM_COMMAND ? int32_t((WPARAM >> 16) & 0xFFFF) : int32_t(LPARAM);
      if (MESSAGE == WM_COMMAND && code == 1 && LPARAM == 0) code = 0;
      int32_t i = 0;
      if (XWND_FINDCMD(*rec, id, i)) {
        XWND_CMDSUB f = rec->CMDS[std::size_t(i - 1)];
        f(*rec, id, code);
        RESULT = callback_result;
        callback_result = 1;
        return true;
      }
      if (MESSAGE == WM_COMMAND && rec->PREVPROC == XWND_PREV_DIALOG && id == 2) {
        XDLG& d = static_cast<XDLG&>(*rec);
        if (d.MODEL) d.MODEL->end(2);
        RESULT = 1;
        return true;
      }
      return pass_on();  // also WM_NOTIFY, so that the window's own handling sees it
    }
    case WM_APP + 1:
      if (rec->PREVPROC == XWND_PREV_DIALOG) {
        XDLG& d = static_cast<XDLG&>(*rec);
        if (d.MODEL) d.MODEL->end(int(WPARAM));
        return true;
      }
      return pass_on();
    case WM_DESTROY: {
      const bool taken = call_sub(*rec, WM_DESTROY, WPARAM, LPARAM, r) && r != 0;
      if (rec->PREVPROC == XWND_PREV_DIALOG && !rec->CTLS.empty() && rec->CTLS[0].SUB[2]) {
        XDLG& d = static_cast<XDLG&>(*rec);
        XDLG_SUB f = d.CTLS[0].SUB[2];
        f(d, 0, -31);
      }
      bool done = taken || pass_on();
      if (!rec->CTLS.empty()) rec->CTLS.resize(1);
      rec->NCTL = 0;
      return done;
    }
    case WM_NCDESTROY:
      call_sub(*rec, WM_NCDESTROY, WPARAM, LPARAM, r);
      XWND_RELEASE(*rec);
      return pass_on() || rec->PREVPROC == XWND_PREV_OWNCLASS;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r) && r != 0) return true;
      const int bar = MESSAGE == WM_HSCROLL ? 0 : 1;
      if (LPARAM == 0 && (bar == 0 ? rec->SCROLLW : rec->SCROLLH) != 0) {
        scroll_area(*rec, bar, int32_t(WPARAM & 0xFFFF));
        return true;
      }
      return pass_on();
    }
    case WM_MOUSEWHEEL: {
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r) && r != 0) return true;
      const bool vscroll = !rec->CTLS.empty() && (rec->CTLS[0].STYLE & WS_VSCROLL);
      if (rec->PREVPROC == XWND_PREV_OWNCLASS && vscroll) {
        platform::ScrollBarState s;
        platform::window_scroll(rec->HWND, 1, s);
        const int step = std::abs(s.max - s.min) / 50;
        // One step per message, whatever the distance turned.
        s.pos += hi16(int64_t(WPARAM)) > 0 ? -step : step;
        platform::window_set_scroll(rec->HWND, 1, s);
        XWND_INVALIDATE(*rec);
        return true;
      }
      return pass_on();
    }
    case WM_SETCURSOR:
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r) && r != 0) return true;
      if (rec->CURSOR != -1 && lo16(LPARAM) == HTCLIENT) {
        platform::ui().set_window_cursor(WINDOW, rec->CURSOR);
        RESULT = 1;
        return true;
      }
      return pass_on();
    case WM_SIZE: {
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r) && r != 0) return true;
      const int w = uint16_t(lo16(LPARAM)), h = uint16_t(hi16(LPARAM));
      if (rec->PREVPROC == XWND_PREV_OWNCLASS) {
        platform::window_set_client_size(WINDOW, w, h);
        XDC_RELEASE(rec->PICTURE);
        XDC_CREATE(rec->PICTURE, std::max(w, 1), std::max(h, 1));
      }
      if (rec->SCROLLW != 0 || rec->SCROLLH != 0) {
        platform::ScrollBarState s;
        platform::window_scroll(WINDOW, 0, s);
        s.page = w;
        platform::window_set_scroll(WINDOW, 0, s);
        platform::window_scroll(WINDOW, 1, s);
        s.page = h;
        platform::window_set_scroll(WINDOW, 1, s);
        XWND_INVALIDATE(*rec);
        return true;
      }
      return pass_on();
    }
    case WM_PAINT: {
      int32_t i = 0;
      if (!XWND_FINDSUB(WM_PAINT, *rec, i)) return pass_on();
      RESULT = paint(*rec);
      return true;
    }
    case WM_LBUTTONDOWN:
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r) && r != 0) return true;
      if (rec->PREVPROC == XWND_PREV_OWNCLASS && !rec->CTLS.empty() && (rec->CTLS[0].STYLE & WS_CHILD)) return true;
      return pass_on();
    default:
      if (call_sub(*rec, MESSAGE, WPARAM, LPARAM, r)) {
        if (r != 0) {
          RESULT = r;
          return true;
        }
      }
      return pass_on();
  }
}

int64_t XWND_SEND(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM, int64_t LPARAM) {
  int64_t r = 0;
  platform::WindowMessage m{MESSAGE, WPARAM, LPARAM};
  if (!platform::window_deliver(WINDOW, m, r)) r = 0;
  return r;
}

int32_t XWND_GETSCROLL(const XWND& REC, int32_t BAR, int32_t* POS, int32_t* MIN, int32_t* MAX, int32_t* PAGE) {
  platform::ScrollBarState s;
  if (!platform::window_scroll(REC.HWND, BAR, s)) return 0;
  if (POS) *POS = s.pos;
  if (MIN) *MIN = s.min;
  if (MAX) *MAX = s.max;
  if (PAGE) *PAGE = s.page;
  return 1;
}

int32_t XWND_SETSCROLL(const XWND& REC, int32_t BAR, OptInt POS, OptInt MIN, OptInt MAX, OptInt PAGE) {
  platform::ScrollBarState s;
  if (!platform::window_scroll(REC.HWND, BAR, s)) return 1;
  if (MIN && MAX) s.min = *MIN, s.max = *MAX;
  if (PAGE) s.page = *PAGE;
  if (POS) s.pos = *POS;
  platform::window_set_scroll(REC.HWND, BAR, s);
  return 1;
}

int32_t XWND_SETSCROLLAREA(XWND& REC, int32_t W, int32_t H, OptInt HPOS, OptInt VPOS) {
  if (!XWND_RECORD(REC.HWND)) return 0;
  REC.SCROLLW = std::max(W, 0);
  REC.SCROLLH = std::max(H, 0);
  XWND_FITSCROLL(REC, HPOS, VPOS);
  XWND_INVALIDATE(REC);
  return 1;
}

int32_t XWND_GETSCROLLAREA(const XWND& REC, int32_t& W, int32_t& H, int32_t* HPOS, int32_t* VPOS) {
  if (!XWND_RECORD(REC.HWND)) return 0;
  W = REC.SCROLLW;
  H = REC.SCROLLH;
  if (HPOS) XWND_GETSCROLL(REC, 0, HPOS);
  if (VPOS) XWND_GETSCROLL(REC, 1, VPOS);
  return 1;
}

void XWND_FITSCROLL(const XWND& REC, OptInt HPOS, OptInt VPOS) {
  int w = 0, h = 0;
  platform::window_client_size(REC.HWND, w, h);
  platform::window_set_scroll(REC.HWND, 0, {0, REC.SCROLLW, w, HPOS.value_or(0), 0});
  platform::window_set_scroll(REC.HWND, 1, {0, REC.SCROLLH, h, VPOS.value_or(0), 0});
}

int32_t XWND_GETCLIENTSIZE(const XWND& REC, int32_t& W, int32_t& H) {
  int w = 0, h = 0;
  if (!platform::window_client_size(REC.HWND, w, h)) return 0;
  W = w;
  H = h;
  return 1;
}

int32_t XWND_INVALIDATE(const XWND& REC, OptInt, OptInt, OptInt, OptInt) {
  if (!platform::is_window(REC.HWND)) return 0;
  int64_t r = 0;
  XWND_PROC(REC.HWND, WM_PAINT, 0, 0, r);
  return 1;
}

int32_t XWND_SETCURSOR(XWND& REC, OptInt ID) {
  const int32_t before = REC.CURSOR;
  int32_t id = ID.value_or(32512);
  const bool known = (id >= 32512 && id <= 32516) || (id >= 32642 && id <= 32646) || id == 32648 || id == 32650;
  REC.CURSOR = known ? id : 32512;
  platform::ui().set_window_cursor(REC.HWND, REC.CURSOR);
  return before;
}

int32_t XWND_SETDATA(int32_t WINDOW, void* VALUE, std::optional<std::string_view> NAME) {
  if (!platform::is_window(WINDOW)) return 0;
  platform::window_set_prop(WINDOW, NAME.value_or("XDATA"), VALUE);
  return 1;
}

int32_t XWND_GETDATA(int32_t WINDOW, void*& VALUE, std::optional<std::string_view> NAME) {
  VALUE = platform::window_prop(WINDOW, NAME.value_or("XDATA"));
  return VALUE ? 1 : 0;
}

int32_t XWND_REMOVEDATA(int32_t WINDOW, std::optional<std::string_view> NAME) {
  return platform::window_remove_prop(WINDOW, NAME.value_or("XDATA")) ? 1 : 0;
}

int32_t XWND_IS(int32_t WINDOW, int32_t QUERY, OptInt OTHER) {
  switch (QUERY) {
    case -5: return platform::is_window(WINDOW) ? 1 : 0;
    case -4: return XWND_RECORD(WINDOW) ? 1 : 0;
    case -3: {
      if (!OTHER) return 0;
      for (int32_t p = platform::window_parent(WINDOW); p != 0; p = platform::window_parent(p))
        if (p == *OTHER) return 1;
      return 0;
    }
    default: return 0;
  }
}

namespace {

struct Pending {
  int32_t window;
  OptInt x, y, w, h;
  int show = -1;  // 0 hide, 5 show
};
bool batch_open = false;
std::vector<Pending> batch;

void apply(const Pending& p) {
  platform::WindowState s;
  if (!platform::window_state(p.window, s)) return;
  if (p.x && p.y) s.x = *p.x, s.y = *p.y;
  if (p.w && p.h) s.w = *p.w, s.h = *p.h;
  if (p.show == 0) s.visible = false;
  if (p.show == 5) s.visible = true;
  platform::window_set_state(p.window, s);
  if (p.w && p.h) {
    // A new size reaches the window as WM_SIZE with its client size.
    int64_t r = 0;
    XWND_PROC(p.window, WM_SIZE, 0, int64_t((uint32_t(uint16_t(*p.h)) << 16) | uint16_t(*p.w)), r);
  }
  platform::ui().window_state_changed(p.window);
}

// The screen position of a window's client corner.
void client_origin(int32_t window, int32_t& x, int32_t& y) {
  x = y = 0;
  for (int32_t w = window; w != 0; w = platform::window_parent(w)) {
    platform::WindowState s;
    if (!platform::window_state(w, s)) break;
    x += s.x;
    y += s.y;
  }
}

XWND main_window;

}  // namespace

int32_t XWND_ENABLE(int32_t WINDOW, bool ENABLE) {
  platform::WindowState s;
  if (!platform::window_state(WINDOW, s)) return 0;
  const bool before = s.enabled;
  s.enabled = ENABLE;
  platform::window_set_state(WINDOW, s);
  platform::ui().window_state_changed(WINDOW);
  return before ? 1 : 0;
}

int32_t XWND_SETTEXT(int32_t WINDOW, std::string_view TEXT) {
  platform::WindowState s;
  if (!platform::window_state(WINDOW, s)) return 0;
  std::size_t n = TEXT.find('\0');
  TEXT = TEXT.substr(0, n);
  while (!TEXT.empty() && TEXT.back() == ' ') TEXT.remove_suffix(1);
  s.text = std::string(TEXT);
  platform::window_set_state(WINDOW, s);
  platform::ui().window_state_changed(WINDOW);
  return 1;
}

int32_t XWND_SETCURSORHANDLE(XWND& REC, OptInt CURSOR) {
  const int32_t before = REC.CURSOR;
  REC.CURSOR = CURSOR.value_or(-1);
  return before;
}

int32_t XWND_GETSTYLE(const XWND& REC, OptInt WHICH) {
  platform::WindowState s;
  if (!platform::window_state(REC.HWND, s)) return 0;
  const int32_t which = WHICH.value_or(0);
  if (which == 0) return s.style;
  if (which == 1) return s.exstyle | (REC.FLAGS & XWND_BACKBUFFER);
  return 0;
}

int32_t XWND_SETSTYLE(XWND& REC, int32_t BITS, OptInt WHICH, OptInt HOW) {
  platform::WindowState s;
  const int32_t which = WHICH.value_or(0);
  if (!platform::window_state(REC.HWND, s) || which < 0 || which > 1) return 0;
  const int32_t before = which == 0 ? s.style : (s.exstyle | (REC.FLAGS & XWND_BACKBUFFER));
  int32_t v = before;
  switch (HOW.value_or(0)) {
    case 0: v |= BITS; break;
    case 1: v = BITS; break;
    case 2: v &= ~BITS; break;
    default: break;
  }
  if (which == 0) {
    s.style = v;
    if (!REC.CTLS.empty()) REC.CTLS[0].STYLE = v;
  } else {
    REC.FLAGS = (v & XWND_BACKBUFFER) ? (REC.FLAGS | XWND_BACKBUFFER) : (REC.FLAGS & ~XWND_BACKBUFFER);
    s.exstyle = v & ~XWND_BACKBUFFER;
  }
  platform::window_set_state(REC.HWND, s);
  return before;
}

int32_t XWND_POST(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM, int64_t LPARAM) {
  if (!platform::is_window(WINDOW)) return 0;
  XWND_SEND(WINDOW, MESSAGE, WPARAM, LPARAM);
  return 1;
}

int32_t XWND_SETPOS(int32_t WINDOW, OptInt X, OptInt Y, OptInt W, OptInt H, OptInt CODE, OptInt) {
  if (!platform::is_window(WINDOW)) return 0;
  Pending p{WINDOW, X && Y ? X : OptInt{}, X && Y ? Y : OptInt{}, W && H ? W : OptInt{}, W && H ? H : OptInt{}, -1};
  const bool stacking = CODE && *CODE >= 100 && *CODE <= 103;
  if (batch_open) {
    batch.push_back(p);
    return 1;
  }
  apply(p);
  if (CODE && !stacking) return XWND_SHOW(WINDOW, *CODE);
  return 1;
}

int32_t XWND_MOVE(int32_t WINDOW, int32_t X, int32_t Y) { return XWND_SETPOS(WINDOW, X, Y); }
int32_t XWND_RESIZE(int32_t WINDOW, int32_t W, int32_t H) { return XWND_SETPOS(WINDOW, {}, {}, W, H); }

int32_t XWND_SHOW(int32_t WINDOW, int32_t COMMAND) {
  platform::WindowState s;
  if (!platform::window_state(WINDOW, s)) return 0;
  if (batch_open) {
    // Within a batch only hiding and showing are taken.
    if (COMMAND == 0 || COMMAND == 5) batch.push_back({WINDOW, {}, {}, {}, {}, COMMAND});
    return 1;
  }
  const bool before = s.visible;
  s.visible = COMMAND != 0;
  s.maximized = COMMAND == 3;
  s.minimized = COMMAND == 2 || COMMAND == 6 || COMMAND == 7;
  platform::window_set_state(WINDOW, s);
  platform::ui().window_state_changed(WINDOW);
  return before ? 1 : 0;
}

int32_t XWND_BEGINBATCH(OptInt) {
  if (batch_open) return 0;
  batch_open = true;
  batch.clear();
  return 1;
}

int32_t XWND_ENDBATCH() {
  if (!batch_open) return 0;
  batch_open = false;
  std::vector<Pending> b;
  b.swap(batch);
  for (const Pending& p : b) apply(p);
  return 1;
}

int32_t XWND_GETRECT(int32_t WINDOW, int32_t& X, int32_t& Y, int32_t* W, int32_t* H, bool TOPARENT) {
  platform::WindowState s;
  if (!platform::window_state(WINDOW, s)) return 0;
  client_origin(WINDOW, X, Y);
  if (TOPARENT && platform::window_parent(WINDOW) != 0) X = s.x, Y = s.y;
  if (W) *W = s.w;
  if (H) *H = s.h;
  return 1;
}

int32_t XWND_GETPLACEMENT(int32_t WINDOW, int32_t& X, int32_t& Y, int32_t* W, int32_t* H, int32_t* SHOW,
                          bool TOPARENT) {
  platform::WindowState s;
  if (!XWND_GETRECT(WINDOW, X, Y, W, H, TOPARENT) || !platform::window_state(WINDOW, s)) return 0;
  if (SHOW) *SHOW = !s.visible ? 0 : s.maximized ? 3 : s.minimized ? 2 : 1;
  return 1;
}

void XWND_TOCLIENT(int32_t WINDOW, int32_t& X, int32_t& Y) {
  int32_t ox, oy;
  client_origin(WINDOW, ox, oy);
  X -= ox;
  Y -= oy;
}

void XWND_TOSCREEN(int32_t WINDOW, int32_t& X, int32_t& Y) {
  int32_t ox, oy;
  client_origin(WINDOW, ox, oy);
  X += ox;
  Y += oy;
}

XWND& XWND_MAINWINDOW() { return main_window; }

int32_t XWND_CREATEMAIN() {
  return XWND_CREATE(main_window, 0, int32_t(0x10CF0000), {}, 0x40000);
}

XWND* XWND_MDICLIENT() { return nullptr; }
