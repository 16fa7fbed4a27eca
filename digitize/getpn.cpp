// First form: a plain pick with the graphic cursor. The digitizing subsystem replaces
// it with the pick that knows the icon strip.
#include "digitize/getpn.h"

#include "app/cursor.h"

void GETPN(int MODE, std::string_view PROMPT, bool& ICON, float& X, float& Y) {
  ICON = false;
  int nodo = 0;
  char ch = 0;
  VCURSR2(MODE, PROMPT, X, Y, nodo, ch);
}
