#include "graphics/flags.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/frame.h"
#include "app/palette.h"
#include "app/textutil.h"
#include "app/ui_standins.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "platform/ftext.h"

void INITT(int32_t SFONDO) {
  // 1. The whole drawing area, viewport from the top-left corner.
  GFXSTATO.SX0 = 0;
  GFXSTATO.SW = 1;
  GFXSTATO.SY0 = 0;
  GFXSTATO.SH = 1;
  GFXSTATO.VLEFT = 0;
  GFXSTATO.VTOP = 0;
  // 2.-3. Menu bar and windows; the sizes are known from here on.
  MODIFICA_MENU_STANDARD();
  SUBCLASSINIT();
  // 4. The window closes without a prompt at the end.
  gfx::device().set_exit_quiet();
  // 5. Palette.
  LOADMYCOLORS();
  // 6.-7. Background, and the world square 0..100 on the whole graphic area.
  PAPER(SFONDO);
  NEWPAG();
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 100, 0, 100);
}

void FINITT() {
  SAVEMYCOLORS();
  gfx::device().default_mode();
}

void GETWINDOWSIZE(int32_t QUALE) {
  int w = 0, h = 0, righe = 0, colonne = 0;
  gfx::device().window_config(w, h, righe, colonne);
  WRITEWINDOWTEXTROWCOL(int16_t(righe), int16_t(colonne));
  int l = 0, t = 0, r = 0, b = 0;
  if (QUALE != 0)
    GETWINVARLOCLIENTAREA(l, t, r, b);
  else
    GETWINCAMMECLIENTAREA(l, t, r, b);
  WRITEWINDOWSIZE(int16_t(r - l), int16_t(b - t));
}

void SETTITOLO(std::string_view TITOLO) {
  std::string percorso = NOMECORRENTE.trimmed();
  // Callers hand the caption over with a NUL after its text.
  std::string titolo(TITOLO.substr(0, std::min(TITOLO.find('\0'), TITOLO.size())));
  while (!titolo.empty() && titolo.back() == ' ') titolo.pop_back();
  if (!percorso.empty() && percorso.back() == '\0') percorso.pop_back();
  while (!percorso.empty() && percorso.back() == ' ') percorso.pop_back();
  if (percorso.empty())
    gfx::device().set_caption(titolo);
  else
    gfx::device().set_caption(percorso + " - " + titolo);
}

bool SET_FLAGS(char C) {
  switch (C) {
    case ';':  // F1
      OK_NODI = !OK_NODI;
      RIDIS = true;
      return true;
    case '<':  // F2
      OK_BELL = !OK_BELL;
      return true;
    case '=':  // F3
      OK_FRAME = !OK_FRAME;
      RIDIS = true;
      return true;
    default:
      return false;
  }
}

void RESETFLAGS() {
  OK_NODI = true;
  OK_BELL = true;
  OK_FRAME = true;
  RIDIS = false;
}

void SET_RIDIS() { RIDIS = !RIDIS; }
bool GET_OK_NODI() { return OK_NODI; }
bool GET_OK_FRAME() { return OK_FRAME; }
bool GET_RIDIS() { return RIDIS; }
bool GET_OK_BELL() { return OK_BELL; }

void SET_NODI() {
  OK_NODI = !OK_NODI;
  RIDIS = true;
}

void SET_FRAME() {
  OK_FRAME = !OK_FRAME;
  RIDIS = true;
}

void SET_BELL() { OK_BELL = !OK_BELL; }

namespace {

// A number right-aligned in 6 characters with one decimal (asterisks when it does
// not fit), its blanks removed.
std::string numero_f61(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.1f", double(v));
  FText<6> campo;
  if (std::string_view(buf).size() > 6)
    campo = "******";
  else
    campo = buf;
  COMPAT(campo.span());
  return std::string(campo.data(), std::size_t(BLEN(campo.view())));
}

}  // namespace

void SHOWCOORDORIGINE(float X, float Y, bool MOSTRA) {
  gfx::Device& d = gfx::device();
  int parentesi = 7, cx = 1, cy = 2;
  if (!MOSTRA) parentesi = cx = cy = d.bk_color();
  MOVEA(X, Y);
  MOVREL(0.02f, 0.02f);
  auto pezzo = [&](int colore, const std::string& s) {
    d.set_color(colore);
    d.text(s);
  };
  pezzo(parentesi, "(");
  pezzo(cx, numero_f61(X));
  pezzo(parentesi, ",");
  pezzo(cy, numero_f61(Y));
  pezzo(parentesi, ")");
}

void BELL() {}
void SET_ECHO(int32_t) {}
void SVSTAT() {}
void RESTAT() {}
void ALLOCABUFFER() {}
void LIBERABUFFER() {}
