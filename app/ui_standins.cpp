#include "app/ui_standins.h"

#include "app/textutil.h"
#include "graphics/device.h"
#include "graphics/flags.h"

void MODIFICA_MENU_STANDARD() {}

void SUBCLASS_mp_SUBCLASSINIT() { GETWINDOWSIZE(1); }

void GETWINVARLOCLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  int w = 0, h = 0, r = 0, c = 0;
  gfx::device().window_config(w, h, r, c);
  LEFT = 0;
  TOP = 0;
  RIGHT = w;
  BOTTOM = h;
}

void GETWINCAMMECLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  GETWINVARLOCLIENTAREA(LEFT, TOP, RIGHT, BOTTOM);
}

void LOADMYCOLORS() {}
void SAVEMYCOLORS() {}

void MENUCOM(std::string_view, std::string_view) {}
void MENUCOM_OFF() {}
void MENU_OFF() {}

void VCURSR(int, std::string_view, float&, float&, char& KEY) { KEY = IICHAR(); }

void ASKREAL(float, float, std::string_view, std::string_view, float& VALORE, int, int, int, int& IANN, int,
             int, int) {
  if (RISPOSTE_ASKREAL.empty()) {
    IANN = 1;
    return;
  }
  VALORE = RISPOSTE_ASKREAL.front();
  RISPOSTE_ASKREAL.pop_front();
  IANN = 0;
}
