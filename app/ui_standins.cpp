#include "app/ui_standins.h"

#include "app/fileio.h"
#include "platform/units.h"

#include "app/keys.h"
#include "app/textutil.h"
#include "platform/runtime.h"
#include "graphics/flags.h"

void MODIFICA_MENU_STANDARD() {}

void SUBCLASS_mp_SUBCLASSINIT() { GETWINDOWSIZE(1); }

void GETWINVARLOCLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  platform::client_area(platform::UNIT_MAIN, LEFT, TOP, RIGHT, BOTTOM);
}

void GETWINCAMMECLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  platform::client_area(platform::UNIT_CAM, LEFT, TOP, RIGHT, BOTTOM);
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


void ASKINT(float, float, std::string_view, std::string_view, int& VALORE, int, int& IANN, int, int, int) {
  if (RISPOSTE_ASKINT.empty()) {
    IANN = 1;
    return;
  }
  VALORE = RISPOSTE_ASKINT.front();
  RISPOSTE_ASKINT.pop_front();
  IANN = 0;
}

void PROMPT(std::string_view TESTO, char& CMD) {
  platform::console_write(TESTO.substr(0, TESTO.find('\0')));
  CMD = IICHAR();
  if (CMD == '\0') GET_CHAR(CMD);
}
