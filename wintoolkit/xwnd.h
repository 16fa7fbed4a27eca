#pragma once
// Window records of the helper toolkit and its window procedure. A record is bound
// to a platform window (platform/ui.h window handles) through the window's "XWND"
// property; from then on the window's messages pass through XWND_PROC, which hands
// them to the record's message and command callbacks, answers scrolling, back-buffer
// painting and control notifications, and lets whatever no callback took go on to
// the window's own handling. Records, tables and callbacks are typed: no address is
// kept in an integer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wintoolkit/xdc.h"

using OptInt = std::optional<int32_t>;

struct XWND;
struct XDLG;

// Window messages the toolkit knows, with the window system's numbers.
enum : uint32_t {
  WM_CREATE = 0x1, WM_DESTROY = 0x2, WM_MOVE = 0x3, WM_SIZE = 0x5, WM_SETFOCUS = 0x7, WM_KILLFOCUS = 0x8,
  WM_PAINT = 0xF, WM_CLOSE = 0x10, WM_ERASEBKGND = 0x14, WM_SETCURSOR = 0x20, WM_NOTIFY = 0x4E,
  WM_HELP = 0x53, WM_NCCREATE = 0x81, WM_NCDESTROY = 0x82, WM_KEYDOWN = 0x100, WM_KEYUP = 0x101,
  WM_CHAR = 0x102, WM_INITDIALOG = 0x110, WM_COMMAND = 0x111, WM_SYSCOMMAND = 0x112, WM_TIMER = 0x113,
  WM_HSCROLL = 0x114, WM_VSCROLL = 0x115, WM_MOUSEMOVE = 0x200, WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202,
  WM_LBUTTONDBLCLK = 0x203, WM_RBUTTONDOWN = 0x204, WM_RBUTTONUP = 0x205, WM_MOUSEWHEEL = 0x20A,
  WM_DROPFILES = 0x233, WM_APP = 0x8000,
};
// Scroll requests.
enum : int32_t {
  SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
};
inline constexpr int32_t XWND_BACKBUFFER = 0x40000000;  // private flag and extended-style bit
inline constexpr int32_t WHEEL_DELTA = 120;

// The arguments a message callback receives, decoded from the message as the
// toolkit's table gives them; A holds them in order (for instance WM_SIZE: width,
// height, size type; WM_MOUSEWHEEL: distance, x, y, key flags; mouse messages: x, y,
// message, key flags; WM_HSCROLL/WM_VSCROLL: bar, request, position; any other
// message: message, wParam, lParam). WM_PAINT gives the drawing context in DC and
// the update rectangle in A.
struct XMSG {
  uint32_t MESSAGE = 0;
  uint64_t WPARAM = 0;
  int64_t LPARAM = 0;
  int64_t A[6] = {};
  XDC* DC = nullptr;
  std::vector<std::string> FILES;  // WM_DROPFILES
};
// Message callback: nonzero when it handled the message.
using XWND_MSGSUB = std::function<int32_t(XWND&, XMSG&)>;
// Command callback: (record, id, notification code).
using XWND_CMDSUB = std::function<void(XWND&, int32_t, int32_t)>;
// Control-event routine of a dialog: (dialog, control id, third argument).
using XDLG_SUB = std::function<void(XDLG&, int32_t, int32_t)>;

// Control record: the window, its kind (1..17, 20 dialog, 0 unknown), style, parent,
// six callback slots, background colour (-1 none), text colour (-1 none), font (0
// none, else 1: the control carries a font of its own). The dialog's own record
// (element 0 of the list) also keeps the stored exit code.
struct XCTL {
  int32_t HWND = 0, KIND = 0, STYLE = 0, PARENT = 0;
  XDLG_SUB SUB[6];
  int32_t BRUSH = -1, TEXTCOLOR = -1, FONT = 0;
  int32_t EXITCODE = 0;
  int32_t ID = 0;
};

// Previous-procedure markers.
enum : int64_t { XWND_PREV_NONE = -2, XWND_PREV_DIALOG = -1, XWND_PREV_OWNCLASS = 0, XWND_PREV_SUBCLASSED = 1 };

struct XWND {
  int32_t HWND = 0;
  int32_t NSUB = 0, NCTL = 0, NCMD = 0;
  int32_t ID = 0;
  int64_t PREVPROC = XWND_PREV_NONE;
  int32_t CURSOR = -1;
  int32_t FLAGS = 0;
  std::vector<int32_t> SUBCODES;
  std::vector<XWND_MSGSUB> SUBS;
  std::vector<int32_t> CMDIDS;
  std::vector<XWND_CMDSUB> CMDS;
  std::vector<XCTL> CTLS;  // element 0 the window itself
  int32_t SCROLLW = 0, SCROLLH = 0;
  XDC PICTURE;  // the client area's picture of a toolkit window (off-screen context)
};

// Binding. XWND_ATTACH fills REC (which must be empty) with the window's record, made
// when the window has none; false for a non-window or a non-empty REC.
bool XWND_ATTACH(int32_t WINDOW, XWND*& REC);
// A record made by XWND_ATTACH: the window's procedure put back, the record freed,
// REC cleared. 0 for records of dialogs and of the toolkit's own windows.
int32_t XWND_DETACH(XWND*& REC);
bool XWND_RELEASE(XWND& REC);
// The window's record, or the scratch record for a window without one (overwritten
// by the next such call); nullptr for a non-window.
XWND* XWND_FROMHANDLE(OptInt WINDOW = {});
XWND* XWND_RECORD(int32_t WINDOW);
// A toolkit window of W x H client pixels (absent: 320 x 240) with its own picture;
// EXSTYLE's bit 0x40000000 asks for back-buffer painting. 1 when made.
int32_t XWND_CREATE(XWND& REC, int32_t PARENT, int32_t STYLE, std::optional<std::string_view> CAPTION = {},
                    OptInt EXSTYLE = {}, OptInt X = {}, OptInt Y = {}, OptInt W = {}, OptInt H = {});
int32_t XWND_DESTROY(int32_t& WINDOW);

// Callback tables, in ascending code order.
int32_t XWND_SETSUB(XWND& REC, uint32_t MESSAGE, XWND_MSGSUB ROUTINE);
int32_t XWND_SETCMD(XWND& REC, int32_t ID, XWND_CMDSUB ROUTINE);
void XWND_SETRESULT(int32_t VALUE);
int32_t XWND_FINDSUB(uint32_t MESSAGE, const XWND& REC, int32_t& INDEX);
int32_t XWND_FINDCMD(const XWND& REC, int32_t ID, int32_t& INDEX);

// The procedure: true with RESULT when the toolkit took the message; false lets it go
// on to the window's own handling.
bool XWND_PROC(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM, int64_t LPARAM, int64_t& RESULT);
// Sends a message to the window through its procedure; the result.
int64_t XWND_SEND(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM = 0, int64_t LPARAM = 0);

// Scroll bars (0 horizontal, 1 vertical) and the scrollable area.
int32_t XWND_GETSCROLL(const XWND& REC, int32_t BAR, int32_t* POS = nullptr, int32_t* MIN = nullptr,
                       int32_t* MAX = nullptr, int32_t* PAGE = nullptr);
int32_t XWND_SETSCROLL(const XWND& REC, int32_t BAR, OptInt POS = {}, OptInt MIN = {}, OptInt MAX = {},
                       OptInt PAGE = {});
int32_t XWND_SETSCROLLAREA(XWND& REC, int32_t W, int32_t H, OptInt HPOS = {}, OptInt VPOS = {});
int32_t XWND_GETSCROLLAREA(const XWND& REC, int32_t& W, int32_t& H, int32_t* HPOS = nullptr, int32_t* VPOS = nullptr);
void XWND_FITSCROLL(const XWND& REC, OptInt HPOS = {}, OptInt VPOS = {});
int32_t XWND_GETCLIENTSIZE(const XWND& REC, int32_t& W, int32_t& H);
// Repaints the whole client area at once (a WM_PAINT through the procedure).
int32_t XWND_INVALIDATE(const XWND& REC, OptInt X1 = {}, OptInt Y1 = {}, OptInt X2 = {}, OptInt Y2 = {});
// The cursor over the client area: a standard cursor id (32512 the arrow for any id
// the platform has not); the previous one.
int32_t XWND_SETCURSOR(XWND& REC, OptInt ID = {});
// User values kept with the window under NAME ("XDATA" when absent).
int32_t XWND_SETDATA(int32_t WINDOW, void* VALUE, std::optional<std::string_view> NAME = {});
int32_t XWND_GETDATA(int32_t WINDOW, void*& VALUE, std::optional<std::string_view> NAME = {});
int32_t XWND_REMOVEDATA(int32_t WINDOW, std::optional<std::string_view> NAME = {});
// -5 a window; -4 it has a record; -3 a descendant of OTHER; others: 0.
int32_t XWND_IS(int32_t WINDOW, int32_t QUERY, OptInt OTHER = {});

// Builds the control records of a window's controls (element 0 left for the window):
// a dialog's controls with a positive id; other windows have none here.
void XWND_SCANCONTROLS(XWND& REC);

// Window state and placement (the platform's window table, platform/ui.h).
// Show commands: 0 hide, 1 and 5 show, 3 maximise, 6 and 2 minimise, 9 restore.
int32_t XWND_ENABLE(int32_t WINDOW, bool ENABLE);
int32_t XWND_SETTEXT(int32_t WINDOW, std::string_view TEXT);
int32_t XWND_SETCURSORHANDLE(XWND& REC, OptInt CURSOR = {});
// WHICH 0 (or absent) the style, 1 the extended style with the back-buffer bit of
// the record merged in; HOW 0 add, 1 set, 2 remove the bits. The previous value.
int32_t XWND_GETSTYLE(const XWND& REC, OptInt WHICH = {});
int32_t XWND_SETSTYLE(XWND& REC, int32_t BITS, OptInt WHICH = {}, OptInt HOW = {});
// A posted message is handled at once here: there is no message queue of the
// toolkit's own to wait in.
int32_t XWND_POST(int32_t WINDOW, uint32_t MESSAGE, uint64_t WPARAM = 0, int64_t LPARAM = 0);
// CODE 100 bottom, 101 not topmost, 102 top, 103 topmost; another code is a show
// command applied afterwards. Within a batch the changes wait for XWND_ENDBATCH.
int32_t XWND_SETPOS(int32_t WINDOW, OptInt X = {}, OptInt Y = {}, OptInt W = {}, OptInt H = {}, OptInt CODE = {},
                    OptInt INSERTAFTER = {});
int32_t XWND_MOVE(int32_t WINDOW, int32_t X, int32_t Y);
int32_t XWND_RESIZE(int32_t WINDOW, int32_t W, int32_t H);
// 1 when the window was visible before (outside a batch).
int32_t XWND_SHOW(int32_t WINDOW, int32_t COMMAND);
int32_t XWND_BEGINBATCH(OptInt COUNT = {});
int32_t XWND_ENDBATCH();
int32_t XWND_GETRECT(int32_t WINDOW, int32_t& X, int32_t& Y, int32_t* W = nullptr, int32_t* H = nullptr,
                     bool TOPARENT = false);
int32_t XWND_GETPLACEMENT(int32_t WINDOW, int32_t& X, int32_t& Y, int32_t* W = nullptr, int32_t* H = nullptr,
                          int32_t* SHOW = nullptr, bool TOPARENT = false);
void XWND_TOCLIENT(int32_t WINDOW, int32_t& X, int32_t& Y);
void XWND_TOSCREEN(int32_t WINDOW, int32_t& X, int32_t& Y);
// The main window of the toolkit: an overlapped, visible toolkit window.
XWND& XWND_MAINWINDOW();
int32_t XWND_CREATEMAIN();
// The MDI client's record: none, this program has no MDI client.
XWND* XWND_MDICLIENT();
