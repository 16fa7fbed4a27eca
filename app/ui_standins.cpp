#include "app/ui_standins.h"

#include "app/fileio.h"
#include "platform/units.h"

#include "app/textutil.h"
#include "platform/runtime.h"
#include "graphics/flags.h"

[[gnu::weak]] void MODIFICA_MENU_STANDARD() {}

[[gnu::weak]] void SUBCLASS_mp_SUBCLASSINIT() { GETWINDOWSIZE(1); }

[[gnu::weak]] void GETWINVARLOCLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  platform::client_area(platform::UNIT_MAIN, LEFT, TOP, RIGHT, BOTTOM);
}

[[gnu::weak]] void GETWINCAMMECLIENTAREA(int& LEFT, int& TOP, int& RIGHT, int& BOTTOM) {
  platform::client_area(platform::UNIT_CAM, LEFT, TOP, RIGHT, BOTTOM);
}

[[gnu::weak]] void LOADMYCOLORS() {}
[[gnu::weak]] void SAVEMYCOLORS() {}

[[gnu::weak]] void MENUCOM(std::string_view, std::string_view) {}
[[gnu::weak]] void MENUCOM_OFF() {}
[[gnu::weak]] void MENU_OFF() {}

[[gnu::weak]] void VCURSR(int, std::string_view, float&, float&, char& KEY) { KEY = IICHAR(); }

[[gnu::weak]] void ASKREAL(float, float, std::string_view, std::string_view, float& VALORE, int, int, int, int& IANN, int,
             int, int) {
  if (RISPOSTE_ASKREAL.empty()) {
    IANN = 1;
    return;
  }
  VALORE = RISPOSTE_ASKREAL.front();
  RISPOSTE_ASKREAL.pop_front();
  IANN = 0;
}

// Unit wrappers in their plainest form: no trace log.
[[gnu::weak]] int GETUNIT() {
  for (int u = 1; u <= 100; ++u) {
    if (u == 5 || u == 6) continue;
    fio::UnitInfo info;
    fio::inquire_unit(u, info);
    if (!info.opened) return u;
  }
  return 0;
}

[[gnu::weak]] void JOPEN(int U, std::string_view FILE, std::string_view ACCESS, std::string_view FORM,
                         std::string_view STATUS, int& IERR, std::string_view) {
  IERR = fio::open(U, FILE, ACCESS, FORM, STATUS) == 0 ? 0 : -1;
}

[[gnu::weak]] void JCLOSE(int U, std::string_view) {
  if (U > 0) fio::close(U);
}
