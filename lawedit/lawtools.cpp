// First forms: the base-cycle menu, the description and the segment tools come with
// the next steps of the law editing.
#include "lawedit/lawtools.h"

#include <string>

#include "app/messages.h"
#include "app/menu.h"
#include "app/scratch.h"
#include "lawedit/disple0.h"
#include "platform/format.h"

namespace {
void non_disponibile() { MESSAGGIO(std::string("Funzione non ancora disponibile.\n\n  PREMI UN TASTO..") + '\0'); }
}  // namespace

void MAINLE1(int, int, bool&) { non_disponibile(); }

void DISPLE(float T0, float& T1, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT) {
  DISPLE0(T0, T1, SMAX, VMAX, AMAX, I, UNIT);
  char c = ' ';
  PROMPT(std::string(" Premi un tasto per continuare ") + '\0', c);
}

void DISPIN(int I) { MENU_STRING = " LEGGE DI MOTO N^" + fio::fmt_i(I, 3) + std::string(1, '\0'); }

void DISPIN_FILE(int, std::string_view) {}

void RACC_ACC(int, char) { non_disponibile(); }

void DAT_GEN(int, int& CANCEL) {
  CANCEL = 1;
  non_disponibile();
}

void PASS_PUNTO(int) { non_disponibile(); }

void SAVEONFILE(std::span<char>, int& CANCEL) {
  CANCEL = 1;
  non_disponibile();
}
