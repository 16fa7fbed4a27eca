#include "app/palette.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/textutil.h"
#include "files/directories.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "platform/format.h"
#include "platform/ftext.h"
#include "platform/readfile.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "wintoolkit/xdlg.h"

namespace {

struct Colore {
  int32_t valore;
  const char* nome;
  const char* breve;
};
constexpr std::array<Colore, 16> kColori = {{
    {0x000000, "BLACK (BACK GROUND)", "BLACK (BACK GROUND)"},
    {0x0000FF, "LIGHTRED (DIAGRAMMI,CAMMA)", "LIGHTRED"},
    {0x00FF00, "LIGHTGREEN (DIAGRAMMI,CERNIERE)", "LIGHTGREEN"},
    {0x00FFFF, "YELLOW (DIAGRAMMI,SIMULAZIONE)", "YELLOW"},
    {0xFF0000, "LIGHTBLUE (VINCOLI A TERRA)", "LIGHTBLUE"},
    {0x800080, "MAGENTA (MOVENTI)", "MAGENTA"},
    {0x808000, "CYAN", "CYAN"},
    {0xFFFFFF, "BRIGHTWITE (ASTE)", "BRIGHTWITE"},
    {0x000080, "RED", "RED"},
    {0x008000, "GREEN", "GREEN"},
    {0x800000, "BLUE (MOTORE LINEARE)", "BLUE"},
    {0x008080, "BROWN", "BROWN"},
    {0xFFFF00, "LIGHTCYAN", "LIGHTCYAN"},
    {0xFF00FF, "LIGHTMAGENTA", "LIGHTMAGENTA"},
    {0xC0C0C0, "WHITE", "WHITE"},
    {0x808080, "GRAY", "GRAY"},
}};

void built_in(Tavolozza& t) {
  for (int i = 1; i <= 16; ++i) t(i) = kColori[std::size_t(i - 1)].valore;
}

// The palette as the run found it (the palette file read at the start, or the built-in
// colours): an end whose colours are these loses nothing when it cannot write them.
Tavolozza g_trovata = [] {
  Tavolozza t;
  built_in(t);
  return t;
}();

// Path of the palette file in the program directory.
std::string percorso() {
  FText<256> p;
  STNAMFCO(GET_DIR_BIN(), "color", "cfg", p.span());
  return p.trimmed();
}

// One field read as Fortran does with blanks ignored: digits of the given base, a
// sign for decimal fields; an all-blank field is 0. False for any other character.
bool campo(std::string_view f, int base, long long& v) {
  v = 0;
  bool neg = false, segno = false, cifre = false;
  for (char c : f) {
    if (c == ' ') continue;
    if (base == 10 && !segno && !cifre && (c == '-' || c == '+')) {
      neg = c == '-';
      segno = true;
      continue;
    }
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0) return false;
    v = v * base + d;
    if (v > 0xFFFFFFFFLL) return false;
    cifre = true;
  }
  if (neg) v = -v;
  return true;
}

// A line in the layout (I5, Z8.6): index in columns 1-5, colour in columns 6-13; a
// short line counts as padded with blanks.
bool leggi_riga(std::string line, int& indice, int32_t& valore) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  line.resize(std::max<std::size_t>(line.size(), 13), ' ');
  long long i = 0, v = 0;
  if (!campo(std::string_view(line).substr(0, 5), 10, i)) return false;
  if (!campo(std::string_view(line).substr(5, 8), 16, v)) return false;
  indice = int(i);
  valore = int32_t(uint32_t(v));
  return true;
}

// ---- the dialog's callbacks (window thread) ----

// The colour dialog's record, kept for every opening.
XDLG g_dialogo;

void swatch(XDLG& d, int32_t colour) {
  XDLG_SETTEXT(d, IDC_CAMPIONE, "", -5);
  XDLG_SETLOG(d, IDC_CAMPIONE, false, -3);
  XDLG_SETINT(d, IDC_CAMPIONE, colour, -22);
}

void UPDATECOMBO(XDLG& d, int32_t, int32_t) {
  VarloColor& v = VARLOCOLOR;
  int32_t k = 0;
  if (!XDLG_GETINT(d, IDC_LISTA_COLORI, k) || k < 1 || k > 16) return;
  v.TMPINDEX = k;
  swatch(d, v.TMPPALETTE(k));
}

void OPENCHOOSECOLOR(XDLG& d, int32_t, int32_t) {
  VarloColor& v = VARLOCOLOR;
  // 1. The chosen entry and its text.
  int32_t k = 0;
  if (!XDLG_GETINT(d, IDC_LISTA_COLORI, k) || k < 1 || k > 16) return;
  FText<80> testo;
  XDLG_GETTEXT(d, IDC_LISTA_COLORI, testo.span());
  // 2. The colour chooser from the entry's colour, with the custom colours.
  int32_t colore = v.TMPPALETTE(k);
  std::array<int32_t, 16> custom;
  for (int i = 1; i <= 16; ++i) custom[std::size_t(i - 1)] = v.TMPCUSTOM(i);
  if (!platform::ui().choose_color(colore, custom)) return;
  for (int i = 1; i <= 16; ++i) v.TMPCUSTOM(i) = custom[std::size_t(i - 1)];
  // 3. A changed entry carries one "*".
  std::string t = testo.trimmed();
  if (t.empty() || t.back() != '*') t += "*";
  XDLG_SETTEXT(d, IDC_LISTA_COLORI, t, k);
  XDLG_SETINT(d, IDC_LISTA_COLORI, k, -5);
  // 4. The swatch and the working palette.
  swatch(d, colore);
  v.TMPPALETTE(k) = colore;
}

void DEFAULTCOLOR(XDLG& d, int32_t, int32_t) {
  VarloColor& v = VARLOCOLOR;
  DEFAULTPALETTE();
  if (v.TMPINDEX == 0) v.TMPINDEX = 1;
  for (int i = 1; i <= 16; ++i) XDLG_SETTEXT(d, IDC_LISTA_COLORI, kColori[std::size_t(i - 1)].breve, i);
  XDLG_SETTEXT(d, IDC_TESTO_COLORI, "");
  XDLG_SETINT(d, IDC_LISTA_COLORI, v.TMPINDEX, -5);
  v.TMPPALETTE = v.DEFAULT_PALETTE;
  v.TMPCUSTOM = v.DEFAULT_CUSTOM;
  swatch(d, v.TMPPALETTE(v.TMPINDEX));
}

// The screen after new colours: cleared and redrawn with the waiting prompt, with the
// drawing state of the program thread (colours, write mode, lines, windows, pen) as
// it was. The surface stays locked meanwhile, so no drawing of the program thread
// falls in between.
void ridisegna() {
  platform::Surface& s = platform::active_surface();
  std::lock_guard<std::recursive_mutex> g(s.lock());
  GfxStato stato = GFXSTATO;
  int l, t, r, b, px, py, row, col;
  double x1, y1, x2, y2;
  s.viewport(l, t, r, b);
  s.window(x1, y1, x2, y2);
  s.pen(px, py);
  s.text_position(row, col);
  int colore = s.color(), testo = s.text_color(), sfondo = s.bk_color();
  platform::WriteMode modo = s.write_mode();
  uint16_t stile = s.line_style();

  NEWPAG();
  RIDIS = true;
  RIDISEGNA();
  PROMPT2_DUMMY(" G > ");

  GFXSTATO = stato;
  s.set_viewport(l, t, r, b);
  s.set_window(x1, y1, x2, y2);
  s.set_color(colore);
  s.set_text_color(testo);
  s.set_bk_color(sfondo);
  s.set_write_mode(modo);
  s.set_line_style(stile);
  s.set_text_position(row, col);
  s.move_to(px, py);
}

}  // namespace

int32_t COLORE_DEFAULT(int INDICE) { return INDICE >= 0 && INDICE < 16 ? kColori[std::size_t(INDICE)].valore : 0; }
std::string_view NOME_COLORE(int INDICE) { return INDICE >= 0 && INDICE < 16 ? kColori[std::size_t(INDICE)].nome : ""; }
std::string_view NOME_COLORE_BREVE(int INDICE) {
  return INDICE >= 0 && INDICE < 16 ? kColori[std::size_t(INDICE)].breve : "";
}

void reset_palette() {
  VarloColor& v = VARLOCOLOR;
  built_in(v.VARLOPALETTE);
  built_in(v.DEFAULT_PALETTE);
  built_in(v.DEFAULT_CUSTOM);
  built_in(v.CUSTOM_COLORS);
  built_in(v.TMPPALETTE);
  built_in(v.TMPCUSTOM);
  v.TMPINDEX = 0;
  built_in(g_trovata);
}

void LOADMYCOLORS() {
  VarloColor& v = VARLOCOLOR;
  // 1. Built-in colours everywhere, shown.
  built_in(v.DEFAULT_PALETTE);
  built_in(v.DEFAULT_CUSTOM);
  built_in(v.VARLOPALETTE);
  built_in(v.CUSTOM_COLORS);
  REMAP_MYPALETTE();
  // 2.-3. The palette file, created empty when there is none.
  int u = GETUNIT();
  if (u <= 0) return;
  int ierr = 0;
  JOPENSTD(u, percorso(), ierr, "Open In LoadMyColors");
  if (ierr != 0) return;
  // 4. Lines up to the end or the first that cannot be read; later lines win.
  std::string line;
  while (fio::read_line(u, line) == 0) {
    int indice = 0;
    int32_t valore = 0;
    if (!leggi_riga(line, indice, valore)) break;
    if (indice >= 0 && indice <= 15) v.VARLOPALETTE(indice + 1) = valore;
  }
  // 5. Shown, and the file closed.
  g_trovata = v.VARLOPALETTE;
  REMAP_MYPALETTE();
  JCLOSE(u, "Close In LoadMyColors");
}

void SAVEMYCOLORS() {
  std::string testo;
  for (int i = 1; i <= 16; ++i)
    testo += fio::fmt_i(i - 1, 5) + fio::fmt_z(uint32_t(VARLOCOLOR.VARLOPALETTE(i)), 8, 6) + '\n';
  // A file that holds these colours already is left alone. Where the program folder
  // may not be written (a shared install), an end with the colours the run found says
  // nothing: no colour the person chose is lost.
  std::string nel_file;
  if (fio::read_file(percorso(), nel_file) == 0 && nel_file == testo) return;
  const Tavolozza& ora = VARLOCOLOR.VARLOPALETTE;
  const bool scelti = !std::equal(ora.data(), ora.data() + Tavolozza::size, g_trovata.data());
  if (fio::write_file(percorso(), testo) != 0 && scelti) FILE_NON_SCRITTO(percorso());
}

void REMAP_MYPALETTE() {
  // Every child window shows the run's palette.
  for (int unit : {platform::UNIT_MAIN, platform::UNIT_CAM}) {
    if (!platform::window_open(unit)) continue;
    platform::Surface& s = platform::surface(unit);
    for (int i = 1; i <= 16; ++i) s.set_palette(i - 1, uint32_t(VARLOCOLOR.VARLOPALETTE(i)) & 0xFFFFFFu);
  }
}

void DEFAULTPALETTE() {
  built_in(VARLOCOLOR.DEFAULT_PALETTE);
  built_in(VARLOCOLOR.DEFAULT_CUSTOM);
}

void DODIALOGCOLOR() {
  VarloColor& v = VARLOCOLOR;
  XDLG& d = g_dialogo;
  // 1. The dialog from its template.
  if (!XDLG_INIT(DLG_COLORI, d)) {
    platform::console_write("Error: dialog not found");
    return;
  }
  // 2. Working copies.
  v.TMPPALETTE = v.VARLOPALETTE;
  v.TMPCUSTOM = v.CUSTOM_COLORS;
  // 3.-5. Entries, swatch and callbacks; entry 1 chosen. A drop-down list has no
  // event -7: that attachment is refused and changes nothing.
  XDLG_SETINT(d, IDC_LISTA_COLORI, 16, -13);
  for (int i = 1; i <= 16; ++i) XDLG_SETTEXT(d, IDC_LISTA_COLORI, kColori[std::size_t(i - 1)].nome, i);
  swatch(d, v.TMPPALETTE(1));
  XDLG_SETSUB(d, IDC_MODIFICA, OPENCHOOSECOLOR);
  XDLG_SETSUB(d, IDC_DEFAULT_COLORI, DEFAULTCOLOR);
  XDLG_SETSUB(d, IDC_LISTA_COLORI, UPDATECOMBO, -10);
  XDLG_SETSUB(d, IDC_LISTA_COLORI, UPDATECOMBO, -7);
  XDLG_SETINT(d, IDC_LISTA_COLORI, 1, -5);
  // 6. OK applies the colours to the screen; Annulla and the close box change nothing.
  if (XDLG_MODAL(d) == 1) {
    v.VARLOPALETTE = v.TMPPALETTE;
    v.CUSTOM_COLORS = v.TMPCUSTOM;
    REMAP_MYPALETTE();
    ridisegna();
  }
  // 7. Destroyed.
  XDLG_UNINIT(d);
}
