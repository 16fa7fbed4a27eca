// First form: the fraction dialog comes with the segment tools.
#include "lawedit/dlglemo.h"

#include <cmath>

#include "lawedit/resetdal.h"
#include "laws/leginp.h"
#include "model/datab.h"

void DLGLEMO(int SEGMENT, int DRIVER, int& CANCEL) {
  const int L = DATAB.LIVELLO;
  CANCEL = 0;
  float* d = &LEGINP.DAL(1, SEGMENT, DRIVER, L);
  const int n = LEGINP.ISOTTPT(SEGMENT, DRIVER, L) == 14 ? 3 : 7;
  float s = 0;
  for (int k = 0; k < n; ++k) s += d[k];
  if (!(s > 0)) {
    if (n == 7) SETDAL_STANDARD(d);
    return;
  }
  for (int k = 0; k < n; ++k) d[k] /= s;
}
