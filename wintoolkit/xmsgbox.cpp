// The message box with a remembered answer (XDLG_MSGBOX).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "wintoolkit/xdlg.h"
#include "wintoolkit/xreg.h"
#include "wintoolkit/xtxt.h"

namespace {

constexpr int32_t ID_MEMORY = 1001;
constexpr int32_t MB_RIGHT = 0x80000;

// Buttons of the style's button sets, left to right.
const std::vector<int32_t> SETS[6] = {{1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};
const char* const FIXED[9] = {"", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No", "Close"};

// The dialog font's base units: the average character 6 pixels wide, lines 13 high.
constexpr int BX = 6, BY = 13;
constexpr int CAPTION_FRAME = platform::CAPTION_HEIGHT + 3;  // caption and dialog frame, pixels

// The text's size in pixels as the dialog font draws it, word-wrapped at 700 pixels.
void measure(std::string_view text, int& w, int& h) {
  const int per_line = 700 / BX;
  int lines = 0, widest = 0;
  std::size_t a = 0;
  for (;;) {
    std::size_t b = text.find('\n', a);
    std::string_view line = text.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const int n = int(line.size());
    lines += std::max(1, (n + per_line - 1) / per_line);
    widest = std::max(widest, std::min(n, per_line));
    if (b == std::string_view::npos) break;
    a = b + 1;
  }
  w = widest * BX;
  h = lines * BY;
}

platform::ControlTemplate control(platform::ControlKind kind, int id, std::string text, int x, int y, int cx, int cy) {
  platform::ControlTemplate c;
  c.kind = kind;
  c.id = id;
  c.text = std::move(text);
  c.x = x, c.y = y, c.cx = cx, c.cy = cy;
  return c;
}

}  // namespace

int32_t XDLG_MSGBOX(std::string_view TEXT, std::optional<std::string_view> CAPTION, OptInt STYLE, OptInt,
                    OptInt ICONID, std::optional<std::string_view> KEYNAME, std::optional<std::string_view> VALUENAME,
                    const std::vector<std::string>* BUTTONS) {
  const int32_t style = STYLE.value_or(0);
  // 1. The remembered answer. A key that cannot be opened: the box without the check box.
  int32_t key = 0;
  bool memory = false;
  if (KEYNAME && VALUENAME) {
    key = XREG_OPENKEY(HKEY_CURRENT_USER, *KEYNAME, KEY_QUERY_VALUE | KEY_SET_VALUE, 1);
    if (key != 0) {
      int32_t stored = 0;
      if (XREG_GETINT(key, *VALUENAME, stored) == 0 && stored >= 1) {
        XREG_CLOSEKEY(key);
        return stored;
      }
      memory = true;
    }
  }
  // 4. An icon: the caller's, else the style's group (0x10 stop 103, 0x20 question
  // 102, 0x30 exclamation 101, 0x40 information 104); other groups show none.
  const int32_t group = style & 0xF0;
  const int I = ICONID || group == 0x10 || group == 0x20 || group == 0x30 || group == 0x40 ? 1 : 0;
  const int M = memory ? 1 : 0;
  // 5.-6. Sizes in dialog units.
  int w = 0, h = 0;
  const std::string text(TEXT.substr(0, std::size_t(XTXT_USED(TEXT))));
  measure(text, w, h);
  w = int(w * 1.05);
  const int tw = w * 4 / BX, th = h * 8 / BY;
  const int c = tw + I * (128 / BX + 10);
  const int W = c >= 180 ? c + 20 : 200;
  const int H = std::max(th, I * (256 / BY)) + 10 * M + (CAPTION_FRAME * 8) / BY + 30;
  // 7. The buttons and the default one.
  std::vector<int32_t> ids;
  std::vector<std::string> texts;
  if (BUTTONS) {
    for (std::size_t k = 0; k < BUTTONS->size() && k < 4; ++k) {
      ids.push_back(int32_t(k) + 1);
      texts.push_back(std::string((*BUTTONS)[k].substr(0, std::size_t(XTXT_USED((*BUTTONS)[k])))));
    }
  } else {
    const int32_t set = style & 0xF;
    ids = SETS[set <= 5 ? set : 0];  // sets above 5 are taken as the OK box
    for (int32_t id : ids) texts.push_back(FIXED[id]);
  }
  if (ids.empty()) {
    ids = {1};
    texts = {FIXED[1]};
  }
  std::size_t def = std::size_t((style >> 8) & 0xF);
  if (def >= ids.size()) def = 0;
  // 8. The template.
  platform::DialogTemplate t;
  t.id = 0;
  t.caption = CAPTION ? std::string(CAPTION->substr(0, std::size_t(XTXT_USED(*CAPTION)))) : "Error";
  t.font = "MS Shell Dlg";
  t.font_size = 8;
  t.cx = W;
  t.cy = H;
  t.styles = {"MODALFRAME", "CAPTION", "SYSMENU"};
  auto txt = control(platform::ControlKind::Static, -1, text, 20 + 20 * I, 10, tw, th);
  if (style & MB_RIGHT) txt.styles.push_back("RIGHT");
  t.controls.push_back(txt);
  if (I) t.controls.push_back(control(platform::ControlKind::Static, -1, "", 10, 10, 20, 20));
  if (memory)
    t.controls.push_back(
        control(platform::ControlKind::CheckBox, ID_MEMORY, "&Show this message in the future", 10, H - 32, W - 20, 10));
  const int n = int(ids.size());
  for (int k = 0; k < n; ++k)
    t.controls.push_back(control(std::size_t(k) == def ? platform::ControlKind::DefPushButton
                                                        : platform::ControlKind::PushButton,
                                 ids[std::size_t(k)], texts[std::size_t(k)], W / 2 - (70 * n - 70) / 2 - 25 + 70 * k,
                                 H - 20, 50, 14));
  // 10. The box: the check box checked at first; a button ends it with its id, times
  // 100 when the check box was cleared; Escape and the close box with 2.
  platform::Dialog d;
  int32_t result = 0;
  if (d.init(t)) {
    d.on_create([memory](platform::Dialog& m, int) {
      if (memory) m.set_logical(ID_MEMORY, true);
    });
    for (int32_t id : ids)
      d.on_click(id, [memory](platform::Dialog& m, int i) {
        m.end(memory && !m.get_logical(ID_MEMORY) ? i * 100 : i);
      });
    result = d.run();
  }
  // 11. The answer, stored when the user asked not to see the box again.
  const bool cleared = result >= 100;
  const int32_t id = cleared ? result / 100 : (result > 0 ? result : 0);
  if (memory && cleared && id > 0) XREG_SETINT(key, *VALUENAME, id);
  if (key != 0) XREG_CLOSEKEY(key);
  return id;
}
