#include "app/ui_standins.h"

#include "app/fileio.h"
#include "platform/units.h"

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

void PROMPT2(std::string_view) {}

void SHOWRIFABS(int32_t) {}
