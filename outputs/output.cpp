/*
 * Runs the output menu: it shows the commands, reads one key at a time and calls the matching
 * writer, then asks again. Other keys are ignored, and only G leaves the loop, after taking the
 * menu down.
 */
#include "outputs/output.h"

#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "outputs/me10/macro.h"
#include "outputs/report/stampa.h"
#include "outputs/scheme/ploter.h"

void OUTPUT() {
  // 1-2. The menu text and its pop-up.
  const char* const righe[] = {"P: Plotta lo Schema Cinematico",
                               "S: Stampa le caratteristiche del meccanismo",
                               "M: Scrive la Macro per AutoCAD",
                               " ",
                               "H: Help",
                               "G: Gestore"};
  const std::string menu = TESTO_MENU(righe);
  MENUCOM(std::string("Comandi Output") + '\0', menu);
  // 3-4. One key at a time until G.
  for (;;) {
    char c = ' ';
    PROMPT(" O > ", c);
    switch (c) {
      case 'P':
        PLOTER();
        break;
      case 'S':
        STAMPA();
        break;
      case 'M':
        WRITE_MAC();
        break;
      case 'H':
        // The menu text is cut at its NUL so that the help text, which is built around it, ends
        // with a single terminator.
        MESSAG_HELP(std::string("- Comandi Output -") + '\0',
                    " Tasti Abilitati:\n" + menu.substr(0, menu.find('\0')) + '\0');
        break;
      case 'G':
        MENUCOM_OFF();
        return;
      default:
        break;
    }
  }
}
