#include "gears/gears.h"

#include "model/datac.h"

void FIND_NVAR(int& N) {
  N = 0;
  for (int v = 1; v <= DATAC.NUMVET; ++v)
    for (int k = 1; k <= 2; ++k)
      if (DATAC.KVETT(k, v) > N) N = DATAC.KVETT(k, v);
}

// No gear records exist yet: the rows stay empty.
void COMPILA_MATRIX(int, int) { DATIINGR.MATINGR.fill(0.0); }

void TROVA_INGR(int, FArray<int, Dim<1, 30>>& LIST, bool& FOUND) {
  LIST.fill(0);
  DATIINGR.TIPOINGR.fill(' ');
  FOUND = false;
}
