#include "app/frame.h"

#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/palette.h"
#include "app/ridisegno.h"
#include "app/ui_standins.h"
#include "files/directories.h"
#include "graphics/bitmapdialog.h"
#include "graphics/bitmaps.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "outputs/dxf/dxf.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/ui.h"

using namespace platform;

namespace {

constexpr int kBordo = 30;        // frame client area less the graphics window
constexpr int kSogliaFont = 800;  // wider extents take the large font
constexpr int kSovradimensione = 100;  // a child window is this much larger than its extent
constexpr int kMargineCamme = 10;      // the cam window's distance from the frame's right edge

// The frame's client area the main child's graphics window was last sized from; none
// before the set-up.
int area_w = -1, area_h = -1;

// The run-time's save of the active window's picture as a bitmap file.
void salva_bitmap() {
  Ui::FileRequest r;
  r.title = "Salva bitmap";
  r.filters = {{"Bitmap (*.bmp)", "*.bmp"}};
  r.default_ext = "bmp";
  r.open = false;
  std::string scelto;
  if (ask_file(r, scelto) && !active_surface().save_bmp(scelto)) FILE_NON_SCRITTO(scelto);
}

void about() { ui().message_box(about_text(), "About VaRLO", MB_OK | MB_ICONINFORMATION); }

// Asks the run-time for a graphics window of w x h pixels on the active window (once
// more with the values it adjusted when it refuses) and reads back what it applied;
// without a text row the program cannot go on.
WindowConfig configura(int w, int h) {
  WindowConfig c;
  c.numxpixels = int16_t(w);
  c.numypixels = int16_t(h);
  c.numtextcols = -1;
  c.numtextrows = -1;
  c.numcolors = -1;
  if (!set_window_config(c)) set_window_config(c);
  get_window_config(c);
  if (c.numtextrows <= 0) {
    console_write("Errore in setWindowS_Dim()");
    throw ProgramStop("");
  }
  return c;
}

// The graphics font by the window's extent: 14 x 8 bold above 800 pixels, else 11 x 6.
void scegli_font(int estensione) {
  FontSpec f;
  f.face = "helv";
  f.bold = true;
  if (estensione > kSogliaFont) {
    f.height = 14;
    f.width = 8;
  } else {
    f.height = 11;
    f.width = 6;
  }
  active_surface().set_font(f);
}

// Text rows and columns, then the extent, to the graphics layer's size store.
void memorizza(const WindowConfig& c) {
  WRITEWINDOWTEXTROWCOL(c.numtextrows, c.numtextcols);
  WRITEWINDOWSIZE(int16_t(c.numxpixels - 1), int16_t(c.numypixels - 1));
}

// A child's client area is its graphics window: right and bottom are its last pixel,
// so that the stored size is the window's extent.
void area_figlio(int unit, int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM) {
  int l, t, r, b;
  client_area(unit, l, t, r, b);
  LEFT = l;
  TOP = t;
  RIGHT = r - 1;
  BOTTOM = b - 1;
}

// 6.-9. of the set-up: a graphics window of the frame's client area less the border on
// the active window, its sizes to the graphics layer, and the font. A window manager may
// answer late: while the client area changed during the sizing, it is sized again from
// the new one.
void dimensiona() {
  int l, t, r, b;
  frame_client_area(l, t, r, b);
  for (int giro = 0; giro < 4; ++giro) {
    WindowConfig c = configura((r - l) - kBordo, (b - t) - kBordo);
    memorizza(c);
    scegli_font(c.numxpixels - 1);
    area_w = r - l;
    area_h = b - t;
    frame_client_area(l, t, r, b);
    if (r - l == area_w && b - t == area_h) break;
  }
}

}  // namespace

void reset_windows() {
  MYWINDOWS = MyWindows{};
  area_w = area_h = -1;
}

void MODIFICA_MENU_STANDARD() {
  // 1.-5. The run-time's bar gives way to the program's: its status bar off, its file
  // menu renamed "Opzioni" keeping only the bitmap save, its other menus gone.
  set_status_bar(false);
  // 6. The About text.
  set_about_text(std::string(TITOLO_FRAME) + "\nLuglio 2012");
  // 7. The program's entries.
  std::vector<Menu> bar(3);
  bar[0].title = "Opzioni";
  bar[0].items = {
      {ID_SALVA_BITMAP, "Salva bitmap", salva_bitmap, true},
      {ID_COLORI, "&Modifica Colori", [] { DODIALOGCOLOR(); }, true},
      {ID_BITMAP_SFONDO, "&Bitmap di sfondo", [] { DODIALOGBITMAP(false); }, true},
      {ID_SCALA_BITMAP, "&Scala Bitmap", [] { SETSCALEBMPFLAG(); }, true},
      {ID_DXF, "&Salva meccanismo in .dxf", [] { PLOT_DXF(); }, true},
  };
  bar[1].title = "Varlo Help";
  bar[1].items = {{ID_ABOUT, "&About VaRlo...", about, true}};
  bar[2].title = "&Imposta Dir. Archivio";
  bar[2].items = {{ID_DIR_ARCH, "&Modifica directory ARCH", [] { MOD_DIR(); }, true}};
  MYMENU.POSIZIONE = -1;
  set_menus(std::move(bar));
}

void SUBCLASSINIT() {
  // 1. The frame's procedure takes the close requests and the menu commands.
  set_close_handler([](int wparam) { return subclassframe(0, WM_CLOSE, wparam, 0) != 0; });
  set_menu_command_handler([](int id) { subclassframe(0, WM_COMMAND, id, 0); });
  // 2.-4. Fixed border, title, maximised.
  set_frame_fixed(true);
  set_frame_title(TITOLO_FRAME);
  show_frame_maximized();
  // 5. The main child.
  MYWINDOWS.MAINHANDLE = 1;
  set_active_window(UNIT_MAIN);
  // 6.-9. The graphics window from the frame's client area, so that the first drawing
  // has the final size.
  dimensiona();
  // 10.-11. The child shows the whole graphics window (the window system places it).
  // 12. Drawing goes to the main child; the layer re-reads its sizes.
  set_active_window(UNIT_MAIN);
  GETWINDOWSIZE(1);
  // 13. Keys of the main child reach the key procedure from here on.
  set_focus_unit(UNIT_MAIN);
  // Under the program's modal windows the picture follows the frame's size too.
  set_modal_wait_routine([] { SEGUI_AREA_FRAME(); });
}

int32_t subclassframe(int32_t, uint32_t MSG, intptr_t WPARAM, intptr_t) {
  if (MSG == WM_CLOSE) {
    if (WPARAM == 1) return 1;
    std::string testo = "Chiudendo l'applicazione non verranno salvati alcuni dati.";
    testo += "\n";
    testo += "Si consiglia di uscire da VaRLO ";
    testo += "con il comando di uscita.";
    testo += "\n";
    testo += "Comando [E]sci del modulo [G]estore.";
    testo += "\n\n";
    testo += "VUOI CHIUDERE UGUALMENTE L'APPLICAZIONE ?";
    char risposta = 'N';
    MESSAGGIONY(testo, risposta);
    return risposta == 'N' ? 0 : 1;
  }
  if (MSG == WM_COMMAND) {
    int id = int(int16_t(uint16_t(WPARAM & 0xFFFF)));
    int pos = MYMENU.POSIZIONE;
    if (id > MyMenu::PRIMO_ID && id <= MYMENU.ULTIMO_ID && pos >= 0) {
      std::vector<Menu> bar = menus();
      if (pos < int(bar.size())) {
        for (const MenuItem& it : bar[std::size_t(pos)].items) {
          if (it.id != id || it.separator) continue;
          char c = '\0';
          GET_FIRST_CHAR(c, std::string_view(it.text).substr(0, 30));
          if (c != '\0') CHPRES(c);
          break;
        }
      }
    }
  }
  return 1;
}

void OPENWINDOWCAMME() {
  if (MYWINDOWS.CAMHANDLE > 0) return;
  // 1.-2. A new child window for unit 1111, where drawing goes.
  MYWINDOWS.CAMTITLE = TITOLO_CAMME;
  open_window(UNIT_CAM, TITOLO_CAMME);
  set_active_window(UNIT_CAM);
  // 3.-5. Its height the frame's client height less the border, its width 4/6 of that.
  int l, t, r, b;
  frame_client_area(l, t, r, b);
  int h = (b - t) - kBordo;
  int w = int(float(h) * 4.0f / 6.0f);
  WindowConfig c = configura(w, h);
  memorizza(c);
  // 6. The font by the same rule; the window shows the run's palette.
  scegli_font(c.numxpixels - 1);
  REMAP_MYPALETTE();
  // 7.-8. Beside the frame's right edge at the top, (W + 100) x (H + 100) with W x H
  // its stored extent, at the bottom of the stacking order, then maximised.
  MYWINDOWS.CAMHANDLE = 2;
  int16_t W = 0, H = 0, HG = 0;
  READWINDOWSIZE(W, H, HG);
  WindowPlacement p;
  p.x = r - W - kMargineCamme;
  p.y = 0;
  p.w = W + kSovradimensione;
  p.h = H + kSovradimensione;
  p.bottom = true;
  p.maximized = true;
  set_window_title(UNIT_CAM, TITOLO_CAMME);
  set_window_placement(UNIT_CAM, p);
  // 9. Its keys reach the key procedure, as the main child's do.
  // 10. Its pointer events.
  MOUSEINIT(0);
}

void CLOSEWINDOWCAMME() {
  if (MYWINDOWS.CAMHANDLE <= 0) return;
  close_window(UNIT_CAM);
  MYWINDOWS.CAMHANDLE = 0;
  MOUSEFINIT(0);
}

void ISWINDOWCAMMEOPEN(bool& APERTA) { APERTA = MYWINDOWS.CAMHANDLE > 0; }

bool AREA_FRAME_CAMBIATA() {
  if (area_w < 0) return false;
  int l, t, r, b;
  frame_client_area(l, t, r, b);
  return r - l != area_w || b - t != area_h;
}

void RIDIMENSIONA_GRAFICA() {
  if (area_w < 0) return;
  const bool camme = active_window() == UNIT_CAM;
  float x0, w, y0, h;
  SEESW(x0, w, y0, h);
  const float xmin = float(GFXSTATO.XMIN), xrange = float(GFXSTATO.XRANGE);
  const float ymin = float(GFXSTATO.YMIN), yrange = float(GFXSTATO.YRANGE);
  set_active_window(UNIT_MAIN);
  dimensiona();
  // The picture at the old size goes whole (a redraw of the scheme covers the graphic
  // area only, not the text rows below it).
  NEWPAG();
  GETWINDOWSIZE(1);
  // The stored sizes are the active window's again.
  if (camme) {
    SETWINDOWS(0);
    return;
  }
  // The drawing window keeps its place as fractions of the graphics window, and its
  // world window.
  SWINDO(x0, w, y0, h);
  VWINDO(xmin, xrange, ymin, yrange);
}

void SETWINDOWS(int32_t MAIN) {
  int unit = MAIN != 0 ? UNIT_MAIN : (MYWINDOWS.CAMHANDLE > 0 ? UNIT_CAM : UNIT_MAIN);
  set_active_window(unit);
  GETWINDOWSIZE(MAIN);
}

void GETMAINFRAMECLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM) {
  int l, t, r, b;
  frame_client_area(l, t, r, b);
  LEFT = l;
  TOP = t;
  RIGHT = r;
  BOTTOM = b;
}

void GETWINVARLOCLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM) {
  area_figlio(UNIT_MAIN, LEFT, TOP, RIGHT, BOTTOM);
}

void GETWINCAMMECLIENTAREA(int32_t& LEFT, int32_t& TOP, int32_t& RIGHT, int32_t& BOTTOM) {
  area_figlio(UNIT_CAM, LEFT, TOP, RIGHT, BOTTOM);
}
