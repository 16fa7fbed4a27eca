#pragma once
// Dialogs of the helper toolkit: a dialog record XDLG (a window record holding the
// dialog's model, platform/dialog.h) with one control record XCTL per control that
// has a positive id, element 0 the dialog's own. XDLG_MODAL runs the model through
// platform::ui() from either thread (a real dialog in the window thread, the scripted
// user in tests) and leaves the values for the caller to read; only OK (1) and Cancel
// (2) end a dialog by default, and Escape or the close box give 2.
//
// Control kinds: 1 static, 2 group box, 3 push button, 4 check box, 5 automatic radio
// button, 6 edit field, 7 list box, 8 drop-down list, 9 radio button, 10 tab control,
// 11 scroll bar, 12 combo box with an edit field, 13 up-down, 14 track bar, 15
// progress bar, 16 status bar, 17 list view, 20 the dialog, 0 unknown.
//
// Events (XDLG_SETSUB): -1 the kind's default; -4 click; -6 value changed; -7 text
// about to show; -10 selection changed; -14 double click; -26 owner draw; -27, -28
// focus gained and lost; -29 tab about to change; -30 help; -31 destroyed; -33
// resized; -34 initialised (each XDLG_MODAL); -38 list-view header click. A routine
// is called as routine(dialog, id, code) with the slot's own code (the column from 1
// for -38). A program's own changes raise no event.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "wintoolkit/xwnd.h"

// List-view data of one list view (xlv.h): the caller's records for a view with
// owner data, their size, the row format, and the display order (row r shows record
// ORDER[r], both from 1).
struct XLVData {
  std::span<const char> DATA;
  int32_t RECSIZE = 0;
  std::string FORMAT;
  std::vector<int32_t> ORDER;
};

struct XDLG : XWND {
  std::unique_ptr<platform::Dialog> MODEL;
  int32_t CTLROOM = 0;  // room of the control list: 32 at first, then 32 more each time
  std::map<int32_t, XLVData> LV;  // by list-view control id
  // Tab controls: each tab's data (from 1), the control id of the page it shows.
  std::map<int32_t, std::vector<int32_t>> TABDATA;
};

int32_t XDLG_INIT(int32_t RESOURCEID, XDLG& D, OptInt PARENT = {});
// The same from a template held in memory (the message box builds its own).
int32_t XDLG_INITFROM(const platform::DialogTemplate& T, XDLG& D, OptInt PARENT = {});
// The exit code, or -1 when the record holds no live dialog.
int32_t XDLG_MODAL(XDLG& D, OptInt OWNER = {});
// Shows the dialog without waiting: 1 when shown. The scripted user answers it like a
// modal one at once; the window platform keeps it open beside the program.
int32_t XDLG_MODELESS(XDLG& D, OptInt SHOW = {}, OptInt PARENT = {});
void XDLG_SETRETURN(XDLG& D, int32_t CODE);
void XDLG_EXIT(XDLG& D);
int32_t XDLG_SETTITLE(XDLG& D, std::string_view TEXT);
int32_t XDLG_UNINIT(XDLG& D);

// A control made at run time: the id it got (the first free id above ID when ID is
// taken), or 0. X, Y, W, H in client pixels.
int32_t XDLG_ADDCONTROL(XDLG& D, int32_t ID, int32_t KIND, int32_t FLAGS, OptInt X = {}, OptInt Y = {},
                        OptInt W = {}, OptInt H = {}, OptInt EXSTYLE = {}, OptInt EXTRASTYLE = {});
int32_t XDLG_REMOVECONTROL(XDLG& D, int32_t ID);
int32_t XDLG_BEGINMOVE(XDLG& D);
int32_t XDLG_ENDMOVE();
int32_t XDLG_MOVECONTROL(XDLG& D, int32_t ID, OptInt X = {}, OptInt Y = {}, OptInt W = {}, OptInt H = {},
                         OptInt AFTERID = {});
int32_t XDLG_GETRECT(XDLG& D, int32_t ID, int32_t* X = nullptr, int32_t* Y = nullptr, int32_t* W = nullptr,
                     int32_t* H = nullptr);

int32_t XDLG_SETSUB(XDLG& D, int32_t ID, XDLG_SUB ROUTINE, OptInt EVENT = {});

// Values and attributes; CODE absent: the kind's main value.
int32_t XDLG_SETTEXT(XDLG& D, int32_t ID, std::string_view TEXT, OptInt CODE = {});
int32_t XDLG_GETTEXT(XDLG& D, int32_t ID, std::span<char> TEXT, OptInt CODE = {});
int32_t XDLG_SETINT(XDLG& D, int32_t ID, int32_t VALUE, OptInt CODE = {});
int32_t XDLG_GETINT(XDLG& D, int32_t ID, int32_t& VALUE, OptInt CODE = {}, int32_t* POSITION = nullptr);
int32_t XDLG_SETLOG(XDLG& D, int32_t ID, bool VALUE, OptInt CODE = {});
int32_t XDLG_GETLOG(XDLG& D, int32_t ID, bool& VALUE, OptInt CODE = {});
int32_t XDLG_SETINTS(XDLG& D, int32_t ID, const std::vector<int32_t>& VALUES, OptInt CODE = {});
// VALUES must be empty: it is sized and filled.
int32_t XDLG_GETINTS(XDLG& D, int32_t ID, std::vector<int32_t>& VALUES, OptInt CODE = {});
// List-view rows from and into the caller's record bytes (the row format, xlv.h).
int32_t XDLG_SETROW(XDLG& D, int32_t ID, std::span<const char> DATA, OptInt ROW = {});
int32_t XDLG_GETROW(XDLG& D, int32_t ID, std::span<char> DATA, int32_t ROW);

// Message box with a remembered answer (module xmsgbox.cpp). BUTTONS: at most four
// button texts with ids 1..4 instead of the style's set. With KEYNAME and VALUENAME
// a check box "&Show this message in the future" is offered; cleared, the answer is
// stored under HKEY_CURRENT_USER\KEYNAME as VALUENAME and returned from then on
// without a box. A missing key shows the box without the check box.
int32_t XDLG_MSGBOX(std::string_view TEXT, std::optional<std::string_view> CAPTION = {}, OptInt STYLE = {},
                    OptInt OWNER = {}, OptInt ICONID = {}, std::optional<std::string_view> KEYNAME = {},
                    std::optional<std::string_view> VALUENAME = {}, const std::vector<std::string>* BUTTONS = nullptr);

// For the toolkit's own modules: the control record of id (nullptr none), the model
// index of id, and the kind of a model control.
XCTL* xdlg_record(XDLG& D, int32_t ID);
// Shows the page of tab control ID's chosen tab over its display area and hides the
// pages of the other tabs.
void xdlg_switch_pages(XDLG& D, int32_t ID);
int xdlg_index(const XDLG& D, int32_t ID);
int32_t xdlg_kind(const platform::Control& C);

// A message to control ID through its window's procedure; the result (0 when none
// takes it).
int64_t XDLG_SENDMSG(XDLG& D, int32_t ID, uint32_t MESSAGE, uint64_t WPARAM = 0, int64_t LPARAM = 0);
// Keyboard navigation of modeless dialogs is the window platform's own here: no
// message is left for a loop of the program's to hand over, and these give 0.
int32_t XDLG_DLGMSG(uint32_t MESSAGE);
int32_t XDLG_DLGMSGFOR(uint32_t MESSAGE, int32_t DIALOGWINDOW);
