#include "app/valuedlg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/scratch.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ftext.h"
#include "platform/ui.h"
#include "platform/units.h"

using platform::Dialog;
using platform::Rect;

namespace {

// The engine's state while dialog 174 runs (modal: one at a time).
int n_righe = 0;         // line feeds of the prompt
int riga_max = 30;       // longest line of the prompt
float r_iniziale = 0;    // values of the start, for RESET
int i_iniziale = 0;
FText<256> s_iniziale;
FText<256> s_lavoro;     // the text field as last read

// The text of a field as the edit control takes it: up to the first NUL, without
// trailing blanks.
std::string campo(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// A real written in free form so that reading it back gives the same value: the
// shortest digits that do, with a fraction.
std::string scrivi_reale(float x) {
  char buf[64];
  float a = std::fabs(x);
  bool fisso = a == 0 || (a >= 1e-4f && a < 1e7f);
  auto r = std::to_chars(buf, buf + sizeof buf, x, fisso ? std::chars_format::fixed : std::chars_format::scientific);
  std::string s(buf, r.ptr);
  if (s.find_first_of(".ni") == std::string::npos) {  // no point, and not inf or nan
    auto e = s.find('e');
    if (e == std::string::npos) s += ".0";
    else s.insert(e, ".0");
  }
  return s;
}

// The first item of a free-form read: false at the end of the text; null is true for
// an empty item (a comma or slash first), which leaves the variable unchanged.
bool primo_elemento(std::string_view t, std::string& tok, bool& null) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) ++i;
  if (i == t.size() || t[i] == '\0') return false;
  null = t[i] == ',' || t[i] == '/';
  if (null) return true;
  std::size_t j = i;
  while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != ',' && t[j] != '/' && t[j] != '\0' &&
         t[j] != '\r' && t[j] != '\n')
    ++j;
  tok = std::string(t.substr(i, j - i));
  // r*v repeats v; r* alone is r null values.
  if (auto star = tok.find('*'); star != std::string::npos && star > 0 &&
                                 std::all_of(tok.begin(), tok.begin() + std::ptrdiff_t(star), ::isdigit)) {
    tok.erase(0, star + 1);
    if (tok.empty()) null = true;
  }
  return true;
}

// Line count and longest line of the prompt, over its characters up to the last
// non-blank one; a last line not closed by a line feed or NUL does not count.
void misura_prompt(std::string_view p) {
  std::size_t n = p.size();
  while (n > 0 && p[n - 1] == ' ') --n;
  n_righe = 0;
  riga_max = 30;
  int run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    char c = p[i];
    if (c == '\n' || c == '\0') {
      if (c == '\n') ++n_righe;
      riga_max = std::max(riga_max, run);
      run = 0;
    } else {
      ++run;
    }
  }
}

// The checks of the numeric kinds: RESET first writes the start value back.
template <class Leggi>
void controlla(Dialog& d, int id, const std::string& iniziale, Leggi leggi, std::string_view messaggio) {
  if (id == ID_RESET) d.set_text(ID_VALORE, iniziale);
  if (id != ID_RESET && id != ID_VALORE) return;
  bool ok = leggi(d.text(ID_VALORE));
  d.set_text(ID_ERRORE, ok ? std::string_view(" ") : messaggio);
  d.set_enabled(platform::IDOK, ok);
}

}  // namespace

bool LEGGI_REALE(std::string_view TESTO, float& V) {
  std::string tok, t;
  bool null = false;
  if (!primo_elemento(TESTO, tok, null)) return false;
  if (null) return true;
  if (!fio::real_text(tok, t)) return false;
  float v = std::strtof(t.c_str(), nullptr);
  if (!std::isfinite(v)) return false;  // beyond the range of a 4-byte real
  V = v;
  return true;
}

bool LEGGI_INTERO(std::string_view TESTO, int& V) {
  std::string tok;
  bool null = false;
  if (!primo_elemento(TESTO, tok, null)) return false;
  if (null) return true;
  long long v = 0;
  if (!fio::parse_int(tok, INT_MIN, INT_MAX, v)) return false;
  V = int(v);
  return true;
}

void LEN_0(std::span<char> STRINGA, int& N) {
  N = 0;
  bool nul_visto = false;
  for (std::size_t i = 0; i < STRINGA.size(); ++i) {
    char& c = STRINGA[i];
    if (c != ' ') N = int(i) + 1;  // the NUL counts, then becomes a blank
    if (c == '\0' && !nul_visto) {
      nul_visto = true;
      c = ' ';
    }
  }
}

void NEW_ASK_VALUE(std::string_view PROMPT, std::string_view UNITA, float& RVALUE, int& IVALUE,
                   std::span<char> DEF_VAL_STR, int& ANNULLATO, int KIND) {
  // 1. Dialog 174, laid out when it is created.
  Dialog dlg;
  if (!dlg.init(174)) platform::ui().console_line("Error:dialog not found");
  dlg.on_create([](Dialog& d, int) { SET_WIN_LAYOUT(d); });

  // 2-3. Lines of the prompt.
  misura_prompt(PROMPT);

  // 4. The prompt as shown, followed by the unit.
  if (!UNITA.empty() && UNITA[0] == '\0') {
    std::string t(PROMPT);
    t += '\0';
    MENU_STRING = t;
  } else {
    std::string p(PROMPT), u(UNITA);
    int np = 0, nu = 0;
    LEN_0(p, np);
    LEN_0(u, nu);
    // The unit is one blank away from the prompt even when the prompt's trailing
    // blanks, which the used length drops, were its only separator.
    std::string testo = p.substr(0, std::size_t(np)), unita = u.substr(0, std::size_t(nu));
    if (!testo.empty() && !unita.empty() && testo.back() != ' ' && testo.back() != '\n' && unita.front() != ' ')
      testo += ' ';
    MENU_STRING = testo + unita + '\0';
  }

  // 5. The edit field and its checks.
  switch (KIND) {
    case 0:
      r_iniziale = RVALUE;
      dlg.set_text(ID_VALORE, scrivi_reale(RVALUE));
      dlg.set_text(ID_ERRORE, " ");
      dlg.on_change(ID_VALORE, UPDATE_VALUE_REAL);
      dlg.on_click(ID_RESET, UPDATE_VALUE_REAL);
      break;
    case 1:
      i_iniziale = IVALUE;
      dlg.set_text(ID_VALORE, fio::list_int(IVALUE));
      dlg.set_text(ID_ERRORE, " ");
      dlg.on_change(ID_VALORE, UPDATE_INT);
      dlg.on_click(ID_RESET, UPDATE_INT);
      break;
    default:
      s_iniziale = std::string_view(DEF_VAL_STR.data(), DEF_VAL_STR.size());
      dlg.set_text(ID_VALORE, campo(s_iniziale.view().substr(0, 60)));
      dlg.set_text(ID_ERRORE, " ");
      dlg.on_change(ID_VALORE, UPDATE_VALUE_STR);
      dlg.on_click(ID_RESET, UPDATE_VALUE_STR);
      break;
  }

  // 6-8. Modal run; only OK takes the field. A missing template fails the run, which
  // counts as a cancel.
  if (dlg.run() == platform::IDOK) {
    ANNULLATO = 0;
    FText<256> buf(dlg.text(ID_VALORE));
    if (KIND == 0) LEGGI_REALE(buf.view(), RVALUE);
    else if (KIND == 1) LEGGI_INTERO(buf.view(), IVALUE);
    else std::copy_n(buf.view().begin(), std::min<std::size_t>(256, DEF_VAL_STR.size()), DEF_VAL_STR.begin());
  } else {
    ANNULLATO = 1;
  }
  // 9.
  dlg.release();
}

void SET_WIN_LAYOUT(Dialog& d) {
  if (d.count() < 6) return;
  // 1. The prompt, first child, shows MENU_STRING up to its NUL.
  std::string_view testo = MENU_STRING.view();
  testo = testo.substr(0, std::min(testo.find('\0'), testo.size()));
  d.set_text_at(0, testo);
  // 2-3. Grow the dialog, top-left corner kept.
  const int need = int(std::floor(11.0 * riga_max));
  const Rect dlg = d.window_rect();
  const Rect pr = d.screen_rect(0);
  const int new_w = std::max(need + 5, dlg.w);
  const int new_h = dlg.h + 16 * n_righe - pr.h + 16;
  // The other controls' places are taken before anything moves.
  std::vector<Rect> prima;
  for (int k = 1; k < d.count(); ++k) prima.push_back(d.screen_rect(k));
  d.move_window({dlg.x, dlg.y, new_w, new_h});
  // 4. The prompt at 30, 25, as wide as the longest line and as tall as its lines.
  d.move_control(0, {30, 25, std::max(pr.w, need), std::max(16 * n_righe + 16, pr.h)});
  // 5. The others, in creation order, follow the growth; sizes unchanged.
  for (int k = 1; k < d.count(); ++k) {
    const Rect& c = prima[std::size_t(k - 1)];
    int left = (new_w - dlg.w) / 2 + c.x - dlg.x;
    int top = 16 * n_righe - dlg.y - pr.h + c.y - 9;
    d.move_control(k, {left, top, c.w, c.h});
  }
}

void UPDATE_VALUE_REAL(Dialog& D, int ID) {
  controlla(D, ID, scrivi_reale(r_iniziale), [](const std::string& t) { float v = 0; return LEGGI_REALE(t, v); },
            "IMMETTERE UN NUMERO");
}

void UPDATE_INT(Dialog& D, int ID) {
  controlla(D, ID, fio::list_int(i_iniziale), [](const std::string& t) { int v = 0; return LEGGI_INTERO(t, v); },
            "IMMETTERE UN NUMERO INTERO");
}

void UPDATE_VALUE_STR(Dialog& D, int ID) {
  if (ID == ID_RESET) D.set_text(ID_VALORE, campo(s_iniziale.view()));
  if (ID == ID_RESET || ID == ID_VALORE) s_lavoro = std::string_view(D.text(ID_VALORE));
}

void ASKREAL(float, float, std::string_view PROMPT, std::string_view UNITA, float& VALORE, int, int,
             bool& ANNULLATO, int, int, int) {
  int iv = 0, ann = 0;
  FText<256> s;
  NEW_ASK_VALUE(PROMPT, UNITA, VALORE, iv, s, ann, 0);
  ANNULLATO = ann != 0;
}

void ASKINT(float, float, std::string_view PROMPT, std::string_view UNITA, int& VALORE, int, bool& ANNULLATO,
            int, int, int) {
  float rv = 0;
  int ann = 0;
  FText<256> s;
  NEW_ASK_VALUE(PROMPT, UNITA, rv, VALORE, s, ann, 1);
  ANNULLATO = ann != 0;
}

void ASKSTR(float, float, std::string_view PROMPT, std::span<char> TESTO, int NCAR, int, int, int) {
  // 1. The start text, cut or blank-padded to 256 characters.
  FText<256> iniziale = std::string_view(TESTO.data(), TESTO.size());
  // 2. The engine's cancel flag is not looked at: on cancel the start text stays.
  float rv = 0;
  int iv = 0, ann = 0;
  NEW_ASK_VALUE(PROMPT, " ", rv, iv, iniziale, ann, 2);
  // 3. Only the first NCAR characters take the answer.
  int n = std::max(0, std::min(NCAR, int(TESTO.size())));
  std::copy_n(iniziale.view().begin(), n, TESTO.begin());
  // 4. The last character is a NUL, always.
  if (!TESTO.empty()) TESTO.back() = '\0';
}
