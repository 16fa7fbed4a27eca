// First forms for levels without gears: the gear subsystem replaces each with its
// full routine.
#include "gears/gearfile.h"

#include <cctype>
#include <string>

#include "gears/gears.h"
#include "platform/units.h"

void SALVA_INGR(int U) { fio::write_line(U, " INGRANAGGI"); }

void LEGGI_INGR(int U) {
  std::string line;
  while (fio::read_line(U, line) == 0) {
    std::string w;
    for (char c : line)
      if (c != ' ' && c != '\t') w += char(std::toupper(static_cast<unsigned char>(c)));
    if (w == "GUIDE") {
      fio::backspace(U);
      return;
    }
  }
}

void ERASE_INGR(const FArray<int, Dim<1, 30>>&, int N, int LEVEL) {
  if (LEVEL < 1 || LEVEL > 4) return;
  NINGR(LEVEL) = N >= NINGR(LEVEL) ? 0 : NINGR(LEVEL) - N;
}

// Levels without gear records have no list to copy; the caller sets the count.
void COPIA_STRUTTURA(int, int) {}
