#include "app/menu.h"

#include "app/keys.h"
#include "app/textutil.h"
#include "platform/ui.h"

void COMANDO(std::string_view TESTO, char& CMD) {
  std::string_view t = TESTO.substr(0, TESTO.find('\0'));
  while (true) {
    std::size_t lf = t.find('\n');
    platform::ui().console_line(t.substr(0, lf));
    if (lf == std::string_view::npos) break;
    t.remove_prefix(lf + 1);
  }
  CMD = IICHAR();
  // An extended key arrives as 0 and then its scan code, which the caller receives.
  if (CMD == '\0') GET_CHAR(CMD);
}
