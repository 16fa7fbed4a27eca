// First forms for levels without guides: the guide subsystem replaces each with its
// full routine (weak definitions, so its own definition wins once linked in).
#include "guides/guidefile.h"

#include <string>

#include "guides/guide.h"
#include "model/datab.h"
#include "platform/units.h"

[[gnu::weak]] void SALVA_GUIDE(int) {}

[[gnu::weak]] void LEGGI_GUIDE(int U) {
  std::string line;
  while (fio::read_line(U, line) == 0) {
  }
}

[[gnu::weak]] bool SET_GUIDA_PRIMA() {
  int L = DATAB.LIVELLO;
  return L >= 1 && L <= 4 && NUM_GUIDA(L) > 0;
}

[[gnu::weak]] void SUB_ERASE_GUIDA(int& A, int& B) {
  A = 0;
  B = 0;
  int L = DATAB.LIVELLO;
  if (L >= 1 && L <= 4 && NUM_GUIDA(L) > 0) --NUM_GUIDA(L);
}
