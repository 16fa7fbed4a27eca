#include "app/menu.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/textutil.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace {

std::string_view up_to_nul(std::string_view s) { return s.substr(0, std::min(s.find('\0'), s.size())); }

// Character cell of the graphics font; a proportional font (width 0) counts one and a
// half of its average character.
void cell(int& cw, int& ch) {
  platform::Surface& s = platform::active_surface();
  platform::FontSpec f = s.font();
  ch = f.height;
  cw = f.width;
  if (cw == 0) {
    constexpr std::string_view alfabeto = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    cw = int(1.5 * double(s.gtext_width(alfabeto)) / double(alfabeto.size()));
  }
}

// Lines and longest line of a menu text; a line that starts with the NUL is not counted.
void measure(std::string_view t, int& lines, int& longest) {
  lines = 0;
  longest = 0;
  std::size_t i = 0;
  while (i < t.size() && t[i] != '\0') {
    std::size_t e = i;
    while (e < t.size() && t[e] != '\n' && t[e] != '\0') ++e;
    ++lines;
    longest = std::max(longest, int(e - i));
    if (e >= t.size() || t[e] == '\0') break;
    i = e + 1;
  }
}

// Widest line of a menu text in pixels, as the box writes it: character by character
// in the graphics font (0 where the font cannot be measured).
int widest_px(std::string_view t) {
  platform::Surface& s = platform::active_surface();
  int best = 0, w = 0;
  for (char c : t) {
    if (c == '\0') break;
    if (c == '\n') {
      w = 0;
      continue;
    }
    w += s.gtext_width(std::string_view(&c, 1));
    best = std::max(best, w);
  }
  return best;
}

// The drawing state a box changes, put back afterwards: the box is drawn on the whole
// window whatever drawing window the caller uses, in copy mode with solid lines.
class WholeWindow {
 public:
  WholeWindow() : s_(platform::active_surface()), lock_(s_.lock()) {
    mode_ = s_.write_mode();
    style_ = s_.line_style();
    gfx::Device& d = gfx::device();
    d.set_viewport(0, 0, GFXSTATO.W, GFXSTATO.H);
    d.set_window(0, 0, 1, 1);
    d.set_xor(false);
    d.set_line_style(0xFFFF);
  }
  ~WholeWindow() {
    gfx::Device& d = gfx::device();
    d.set_xor(mode_ == platform::WriteMode::Xor);
    d.set_line_style(style_);
    const GfxStato& g = GFXSTATO;
    d.set_viewport(g.VLEFT, g.VTOP, g.VRIGHT, g.VBOTTOM);
    d.set_window(g.XMIN, g.YMIN, g.XMIN + g.XRANGE, g.YMIN + g.YRANGE);
  }

 private:
  platform::Surface& s_;
  std::lock_guard<std::recursive_mutex> lock_;
  platform::WriteMode mode_;
  uint16_t style_;
};

// The box shown with the screen saved under it, as it was asked for.
struct BoxMostrato {
  float x = 0, y = 0;
  std::string testo;
  int ctesto = 0, cbordo = 0, cfondo = 0;
};
BoxMostrato mostrato;

// Steps 1 to 7 of the box: place, size, optionally save, paint and write the text.
void draw_box(float X, float Y, std::string_view TESTO, int CTESTO, int CBORDO, int CFONDO, bool save) {
  int16_t w, h, hg;
  READWINDOWSIZE(w, h, hg);
  int cw, ch;
  cell(cw, ch);
  MENUBOX.SALVATO = true;
  MOVABS(X, Y);
  int16_t row, col;
  ANMODE2(row, col);
  int lines, longest;
  measure(TESTO, lines, longest);
  int left = std::max(0, (col - 1) * cw);
  int top = std::max(0, (row - 1) * ch);
  // The text starts two cells in from the box's left edge; a font wider than its cell
  // widens the box, so that the box (and the area saved under it) holds the whole text.
  // Likewise a face whose glyphs reach below the cell (descenders of a face sized by
  // its em) lowers the bottom edge to one row below the last line's glyphs.
  const int text_right = (col + 1) * cw + widest_px(TESTO);
  const int text_bottom = lines > 0 ? (row + lines) * ch + platform::active_surface().gtext_height() + 1 : 0;
  int right = std::min(std::max((col + longest + 1) * cw, text_right), int(w));
  int bottom = std::min(std::max((row + lines + 1) * ch, text_bottom), int(hg));
  MENUBOX.X = int16_t(left);
  MENUBOX.Y = int16_t(top);
  if (save) mostrato = BoxMostrato{X, Y, std::string(up_to_nul(TESTO)), CTESTO, CBORDO, CFONDO};

  WholeWindow whole;
  if (save) GETIMAGEB(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom));
  gfx::Device& d = gfx::device();
  d.set_color(CFONDO);
  d.rectangle_v(true, left, top, right, bottom);
  d.set_color(CBORDO);
  d.rectangle_v(false, left, top, right, bottom);
  d.set_color(CTESTO);
  d.set_text_color(CTESTO);
  int k = 1;
  d.move_to_v((col + 1) * cw, (row + k) * ch);
  for (char c : TESTO) {
    if (c == '\0') break;
    if (c == '\n') {
      ++k;
      d.move_to_v((col + 1) * cw, (row + k) * ch);
      continue;
    }
    d.text(std::string_view(&c, 1));
  }
}

void restore_box() {
  if (!MENUBOX.SALVATO) return;
  WholeWindow whole;
  PUTIMAGEB(MENUBOX.X, MENUBOX.Y);
  MENUBOX.SALVATO = false;
}

std::string with_nul(std::string_view t) {
  std::string s(t);
  s.push_back('\0');
  return s;
}

}  // namespace

void LASCIA_SOTTO_BOX() {
  if (!MENUBOX.SALVATO) return;
  RESET_IMAGE_STORE();
  MENUBOX.SALVATO = false;
}

void RIDISEGNA_BOX() {
  const BoxMostrato b = mostrato;
  draw_box(b.x, b.y, b.testo + '\0', b.ctesto, b.cbordo, b.cfondo, true);
}

void reset_menus() {
  MYMENU.POSIZIONE = -1;
  MYMENU.ULTIMO_ID = 0;
  MENUBOX.SALVATO = false;
  MENUBOX.X = 0;
  MENUBOX.Y = 0;
}

void MENU(float X, float Y, std::string_view TESTO, char& LETTO, int NOWAIT, int CTESTO, int CBORDO, int CFONDO) {
  draw_box(X, Y, TESTO, CTESTO, CBORDO, CFONDO, true);
  // The scripted user and its record see the box's text.
  platform::ui().console_line(up_to_nul(TESTO));
  MENUBOX.SALVATO = true;
  if (NOWAIT != 0) return;
  char c = 0;
  SEGUI_AREA(true);  // the wait follows the client area and draws the box anew
  GET_CHAR(c);
  SEGUI_AREA(false);
  LETTO = TOUPPER(c);
  if (c == '\0') {
    GET_CHAR(c);
    LETTO = c;
    SET_FLAGS(c);
  }
  restore_box();
}

void MENU_OFF() { restore_box(); }

void MENU_DUMMY(float X, float Y, std::string_view TESTO, int CTESTO, int CBORDO, int CFONDO) {
  // Runs also in the window thread, over a box the program thread waits in: the pen,
  // colours and text cursor are the program thread's and are put back.
  platform::Surface& s = platform::active_surface();
  std::lock_guard<std::recursive_mutex> g(s.lock());
  int px, py, row, col;
  s.pen(px, py);
  s.text_position(row, col);
  int colore = s.color(), testo = s.text_color();
  draw_box(X, Y, TESTO, CTESTO, CBORDO, CFONDO, false);
  s.set_color(colore);
  s.set_text_color(testo);
  s.set_text_position(row, col);
  s.move_to(px, py);
}

void COMANDO(std::string_view TESTO, char& CMD) { MENU(0.0f, 1.0f, with_nul(TESTO), CMD, 0, 7, 5, 10); }
void PROMPT(std::string_view TESTO, char& CMD) { MENU(0.0f, 1.0f, with_nul(TESTO), CMD, 0, 7, 3, 9); }

void PROMPT2(std::string_view TESTO) {
  char c = 0;
  MENU(0.0f, 1.0f, with_nul(TESTO), c, 1, 7, 3, 9);
}

void PROMPT2_DUMMY(std::string_view TESTO) { MENU_DUMMY(0.0f, 1.0f, with_nul(TESTO), 7, 3, 9); }

// ---- command pop-up ----

void GET_STRINGA(std::span<char> BUFFER, std::span<char> RIGA, char& C) {
  const std::size_t n = BUFFER.size();
  // 1. Line feeds at the start go.
  std::size_t s = 0;
  while (s < n && BUFFER[s] == '\n') ++s;
  // 2. The line, up to a line feed or a NUL (or the end of the field).
  std::size_t e = s;
  while (e < n && BUFFER[e] != '\n' && BUFFER[e] != '\0') ++e;
  std::fill(RIGA.begin(), RIGA.end(), ' ');
  if (!RIGA.empty()) {
    std::size_t k = std::min(e - s, RIGA.size() - 1);
    std::copy_n(BUFFER.begin() + std::ptrdiff_t(s), k, RIGA.begin());
    RIGA[k] = '\0';
  }
  if (e < n && BUFFER[e] == '\n') {
    std::size_t rest = n - (e + 1);
    std::copy(BUFFER.begin() + std::ptrdiff_t(e + 1), BUFFER.end(), BUFFER.begin());
    std::fill(BUFFER.begin() + std::ptrdiff_t(rest), BUFFER.end(), ' ');
  } else {
    std::fill(BUFFER.begin(), BUFFER.end(), ' ');
    if (n > 0) BUFFER[0] = '\0';
  }
  // 3. The command letter.
  std::string_view riga(RIGA.data(), RIGA.size());
  GET_FIRST_CHAR(C, riga);
}

void GET_FIRST_CHAR(char& C, std::string_view TESTO) {
  std::size_t i = TESTO.find_first_not_of(' ');
  C = i == std::string_view::npos ? '\0' : TESTO[i];
  if (C == '&') {
    std::size_t a = TESTO.find('&');
    C = a + 1 < TESTO.size() ? TESTO[a + 1] : '\0';
  }
}

void MENUCOM(std::string_view TITOLO, std::string_view TESTO) {
  // 1. The pop-up shown goes.
  MENUCOM_OFF();
  // 2.-3. A new pop-up from a work copy of the text.
  std::vector<char> lavoro(3000, ' ');
  std::string_view t = up_to_nul(TESTO);
  std::size_t k = std::min(t.size(), lavoro.size() - 1);
  std::copy_n(t.begin(), k, lavoro.begin());
  lavoro[k] = '\0';
  platform::Menu popup;
  popup.title = std::string(up_to_nul(TITOLO));
  int ultimo = 0, voci = 0;
  // 4. One item per command line, a separator per line without a command letter.
  std::vector<char> riga(256, ' ');
  while (lavoro[0] != '\0') {
    char c = 0;
    GET_STRINGA(lavoro, riga, c);
    if (c != '\0') {
      ++voci;
      platform::MenuItem it;
      it.id = MyMenu::PRIMO_ID + voci;
      it.text = std::string(up_to_nul(std::string_view(riga.data(), riga.size())));
      popup.items.push_back(std::move(it));
      ultimo = MyMenu::PRIMO_ID + voci;
    } else {
      platform::MenuItem sep;
      sep.separator = true;
      popup.items.push_back(std::move(sep));
    }
  }
  // 5. Onto the bar at position 3.
  std::vector<platform::Menu> bar = platform::menus();
  int pos = std::min<int>(3, int(bar.size()));
  bar.insert(bar.begin() + pos, std::move(popup));
  MYMENU.ULTIMO_ID = ultimo;
  platform::set_menus(std::move(bar));
  MYMENU.POSIZIONE = pos;
}

void MENUCOM_OFF() {
  int pos = MYMENU.POSIZIONE;
  if (pos < 0) return;
  std::vector<platform::Menu> bar = platform::menus();
  if (pos < int(bar.size())) bar.erase(bar.begin() + pos);
  MYMENU.POSIZIONE = -1;
  platform::set_menus(std::move(bar));
}

void ENABLEMENUCOLORS() { platform::set_menu_item_enabled(0, 1, true); }
void DISABLEMENUCOLORS() { platform::set_menu_item_enabled(0, 1, false); }
void ENABLEMENUBITMAP() { platform::set_menu_item_enabled(0, 2, true); }
void DISABLEMENUBITMAP() { platform::set_menu_item_enabled(0, 2, false); }
void ENABLEMENUSCALEBITMAP() { platform::set_menu_item_enabled(0, 3, true); }
void DISABLEMENUSCALEBITMAP() { platform::set_menu_item_enabled(0, 3, false); }

std::string TESTO_MENU(std::span<const char* const> RIGHE) {
  std::string t;
  for (const char* r : RIGHE) {
    if (!t.empty()) t += '\n';
    t += r;
  }
  return t + '\0';
}
