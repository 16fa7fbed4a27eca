#include "app/messages.h"

#include <algorithm>
#include <string>

#include "app/scratch.h"
#include "platform/dialog.h"
#include "platform/ui.h"

using platform::Dialog;
using platform::Rect;
using namespace platform;

namespace {
// The box shows the text up to its first NUL, trailing blanks included.
std::string_view shown_text(std::string_view t) {
  if (auto p = t.find('\0'); p != std::string_view::npos) return t.substr(0, p);
  return t;
}

char yes_no(int button, char otherwise) {
  if (button == IDYES) return 'Y';
  if (button == IDNO) return 'N';
  return otherwise;
}
}  // namespace

void MESSAGGIO(std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), "------  Messaggio -----", MB_OK | MB_ICONINFORMATION);
}

void ERRORE(std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), " ------ Errore -----", MB_OK | MB_ICONSTOP);
}

void MESSAG_HELP(std::string_view TITOLO, std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), shown_text(TITOLO), MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
}

void MESSAGGIOYN(std::string_view TESTO, char& CMD) {
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION, MB_YESNO | MB_ICONQUESTION), CMD);
}

void MESSAGGIONY(std::string_view TESTO, char& CMD) {
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
               CMD);
}

void ASKOK(float, float, std::string_view TESTO, char& CMD, int, int, int) { MESSAGGIOYN(TESTO, CMD); }

void MESSAGGIOYNC(std::string_view TESTO, char& CMD) {
  CMD = 'C';
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION,
                                MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3),
               'C');
}

void MESSAGGIOOKC(std::string_view TESTO, char& CMD) {
  CMD = 'Y';
  if (ui().message_box(shown_text(TESTO), CAPTION_QUESTION, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
    CMD = 'C';
}

// Line count and longest line of the question SUBASKYN is showing, for MOVE_DLG.
namespace {
int ask_lines = 0;
int ask_longest = 30;
}  // namespace

void SUBASKYN(std::string_view TESTO, char& CMD) {
  // 1-2. Line feeds and the longest line closed by a line feed or a NUL, over the
  // characters up to the last non-blank one.
  std::size_t used = TESTO.size();
  while (used > 0 && TESTO[used - 1] == ' ') --used;
  ask_lines = 0;
  ask_longest = 30;
  int run = 0;
  for (std::size_t i = 0; i < used; ++i) {
    char c = TESTO[i];
    if (c == '\n' || c == '\0') {
      if (c == '\n') ++ask_lines;
      ask_longest = std::max(ask_longest, run);
      run = 0;
    } else {
      ++run;
    }
  }
  // 3. The text for the layout routine.
  std::string t(TESTO);
  t += '\0';
  MENU_STRING = t;
  // 4-5. Dialog 175; a missing template makes the run fail, which answers "N".
  Dialog dlg;
  if (!dlg.init(175)) ui().console_line("Error:dialog not found");
  dlg.on_create([](Dialog& d, int) { MOVE_DLG(d); });
  CMD = dlg.run() == IDOK ? 'Y' : 'N';
  dlg.release();
}

// Fits dialog 175 to the question in MENU_STRING (pixels; the rectangles of the
// dialog and of its controls in screen coordinates).
void MOVE_DLG(Dialog& d) {
  if (d.count() < 3) return;
  // 1. The static text, first child, shows the question up to its NUL.
  d.set_text_at(0, shown_text(MENU_STRING.view()));
  // 2-3. Grow the dialog, top-left corner kept.
  int need = 9 * ask_longest;
  Rect dlg = d.window_rect();
  Rect st = d.screen_rect(0);
  int new_w = std::max(need + 150, dlg.w);
  int new_h = dlg.h + 16 * ask_lines - st.h + 16;
  d.move_window({dlg.x, dlg.y, new_w, new_h});
  // 4. The static text at 80, 25, at least as wide as the longest line.
  d.move_control(0, {80, 25, std::max(st.w, need), std::max(16 * ask_lines + 16, st.h)});
  // 5. OK and Cancel follow the growth; the bitmap keeps its place.
  for (int k = 1; k <= 2; ++k) {
    Rect c = d.screen_rect(k);
    int left = (new_w - dlg.w) / 2 + c.x - dlg.x;
    int top = 16 * ask_lines - dlg.y - st.h + c.y - 9;
    d.move_control(k, {left, top, c.w, c.h});
  }
}
