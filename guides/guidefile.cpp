// First forms for levels without guides: the guide subsystem replaces each with its
// full routine.
#include "guides/guidefile.h"

#include <string>

#include "guides/guide.h"
#include "model/datab.h"
#include "platform/units.h"

void SALVA_GUIDE(int) {}

void LEGGI_GUIDE(int U) {
  std::string line;
  while (fio::read_line(U, line) == 0) {
  }
}

bool SET_GUIDA_PRIMA() {
  int L = DATAB.LIVELLO;
  return L >= 1 && L <= 4 && NUM_GUIDA(L) > 0;
}

void SUB_ERASE_GUIDA(int& A, int& B) {
  A = 0;
  B = 0;
  int L = DATAB.LIVELLO;
  if (L >= 1 && L <= 4 && NUM_GUIDA(L) > 0) --NUM_GUIDA(L);
}
